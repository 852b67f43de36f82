// The accounting periods of a company: the period of a date, its bounds and closing, the user's
// default period, the next VAT period and the voucher tests.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

#include "companydb/answers.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/ge/account_period_table.h"
#include "tables/gl/gl_transactions.h"
#include "tables/system/user_tables.h"

namespace brennic {
namespace {

using test::BoolText;
using test::Day;

// Dates are packed as year in the upper 16 bits, month in the next 8 and day in the lowest 8.
// Numbers are not padded, so 1 January 2025 reads 2025-1-1, and expected texts must be written
// that way. Zero, the value for no date, reads "0" and not "0-0-0".
String DayText(uint32_t date) {
  if (date == 0) return u"0";
  return IntToStr(static_cast<int32_t>(date >> 16)) + u"-" +
         IntToStr(static_cast<int32_t>((date >> 8) & 255)) + u"-" +
         IntToStr(static_cast<int32_t>(date & 255));
}

// Holds an empty company per test plus helpers that write periods, the user's row and ledger
// postings directly, so each test decides which of them exist.
class PeriodServices : public test::PlannedCompanyTest {
 protected:
  PeriodServices()
      : PlannedCompanyTest({u"GEPERIOD", u"PRYEAR", u"GLTRANS", u"USERCOMP", u"CURHEADS",
                            u"GLABAL", u"GLEXPTRA"}) {}

  // Each flag is the name of a boolean field of the period row, such as MarchClosed or
  // PeriodClosed, and is set to true. A flag left out keeps the value a new row starts with. The
  // fields can be set only between Insert and Post.
  void AddPeriod(const String& id, uint32_t from, uint32_t to,
                 std::initializer_list<const char16_t*> flags = {}) {
    auto periods = database->Factory<TTableGeAccountPeriod>();
    periods->Insert();
    periods->vqFieldByName(u"FromDate")->SetAsDate(from);
    periods->vqFieldByName(u"ToDate")->SetAsDate(to);
    periods->vqFieldByName(u"PeriodId")->SetAsString(id);
    for (const char16_t* flag : flags) periods->vqFieldByName(flag)->SetAsBoolean(true);
    periods->Post();
  }

  // The row belongs to user Admin in company ALFA, which is where GetDefaultAccountPeriod finds it
  // in the tests below. The period is not checked for existence. Every call inserts another row,
  // so a test that wants a different default must edit or delete the old row first.
  void SetDefaultPeriod(const String& periodId) {
    InsertRow<TTableUserCompany>(*database, {{u"UserId", Variant::Str(u"Admin")},
                                             {u"Company", Variant::Str(u"ALFA")},
                                             {u"DefaultAccountPeriod", Variant::Str(periodId)}});
  }

