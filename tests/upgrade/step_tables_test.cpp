// The company tables the steps declare: each is a table of the registry, and one that a pending
// step opens and that is missing from the company and from its templates stops the company before
// its first step, naming the file, whichever step opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/table/table_open_observer.h"
#include "db/table_registry.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "upgrade/brennic_program.h"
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

// The version of the step that runs, for the open observer.
int32_t gRunningStep = 0;

void RunRecorded(TStepContext& context) {
  gRunningStep = context.Version;
  FindStep(StepCatalogue(), context.Version)->Run(context);
  gRunningStep = 0;
}

// The declarations are a list kept by hand: every step runs over FORN (at 246, with rows for
// every step, its missing tables made by the synchronisation), and each table file a step that
// stops on failure opens must be in that step's list, wherever it lives.
class StepOpens : public RealCompanies {};

TEST_F(StepOpens, EveryTableAStepOpensIsInTheStepsDeclaration) {
  Install(SampleOfCompanies({u"FORN"}));
  ReadStartup();
  std::vector<TStepEntry> steps(StepCatalogue().begin(), StepCatalogue().end());
  for (TStepEntry& entry : steps) {
    if (entry.Run != nullptr) entry.Run = &RunRecorded;
  }
  std::map<int32_t, std::set<String>> opened;
  SetTableOpenObserver([&](const String& fileName) {
    if (gRunningStep != 0) opened[gRunningStep].insert(fileName);
  });
  const bool marker = std::exchange(FullUpgradeMarker, true);
  String failure;
  {
    std::unique_ptr<TUpgradeCompany> company = Open(u"FORN");
    failure = UpdateFailure(*company, steps);
  }
  FullUpgradeMarker = marker;
  SetTableOpenObserver({});
  gRunningStep = 0;
  ASSERT_EQ(failure, String());
  EXPECT_GT(opened.size(), 30u);
  for (const auto& [version, files] : opened) {
    const TStepEntry& entry = *FindStep(StepCatalogue(), version);
    if (entry.Failure != TStepFailure::Raise) continue;
    std::set<String> declared;
    for (const char16_t* table : entry.Tables) declared.insert(table);
    for (const String& file : files) {
      // The staging copies and work files of the steps that rebuild files are their own.
      if (file.find(u"_DATACH_") != String::npos || !UpperCase(file).ends_with(u".DAT")) continue;
      EXPECT_EQ(declared.count(UpperCase(ExtractFileName(file))), 1u)
          << "step " << version << " opens " << ToUtf8(file);
    }
  }
}

}  // namespace
}  // namespace brennic::test
