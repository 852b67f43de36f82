// The membership-period manager over real table files: a member's periods loaded, a new one put
// in its place, the list tidied and saved, and what the membership table holds afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "support/refused_write.h"
#include "tables/member_history_managers_fixture.h"
#include "tables/or/membership_period_manager.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// One row of the membership table in short form. A zero date is one left empty, at the start as
// well as at the end of a period.
struct StoredPeriod {
  uint32_t from, to;
  int32_t type = 0;
  const char16_t* description = u"";
  const char16_t* number = u"";
};

// "2020-01-01 open t0 A N1"
std::string Text(int32_t from, int32_t to, int32_t type, const String& description,
                 const String& number) {
  // An empty date reads "open" in either place, so "open 2020-06-30" is a period without a start.
  // Empty texts keep their separators: without description and number the line ends in two blanks,
  // which the expected texts must have too.
  return DayText(from) + " " + DayText(to) + " t" + std::to_string(type) + " " +
         ToUtf8(description) + " " + ToUtf8(number);
}

class MembershipPeriods : public MemberHistoryManagersTest {
 protected:
  // Every call hands out the same table object, so its index and position are shared by Store,
  // Stored and the test bodies. The emptying loop below relies on that.
  TvqTable& Table() { return tables::ORMemberShipTable(*database); }
  // Stores straight into the table, past the manager, so a test can begin with periods that no
  // tidying has touched.
  void Store(const StoredPeriod& period, const char16_t* member = u"M1") {
    InsertRowInto(Table(), {{u"Member", S(member)},
                            {u"DateFrom", Variant::UInt32(period.from)},
                            {u"DateTo", Variant::UInt32(period.to)},
                            {u"MembershipType", I(period.type)},
                            {u"Description", S(period.description)},
                            {u"MembershipNumber", S(period.number)}});
  }
  // The member's rows by start.
  std::vector<std::string> Stored(const char16_t* member = u"M1") {
    TvqTable& rows = Table();
    // Rows may have been written since this table last read them, so it is refreshed before the
    // walk.
    rows.Refresh();
    rows.SetIndexNumber(1);
    std::vector<std::string> out;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      // The walk goes over the rows of all members; the member is compared without its leading
      // blanks.
      if (TrimLeftChar(rows.vqFieldByName(u"Member")->GetAsString(), u' ') != member) continue;
      out.push_back(Text(static_cast<int32_t>(rows.vqFieldByName(u"DateFrom")->GetAsDate()),
                         static_cast<int32_t>(rows.vqFieldByName(u"DateTo")->GetAsDate()),
                         rows.vqFieldByName(u"MembershipType")->GetAsInteger(),
                         rows.vqFieldByName(u"Description")->GetAsString(),
                         TrimLeftChar(rows.vqFieldByName(u"MembershipNumber")->GetAsString(), u' ')));
    }
    return out;
  }
};