  // Period and date are independent here: a posting may carry a period that has no period row,
  // which both the VAT test and the voucher test make use of. The date is given packed, as Day
  // returns it.
  void AddPosting(const String& period, const String& voucher, const String& account,
                  uint32_t date, int32_t code) {
    InsertRow<TTableGlTGrans>(*database, {{u"PeriodId", Variant::Str(period)},
                                          {u"Voucher", Variant::Str(voucher)},
                                          {u"Account", Variant::Str(account)},
                                          {u"JournalDate", Variant::UInt32(date)},
                                          {u"Code", Variant::Integer(code)}});
  }
};

using test::Question;

// The answer is called inside the trace scope, so a failure or an assertion within the answer
// names its question. A wrong answer does not stop the ones after it. Questions run in the order
// given.
void ExpectAnswers(std::initializer_list<Question> questions) {
  for (const Question& q : questions) {
    SCOPED_TRACE(q.asked);
    EXPECT_EQ(q.answer(), q.expected);
  }
}

// 2023 is closed as a whole, 2025 in March for postings and in July for sales and purchases;
// 2024 has no period.
TEST_F(PeriodServices, ADateBelongsToThePeriodThatHoldsItAndNoneInAGap) {
  // The later year is added first, so the expected "2023 2025" for first and last cannot come from
  // the order of insertion.
  AddPeriod(u"2025", Day(2025, 1, 1), Day(2025, 12, 31),
            {u"MarchClosed", u"JulySalePurchaseClosed"});
  AddPeriod(u"2023", Day(2023, 1, 1), Day(2023, 12, 31), {u"PeriodClosed"});
  TvqDefaultDatabase& db = *database;
  // The flag matters for date 0 only in these questions: with true, date 0 gives the first period,
  // 2023; with false it gives 0. A real date outside the periods also gives 0.
  auto id = [&](uint32_t date, bool firstIfZero) {
    return IntToStr(db.AccountPeriodIdForDate(date, firstIfZero));
  };
  // Both bounds start at 1, which DayText would show as 0-0-1. A bound that the call leaves
  // unwritten therefore cannot pass for a real date or for "0".
  auto forDate = [&](uint32_t date) {
    uint32_t from = 1, to = 1;
    const int32_t period = db.AccountPeriodForDate(date, from, to);
    return IntToStr(period) + u" " + DayText(from) + u".." + DayText(to);
  };
  // Unlike the lookup by date, a period that is named but missing has no fallback: both bounds
  // must be overwritten with 0, giving "0..0".
  auto named = [&](const String& period) {
    uint32_t from = 1, to = 1;
    db.AccountPeriod(period, from, to);
    return DayText(from) + u".." + DayText(to);
  };
  // This date lies between the two periods, and the services treat it differently. The id is 0 and
  // the period does not exist, yet the date counts as closed, so nothing can be posted on it by
  // mistake. AccountPeriodForDate instead falls back to the last period, 2025, with its bounds.
  const uint32_t gap = Day(2024, 6, 15);
  // Some rules are easy to break here. MonthClosedInAccountPeriod looks at the month flag alone:
  // May 2023 is open by name although the whole period is closed, and March 2030 counts as closed
  // in 2025 because the year is ignored. A missing named period is closed. Two dates that both
  // lack a period count as the same period, but one with and one without do not.
  // AccountStartPeriodIdForDate returns a date, and with false it is the last day, 2023-12-31.
  ExpectAnswers({
      {"first and last", [&] { return IntToStr(db.FirstAccountPeriodId()) + u" " +
                                      IntToStr(db.LastAccountPeriodId()); }, u"2023 2025"},
      {"first day", [&] { return id(Day(2025, 1, 1), false); }, u"2025"},
      {"last day", [&] { return id(Day(2023, 12, 31), false); }, u"2023"},
      {"gap: id", [&] { return id(gap, false); }, u"0"},
      {"gap: exists", [&] { return BoolText(db.AccountPeriodExistsForDate(gap)); }, u"false"},
      {"gap: closed", [&] { return BoolText(db.AccountPeriodClosed(gap)); }, u"true"},
      {"gap: the last period", [&] { return forDate(gap); }, u"2025 2025-1-1..2025-12-31"},
      {"before the first", [&] { return forDate(Day(2020, 1, 1)); }, u"2025 2025-1-1..2025-12-31"},
      {"held", [&] { return forDate(Day(2023, 2, 1)); }, u"2023 2023-1-1..2023-12-31"},
      {"after the last", [&] { return id(Day(2026, 1, 1), false); }, u"0"},
      {"zero, first if zero", [&] { return id(0, true); }, u"2023"},
      {"zero", [&] { return id(0, false); }, u"0"},
      {"id again", [&] { return IntToStr(db.AccountPeriodId(Day(2025, 5, 5), false)); }, u"2025"},
      {"month closed", [&] { return BoolText(db.AccountPeriodClosed(Day(2025, 3, 31))); }, u"true"},
      {"month open", [&] { return BoolText(db.AccountPeriodClosed(Day(2025, 4, 1))); }, u"false"},
      {"month closed, named",
       [&] { return BoolText(db.MonthClosedInAccountPeriod(u"2025", Day(2025, 3, 2))); }, u"true"},
      {"month open, named",
       [&] { return BoolText(db.MonthClosedInAccountPeriod(u"2025", Day(2025, 4, 2))); }, u"false"},
      {"named: the date's month only",
       [&] { return BoolText(db.MonthClosedInAccountPeriod(u"2025", Day(2030, 3, 2))); }, u"true"},
      {"sales closed, postings open",
       [&] { return BoolText(db.AccountPeriodClosed(Day(2025, 7, 9))) + u" " +
                    BoolText(db.AccountPeriodSalePurchaseClosed(Day(2025, 7, 9))); },
       u"false true"},
      {"postings closed, sales open",
       [&] { return BoolText(db.AccountPeriodSalePurchaseClosed(Day(2025, 3, 9))); }, u"false"},
      {"period closed",
       [&] { return BoolText(db.AccountPeriodClosed(Day(2023, 5, 5))) + u" " +
                    BoolText(db.AccountPeriodSalePurchaseClosed(Day(2023, 5, 5))); },
       u"true true"},
      {"period closed, named month",
       [&] { return BoolText(db.MonthClosedInAccountPeriod(u"2023", Day(2023, 5, 5))); }, u"false"},
      {"missing period, named month",
       [&] { return BoolText(db.MonthClosedInAccountPeriod(u"2024", gap)); }, u"true"},
      {"missing period, within",
       [&] { return BoolText(db.DateWithinAccountPeriod(gap, u"2024")) +
                    BoolText(db.DateWihinAccountPeriod(u"2024", gap)); }, u"falsefalse"},
      {"within",
       [&] { return BoolText(db.DateWithinAccountPeriod(Day(2025, 12, 31), u"2025")) +
                    BoolText(db.DateWihinAccountPeriod(u"2025", Day(2025, 1, 1))); },
       u"truetrue"},
      {"outside the named one",
       [&] { return BoolText(db.DateWithinAccountPeriod(Day(2023, 6, 1), u"2025")); }, u"false"},
      {"named bounds", [&] { return named(u"2023"); }, u"2023-1-1..2023-12-31"},
      {"missing named bounds", [&] { return named(u"2024"); }, u"0..0"},
      {"missing first day", [&] { return DayText(db.FirstDayOfAccountPeriod(u"2024")); }, u"0"},
      {"no period for either", [&] { return BoolText(db.AccountPeriodSame(gap, Day(2026, 2, 2))); },
       u"true"},
      {"one held, one not",
       [&] { return BoolText(db.AccountPeriodSame(gap, Day(2025, 2, 2))); }, u"false"},
      {"same period",
       [&] { return BoolText(db.AccountPeriodSame(Day(2025, 1, 1), Day(2025, 12, 31))); }, u"true"},
      {"last day", [&] { return BoolText(db.IsLastDayOfAccountPeriod(Day(2025, 12, 31))); },
       u"true"},
      {"not the last day",
       [&] { return BoolText(db.IsLastDayOfAccountPeriod(Day(2025, 12, 30))); }, u"false"},
      {"end of the held period",
       [&] { return DayText(db.AccountStartPeriodIdForDate(Day(2023, 7, 1), false)); },
       u"2023-12-31"},
      {"start, none", [&] { return DayText(db.AccountStartPeriodIdForDate(gap, true)); }, u"0"},
  });
}

// Walks one user through three states in order: no row, a row naming an existing period, and a row
// naming a missing one. The first and last must give the same empty answers.
TEST_F(PeriodServices, TheDefaultPeriodIsTheUsersWhenThatPeriodExists) {
  AddPeriod(u"2024", Day(2024, 1, 1), Day(2024, 12, 31));
  // This period runs across the turn of the year, so its start year 2025 and end year 2026 differ
  // and a mix-up of the two results would show.
  AddPeriod(u"2025", Day(2025, 2, 1), Day(2026, 1, 31));
  // Starting at -1 proves that the call writes 0 to both when there is no default period, and does
  // not just leave them alone.
  int32_t start = -1, end = -1;
  EXPECT_EQ(database->GetDefaultAccountPeriod(), u"");  // no row for the user
  EXPECT_EQ(database->FirstDayOfDefaultPeriod(), 0u);
  // With two integers this overload gives the years of the default period's bounds, not packed
  // dates.
  database->AccountPeriod(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);

  // The same database object has already answered with an empty text, so the next answer must come
  // from the new row and not from an earlier lookup.
  SetDefaultPeriod(u"2025");
  EXPECT_EQ(database->GetDefaultAccountPeriod(), u"2025");
  EXPECT_EQ(database->FirstDayOfDefaultPeriod(), Day(2025, 2, 1));
  database->AccountPeriod(start, end);
  EXPECT_EQ(start, 2025);
  EXPECT_EQ(end, 2026);

  auto rows = database->Factory<TTableUserCompany>();
  // The user has a single row at this point, so the first one is the one to change. Edit must come
  // before the field is set, and Post stores it.
  rows->First();
  rows->Edit();
  rows->vqFieldByName(u"DefaultAccountPeriod")->SetAsString(u"2019");
  rows->Post();
  EXPECT_EQ(database->GetDefaultAccountPeriod(), u"");  // names no period
  EXPECT_EQ(database->FirstDayOfDefaultPeriod(), 0u);
}

// The next period starts after the VAT period that holds the latest settlement posting; with no
// settlement it is the first one of the default accounting period.
TEST_F(PeriodServices, TheNextVatPeriodFollowsTheLatestSettlementOfTheDefaultPeriod) {
  // Keys of the two settings that each case writes below: the account that settlements are posted
  // to, as text, and the choice of period length, as a number.
  constexpr int32_t kSettlementAccount = 16657, kVatPeriod = 16659;
  AddPeriod(u"2025", Day(2025, 1, 1), Day(2025, 12, 31));
  struct Case {
    const char* name;
    const char16_t* country;
    const char16_t* account;
    int32_t setting;
    // Without a value no postings are made at all, so the later ones that do not count are missing
    // too.
    std::optional<uint32_t> settlement;  // on the settlement account, code 4
    bool withDefaultPeriod;
    uint32_t from, to;
  };
  // A date outside every period, used both as input and as expected result where the call must
  // leave its arguments untouched.
  const uint32_t asGiven = Day(1999, 9, 9);
  // The length depends on country and setting together: 0 means two months for IS but three for
  // GB, and 1 means half a year for IS but a full year for GB. With two months, 15 August falls in
  // July to August, so the next period is 1 September to 31 October. With one month, a settlement
  // on 1 March already uses up March, and the answer is April.
  const Case cases[] = {
      {"settled 15 August", u"IS", u"2790", 0, Day(2025, 8, 15), true, Day(2025, 9, 1),
       Day(2025, 10, 31)},
      {"never settled", u"IS", u"2790", 0, std::nullopt, true, Day(2025, 1, 1), Day(2025, 2, 28)},
      {"half years", u"IS", u"2790", 1, Day(2025, 6, 30), true, Day(2025, 7, 1), Day(2025, 12, 31)},
      {"one month", u"IS", u"2790", 3, Day(2025, 3, 1), true, Day(2025, 4, 1), Day(2025, 4, 30)},
      {"quarters", u"GB", u"2790", 0, std::nullopt, true, Day(2025, 1, 1), Day(2025, 3, 31)},
      {"a year", u"GB", u"2790", 1, std::nullopt, true, Day(2025, 1, 1), Day(2025, 12, 31)},
      {"own value", u"DK", u"2790", 2, std::nullopt, true, Day(2025, 1, 1), Day(2025, 3, 31)},
      {"no settlement account", u"IS", u"", 0, Day(2025, 8, 15), true, asGiven, asGiven},
      {"no default period", u"IS", u"2790", 0, Day(2025, 8, 15), false, asGiven, asGiven},
  };
  // The country is a global that outlives the test, so it is put back straight after each call,
  // before the results are compared.
  const String savedCountry = InstallationCountryCode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ledger = database->Factory<TTableGlTGrans>();
    // Delete brings the next row under the cursor, so the loop has no Next; adding one would skip
    // rows.
    for (ledger->First(); !ledger->Eof();) ledger->Delete();
    auto rows = database->Factory<TTableUserCompany>();
    // Without this, the case with no default period would still find the row of the case before
    // it.
    for (rows->First(); !rows->Eof();) rows->Delete();
    if (c.withDefaultPeriod) SetDefaultPeriod(u"2025");
    if (c.settlement) {
      // Only this posting meets all conditions: the settlement account, code 4 and the default
      // period. The three after it have later dates but each breaks one condition, so counting any
      // of them would move the result away from the expected one.
      AddPosting(u"2025", u"1", u"2790", *c.settlement, 4);
      // Later ones that do not count: another code, another account, after the period.
      AddPosting(u"2025", u"2", u"2790", Day(2025, 11, 1), 2);
      AddPosting(u"2025", u"3", u"2791", Day(2025, 11, 2), 4);
      AddPosting(u"2026", u"4", u"2790", Day(2026, 1, 5), 4);
    }
    InstallationCountryCode = c.country;
    database->SetGeCtrlString(kSettlementAccount, c.account);
    database->SetGeCtrlNumber(kVatPeriod, c.setting);
    // Filled beforehand so that the last two cases can tell "left alone" from "set to zero".
    uint32_t from = asGiven, to = asGiven;
    database->GetNextTaxPeriodDatesBasedOnLastPosting(from, to);
    InstallationCountryCode = savedCountry;
    // Compared as text so that a failure shows readable dates and not packed numbers.
    EXPECT_EQ(DayText(from), DayText(c.from));
    EXPECT_EQ(DayText(to), DayText(c.to));
  }
}

// Both lookups go to the first posting at or after the given period and voucher, then compare what
// they found. The strict one also asks for the same period and letter case; the loose one compares
// the voucher alone.
TEST_F(PeriodServices, AVoucherIsUsedWhenTheNearestPostingCarriesIt) {
  AddPosting(u"2025", u"a12", u"1000", Day(2025, 1, 1), 0);
  // Vouchers are stored right-justified: a longer voucher sorts after every shorter one.
  AddPosting(u"2026", u"B777", u"1000", Day(2026, 1, 1), 0);
  struct Case {
    const char16_t *period, *voucher;
    bool inPeriod, loose;
  };
  // Traced in stored order, 2025 a12 comes before 2026 B777. Voucher z is shorter than a12 and so
  // sorts before it: the search lands on a12 and fails. Voucher b777 is longer, passes a12 and
  // lands on 2026's B777, which the loose test accepts. From 2024 the search stops at a12, so B777
  // is not found although it exists further on.
  const Case cases[] = {
      {u"2025", u"a12", true, true},
      {u"2025", u"  a12", true, true},  // leading blanks do not count
      {u"2025", u"A12", false, true},   // letter case counts only for the strict test
      {u"2025", u"b777", false, true},  // 2026's B777: the loose test does not ask the period
      {u"2025", u"z", false, false},    // 2025's a12: another voucher
      {u"2024", u"B777", false, false},  // 2025's a12
      {u"2027", u"B777", false, false},  // nothing at or after
  };
  for (const Case& c : cases) {
    // The trace is converted to UTF-8 because the case texts are UTF-16.
    SCOPED_TRACE(ToUtf8(String(c.period) + u"/" + c.voucher));
    EXPECT_EQ(database->VoucherExistsInAccountPeriod(c.period, c.voucher), c.inPeriod);
    EXPECT_EQ(database->VoucherExists(c.period, c.voucher), c.loose);
  }
}

}  // namespace
}  // namespace brennic
