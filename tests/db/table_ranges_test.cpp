// Key ranges of a table: the bounds and their padding, what the engine is asked, which records a
// range shows, saving and restoring, and moving back into the range after a refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

using test::ErrorOf;

// Checks key ranges against a model worked out in plain C++: a range is set on a sample table, the
// table is walked, and the ids it shows must equal the ids the model predicts, in the same order.
// The fixture opens the table on key 1, Grp then Code, and the range tests start from there. Group
// and code both follow from the record id, so a bound on either becomes a simple condition on the
// id. Some tests also spy on the engine calls or watch the table's events, to pin down what is
// read and when. The row count has to stay a multiple of 7 for the groups to be equally large.
constexpr int kRangeSampleRows = 700;  // 100 records in each group

// The sample's code of a record: "C" and five digits of rows - id.
String CodeOf(int id) { return u"C" + IntToStr(100000 + kRangeSampleRows - id).substr(1); }

// The ids of the records passing keep, in the order of key 1 (Grp, then Code: id descending).
std::vector<int32_t> ModelByGroup(const std::function<bool(int id)>& keep) {
  std::vector<int32_t> ids;
  for (int grp = 0; grp < 7; ++grp) {
    for (int id = kRangeSampleRows; id >= 1; --id) {
      if (id % 7 == grp && keep(id)) ids.push_back(id);
    }
  }
  return ids;
}

class TableRanges : public test::TableTest {
 protected:
  // The sample files must exist before the table opens them. Index 1 is selected last, on the open
  // table, and its two fields are what the bounds in these tests apply to.
  void SetUp() override {
    CreateSample(kRangeSampleRows);
    table = NewTable();
    table->Open();
    table->SetIndexNumber(1);
  }
  // A backward walk is collected from Last to Bof and then reversed, so both directions compare
  // with the same model. The walk leaves the cursor at the end it ran to, not where it was before.
  std::vector<int32_t> Walk(bool forwards = true) {
    std::vector<int32_t> ids;
    TvqField* id = table->vqFieldByName(u"RecordId");
    forwards ? table->First() : table->Last();
    while (!(forwards ? table->Eof() : table->Bof())) {
      ids.push_back(id->GetAsInteger());
      forwards ? table->Next() : table->Prior();
    }
    if (!forwards) std::reverse(ids.begin(), ids.end());
    return ids;
  }
  // Start and End read a bound back as text by its position in the index, 0 for Grp and 1 for
  // Code, so padded fields can be checked as well.
  String Start(int i) { return table->RangeStartList().Fields(i)->GetAsString(); }
  String End(int i) { return table->RangeEndList().Fields(i)->GetAsString(); }
  std::unique_ptr<TvqTable> table;
};

