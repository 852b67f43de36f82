// Writing through a table: insert, update and delete through Post and Delete, the unchanged-edit
// shortcut, stamps, retries on locked records, the error routing of Post and the change log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "foundation/time_stamp.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"
#include "support/pinned_clock.h"

namespace brennic {
namespace {

using test::ErrorOf;

// A table class that shows what the write path hands to its hooks.
class PostingTable : public TvqTable {
 public:
  using TvqTable::TvqTable;
  using TvqTable::SetSeqNumberIndexNumber;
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
  // The first of three records, edited to Amount 42 while another table object posts 7 to it.
  std::unique_ptr<PostingTable> EditWhileAnotherTableChangesTheRecord() {
    CreateSample(3);
    auto table = Open();
    table->First();
    table->Edit();
    F(*table, u"Amount").SetAsFloat(42);
    auto other = NewTable();
    other->Open();
    other->First();
    other->Edit();
    F(*other, u"Amount").SetAsFloat(7);
    other->Post();
    return table;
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


// Status 84 waits 300 ms and 85 waits 750 ms before each of at most five retries; an update
// also goes back to its record before each retry. The sixth failure is the error.
TEST_F(TablePost, LockedWritesAreRetriedFiveTimesWithTheirOwnWaits) {
  struct Case {
    bool update;
    int16_t status;
    int failures;
    bool written;
  };
  const Case cases[] = {{false, 84, 2, true}, {false, 85, 5, true}, {true, 84, 5, true},
                        {false, 84, 6, false}, {true, 85, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.update ? "update " : "insert ") << c.status << " x"
                                    << c.failures);
    CreateSample(2);
    auto table = Open();
    table->First();
    table->lockText = u"held by ZZ";
    waits.clear();
    const uint16_t op = c.update ? engine::kOpUpdate : engine::kOpInsert;
    test::CallSpy spy;
    int left = c.failures;
    spy.answer = [&](uint16_t operation) -> int16_t {
      return operation == op && left-- > 0 ? c.status : -1;
    };
    const auto [number, message] = ErrorOf([&] {
      if (c.update) {
        table->Edit();
        F(*table, u"Amount").SetAsFloat(7);
      } else {
        table->Insert();
        F(*table, u"RecordId").SetAsInteger(50);
      }
      table->Post();
    });
    const int32_t retries = std::min(c.failures, 5);
    EXPECT_EQ(waits, std::vector<int32_t>(retries, c.status == 84 ? 300 : 750));
    EXPECT_EQ(spy.Count(op), retries + 1);
    if (c.update) {
      EXPECT_GE(spy.Count(engine::kOpGetDirect), retries);
    }
    if (c.written) {
      EXPECT_EQ(number, 0) << ToUtf8(message);
    } else {
      EXPECT_EQ(number, c.status);
      EXPECT_EQ(message.rfind(u"[SAMPLE.DAT] Database error number: ", 0), 0u) << ToUtf8(message);
      const String text = String(c.update ? u"Update" : u"Insert") + u" error " +
                          IntToStr(c.status) + u" in table \"" + Dir() + u"SAMPLE.DAT\" held by ZZ";
      EXPECT_NE(message.find(text), String::npos) << ToUtf8(message);
      EXPECT_EQ(table->State(), dsBrowse);  // cancelled
    }
    spy.answer = nullptr;
    table.reset();
    EXPECT_EQ(StoredIds().size(), c.written && !c.update ? 3u : 2u);
  }
}

TEST_F(TablePost, AFailedWriteNamesTheTableAndIsCancelledOnlyWhenAskedTo) {
  CreateSample(2);
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel" : "keep");
    auto table = Open();
    table->CancelOnPostExceptions = cancel;
    table->conflictKey = 0;
    table->Insert();
    F(*table, u"RecordId").SetAsInteger(2);
    const auto [number, message] = ErrorOf([&] { table->Post(); });
    EXPECT_EQ(number, engine::kStatusDuplicateKey);
    EXPECT_EQ(message.rfind(u"[SAMPLE.DAT] ", 0), 0u) << ToUtf8(message);
    EXPECT_NE(message.find(u"Insert error 5 in table \"" + Dir() + u"SAMPLE.DAT\"\n\nKeynumber: 0\n" +
                           F(*table, u"RecordId").DisplayLabel() + u":2\n"),
              String::npos)
        << ToUtf8(message);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(table->State(), cancel ? dsBrowse : dsInsert);
    EXPECT_FALSE(table->InPostProcess());
  }
}

TEST_F(TablePost, AnEditWithoutChangesWritesNothingUnlessStampsChangeIt) {
  CreateSample(1);
  CreateStampedTable(Dir());
  test::InsertRecords(Dir() + u"STAMPED.DAT", {test::RecordBytes(48, 1)});
  struct Case {
    const char16_t* file;
    bool sameBufferCheck;
    int updates;
  };
  const Case cases[] = {{u"SAMPLE.DAT", true, 0}, {u"SAMPLE.DAT", false, 0},
                        {u"STAMPED.DAT", true, 0}, {u"STAMPED.DAT", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.file) << " check " << c.sameBufferCheck);
    auto table = Open(c.file);
    table->First();
    table->Edit();
    table->SameBufferCheckOnEditPost = c.sameBufferCheck;
    test::CallSpy spy;
    table->Post();
    EXPECT_EQ(spy.Count(engine::kOpUpdate), c.updates);
    EXPECT_TRUE(table->SameBufferCheckOnEditPost);
    EXPECT_EQ(table->State(), dsBrowse);
  }
}

// Reloading after another writer changed the record keeps the edits over the fresh copy, stays
// in edit and lets the next post write them.
TEST_F(TablePost, EditsSurviveAReloadAfterAConflictAndThenPost) {
  auto table = EditWhileAnotherTableChangesTheRecord();
  table->ReLoadRecordAfterConflict();
  EXPECT_EQ(table->State(), dsEdit);
  EXPECT_DOUBLE_EQ(F(*table, u"Amount").GetAsFloat(), 42);
  table->Post();
  EXPECT_DOUBLE_EQ(StoredAmount(1), 42);
}

TEST_F(TablePost, StampsNameTheUserAndTheTimeAndTakenOffOnlyFillEmptyOnes) {
  CreateStampedTable(Dir());
  db.UserId = u"ANNA";
  const TDateTime first = EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30, 0);
  const TDateTime later = first + 1.5;
  test_support::PinnedClock clock(first);
  auto table = Open(u"STAMPED.DAT");
  InsertRow(*table, 1, u"A");
  EXPECT_EQ(F(*table, u"RecordCreator").GetAsString(), u"ANNA");
  EXPECT_EQ(F(*table, u"RecordModifier").GetAsString(), u"ANNA");
  EXPECT_NEAR(F(*table, u"RecordCreated").GetAsFloat(), first, 1e-8);
  EXPECT_NEAR(F(*table, u"RecordModified").GetAsFloat(), first, 1e-8);

