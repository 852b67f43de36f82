// Filter conditions and filter texts of a table: the terms the engine gets, the records it and
// the client-side check let through (the same ones), the system filter inside transactions, and
// the condition lists' operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::Bookmarks;
using test::ClientFold;
using test::ErrorOf;
using test::Requests;
using test::TabRecord;
using test::Walk;

// The sample numbers its records from 1 and sets Grp to id % 7, so 700 rows are exactly 100
// records in each of the groups 0 to 6.
constexpr int kFilterSampleRows = 700;

// Works out the expected ids from a plain C++ predicate, without asking the table, so engine
// results are held against an independent answer. The list is ascending: with rows 70 and id % 7
// == 3 it is 3, 10, 17 and so on up to 66. A caller that reads by another key has to sort one of
// the two sides.
std::vector<int32_t> Model(const std::function<bool(int id)>& keep, int rows = kFilterSampleRows) {
  std::vector<int32_t> ids;
  for (int id = 1; id <= rows; ++id) {
    if (keep(id)) ids.push_back(id);
  }
  return ids;
}

class TableFilters : public test::TableTest {};

// The field belongs to the table passed in. A condition takes only fields of its own table, so
// pass the same table here that gets the condition.
TvqField* F(TvqTable& t, const char16_t* name) { return t.vqFieldByName(name); }

// An OR joins a condition with the next one; the groups, and the range in front of them, are
// AND-ed. Engine and client must let the same records through.
TEST_F(TableFilters, EngineAndClientLetTheSameRecordsThroughWithOneRuleForOr) {
  // 40 records in each group.
  const int rows = 280;
  CreateSample(rows);
  struct Case {
    const char* name;
    std::function<void(TvqTable&)> set;
    std::function<bool(int)> keep;
  } cases[] = {
      {"range, then a user OR",
       [](TvqTable& t) {
         // Key 1 starts with Grp, so the range holds group 2. Together with the OR pair it leaves
         // 2, 9 and 16 below 20, and 261, 268 and 275 above 260. If the OR reached past the range,
         // ids of other groups would show up.
         t.SetIndexNumber(1);
         t.SetRange({Variant::Integer(2)}, {Variant::Integer(2)});
         t.Filter(F(t, u"RecordId"), 20, Less, true);
         t.Filter(F(t, u"RecordId"), 260, Gr, false);
         t.SetFiltered(true);
       },
       [](int id) { return id % 7 == 2 && (id < 20 || id > 260); }},
      {"OR group, then AND",
       [](TvqTable& t) {
         t.Filter(F(t, u"Grp"), 1, Eq, true);
         t.Filter(F(t, u"Grp"), 2, Eq, false);
         // Amount is id * 1.5, so 360 is reached at id 240. If AND bound tighter than OR, group 1
         // would pass whatever its Amount, beginning with id 1.
         t.Filter(F(t, u"Amount"), 360.0, GeEq, false);
         t.SetFiltered(true);
       },
       [](int id) { return (id % 7 == 1 || id % 7 == 2) && id * 1.5 >= 360; }},
      {"the last user OR reaches the system condition",
       [](TvqTable& t) {
         t.Filter(F(t, u"RecordId"), 120, LeEq, false);
         // The true flag has no later user condition to join, so it joins the first system
         // condition. Were the two lists simply AND-ed, a record would need Grp 3 and Grp 4 at
         // once and nothing would be left.
         t.Filter(F(t, u"Grp"), 3, Eq, true);
         t.SetFiltered(true);
         t.SystemFilter(F(t, u"Grp"), Variant::Integer(4), Eq, false);
         t.SetSystemFiltered(true);
       },
       [](int id) { return id <= 120 && (id % 7 == 3 || id % 7 == 4); }},
      {"a trailing OR flag ends the chain",
       [](TvqTable& t) {
         t.Filter(F(t, u"Grp"), 5, NotEq, false);
         // No condition follows this one, so its OR flag has no effect. Of 271 to 280 only 271 and
         // 278, both in group 5, drop out.
         t.Filter(F(t, u"RecordId"), 270, Gr, true);
         t.SetFiltered(true);
       },
       [](int id) { return id % 7 != 5 && id > 270; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table for each case, so no range, index or condition of the case before is carried
    // over.
    auto table = NewTable();
    table->Open();
    // Taken before the filter is set, so the client-side check is also asked about the records
    // that the engine will hold back.
    const std::vector<TBookmark> all = Bookmarks(*table);
    c.set(*table);
    const std::vector<int32_t> model = Model(c.keep, rows);
    std::vector<int32_t> engine = Walk(*table);
    // Walk follows the current index, and the first case reads by key 1, where RecordId falls
    // within a group. The model is ascending, hence the sort.
    std::sort(engine.begin(), engine.end());
    EXPECT_EQ(engine, model);
    EXPECT_EQ(ClientFold(*table, all), model);
    EXPECT_EQ(table->GetRecordCount(), static_cast<int32_t>(model.size()));
  }
}

TEST_F(TableFilters, TermsFollowTheRangeAndCarryTheirConnectors) {
  CreateSample(30);
  auto table = NewTable();
  table->Open();
  table->SetIndexNumber(1);
  // Both key fields get a low and a high bound, which makes four terms in front of the user's
  // conditions.
  table->SetRange({Variant::Integer(2), Variant::Str(u"C")}, {Variant::Integer(2), Variant::Str(u"D")});
  table->Filter(F(*table, u"RecordId"), 5, Less, true);
  // The OR flag is set on the last condition too, to show that the term which ends the list still
  // gets connector 0.
  table->Filter(F(*table, u"RecordId"), 20, Gr, true);
  // Set up before the filter goes on, so that the requests sent by SetFiltered and by First are
  // both recorded.
  test::CallSpy spy;
  table->SetFiltered(true);
  table->First();
  const std::vector<test::ExtendedRequestView> requests = Requests(spy);
  ASSERT_FALSE(requests.empty());
  std::vector<std::pair<int, int>> got;  // comparison, connector
  for (const test::RequestTerm& t : requests.back().terms) got.emplace_back(t.comparison, t.connector);
  // The four range terms come first, two with comparison 6 and two with 5, each AND-ed to the next
  // by connector 1. Less is sent as 3 with connector 2 for its OR, and Gr as 2 with 0 because no
  // term follows it.
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{6, 1}, {6, 1}, {5, 1}, {5, 1}, {3, 2}, {2, 0}}));
  // Conditions beside a range-alike range: the engine may not stop at the first reject.
  EXPECT_GT(requests.back().rejectCount, 1);
}

