// The modes that only read, through the program over a fresh copy of the sample: they leave every
// file of the installation as it was, byte for byte (the dictionary's indexes too).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

namespace fs = std::filesystem;

// The bytes of every file of the installation but the run log and the record manager's own lock
// files (in the folders that begin with ".").
std::map<std::string, std::string> FileBytes(const TestInstallation& installation) {
  std::map<std::string, std::string> files;
  const fs::path root = NativePath(installation.Root());
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->is_directory() && it->path().filename().string().starts_with(".")) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string relative = it->path().lexically_relative(root).string();
    if (!it->is_regular_file() || relative == "brennic.log") continue;
    files[relative] = ReadBytes(FromUtf8(it->path().string()));
  }
  return files;
}

TEST(ReadOnlyModes, LeaveEveryFileOfTheInstallationAsItWas) {
  const std::vector<std::vector<String>> modes = {
      {u"-O:ALFA", u"-RT"}, {u"-INFO"}, {u"-O:ALFA", u"-INFO"}, {u"-SYSTEMINFO"}};
  for (const std::vector<String>& mode : modes) {
    SCOPED_TRACE(ToUtf8(mode.front()) + " " + ToUtf8(mode.back()));
    const TestInstallation installation =
        TestInstallation::CopyOfCompany(SharedSampleInstallation(), u"ALFA");
    const std::map<std::string, std::string> before = FileBytes(installation);
    std::vector<String> args = {u"-U:" + installation.IniFile()};
    args.insert(args.end(), mode.begin(), mode.end());
    std::string output;
    // A read test of tables not yet upgraded may fail; the run reads them all the same.
    EXPECT_NE(RunProgram(args, output), -1) << output;
    const std::map<std::string, std::string> after = FileBytes(installation);
    for (const auto& [file, bytes] : before) {
      const auto found = after.find(file);
      EXPECT_TRUE(found != after.end() && found->second == bytes) << file;
    }
    EXPECT_EQ(after.size(), before.size());
  }
}

}  // namespace
}  // namespace brennic::test
