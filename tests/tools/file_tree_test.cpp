// The copy and removal of test installations' folders: the copy holds what std::filesystem's
// copy makes of the same folder (every entry's kind, rights and bytes), less the folders it is
// told to leave out by name or by path; the removal takes a folder whose rights a test took
// away, and nothing a link in it points to.
#include "support/file_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic::test {
namespace {

namespace fs = std::filesystem;

struct Seen {
  bool folder = false;
  unsigned rights = 0;
  std::string bytes;
  bool operator==(const Seen&) const = default;
};

std::map<std::string, Seen> Contents(const std::string& root) {
  std::map<std::string, Seen> seen;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    struct stat st;
    EXPECT_EQ(::lstat(entry.path().c_str(), &st), 0) << entry.path();
    Seen& s = seen[entry.path().lexically_relative(root).string()];
    s.folder = S_ISDIR(st.st_mode);
    s.rights = st.st_mode & 07777;
    if (S_ISREG(st.st_mode)) s.bytes = ReadBytes(FromUtf8(entry.path().string()));
  }
  return seen;
}

void Write(const std::string& path, const std::string& bytes, mode_t rights) {
  WriteBytes(FromUtf8(path), bytes);
  ASSERT_EQ(::chmod(path.c_str(), rights), 0);
}

TEST(FileTree, ACopyHoldsWhatTheLibrarysCopyMakesLessTheFoldersLeftOut) {
  TempDir dir;
  const std::string root = ToUtf8(dir.Path());
  const std::string from = root + "from/";
  ASSERT_TRUE(fs::create_directories(from + "Data/Company/A/.brennic"));
  ASSERT_TRUE(fs::create_directories(from + "Empty"));
  Write(from + "vq.ini", "[x]\n", 0644);
  Write(from + "Data/Company/A/t.dat", std::string(70000, 'x') + "end", 0600);
  Write(from + "Data/Company/A/open.dat", "everyone", 0666);  // rights past the usual mask
  Write(from + "Data/Company/A/.brennic/t.lck", "", 0644);
  ASSERT_TRUE(fs::create_directories(from + "Data/Company/AB"));
  Write(from + "Data/Company/AB/t.dat", "ab", 0644);
  Write(from + "Data/empty.dat", "", 0444);
  ASSERT_EQ(::symlink("../vq.ini", (from + "Data/linked.ini").c_str()), 0);
  ASSERT_EQ(::chmod((from + "Empty").c_str(), 0750), 0);

  fs::copy(from, root + "library", fs::copy_options::recursive);
  CopyFileTree(from, root + "whole");
  EXPECT_EQ(Contents(root + "whole"), Contents(root + "library"));

  std::map<std::string, Seen> withoutLocks = Contents(root + "library");
  withoutLocks.erase("Data/Company/A/.brennic");
  withoutLocks.erase("Data/Company/A/.brennic/t.lck");
  CopyFileTree(from, root + "unlocked", ".brennic");
  EXPECT_EQ(Contents(root + "unlocked"), withoutLocks);

  // A company's folder left out by its path: a folder whose name begins with the same letters
  // stays, as does everything around it.
  std::map<std::string, Seen> withoutA = Contents(root + "library");
  std::erase_if(withoutA, [](const auto& entry) {
    return entry.first == "Data/Company/A" || entry.first.starts_with("Data/Company/A/");
  });
  CopyFileTree(from, root + "lessA", "", {"Data/Company/A"});
  EXPECT_EQ(Contents(root + "lessA"), withoutA);
  EXPECT_TRUE(withoutA.contains("Data/Company/AB/t.dat"));

  // Into a folder that holds older copies of the files: their bytes and rights are replaced.
  Write(root + "whole/Data/Company/A/t.dat", "old", 0644);
  CopyFileTree(from, root + "whole");
  EXPECT_EQ(Contents(root + "whole"), Contents(root + "library"));
}

TEST(FileTree, ARemovalTakesFoldersWithoutRightsAndNothingALinkPointsTo) {
  TempDir dir;
  const std::string root = ToUtf8(dir.Path());
  ASSERT_TRUE(fs::create_directories(root + "tree/closed/inner"));
  ASSERT_TRUE(fs::create_directories(root + "outside"));
  Write(root + "tree/closed/inner/f.dat", "f", 0644);
  Write(root + "tree/closed/g.dat", "g", 0444);
  Write(root + "outside/kept.dat", "kept", 0644);
  ASSERT_EQ(::symlink("../outside", (root + "tree/link").c_str()), 0);
  ASSERT_EQ(::chmod((root + "tree/closed/inner").c_str(), 0), 0);
  ASSERT_EQ(::chmod((root + "tree/closed").c_str(), 0500), 0);

  RemoveFileTree(root + "tree");
  EXPECT_FALSE(fs::exists(fs::symlink_status(root + "tree")));
  EXPECT_EQ(ReadBytes(FromUtf8(root + "outside/kept.dat")), "kept");
}

}  // namespace
}  // namespace brennic::test
