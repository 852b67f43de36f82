// The cursor of a table: plain and batched reads, bookmarks, searches by key, indexes, counts and
// record numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/dataset/dataset_error.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::ErrorOf;

// Walks, searches and bookmarks are run against a table of known content, and the result is
// compared with lists worked out without the engine. Much rests on the sample rows: with n rows,
// record id has group id % 7 and a code that numbers n - id, so index 0 gives ids upwards while
// index 1 gives groups upwards and ids downwards inside each. A spy counts the engine calls
// wherever the way of reading matters as much as the result. Setting OnRecordRead turns a table
// from single reads to batches, and the last test checks that a failed search leaves no old row
// behind.
class TableNavigation : public test::TableTest {
 protected:
  // Goes from one end to the other and leaves the table past the last record it read. The field is
  // looked up once, because it shows whichever record is current; forwards and backwards differ in
  // the starting end, the move and the end test.
  std::vector<int32_t> WalkIds(TvqTable& table, bool forwards) {
    std::vector<int32_t> ids;
    TvqField* id = table.vqFieldByName(u"RecordId");
    forwards ? table.First() : table.Last();
    while (!(forwards ? table.Eof() : table.Bof())) {
      ids.push_back(id->GetAsInteger());
      forwards ? table.Next() : table.Prior();
    }
    return ids;
  }
};

TEST_F(TableNavigation, PlainReadsTakeOneRecordPerCallUntilAReadEventAsksForBatches) {
  CreateSample(5);
  auto table = NewTable();
  table->Open();
  test::CallSpy spy;
  EXPECT_EQ(WalkIds(*table, true), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // The walk calls Next once after each of the 5 records, the last call running into the end,
  // which makes 5 get-next operations. Prior does the same on the way back.
  EXPECT_EQ(spy.Count(engine::kOpGetNext), 5);
  EXPECT_EQ(WalkIds(*table, false), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(spy.Count(engine::kOpGetPrevious), 5);
  EXPECT_EQ(spy.Count(engine::kOpGetNextExtended) + spy.Count(engine::kOpGetPreviousExtended), 0);
  int batches = 0;
  // The handler has to return true, and the count does so from its first call. All 5 records
  // arrive in one batch, so the event fires once for the batch and not once for each record.
  table->OnRecordRead = [&](TvqTable&, int32_t) { return ++batches > 0; };
  EXPECT_EQ(WalkIds(*table, true), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_GT(spy.Count(engine::kOpGetNextExtended), 0);
  EXPECT_EQ(batches, 1);
}

// The model: ids in the order of key 1 (Grp, then Code descending with the id).
std::vector<int32_t> ModelOrderByGroup(int rows) {
  std::vector<int32_t> ids;
  for (int id = 1; id <= rows; ++id) ids.push_back(id);
  std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) {
    // For 10 rows this gives 7, 8, 1, 9, 2, 10, 3, 4, 5, 6. Group 1 holds ids 8 and 1 with codes
    // C00002 and C00009, so the higher id comes first by its lower code.
    return a % 7 != b % 7 ? a % 7 < b % 7 : a > b;
  });
  return ids;
}

TEST_F(TableNavigation, TenThousandRecordsWalkBothWaysByTwoIndexesAsTheModelSays) {
  const int rows = 10000;
  CreateSample(rows);
  std::vector<int32_t> byId(rows);
  for (int i = 0; i < rows; ++i) byId[i] = i + 1;
  const std::vector<int32_t> byGroup = ModelOrderByGroup(rows);
  // Both ways of reading must agree with the same model. A record lost or read twice where one
  // batch meets the next would show up as a difference.
  for (bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "plain");
    auto table = NewTable();
    if (batched) table->OnRecordRead = [](TvqTable&, int32_t) { return true; };
    table->Open();
    for (int index : {0, 1}) {
      table->SetIndexNumber(index);
      const std::vector<int32_t>& model = index == 0 ? byId : byGroup;
      EXPECT_EQ(WalkIds(*table, true), model);
      std::vector<int32_t> backwards(model.rbegin(), model.rend());
      EXPECT_EQ(WalkIds(*table, false), backwards);
    }
  }
}

