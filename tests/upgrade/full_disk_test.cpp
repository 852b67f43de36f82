// The program on a real file system that is full, or nearly so, under the installation: a small
// tmpfs in a mount namespace of this test process alone (skipped where the test may not mount).
// Whatever the run was doing when the room ran out, it ends with exit code -1 and says that the
// disk is full, and once there is room the next run completes with the rows of one clean run. So
// too on a file system with room for bytes but none for new files (its inodes used up), where
// every create the run makes (a journal, a lock file, a staging copy, its log) fails with ENOSPC.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "upgrade/bounded_child.h"
#include "upgrade/installation_image.h"
#include "upgrade/installation_row_counts.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr const char* kTmpfsSize = "size=256m";

// Mounts of this process are its own from the first call on, and go with it.
bool PrivateMounts() {
  static const bool ok = ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return ok;
}

// New temporary folders go below folder while the object lives.
class TempFolderOverride {
 public:
  explicit TempFolderOverride(const String& folder) {
    const char* saved = std::getenv("TMPDIR");
    if (saved != nullptr) fSaved = saved;
    ::setenv("TMPDIR", ToUtf8(folder).c_str(), 1);
  }
  ~TempFolderOverride() {
    if (fSaved) {
      ::setenv("TMPDIR", fSaved->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> fSaved;
};

class SmallDisk {
 public:
  SmallDisk() {
    mounted = PrivateMounts() &&
              ::mount("tmpfs", ToUtf8(fPoint.Path()).c_str(), "tmpfs", 0, kTmpfsSize) == 0;
  }
  ~SmallDisk() {
    if (mounted) ::umount2(ToUtf8(fPoint.Path()).c_str(), MNT_DETACH);
  }
  const String& Path() const { return fPoint.Path(); }
  // A copy of the sample's oldest company on this disk: the one whose upgrade writes the most.
  TestInstallation CopyOfSample() const {
    // Written where the test programs write their installations, then copied.
    static const TestInstallation sample(SampleOfCompanies({u"FORN"}));
    const TempFolderOverride here(Path());
    return TestInstallation::CopyOf(sample);
  }
  // Fills the disk up to freeBytes.
  void LeaveFree(uint64_t freeBytes) const {
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(ToUtf8(Path()).c_str(), &disk), 0);
    const uint64_t available = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    ASSERT_GT(available, freeBytes);
    std::ofstream filler(ToUtf8(Filler()), std::ios::binary);
    const std::string block(4096, '\0');
    for (uint64_t left = available - freeBytes; left > 0 && filler;) {
      const uint64_t n = std::min<uint64_t>(left, block.size());
      filler.write(block.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
  }
  void MakeRoom() const { DeleteFileAt(Filler()); }

  bool mounted = false;

 private:
  String Filler() const { return Path() + u"filler"; }
  TempDir fPoint;
};

TEST(FullDisk, TheRunSaysTheDiskIsFullAndEndsWithMinusOne) {
  struct Case {
    const char* name;
    uint64_t freeBytes;
  };
  const Case cases[] = {
      {"no room at all: not even the run log", 0},
      {"room for the run log only", 16 * 1024},
      {"64 KB", 64 * 1024},
      {"150 KB", 150 * 1024},
      {"230 KB", 230 * 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "this process may not mount a file system of its own";
    const TestInstallation installation = disk.CopyOfSample();
    disk.LeaveFree(c.freeBytes);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 255) << output;
    const bool full = output.find("DISKFULL") != std::string::npos ||
                      output.find("No space left on device") != std::string::npos;
    EXPECT_TRUE(full) << output;
    EXPECT_EQ(output.find("INVALID KEYNUMBER"), std::string::npos) << output;
    EXPECT_EQ(output.find("Exception "), std::string::npos) << output;
  }
}

TEST(FullDisk, OnceThereIsRoomTheNextRunCompletes) {
  const SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << "this process may not mount a file system of its own";
  const TestInstallation installation = disk.CopyOfSample();
  disk.LeaveFree(300 * 1024);
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 255) << output;
  disk.MakeRoom();
  ASSERT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 0) << output;
  const UpgradedSample clean(SampleOfCompanies({u"FORN"}));
  ASSERT_EQ(clean.exitCode, 0) << clean.output;
  EXPECT_EQ(RowCounts(installation), RowCounts(clean.after));
}

// A tmpfs with bytes to spare whose count of files and folders the test sets.
class OutOfInodes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateMounts()) {
      GTEST_SKIP() << "this process may not make a mount namespace of its own (it needs root)";
    }
    if (::mount("tmpfs", Point().c_str(), "tmpfs", 0, Options(kRoomyInodes).c_str()) != 0) {
      GTEST_SKIP() << "this process may not mount a file system of its own: "
                   << std::strerror(errno);
    }
    fMounted = true;
  }
  void TearDown() override {
    if (fMounted) {
      EXPECT_EQ(::umount2(Point().c_str(), MNT_DETACH), 0) << std::strerror(errno);
    }
  }

  // A copy of the full sample on the mount.
  TestInstallation CopyOfSample() const {
    const TempFolderOverride here(fPoint.Path());
    return CopyOfSharedSampleInstallation();
  }
  // From now on only files more files and folders can be made on the mount.
  void LeaveInodes(uint64_t files) const {
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(Point().c_str(), &disk), 0);
    Remount(disk.f_files - disk.f_ffree + files);
  }
  void MakeRoom() const { Remount(kRoomyInodes); }

 private:
  static constexpr uint64_t kRoomyInodes = 200000;
  static std::string Options(uint64_t inodes) {
    return "size=1g,nr_inodes=" + std::to_string(inodes);
  }
  std::string Point() const { return ToUtf8(fPoint.Path()); }
  void Remount(uint64_t inodes) const {
    ASSERT_EQ(::mount("tmpfs", Point().c_str(), "tmpfs", MS_REMOUNT, Options(inodes).c_str()), 0)
        << std::strerror(errno);
  }
  TempDir fPoint;
  bool fMounted = false;
};

