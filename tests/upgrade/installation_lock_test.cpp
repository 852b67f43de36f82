// One upgrader per installation: the lock itself, the program refusing while another holds it,
// and two runs started together over one installation.
#include "upgrade/installation_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "upgrade/installation_image.h"
#include "upgrade/installation_row_counts.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr char kBusy[] = "Another run of the program is working on this installation";

TEST(InstallationLock, IsHeldByOneHolderAtATimeAndGoesWithIt) {
  const TempDir dir;
  {
    const TInstallationLock first(dir.Path());
    try {
      const TInstallationLock second(dir.Path());
      ADD_FAILURE() << "a second holder took the lock";
    } catch (const Exception& e) {
      EXPECT_NE(ToUtf8(e.Message()).find(kBusy), std::string::npos) << ToUtf8(e.Message());
    }
  }
  EXPECT_NO_THROW(TInstallationLock again(dir.Path()));
}

TEST(InstallationLock, AFolderWithoutRoomForTheLockFileIsAClearError) {
  EXPECT_THROW(TInstallationLock(u"/proc/no-such-installation/"), Exception);
}

TEST(InstallationLock, TheProgramWritesNothingWhileAnotherRunHoldsTheInstallation) {
  const TestInstallation installation(SampleOfCompanies({u"FORN"}));
  const std::map<String, int> before = RowCounts(installation);
  std::string output;
  {
    const TInstallationLock held(installation.DataFolder());
    EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 255);
    EXPECT_NE(output.find(kBusy), std::string::npos) << output;
    EXPECT_EQ(output.find("Update:"), std::string::npos) << output;
    EXPECT_FALSE(FileExists(installation.Root() + u"brennic.log"));
    // Reading needs no lock.
    EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-INFO"}, output), 0) << output;
  }
  EXPECT_EQ(RowCounts(installation), before);
}

// Trials from BRENNIC_TWO_RUN_TRIALS (default 3); each starts two runs with seeded delays, 0
// among them, and wants one run to do all of the work, the other to write nothing and say why,
// and the data of one clean run: every record and every other file.
TEST(InstallationLock, TwoRunsStartedTogetherGiveTheRowsOfOneCleanRun) {
  const char* trialsText = std::getenv("BRENNIC_TWO_RUN_TRIALS");
  const int trials = trialsText != nullptr ? std::atoi(trialsText) : 3;
  const PinnedUpgrades upgrades;
  std::mt19937 random(4711);
  for (int trial = 0; trial < trials; ++trial) {
    // Within the first half second: an optimised run of the sample takes about 0.7 s, and a second
    // run started after the first has ended finds nothing to do, which tests no lock.
    const int delay = trial == 0 ? 0 : static_cast<int>(random() % 500);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", second run " + std::to_string(delay) +
                 " ms later");
    const TestInstallation installation = CopyOfSharedSampleInstallation();
    const PinnedRun first = StartPinnedRun(installation, 1),
                    second = StartPinnedRun(installation, 2, {.inChild = [delay] {
                                              usleep(static_cast<useconds_t>(delay) * 1000);
                                            }});
    std::string outputs[2];
    const int codes[2] = {WaitPinnedRun(first, outputs[0]), WaitPinnedRun(second, outputs[1])};
    const int winner = codes[0] == 0 ? 0 : 1, loser = 1 - winner;
    EXPECT_EQ(codes[winner], 0) << outputs[winner];
    EXPECT_EQ(codes[loser], 255) << outputs[loser];
    EXPECT_NE(outputs[loser].find(kBusy), std::string::npos) << outputs[loser];
    EXPECT_EQ(outputs[loser].find("Update:"), std::string::npos) << outputs[loser];
    const InstallationImage now = ImageOf(installation);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

}  // namespace
}  // namespace brennic::test
