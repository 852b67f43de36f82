// A damaged key of a table that only one step opens, or only a repair batch, as an administrator
// finds it: whatever list the step keeps, the open checks the keys. The company stops at that
// step before it writes anything (the steps before it stand), the message names the table and the
// index, the other companies end "OK.", and after the mend the message names, the next run ends
// as a clean run does. The steps that swallow their failures are among the cases: a damaged table
// is no failure of theirs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/table/table_open_observer.h"
#include "engine/damaged_file.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "support/file_bytes.h"
#include "upgrade/brennic_program.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/steps/step_catalogue.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using ::testing::HasSubstr;

int32_t gRunning = 0;  // the step that runs; 0 outside the steps

void RunRecorded(TStepContext& context) {
  gRunning = context.Version;
  FindStep(StepCatalogue(), context.Version)->Run(context);
  gRunning = 0;
}

// The table files (below the data folder) each step of FORN opens.
class OpenedFiles : public RealCompanies {
 public:
  std::map<int32_t, std::vector<String>> Record() {
    Install(SampleOfCompanies({u"FORN"}));
    ReadStartup();
    const String data = ResolvePath(installation->DataFolder());
    std::vector<TStepEntry> steps(StepCatalogue().begin(), StepCatalogue().end());
    for (TStepEntry& entry : steps) {
      if (entry.Run != nullptr) entry.Run = &RunRecorded;
    }
    std::map<int32_t, std::vector<String>> opened;
    SetTableOpenObserver([&](const String& fileName) {
      const String file = ResolvePath(fileName);
      if (!file.starts_with(data) || !UpperCase(file).ends_with(u".DAT")) return;
      if (file.find(u"_DATACH_") != String::npos) return;
      if (gRunning == 0) return;
      std::vector<String>& files = opened[gRunning];
      const String name = file.substr(data.size());
      if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
    });
    const bool marker = std::exchange(FullUpgradeMarker, true);
    String failure;
    {
      std::unique_ptr<TUpgradeCompany> company = Open(u"FORN");
      failure = UpdateFailure(*company, steps);
    }
    FullUpgradeMarker = marker;
    SetTableOpenObserver({});
    gRunning = 0;
    EXPECT_EQ(failure, String());
    return opened;
  }
  void TestBody() override {}
};

struct KeyDamage {
  const char* name;
  const char* sql;
  int64_t records;    // the least the file must hold
  const char* mend;   // empty: the -O: the message names
  const char* found;  // what the message says of the index
};
const KeyDamage kKeyDamages[] = {
    {"an entry lost", "DELETE FROM key_0 WHERE pos = (SELECT min(pos) FROM records)", 1, "",
     "it lacks the entry of 1 of them"},
    {"an entry lost and one naming no record, the counts agreeing",
     "DELETE FROM key_0 WHERE pos = (SELECT min(pos) FROM records);"
     "INSERT INTO key_0 VALUES (x'FFFFFFFFFFFFFFFFFFFF', 999999)",
     1, "", "it holds 1 entries that are no record's own (the first naming position 999999)"},
    {"a second record with the first one's unique key",
     "INSERT INTO records(pos, ver, data) SELECT (SELECT max(pos) + 1 FROM records), 1, data "
     "FROM records WHERE pos = (SELECT min(pos) FROM records);"
     "UPDATE meta SET record_count = record_count + 1, "
     "next_position = (SELECT max(pos) + 1 FROM records)",
     1,
     // what the administrator does in the suite: one of the two goes
     "DELETE FROM records WHERE pos = (SELECT max(pos) FROM records);"
     "UPDATE meta SET record_count = record_count - 1",
     "is unique, but the records at positions"},
    {"an entry moved to another record, the counts agreeing",
     "UPDATE key_0 SET pos = (SELECT max(pos) FROM records) "
     "WHERE pos = (SELECT min(pos) FROM records)",
     2, "", "it holds 1 entries that are no record's own"},
};