TEST_F(TableNavigation, BatchesHold50RecordsForAGridElseWhatFitsTheReadBuffer) {
  test::CreateTableFiles(Dir(), u"WIDE.DAT",
                         {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"Rest", 1018, 4, 96)},
                         [] {
                           // Key segments count bytes from 1 and fields from 0, so the segment at
                           // 1 covers RecordId at offset 0. The two fields, 4 and 96 bytes, fill
                           // the record of 100.
                           test::FileSpecBuilder spec;
                           spec.recordLength = 100;
                           spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
                           return spec;
                         }());
  std::vector<test::RecordBytes> records;
  // With 200 rows neither batch size runs out of records, so BufCount can equal the number asked
  // for.
  for (int32_t id = 1; id <= 200; ++id) {
    test::RecordBytes r(100, 0);
    std::memcpy(r.data(), &id, 4);
    records.push_back(r);
  }
  test::InsertRecords(Dir() + u"WIDE.DAT", records);
  auto table = NewTable(u"WIDE.DAT");
  table->OnRecordRead = [](TvqTable&, int32_t) { return true; };
  table->Open();
  for (bool grid : {true, false}) {
    // Enabled controls stand for a grid here. They are disabled again at the end of the round, so
    // the second round measures the batch that the read buffer allows for records of 100 bytes.
    if (grid) table->EnableControls();
    test::CallSpy spy;
    table->First();
    ASSERT_FALSE(spy.calls.empty());
    // First may make other calls before its batch, so the first extended read is searched for and
    // not taken to be the first call.
    const auto extended = std::find_if(spy.calls.begin(), spy.calls.end(), [](const test::SpiedCall& c) {
      return c.operation == engine::kOpGetNextExtended;
    });
    ASSERT_NE(extended, spy.calls.end());
    EXPECT_EQ(extended->recordsAsked, grid ? 50 : 77);
    EXPECT_EQ(table->BufCount(), grid ? 50 : 77);
    if (grid) table->DisableControls();
  }
}

TEST_F(TableNavigation, AClientFilterThatRejectsEveryRecordLeavesAnEmptyTable) {
  CreateSample(30);
  auto table = NewTable();
  table->OnFilterRecord = [](DataSetCore&, bool& accept) { accept = false; };
  table->Open();
  EXPECT_TRUE(table->IsEmpty());
  EXPECT_EQ(table->BufCount(), 0);
  int kept = 0;
  // The new filter is set on the open table and takes effect with the First inside the walk. While
  // it runs, the table's fields show the record being judged, not the one last displayed.
  table->OnFilterRecord = [&](DataSetCore&, bool& accept) {
    accept = table->vqFieldByName(u"RecordId")->GetAsInteger() % 10 == 0;
  };
  EXPECT_EQ(WalkIds(*table, true), (std::vector<int32_t>{10, 20, 30}));
  (void)kept;
}

TEST_F(TableNavigation, FindkeyChecksItsValuesBeforeAskingTheEngine) {
  CreateSample(10);
  auto table = NewTable();
  table->Open();
  EXPECT_TRUE(table->Findkey({Variant::Integer(4)}));
  // Record 4 of 10 has code number 10 - 4 = 6.
  EXPECT_EQ(table->vqFieldByName(u"Code")->GetAsString(), u"C00006");
  EXPECT_FALSE(table->Findkey({Variant::Integer(44)}));
  table->SetIndexNumber(1);
  {
    test::CallSpy spy;
    // The 16 characters do not fit the Code field, so no key can match and the engine is not
    // asked. The result is a plain false, and the fields are blank afterwards.
    EXPECT_FALSE(table->Findkey({Variant::Integer(4), Variant::Str(u"ABCDEFGHIJKLMNOP")}));
    EXPECT_EQ(spy.Count(engine::kOpGetEqual), 0);
    EXPECT_EQ(table->vqFieldByName(u"Code")->GetAsString(), u"");
  }
  const auto [number, message] = ErrorOf(
      [&] { table->Findkey({Variant::Integer(4), Variant::Str(u"C00006"), Variant::Integer(1)}); });
  EXPECT_EQ(number, 10013);
  EXPECT_NE(message.find(u"[Findkey] Out of indexrange 2 in table \"" + Dir() +
                         u"SAMPLE.DAT\", indexnumber 1"),
            String::npos)
      << ToUtf8(message);
  EXPECT_TRUE(table->Findkey({Variant::Integer(4), Variant::Str(u"C00006")}));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 4);
}

