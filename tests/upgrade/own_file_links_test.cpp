// The files the program writes for itself (its run log, vqCert.log, the installation's lock
// folder and lock file) through the program over a copy of the sample: a symbolic link at one of
// them ends the run before it writes anything, saying which link, and whatever the link leads to
// stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/text_has.h"
#include "upgrade/installation_image.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string bytes;
  int64_t modified = 0;  // nanoseconds
  bool operator==(const Entry&) const = default;
};

// Every entry below folder by its path, links not followed: a file's bytes and time.
std::map<std::string, Entry> Listing(const String& folder) {
  std::map<std::string, Entry> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(NativePath(folder))) {
    struct stat st;
    if (::lstat(e.path().c_str(), &st) != 0) continue;
    Entry entry;
    entry.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (S_ISREG(st.st_mode)) entry.bytes = ReadBytes(FromUtf8(e.path().string()));
    entries[e.path().string()] = entry;
  }
  return entries;
}

TEST(OwnFileLinks, ALinkAtAFileTheProgramWritesForItselfEndsTheRunWithNothingWritten) {
  struct Case {
    const char* name;
    const char16_t* link;    // below the installation
    const char16_t* target;  // below the outside folder, or (inside) below the installation
    bool inside = false;
  };
  for (const Case& c : {Case{"vqCert.log to nothing", u"Data/vqCert.log", u"made.log"},
                        Case{"vqCert.log to a file", u"Data/vqCert.log", u"kept.log"},
                        Case{"the run log to a file", u"brennic.log", u"kept.log"},
                        Case{"the run log to nothing", u"brennic.log", u"made.log"},
                        Case{"the lock folder", u"Data/.brennic", u"folder"},
                        Case{"the lock file", u"Data/.brennic/upgrader.lck", u"made.lck"},
                        Case{"the run log inside", u"brennic.log", u"Data/inside.log", true}}) {
    SCOPED_TRACE(c.name);
    const TestInstallation installation =
        TestInstallation::CopyOfCompany(SharedSampleInstallation(), u"FORN");
    const TempDir outside;
    WriteBytes(outside.File(u"kept.log"), "kept\n");
    ForceDirectories(outside.File(u"folder"));
    const String target = c.inside ? installation.Root() + c.target : outside.File(c.target);
    const String link = installation.Root() + c.link;
    ForceDirectories(ExtractFilePath(link));
    fs::create_symlink(NativePath(target), NativePath(link));
    const std::map<std::string, Entry> before = Listing(outside.Path());
    const InstallationImage image = ImageOf(installation);

    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 255) << output;
    EXPECT_TRUE(Has(output, "Error:The program's own file " + ToUtf8(link) + " is a link to "))
        << output;
    EXPECT_TRUE(Has(output, c.inside ? "never through a link" : "outside the data folder"))
        << output;
    EXPECT_FALSE(Has(output, "Update:")) << output;
    EXPECT_TRUE(Listing(outside.Path()) == before);
    EXPECT_FALSE(fs::exists(fs::symlink_status(NativePath(outside.File(u"made.log")))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(NativePath(outside.File(u"made.lck")))));
    EXPECT_TRUE(fs::is_symlink(NativePath(link)));
    if (c.inside) {
      EXPECT_FALSE(FileExists(target));
    }
    const InstallationImage after = ImageOf(installation);
    EXPECT_TRUE(after == image) << Differences(image, after);
  }
}

}  // namespace
}  // namespace brennic::test
