// The accounting periods' own rules over ALFA (periods 2023 and 2024): a new period follows the
// last one, a date change keeps the period a year long, and a calendar-year period gets its
// payroll year once the first payroll run is finished.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/ge/account_period_table.h"
#include "tables/pr/pr_year_table.h"
#include "upgrade/repairs_fixture.h"

namespace brennic {
namespace {

constexpr int32_t kPrFirstTimeInPayrollFinished = 43;

using AccountPeriods = test::RepairsTest;

TEST_F(AccountPeriods, ANewPeriodFollowsTheLastOne) {
  auto periods = Open<TTableGeAccountPeriod>();
  periods->Insert();
  EXPECT_EQ(periods->vqFieldByName(u"PeriodId")->GetAsString(), u"2025");
  EXPECT_EQ(periods->vqFieldByName(u"FromDate")->GetAsDate(), PackDateRec(2025, 1, 1));
  EXPECT_EQ(periods->vqFieldByName(u"ToDate")->GetAsDate(), PackDateRec(2025, 12, 31));
  periods->Cancel();
}

TEST_F(AccountPeriods, ADateChangeKeepsTheYearAndTheId) {
  auto periods = Open<TTableGeAccountPeriod>();
  periods->Insert();
  periods->vqFieldByName(u"FromDate")->SetAsDate(PackDateRec(2026, 7, 1));
  EXPECT_EQ(periods->vqFieldByName(u"ToDate")->GetAsDate(), PackDateRec(2027, 6, 30));
  EXPECT_EQ(periods->vqFieldByName(u"PeriodId")->GetAsString(), u"2027");
  periods->vqFieldByName(u"ToDate")->SetAsDate(PackDateRec(2028, 6, 30));
  EXPECT_EQ(periods->vqFieldByName(u"PeriodId")->GetAsString(), u"2028");
  periods->Cancel();
}

TEST(NextPeriodDate, AFebruaryDateEndsOnTheMonthsLastDay) {
  EXPECT_EQ(NextPeriodDate(PackDateRec(2023, 2, 28)), PackDateRec(2024, 2, 29));
  EXPECT_EQ(NextPeriodDate(PackDateRec(2024, 2, 29)), PackDateRec(2025, 2, 28));
  EXPECT_EQ(NextPeriodDate(PackDateRec(2024, 12, 31)), PackDateRec(2025, 12, 31));
}

TEST_F(AccountPeriods, ACalendarYearPeriodGetsItsPayrollYearAfterTheFirstPayrollRun) {
  struct Case {
    bool payrollStarted;
    uint32_t toDate;
    bool yearMade;
  };
  const Case cases[] = {
      {true, PackDateRec(2025, 12, 31), true},
      {false, PackDateRec(2025, 12, 31), false},
      {true, PackDateRec(2025, 6, 30), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payrollStarted);
    database->SetGeCtrlNumber(kPrFirstTimeInPayrollFinished, c.payrollStarted ? 1 : 0);
    {
      auto periods = Open<TTableGeAccountPeriod>();
      periods->Insert();
      periods->vqFieldByName(u"FromDate")->SetAsDate(DateRecAddDays(DateRecSubYears(c.toDate, 1), 1));
      periods->vqFieldByName(u"ToDate")->SetAsDate(c.toDate);
      periods->Post();
    }
    auto years = Open<TTablePrYear>();
    EXPECT_EQ(Values(*years, u"Year", u"Year", u"2025").size(), c.yearMade ? 1u : 0u);
    Empty(*years);
    auto periods = Open<TTableGeAccountPeriod>();
    periods->SetIndexNumber(1);
    ASSERT_TRUE(periods->Findkey({Variant::Str(u"2025")}));
    periods->Delete();
  }
}

}  // namespace
}  // namespace brennic