TEST_F(TableNavigation, FindNearestLandsOnTheNextKeyAndTellsAnExactMatch) {
  test::CreateSampleTable(Dir(), u"SAMPLE.DAT",
                          {{1, "A", 1, 0, 0}, {2, "B", 1, 0, 0}, {3, "A", 3, 0, 0}, {4, "B", 3, 0, 0}});
  auto table = NewTable();
  table->SetIndexNumber(1);
  table->Open();
  // Index 1 orders the rows as ids 1, 2, 3, 4. No row has group 2, so the search goes on to the
  // first row of group 3 and returns false for the inexact match.
  EXPECT_FALSE(table->FindNearest({Variant::Integer(2)}, true));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 3);
  EXPECT_TRUE(table->FindNearest({Variant::Integer(3)}, true));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 3);
  table->Next();
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 4);
  // Searching downwards lands on the last row of group 1, id 2. The match counts as exact although
  // only the first of the two key fields was given.
  EXPECT_TRUE(table->FindNearest({Variant::Integer(1)}, false));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 2);
}

TEST_F(TableNavigation, LocateUsesAnIndexThatStartsWithTheFieldsOrTheChosenOne) {
  CreateSample(10);
  auto table = NewTable();
  table->Open();
  {
    test::CallSpy spy;
    // Code is only the second field of index 1, so no index starts with it, and the search gives
    // up without a get-greater-or-equal call.
    EXPECT_FALSE(table->Locate(u"Code", {Variant::Str(u"C00003")}));
    EXPECT_EQ(spy.Count(engine::kOpGetGreaterOrEqual), 0);
  }
  // Code C00003 belongs to id 10 - 3 = 7, whose group is 7 % 7 = 0.
  EXPECT_TRUE(table->Locate(u"Grp;Code", {Variant::Integer(0), Variant::Str(u"C00003")}));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 7);
  EXPECT_FALSE(table->Locate(u"Grp", {Variant::Integer(9)}));
  // A chosen index wins over the field names: the value 5 is matched against RecordId, the field
  // of index 0, although the call names Code.
  table->IndexNumberToLocate = 0;
  EXPECT_TRUE(table->Locate(u"Code", {Variant::Integer(5)}));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 5);
  EXPECT_TRUE(table->Lookup(u"RecordId", {Variant::Integer(5)}, u"Code") == Variant::Boolean(false));
}

TEST_F(TableNavigation, LocateKeysIdentityNumbersRightJustifiedTextsAndNumbersInText) {
  test::FileSpecBuilder spec;
  spec.recordLength = 28;
  // The fields lie at offsets 0, 4 and 15 with lengths 4, 11 and 13, which add up to 28. Each
  // segment starts one higher than its field, at 1, 5 and 16.
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}},
               {test::SegmentSpec{5, 11, 0, engine::kTypeZString}},
               {test::SegmentSpec{16, 13, 0, engine::kTypeZString}}};
  test::CreateTableFiles(Dir(), u"IDS.DAT",
                         {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"Kt", 1025, 4, 11),
                          test::TabRecord(u"Num", 1018, 15, 13)},
                         spec);
  auto record = [](int32_t id, const char* kt, const char* num) {
    // The record starts as zeros and the texts are copied without their end, so the byte after
    // each text closes it: 10 of 11 bytes are used in one field and 12 of 13 in the other.
    test::RecordBytes r(28, 0);
    std::memcpy(&r[0], &id, 4);
    std::memcpy(&r[4], kt, std::strlen(kt));
    std::memcpy(&r[15], num, std::strlen(num));
    return r;
  };
  test::InsertRecords(Dir() + u"IDS.DAT", {record(1, "0102031230", "          12"),
                                           record(2, "0102034560", "         345")});
  auto table = NewTable(u"IDS.DAT");
  table->Open();
  // The stored numbers are filled with blanks on the left to 12 characters. With this flag Locate
  // brings 345 into the same form; compared as typed it would not equal the stored key.
  table->vqFieldByName(u"Num")->StringRJust = true;
  const struct {
    // The first case shows that a hyphen in the sought value does not prevent the match with the
    // stored 0102034560.
    const char16_t* fields;
    const char16_t* value;
    int32_t found;  // 0: not found
  } cases[] = {
      {u"Kt", u"010203-4560", 2},   {u"Kt", u"0102031230", 1}, {u"Num", u"345", 2},
      {u"Num", u"12", 1},           {u"RecordId", u"Nr. 1,2", 2},
      {u"RecordId", u"12abc", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.fields) + u"=" + c.value));
    EXPECT_EQ(table->Locate(c.fields, {Variant::Str(c.value)}), c.found != 0);
    if (c.found) {
      EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), c.found);
    }
  }
}