// Every record misses the filter: the reads end with nothing instead of looping.
TEST_F(TableFilters, ABatchWhereEverythingIsRejectedEndsWithCountZero) {
  CreateSample(kFilterSampleRows);
  for (bool ranged : {false, true}) {
    SCOPED_TRACE(ranged);
    auto table = NewTable();
    table->Open();
    if (ranged) {
      table->SetIndexNumber(1);
      // Group 3 has 100 records, so the range itself is not empty; it is the filter that rejects
      // every one of them.
      table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
    }
    // RecordId starts at 1, so no record can be below 0.
    table->Filter(F(*table, u"RecordId"), 0, Less, false);
    table->SetFiltered(true);
    table->First();
    // Eof and Bof together mean that the table stands on no record at all.
    EXPECT_TRUE(table->Eof() && table->Bof());
    EXPECT_EQ(table->BufCount(), 0);
    EXPECT_EQ(table->GetRecordCount(), 0);
    // The same from the other end: a backward read over rejected records has to end as well.
    table->Last();
    EXPECT_TRUE(table->Eof() && table->Bof());
  }
}

TEST_F(TableFilters, TheSystemFilterIsOffInsideATransaction) {
  CreateSample(kFilterSampleRows);
  auto table = NewTable();
  table->Open();
  table->SystemFilter(F(*table, u"Grp"), Variant::Integer(3), Eq, false);
  table->SetSystemFiltered(true);
  const std::vector<int32_t> group = Model([](int id) { return id % 7 == 3; });
  EXPECT_EQ(Walk(*table), group);
  db.StartTransaction();
  {
    test::CallSpy spy;
    // The filter is still switched on here, yet all 700 records come through while the transaction
    // is open.
    EXPECT_EQ(Walk(*table).size(), static_cast<size_t>(kFilterSampleRows));
    // Extended requests may still be sent inside the transaction, but none of them may carry a
    // filter term.
    for (const test::ExtendedRequestView& r : Requests(spy)) EXPECT_TRUE(r.terms.empty());
  }
  db.Commit();
  // The filter works again after the commit without being set or switched on a second time.
  EXPECT_EQ(Walk(*table), group);
}

