/*
 * Checks the creation of fixed, random and per-process work folders, the removal of whole trees,
 * and the lookup of the application data folder. The removal tests carry the most risk: a link
 * must never lead the walk out of the tree, and a failure has to come back as false, with a dialog
 * unless the caller asked for silence. Dialogs are caught through global handlers that refer to a
 * local list, so each test clears its handler before that list goes.
 */
#include "foundation/folder_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "foundation/message_dialogs.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/without_file_privileges.h"

namespace brennic {
namespace {

using test::TempDir;
using test::WriteBytes;
using test::WithoutFilePrivileges;

// Accepts capital digits only. An empty text passes, so callers check the length as well.
bool IsHex(const String& text) {
  for (char16_t c : text) {
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
  }
  return true;
}

TEST(FolderHelpers, EnsureFolder) {
  TempDir dir;
  EXPECT_TRUE(EnsureFolder(dir.Path(), false));
  // Without permission to create, a missing folder is an answer and not an error.
  EXPECT_FALSE(EnsureFolder(dir.File(u"a/b"), false));
  EXPECT_TRUE(EnsureFolder(dir.File(u"a/b"), true));
  EXPECT_TRUE(DirectoryExists(dir.File(u"a/b")));
  // A plain file in the middle of the path makes creation impossible, which raises instead of
  // returning false.
  WriteBytes(dir.File(u"file"), "x");
  try {
    EnsureFolder(dir.File(u"file/sub"), true);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tókst ekki að stofna möppu " + dir.File(u"file/sub"));
  }
}

TEST(FolderHelpers, RandomFolders) {
  TempDir dir;
  String out;
  CreateRandomFolder(dir.Path(), out);
  // Eight digits and the closing delimiter make the nine extra characters.
  ASSERT_EQ(out.size(), dir.Path().size() + 9);
  EXPECT_EQ(out.back(), u'/');
  EXPECT_TRUE(IsHex(out.substr(dir.Path().size(), 8)));
  EXPECT_TRUE(DirectoryExists(out));

  // Missing parents are created here, while CreateRandomFolder gives up on them.
  CreatePrefixedRandomFolder(dir.File(u"new/levels/"), u'X', out);
  EXPECT_TRUE(DirectoryExists(out));
  const String name = out.substr(dir.File(u"new/levels/").size());
  EXPECT_EQ(name.front(), u'X');
  EXPECT_GE(name.size(), 9u);  // prefix, 7 or 8 digits, delimiter

  CreateEmailFolder(dir.Path(), out);
  EXPECT_EQ(out.substr(dir.Path().size(), 5), u"EMAIL");
  EXPECT_TRUE(DirectoryExists(out));
}

TEST(FolderHelpers, RandomFolderWithMissingParentGivesUpWithTheBareName) {
  TempDir dir;
  String out;
  CreateRandomFolder(dir.File(u"missing/"), out);
  // On failure nothing is raised: the result has neither the parent path nor the closing
  // delimiter, and the parent is not created.
  EXPECT_EQ(out.size(), 8u);
  EXPECT_TRUE(IsHex(out));
  EXPECT_FALSE(DirectoryExists(dir.File(u"missing")));
}

TEST(FolderHelpers, ProcessWorkFolder) {
  TempDir dir;
  const String path = CreateProcessWorkFolder(dir.Path());
  // Only the low 16 bits of the process id are used, so process 70000 would get folder 4464.
  EXPECT_EQ(path, dir.Path() + FromAnsi(std::to_string(::getpid() & 0xFFFF)) + u"/");
  EXPECT_TRUE(DirectoryExists(path));
  EXPECT_TRUE(DirectoryExists(CreateTempWorkFolder(dir.Path())));
  EXPECT_TRUE(DirectoryExists(CreateRandomWorkFolder(dir.Path())));
}

TEST(FolderHelpers, DeleteTreeRemovesEverythingBelow) {
  TempDir dir;
  ForceDirectories(dir.File(u"tree/sub/deeper"));
  WriteBytes(dir.File(u"tree/a.txt"), "");
  WriteBytes(dir.File(u"tree/sub/deeper/b.dat"), "x");
  WriteBytes(dir.File(u"tree/.hidden"), "x");
  // The folder is given in another case and with a closing delimiter; the hidden file has to go
  // too, or the folder would not be empty.
  EXPECT_TRUE(DeleteDirectoryTree(dir.File(u"TREE/"), true));
  EXPECT_FALSE(DirectoryExists(dir.File(u"tree")));
  // A tree that does not exist counts as deleted.
  EXPECT_TRUE(DeleteDirectoryTree(dir.File(u"never-there"), false));
}

TEST(FolderHelpers, DeleteTreeNeverFollowsLinksOutOfTheTree) {
  TempDir dir;
  ForceDirectories(dir.File(u"outside"));
  ForceDirectories(dir.File(u"tree"));
  WriteBytes(dir.File(u"outside/keep.txt"), "keep");
  ASSERT_EQ(::symlink(NativePath(dir.File(u"outside")).c_str(),
                      NativePath(dir.File(u"tree/link")).c_str()),
            0);
  ASSERT_EQ(::symlink(NativePath(dir.File(u"outside/keep.txt")).c_str(),
                      NativePath(dir.File(u"tree/filelink")).c_str()),
            0);
  // Links are removed as entries of the tree, not entered, so what they point to survives.
  EXPECT_TRUE(DeleteDirectoryTree(dir.File(u"tree"), true));
  EXPECT_FALSE(DirectoryExists(dir.File(u"tree")));
  EXPECT_TRUE(FileExists(dir.File(u"outside/keep.txt")));

  // A link given as the folder itself goes; its target stays.
  ASSERT_EQ(::symlink(NativePath(dir.File(u"outside")).c_str(),
                      NativePath(dir.File(u"rootlink")).c_str()),
            0);
  // With a closing slash the system would resolve the link to its target, so the slash must not
  // take part in the removal.
  EXPECT_TRUE(DeleteDirectoryTree(dir.File(u"rootlink/"), true));
  EXPECT_TRUE(FileExists(dir.File(u"outside/keep.txt")));
}

TEST(FolderHelpers, DeleteTreeReportsAFolderItCannotRemove) {
  TempDir dir;
  ForceDirectories(dir.File(u"tree/sub"));
  // A name that is not UTF-8 is invisible to the walk, so its folder stays non-empty.
  const std::string stray = NativePath(dir.File(u"tree/sub")) + "/\xff";
  FILE* file = std::fopen(stray.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  std::vector<String> shown;
  DialogLogProc = [&](const String& text, int) { shown.push_back(text); };
  testing::internal::CaptureStderr();
  EXPECT_FALSE(DeleteDirectoryTree(dir.File(u"tree"), false));
  testing::internal::GetCapturedStderr();
  DialogLogProc = nullptr;
  ASSERT_FALSE(shown.empty());
  // The deepest folder is reported first, since the walk removes children before their parent.
  EXPECT_EQ(shown[0], u"Error: Mistókst að fella directory " + dir.File(u"tree/sub"));
  // Works on the raw bytes, so it reaches the name that the walk could not.
  std::remove(stray.c_str());
}

TEST(FolderHelpers, DeleteTreeReportsAFileItCannotDelete) {
  TempDir dir;
  ForceDirectories(dir.File(u"tree/locked"));
  WriteBytes(dir.File(u"tree/locked/f.txt"), "x");
  // Deleting a file needs write permission on its folder, not on the file, so 0555 keeps f.txt in
  // place.
  ASSERT_EQ(::chmod(NativePath(dir.File(u"tree/locked")).c_str(), 0555), 0);
  // The body may run on a thread of its own, where a dialog is not shown but handed on.
  std::vector<String> shown;
  OnNonInteractiveDialog = [&](const String& text, TMsgDlgType type) {
    if (type == mtError) shown.push_back(text);
  };
  // A privileged user is not bound by the mode bits, so the body has to run without those rights
  // for the deletion to fail.
  ASSERT_TRUE(WithoutFilePrivileges([&] {
    EXPECT_FALSE(DeleteDirectoryTree(dir.File(u"tree"), false));
    // A failed ASSERT leaves only this lambda.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], u"Mistókst að eyða skránni " + dir.File(u"tree/locked/f.txt"));

    shown.clear();
    // With true as second argument the failure is still returned, but no dialog is raised.
    EXPECT_FALSE(DeleteDirectoryTree(dir.File(u"tree"), true));
    EXPECT_TRUE(shown.empty());
  }));
  OnNonInteractiveDialog = nullptr;
  EXPECT_TRUE(FileExists(dir.File(u"tree/locked/f.txt")));
  ::chmod(NativePath(dir.File(u"tree/locked")).c_str(), 0755);
}

TEST(FolderHelpers, AppDataFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/cfg/home", 1);
  EXPECT_EQ(GetAppDataFolder(), u"/cfg/home");
  ::unsetenv("XDG_CONFIG_HOME");
  // Without the variable the folder is .config below another path, so only the ending is compared.
  EXPECT_TRUE(GetAppDataFolder().ends_with(u"/.config"));
  // If the variable was not set before, the unsetenv above has already restored that state.
  if (saved) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
}

}  // namespace
}  // namespace brennic