TEST_F(TableNavigation, BookmarksCompareByPositionAndAreValidOnlyForRecordsThatPass) {
  CreateSample(5);
  auto table = NewTable();
  table->Open();
  // Two real positions compare by their difference, 10 - 3 = 7. When either one is 0 the answer is
  // -1 whichever side it is on, so -1 then says nothing about order.
  EXPECT_EQ(table->CompareBookmarks(10, 3), 7);
  EXPECT_EQ(table->CompareBookmarks(0, 3), -1);
  EXPECT_EQ(table->CompareBookmarks(3, 0), -1);
  // The entry at index i belongs to record i + 1, so marks[3] is record 4.
  std::vector<TvqTableBookmark> marks;
  table->First();
  while (!table->Eof()) {
    marks.push_back(table->GetBookmark());
    table->Next();
  }
  ASSERT_EQ(marks.size(), 5u);
  table->GotoBookmark(marks[3]);
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 4);
  table->OnFilterRecord = [&](DataSetCore&, bool& accept) {
    accept = table->vqFieldByName(u"RecordId")->GetAsInteger() != 2;
  };
  table->First();
  // marks[1] is record 2, which is still in the file but refused by the filter; marks[2] is record
  // 3 and passes. Neither check moves the table, which still shows record 1 afterwards.
  EXPECT_FALSE(table->BookmarkValid(marks[1]));
  EXPECT_TRUE(table->BookmarkValid(marks[2]));
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 1);
}

// The positions come in the order of the table's index (key 1: Grp, Code), from a reader of its
// own that leaves the table where it stands.
TEST_F(TableNavigation, BookmarkListsFollowTheIndexAndFindTheirBookmark) {
  CreateSample(20);
  auto table = NewTable();
  table->Open();
  table->SetIndexNumber(1);
  std::vector<TvqTableBookmark> walked;
  for (table->First(); !table->Eof(); table->Next()) walked.push_back(table->GetBookmark());
  ASSERT_EQ(walked.size(), 20u);
  table->First();
  table->Next();
  const TvqTableBookmark current = table->GetBookmark();
  // The 99 must be gone afterwards: the list is replaced, not added to. The result is the place of
  // the bookmark counted from 0.
  std::vector<TvqTableBookmark> list = {99};
  EXPECT_EQ(table->BookmarkList(&list, walked[7]), 7);
  EXPECT_EQ(list, walked);
  EXPECT_EQ(table->GetBookmark(), current);
  // Position 0 is in no list, so the result is -1, yet the list is still filled. Without a list to
  // fill, the answer is -1 even for a bookmark that exists.
  EXPECT_EQ(table->BookmarkList(&list, 0), -1);
  EXPECT_EQ(list, walked);
  EXPECT_EQ(table->BookmarkList(&list, 12345), -1);
  EXPECT_EQ(table->BookmarkList(nullptr, walked[0]), -1);
}

// A table class that can drop its read-ahead, as every write does.
class DropsReadAhead : public TvqTable {
 public:
  using TvqTable::TvqTable;
  // Makes the inherited ClearBuffers callable from a test without having to write a record.
  void DropReadAhead() { ClearBuffers(); }
};

