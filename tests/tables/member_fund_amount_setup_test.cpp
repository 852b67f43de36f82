// The fund amount setup over real table files: the percentage a type-1 row calculates from its
// day-and-overtime and day-pay percentages, what a change of type clears, and its twelve checks
// as the database collects them, the national id by the installation country.
#include "tables/or/fund_amount_setup_tables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/generated/do_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/scoped_country.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Day fields are set from the packed form PackDateRec gives, carried as an unsigned integer. The
// cases below write a raw 0 in the same type where a row is to have no date.
Variant FundSetupDay(int year, int month, int day) {
  return Variant::UInt32(PackDateRec(year, month, day));
}
Variant F(double value) { return Variant::Double(value); }

using FundSetupValues = std::initializer_list<std::pair<const char16_t*, Variant>>;

// Each test gets its own instance, so the rows inserted here exist before every test body. Only
// the funds F1 and F2 and the bank 0101 exist, which makes F8, F9 and 0999 the unknown codes
// below.
class FundAmountSetup : public PlannedCompanyTest {
 protected:
  FundAmountSetup() : PlannedCompanyTest({u"ORFUNSET", u"ORSLFSET", u"DOFUNDS", u"BANKS"}) {
    for (const char16_t* fund : {u"F1", u"F2"}) {
      InsertRowInto(tables::DoFundTable(*database), {{u"FundCode", S(fund)}});
    }
    InsertRowInto(tables::BankTable(*database), {{u"Code", S(u"0101")}});
    setups = database->Factory<TTableORFundAmountSetup>();
  }

  // A new row with the values set in their order, as a user would enter them.
  void Enter(FundSetupValues values) {
    // The row is left open in insert state. The caller has to end it with Post or Cancel before
    // entering the next one.
    setups->Insert();
    // Setting a field can recalculate or clear others at once, so the same values in another order
    // may give another row. An amount of 40 set after type 0 is lost again when a day-pay
    // percentage follows it.
    for (const auto& [name, value] : values) setups->vqFieldByName(name)->SetAsVariant(value);
  }
  double Value(const char16_t* name) { return setups->vqFieldByName(name)->GetAsFloat(); }
  // Expected messages take their captions from the fields themselves, so a changed caption does
  // not break them.
  String Label(const char16_t* name) { return setups->vqFieldByName(name)->DisplayLabel(); }

  // One table object serves all cases of a test. It carries its open row from call to call, which
  // is why the loops cancel at their end.
  std::unique_ptr<TTableORFundAmountSetup> setups;
};

