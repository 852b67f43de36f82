// Where the table's cursor stands after calls that used to leave it somewhere else: a first read
// after a new range, a move after a move that found nothing, a new filter event or a cleared
// condition over a read-ahead block, writes to a record another object deleted, and walks that
// delete as they go.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

constexpr int kRows = 140;  // Grp = id % 7: 20 records in each group

class TableCursor : public test::TableTest {
 protected:
  void SetUp() override {
    CreateSample(kRows);
    table = NewTable();
    table->Open();
  }
  int32_t Id() { return Id(*table); }
  static int32_t Id(TvqTable& t) { return t.vqFieldByName(u"RecordId")->GetAsInteger(); }
  std::set<int32_t> StoredIds() {
    auto reader = NewTable();
    reader->Open();
    std::set<int32_t> ids;
    for (reader->First(); !reader->Eof(); reader->Next()) ids.insert(Id(*reader));
    return ids;
  }
  std::unique_ptr<TvqTable> table;
};

// Ids 10..20 on index 0; a Next or Prior right after the range reads from its start or end,
// also after an earlier move ran into an end.
TEST_F(TableCursor, AFirstMoveAfterANewRangeStartsAtTheRange) {
  struct Case {
    const char* name;
    std::function<void(TvqTable&)> before;
    bool forward;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {"Next", [](TvqTable& t) { t.First(); }, true, 10},
      {"Prior", [](TvqTable& t) { t.First(); }, false, 20},
      {"Prior after one that found the start", [](TvqTable& t) { t.First(); t.Prior(); }, false, 20},
      {"Next after one that found the end", [](TvqTable& t) { t.Last(); t.Next(); }, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before(*table);
    table->SetRange({Variant::Integer(10)}, {Variant::Integer(20)});
    c.forward ? table->Next() : table->Prior();
    EXPECT_EQ(Id(), c.expected);
    EXPECT_FALSE(table->Bof() && table->Eof());
    table->CancelRange();
  }
}

// After a move that found nothing, the next move in the other direction starts from the record
// shown, not from wherever the last read left the key.
TEST_F(TableCursor, AMoveAfterAnEndStartsFromTheRecordShown) {
  table->First();
  table->Prior();
  ASSERT_TRUE(table->Bof());
  table->Next();
  EXPECT_EQ(Id(), 2);
  table->Last();
  table->Next();
  ASSERT_TRUE(table->Eof());
  table->Prior();
  EXPECT_EQ(Id(), kRows - 1);
}

// A read-ahead block holds the records as the old conditions chose them; the next move must see
// the new ones: a new filter event drops records, a cleared condition brings records back.
TEST_F(TableCursor, NewFilterConditionsReachTheRecordsAlreadyReadAhead) {
  table->SetRange({Variant::Integer(1)}, {Variant::Integer(60)});
  table->First();
  table->Next();  // a block of the range is read ahead
  table->SetOnFilterRecord([](DataSetCore& d, bool& accept) {
    accept = static_cast<TvqTable&>(d).vqFieldByName(u"RecordId")->GetAsInteger() % 2 == 0;
  });
  std::vector<int32_t> seen;
  for (int i = 0; i < 3; ++i) {
    table->Next();
    seen.push_back(Id());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 6, 8}));

  table->SetOnFilterRecord(nullptr);
  table->Filter(table->vqFieldByName(u"Grp"), int32_t{3}, NotEq, false);
  table->SetFiltered(true);
  table->First();
  table->Next();
  ASSERT_EQ(Id(), 2);
  table->ClearFilter();
  table->Next();
  EXPECT_EQ(Id(), 3);
}

// The record shown was deleted by another object: the table's delete or update fails with the
// engine's "invalid record position" and no other record changes.
TEST_F(TableCursor, WritesToARecordAnotherObjectDeletedFailAndTouchNothingElse) {
  struct Case {
    const char* name;
    std::function<void(TvqTable&)> write;
    const char16_t* message;
  };
  const std::vector<Case> cases = {
      {"delete", [](TvqTable& t) { t.Delete(); }, u"Delete error 43"},
      {"update", [](TvqTable& t) {
         t.Edit();
         t.vqFieldByName(u"Grp")->SetAsInteger(99);
         t.Post();
       }, u"Update error 43"},
      {"unchanged update", [](TvqTable& t) {
         t.Edit();
         t.Post();
       }, u"Update error 43"},
  };
  int32_t victim = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A range walk that has read ahead past the victim, and whose engine position is elsewhere.
    table->SetIndexNumber(1);
    table->SetRange({Variant::Integer(victim % 7)}, {Variant::Integer(victim % 7)});
    table->First();
    while (Id() != victim) table->Next();
    auto other = NewTable();
    other->Open();
    ASSERT_TRUE(other->Findkey({Variant::Integer(victim)}));
    other->Delete();
    const std::set<int32_t> before = StoredIds();
    const auto [number, message] = test::ErrorOf([&] { c.write(*table); });
    EXPECT_EQ(number, engine::kStatusInvalidRecordAddress);
    EXPECT_NE(message.find(c.message), String::npos) << message.size();
    if (table->State() != dsBrowse) table->Cancel();
    EXPECT_EQ(StoredIds(), before);
    table->CancelRange();
    table->SetIndexNumber(0);
    victim += 9;
  }
}

