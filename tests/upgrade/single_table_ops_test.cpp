/*
 * Runs the operations on one table of a company folder, then the helpers that move and delete a
 * table's files, all against files in a temporary folder. The SingleTable fixture points a
 * connected database at company C1 and at an empty-database folder that starts without a template.
 * Its tests write tables there, pass a bare file name with the database, and look at the answer or
 * read the file back.
 */
#include <gtest/gtest.h>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/sync_fixture.h"

namespace brennic::test {
namespace {

// Company "C1" of a data folder whose empty database is dir/Empty/.
class SingleTable : public SyncTest {
 protected:
  SingleTable() {
    db.SetDirectory(dir.Path());
    db.SetEmptyDirectory(dir.File(u"Empty/"));
    db.SetTableDefPath(Templates());
    db.SetCompany(u"C1");
    db.SetConnected(true);
    ForceDirectories(Folder());
    ForceDirectories(Empty());
  }
  ~SingleTable() override { db.SetConnected(false); }
  // The operations get only a file name and db, so this path and Empty() must agree with the
  // directories and company id that the constructor sets on db.
  String Folder() const { return dir.File(u"Company/C1/"); }
  String Empty() const { return dir.File(u"Empty/Company/Default/"); }
  TvqDatabase db;
};

TEST_F(SingleTable, RebuildFromTheTemplateAndCheckVersion) {
  MakeTable(Folder(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(9));
  const std::string before = ReadBytes(Folder() + u"SAMPLE.DAT");
  for (const bool checkVersion : {false, true}) {
    EXPECT_THROW(RebuildSingleTable(u"SAMPLE.DAT", db, checkVersion), ENoTemplate);
    EXPECT_TRUE(ReadBytes(Folder() + u"SAMPLE.DAT") == before) << "without a template";
  }
  EXPECT_EQ(Read(Folder() + u"SAMPLE.DAT").stat.recordLength, kSampleRecordSize);

  // The template differs in record length, 44, but not in format byte. With checkVersion a new
  // length alone starts no rebuild, so the old length stays and no staging copy appears; without
  // it the table is rebuilt to 44 and keeps its 9 records.
  MakeTable(Empty(), u"SAMPLE.DAT", ResizedSampleLayout(44));
  RebuildSingleTable(u"SAMPLE.DAT", db, true);  // the same format byte
  EXPECT_EQ(Read(Folder() + u"SAMPLE.DAT").stat.recordLength, kSampleRecordSize);
  EXPECT_TRUE(ListDirectory(Folder() + u"_DATACH_/", u"SAMPLE.*", EntryKind::Files).empty());

  RebuildSingleTable(u"SAMPLE.DAT", db, false);
  const FileContent after = Read(Folder() + u"SAMPLE.DAT");
  EXPECT_EQ(after.stat.recordLength, 44);
  EXPECT_EQ(after.records.size(), 9u);
  // A staging copy left by an earlier run is replaced, not refused.
  WriteBytes(Folder() + u"_DATACH_/SAMPLE.DAT", "left over");
  RebuildSingleTable(u"SAMPLE.DAT", db, false);
  EXPECT_EQ(Read(Folder() + u"SAMPLE.DAT").records.size(), 9u);
}

TEST_F(SingleTable, ReadTestAndFileVersionReportInsteadOfRaising) {
  MakeTable(Folder(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}}), SampleRecords(3));
  EXPECT_EQ(ReadTestTable(u"SAMPLE.DAT", db), u"");
  String error;
  // This success must leave error empty, or the check after BROKEN.DAT, which uses the same
  // variable, would prove nothing.
  EXPECT_EQ(TableFileVersion(u"SAMPLE.DAT", db, error), 0x95);
  EXPECT_TRUE(error.empty());
  WriteBytes(Folder() + u"BROKEN.DAT", "not a table");
  EXPECT_NE(ReadTestTable(u"BROKEN.DAT", db), u"");
  EXPECT_EQ(TableFileVersion(u"BROKEN.DAT", db, error), 0);
  EXPECT_FALSE(error.empty());
}

TEST_F(SingleTable, OwnerOfATableOutsideTheOwnedSetIsLeftAlone) {
  MakeTable(Folder(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}}));
  EXPECT_FALSE(SetTableOwner(u"SAMPLE.DAT", db));
  EXPECT_FALSE(ClearTableOwner(u"SAMPLE.DAT", db));
}

TEST(TableFileSets, DeleteAndMoveTouchFilesOnly) {
  TempDir dir;
  ForceDirectories(dir.File(u"from/T.SUB"));
  ForceDirectories(dir.File(u"to"));
  WriteBytes(dir.File(u"from/T.DAT"), "a");
  WriteBytes(dir.File(u"from/t.idx"), "b");
  WriteBytes(dir.File(u"to/T.DAT"), "old");
  // The name matches in either case, so T also takes t.idx, and an existing target is overwritten:
  // to/T.DAT goes from "old" to "a". T.SUB fits the pattern too, but as a folder it stays.
  MoveTableFiles(dir.File(u"from"), dir.File(u"to"), u"T", u".*");
  EXPECT_EQ(ReadBytes(dir.File(u"to/T.DAT")), "a");
  EXPECT_EQ(ReadBytes(dir.File(u"to/t.idx")), "b");
  EXPECT_TRUE(DirectoryExists(dir.File(u"from/T.SUB")));
  DeleteTableFiles(dir.File(u"to"), u"t", u".*");
  EXPECT_TRUE(ListDirectory(dir.File(u"to/"), u"*", EntryKind::Both).empty());
}

}  // namespace
}  // namespace brennic::test