// The count is the length of the longer list. In these cases a range is alike when both sides have
// values and the fields before the last bounded one are equal: 5,C1 to 5,C9 is alike, while 1,C2
// to 9,C1 is not, as its first field already differs.
TEST_F(TableRanges, BoundsArePaddedCountedAndJudgedRangeAlike) {
  const Variant v5 = Variant::Integer(5), v1 = Variant::Integer(1), v9 = Variant::Integer(9);
  const Variant a = Variant::Str(u"C1"), b = Variant::Str(u"C2"), z = Variant::Str(u"C9");
  struct Case {
    const char* name;
    std::vector<Variant> start, end;
    int count;
    bool alike, startOn, endOn;
  } cases[] = {
      {"equal one field", {v5}, {v5}, 1, true, true, true},
      {"first equal, second differs", {v5, a}, {v5, z}, 2, true, true, true},
      {"one field differs", {v1}, {v9}, 1, true, true, true},
      {"first differs", {v1, b}, {v9, a}, 2, false, true, true},
      {"end one longer", {v5}, {v5, z}, 2, true, true, true},
      {"end only", {}, {v9}, 1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->SetRange(c.start, c.end);
    EXPECT_EQ(table->GetRangeActiveCount(), c.count);
    EXPECT_EQ(table->RangeALike(), c.alike);
    EXPECT_EQ(table->RangeStartActive(), c.startOn);
    EXPECT_EQ(table->RangeEndActive(), c.endOn);
  }
  table->SetRange({v5}, {v5});
  EXPECT_EQ(Start(0), u"5");
  EXPECT_EQ(End(0), u"5");
  EXPECT_EQ(Start(1), u"");  // the lowest text
  // Code has no value in this range, so its end is padded with the highest character. The padding
  // must be longer than five characters and sort after the sample's codes, or records of group 5
  // would fall outside.
  const String highest = End(1);
  EXPECT_GT(highest.size(), 5u);
  EXPECT_TRUE(std::all_of(highest.begin(), highest.end(), [](char16_t ch) { return ch == u'\u00FF'; }));
}

// One list bounds each field from both sides; the fields after it are opened up again, also
// when an earlier range had bounded them.
TEST_F(TableRanges, OneListOfValuesBoundsBothSidesOfItsFields) {
  // Bounds both fields first, so that the one-value call after it has an old Code bound to clear
  // away.
  table->SetRange({Variant::Integer(5), Variant::Str(u"C1")}, {Variant::Integer(6), Variant::Str(u"C2")});
  table->SetRange(std::vector<Variant>{Variant::Integer(3)});
  EXPECT_EQ(table->GetRangeActiveCount(), 1);
  EXPECT_TRUE(table->RangeALike());
  EXPECT_EQ(Start(0), u"3");
  EXPECT_EQ(End(0), u"3");
  EXPECT_EQ(Start(1), u"");
  EXPECT_EQ(End(1).substr(0, 1), u"\u00FF");
  EXPECT_EQ(Walk(), ModelByGroup([](int id) { return id % 7 == 3; }));

  // Record 10 is in group 3, as 10 % 7 is 3, and codes are unique, so bounding both fields leaves
  // just that record.
  table->SetRange(std::vector<Variant>{Variant::Integer(3), Variant::Str(CodeOf(10))});
  EXPECT_EQ(table->GetRangeActiveCount(), 2);
  EXPECT_EQ(Walk(), (std::vector<int32_t>{10}));

  // An empty list keeps both bounds on but restricts no field.
  table->SetRange(std::vector<Variant>{});
  EXPECT_TRUE(table->RangeStartActive() && table->RangeEndActive());
  EXPECT_EQ(table->GetRangeActiveCount(), 0);
  EXPECT_EQ(Walk().size(), static_cast<size_t>(kRangeSampleRows));
}

TEST_F(TableRanges, TooManyValuesNameTheFirstOneBeyondTheIndex) {
  // The index has two fields, so the third value, at position 2 counted from zero, is the first
  // with no field to bound. The error names that position.
  const std::vector<Variant> three = {Variant::Integer(1), Variant::Str(u"C"), Variant::Integer(2)};
  const String where = u" Out of range 2 in table \"" + Dir() + u"SAMPLE.DAT\"";
  // Each entry pairs a call with the text its error must contain. The one-list form reports
  // through the start bound, and SetKeyRangeValue marks its second argument with "Keyvalue".
  const std::pair<std::function<void()>, String> cases[] = {
      {[&] { table->SetRange(three, {}); }, u"[Startrange]" + where},
      {[&] { table->SetRange({}, three); }, u"[Endrange]" + where},
      {[&] { table->SetRange(three); }, u"[Startrange]" + where},
      {[&] { table->SetKeyRangeValue(u"1;C;2", u"", String(1, u'\0')); }, u"[SetKeyRangeValue]" + where},
      {[&] { table->SetKeyRangeValue(u"1", u"1;C;2", String(1, u'\0')); },
       u"[SetKeyRangeValue] \"Keyvalue\"" + where},
  };
  for (const auto& [action, text] : cases) {
    const auto [number, message] = ErrorOf(action);
    EXPECT_EQ(number, 10013);
    EXPECT_NE(message.find(text), String::npos) << ToUtf8(message);
  }
}

TEST_F(TableRanges, KeyRangeTextsSetBothBoundsOrASeparateEnd) {
  // With a single zero character as the third argument the end takes the same values as the start.
  // The two blanks after the code do not show up in the bound read back. Record 500 is in group 3,
  // so the range holds one record.
  table->SetKeyRangeValue(u"3;" + CodeOf(500) + u"  ", u"", String(1, u'\0'));
  EXPECT_EQ(table->GetRangeActiveCount(), 2);
  EXPECT_TRUE(table->RangeALike());
  EXPECT_EQ(Start(0), u"3");
  EXPECT_EQ(End(1), CodeOf(500));
  EXPECT_EQ(Walk(), (std::vector<int32_t>{500}));

  // A number that is no integer gives its part after the last separator.
  table->SetKeyRangeValue(u"1,2", u"", u"4");
  EXPECT_EQ(table->GetRangeActiveCount(), 1);
  EXPECT_FALSE(table->RangeALike());
  EXPECT_EQ(Start(0), u"2");
  EXPECT_EQ(End(0), u"4");
  EXPECT_EQ(Walk(), ModelByGroup([](int id) { return id % 7 >= 2 && id % 7 <= 4; }));
}

// Each field of the range is bounded on its own, as the engine's terms are: a box, not a span of
// the key order.
TEST_F(TableRanges, TheRangeShowsTheRecordsOfItsBoundsBothWays) {
  // In "groups and codes" the start code belongs to id 600 (C00100) and the end code to id 550
  // (C00150), since codes fall as ids rise. A span of the key order would take in the whole of
  // group 3; the box keeps only its ids from 550 to 600.
  struct Case {
    const char* name;
    std::vector<Variant> start, end;
    std::function<bool(int)> keep;
  } cases[] = {
      {"one group", {Variant::Integer(3)}, {Variant::Integer(3)}, [](int id) { return id % 7 == 3; }},
      {"groups and codes",
       {Variant::Integer(2), Variant::Str(CodeOf(600))},
       {Variant::Integer(4), Variant::Str(CodeOf(550))},
       [](int id) { return id % 7 >= 2 && id % 7 <= 4 && id >= 550 && id <= 600; }},
      {"end only", {}, {Variant::Integer(1)}, [](int id) { return id % 7 <= 1; }},
      {"start only", {Variant::Integer(6)}, {}, [](int id) { return id % 7 == 6; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->SetRange(c.start, c.end);
    const std::vector<int32_t> model = ModelByGroup(c.keep);
    EXPECT_EQ(Walk(true), model);
    EXPECT_EQ(Walk(false), model);
    EXPECT_EQ(table->GetRecordCount(), static_cast<int32_t>(model.size()));
  }
}

TEST_F(TableRanges, ARangeAlikeReadStopsAtTheFirstRecordPastItsEnd) {
  table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
  // The spy starts after SetRange and before First, so the first request it sees is the one that
  // fetches the start of the range.
  test::CallSpy spy;
  table->First();
  std::vector<test::ExtendedRequestView> requests;
  for (const test::SpiedCall& call : spy.calls) {
    // Calls that carry no request data are skipped, as there is nothing in them to parse.
    if (!call.request.empty()) requests.push_back(test::ParseRequest(call.request));
  }
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].rejectCount, 1);
  // The end term, then the start term; the last term closes the chain.
  ASSERT_EQ(requests[0].terms.size(), 2u);
  EXPECT_EQ(requests[0].terms[0].comparison, 6);
  EXPECT_EQ(requests[0].terms[0].connector, 1);
  EXPECT_EQ(requests[0].terms[1].comparison, 5);
  EXPECT_EQ(requests[0].terms[1].connector, 0);
  EXPECT_EQ(requests[0].terms[1].offset, 15);
  // The whole group came in one batch: reading on asks the engine nothing.
  while (!table->Eof()) table->Next();
  EXPECT_EQ(spy.Count(engine::kOpGetNextExtended), 1);
}

// Reading the count as 100 before the cancel matters: the 700 at the end then shows that the old
// count was dropped and not merely never taken.
TEST_F(TableRanges, CancellingNeitherReadsNorMovesAndTheCountFollowsOnNextUse) {
  table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
  table->First();
  const int32_t current = table->vqFieldByName(u"RecordId")->GetAsInteger();
  EXPECT_EQ(table->GetRecordCount(), 100);
  int changes = 0;
  // Only a change reported with INT_MAX is counted, and cancelling must send exactly one.
  table->OnRecordChange = [&](TvqTable&, int32_t count) { changes += count == INT_MAX; };
  {
    // The inner block limits the spy to CancelRange, which must reach the engine with no call at
    // all.
    test::CallSpy spy;
    table->CancelRange();
    EXPECT_TRUE(spy.calls.empty());
  }
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(table->RangeStartActive() || table->RangeEndActive());
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), current);
  EXPECT_EQ(table->GetRecordCount(), kRangeSampleRows);
}