// For each step of the cases, a file with records that it opens and no step before it does; the
// steps that swallow their failures first. Version 0: the accounting periods, which the pending
// repair batch of the new year's rows walks before any step.
std::vector<std::pair<int32_t, String>> CaseFiles(const TestInstallation& sample) {
  const std::map<int32_t, std::vector<String>> opened = OpenedFiles().Record();
  const std::vector<int32_t> versions = {476, 477, 496, 500, 502, 252, 437, 469};
  std::vector<std::pair<int32_t, String>> cases = {{0, u"Company/FORN/GEPERIOD.DAT"}};
  for (const int32_t version : versions) {
    const auto at = opened.find(version);
    if (at == opened.end()) {
      ADD_FAILURE() << "step " << version << " opens no table of FORN";
      continue;
    }
    std::optional<String> chosen;
    for (const String& file : at->second) {
      bool earlier = false;
      for (const auto& [v, files] : opened) {
        if (v < version && std::find(files.begin(), files.end(), file) != files.end()) {
          earlier = true;
        }
      }
      if (earlier) continue;
      const String path = sample.DataFolder() + file;
      if (!FileExists(path) || StoredValue(ToUtf8(path), "SELECT count(*) FROM records") < 1) {
        continue;
      }
      chosen = file;
      break;
    }
    if (!chosen) {
      ADD_FAILURE() << "step " << version << " opens no table of its own with records";
      continue;
    }
    cases.emplace_back(version, *chosen);
  }
  return cases;
}

TEST(DamagedKeyAtOpen, StopsTheCompanyAtTheStepThatOpensItUntilTheNamedMend) {
  const PinnedUpgrades upgrades;
  const TestInstallation sample = CopyOfSharedSampleInstallation();
  const std::vector<std::pair<int32_t, String>> cases = CaseFiles(sample);
  size_t round = 0;
  for (const auto& [version, relative] : cases) {
    const TestInstallation installation = CopyOfSharedSampleInstallation();
    const String file = installation.DataFolder() + relative;
    const std::string path = ToUtf8(file);
    const KeyDamage* chosen = &kKeyDamages[round++ % std::size(kKeyDamages)];
    if (StoredValue(path, "SELECT count(*) FROM records") < chosen->records) chosen = &kKeyDamages[0];
    const KeyDamage& damage = *chosen;
    SCOPED_TRACE("step " + std::to_string(version) + ", " + ToUtf8(relative) + ": " + damage.name);
    Damage(path, damage.sql);
    const std::string bytes = ReadBytes(file);
    const std::map<String, int32_t> before = ControlNumbers(installation, u"FORN");

    std::string output;
    EXPECT_EQ(RunPinned(installation, output), 255) << output;
    const size_t from = output.find(" Update:FORN ");
    ASSERT_NE(from, std::string::npos) << output;
    const std::string failure = output.substr(from, output.find("\n Update:", from + 1) - from);
    const std::string name = ToUtf8(ExtractFileName(file));
    EXPECT_THAT(failure, HasSubstr("Read test failed: index 0 of " + name)) << output;
    EXPECT_THAT(failure, HasSubstr(damage.found));
    EXPECT_THAT(failure, HasSubstr("Nothing of this step was written: "));
    for (const char16_t* other : {u"ALFA", u"BETA"}) {
      EXPECT_THAT(output, HasSubstr(" Update:" + ToUtf8(other) + " OK.")) << output;
    }
    EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
    const std::map<String, int32_t> after = ControlNumbers(installation, u"FORN");
    if (version == 0) {
      EXPECT_EQ(after, before) << "a repair batch wrote";
    } else {
      EXPECT_EQ(after.at(u"GE-DATAVERSIONCONTROL"), version - 1);
      EXPECT_THAT(failure, HasSubstr("Villa við gagnabreytingu " + std::to_string(version) + " "));
    }

    if (*damage.mend != '\0') {
      EXPECT_THAT(failure, HasSubstr("change or remove one of the two records in the suite"));
      Damage(path, damage.mend);
    } else {
      const std::string mend = "mend the table with ";
      const size_t at = failure.find(mend);
      ASSERT_NE(at, std::string::npos) << failure;
      const std::string command =
          failure.substr(at + mend.size(), failure.find(", then", at) - at - mend.size());
      EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), FromUtf8(command)}, output), 0)
          << output;
    }
    EXPECT_EQ(RunPinned(installation, output), 0) << output;
    const InstallationImage now = ImageOf(installation);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

}  // namespace
}  // namespace brennic::test