  clock.Set(later);
  db.UserId = u"BJARNI-LONGNAME";  // cut to the field: 8 bytes and a zero
  table->Edit();
  F(*table, u"Code").SetAsString(u"B");
  table->Post();
  EXPECT_EQ(F(*table, u"RecordCreator").GetAsString(), u"ANNA");
  EXPECT_NEAR(F(*table, u"RecordCreated").GetAsFloat(), first, 1e-8);
  EXPECT_EQ(F(*table, u"RecordModifier").GetAsString(), u"BJARNI-");
  EXPECT_NEAR(F(*table, u"RecordModified").GetAsFloat(), later, 1e-8);

  table->TakeStampRecordsOff();
  table->Insert();
  F(*table, u"RecordId").SetAsInteger(2);
  F(*table, u"RecordCreator").SetAsString(u"IMPORT");
  F(*table, u"RecordModified").SetAsFloat(first);
  table->Post();
  EXPECT_EQ(F(*table, u"RecordCreator").GetAsString(), u"IMPORT");
  EXPECT_NEAR(F(*table, u"RecordModified").GetAsFloat(), first, 1e-8);
  EXPECT_EQ(F(*table, u"RecordModifier").GetAsString(), u"BJARNI-");
  EXPECT_NEAR(F(*table, u"RecordCreated").GetAsFloat(), later, 1e-8);
}