// The saved place is the third record of group 3, id 682. Each round drops the range, switches the
// index and moves to the last record, so RestoreRange has to bring back all three. The second
// round shows that restoring does not use up what was saved.
TEST_F(TableRanges, RestoreBringsBackIndexRangeAndRecordAndCanBeRepeated) {
  table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
  table->First();
  table->Next();
  table->Next();
  TvqField* id = table->vqFieldByName(u"RecordId");
  const int32_t saved = id->GetAsInteger();
  table->SaveRange();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    table->CancelRange();
    table->SetIndexNumber(0);
    table->Last();
    table->RestoreRange();
    EXPECT_EQ(table->IndexNumber(), 1);
    EXPECT_EQ(id->GetAsInteger(), saved);
    EXPECT_EQ(Walk(), ModelByGroup([](int i) { return i % 7 == 3; }));
  }
}

TEST_F(TableRanges, AnIndexThatDoesNotStartWithTheRangedFieldEndsTheRange) {
  table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
  EXPECT_FALSE(table->IndexNumberHasValidRange(0));
  EXPECT_FALSE(table->IndexNumberHasValidRange(7));
  table->SetIndexNumber(0);
  EXPECT_FALSE(table->RangeStartActive() || table->RangeEndActive());
  // The list of bounds now follows index 0, which has one field, where index 1 had two.
  EXPECT_EQ(table->RangeStartList().Count(), 1);
  EXPECT_EQ(Walk().size(), static_cast<size_t>(kRangeSampleRows));
}

