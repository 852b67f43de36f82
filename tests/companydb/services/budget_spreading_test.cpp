// Spreading and copying an amount over the budget lines of one group: the rounding with the
// remainder on the last line, the group chosen by the head's levels in use, and a failure
// part-way that leaves every line as it was and the walk table without range or filter.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/generated/ge_tables.h"
#include "companydb/payroll/payroll_fixture.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "records/base_tables/budget_base_tables.h"
#include "support/field_values.h"

namespace brennic {
namespace {

using test_support::I;
using test_support::S;

using test::kCompanyCurrencyCode;

// A line table whose third post fails, as a disk or lock error would.
class ThirdPostFails : public TBaseTableGEBudgetLine {
 public:
  // The first two calls reach the base class and write their rows; the third throws before the
  // base is called, so the third row is never written.
  void Post() override {
    if (++fPosts == 3) throw Exception(u"injected failure");
    TBaseTableGEBudgetLine::Post();
  }

 private:
  // Counts over the life of the object and is not reset, so a fourth post on the same object would
  // go through again.
  int fPosts = 0;
};

struct Line {
  const char16_t* breakOn1;
  const char16_t* breakOn2;
};

// The size check stops the helper before the loop could index past the shorter vector. The
// tolerance is there because amounts such as 33.33 have no exact binary form.
void ExpectAmounts(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

class BudgetSpreading : public test::PlannedCompanyTest {
 protected:
  BudgetSpreading()
      : PlannedCompanyTest({u"GEBUDGH", u"GEBUDGL", u"CURHEADS", u"CURLINES", u"GECURHE",
                            u"GECURLI", u"GEDEFREC", u"GEDEFHEA"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
  }

  // A head with the break-on kinds of its levels (0: not in use) and its lines, numbered from 1;
  // the head's id.
  int32_t AddBudget(std::vector<int32_t> kinds, const std::vector<Line>& lines, int32_t decimals) {
    // Any number of decimals other than 0 selects EUR, which the constructor set up with two.
    database->SetGeCtrlString(kCompanyCurrencyCode, decimals == 0 ? u"ISK" : u"EUR");
    database->ClearStoreValue();
    // Pads the list to four levels, so {6} becomes {6, 0, 0, 0} and every index used below exists.
    kinds.resize(4, 0);
    const int32_t head = test::InsertRowInto(tables::GEBudgetHeadTable(*database),
                        {{u"BreakOn1", I(kinds[0])}, {u"BreakOn2", I(kinds[1])},
                         {u"BreakOn3", I(kinds[2])}, {u"BreakOn4", I(kinds[3])}});
    // The cast to a reference throws if the database hands out another class, so the calls below
    // cannot run on the wrong table.
    auto& budgetLines = dynamic_cast<TBaseTableGEBudgetLine&>(tables::GEBudgetHeadLine(*database));
    for (int32_t level = 1; level <= 4; ++level) budgetLines.SetBreakOnType(level, kinds[level - 1]);
    int32_t sequence = 0;
    // Each line starts at 7, an amount that none of the spreads or copies in these tests produces.
    // A 7 read back therefore means that the line was not written.
    for (const Line& line : lines) {
      test::InsertRowInto(budgetLines,
                          {{u"HeadId", I(head)}, {u"SequenceNumber", I(++sequence)},
                           {u"BreakOn1", S(line.breakOn1)}, {u"BreakOn2", S(line.breakOn2)},
                           {u"AmountJan", Variant::Double(7)}});
    }
    return head;
  }

  // AmountJan of every line of the head, by sequence number.
  std::vector<double> January() {
    // The walk covers the whole table and does not ask for a head, so it fits tests that keep the
    // lines of one head at a time. A range still in force would hide rows, hence the cancel first.
    TvqTable& lines = tables::GEBudgetHeadLine(*database);
    lines.CancelRange();
    lines.SetIndexNumber(0);
    std::vector<double> values;
    for (lines.First(); !lines.Eof(); lines.Next()) {
      values.push_back(lines.vqFieldByName(u"AmountJan")->GetAsFloat());
    }
    return values;
  }
};

TEST_F(BudgetSpreading, SpreadsOrCopiesOverTheLinesOfTheGroupOfTheLevelsInUse) {
  const std::vector<Line> fourLines{{u"A", u"X"}, {u"A", u"Y"}, {u"A", u"Y"}, {u"B", u"Y"}};
  struct Case {
    const char* name;
    std::vector<int32_t> kinds;
    std::vector<Line> lines;
    int32_t decimals;
    bool spread;
    double number;
    int32_t line;
    std::vector<double> expected;
  };
  // 100 over three lines is 33 each without decimals, which leaves 100 - 66 = 34 for the last.
  // With two decimals it is 33.33 each and 100 - 66.66 = 33.34.
  const Case cases[] = {
      {"a third each, the remainder on the last", {6}, {{u"A", u""}, {u"B", u""}, {u"C", u""}}, 0,
       true, 100, 1, {33, 33, 34}},
      {"a quarter each adds nothing to the last", {6}, fourLines, 0, true, 100, 2,
       {25, 25, 25, 25}},
      {"the company's decimals", {6}, {{u"A", u""}, {u"B", u""}, {u"C", u""}}, 2, true, 100, 3,
       {33.33, 33.33, 33.34}},
      {"copied to every line", {6}, fourLines, 0, false, 50, 1, {50, 50, 50, 50}},
      {"level 2 in use groups by the first code", {6, 7}, fourLines, 0, true, 90, 2,
       {30, 30, 30, 7}},
      {"level 3 in use groups by the first two codes", {6, 7, 8}, fourLines, 0, true, 10, 3,
       {7, 5, 5, 7}},
      {"level 4 in use groups by the first three codes", {6, 7, 8, 5}, fourLines, 0, false, 3, 1,
       {3, 7, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables::GEBudgetHeadLine(*database).CancelRange();
    for (TvqTable* table : {&tables::GEBudgetHeadLine(*database),
                            &tables::GEBudgetHeadTable(*database)}) {
      table->SetIndexNumber(0);
      // There is no step forward in this loop: it relies on each delete leaving the table on the
      // next row, or at the end.
      for (table->First(); !table->Eof();) table->Delete();
    }
    const int32_t head = AddBudget(c.kinds, c.lines, c.decimals);
    if (c.spread) {
      database->GEBudgetEvenOn(head, c.line, u"AmountJan", c.number, nullptr);
    } else {
      database->GEBudgetSameOn(head, c.line, u"AmountJan", c.number, nullptr);
    }
    ExpectAmounts(January(), c.expected);
  }
}

TEST_F(BudgetSpreading, AFailureOnTheThirdLineLeavesEveryLineAsItWasAndNoRangeOrFilter) {
  const int32_t head = AddBudget({6}, {{u"A", u""}, {u"A", u""}, {u"A", u""}, {u"A", u""}}, 0);
  // A table object of its own, handed to the spread as its last argument so that the walk posts
  // through it.
  auto failing = database->Factory<ThirdPostFails>();
  EXPECT_EQ(ToUtf8(test::RaisedText([&] {
              database->GEBudgetEvenOn(head, 1, u"AmountJan", 100, failing.get());
            })),
            "injected failure");
  // The share would be 100 / 4 = 25, and two lines were already posted when the third failed.
  // Reading 7 on all four shows that those two writes were taken back.
  ExpectAmounts(January(), {7, 7, 7, 7});
  EXPECT_FALSE(failing->RangeStartActive() || failing->RangeEndActive());
  EXPECT_EQ(failing->FilterCount(), 0);
  EXPECT_FALSE(failing->Filtered());
  // The table object is usable again: the same spread on a table that does not fail.
  database->GEBudgetEvenOn(head, 1, u"AmountJan", 100, nullptr);
  ExpectAmounts(January(), {25, 25, 25, 25});
}

TEST_F(BudgetSpreading, AFieldTheLinesLackRaisesBeforeAnyWriteAndAMissingLineDoesNothing) {
  const int32_t head = AddBudget({6}, {{u"A", u""}, {u"A", u""}}, 0);
  // RaisedText answers "(nothing raised)" when the action completes, so any error text passes
  // here.
  EXPECT_NE(test::RaisedText([&] { database->GEBudgetEvenOn(head, 1, u"NoSuchField", 10, nullptr); }),
            u"(nothing raised)");
  database->GEBudgetSameOn(head, 9, u"AmountJan", 10, nullptr);
  database->GEBudgetSameOn(head + 1, 1, u"AmountJan", 10, nullptr);
  ExpectAmounts(January(), {7, 7});
  TvqTable& lines = tables::GEBudgetHeadLine(*database);
  EXPECT_FALSE(lines.RangeStartActive() || lines.Filtered());
}

}  // namespace
}  // namespace brennic