// A user stamp is a text field's cp1252 bytes: letters outside Latin-1 keep their own byte, one
// cp1252 lacks becomes "?", and the cut to the field counts bytes.
TEST_F(TablePost, AUserStampStoresTheCp1252BytesOfTheName) {
  CreateStampedTable(Dir());
  const struct {
    const char16_t* user;
    const char16_t* stored;
  } cases[] = {
      {u"€ŠŽšž", u"€ŠŽšž"},
      {u"ÞÓRÐUR", u"ÞÓRÐUR"},
      {u"ΩMEGA", u"?MEGA"},
      {u"ŽŠ€ŽŠ€ŽŠ€", u"ŽŠ€ŽŠ€ŽŠ"},  // cut to 8 bytes and a zero
  };
  auto table = Open(u"STAMPED.DAT");
  int32_t id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.user));
    db.UserId = c.user;
    InsertRow(*table, ++id, u"A");
    auto reader = NewTable(u"STAMPED.DAT");
    reader->Open();
    ASSERT_TRUE(reader->Locate(u"RecordId", {Variant::Integer(id)}));
    EXPECT_EQ(F(*reader, u"RecordCreator").GetAsString(), c.stored);
    EXPECT_EQ(F(*reader, u"RecordModifier").GetAsString(), String(c.stored).substr(0, 7));
  }
}

TEST_F(TablePost, ANewLineGetsItsSequenceNumberWithTheAppendFlagOfItsBuffer) {
  CreateSample(1);
  auto table = Open();
  table->SetSeqNumberIndexNumber(1);
  InsertRow(*table, 5, u"I");
  table->Append();
  F(*table, u"RecordId").SetAsInteger(6);
  table->Post();
  table->Edit();
  F(*table, u"Amount").SetAsFloat(1);
  table->Post();
  // Each insert is stamped twice (before and after the second unchanged test), the edit never.
  EXPECT_EQ(table->sequenceAppends, (std::vector<bool>{false, false, true, true}));
}

TEST_F(TablePost, ADeleteReadsOnFromTheDeletedPlaceAndReportsTheLockHolder) {
  CreateSample(4);
  auto table = Open();
  table->Locate(u"RecordId", {Variant::Integer(2)});
  table->Delete();
  EXPECT_EQ(F(*table, u"RecordId").GetAsInteger(), 3);
  EXPECT_FALSE(table->InDeleteProcess());
  table->Last();
  table->Delete();
  EXPECT_EQ(StoredIds(), (std::vector<int32_t>{1, 3}));

  table->lockText = u"held by ZZ";
  test::CallSpy spy;
  spy.answer = [](uint16_t op) -> int16_t { return op == engine::kOpDelete ? 84 : -1; };
  table->First();
  const auto [number, message] = ErrorOf([&] { table->Delete(); });
  EXPECT_EQ(number, 84);
  EXPECT_NE(message.find(u"Delete error 84 in table \"" + Dir() + u"SAMPLE.DAT\" held by ZZ"),
            String::npos)
      << ToUtf8(message);
  EXPECT_EQ(spy.Count(engine::kOpDelete), 1);  // deletes are not retried
  EXPECT_FALSE(table->InDeleteProcess());
}

// Deleting the last record leaves the table on the record before it, with plain and batched
// reads; deleting the only record leaves it empty.
TEST_F(TablePost, DeletingTheLastRecordShowsTheNewLastOne) {
  for (bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "plain");
    CreateSample(3);
    auto table = Open();
    if (batched) table->OnRecordRead = [](TvqTable&, int32_t) { return true; };
    table->Last();
    table->Delete();
    EXPECT_FALSE(table->IsEmpty());
    EXPECT_FALSE(table->Eof());
    EXPECT_EQ(F(*table, u"RecordId").GetAsInteger(), 2);
    table->Delete();
    EXPECT_EQ(F(*table, u"RecordId").GetAsInteger(), 1);
    table->Delete();
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_TRUE(StoredIds().empty());
  }
}