// Far beyond a run's time on a loaded machine.
constexpr int kRunSeconds = 600;

// Every company that failed (its " Update:" line and what follows it up to the next company's)
// says the disk is full, the run names a file of the installation, and nothing says that a file
// is missing or may not be opened.
void ExpectOnlyFullDiskFailures(const std::string& output, const TestInstallation& copy) {
  const auto full = [](const std::string& text) {
    return text.find("DISKFULL") != std::string::npos ||
           text.find("No space left on device") != std::string::npos;
  };
  EXPECT_TRUE(full(output)) << output;
  EXPECT_NE(output.find(ToUtf8(copy.Root())), std::string::npos) << output;
  for (size_t at = output.find(" Update:"); at != std::string::npos;) {
    const size_t next = output.find(" Update:", at + 1);
    const std::string company = output.substr(at, next - at);
    if (company.find("Error:") != std::string::npos) {
      EXPECT_TRUE(full(company)) << company << "\n\n" << output;
    }
    at = next;
  }
  for (const char* wrong : {"FILE NOT FOUND", "ACCESS TO FILE DENIED", "INVALID KEYNUMBER",
                            "Exception "}) {
    EXPECT_EQ(output.find(wrong), std::string::npos) << wrong << "\n\n" << output;
  }
}

TEST_F(OutOfInodes, EveryCompanyLeftUndoneSaysTheDiskIsFullAndTheNextRunEqualsACleanOne) {
  const PinnedUpgrades upgrades;
  // Where a run first meets the end of the inodes: a create of a journal, a lock file, a staging
  // copy or its folder, the run log, in the system tables or in a company's.
  for (const uint64_t files :
       {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 40, 120, 375, 600, 780, 1000}) {
    SCOPED_TRACE("room for " + std::to_string(files) + " new files");
    const TestInstallation copy = CopyOfSample();
    // Made now: the run writes it when no new file can be made any more.
    WriteBytes(copy.Root() + u"run0.out", "");
    LeaveInodes(files);
    if (HasFatalFailure()) return;
    const PinnedRun run = StartPinnedRun(copy, 0);
    int status = 0;
    ASSERT_TRUE(EndsWithin(run.pid, kRunSeconds, status)) << ReadBytes(run.out);
    const std::string output = ReadBytes(run.out);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ":\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 255) << output;
    ExpectOnlyFullDiskFailures(output, copy);
    MakeRoom();
    if (HasFatalFailure()) return;
    std::string again;
    const PinnedRun second = StartPinnedRun(copy, 0);
    ASSERT_TRUE(EndsWithin(second.pid, kRunSeconds, status)) << ReadBytes(second.out);
    again = ReadBytes(second.out);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << again;
    const InstallationImage now = ImageOf(copy);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
}

// The built program as a user starts it, its output off the mount: the run ends with -1 and the
// full disk, and once there is room the next run ends with 0 and the rows of a clean run.
TEST_F(OutOfInodes, TheProgramSaysTheDiskIsFullAndTheNextRunFinishes) {
  const TestInstallation copy = CopyOfSample();
  LeaveInodes(9);
  if (HasFatalFailure()) return;
  const TempDir outside;
  const auto run = [&](std::string& output) {
    const String out = outside.File(u"run.out");
    const pid_t child =
        StartCommand({ToUtf8(ProgramFile()), ToUtf8(u"-U:" + copy.IniFile())}, ToUtf8(out));
    int status = 0;
    const bool ended = EndsWithin(child, kRunSeconds, status);
    output = ReadBytes(out);
    EXPECT_TRUE(ended) << "the run did not end:\n" << output;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string output;
  EXPECT_EQ(run(output), 255) << output;
  ExpectOnlyFullDiskFailures(output, copy);
  MakeRoom();
  if (HasFatalFailure()) return;
  ASSERT_EQ(run(output), 0) << output;
  EXPECT_EQ(output.find("Error:"), std::string::npos) << output;
  EXPECT_EQ(RowCounts(copy), RowCounts(SharedUpgradedSample().after));
}

}  // namespace
}  // namespace brennic::test
