// The program on a real file system that is full, or nearly so, under the installation: a small
// tmpfs in a mount namespace of this test process alone (skipped where the test may not mount).
// Whatever the run was doing when the room ran out, it ends with exit code -1 and says that the
// disk is full, and once there is room the next run completes with the rows of one clean run.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/filesystem.h"
#include "support/temp_dir.h"
#include "upgrade/installation_row_counts.h"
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

}  // namespace
}  // namespace brennic::test
