// Due dates over a small company: each payment-term rule, the customer's term, the due date moved
// off weekends and the country's holidays in both directions, and the claim date before the due
// date.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "support/field_values.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/system/holidays_table.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;
constexpr uint32_t D(int month, int day) { return PackDateRec(2026, month, day); }

constexpr int32_t kBackwardOffHolidays = 20675, kUseCalculatedClaimDate = 24902,
                  kDaysBeforeDueDate = 24903;

struct Term {
  const char16_t* code;
  int32_t monthDay, monthsAdded, weeksAdded, numberOfDays;
};
constexpr Term kTerms[] = {
    {u"M31", 31, 0, 0, 0}, {u"M15", 15, 0, 0, 0}, {u"M30", 30, 0, 0, 0}, {u"MA1", 0, 1, 0, 0},
    {u"MA2", 0, 2, 0, 0},  {u"W1", 0, 0, 1, 0},   {u"W2", 0, 0, 2, 0},   {u"N10", 0, 0, 0, 10},
    {u"ALL", 0, 1, 1, 2},  {u"MDW", 15, 1, 1, 1}, {u"N7", 0, 0, 0, 7},   {u"STGR", 0, 0, 0, 0},
};

// The terms above; customer C1 pays by N10, C2 by a term that does not exist. The country's
// holidays: Monday 9 February a bank holiday, Friday 6 February a great holiday, Wednesday
// 11 February listed with only the overtime flag.
class DueDates : public PlannedCompanyTest {
 protected:
  DueDates() : PlannedCompanyTest({u"ARPTERM", u"ARCUST", u"HOLIDAYS", u"GEPERIOD", u"USERCOMP"}) {
    TvqDefaultDatabase& db = *database;
    // Stored as they stand: typing a term's setting would clear the other kind.
    auto terms = db.Factory(IDTABLEARPAYMENTTERMS, u"COMPANY");
    for (const Term& t : kTerms) {
      InsertRowInto(*terms, {{u"Code", S(t.code)},
                             {u"MonthDay", I(t.monthDay)},
                             {u"MonthsAdded", I(t.monthsAdded)},
                             {u"WeeksAdded", I(t.weeksAdded)},
                             {u"NumberOfDays", I(t.numberOfDays)}});
    }
    InsertRowInto(tables::ARCustomerTable(db),
                  {{u"Number", S(u"C1")}, {u"PaymentTerm", S(u"N10")}});
    InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(u"C2")}, {u"PaymentTerm", S(u"X")}});
    struct Holiday {
      uint32_t date;
      const char16_t* flag;
    };
    auto holidays = db.Factory<TTableHoliDays>();
    for (const Holiday& h : {Holiday{D(2, 9), u"BankHoliday"},
                             {D(2, 6), u"GreatHoliday"},
                             {D(2, 11), u"OverTimeHoliday"}}) {
      holidays->Insert();
      holidays->vqFieldByName(u"HoliDay")->SetAsDate(h.date);
      holidays->vqFieldByName(u"Description")->SetAsString(u"Frídagur");
      holidays->vqFieldByName(h.flag)->SetAsBoolean(true);
      holidays->Post();
    }
  }
};

String DateText(uint32_t date) { return date == 0 ? u"0" : FromAnsi(DateRecToStr(date)); }

TEST_F(DueDates, EachTermRuleGivesItsDueDate) {
  struct Case {
    const char16_t* term;
    uint32_t invoiceDate, due;
  };
  const Case cases[] = {
      {u"M31", D(2, 10), D(2, 28)},  // the month's last day when it is shorter
      {u"M15", D(1, 10), D(1, 15)},
      {u"M15", D(1, 15), D(1, 15)},
      {u"M15", D(1, 20), D(2, 15)},  // passed: the next month
      {u"M30", D(1, 31), D(2, 28)},  // the next month's day clamped to its length
      {u"MDW", D(1, 10), D(1, 15)},  // a month day adds nothing else
      {u"MA1", D(1, 10), D(1, 31)},
      {u"MA2", D(1, 10), D(2, 28)},
      {u"W1", D(1, 7), D(1, 10)},   // a Wednesday to its Saturday
      {u"W1", D(1, 10), D(1, 10)},  // a Saturday stays
      {u"W2", D(1, 7), D(1, 17)},
      {u"N10", D(1, 25), D(2, 4)},
      {u"ALL", D(1, 10), D(2, 2)},  // month end 31 January (a Saturday), then 2 days
      {u"N10", 0, 0},               // no invoice date
      {u"NONE", D(1, 10), 0},       // no such term
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.term) + u" " + DateText(c.invoiceDate)));
    EXPECT_EQ(DateText(database->DueDateFromPaymentTerm(c.term, c.invoiceDate)), DateText(c.due));
  }
}