TEST_F(TableFilters, AFilterTextActsWhenFilteredAndTheSameTextChangesNothing) {
  CreateSample(kFilterSampleRows);
  auto table = NewTable();
  table->Open();
  table->SetFilterText(u"(Grp = 3) AND (RecordId > 600)");
  EXPECT_EQ(Walk(*table).size(), static_cast<size_t>(kFilterSampleRows));  // not yet filtered
  table->SetFiltered(true);
  // 605 is the first match and 696 the last, 14 records in all.
  const std::vector<int32_t> model = Model([](int id) { return id % 7 == 3 && id > 600; });
  EXPECT_EQ(Walk(*table), model);
  EXPECT_EQ(table->GetRecordCount(), static_cast<int32_t>(model.size()));
  table->First();
  // Setting the text that is already there must not count as a change; the next block shows it by
  // the absence of engine calls.
  table->SetFilterText(u"(Grp = 3) AND (RecordId > 600)");
  {
    // The spy starts after SetFilterText, so only the calls of SetFiltered are judged.
    test::CallSpy spy;
    table->SetFiltered(true);
    EXPECT_TRUE(spy.calls.empty());
  }
  table->SetFilterText(u"(Grp = 4) AND (RecordId > 600)");
  {
    test::CallSpy spy;
    table->SetFiltered(true);  // the text changed: refresh
    EXPECT_FALSE(spy.calls.empty());
  }
  EXPECT_EQ(Walk(*table), Model([](int id) { return id % 7 == 4 && id > 600; }));
  table->SetFiltered(false);
  EXPECT_EQ(Walk(*table).size(), static_cast<size_t>(kFilterSampleRows));
}

TEST_F(TableFilters, ConditionsAreChangedDeletedAndClearedAndMustBelongToTheTable) {
  CreateSample(70);
  auto table = NewTable();
  table->Open();
  // A second table object on the same file: its Grp has the same name and layout but is a
  // different field object, and that alone gets it refused.
  auto other = NewTable();
  other->Open();
  // Gives the message of the exception, or an empty string if the condition was taken, so that a
  // missing exception fails the comparison below.
  const auto fieldOf = [&] {
    try {
      table->Filter(F(*other, u"Grp"), 1, Eq, false);
    } catch (const Exception& e) {
      return e.Message();
    }
    return String();
  };
  EXPECT_EQ(fieldOf(), u"Field Grp not found in table SAMPLE.DAT when setting up filter!");
  // The refusal comes before the list is touched, so no half-made condition stays behind.
  EXPECT_EQ(table->FilterCount(), 0);

  // The returned number is the condition's place in the list; ChangeFilterValue and DeleteFilter
  // take it to find the condition again.
  const int at = table->Filter(F(*table, u"Grp"), 3, Eq, false);
  table->SetFiltered(true);
  EXPECT_EQ(table->GetRecordCount(), 10);
  // Changed while the filter is on. The walk below must already read group 4, without another
  // SetFiltered.
  table->ChangeFilterValue(at, Variant::Integer(4));
  table->ChangeFilterValue(7, Variant::Integer(5));  // outside the list: ignored
  EXPECT_EQ(Walk(*table), (std::vector<int32_t>{4, 11, 18, 25, 32, 39, 46, 53, 60, 67}));
  table->DeleteFilter(at);
  EXPECT_EQ(table->FilterCount(), 0);
  // The count of 10 from above must not be reused once the condition is gone.
  EXPECT_EQ(table->GetRecordCount(), 70);
  table->Filter(F(*table, u"Grp"), 3, Eq, false);
  table->SetFiltered(true);
  EXPECT_EQ(table->GetRecordCount(), 10);
  table->ClearFilter();
  // ClearFilter empties the list and also switches Filtered off, so a caller that adds new
  // conditions has to switch it on again.
  EXPECT_FALSE(table->Filtered());
  EXPECT_EQ(table->FilterCount(), 0);
  EXPECT_EQ(table->GetRecordCount(), 70) << "the count of the cleared condition was kept";

  table->SystemFilter(F(*table, u"Grp"), Variant::Integer(3), Eq, false);
  table->SystemFilter(F(*table, u"Grp"), Variant::Integer(4), Eq, true);
  // A system condition is removed by its field and value, not by its place. The one for 4 stays,
  // and its OR flag, now with nothing after it, does no harm: the count is the 10 records of group
  // 4.
  table->SystemDeleteFilter(F(*table, u"Grp"), Variant::Integer(3));
  ASSERT_EQ(table->SystemFilterCount(), 1);
  table->SetSystemFiltered(true);
  EXPECT_EQ(table->GetRecordCount(), 10);
  table->ClearSystemFilter();
  EXPECT_FALSE(table->SystemFiltered());
  EXPECT_EQ(table->GetRecordCount(), 70) << "the count of the cleared system condition was kept";
}