TEST_F(TableNavigation, WithAnEmptyReadAheadOnlyTheEngineKnowsWhereItStands) {
  CreateSample(60);
  DropsReadAhead table(&db);
  table.SetTableName(u"SAMPLE.DAT");
  table.OnRecordRead = [](TvqTable&, int32_t) { return true; };
  table.Open();
  table.Next();
  const TvqTableBookmark second = table.GetBookmark();
  table.GotoBookmark(second);
  table.DropReadAhead();  // the state every write leaves behind
  // CurrentPosition depends on the read-ahead and raises once that is empty, while EnginePosition
  // still gives the second record. Code that runs after a write therefore has to use the latter.
  EXPECT_EQ(ErrorOf([&] { table.CurrentPosition(); }).first, engine::kStatusInvalidRecordAddress);
  EXPECT_EQ(table.EnginePosition(), second);
}

TEST_F(TableNavigation, AnIndexNumberBeyondTheKeysFailsOnlyOnAnOpenTable) {
  CreateSample(3);
  auto table = NewTable();
  table->Open();
  // The keys are 0 and 1, so 2 is the first number beyond them. The refused call leaves the old
  // index in place.
  EXPECT_EQ(ErrorOf([&] { table->SetIndexNumber(2); }).first, kErrInvalidIndex);
  EXPECT_EQ(table->IndexNumber(), 0);
  table->Close();
  // A closed table takes the number unchecked, and the check comes with Open. After that failure a
  // valid number is enough to open the same table.
  table->SetIndexNumber(2);
  EXPECT_EQ(table->IndexNumber(), 2);
  EXPECT_EQ(ErrorOf([&] { table->Open(); }).first, kErrInvalidIndex);
  table->SetIndexNumber(1);
  table->Open();
  EXPECT_EQ(table->IndexFieldNames(), u"Grp;Code");
  // The names match whatever their case, and the start of an index is enough: index 1 is Grp;Code.
  // With true as the second argument, Grp alone finds no index.
  EXPECT_EQ(table->IndexForFields(u"grp", false), 1);
  EXPECT_EQ(table->IndexForFields(u"Grp", true), -1);
  EXPECT_TRUE(table->IndexIsDuplicate(1));
  EXPECT_FALSE(table->IndexIsDuplicate(0));
}

TEST_F(TableNavigation, FewRecordsCountFromTheStatAndNumberByHalfTheCount) {
  CreateSample(15);
  auto table = NewTable();
  table->Open();
  table->First();
  EXPECT_EQ(table->GetRecNo(), 0);
  table->Next();
  // For a small table the number tells only start, middle or end: 0 on the first record, 15 / 2 =
  // 7 in between, and 15 once Next has run past the last. It must not be read as the place of the
  // record.
  EXPECT_EQ(table->GetRecNo(), 7);
  table->Last();
  table->Next();
  EXPECT_EQ(table->GetRecNo(), 15);
  EXPECT_EQ(table->GetRecordCount(), 15);
  table->RecordCountReturns0 = true;
  EXPECT_EQ(table->GetRecordCount(), 0);
  EXPECT_EQ(table->GetRealRecordCount(), 15);
  table->RecordCountReturns0 = false;
  // Forgets the earlier count of 15 before the filter is set. Of the ids 1 to 15, those with group
  // 1 are 1, 8 and 15, so 3 remain.
  table->ResetRecordCount();
  table->OnFilterRecord = [&](DataSetCore& set, bool& accept) {
    accept = static_cast<TvqTable&>(set).vqFieldByName(u"Grp")->GetAsInteger() == 1;
  };
  EXPECT_EQ(table->GetRecordCount(), 3);
}

TEST_F(TableNavigation, ManyRecordsNumberByPercentage) {
  CreateSample(101);
  auto table = NewTable();
  table->Open();
  EXPECT_EQ(table->GetRecordCount(), 101);
  // From the first to the last of 101 records there are 100 steps, so one record is one percent
  // and the numbers come out even: record 51 lies 50 steps in, record 76 lies 75.
  EXPECT_TRUE(table->Findkey({Variant::Integer(51)}));
  EXPECT_EQ(table->GetRecNo(), 51);
  table->SetRecNo(76);
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 76);
}

// Without an application handler the exception goes on to the caller; outside a handler there
// is nothing to hand on.
TEST_F(TableNavigation, AHandledExceptionGoesOnToTheCaller) {
  // The using declaration makes the handler callable from the test; the table itself needs no
  // database or file.
  struct Handling : TvqTable {
    using TvqTable::InternalHandleException;
  } table;
  EXPECT_NO_THROW(table.InternalHandleException());
  try {
    try {
      throw EvqDatabaseError(u"read failed", nullptr, 7);
    } catch (...) {
      table.InternalHandleException();
    }
    // Reached only if the handler swallowed the exception. The outer catch asks for the original
    // class and its number, so a replacement of another type would fail as well.
    FAIL() << "not handed on";
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 7);
  }
}

