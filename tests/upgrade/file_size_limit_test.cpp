// A run under a file-size limit (`ulimit -f`) too small for a file it writes: the write fails
// instead of the kernel ending the process, the run says which file had no room to grow, as on a
// full disk, ends with exit code -1 and writes its log, and the next run, without the limit, leaves
// the data of one clean run. The built program is tried so too.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "support/file_bytes.h"
#include "upgrade/bounded_child.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The failure names the file of the installation that could not be written, and says that it had
// no room, as on a full disk; the run log has it, and its end.
void ExpectTheRunSaysTheFileHadNoRoom(const std::string& output, const TestInstallation& copy) {
  const size_t error = output.find("Error:");
  ASSERT_NE(error, std::string::npos) << output;
  EXPECT_NE(output.find(ToUtf8(copy.Root()), error), std::string::npos) << output;
  EXPECT_TRUE(output.find("DISKFULL") != std::string::npos ||
              output.find("File too large") != std::string::npos)
      << output;
  const std::string log = ReadBytes(copy.Root() + u"brennic.log");
  EXPECT_NE(log.find("Error:"), std::string::npos) << log;
  EXPECT_NE(log.find("End:"), std::string::npos) << log;
}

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
    ExpectTheRunSaysTheFileHadNoRoom(output, copy);
    ASSERT_EQ(RunPinned(copy, output), 0) << "the run without the limit did not complete:\n"
                                          << output;
    const InstallationImage now = ImageOf(copy);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

// The same for the built program itself, started under the limit as a shell's `ulimit -f` starts
// it: its own start-up is what keeps the kernel from ending it at the first write past the limit.
TEST(FileSizeLimit, TheProgramUnderItEndsWithItsMessageAndItsLogAndTheNextRunFinishes) {
  const TestInstallation copy = CopyOfSharedSampleInstallation();
  const std::string out = ToUtf8(copy.Root() + u"limited.out");
  const pid_t child =
      StartCommand({ToUtf8(ProgramFile()), ToUtf8(u"-U:" + copy.IniFile())}, out, [] {
        const rlimit bytes{rlim_t{512} * 1024, rlim_t{512} * 1024};
        ::setrlimit(RLIMIT_FSIZE, &bytes);
      });
  int status = 0;
  ASSERT_TRUE(EndsWithin(child, 600, status)) << ReadBytes(FromUtf8(out));
  const std::string output = ReadBytes(FromUtf8(out));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ":\n" << output;
  EXPECT_EQ(WEXITSTATUS(status), 255) << output;
  ExpectTheRunSaysTheFileHadNoRoom(output, copy);
  std::string again;
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile()}, again), 0) << again;
  EXPECT_EQ(again.find("Error:"), std::string::npos) << again;
}

}  // namespace
}  // namespace brennic::test
