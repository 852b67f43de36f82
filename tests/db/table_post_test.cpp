// Writing through a table: insert, update and delete through Post and Delete, the unchanged-edit
// shortcut, stamps, retries on locked records, the error routing of Post and the change log.
#include <gtest/gtest.h>

#include <cstring>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "foundation/time_stamp.h"
#include "platform/datetime.h"
#include "support/dictionary_fixture.h"
#include "support/pinned_clock.h"

namespace brennic {
namespace {

using test::ErrorOf;

// A table class that shows what the write path hands to its hooks.
class PostingTable : public TvqTable {
 public:
  using TvqTable::TvqTable;
  using TvqTable::SetSeqNumberIndex;
  std::vector<bool> sequenceAppends;
  String lockText;
  int32_t conflictKey = -1;
  std::vector<int32_t> recordSetChanges;
  std::vector<bool> postOrDelete;

 protected:
  void AssignSequenceNumber(TRecordBuffer, bool append) override { sequenceAppends.push_back(append); }
  String LockTextForWrite(int16_t) override { return lockText; }
  bool ConflictingKeyNumber(int32_t& keyNumber) override {
    keyNumber = conflictKey;
    return conflictKey >= 0;
  }
  void RecordSetChanged(int32_t count) override { recordSetChanges.push_back(count); }
  void AfterPostOrDelete(bool deleted) override { postOrDelete.push_back(deleted); }
};

// The stamped layout (48 bytes): RecordId (key 0), Code, RecordCreator, RecordCreated (time stamp
// 1026), RecordModifier, RecordModified (date-time 1040).
void CreateStampedTable(const String& dir) {
  test::FileSpecBuilder spec;
  spec.recordLength = 48;
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  test::CreateTableFiles(dir, u"STAMPED.DAT",
                         {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"Code", 1018, 4, 11),
                          test::TabRecord(u"RecordCreator", 1018, 15, 9),
                          test::TabRecord(u"RecordCreated", 1026, 24, 8),
                          test::TabRecord(u"RecordModifier", 1018, 32, 8),
                          test::TabRecord(u"RecordModified", 1040, 40, 8)},
                         spec);
}

class TablePost : public test::TableTest {
 protected:
  std::unique_ptr<PostingTable> Open(const String& fileName = u"SAMPLE.DAT") {
    auto table = std::make_unique<PostingTable>(&db);
    table->SetTableName(fileName);
    table->Open();
    table->WriteRetryWait = [this](int32_t ms) { waits.push_back(ms); };
    return table;
  }
  static TvqField& F(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }
  // The ids of the stored records, read by a table of its own.
  std::vector<int32_t> StoredIds(const String& fileName = u"SAMPLE.DAT") {
    auto reader = NewTable(fileName);
    reader->Open();
    std::vector<int32_t> ids;
    for (reader->First(); !reader->Eof(); reader->Next()) ids.push_back(F(*reader, u"RecordId").GetAsInteger());
    return ids;
  }
  double StoredAmount(int32_t id, const String& fileName = u"SAMPLE.DAT") {
    auto reader = NewTable(fileName);
    reader->Open();
    reader->Locate(u"RecordId", {Variant::Integer(id)});
    return F(*reader, u"Amount").GetAsFloat();
  }
  void InsertRow(TvqTable& table, int32_t id, const char16_t* code) {
    table.Insert();
    F(table, u"RecordId").SetAsInteger(id);
    F(table, u"Code").SetAsString(code);
    table.Post();
  }
  std::vector<int32_t> waits;
};

TEST_F(TablePost, InsertUpdateAndDeleteReachTheFileWithPlainAndBatchedReads) {
  for (bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "plain");
    const String file = batched ? u"BATCHED.DAT" : u"PLAIN.DAT";
    CreateSample(3, file);
    auto table = std::make_unique<PostingTable>(&db);
    table->SetTableName(file);
    // A batched table's written record is found through the engine, not the emptied read-ahead.
    if (batched) table->OnRecordRead = [](TvqTable&, int32_t) { return true; };
    table->Open();
    table->Last();
    const int32_t before = table->GetRecordCount();
    InsertRow(*table, 10, u"NEW");
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(F(*table, u"RecordId").GetAsInteger(), 10);
    EXPECT_EQ(table->GetRecordCount(), before + 1);
    const TvqTableBookmark written = table->GetBookmark();
    EXPECT_NE(written, 0u);
    EXPECT_EQ(table->PostState(), dsInsert);

    table->First();
    table->Next();
    table->Edit();
    F(*table, u"Amount").SetAsFloat(99.5);
    table->Post();
    EXPECT_EQ(table->PostState(), dsEdit);
    EXPECT_DOUBLE_EQ(StoredAmount(2, file), 99.5);

    table->GotoBookmark(written);
    table->Delete();
    EXPECT_EQ(StoredIds(file), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(table->GetRecordCount(), before);
    EXPECT_EQ(table->recordSetChanges, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(table->postOrDelete, (std::vector<bool>{false, false, true}));
  }
}

}  // namespace
}  // namespace brennic