// Only the comparisons the engine has a code for make a condition; the others are refused at
// once, for both lists, and leave the lists and the reads as they were.
TEST_F(TableFilters, ComparisonsWithoutAnEngineCodeAreRefusedWhenTheConditionIsMade) {
  CreateSample(70);
  auto table = NewTable();
  table->Open();
  TvqField* grp = F(*table, u"Grp");
  for (TCompareType type : {CTNOTDefined_, Between, NOTBetween, Like, Blank, NotBlank}) {
    SCOPED_TRACE(static_cast<int>(type));
    const String expected = u"Compare type " + IntToStr(type) + u" not supported in filter of table \"" +
                            Dir() + u"SAMPLE.DAT\"";
    // Each refused comparison is tried on both lists, since user and system conditions are added
    // by separate methods.
    for (const auto& add : std::vector<std::function<void()>>{
             [&] { table->Filter(grp, 3, type, false); },
             [&] { table->SystemFilter(grp, Variant::Integer(3), type, false); }}) {
      const auto [number, message] = ErrorOf(add);
      EXPECT_EQ(number, 10008);
      // Looks for the text inside the message, because the message may hold more than this
      // sentence.
      EXPECT_NE(message.find(expected), String::npos) << ToUtf8(message);
    }
  }
  EXPECT_EQ(table->FilterCount(), 0);
  EXPECT_EQ(table->SystemFilterCount(), 0);
  // A valid condition after all the refusals shows that the table still works: four groups of 10
  // records give 40.
  table->Filter(grp, 3, LeEq, false);  // groups 0 to 3 of the seven
  table->SetFiltered(true);
  EXPECT_EQ(table->GetRecordCount(), 40);
}

TEST_F(TableFilters, AClonedTableReadsTheSameRecords) {
  CreateSample(kFilterSampleRows);
  auto table = NewTable();
  table->Open();
  table->SetIndexNumber(1);
  table->SetRange({Variant::Integer(2)}, {Variant::Integer(4)});
  table->Filter(F(*table, u"RecordId"), 100, Less, true);
  table->Filter(F(*table, u"RecordId"), 600, Gr, false);
  table->SetFiltered(true);
  table->SystemFilter(F(*table, u"Grp"), Variant::Integer(3), NotEq, false);
  table->SetSystemFiltered(true);
  const std::vector<int32_t> original = Walk(*table);
  // Checks the original against the model first; otherwise two lists that are both empty or
  // equally wrong would pass as the same. Groups 2 and 4 give 14 records each below 100 and above
  // 600, 56 in all.
  ASSERT_EQ(original.size(), Model([](int id) {
                               const int g = id % 7;
                               return g >= 2 && g <= 4 && g != 3 && (id < 100 || id > 600);
                             }).size());
  TvqTable clone(&db);
  // The clone gets no other setup, so index, range, both condition lists and their switches must
  // all arrive through this call.
  table->AssignProperties(clone);
  EXPECT_EQ(Walk(clone), original);
  // The table that was copied from must keep its own filter and count.
  EXPECT_EQ(table->GetRecordCount(), static_cast<int32_t>(original.size()));
}