// A walk that deletes as it goes deletes exactly the records of its range that pass its filter,
// on either index, while another object on the same file reads and inserts records outside it.
TEST_F(TableCursor, ARangeWalkThatDeletesAsItGoesDeletesExactlyTheRange) {
  struct Case {
    const char* name;
    int index;
    int32_t low, high;  // the range: ids on index 0, groups on index 1
    double amountAtLeast;  // a condition on Amount (id * 1.5); 0 = none
    bool clientFilter;     // an event that drops the ids ending in 3
    bool otherWriter;
  };
  const std::vector<Case> cases = {
      {"ids", 0, 10, 25, 0, false, false},
      {"ids, condition", 0, 30, 50, 60, false, false},
      {"ids, event", 0, 55, 75, 0, true, true},
      {"one group", 1, 1, 1, 0, false, false},
      {"one group, condition", 1, 2, 2, 100, false, true},
      {"one group, condition and event", 1, 4, 4, 100, true, false},
      {"two groups, other writer", 1, 5, 6, 0, false, true},
      {"first group, condition", 1, 0, 0, 30, false, false},
  };
  int32_t nextId = kRows + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto inView = [&c](int32_t id) {
      const int32_t key = c.index == 0 ? id : id % 7;
      return key >= c.low && key <= c.high && id * 1.5 >= c.amountAtLeast &&
             !(c.clientFilter && id % 10 == 3);
    };
    std::set<int32_t> expected;
    for (int32_t id : StoredIds()) {
      if (!inView(id)) expected.insert(id);
    }
    auto walker = NewTable();
    walker->Open();
    walker->SetIndexNumber(c.index);
    walker->SetRange({Variant::Integer(c.low)}, {Variant::Integer(c.high)});
    if (c.amountAtLeast > 0) {
      walker->Filter(walker->vqFieldByName(u"Amount"), c.amountAtLeast, GeEq, false);
      walker->SetFiltered(true);
    }
    if (c.clientFilter) {
      walker->SetOnFilterRecord([](DataSetCore& d, bool& accept) {
        accept = static_cast<TvqTable&>(d).vqFieldByName(u"RecordId")->GetAsInteger() % 10 != 3;
      });
    }
    auto other = NewTable();
    other->Open();
    other->SetIndexNumber(1);
    int deleted = 0;
    for (walker->First(); !walker->Eof();) {
      ASSERT_TRUE(inView(Id(*walker))) << Id(*walker);
      walker->Delete();
      ++deleted;
      if (c.otherWriter) {
        // Reads and a write of a record outside the range, between the walker's calls.
        other->First();
        other->Next();
        while (c.index == 1 && nextId % 7 >= c.low && nextId % 7 <= c.high) ++nextId;
        other->Insert();
        other->vqFieldByName(u"RecordId")->SetAsInteger(nextId);
        other->vqFieldByName(u"Grp")->SetAsInteger(nextId % 7);
        other->vqFieldByName(u"Amount")->SetAsFloat(nextId * 1.5);
        other->Post();
        expected.insert(nextId++);
      }
      ASSERT_LT(deleted, kRows * 2);
    }
    const std::set<int32_t> stored = StoredIds();
    std::vector<int32_t> missing, extra;
    std::set_difference(expected.begin(), expected.end(), stored.begin(), stored.end(), std::back_inserter(missing));
    std::set_difference(stored.begin(), stored.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_EQ(missing, std::vector<int32_t>{}) << "deleted outside the walk";
    EXPECT_EQ(extra, std::vector<int32_t>{}) << "left inside the walk";
    EXPECT_GT(deleted, 0);
  }
}

}  // namespace
}  // namespace brennic
