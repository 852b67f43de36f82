// A table that a pending step walks along a key, with a record that the key lost, as an
// administrator finds it: the step would leave that record as it was and the run would end "OK.".
// The company stops at the first step that opens it, before that step writes anything, naming the
// table, the key and the -O: that mends it; after that mend one run ends as a clean run does. Here the shared EDI codes of COMMON, whose
// retired codes step 469 moves, which no template holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/damaged_file.h"
#include "support/file_bytes.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using ::testing::HasSubstr;

TEST(DamagedStepTable, StopsTheCompanyThatNeedsItUntilTheNamedRebuildMendsIt) {
  const PinnedUpgrades upgrades;
  const TestInstallation installation = CopyOfSharedSampleInstallation();
  const String file = installation.DataFolder() + u"COMMON/IS/EDIVILL.DAT";
  const std::string path = ToUtf8(file);
  const int64_t records = StoredValue(path, "SELECT count(*) FROM records");
  Damage(path, "DELETE FROM key_0 WHERE pos = (SELECT min(pos) FROM records)");
  const std::string bytes = ReadBytes(file);

  std::string output;
  EXPECT_EQ(RunPinned(installation, output), 255) << output;
  EXPECT_THAT(output, HasSubstr(" Update:FORN Error:Villa við gagnabreytingu 469 - "));
  EXPECT_THAT(output, HasSubstr("Read test failed: index 0 of EDIVILL.DAT has " +
                                std::to_string(records - 1) + " entries for the file's " +
                                std::to_string(records) + " records; it lacks the entry of 1 of "
                                "them (the first at position "));
  EXPECT_THAT(output, HasSubstr(" Nothing of this step was written: mend the table with "
                                "-O:FORN/EDIVILL.DAT, then run the upgrade again."));
  EXPECT_THAT(output, HasSubstr(" Update:ALFA OK."));
  // The first step that opens the codes stops; every earlier one stands.
  EXPECT_EQ(ControlNumbers(installation, u"FORN").at(u"GE-DATAVERSIONCONTROL"), 468);
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";

  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-O:FORN/EDIVILL.DAT"}, output), 0)
      << output;
  EXPECT_THAT(output, HasSubstr(" Update:EDIVILL.DAT OK."));
  EXPECT_EQ(StoredValue(path, "SELECT count(*) FROM key_0"), records);

  EXPECT_EQ(RunPinned(installation, output), 0) << output;
  EXPECT_EQ(ControlNumbers(installation, u"FORN").at(u"GE-DATAVERSIONCONTROL"), 505);
  // Every record of every table as one clean run leaves them.
  const InstallationImage now = ImageOf(installation);
  EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
}

}  // namespace
}  // namespace brennic::test