// A search that finds nothing shows no record, so that nothing done to "the current record"
// afterwards reaches the row that was shown before it; a nearest search that meets no row stands
// at the end it ran into, and the move the other way reads from the key it sought.
TEST_F(TableNavigation, ASearchThatFindsNothingLeavesTheTableOnNoRecord) {
  const struct {
    const char* name;
    std::function<bool(TvqTable&)> search;
    bool bof, eof;
    // A value of -1 leaves out the move for that case; the loop below skips it.
    int32_t afterNext, afterPrior;  // the row a move then reads, 0 for none
  } cases[] = {
      {"a key that is not there", [](TvqTable& t) { return t.Findkey({Variant::Integer(44)}); }, false,
       false, 0, 10},
      {"a key text longer than its field",
       [](TvqTable& t) {
         t.SetIndexNumber(1);
         return t.Findkey({Variant::Integer(4), Variant::Str(u"ABCDEFGHIJKLMNOP")});
       },
       false, false, -1, -1},
      {"nearest past the last key", [](TvqTable& t) { return t.FindNearest({Variant::Integer(99)}, true); },
       false, true, 0, 10},
      {"nearest before the first key",
       [](TvqTable& t) { return t.FindNearest({Variant::Integer(0)}, false); }, true, false, 1, 0},
      {"a located value between two keys",
       [](TvqTable& t) {
         t.SetIndexNumber(1);
         // C00006X sorts just after C00006, the code of record 4, which is the only row of group
         // 4. The search thus meets a later key, and that must count as not found.
         return t.Locate(u"Grp;Code", {Variant::Integer(4), Variant::Str(u"C00006X")});
       },
       false, false, -1, -1},
      {"a located value past the last key",
       [](TvqTable& t) { return t.Locate(u"RecordId", {Variant::Integer(44)}); }, false, false, -1, -1},
      {"an empty range",
       [](TvqTable& t) {
         t.SetRange({Variant::Integer(50)}, {Variant::Integer(60)});
         t.First();
         // The other searches return whether they found something; SetRange is followed by this
         // test so that an empty range gives the same false.
         return !t.IsEmpty();
       },
       true, true, 0, 0},
  };
  const std::vector<int32_t> allIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const auto& c : cases) {
    // The state right after the search, a Next and a Prior are each tried on a fresh file and
    // table, because a move would change what the other checks see.
    for (const int move : {0, 1, -1}) {
      SCOPED_TRACE(std::string(c.name) + ", then move " + std::to_string(move));
      const int32_t expected = move > 0 ? c.afterNext : c.afterPrior;
      if (move != 0 && expected < 0) continue;
      CreateSample(10);
      auto table = NewTable();
      table->Open();
      // Leaves the table on record 3, so a search that fails to clear the fields would show 3
      // where 0 is expected.
      table->First();
      table->Next();
      table->Next();
      ASSERT_FALSE(c.search(*table));
      EXPECT_TRUE(table->IsEmpty());
      EXPECT_EQ(table->Bof(), c.bof);
      EXPECT_EQ(table->Eof(), c.eof);
      EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 0) << "the fields show an old row";
      if (move != 0) {
        move > 0 ? table->Next() : table->Prior();
        EXPECT_EQ(table->IsEmpty(), expected == 0);
        EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), expected);
      }
      // Delete is tried only while no record is current, where it must raise. After a move that
      // reached a row it would really remove one.
      if (table->IsEmpty()) {
        EXPECT_THROW(table->Delete(), EDatabaseError);
      }
      // Undoes what the search may have set, the range or index 1, since either would change the
      // list. The full walk then proves that no row was deleted.
      table->CancelRange();
      table->SetIndexNumber(0);
      EXPECT_EQ(WalkIds(*table, true), allIds) << "a row went with the search that found nothing";
    }
  }
}

}  // namespace
}  // namespace brennic
