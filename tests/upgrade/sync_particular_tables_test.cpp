// The synchronisation's rules for particular tables and files, on real files: the old
// point-of-sale memo table converted through its definition without the filler, the
// item-warehouse table rebuilt when only its page size differs from the template's, and a table
// that another process holds open, refused with the message that names it and left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database_error.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"
#include "support/sample/held_resource.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_sync.h"

namespace brennic::test {
namespace {

using engine::kKeyDuplicates;

constexpr uint16_t kOldMemoFixedSize = 31;  // the sample layout without its Filler

// The memo table (variable length) with its first keyCount keys: the template's layout, or the
// old one whose fixed part ends before the filler the template has.
TableLayout MemoLayout(size_t keyCount, bool old) {
  std::vector keys = {std::vector{IdSegment()}, std::vector{GrpSegment()},
                      std::vector{AmountSegment()}, std::vector{CodeSegment(kKeyDuplicates)}};
  keys.resize(keyCount);
  TableLayout layout = SampleLayout(keys);
  layout.file.fileFlags = engine::kFileVariableLength;
  if (old) {
    layout.fields.pop_back();
    layout.file.recordLength = kOldMemoFixedSize;
  }
  return layout;
}

// Rows of the old memo table: the fields, and the text straight after them.
std::vector<RecordBytes> OldMemoRows() {
  std::vector<RecordBytes> rows = SampleRecords(3);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string text = "Old memo text of row " + std::to_string(i + 1);
    rows[i].resize(kOldMemoFixedSize);
    rows[i].insert(rows[i].end(), text.begin(), text.end());
  }
  return rows;
}

// The same rows in the template's layout: the fields, an empty filler, and the whole text as the
// memo after it.
std::vector<RecordBytes> ConvertedMemoRows() {
  std::vector<RecordBytes> rows = OldMemoRows();
  for (RecordBytes& row : rows) {
    row.insert(row.begin() + kOldMemoFixedSize, kSampleRecordSize - kOldMemoFixedSize, uint8_t{0});
  }
  return rows;
}

class SyncParticularTables : public SyncTest {
 protected:
  // The definition the old memo table is read with.
  void WriteMemoDefinitionWithoutFiller() {
    WriteTabFile(Templates() + u"POSMEMOS_WITHOUTFILLER.TAB", MemoLayout(1, true).fields);
  }
};

TEST_F(SyncParticularTables, TheOldMemoTableIsConvertedThroughItsDefinitionWithoutTheFiller) {
  // Three indexes mark the old table; one with the template's four is in the new layout already.
  struct Case {
    size_t companyKeys;
    bool old;
  };
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.companyKeys);
    const std::vector<RecordBytes> rows = c.old ? OldMemoRows() : ConvertedMemoRows();
    MakeTable(Company(), u"POSMEMOS.DAT", MemoLayout(c.companyKeys, c.old), rows);
    MakeTable(Templates(), u"POSMEMOS.DAT", MemoLayout(4, false));
    WriteMemoDefinitionWithoutFiller();
    EXPECT_EQ(Sync(), 0);
    const FileContent after = Read(Company() + u"POSMEMOS.DAT");
    EXPECT_EQ(after.stat.keyCount, 4);
    EXPECT_EQ(after.stat.recordLength, kSampleRecordSize);
    EXPECT_EQ(after.records, ConvertedMemoRows());
    // Nothing of the conversion stays beside the table.
    std::vector<std::string> files;
    for (const DirEntry& entry : ListDirectory(Company(), u"POSMEMOS.*", EntryKind::Files)) {
      if (!entry.name.ends_with(u".TAB")) files.push_back(Utf8(entry.name));
    }
    EXPECT_EQ(files, std::vector<std::string>{"POSMEMOS.DAT"});
    DeleteFileAt(Company() + u"POSMEMOS.DAT");
  }
}

TEST_F(SyncParticularTables, TheItemWarehouseTableFollowsItsTemplatesPageSizeAndNoOtherTableDoes) {
  struct Case {
    const char16_t* name;
    uint16_t companyPageSize;
    int counted;
    uint16_t pageSizeAfter;
  };
  for (const Case c : {Case{u"INITMWH.DAT", 2048, 1, 4096}, Case{u"INITMWH.DAT", 4096, 0, 4096},
                       Case{u"SAMPLE.DAT", 2048, 0, 2048}}) {
    SCOPED_TRACE(Utf8(c.name) + " " + std::to_string(c.companyPageSize));
    TableLayout layout = SampleLayout({{IdSegment()}, {GrpSegment(), CodeSegment(kKeyDuplicates)}});
    MakeTable(Templates(), c.name, layout);
    layout.file.pageSize = c.companyPageSize;
    MakeTable(Company(), c.name, layout, SampleRecords(7));
    TSyncTablesParams params = Params();
    params.FileMask = c.name;
    EXPECT_EQ(SyncDatabaseTables(params), c.counted);
    const FileContent after = Read(Company() + c.name);
    EXPECT_EQ(after.stat.pageSize, c.pageSizeAfter);
    EXPECT_EQ(after.records, SampleRecords(7));
    EXPECT_EQ(after.keyDefinitions, Read(Templates() + c.name).keyDefinitions);
  }
}

TEST_F(SyncParticularTables, ATableOpenInAnotherProcessStopsTheSyncWithItsNameAndStaysAsItWas) {
  struct Case {
    const char* name;
    TableLayout templ, company;
  };
  const std::vector<Case> cases = {
      {"indexes rebuilt in place", SampleLayout({{CodeSegment()}, {GrpSegment()}}),
       SampleLayout({{CodeSegment()}, {AmountSegment()}})},
      {"rebuilt for its record size", ResizedSampleLayout(48), ResizedSampleLayout(kSampleRecordSize)},
      {"a surplus index dropped", SampleLayout({{IdSegment()}}),
       SampleLayout({{IdSegment()}, {GrpSegment()}})},
  };
  const String expected =
      u"Synchronize table error.\n Table \"SAMPLE.DAT\" is open in other process.  Please close "
      u"the table and try again.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTable(Templates(), u"SAMPLE.DAT", c.templ);
    MakeTable(Company(), u"SAMPLE.DAT", c.company, SampleRecords(5));
    const FileContent before = Read(Company() + u"SAMPLE.DAT");
    {
      HeldResource held = HoldOpenFile(Company() + u"SAMPLE.DAT");
      try {
        Sync();
        ADD_FAILURE() << "the sync went on under the other process";
      } catch (const EvqDatabaseError& error) {
        EXPECT_EQ(Utf8(error.Message()), Utf8(expected));
      }
    }
    const FileContent after = Read(Company() + u"SAMPLE.DAT");
    EXPECT_EQ(after.records, before.records);
    EXPECT_EQ(after.positions, before.positions);
    EXPECT_EQ(after.keyDefinitions, before.keyDefinitions);
    EXPECT_EQ(after.stat.recordLength, before.stat.recordLength);
    // Once the other process has let go, the same sync goes through.
    EXPECT_EQ(Sync(), c.name == std::string("a surplus index dropped") ? 0 : 1);
    EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").keyDefinitions,
              Read(Templates() + u"SAMPLE.DAT").keyDefinitions);
    DeleteFileAt(Company() + u"SAMPLE.DAT");
  }
}

}  // namespace
}  // namespace brennic::test
