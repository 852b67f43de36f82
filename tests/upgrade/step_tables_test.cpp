// The company tables the steps declare: each is a table of the registry, and one that a pending
// step opens and that is missing from the company and from its templates stops the company before
// its first step, naming the file, whichever step opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "db/table_registry.h"
#include "platform/string_functions.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/steps/step_catalogue.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(StepTables, EveryDeclaredTableIsATableFileOfTheRegistryOfAStepThatStopsOnFailure) {
  int declared = 0;
  for (const TStepEntry& entry : StepCatalogue()) {
    if (!entry.Tables.empty()) {
      EXPECT_EQ(entry.Failure, TStepFailure::Raise) << entry.Version;
    }
    for (const char16_t* table : entry.Tables) {
      const String name(table);
      EXPECT_TRUE(name.ends_with(u".DAT") && name == UpperCase(name)) << entry.Version;
      EXPECT_NE(FileNameToTableId(name), 0) << entry.Version << " " << ToUtf8(name);
      ++declared;
    }
  }
  EXPECT_GT(declared, 0);
}

TEST(StepTables, ATableALaterStepOpensMissingEverywhereStopsTheCompanyBeforeItsFirstStep) {
  // FORN (at 246) runs every step from 252 on; only step 460 opens the bank posting mappings.
  // FORN alone: the other companies' runs tell nothing of FORN's stop.
  const TestInstallation installation(SampleOfCompanies({u"FORN"}));
  const String templ = installation.TemplateFolder() + u"GLBTMAP.DAT";
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(templ)));
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"FORN", u"GLBTMAP"))));
  std::string output;
  EXPECT_EQ(RunPinned(installation, output), 255) << output;
  const size_t from = output.find(" Update:FORN Error:");
  ASSERT_NE(from, std::string::npos) << output;
  const std::string failure = output.substr(from, output.find(" Update:", from + 1) - from);
  EXPECT_NE(failure.find("The table GLBTMAP.DAT is missing from the company and from its "
                         "templates: " + ToUtf8(templ)),
            std::string::npos)
      << output;
  EXPECT_EQ(ControlNumbers(installation, u"FORN").at(u"GE-DATAVERSIONCONTROL"), 246);
}

}  // namespace
}  // namespace brennic::test