// A record that leaves the view at a refresh gives way to the next one inside, else the one
// before it.
TEST_F(TableRanges, AfterARefreshTheCursorMovesBackIntoTheRange) {
  // Group 3 runs 696, 689 and so on down to 10, 3. Hiding position 5 (661) must land on 654, and
  // hiding the last record (3) must step back to 10.
  const std::vector<int32_t> group = ModelByGroup([](int id) { return id % 7 == 3; });
  struct Case {
    size_t at;
    int32_t expected;
  } cases[] = {{5, group[6]}, {group.size() - 1, group[group.size() - 2]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // Without this the second case would still miss the record hidden by the first, and its 99
    // steps would run past the end of the group.
    table->ClearFilter();
    table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
    table->First();
    for (size_t i = 0; i < c.at; ++i) table->Next();
    TvqField* id = table->vqFieldByName(u"RecordId");
    ASSERT_EQ(id->GetAsInteger(), group[c.at]);
    // The filter excludes exactly the record the cursor stands on, so the refresh that follows
    // cannot stay there.
    table->Filter(id, group[c.at], NotEq, false);
    table->SetFiltered(true);  // refreshes
    EXPECT_EQ(id->GetAsInteger(), c.expected);
    EXPECT_FALSE(table->CheckRangeValid());
  }
}

// The filter check of a refresh sees IsRefreshing; a refresh that fails does not leave it on.
TEST_F(TableRanges, IsRefreshingSpansTheRefreshAndEndsWithAFailedOne) {
  table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
  table->First();
  std::vector<bool> seen;
  bool fail = false;
  // The handler notes the flag at each check and throws only while a refresh is running, so checks
  // made at other times still pass once fail is set.
  table->SetOnFilterRecord([&](DataSetCore&, bool& accept) {
    seen.push_back(table->IsRefreshing());
    if (fail && table->IsRefreshing()) throw Exception(u"check failed");
    accept = true;
  });
  // Drops what was noted while the handler was being set, so that the true found below comes from
  // Refresh.
  seen.clear();
  table->Refresh();
  EXPECT_NE(std::find(seen.begin(), seen.end(), true), seen.end());
  EXPECT_FALSE(table->IsRefreshing());
  fail = true;
  EXPECT_THROW(table->Refresh(), Exception);
  EXPECT_FALSE(table->IsRefreshing());
}

TEST_F(TableRanges, EstimatesAndRangeValuesComeFromTheRange) {
  table->SetRange({Variant::Integer(3)}, {Variant::Integer(3)});
  // The estimate may be off by 2 from the true 100. The switch is turned back afterwards, so later
  // counts are exact again.
  table->RecordCountReturnsIsEstimated = true;
  EXPECT_NEAR(table->GetRecordCount(), 100, 2);
  table->RecordCountReturnsIsEstimated = false;
  table->CancelRange();

  // RangeValues is called with no range on and returns a list the caller owns, holding the field's
  // texts in key order. Afterwards the table must again have all its fields and no active bounds.
  std::unique_ptr<StringList> values = table->RangeValues(1, {Variant::Integer(4)}, u"RecordId");
  std::vector<int32_t> ids;
  for (int i = 0; i < values->Count(); ++i) ids.push_back(StrToInt((*values)[i]));
  EXPECT_EQ(ids, ModelByGroup([](int id) { return id % 7 == 4; }));
  EXPECT_TRUE(table->AllFields());
  EXPECT_FALSE(table->RangeStartActive() || table->RangeEndActive());
}

}  // namespace
}  // namespace brennic