// Changing the index of an open table beside switching a filter on or off: the reads go on by the
// new key, from the record the table stands on as well as from the first.
TEST_F(TableFilters, AnIndexChangeNextToAFilterReadsByTheNewKey) {
  const int rows = 70;
  CreateSample(rows);
  using Step = std::function<void(TvqTable&)>;
  // Three ways to filter that all keep group 3 alone, so one model serves every kind. They differ
  // in how they are switched off.
  struct Kind {
    const char* name;
    Step on, off;
  } kinds[] = {
      {"conditions",
       [](TvqTable& t) {
         t.Filter(F(t, u"Grp"), 3, Eq, false);
         t.SetFiltered(true);
       },
       [](TvqTable& t) { t.SetFiltered(false); }},
      {"filter text",
       [](TvqTable& t) {
         t.SetFilterText(u"(Grp = 3)");
         t.SetFiltered(true);
       },
       [](TvqTable& t) { t.SetFiltered(false); }},
      {"record filter",
       [](TvqTable& t) {
         // Called with the base type, so the handler casts back to the table to reach its fields.
         // It decides on the record the table holds at that moment.
         t.SetOnFilterRecord([](DataSetCore& d, bool& accept) {
           accept = static_cast<TvqTable&>(d).vqFieldByName(u"Grp")->GetAsInteger() == 3;
         });
       },
       [](TvqTable& t) { t.SetOnFilterRecord(nullptr); }},
  };
  const Step toKey1 = [](TvqTable& t) { t.SetIndexNumber(1); };
  // The steps to run in this order; filtered tells whether the filter is still in force after the
  // last one and so which model applies.
  struct Order {
    const char* name;
    std::function<void(TvqTable&, const Kind&)> steps;
    bool filtered;
  } orders[] = {
      {"index change, then filter on", [&](TvqTable& t, const Kind& k) { toKey1(t); k.on(t); }, true},
      {"filter on, then index change", [&](TvqTable& t, const Kind& k) { k.on(t); toKey1(t); }, true},
      // The range on RecordId does not fit the new key and goes.
      {"range, index change, filter on",
       [&](TvqTable& t, const Kind& k) {
         // Set while the table still reads by RecordId. If these bounds were applied to Grp, whose
         // values are 0 to 6, no record would be left.
         t.SetRange({Variant::Integer(10)}, {Variant::Integer(60)});
         toKey1(t);
         k.on(t);
       },
       true},
      {"index change, filter on, filter off",
       [&](TvqTable& t, const Kind& k) {
         toKey1(t);
         k.on(t);
         k.off(t);
       },
       false},
  };
  // Settings made right after opening, before any step runs.
  struct Mode {
    const char* name;
    Step set;
  } modes[] = {
      {"refreshed", [](TvqTable&) {}},
      {"no refresh after the change", [](TvqTable& t) { t.NoRefreshAfterIndexChange = true; }},
      {"controls disabled", [](TvqTable& t) { t.DisableControls(); }},
  };
  // Key 1 is Grp, then Code, which falls as RecordId rises.
  const auto onKey1 = [rows](bool filtered) {
    std::vector<int32_t> ids = Model([filtered](int id) { return !filtered || id % 7 == 3; }, rows);
    // Sorts by group and then by falling id: with the filter the list is 66, 59 and so on down to
    // 3, without it 70, 63 down to 7 and then 64 for group 1.
    std::sort(ids.begin(), ids.end(),
              [](int a, int b) { return a % 7 != b % 7 ? a % 7 < b % 7 : a > b; });
    return ids;
  };
  // The unfiltered order, kept so that a place can also be found for a record that the filter
  // drops, such as RecordId 5.
  const std::vector<int32_t> all = onKey1(false);
  for (const Kind& kind : kinds) {
    for (const Order& order : orders) {
      for (const Mode& mode : modes) {
        SCOPED_TRACE(std::string(kind.name) + "; " + order.name + "; " + mode.name);
        auto table = NewTable();
        table->Open();
        mode.set(*table);
        table->First();
        for (int i = 0; i < 4; ++i) table->Next();  // on RecordId 5, which no filter lets through
        const std::vector<int32_t> model = onKey1(order.filtered);
        // Catches what any of the steps throws, so one failing combination is reported under its
        // trace and the others still run.
        const auto [number, message] = ErrorOf([&] {
          order.steps(*table, kind);
          // Onwards from the record the table stands on (from the start when on none): the
          // model's records that follow it in the new key's order.
          const int32_t at = table->GetBookmark() == 0 ? 0 : F(*table, u"RecordId")->GetAsInteger();
          const auto place = [&all](int32_t id) {
            return std::find(all.begin(), all.end(), id) - all.begin();
          };
          std::vector<int32_t> expected;
          for (int32_t id : model) {
            // Standing on 5, the last of group 5, the unfiltered model leaves group 6, from 69
            // down to 6. With the filter on nothing is left, since group 3 lies wholly before it.
            if (at == 0 || place(id) > place(at)) expected.push_back(id);
          }
          std::vector<int32_t> onwards;
          // Starts with Next and not First, so that the reading goes on from the current place
          // instead of starting over.
          for (table->Next(); !table->Eof(); table->Next()) {
            onwards.push_back(F(*table, u"RecordId")->GetAsInteger());
          }
          EXPECT_EQ(onwards, expected);
          EXPECT_EQ(Walk(*table), model);
        });
        EXPECT_EQ(number, 0) << ToUtf8(message);
      }
    }
  }
}