TEST_F(FundAmountSetup, ATypeOneRowCalculatesItsPercentageAndAChangeOfTypeClearsThePercentages) {
  // FundSetupValues is an initializer_list and only views its array. Filling the cases directly
  // from braces keeps those arrays alive as long as the cases; assigning a braced list to such a
  // member later would leave it dangling.
  const struct Case {
    const char* what;
    FundSetupValues values;
    // The state expected after the last value is set. With 5 and 30 the amount is 5 * 30 = 150,
    // and a divisor of 10 makes it 15. A divisor of 1.00001 would give about 149.9985 if it were
    // applied, so the expected 150 shows it is ignored while the field keeps what was entered.
    double amount, dayAndOvertime, dayPay, fundPerCent;
  } cases[] = {
      {"no divisor: the product",
       {{u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)}, {u"FundPerCent", F(0)}},
       150, 5, 30, 0},
      {"a divisor of one counts as none",
       {{u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)}, {u"FundPerCent", F(1.00001)}},
       150, 5, 30, 1.00001},
      {"a divisor of ten",
       {{u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)}, {u"FundPerCent", F(10)}},
       15, 5, 30, 10},
      {"the divisor entered first",
       {{u"FundPerCent", F(10)}, {u"PercentDaypay", F(30)}, {u"PercentDayAndOvertime", F(5)}},
       15, 5, 30, 10},
      {"a change of the amount itself recalculates nothing",
       {{u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)}, {u"FundPerCent", F(10)},
        {u"Amount", F(20)}},
       20, 5, 30, 10},
      {"type 0 clears the amount and the percentages",
       {{u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)}, {u"FundPerCent", F(10)},
        {u"AmountType", I(0)}},
       0, 0, 0, 0},
      {"a percentage entered under type 0 is cleared again",
       {{u"AmountType", I(0)}, {u"Amount", F(40)}, {u"PercentDaypay", F(30)}},
       0, 0, 0, 0},
      {"type 2 keeps the amount and clears the percentages",
       {{u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)}, {u"FundPerCent", F(10)},
        {u"AmountType", I(2)}},
       15, 0, 0, 0},
      {"an amount entered under type 2 stays",
       {{u"AmountType", I(2)}, {u"Amount", F(40)}, {u"PercentDaypay", F(30)}},
       40, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setups->Insert();
    // An untouched new row already has the percentage type. The cases that never set AmountType
    // rely on this to have their amount calculated.
    EXPECT_EQ(setups->Obj()->AmountType()->GetAsInteger(), kFundAmountTypePercentage);
    // Enter begins an insert of its own, so the row opened for the default type is dropped first.
    setups->Cancel();
    Enter(c.values);
    EXPECT_DOUBLE_EQ(Value(u"Amount"), c.amount);
    EXPECT_DOUBLE_EQ(Value(u"PercentDayAndOvertime"), c.dayAndOvertime);
    EXPECT_DOUBLE_EQ(Value(u"PercentDaypay"), c.dayPay);
    EXPECT_DOUBLE_EQ(Value(u"FundPerCent"), c.fundPerCent);
    setups->Cancel();
  }
}

