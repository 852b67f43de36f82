// The sample files that the processes of one test program share: written once however many ask
// at once, and never answered half-written (a write that fails or is killed leaves nothing that
// the next process takes for whole).
#include "support/sample/shared_sample_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

namespace fs = std::filesystem;

// The shared folders go under TMPDIR: each test gives them a folder of its own.
class SharedSampleFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("TMPDIR");
    if (before != nullptr) fSavedTmpdir = before;
    fHadTmpdir = before != nullptr;
    ::setenv("TMPDIR", ToUtf8(fBase.Path()).c_str(), 1);
  }
  void TearDown() override {
    if (fHadTmpdir) {
      ::setenv("TMPDIR", fSavedTmpdir.c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  // The entries of the program's folder under the test's TMPDIR.
  std::vector<std::string> EntriesOfTheProgramsFolder() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& program : fs::directory_iterator(ToUtf8(fBase.Path()))) {
      if (!program.path().filename().string().starts_with("brennic-samples-")) continue;
      for (const fs::directory_entry& entry : fs::directory_iterator(program.path())) {
        names.push_back(entry.path().filename().string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // A log every write appends a line to.
  String WritesLog() const { return fBase.Path() + u"writes.log"; }

  TempDir fBase;

 private:
  std::string fSavedTmpdir;
  bool fHadTmpdir = false;
};

// Appends a line to log, then takes its time writing "content" into root.
void SlowWrite(const String& log, const String& root) {
  const int fd = ::open(ToUtf8(log).c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0 || ::write(fd, "w\n", 2) != 2) throw std::runtime_error("cannot log the write");
  ::close(fd);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  WriteBytes(root + u"content", "whole");
}

TEST_F(SharedSampleFolderTest, ProcessesAskingAtOnceGetOneFolderWrittenOnce) {
  constexpr int kProcesses = 4;
  std::vector<pid_t> children;
  for (int i = 0; i < kProcesses; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int code = 3;
      try {
        const String folder = SharedSampleFolder(
            "race", [this](const String& root) { SlowWrite(WritesLog(), root); });
        code = ReadBytes(folder + u"content") == "whole" ? 0 : 4;
      } catch (...) {
      }
      ::_exit(code);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    const int status = WaitForChild(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "a process did not find the whole folder: " << status;
  }
  EXPECT_EQ(ReadBytes(WritesLog()), "w\n") << "the folder was written more than once";
  EXPECT_EQ(EntriesOfTheProgramsFolder(), (std::vector<std::string>{"race", "race.lock"}));
}

TEST_F(SharedSampleFolderTest, AWriteThatFailsOrIsKilledLeavesNothingAndTheNextAskWritesAgain) {
  EXPECT_THROW(SharedSampleFolder("failing",
                                  [](const String& root) {
                                    WriteBytes(root + u"content", "half");
                                    throw std::runtime_error("the write failed");
                                  }),
               std::runtime_error);
  EXPECT_EQ(EntriesOfTheProgramsFolder(), (std::vector<std::string>{"failing.lock"}));

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    try {
      SharedSampleFolder("killed", [](const String& root) {
        WriteBytes(root + u"content", "half");
        ::_exit(0);  // as a kill would leave it
      });
    } catch (...) {
    }
    ::_exit(1);
  }
  const int status = WaitForChild(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  for (const char* name : {"failing", "killed"}) {
    SCOPED_TRACE(name);
    const String folder = SharedSampleFolder(
        name, [this](const String& root) { SlowWrite(WritesLog(), root); });
    EXPECT_EQ(ReadBytes(folder + u"content"), "whole");
  }
  EXPECT_EQ(ReadBytes(WritesLog()), "w\nw\n");
  EXPECT_EQ(EntriesOfTheProgramsFolder(),
            (std::vector<std::string>{"failing", "failing.lock", "killed", "killed.lock"}));
}

}  // namespace
}  // namespace brennic::test
