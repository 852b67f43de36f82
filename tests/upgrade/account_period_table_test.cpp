// The accounting periods' own rules over ALFA (periods 2023 and 2024): a new period follows the
// last one, a date change keeps the period a year long, and a calendar-year period gets its
// payroll year once the first payroll run is finished; where a caller validates, a new period
// must follow the stored ones and every period must last a year; a period with ledger rows stays.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "platform/exception.h"
#include "foundation/packed_dates.h"
#include "tables/ge/account_period_table.h"
#include "tables/gl/gl_transactions.h"
#include "tables/pr/pr_year_table.h"
#include "upgrade/repairs_fixture.h"

namespace brennic {
namespace {

// Drives the account period table as a program would, through Insert, field changes, Post,
// Validate and CanDelete, and reads back the fields, the stored rows or the message. Each fixture
// test opens its own table object on the fixture's database, while control numbers and stored rows
// are shared by the cases of one test. Cases that post therefore undo their rows, and the others
// end in Cancel. NextPeriodDate is tested alone, without a database.
constexpr int32_t kPrFirstTimeInPayrollFinished = 43;
constexpr int32_t kMixedBusinessVat = 16657;

using AccountPeriods = test::RepairsTest;

// Insert alone fills the three fields: the last stored period is 2024, so the new row is 2025
// before anything is set.
TEST_F(AccountPeriods, ANewPeriodFollowsTheLastOne) {
  auto periods = Open<TTableGeAccountPeriod>();
  periods->Insert();
  EXPECT_EQ(periods->vqFieldByName(u"PeriodId")->GetAsString(), u"2025");
  EXPECT_EQ(periods->vqFieldByName(u"FromDate")->GetAsDate(), PackDateRec(2025, 1, 1));
  EXPECT_EQ(periods->vqFieldByName(u"ToDate")->GetAsDate(), PackDateRec(2025, 12, 31));
  periods->Cancel();
}

// The id is the year the period ends in, not the one it starts in: 1 July 2026 moves the end to 30
// June 2027 and the id to 2027. Moving the end to 30 June 2028 then makes it 2028.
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

// The last day of February maps to the last day of the next February, so 28 February 2023 gives
// the 29th in 2024, not the 28th.
TEST(NextPeriodDate, AFebruaryDateEndsOnTheMonthsLastDay) {
  EXPECT_EQ(NextPeriodDate(PackDateRec(2023, 2, 28)), PackDateRec(2024, 2, 29));
  EXPECT_EQ(NextPeriodDate(PackDateRec(2024, 2, 29)), PackDateRec(2025, 2, 28));
  EXPECT_EQ(NextPeriodDate(PackDateRec(2024, 12, 31)), PackDateRec(2025, 12, 31));
}

// Both conditions are needed: the control number must be set and the period must end on 31
// December. The last case has payroll started but runs from 1 July 2024 to 30 June 2025, so no
// payroll year 2025 appears.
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
      // The day after the same date a year earlier: 31 December 2025 gives 31 December 2024 and
      // then 1 January 2025.
      periods->vqFieldByName(u"FromDate")->SetAsDate(DateRecAddDays(DateRecSubYears(c.toDate, 1), 1));
      periods->vqFieldByName(u"ToDate")->SetAsDate(c.toDate);
      periods->Post();
    }
    auto years = Open<TTablePrYear>();
    EXPECT_EQ(Values(*years, u"Year", u"Year", u"2025").size(), c.yearMade ? 1u : 0u);
    // The next case must start without a payroll year 2025, or a row left from this one would be
    // counted there.
    Empty(*years);
    // Removing the posted 2025 lets the next case insert the same id again, after 2024 as before.
    auto periods = Open<TTableGeAccountPeriod>();
    periods->SetIndexNumber(1);
    ASSERT_TRUE(periods->Findkey({Variant::Str(u"2025")}));
    periods->Delete();
  }
}