TEST_F(FundAmountSetup, ARowIsCheckedInTheOrderOfItsRules) {
  // Builds the text for a code that was looked up and not found. The value is quoted as entered,
  // so an empty bank code shows as two quotes with nothing between them.
  const auto notFound = [&](const char16_t* field, const String& value) {
    return u"\"" + Label(field) + u"\" \"" + value + u"\" er ekki til.";
  };
  // The quotes for the value stay empty even when blanks were entered: the account group of two
  // spaces below expects the same text as an empty one.
  const auto notFilled = [&](const char16_t* field) {
    return u"\"" + Label(field) + u"\" \"\" þarf að fylla út.";
  };
  // Used for the calculated amount as well as for the day-pay percentage. For the amount, 100
  // passes while 0 is refused.
  const auto outOfRange = [&](const char16_t* field) {
    return u"\"" + Label(field) + u"\" þarf að vera á bilinu 0..100.";
  };
  const String noStart = u"Fylla þarf út \"" + Label(u"StartDate") + u"\".";
  // Despite the wording, an end on the same day as the start passes; only a start after the end is
  // refused.
  const String endBeforeStart = u"\"" + Label(u"EndDate") + u"\" þarf að koma seinna fyrir en \"" +
                                Label(u"StartDate") + u"\".";
  // Expected for the types 0 and 3 below, whose amount is not calculated. An amount of 0.00005 is
  // refused like zero.
  const String notPositive = u"\"" + Label(u"Amount") + u"\" þarf að vera á hærri en 0.";
  const String badId = u"\"" + Label(u"SSNumber") + u"\" er ekki lögleg kennitala.";
  // A valid percentage row: 5 * 30 / 10 = 15.
  const FundSetupValues valid = {
      {u"FundCode", S(u"F1")},          {u"StartDate", FundSetupDay(2025, 1, 1)},
      {u"EndDate", FundSetupDay(2025, 12, 31)},
      {u"PercentDayAndOvertime", F(5)}, {u"PercentDaypay", F(30)},
      {u"FundPerCent", F(10)},          {u"SSNumber", S(u"0101302989")},
      {u"BankCode", S(u"0101")},        {u"BankAccount", S(u"26")},
      {u"BankAccGroup", S(u"123456")}};
  const struct Case {
    const char* what;
    const char16_t* country;
    // Applied in order on top of the complete valid row, so each change recalculates from 5, 30
    // and 10. Setting only the divisor to 0 gives 5 * 30 = 150, which is refused; day pay 20 with
    // divisor 1 gives 100, which passes. A type has to come before its amount, because changing to
    // type 0 clears the amount.
    FundSetupValues changes;
    // The whole list is compared, so number, order and text all count. The percentage checks stop
    // at the first failure: -2 and -30 give an amount of 6, which passes, then only the
    // day-and-overtime message appears. With 0.5 and 200 the amount is 10, so the day-pay check is
    // reached.
    std::vector<String> expected;
  } cases[] = {
      {"a valid row", u"IS", {}, {}},
      {"a fund that does not exist", u"IS", {{u"FundCode", S(u"F9")}}, {notFound(u"FundCode", u"F9")}},
      {"no start date: no comparison with the end", u"IS",
       {{u"StartDate", Variant::UInt32(0)}, {u"EndDate", FundSetupDay(2020, 1, 1)}},
       {noStart}},
      {"a start after the end", u"IS", {{u"StartDate", FundSetupDay(2026, 1, 1)}}, {endBeforeStart}},
      {"the start on the end", u"IS", {{u"StartDate", FundSetupDay(2025, 12, 31)}}, {}},
      {"no end is never compared", u"IS",
       {{u"StartDate", FundSetupDay(2026, 1, 1)}, {u"EndDate", Variant::UInt32(0)}}, {}},
      {"a criterion fund that does not exist", u"IS", {{u"CriteriaFund", S(u"F8")}},
       {notFound(u"CriteriaFund", u"F8")}},
      {"a criterion fund that exists", u"IS", {{u"CriteriaFund", S(u"F2")}}, {}},
      {"no day pay: a percentage of 0 ends the chain", u"IS",
       {{u"FundPerCent", F(0)}, {u"PercentDaypay", F(0)}, {u"PercentDayAndOvertime", F(5)}},
       {outOfRange(u"Amount")}},
      {"a percentage of 150 refused", u"IS", {{u"FundPerCent", F(0)}}, {outOfRange(u"Amount")}},
      {"a percentage of 100 passes", u"IS",
       {{u"PercentDaypay", F(20)}, {u"FundPerCent", F(1)}}, {}},
      {"a day-and-overtime percentage below zero", u"IS",
       {{u"PercentDaypay", F(-30)}, {u"PercentDayAndOvertime", F(-2)}},
       {u"\"" + Label(u"PercentDayAndOvertime") + u"\" þarf að stærra en 0."}},
      {"a day-pay percentage above 100", u"IS",
       {{u"PercentDayAndOvertime", F(0.5)}, {u"PercentDaypay", F(200)}},
       {outOfRange(u"PercentDaypay")}},
      {"type 0 refuses the amount it cleared", u"IS", {{u"AmountType", I(0)}}, {notPositive}},
      {"type 0 with an amount entered", u"IS", {{u"AmountType", I(0)}, {u"Amount", F(500)}}, {}},
      {"type 3 with an amount below zero", u"IS", {{u"AmountType", I(3)}, {u"Amount", F(-5)}},
       {notPositive}},
      {"type 3 with an amount of almost zero", u"IS",
       {{u"AmountType", I(3)}, {u"Amount", F(0.00005)}}, {notPositive}},
      {"an empty national id where ids are checked", u"IS", {{u"SSNumber", S(u"")}}, {badId}},
      {"a wrong national id where ids are checked", u"IS", {{u"SSNumber", S(u"0101302999")}}, {badId}},
      {"an empty national id where every id passes", u"GB", {{u"SSNumber", S(u"")}}, {}},
      {"a bank that does not exist", u"IS", {{u"BankCode", S(u"0999")}},
       {notFound(u"BankCode", u"0999")}},
      {"no account and no account group", u"IS",
       {{u"BankAccount", S(u"")}, {u"BankAccGroup", S(u"  ")}},
       {notFilled(u"BankAccount"), notFilled(u"BankAccGroup")}},
      {"every check of its own at once", u"IS",
       {{u"FundCode", S(u"F9")}, {u"StartDate", Variant::UInt32(0)}, {u"CriteriaFund", S(u"F8")},
        {u"AmountType", I(0)}, {u"SSNumber", S(u"")}, {u"BankCode", S(u"")},
        {u"BankAccount", S(u"")}, {u"BankAccGroup", S(u"")}},
       {notFound(u"FundCode", u"F9"), noStart, notFound(u"CriteriaFund", u"F8"), notPositive, badId,
        notFound(u"BankCode", u""), notFilled(u"BankAccount"), notFilled(u"BankAccGroup")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Must be in place before the validation below, as the country decides whether the empty
    // national id is refused (IS) or passes (GB). It lasts until the end of this iteration.
    test_support::ScopedCountry country(c.country);
    Enter(valid);
    for (const auto& [name, value] : c.changes) setups->vqFieldByName(name)->SetAsVariant(value);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *setups).text), c.expected);
    setups->Cancel();
  }
}