// The change log hears of edits and deletes, never of inserts.
class LoggingDatabase : public TvqDatabase {
 public:
  std::vector<int32_t> kinds;
  void OnLogTableChanges(TvqTable*, int32_t action) override { kinds.push_back(action); }
};

TEST_F(TablePost, TheChangeLogHearsOfEditsAndDeletesWhenBothSwitchesAreOn) {
  CreateSample(3);
  for (bool databaseLogs : {true, false}) {
    LoggingDatabase logDb;
    logDb.SetDirectory(Dir());
    logDb.SetTableDefPath(Dir());
    logDb.SetConnected(true);
    logDb.DoLogDatabaseChanges = databaseLogs;
    auto* table = new PostingTable(&logDb);
    table->SetTableName(u"SAMPLE.DAT");
    table->SetBoolProp(tbpDoLogChanges, true);
    table->Open();
    InsertRow(*table, 9, u"L");
    table->Edit();
    F(*table, u"Amount").SetAsFloat(3);
    table->Post();
    table->Delete();
    const std::vector<int32_t> expected = databaseLogs ? std::vector<int32_t>{0, 1} : std::vector<int32_t>();
    EXPECT_EQ(logDb.kinds, expected);
  }
}

// A variable-length record is written with its tail only, and records the tail's length and place
// in BlobSize and BlobOffset (the table adds TheMemo behind the defined fields); an edit that leaves it alone writes nothing.
TEST_F(TablePost, AVariableLengthRecordWritesItsTailAndItsBlobFields) {
  test::FileSpecBuilder spec;
  spec.recordLength = 16;
  spec.fileFlags = engine::kFileVariableLength;
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  test::CreateTableFiles(Dir(), u"MEMO.DAT",
                         {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"BlobSize", 1004, 4, 4),
                          test::TabRecord(u"BlobOffset", 1004, 8, 4), test::TabRecord(u"Filler", 1018, 12, 4)},
                         spec);
  auto table = Open(u"MEMO.DAT");
  test::CallSpy spy;
  table->Insert();
  F(*table, u"RecordId").SetAsInteger(1);
  F(*table, u"TheMemo").SetAsString(u"Halló");
  table->Post();
  EXPECT_EQ(F(*table, u"BlobSize").GetAsInteger(), 5);
  EXPECT_EQ(F(*table, u"BlobOffset").GetAsInteger(), 16);
  EXPECT_EQ(F(*table, u"TheMemo").GetAsString(), u"Halló");
  table->Edit();
  table->Post();
  EXPECT_EQ(spy.Count(engine::kOpUpdate), 0);
  table->Edit();
  F(*table, u"TheMemo").SetAsString(u"Lengri texti");
  table->Post();
  EXPECT_EQ(spy.Count(engine::kOpUpdate), 1);
  EXPECT_EQ(F(*table, u"BlobSize").GetAsInteger(), 12);
  EXPECT_EQ(F(*table, u"TheMemo").GetAsString(), u"Lengri texti");
}

// A change another table object made after this one began its edit is not overwritten: the post
// answers the conflict, the stored record keeps the other change, and an edit begun again posts.
TEST_F(TablePost, APostOverAChangeMadeSinceTheEditBeganAnswersTheConflict) {
  auto table = EditWhileAnotherTableChangesTheRecord();
  EXPECT_EQ(ErrorOf([&] { table->Post(); }).first, engine::kStatusConflict);
  EXPECT_DOUBLE_EQ(StoredAmount(1), 7);
  table->Edit();
  EXPECT_DOUBLE_EQ(F(*table, u"Amount").GetAsFloat(), 7);
  F(*table, u"Amount").SetAsFloat(42);
  table->Post();
  EXPECT_DOUBLE_EQ(StoredAmount(1), 42);
}
}  // namespace
}  // namespace brennic