// A table with a field of each narrow type code and a text key in the alternate collating
// sequence.
class TypedTable : public TableFilters {
 protected:
  void SetUp() override {
    // Each entry gives name, type code, offset from 0 and size. Notes ends at 22 + 10 = 32, the
    // record length set below; a changed field moves all those behind it.
    const std::vector<TTableFieldDefRec> fields = {
        TabRecord(u"RecordId", 1004, 0, 4), TabRecord(u"S8", 1002, 4, 1),
        TabRecord(u"U8", 1006, 5, 1),       TabRecord(u"U16", 1007, 6, 2),
        TabRecord(u"Ch", 1016, 8, 1),       TabRecord(u"Pin", 1032, 9, 6),
        TabRecord(u"Txt", 1033, 15, 6),     TabRecord(u"Ch2", 1042, 21, 1),
        TabRecord(u"Notes", 1021, 22, 10)};
    test::FileSpecBuilder spec;
    spec.recordLength = 32;
    // Key positions count from 1, field offsets from 0: the second key, at position 10, covers Pin
    // at offset 9.
    spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}},
                 {test::SegmentSpec{10, 6, engine::kKeyDuplicates | engine::kKeyAlternateCollating,
                                    engine::kTypeZString}}};
    test::CreateTableFiles(Dir(), u"TYPED.DAT", fields, spec);
    std::vector<test::RecordBytes> records;
    for (int id = 1; id <= 9; ++id) {
      // Filled with zeros, so the two characters written to Pin and Txt are ended by a zero byte
      // and Notes stays empty.
      test::RecordBytes r(32, 0);
      std::memcpy(&r[0], &id, 4);
      // Runs from -80 to 80 and is 0 at id 5, so both signs occur.
      r[4] = static_cast<uint8_t>(static_cast<int8_t>(id * 20 - 100));
      // Runs from 25 to 225 and passes 127 at id 6, where a signed reading would turn negative.
      r[5] = static_cast<uint8_t>(id * 25);
      // Runs from 7000 to 63000 and passes 32767 at id 5 with 35000.
      const uint16_t u16 = static_cast<uint16_t>(id * 7000);
      std::memcpy(&r[6], &u16, 2);
      r[8] = static_cast<uint8_t>('A' + id);
      r[9] = 'P';
      r[10] = static_cast<uint8_t>('0' + id);
      r[15] = 'Q';
      r[16] = static_cast<uint8_t>('0' + id);
      r[21] = static_cast<uint8_t>('a' + id);
      records.push_back(r);
    }
    test::InsertRecords(Dir() + u"TYPED.DAT", records);
    table = NewTable(u"TYPED.DAT");
    table->Open();
  }
  // Opened by SetUp anew for each test. As a member of the derived class it is destroyed before
  // the members of the base fixtures.
  std::unique_ptr<TvqTable> table;
};

