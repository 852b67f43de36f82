// A run under a file-size limit (`ulimit -f`) too small for a file it writes: the write fails
// instead of the kernel ending the process, the run says which file had no room to grow, as on a
// full disk, ends with exit code -1 and writes its log, and the next run, without the limit, leaves
// the data of one clean run.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "support/file_bytes.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(FileSizeLimit, AWritePastItEndsTheRunWithItsMessageAndTheNextRunFinishes) {
  const PinnedUpgrades upgrades;
  for (const rlim_t limit : {rlim_t{512} * 1024, rlim_t{4} * 1024 * 1024}) {
    SCOPED_TRACE("a limit of " + std::to_string(limit) + " bytes");
    const TestInstallation copy = CopyOfSharedSampleInstallation();
    std::string output;
    const int code = RunPinned(copy, output, {.inChild = [=] {
                                 const rlimit bytes{limit, limit};
                                 ::setrlimit(RLIMIT_FSIZE, &bytes);
                               }});
    EXPECT_EQ(code, 255) << output;
    // The failure names the file of the installation that could not be written, and says that
    // it had no room, as on a full disk.
    const size_t error = output.find("Error:");
    ASSERT_NE(error, std::string::npos) << output;
    EXPECT_NE(output.find(ToUtf8(copy.Root()), error), std::string::npos) << output;
    EXPECT_TRUE(output.find("DISKFULL") != std::string::npos ||
                output.find("File too large") != std::string::npos)
        << output;
    const std::string log = ReadBytes(copy.Root() + u"brennic.log");
    EXPECT_NE(log.find("Error:"), std::string::npos) << log;
    EXPECT_NE(log.find("End:"), std::string::npos) << log;
    ASSERT_EQ(RunPinned(copy, output), 0) << "the run without the limit did not complete:\n"
                                          << output;
    const InstallationImage now = ImageOf(copy);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

}  // namespace
}  // namespace brennic::test
