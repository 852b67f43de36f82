/*
 * Checks the step that puts rebuilt table files from a work folder in place of the live ones. It
 * must be all or nothing: either the new set is in and stray files of the same table are gone, or
 * an Exception leaves the old files as they were. The fixture puts the work folder inside the live
 * one, so creating it makes both.
 */
#include "foundation/rebuilt_files.h"

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

class RebuiltFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ForceDirectories(work)); }
  String LiveFile(const String& name) const { return dir.File(u"System/" + name); }
  String WorkFile(const String& name) const { return work + name; }

  // Must stay declared before live and work, whose initialisers call it; members are initialised
  // in order of declaration.
  test::TempDir dir;
  const String live = dir.File(u"System/");
  const String work = dir.File(u"System/_DATACH_/");
};

TEST_F(RebuiltFilesTest, RebuiltFilesReplaceTheLiveOnesAndStrayLiveFilesGo) {
  test::WriteBytes(LiveFile(u"users.dat"), "old users");
  test::WriteBytes(LiveFile(u"USERS.LCK"), "stale");
  // Shares the first five letters with USERS but is another table, so matching by prefix alone
  // would wrongly delete it.
  test::WriteBytes(LiveFile(u"USERSX.DAT"), "other table");
  test::WriteBytes(WorkFile(u"USERS.DAT"), "new users");
  test::WriteBytes(WorkFile(u"USERS.IDX"), "new index");

  ReplaceWithRebuiltFiles(live, work, u"USERS");

  EXPECT_EQ(test::ReadBytes(LiveFile(u"users.dat")), "new users");  // the live spelling stays
  EXPECT_EQ(test::ReadBytes(LiveFile(u"USERS.IDX")), "new index");
  // The lock file has no rebuilt counterpart, so it is removed instead of being left beside new
  // data.
  EXPECT_FALSE(FileExists(LiveFile(u"USERS.LCK")));
  EXPECT_EQ(test::ReadBytes(LiveFile(u"USERSX.DAT")), "other table");
  EXPECT_TRUE(ListDirectory(work, u"*", EntryKind::Files).empty()) << "copies left behind";
}

TEST_F(RebuiltFilesTest, AFailedMoveLeavesTheOldFilesInPlace) {
  test::WriteBytes(LiveFile(u"USERS.DAT"), "old users");
  test::WriteBytes(LiveFile(u"USERS.LCK"), "stale");
  // A folder where the second rebuilt file must go makes its rename fail after the first one.
  ASSERT_TRUE(ForceDirectories(LiveFile(u"USERS.IDX/inside")));
  test::WriteBytes(WorkFile(u"USERS.DAT"), "new users");
  test::WriteBytes(WorkFile(u"USERS.IDX"), "new index");

  EXPECT_THROW(ReplaceWithRebuiltFiles(live, work, u"USERS"), Exception);

  // The first file may already have been moved when the second fails, so it has to be put back.
  EXPECT_EQ(test::ReadBytes(LiveFile(u"USERS.DAT")), "old users");
  EXPECT_EQ(test::ReadBytes(LiveFile(u"USERS.LCK")), "stale");
  EXPECT_TRUE(DirectoryExists(LiveFile(u"USERS.IDX/inside")));
}

TEST_F(RebuiltFilesTest, NothingRebuiltTouchesNothing) {
  test::WriteBytes(LiveFile(u"USERS.DAT"), "old users");
  // An empty work folder is an error; clearing the live files first would lose the table.
  EXPECT_THROW(ReplaceWithRebuiltFiles(live, work, u"USERS"), Exception);
  EXPECT_EQ(test::ReadBytes(LiveFile(u"USERS.DAT")), "old users");
}

}  // namespace
}  // namespace brennic