TEST_F(DueDates, WeekendsAndHolidaysMoveTheDueDateAndTheClaimDateComesBeforeIt) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    int32_t backward;
    const char16_t* term;
    uint32_t invoiceDate, expected;
  };
  const Case cases[] = {
      {"a Saturday with Monday a bank holiday gives the Tuesday", 0, u"N7", D(1, 31), D(2, 10)},
      {"a Sunday with Monday a bank holiday gives the Tuesday", 0, u"N7", D(2, 1), D(2, 10)},
      {"a listed day without a day-off flag is a working day", 0, u"N7", D(2, 4), D(2, 11)},
      {"the cash term due on the invoice date stays on a Sunday", 0, u"STGR", D(3, 1), D(3, 1)},
      {"backward, a Sunday with Friday a great holiday gives the Thursday", 1, u"N7", D(2, 1),
       D(2, 5)},
      {"backward, a Saturday goes to the Friday before", 1, u"N7", D(1, 3), D(1, 9)},
      {"no due date is not moved", 1, u"NONE", D(2, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db.SetGeCtrlNumber(kBackwardOffHolidays, c.backward);
    EXPECT_EQ(DateText(db.DueDateFromPaymentTermAndBankHolidays(c.term, c.invoiceDate)),
              DateText(c.expected));
  }
  EXPECT_EQ(db.ARCustomerDueDate(u"C1", D(1, 25)), D(2, 4));
  EXPECT_EQ(db.ARCustomerDueDate(u"C9", D(1, 25)), D(1, 25));  // no such customer
  EXPECT_EQ(db.ARCustomerDueDate(u"C2", D(1, 25)), 0u);        // its term does not exist

  EXPECT_EQ(db.SOClaimDateFromDueDate(D(2, 20), D(3, 2)), D(2, 20));
  db.SetGeCtrlNumber(kUseCalculatedClaimDate, 1);
  db.SetGeCtrlNumber(kDaysBeforeDueDate, 3);
  EXPECT_EQ(DateText(db.SOClaimDateFromDueDate(D(2, 20), D(3, 2))), DateText(D(2, 27)));
}

TEST_F(DueDates, ThePeriodDatesComeFromTheUsersDefaultPeriodAndThePeriodOfTheDate) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(db.LastDayOfDefaultPeriod(), 0u);
  EXPECT_FALSE(db.IsFirstDayOfAccountPeriod(D(2, 1)));

  for (const auto& [id, from, to] : {std::tuple{u"P1", D(1, 1), D(6, 30)},
                                     std::tuple{u"P2", D(7, 1), D(12, 31)}}) {
    InsertRowInto(tables::GeAccountPeriodTable(db), {{u"FromDate", Variant::UInt32(from)},
                                                     {u"ToDate", Variant::UInt32(to)},
                                                     {u"PeriodId", S(id)}});
  }
  EXPECT_EQ(db.LastDayOfDefaultPeriod(), 0u) << "no default period for the user yet";
  InsertRowInto(tables::UserCompanyTable(db), {{u"UserId", S(u"Admin")},
                                               {u"Company", S(u"ALFA")},
                                               {u"DefaultAccountPeriod", S(u"P2")}});
  EXPECT_EQ(DateText(db.LastDayOfDefaultPeriod()), DateText(D(12, 31)));
  EXPECT_TRUE(db.IsFirstDayOfAccountPeriod(D(1, 1)));
  EXPECT_TRUE(db.IsFirstDayOfAccountPeriod(D(7, 1)));
  EXPECT_FALSE(db.IsFirstDayOfAccountPeriod(D(7, 2)));
}

}  // namespace
}  // namespace brennic::test