TEST_F(FundAmountSetup, RowsAreNumberedWithinTheirFund) {
  // The row below has no national id, which would be refused under IS and stop the post.
  test_support::ScopedCountry country(u"GB");
  const FundSetupValues row = {{u"StartDate", FundSetupDay(2025, 1, 1)},
                               {u"AmountType", I(0)},
                               {u"Amount", F(10)},
                               {u"BankCode", S(u"0101")},
                               {u"BankAccount", S(u"26")},
                               {u"BankAccGroup", S(u"1")}};
  std::vector<std::pair<String, int32_t>> numbered;
  // Coming back to F1 after F2 shows that a fund's numbering continues where it left off.
  for (const char16_t* fund : {u"F1", u"F2", u"F1"}) {
    Enter(row);
    setups->Obj()->FundCode()->SetAsString(fund);
    setups->Post();
    // The number is read only once the row has been posted.
    numbered.emplace_back(fund, setups->Obj()->SequenceNumber()->GetAsInteger());
  }
  EXPECT_NE(numbered[0].second, 0);
  // A single counter over all funds would fail here, since F2 has to start at the number F1
  // started at. The numbers themselves are not fixed, only that they start above or below zero and
  // grow within a fund.
  EXPECT_EQ(numbered[1].second, numbered[0].second);
  EXPECT_GT(numbered[2].second, numbered[0].second);
}

TEST_F(FundAmountSetup, ASalaryListSetupRowReadsBackThroughItsClass) {
  InsertRow<TTableORSalaryListFundSetup>(*database, {{u"CalcType", I(2)},
                                                     {u"MemberShipCompany", S(u"VR")},
                                                     {u"FundCode", S(u"F1")},
                                                     {u"StartDate", FundSetupDay(2025, 1, 1)},
                                                     {u"Percent", F(1.5)}});
  // A second table object reads the row, so the values come from the table and not from the object
  // that wrote them.
  auto salaryList = database->Factory<TTableORSalaryListFundSetup>();
  salaryList->Open();
  salaryList->First();
  // The reference belongs to the table object, which has to stay alive while the row is read.
  const ORSalaryListFundSetupObject& row = *salaryList->Obj();
  EXPECT_EQ(row.CalcType()->GetAsInteger(), 2);
  EXPECT_EQ(row.MemberShipCompany()->GetAsString(), u"VR");
  EXPECT_EQ(row.FundCode()->GetAsString(), u"F1");
  EXPECT_EQ(row.StartDate()->GetAsDate(), PackDateRec(2025, 1, 1));
  EXPECT_DOUBLE_EQ(row.Percent()->GetAsFloat(), 1.5);
}

}  // namespace
}  // namespace brennic::test
