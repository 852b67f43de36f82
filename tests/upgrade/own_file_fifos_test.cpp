// A FIFO, which an open would wait on until something came to its other end, at one of the files
// the program writes for itself (its run log, vqCert.log, the installation's lock file) or at a
// table file: the built program refuses it at once with a message naming it, and the run ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/text_has.h"
#include "upgrade/bounded_child.h"
#include "upgrade/program_child.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(OwnFileFifos, AFifoAtAFileOfTheRunIsRefusedAndNeverWaitedOn) {
  struct Case {
    const char* name;
    const char16_t* fifo;  // below the installation
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"the run log", u"brennic.log", 255, "It is no regular file (a FIFO, a device or a socket)"},
      {"vqCert.log", u"Data/vqCert.log", 0,
       "Trace warning: Could not write a line to \"%s\". It is no regular file"},
      {"the lock file", u"Data/.brennic/upgrader.lck", 255,
       "Cannot lock the installation for the upgrade with \"%s\". It is no regular file"},
      {"a table file", u"Data/Company/FORN/ARCUST.DAT", 255,
       "The file \"%s\" is no regular file (a FIFO, a device or a socket): it is not opened."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TestInstallation installation =
        TestInstallation::CopyOfCompany(SharedSampleInstallation(), u"FORN");
    const String fifo = installation.Root() + c.fifo;
    ForceDirectories(ExtractFilePath(fifo));
    DeleteFileAt(fifo);
    ASSERT_EQ(::mkfifo(NativePath(fifo).c_str(), 0644), 0);
    const ChildRun run = StartProgram(installation, 0, 0);
    int status = 0;
    if (!EndsWithin(run.pid, 60, status)) {
      ADD_FAILURE() << "the run waits on the FIFO:\n" << ReadBytes(run.out);
      continue;
    }
    const std::string output = ReadBytes(run.out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exitCode) << output;
    std::string message = c.message;
    if (const size_t at = message.find("%s"); at != std::string::npos) {
      message.replace(at, 2, NativePath(fifo));
    }
    EXPECT_TRUE(Has(output, message)) << output;
    struct stat st;
    ASSERT_EQ(::lstat(NativePath(fifo).c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO stays";
  }
}

}  // namespace
}  // namespace brennic::test
