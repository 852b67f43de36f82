/*
 * Runs the table sync on small sample tables and checks the company's file, the returned count and
 * the messages sent. A sync test writes a template table and a company table, runs the sync, and
 * reads the company's file back. A table is changed either in place, where records keep their
 * positions, or through a copy in the _DATACH_ folder that then replaces it; the "Move table: "
 * message tells the second way from the first. The messages gather in one list of the fixture, so
 * a test that looks at a later run alone has to clear it first. The count leaves out some changes,
 * such as dropped surplus indexes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "db/database_error.h"
#include "engine/collating_sequence.h"
#include "engine/damaged_file.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "upgrade/brennic_program.h"
#include "upgrade/staging_copies.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_contents_copy.h"
#include "upgrade/table_sync.h"

namespace brennic::test {
namespace {

using engine::kKeyAlternateCollating;
using engine::kKeyCaseInsensitive;
using engine::kKeyDuplicates;

// A message is a text followed by parts set off with '|'. Searching backwards from position 0 can
// match only at the start, so this tests for a prefix.
bool Contains(const std::vector<std::string>& list, const std::string& prefix) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
}

// The messages' texts in order, without their other parts.
std::vector<std::string> Texts(const std::vector<std::string>& messages) {
  // A message without '|' is kept whole, because find then gives npos. "Copying table: |a|b|0"
  // becomes "Copying table: ".
  std::vector<std::string> texts;
  for (const std::string& m : messages) texts.push_back(m.substr(0, m.find('|')));
  return texts;
}

// One pair of key lists with the count the sync must return and the way it must take.
struct IndexCase {
  const char* name;
  std::vector<std::vector<SegmentSpec>> templateKeys, companyKeys;
  int counted;
  bool recordsCopied;  // through the staging folder: new positions
};

class SyncIndexes : public SyncTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(SyncIndexes, EndsWithTheTemplatesIndexesAndEveryRecord) {
  const IndexCase& c = GetParam();
  MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout(c.templateKeys));
  MakeTable(Company(), u"SAMPLE.DAT", SampleLayout(c.companyKeys), SampleRecords(30));
  // A gap in the positions shows whether the records were copied into a new file.
  const FileContent before = Read(Company() + u"SAMPLE.DAT");

  EXPECT_EQ(Sync(), c.counted);

  const FileContent after = Read(Company() + u"SAMPLE.DAT");
  const FileContent templ = Read(Templates() + u"SAMPLE.DAT");
  EXPECT_EQ(after.records, before.records);
  EXPECT_EQ(after.stat.keyCount, templ.stat.keyCount);
  EXPECT_EQ(after.stat.segments.size(), templ.stat.segments.size());
  // The sizes are compared above without stopping the test, so the loop ends at the shorter list
  // and cannot read past either.
  for (size_t i = 0; i < std::min(after.stat.segments.size(), templ.stat.segments.size()); ++i) {
    EXPECT_EQ(after.stat.segments[i].position, templ.stat.segments[i].position) << i;
    EXPECT_EQ(after.stat.segments[i].flags, templ.stat.segments[i].flags) << i;
  }
  EXPECT_EQ(Contains(messages, "Move table: "), c.recordsCopied);
  // The staging folder must exist after a copy, and must then be empty. Where nothing was copied,
  // its presence is not checked.
  EXPECT_TRUE(DirectoryExists(Company() + u"_DATACH_") || !c.recordsCopied);
  if (c.recordsCopied) {
    EXPECT_TRUE(ListDirectory(Company() + u"_DATACH_/", u"*", EntryKind::Files).empty());
  }
}

// The keys before the first difference decide the way. With the text key on Code before it, a
// changed key 2 is rebuilt in place; with only the integer key on Id before it, a changed key 1
// sends the whole table through the staging copy. Surplus keys behind equal ones are dropped
// without being counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncIndexes,
    ::testing::Values(
        IndexCase{"SurplusIndexesDroppedNotCounted",
                  {{IdSegment()}, {GrpSegment()}},
                  {{IdSegment()}, {GrpSegment()}, {CodeSegment(kKeyDuplicates)}, {AmountSegment()}},
                  0, false},
        IndexCase{"ChangedIndexAfterATextIndexRebuiltInPlace",
                  {{IdSegment()}, {CodeSegment()}, {AmountSegment()}},
                  {{IdSegment()}, {CodeSegment()}, {GrpSegment()}},
                  1, false},
        IndexCase{"MissingIndexesAddedInPlace",
                  {{IdSegment()}, {CodeSegment()}, {AmountSegment()}, {GrpSegment()}},
                  {{IdSegment()}, {CodeSegment()}},
                  1, false},
        IndexCase{"ChangedIndexBehindAnIntegerKeyRebuildsTheTable",
                  {{IdSegment()}, {AmountSegment()}},
                  {{IdSegment()}, {GrpSegment()}},
                  1, true},
        IndexCase{"EqualIndexesLeaveTheTableAlone",
                  {{IdSegment()}, {GrpSegment(), CodeSegment(kKeyDuplicates)}},
                  {{IdSegment()}, {GrpSegment(), CodeSegment(kKeyDuplicates)}},
                  0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// TEST_F on a parameterised fixture runs once and must not call GetParam, which is valid only in
// TEST_P tests.
TEST_F(SyncIndexes, InPlaceRebuildKeepsRecordPositionsAndSendsItsMessagesInOrder) {
  MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}, {CodeSegment()}, {AmountSegment()}}));
  MakeTable(Company(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}, {CodeSegment()}, {GrpSegment()}}),
            SampleRecords(12));
  const FileContent before = Read(Company() + u"SAMPLE.DAT");
  EXPECT_EQ(Sync(), 1);
  // Equal positions prove that the records were never written to a new file, which equal contents
  // alone would not show.
  EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").positions, before.positions);
  EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Checking table: ", "Adding index to table ",
                                                       "Index update: ", "Done adding index"}));
}

// Dropping the surplus key changes the file, yet the sync returns 0, so the message is the sign
// that something was done.
TEST_F(SyncIndexes, SurplusDropSendsDoneDropping) {
  MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}}));
  MakeTable(Company(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}, {GrpSegment()}}), SampleRecords(3));
  EXPECT_EQ(Sync(), 0);
  EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Checking table: ", "Done dropping index"}));
}

// Rows whose codes differ only in letter case, under a template key on Code that sorts them by
// bytes, by the collating sequence or without regard to case, unique or not. The table is rebuilt
// in place (a text key before the changed one) or through the staging copy (only an integer key
// before it).
struct CollationCase {
  const char* name;
  std::vector<std::vector<SegmentSpec>> templateKeys, companyKeys;
  std::vector<int32_t> idsAlongLastKey;  // empty: the template's key cannot hold the rows
};

class SyncCollation : public SyncTest, public ::testing::WithParamInterface<CollationCase> {
 protected:
  // Three rows with the ids 1, 2 and 3. Only the codes of rows 1 and 2 can collide, and only where
  // case is ignored; the numbers derived from the id differ in each row, so the company's unique
  // keys on them can hold all three.
  static std::vector<RecordBytes> CaseRows() {
    std::vector<RecordBytes> rows;
    int32_t id = 0;
    for (const char* code : {"abc", "ABC", "abd"}) {
      ++id;
      rows.push_back(SampleRecord(SampleRow{id, code, id, id * 2.5, 0}));
    }
    return rows;
  }
};

TEST_P(SyncCollation, EveryKeyEndsAsTheTemplatesAndASecondSyncChangesNothing) {
  const CollationCase& c = GetParam();
  const String file = Company() + u"SAMPLE.DAT";
  MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout(c.templateKeys));
  MakeTable(Company(), u"SAMPLE.DAT", SampleLayout(c.companyKeys), CaseRows());
  const FileContent before = Read(file);
  const FileContent templ = Read(Templates() + u"SAMPLE.DAT");

  // An empty list stands for a refused key. The sync must throw and leave the old keys and
  // records, and the checks further down, which need a finished sync, are skipped.
  if (c.idsAlongLastKey.empty()) {
    EXPECT_THROW(Sync(), Exception);
    const FileContent after = Read(file);
    EXPECT_EQ(after.keyDefinitions, before.keyDefinitions);
    EXPECT_EQ(after.records, before.records);
    return;
  }
  EXPECT_EQ(Sync(), 1);
  const FileContent after = Read(file);
  EXPECT_EQ(after.records, before.records);
  EXPECT_EQ(after.keyDefinitions, templ.keyDefinitions);
  // Keys are numbered from 0, so with three template keys the last is 2. Walking along it shows
  // the order in which the rows are really sorted, which the key's definition alone does not.
  const auto lastKey = static_cast<int8_t>(c.templateKeys.size() - 1);
  EXPECT_EQ(IdsAlongKey(file, lastKey), c.idsAlongLastKey);

  // The second sync is judged alone: no count, no message beyond the check, and a file equal byte
  // for byte. A key definition that never compared equal to the template's would be rebuilt at
  // every run and fail here.
  messages.clear();
  const std::string bytes = ReadBytes(file);
  EXPECT_EQ(Sync(), 0);
  EXPECT_EQ(Texts(messages), std::vector<std::string>{"Checking table: "});
  EXPECT_EQ(ReadBytes(file), bytes);
}

// Bytes put "ABC" before "abc"; the collating sequence and case-insensitive keys hold them equal
// (in record order when duplicates are allowed).
const std::vector<int32_t> kByBytes{2, 1, 3};
// "abc" (id 1) and "ABC" (id 2) tie, so they follow record order, and "abd" comes last. By bytes
// 'A' is 0x41 and 'a' 0x61, which puts id 2 first.
const std::vector<int32_t> kCaseEqual{1, 2, 3};
// Empty on purpose: CollationCase takes this as a template key that the rows cannot satisfy.
const std::vector<int32_t> kRefused{};

// Puts the key under test behind a text key, so a difference in it is rebuilt in place. The key on
// Code allows duplicates and is the same on both sides unless the last key is what differs.
std::vector<std::vector<SegmentSpec>> InPlace(SegmentSpec last) {
  return {{IdSegment()}, {CodeSegment(kKeyDuplicates)}, {last}};
}
// Leaves only the integer key in front, so a difference in the last key goes through the staging
// copy.
std::vector<std::vector<SegmentSpec>> Staged(SegmentSpec last) { return {{IdSegment()}, {last}}; }

constexpr uint16_t kCollating = kKeyDuplicates | kKeyAlternateCollating;
constexpr uint16_t kNoCase = kKeyDuplicates | kKeyCaseInsensitive;

// A unique key on Code works by bytes, where "abc" and "ABC" differ, and is refused under the
// collating sequence or without regard to case, where they are equal. The last three cases keep
// field and position and change only the flags, so the sync has to compare flags too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncCollation,
    ::testing::Values(
        CollationCase{"InPlaceUniqueByBytes", InPlace(CodeSegment()), InPlace(AmountSegment()),
                      kByBytes},
        CollationCase{"InPlaceDuplicatesByBytes", InPlace(CodeSegment(kKeyDuplicates)),
                      InPlace(AmountSegment()), kByBytes},
        CollationCase{"InPlaceUniqueCollating", InPlace(CodeSegment(kKeyAlternateCollating)),
                      InPlace(AmountSegment()), kRefused},
        CollationCase{"InPlaceDuplicatesCollating", InPlace(CodeSegment(kCollating)),
                      InPlace(AmountSegment()), kCaseEqual},
        CollationCase{"InPlaceUniqueCaseInsensitive", InPlace(CodeSegment(kKeyCaseInsensitive)),
                      InPlace(AmountSegment()), kRefused},
        CollationCase{"InPlaceDuplicatesCaseInsensitive", InPlace(CodeSegment(kNoCase)),
                      InPlace(AmountSegment()), kCaseEqual},
        CollationCase{"StagedUniqueByBytes", Staged(CodeSegment()), Staged(GrpSegment()),
                      kByBytes},
        CollationCase{"StagedDuplicatesCollating", Staged(CodeSegment(kCollating)),
                      Staged(GrpSegment()), kCaseEqual},
        CollationCase{"StagedUniqueCaseInsensitive", Staged(CodeSegment(kKeyCaseInsensitive)),
                      Staged(GrpSegment()), kRefused},
        CollationCase{"StagedDuplicatesCaseInsensitive", Staged(CodeSegment(kNoCase)),
                      Staged(GrpSegment()), kCaseEqual},
        // The same field and flags in another order are another key.
        CollationCase{"CollatingWhereTheTemplateSortsByBytes",
                      InPlace(CodeSegment(kKeyDuplicates)), InPlace(CodeSegment(kCollating)),
                      kByBytes},
        CollationCase{"ByBytesWhereTheTemplateCollates", InPlace(CodeSegment(kCollating)),
                      InPlace(CodeSegment(kKeyDuplicates)), kCaseEqual},
        CollationCase{"CaseInsensitiveWhereTheTemplateCollates", InPlace(CodeSegment(kCollating)),
                      InPlace(CodeSegment(kNoCase)), kCaseEqual}),
    [](const auto& info) { return std::string(info.param.name); });

// A unique key of the template that two rows share ("abc" and "ABC" under the collating sequence)
// stops the rebuild in place before any index is dropped, and the copy through the staging folder
// before it replaces the table; both name the key and the two rows' positions in the table.
TEST_F(SyncCollation, AUniqueKeyTwoRowsShareIsRefusedNamingTheKeyAndBothRows) {
  const String file = Company() + u"SAMPLE.DAT";
  struct Case {
    const char* name;
    std::vector<std::vector<SegmentSpec>> templateKeys, companyKeys;
  };
  // Both passes write the same file name, so the second pass replaces the tables of the first.
  for (const Case& c :
       {Case{"in place", InPlace(CodeSegment(kKeyAlternateCollating)), InPlace(AmountSegment())},
        Case{"staged", Staged(CodeSegment(kKeyCaseInsensitive)), Staged(GrpSegment())}}) {
    SCOPED_TRACE(c.name);
    MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout(c.templateKeys));
    MakeTable(Company(), u"SAMPLE.DAT", SampleLayout(c.companyKeys), CaseRows());
    const std::string bytes = ReadBytes(file);
    // Stays empty if nothing is thrown, and the search for the expected text below then fails the
    // test.
    std::string failure;
    try {
      Sync();
    } catch (const Exception& e) {
      failure = ToUtf8(e.Message());
    }
    const std::string path = Utf8(file);
    // Gives the stored position of the n-th record, counted from 0, straight from the file. The
    // rows that collide were inserted first, so offsets 0 and 1 are theirs.
    const auto position = [&](int offset) {
      return std::to_string(StoredValue(
          path, "SELECT pos FROM records ORDER BY pos LIMIT 1 OFFSET " + std::to_string(offset)));
    };
    // The message counts keys from 0: the key is "2" for the three template keys in place and "1"
    // for the two of the staged case.
    const std::string key = std::to_string(c.templateKeys.size() - 1);
    EXPECT_NE(failure.find("Index " + key + " of table \"" + path +
                           "\" is unique, but the records at positions " + position(0) + " and " +
                           position(1) + " have the same value of its key"),
              std::string::npos)
        << failure;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole table files.
    EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
    // Clears what a refused copy may have left, so that a staging copy cannot affect a later pass.
    // Removing a folder that does not exist is no error.
    std::filesystem::remove_all(ToUtf8(StagingFolderOf(Company())));
  }
}

// Before a block that no key uses was left out, a file could keep one behind its keys.
TEST_F(SyncCollation, AFileThatStillStoresAnUnusedCollatingSequenceOpensAndSyncs) {
  const CollatingSequenceBlock& acs = IcelandicAlternateCollatingSequence();
  struct Case {
    const char* file;
    std::vector<std::vector<SegmentSpec>> templateKeys, companyKeys;
    int32_t counted;
  };
  // Neither company table has a key that uses the sequence. The first must compare equal to its
  // template in spite of the extra block; the second gains a key that needs the sequence while the
  // file already stores one.
  for (const Case& c : {Case{"EQUAL.DAT", InPlace(CodeSegment(kKeyDuplicates)),
                             InPlace(CodeSegment(kKeyDuplicates)), 0},
                        Case{"ADDED.DAT", InPlace(CodeSegment(kCollating)),
                             InPlace(AmountSegment()), 1}}) {
    SCOPED_TRACE(c.file);
    const String name = FromUtf8(c.file);
    MakeTable(Templates(), name, SampleLayout(c.templateKeys));
    MakeTable(Company(), name, SampleLayout(c.companyKeys), CaseRows());
    RewriteStoredKeys(Utf8(Company() + name), std::string::npos,
                      std::string(acs.begin(), acs.end()));
    TSyncTablesParams params = Params();
    // The table of the first pass is still in the folder, so the mask limits each sync, and its
    // count, to one table.
    params.FileMask = name;
    EXPECT_EQ(SyncDatabaseTables(params), c.counted);
    const FileContent after = Read(Company() + name);
    EXPECT_EQ(after.records, CaseRows());
    EXPECT_EQ(after.keyDefinitions, Read(Templates() + name).keyDefinitions);
  }
}

class SyncRebuild : public SyncTest {};

TEST_F(SyncRebuild, OtherRecordSizeKeepsBytesUpToTheSmallerSizeAndZerosAfter) {
  // Each size gets a table name and mask of its own, so the second pass does not touch the first
  // one's table.
  for (const uint16_t size : {uint16_t{48}, uint16_t{36}}) {
    SCOPED_TRACE(size);
    const String name = u"S" + FromUtf8(std::to_string(size)) + u".DAT";
    messages.clear();
    MakeTable(Templates(), name, ResizedSampleLayout(size));
    const std::vector<RecordBytes> old = SampleRecords(25);
    MakeTable(Company(), name, ResizedSampleLayout(kSampleRecordSize), old);
    TSyncTablesParams params = Params();
    params.FileMask = name;

    EXPECT_EQ(SyncDatabaseTables(params), 1);

    const FileContent after = Read(Company() + name);
    ASSERT_EQ(after.records.size(), old.size());
    for (size_t i = 0; i < old.size(); ++i) {
      // The expected record is the old one cut to the new size if it is longer, then filled with
      // zeros if it is shorter. At size 36, no more than the first 36 bytes remain.
      RecordBytes expected(old[i].begin(), old[i].begin() + std::min<size_t>(size, old[i].size()));
      expected.resize(size, 0);
      EXPECT_EQ(after.records[i], expected) << i;
    }
    EXPECT_EQ(after.stat.recordLength, size);
    // "Move table: " comes last, after the records are transferred, so the company's table is
    // replaced only by a finished copy.
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Checking table: ", "Transfering record:",
                                                         "Cleanup table: ", "Cleanup table: ",
                                                         "Move table: "}));
  }
}

TEST_F(SyncRebuild, OlderFileFormatRebuiltOnlyDuringTheFullUpgrade) {
  // Both tables come from one layout, so the format version is their only difference. Without the
  // marker the sync ignores it and returns 0.
  const TableLayout layout = SampleLayout({{IdSegment()}});
  TableLayout older = layout;
  older.file.fileVersion = 0x70;
  MakeTable(Templates(), u"SAMPLE.DAT", layout);
  MakeTable(Company(), u"SAMPLE.DAT", older, SampleRecords(5));
  EXPECT_EQ(Sync(), 0);
  FullUpgradeMarker = true;
  EXPECT_EQ(Sync(), 1);
  const FileContent after = Read(Company() + u"SAMPLE.DAT");
  EXPECT_EQ(after.stat.fileVersion, 0x95);
  EXPECT_EQ(after.records.size(), 5u);
}

TEST_F(SyncRebuild, ReplacesTheTableUnderItsOwnSpelling) {
  MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(44));
  MakeTable(Company(), u"sample.dat", ResizedSampleLayout(kSampleRecordSize), SampleRecords(4));
  EXPECT_EQ(Sync(), 1);
  // The listing ignores letter case, so a replacement written as SAMPLE.DAT beside sample.dat
  // would show as a second file on a file system that tells case apart.
  const std::vector<DirEntry> files = ListDirectory(Company(), u"*.dat", EntryKind::Files);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(Utf8(files[0].name), "sample.dat");
  EXPECT_EQ(Read(Company() + u"sample.dat").stat.recordLength, 44);
  // Files of the same base name are not the table's.
  EXPECT_EQ(ListDirectory(Company(), u"sample.*", EntryKind::Files).size(), 2u);  // with .TAB
}

TEST_F(SyncRebuild, LeftoverStagingCopyStopsTheRebuildAndLeavesTheTable) {
  MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(44));
  MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(4));
  ForceDirectories(Company() + u"_datach_");
  // The file has no marker beside it, so the sync cannot take it for a copy of its own and must
  // stop rather than overwrite it. The folder and file are in lower case to show that they are
  // found under any spelling.
  WriteBytes(Company() + u"_datach_/sample.dat", "left over");
  try {
    Sync();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    // The Icelandic words say that something already exists.
    EXPECT_NE(e.Message().find(u"er þegar til"), String::npos) << Utf8(e.Message());
  }
  EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").records.size(), 4u);
  // One folder means that no second one was made in upper case.
  EXPECT_EQ(ListDirectory(Company(), u"_DATACH_", EntryKind::Directories).size(), 1u);
}

// A copy that a stopped run of ours left behind (its marker beside it) is made again.
TEST_F(SyncRebuild, OwnLeftoverStagingCopyIsMadeAgain) {
  MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(44));
  MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(4));
  ForceDirectories(Company() + u"_datach_");
  WriteBytes(Company() + u"_datach_/sample.dat", "left over");
  // The marker is the only difference from the test above, where the same leftover stops the sync.
  // It names the copy in upper case while the file is in lower case, and still has to match.
  MarkStagedCopy(Company() + u"_datach_/", u"SAMPLE.DAT");
  EXPECT_EQ(Sync(), 1);
  const FileContent after = Read(Company() + u"SAMPLE.DAT");
  EXPECT_EQ(after.records.size(), 4u);
  EXPECT_EQ(after.stat.recordLength, 44);
  // Both the copy and its marker must be gone, or a later run would take them for the remains of a
  // stopped one.
  EXPECT_TRUE(ListDirectory(Company() + u"_datach_/", u"*", EntryKind::Files).empty());
  EXPECT_TRUE(
      ListDirectory(Company() + u"_datach_/.brennic-staging/", u"*", EntryKind::Files).empty());
}

TEST_F(SyncRebuild, SmallerTargetThatHoldsRecordsIsRefused) {
  // The staging copy of a template that already holds records cannot take longer records.
  MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(36), SampleRecords(1, 36));
  MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(2));
  try {
    Sync();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    // The whole text is compared, so the paths in it have to keep the spelling and separators used
    // here.
    EXPECT_EQ(Utf8(e.Message()), "[Sync] Cannot copy " + Utf8(Company()) + "SAMPLE.DAT to " +
                                     Utf8(Company()) + "_DATACH_/SAMPLE.DAT - to-record is greater!");
  }
  // The refusal comes before the table is replaced, so the old record size is still there.
  EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").stat.recordLength, kSampleRecordSize);
}

TEST_F(SyncRebuild, MissingTablesCopiedUnlessSkippedAndTheFilterSeesOnlyExistingFiles) {
  MakeTable(Templates(), u"NEWONE.DAT", SampleLayout({{IdSegment()}}));
  MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}}));
  MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(2));
  std::vector<std::string> asked;
  TSyncTablesParams params = Params();
  // Refuses every file it is asked about, so the existing SAMPLE.DAT is never synced. The names
  // are collected by reference and cover both runs.
  params.Handlers.OnValidateFile = [&](const String& name) {
    asked.push_back(Utf8(name));
    return false;
  };
  params.SkipMissing = true;
  EXPECT_EQ(SyncDatabaseTables(params), 0);
  EXPECT_FALSE(FileExists(Company() + u"NEWONE.DAT"));
  params.SkipMissing = false;
  EXPECT_EQ(SyncDatabaseTables(params), 1);
  EXPECT_TRUE(FileExists(Company() + u"NEWONE.DAT"));
  // SAMPLE.DAT is asked about once in each run. NEWONE.DAT is not in the list although it was
  // copied, so the handler cannot hold back a missing table.
  EXPECT_EQ(asked, (std::vector<std::string>{"SAMPLE.DAT", "SAMPLE.DAT"}));
  EXPECT_TRUE(Contains(messages, "Copying table: |" + Utf8(Templates()) + "NEWONE.DAT|" +
                                     Utf8(Company()) + "NEWONE.DAT|0"));
}

// The two tables are equal, so without ForceCopy the sync would return 0. With it the table goes
// through the staging copy, and even the check message is left out.
TEST_F(SyncRebuild, ForceCopyRebuildsWithoutChecking) {
  MakeTable(Templates(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}}));
  MakeTable(Company(), u"SAMPLE.DAT", SampleLayout({{IdSegment()}}), SampleRecords(3));
  TSyncTablesParams params = Params();
  params.ForceCopy = true;
  EXPECT_EQ(SyncDatabaseTables(params), 1);
  EXPECT_FALSE(Contains(messages, "Checking table: "));
  EXPECT_TRUE(Contains(messages, "Move table: "));
}

TEST_F(SyncRebuild, PosLogWithSevenIndexesIsReplacedByItsTemplate) {
  // Six equal keys on one field behind the Id key are enough, since the case depends on the
  // table's name and its number of keys.
  std::vector<std::vector<SegmentSpec>> seven(7, std::vector<SegmentSpec>{GrpSegment()});
  seven[0] = {IdSegment()};
  std::vector<std::vector<SegmentSpec>> eight = seven;
  eight.push_back({AmountSegment()});
  MakeTable(Templates(), u"POSLOG.DAT", SampleLayout(eight));
  MakeTable(Company(), u"poslog.dat", SampleLayout(seven), SampleRecords(3));
  WriteBytes(Company() + u"POSLOG.OLD", "x");
  // The table is replaced and its three records are lost, yet this is not counted. The .OLD file
  // of the same base name is removed too.
  EXPECT_EQ(Sync(), 0);
  const FileContent after = Read(Company() + u"POSLOG.DAT");
  EXPECT_EQ(after.stat.keyCount, 8);
  EXPECT_TRUE(after.records.empty());
  EXPECT_FALSE(FileExists(Company() + u"POSLOG.OLD"));
}

// The folder asked about is C1. Its own files and those in SYSTEM count, in either letter case; a
// file of C2, a folder with a matching name and an ordinary .DAT file do not.
TEST(ConversionLeftovers, FilesNotFoldersInCompanyOrSystem) {
  struct Case {
    const char* file;
    bool folder;
    bool expected;
  };
  for (const Case& c : {Case{"COMPANY/C1/GECOMP.^^^", false, true}, Case{"SYSTEM/users.^^^", false, true},
                        Case{"COMPANY/C1/DIR.^^^", true, false}, Case{"COMPANY/C2/X.^^^", false, false},
                        Case{"COMPANY/C1/GECOMP.DAT", false, false}}) {
    SCOPED_TRACE(c.file);
    // A new folder for each case; in a shared one the file of the first case would make the later
    // ones true.
    TempDir data;
    const String path = data.File(FromUtf8(c.file));
    if (c.folder) {
      ForceDirectories(path);
    } else {
      ForceDirectories(ExtractFilePath(path));
      WriteBytes(path, "x");
    }
    EXPECT_EQ(ConversionLeftoversExist(data.Path(), u"C1"), c.expected);
  }
  // A data folder that does not exist has no leftovers, and asking about it must not throw.
  EXPECT_FALSE(ConversionLeftoversExist(u"/no/such/folder/", u"C1"));
}

}  // namespace
}  // namespace brennic::test
