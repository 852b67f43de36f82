// A template the table synchronisation needs and cannot find, or a table a step needs that is
// missing from the company and its templates, stops the company before its first step, naming
// the file; the stored sub-version stays, and once the template is back the next run completes.
#include "upgrade/template_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/exception.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SyncTemplates, EveryCompanyTableNeedsItsTemplate) {
  struct Case {
    const char* name;
    std::vector<const char*> templates, company;
    const char* mask;
    const char* missing;  // nullptr: no error
  } cases[] = {
      {"all there, letter case aside",
       {"GECTRLN.DAT", "APVEND.DAT"},
       {"gectrln.dat"},
       ".DAT",
       nullptr},
      {"a company file without its template",
       {"GECTRLN.DAT"},
       {"GECTRLN.DAT", "ORPJHEAD.DAT"},
       ".DAT",
       "ORPJHEAD.DAT"},
      {"the mask narrows the check",
       {"GECTRLN.DAT"},
       {"GECTRLN.DAT", "ORPJHEAD.DAT"},
       "GECTRLN.DAT",
       nullptr},
      {"no templates at all", {}, {"GECTRLN.DAT"}, ".DAT", "holds no table file"},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    const String templates = dir.File(u"t/"), company = dir.File(u"c/");
    std::filesystem::create_directories(ToUtf8(templates));
    std::filesystem::create_directories(ToUtf8(company));
    for (const char* name : c.templates) WriteBytes(templates + FromUtf8(name), "x");
    for (const char* name : c.company) WriteBytes(company + FromUtf8(name), "x");
    try {
      CheckSyncTemplates(templates, company, FromUtf8(c.mask));
      EXPECT_EQ(c.missing, nullptr) << c.name;
    } catch (const Exception& e) {
      ASSERT_NE(c.missing, nullptr) << c.name << ": " << e.what();
      EXPECT_NE(ToUtf8(e.Message()).find(c.missing), std::string::npos) << c.name << e.what();
    }
  }
  EXPECT_THROW(CheckSyncTemplates(u"/no/such/folder/", u"/no/such/company/", u".DAT"), Exception);
}

int32_t SubVersion(const TestInstallation& installation, const String& company) {
  return ControlNumbers(installation, company).at(u"GE-DATAVERSIONCONTROL");
}

TEST(SyncTemplates, AMissingTemplateStopsTheCompanyUntilItIsBack) {
  const PinnedUpgrades upgrades;
  struct Case {
    const char16_t* table;
    // What the run prints of each company's failure, followed by the template's path.
    std::vector<std::pair<const char*, std::string>> stops;
  };
  const Case cases[] = {
      // A table every company has.
      {u"GENUMBER.DAT",
       {{"FORN", "The template of GENUMBER.DAT is missing: "},
        {"ALFA", "The template of GENUMBER.DAT is missing: "}}},
      // ALFA lacks the file as well, and a later step of its (501) opens it.
      {u"ORPJHEAD.DAT",
       {{"FORN", "The template of ORPJHEAD.DAT is missing: "},
        {"ALFA", "The table ORPJHEAD.DAT is missing from the company and from its templates: "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.table));
    const TestInstallation installation = CopyOfSharedSampleInstallation();
    const String file = installation.TemplateFolder() + c.table;
    const std::string bytes = ReadBytes(file);
    ASSERT_TRUE(std::filesystem::remove(ToUtf8(file)));
    std::string output;
    EXPECT_EQ(RunPinned(installation, output), 255) << output;
    for (const auto& [company, message] : c.stops) {
      const size_t from = output.find(std::string(" Update:") + company + " Error:");
      ASSERT_NE(from, std::string::npos) << company << output;
      const std::string failure = output.substr(from, output.find(" Update:", from + 1) - from);
      EXPECT_NE(failure.find(message + ToUtf8(file)), std::string::npos) << company << output;
    }
    // No step has run.
    EXPECT_EQ(SubVersion(installation, u"FORN"), 246);
    EXPECT_EQ(SubVersion(installation, u"ALFA"), 495);

    WriteBytes(file, bytes);
    EXPECT_EQ(RunPinned(installation, output), 0) << output;
    EXPECT_EQ(SubVersion(installation, u"FORN"), 505);
    EXPECT_EQ(SubVersion(installation, u"ALFA"), 505);
    // Every record and every other file as one clean run leaves them.
    const InstallationImage now = ImageOf(installation);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

TEST(SyncTemplates, WithoutTheTemplatesEveryCompanyToUpgradeSaysSo) {
  const TestInstallation installation = CopyOfSharedSampleInstallation();
  std::filesystem::remove_all(ToUtf8(installation.Root() + u"EmptyDB"));
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 255) << output;
  // ALFA and FORN; BETA has nothing to do.
  for (const char* company : {"ALFA", "FORN"}) {
    const size_t at = output.find(std::string(" Update:") + company + " Error:");
    ASSERT_NE(at, std::string::npos) << company << output;
    EXPECT_NE(output.find("holds no table file", at), std::string::npos) << company << output;
  }
  EXPECT_EQ(output.find("Einhver er"), std::string::npos) << output;
  EXPECT_EQ(SubVersion(installation, u"FORN"), 246);
  EXPECT_EQ(SubVersion(installation, u"ALFA"), 495);
}

}  // namespace
}  // namespace brennic::test
