/*
 * Checks a helper that copies, moves and deletes groups of files chosen by name and extension
 * pattern, and that splits a file name into its parts. The fixture sets a source and a destination
 * folder in a temporary directory and fills the source with three files. Setting a path also
 * creates the folder, so the paths must be set before the files are written.
 */
#include "foundation/work_with_files.h"

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

class WorkWithFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.SetSourcePath(dir.File(u"src"));
    files.SetDestinationPath(dir.File(u"new/dst"));
    for (const char16_t* name : {u"USERS.DAT", u"USERS.IDX", u"OTHER.DAT"}) {
      // Each file holds its own name, so a later read shows which file really arrived.
      test::WriteBytes(files.SourcePath() + name, ToUtf8(name));
    }
  }
  test::TempDir dir;
  TWorkWithFiles files;
};

TEST_F(WorkWithFilesTest, PathsGetADelimiterAndTheirFolders) {
  EXPECT_EQ(files.DestinationPath(), dir.File(u"new/dst/"));
  EXPECT_TRUE(DirectoryExists(files.DestinationPath()));
  // A plain file stands where a folder is needed, so the folder below it cannot be created.
  test::WriteBytes(dir.File(u"file"), "");
  const String message = test::RaisedMessage([&] { files.SetSourcePath(dir.File(u"file/sub")); });
  EXPECT_EQ(message, u"Mistókst að stofna skráarsvæðið: " + dir.File(u"file/sub/"));
  EXPECT_EQ(files.SourcePath(), dir.File(u"file/sub/")) << "the value stays stored";
}

TEST_F(WorkWithFilesTest, CopyStopsAtTheFirstTargetThatExists) {
  // Only the second target exists beforehand. USERS.DAT is copied before the stop and stays there,
  // so a failed copy is not rolled back.
  test::WriteBytes(files.DestinationPath() + u"USERS.IDX", "there");
  const String message = test::RaisedMessage(
      [&] { files.CopyFilesToDestination(files.SourcePath(), u"USERS", u".*"); });
  EXPECT_EQ(message, u"Gagnabreyting mistókst, skráin " + files.DestinationPath() +
                         u"USERS.IDX er þegar til.\nEkki er hægt að halda áfram.");
  EXPECT_EQ(test::ReadBytes(files.DestinationPath() + u"USERS.DAT"), "USERS.DAT");
  EXPECT_EQ(test::ReadBytes(files.DestinationPath() + u"USERS.IDX"), "there");
  EXPECT_FALSE(FileExists(files.DestinationPath() + u"OTHER.DAT"));
}

TEST_F(WorkWithFilesTest, MoveOverwritesAndDeleteLeavesFoldersAlone) {
  // Unlike copying, moving replaces a target that is already there.
  test::WriteBytes(files.DestinationPath() + u"USERS.DAT", "old");
  files.MoveFromSourceToDestinationPath(u"USERS", u".*");
  EXPECT_EQ(test::ReadBytes(files.DestinationPath() + u"USERS.DAT"), "USERS.DAT");
  EXPECT_FALSE(FileExists(files.SourcePath() + u"USERS.IDX"));
  EXPECT_TRUE(FileExists(files.SourcePath() + u"OTHER.DAT"));

  // The folder's name fits the pattern OTHER.* on purpose, to show that only files are deleted.
  ASSERT_TRUE(ForceDirectories(files.SourcePath() + u"OTHER.SUB"));
  files.DeleteFiles(files.SourcePath(), u"OTHER", u".*");
  // A pattern that matches nothing is no error.
  files.DeleteFiles(files.SourcePath(), u"NOTHING", u".*");
  EXPECT_FALSE(FileExists(files.SourcePath() + u"OTHER.DAT"));
  EXPECT_TRUE(DirectoryExists(files.SourcePath() + u"OTHER.SUB"));
}

TEST(WorkWithFiles, SplitFileName) {
  struct Case {
    String fileName, path, name, ext;
  };
  const Case cases[] = {
      {u"C:\\a\\b.c.txt", u"C:\\a\\", u"b.c", u"txt"},
      {u"C:\\a\\noext", u"C:\\a\\", u"noext", u""},
      {u".cfg", u"", u"", u"cfg"},
      {u"/gogn/System/USERS.DAT", u"/gogn/System/", u"USERS", u"DAT"},
  };
  for (const Case& c : cases) {
    // The old extension must be overwritten even when the file name has none, as with "noext".
    String path, name, ext = u"stale";
    // The name is split at its last dot: "b.c.txt" gives "b.c" and "txt". Both kinds of slash end
    // the path, and ".cfg" is an extension with an empty name.
    TWorkWithFiles::SplitFileName(c.fileName, path, name, ext);
    EXPECT_EQ(path, c.path) << ToUtf8(c.fileName);
    EXPECT_EQ(name, c.name) << ToUtf8(c.fileName);
    EXPECT_EQ(ext, c.ext) << ToUtf8(c.fileName);
  }
}

}  // namespace
}  // namespace brennic