TEST_F(MembershipPeriods, TidyingMergesFillsAndLeavesExactlyTheLatestPeriodOpen) {
  const struct Case {
    const char* what;
    std::vector<StoredPeriod> stored;
    std::vector<StoredPeriod> added;
    // What SaveData returns, which is not the number of rows left. Merging 2020 with the open
    // period from 2021 counts 2: the first row loses its end and the second is deleted. The last
    // case gives 1 although the stored row reads the same afterwards.
    int32_t written;
    std::vector<std::string> expected;
  } cases[] = {
      {"a closed period and the open one after it merge into one open period",
       {{HistoryDay(2020, 1, 1), HistoryDay(2020, 12, 31), 0, u"A", u"N1"}, {HistoryDay(2021, 1, 1), 0, 0, u"A", u"N1"}},
       {},
       2,
       {"2020-01-01 open t0 A N1"}},
      {"a new open period after a gap keeps the gap and takes the number before it",
       {{HistoryDay(2020, 1, 1), HistoryDay(2020, 6, 30), 0, u"", u"N1"}},
       {{HistoryDay(2021, 1, 1), 0}},
       1,
       {"2020-01-01 2020-06-30 t0  N1", "2021-01-01 open t0  N1"}},
      {"open periods of another description both stay open",
       {{HistoryDay(2020, 1, 1), 0, 0, u"A"}},
       {{HistoryDay(2021, 1, 1), 0}},
       2,
       {"2020-01-01 open t0 A ", "2021-01-01 open t0  "}},
      {"periods of type 3 are neither merged, closed nor opened",
       {{HistoryDay(2019, 1, 1), 0, 3}, {HistoryDay(2020, 1, 1), HistoryDay(2020, 12, 31), 3},
        {HistoryDay(2021, 1, 1), HistoryDay(2021, 12, 31), 3}},
       {},
       0,
       {"2019-01-01 open t3  ", "2020-01-01 2020-12-31 t3  ", "2021-01-01 2021-12-31 t3  "}},
      {"with every period closed the latest start opens again",
       {{HistoryDay(2019, 1, 1), HistoryDay(2019, 12, 31), 0, u"A"}, {HistoryDay(2021, 1, 1), HistoryDay(2021, 12, 31), 0, u"B"}},
       {},
       1,
       {"2019-01-01 2019-12-31 t0 A ", "2021-01-01 open t0 B "}},
      // Every period closed, so the last of the two sharing the latest start is the one opened:
      // the order of two periods starting the same day shows.
      {"a new period starting the same day and ending later goes after the stored one",
       {{HistoryDay(2020, 1, 1), HistoryDay(2020, 6, 30), 0, u"A"}},
       {{HistoryDay(2020, 1, 1), HistoryDay(2020, 12, 31)}},
       1,
       {"2020-01-01 2020-06-30 t0 A ", "2020-01-01 open t0  "}},
      {"a new period starting the same day and ending earlier goes before the stored one",
       {{HistoryDay(2020, 1, 1), HistoryDay(2020, 12, 31), 0, u"A"}},
       {{HistoryDay(2020, 1, 1), HistoryDay(2020, 3, 31)}},
       2,
       {"2020-01-01 open t0 A ", "2020-01-01 2020-03-31 t0  "}},
      // Both without a start, the open one goes after the closed one and starts the day after it.
      {"a period without a start after a closed one starts the day after its end",
       {{0, HistoryDay(2020, 6, 30)}},
       {{0, 0}},
       1,
       {"open 2020-06-30 t0  ", "2020-07-01 open t0  "}},
      {"a new period inside an open one is dropped unwritten",
       {{HistoryDay(2020, 1, 1), 0}},
       {{HistoryDay(2020, 3, 1), HistoryDay(2020, 6, 30)}},
       1,
       {"2020-01-01 open t0  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const StoredPeriod& period : c.stored) Store(period, u"M1");
    // A lone closed period of type 0 is just what the tidying would open again, so the unchanged
    // row of M2 shows that the manager kept to the member it loaded.
    Store({HistoryDay(2018, 1, 1), HistoryDay(2018, 12, 31)}, u"M2");
    TORMembershipPeriodTableManager manager(*database);
    // Loading comes first: it ties the manager to M1, and AddItem refuses an item of a member
    // other than the loaded one.
    manager.LoadData(u"M1");
    for (const StoredPeriod& period : c.added) {
      // AddItem is given no description and no membership number. That is why an added period
      // reads without a description, and why the N1 of the case with a gap must come from the
      // period before it.
      manager.AddItem(u"M1", static_cast<int32_t>(period.from), static_cast<int32_t>(period.to), period.type, u"F1");
    }
    // The tidying works on the list in memory; the table gets the result at SaveData.
    manager.DoExecute();
    EXPECT_EQ(manager.SaveData(), c.written);
    // Exact rows are compared, so a merge across a gap would show. The period ending 2020-06-30
    // and the one from 2021-01-01 stay two, while 2020-12-31 and 2021-01-01 are neighbouring days
    // and become one.
    EXPECT_EQ(Stored(), c.expected);
    EXPECT_EQ(Stored(u"M2"), (std::vector<std::string>{"2018-01-01 2018-12-31 t0  "}));
    // Takes M2's row away as well, so the next case starts with an empty table. Deleting makes the
    // following row current, hence no Next.
    for (Table().First(); !Table().Eof();) Table().Delete();
  }
}

TEST_F(MembershipPeriods, ARewrittenRowKeepsEveryValueTheTidyingLeavesAlone) {
  Store({HistoryDay(2020, 1, 1), HistoryDay(2020, 12, 31), 0, u"A", u"N1"});
  Store({HistoryDay(2021, 1, 1), 0, 0, u"A", u"N1"});
  TvqTable& rows = Table();
  rows.SetIndexNumber(1);
  // Index 1 puts the period from 2020 first, the one that survives the merge.
  rows.First();
  rows.Edit();
  // Two values that are no part of what the manager is given in AddItem; a row rebuilt from the
  // list's own values alone would lose them.
  rows.vqFieldByName(u"ManagedBy")->SetAsString(u"Jón");
  rows.vqFieldByName(u"Reference")->SetAsString(u"T-7");
  rows.Post();
  // Every field of the first row but its end, as text.
  const auto firstRow = [&] {
    rows.Refresh();
    rows.First();
    std::vector<std::string> values;
    // Going through the whole field list means that a field added to the table later is covered
    // without a change here.
    for (int i = 0; i < rows.vqFieldList().Count(); ++i) {
      const TvqField& field = *rows.vqFieldList().Fields(i);
      // The end is left out because the merge is meant to change it, from 2020-12-31 to open.
      if (field.FieldName() != u"DateTo") {
        values.push_back(ToUtf8(field.FieldName() + u"=" + field.GetAsString()));
      }
    }
    return values;
  };
  const std::vector<std::string> before = firstRow();
  TORMembershipPeriodTableManager manager(*database);
  manager.LoadData(u"M1");
  manager.DoExecute();
  // Stops the test unless both writes took place; with nothing written the comparison below would
  // hold without proving anything.
  ASSERT_EQ(manager.SaveData(), 2);
  EXPECT_EQ(firstRow(), before);
}

TEST_F(MembershipPeriods, AFailedWriteLeavesEveryRowAsItWas) {
  Store({HistoryDay(2020, 1, 1), HistoryDay(2020, 12, 31), 0, u"A", u"N1"});
  Store({HistoryDay(2021, 1, 1), 0, 0, u"A", u"N1"});
  const std::vector<std::string> before = Stored();
  TORMembershipPeriodTableManager manager(*database);
  manager.LoadData(u"M1");
  manager.DoExecute();
  {
    // The refusal is confined to this block, so it is over before the rows are read back.
    RefusedWrite refused(1);
    EXPECT_THROW(manager.SaveData(), Exception);
    // Tells that the exception came with a write that was refused, and not from something that
    // went wrong before the first one.
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  // The merge needs two writes, the longer first period and the delete of the second, so a save
  // that stopped halfway would leave a different pair of rows.
  EXPECT_EQ(Stored(), before);
}

TEST_F(MembershipPeriods, AnItemOfAnotherMemberIsRefusedAndNothingIsAdded) {
  Store({HistoryDay(2020, 1, 1), 0});
  TORMembershipPeriodTableManager manager(*database);
  manager.LoadData(u"M1");
  try {
    manager.AddItem(u"M2", static_cast<int32_t>(HistoryDay(2021, 1, 1)), 0, 0, u"F1");
    // Reached when AddItem let the foreign member through.
    ADD_FAILURE() << "no exception";
  } catch (const Exception& error) {
    // The message says TORMembershipPeriodManager, without the "Table" of the class's name, and is
    // compared exactly.
    EXPECT_EQ(error.Message(), u"TORMembershipPeriodManager.AddItem");
  }
  EXPECT_EQ(manager.Count(), 1);
  // The refused call left the loaded period unmarked too, so a save would have no reason to write
  // it.
  EXPECT_EQ(manager.GetItemState(0), colsNone);
}

}  // namespace
}  // namespace brennic::test