// The message Validate raises, or empty when the row passes.
String ValidateMessage(TvqTable& table) {
  try {
    table.Validate(nullptr);
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

TEST_F(AccountPeriods, ValidateKeepsPeriodsConsistentAndAYearLong) {
  struct Case {
    const char* name;
    bool insert;  // else the stored 2022 is edited
    uint32_t from, to;
    bool mixedVat;
    double ratio;
    const char16_t* message;  // empty: passes
  };
  constexpr char16_t kConsistency[] = u"Gæta þarf samræmis við fyrri bókhaldstímabil.";
  constexpr char16_t kLength[] = u"Bókhaldstímabil verður að ná yfir eitt ár.";
  constexpr char16_t kRatio[] =
      u"Nýtanlegur innskattur verður að vera stærri en 0, en þó ekki hærri en 100";
  // The ratio counts only with mixed VAT on: 0 passes in the rows without it, but is refused with
  // it, as is 100.5, while 100 itself is allowed.
  const Case cases[] = {
      {"leap year with equal end days", true, PackDateRec(2024, 1, 1), PackDateRec(2024, 12, 31),
       false, 0, kConsistency},
      {"neither end in a leap year", true, PackDateRec(2025, 1, 1), PackDateRec(2025, 12, 31),
       false, 0, u""},
      {"a year after the last", true, PackDateRec(2023, 1, 1), PackDateRec(2023, 12, 31), false, 0,
       u""},
      {"same id as a stored one", true, PackDateRec(2022, 1, 1), PackDateRec(2022, 12, 31), false,
       0, u"Til er færsla fyrir sama tímabil"},
      {"a day short in a leap year", false, PackDateRec(2024, 1, 1), PackDateRec(2024, 12, 30),
       false, 0, kLength},
      {"across a leap day", true, PackDateRec(2023, 7, 1), PackDateRec(2024, 6, 30), false, 0,
       u""},
      {"two years long", false, PackDateRec(2022, 1, 1), PackDateRec(2023, 12, 31), false, 0,
       kLength},
      {"mixed VAT, no ratio", false, PackDateRec(2022, 1, 1), PackDateRec(2022, 12, 31), true, 0,
       kRatio},
      {"mixed VAT, above 100", false, PackDateRec(2022, 1, 1), PackDateRec(2022, 12, 31), true,
       100.5, kRatio},
      {"mixed VAT, 100", false, PackDateRec(2022, 1, 1), PackDateRec(2022, 12, 31), true, 100, u""},
  };
  {
    // Replaces the fixture's periods with 2021 and 2022. Setting FromDate is enough, since the end
    // date and the id follow from it.
    auto periods = Open<TTableGeAccountPeriod>();
    Empty(*periods);
    for (int year : {2021, 2022}) {
      periods->Insert();
      periods->vqFieldByName(u"FromDate")->SetAsDate(PackDateRec(year, 1, 1));
      periods->Post();
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kMixedBusinessVat, c.mixedVat ? 1 : 0);
    auto periods = Open<TTableGeAccountPeriod>();
    periods->SetIndexNumber(1);
    if (c.insert) {
      periods->Insert();
    } else {
      ASSERT_TRUE(periods->Findkey({Variant::Str(u"2022")}));
      periods->Edit();
    }
    periods->vqFieldByName(u"FromDate")->SetAsDate(c.from);
    // Set after FromDate, whose change moves the end a year on. In the two-year case FromDate
    // first gives 31 December 2022, and this line then stretches it to 31 December 2023.
    periods->vqFieldByName(u"ToDate")->SetAsDate(c.to);
    periods->vqFieldByName(u"MixedBuisnessTaxRatio")->SetAsFloat(c.ratio);
    const String message = ValidateMessage(*periods);
    if (*c.message == 0) {
      EXPECT_EQ(message, u"");
    } else {
      EXPECT_NE(message.find(c.message), String::npos) << ToAnsi(message);
    }
    // Nothing is stored, so each case is checked against the same 2021 and 2022.
    periods->Cancel();
  }
}

TEST_F(AccountPeriods, APeriodWithLedgerRowsCannotBeDeleted) {
  auto periods = Open<TTableGeAccountPeriod>();
  periods->SetIndexNumber(1);
  ASSERT_TRUE(periods->Findkey({Variant::Str(u"2024")}));
  String errorText;
  auto ledger = Open<TTableGlTGrans>();
  // With the ledger emptied first, the later refusal can only come from the one row added for
  // 2024.
  Empty(*ledger);
  EXPECT_TRUE(periods->CanDelete(errorText)) << ToAnsi(errorText);
  ledger->Insert();
  ledger->vqFieldByName(u"PeriodId")->SetAsString(u"2024");
  ledger->Post();
  EXPECT_FALSE(periods->CanDelete(errorText));
  EXPECT_EQ(errorText, u"Ekki má fella bókhaldstímabilið 2024 því það hefur hreyfingar");
}

}  // namespace
}  // namespace brennic