TEST_F(TypedTable, EveryNarrowTypeCodeBecomesATermTheEngineCompares) {
  struct Case {
    const char16_t* field;
    Variant value;
    TCompareType compare;
    // The expected ids in the order of the key on RecordId. A wrong sign shows at once: read as
    // unsigned, the S8 values of ids 1 to 4 would be above 0 and be let through too.
    std::vector<int32_t> ids;
  } cases[] = {
      {u"S8", Variant::Integer(0), Gr, {6, 7, 8, 9}},          // signed 8-bit
      {u"U8", Variant::Integer(130), Gr, {6, 7, 8, 9}},        // unsigned 8-bit beyond 127
      {u"U16", Variant::Integer(35000), GeEq, {5, 6, 7, 8, 9}},  // unsigned 16-bit beyond 32767
      {u"Ch", Variant::Str(u"E"), Gr, {5, 6, 7, 8, 9}},
      {u"Pin", Variant::Str(u"P3"), Eq, {3}},
      {u"Txt", Variant::Str(u"Q3"), NotEq, {1, 2, 4, 5, 6, 7, 8, 9}},
      {u"Ch2", Variant::Str(u"c"), LeEq, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.field));
    // Removes the condition of the case before and switches the filter off; without it the
    // conditions would pile up.
    table->ClearFilter();
    table->Filter(F(*table, c.field), c.value, c.compare, false);
    table->SetFiltered(true);
    EXPECT_EQ(Walk(*table), c.ids);
  }
  table->ClearFilter();
  table->Filter(F(*table, u"Notes"), Variant::Str(u"x"), Eq, false);
  // Adding the condition raises nothing. The type code without an engine term is found out only
  // when the filter is switched on, unlike an unsupported comparison, which is refused when added.
  const auto [number, message] = ErrorOf([&] { table->SetFiltered(true); });
  EXPECT_EQ(number, 10008);
  EXPECT_NE(message.find(u"Extended error (1021) in table \"" + Dir() + u"TYPED.DAT\""), String::npos)
      << ToUtf8(message);
}

TEST_F(TypedTable, TextTermsOfAFileWithAnAlternateSequenceAskForIt) {
  ASSERT_TRUE(table->HasACS());
  table->Filter(F(*table, u"Txt"), Variant::Str(u"Q3"), Eq, true);
  table->Filter(F(*table, u"S8"), Variant::Integer(0), Gr, false);
  test::CallSpy spy;
  table->SetFiltered(true);
  table->First();
  const std::vector<test::ExtendedRequestView> requests = Requests(spy);
  ASSERT_FALSE(requests.empty());
  ASSERT_EQ(requests.back().terms.size(), 2u);
  // Eq is 1, and 32 is added to ask for the alternate sequence. Txt is in no key here, so the
  // request follows from the file having a sequence, not from a key on the field.
  EXPECT_EQ(requests.back().terms[0].comparison, 1 + 32);
  EXPECT_EQ(requests.back().terms[0].type, engine::kTypeZString);
  // A number is compared without the sequence, so Gr stays a plain 2.
  EXPECT_EQ(requests.back().terms[1].comparison, 2);
  EXPECT_EQ(Walk(*table), (std::vector<int32_t>{3, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace brennic
