// Pay-table versions found by date on the descending index, their pay-code lines, an employee's
// current work period and the day-work rates.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/pay_table_dates.h"
#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using test::RaisedText;

using test::Day;

// The expected messages get their dates from the same conversion as the program's date texts, so
// they do not fix a date format of their own.
String DateText(uint32_t date) { return FromAnsi(DateRecToStr(date)); }

// The constructor stores two versions of pay table T1, which the tests look up by date, by id or
// through an employee's salary code. Many checks read the shared tables afterwards, because the
// lookups leave them on the row they found.
class PayTables : public test::PlannedCompanyTest {
 protected:
  PayTables()
      // A line's pay code brings its description from the general pay codes.
      : PlannedCompanyTest({u"PRPTHEAD", u"PRPTLINE", u"GEEMPL", u"PREMPWP", u"GECTRLN", u"GEDEFREC", u"GEDEFHEA", u"NATION",
                            u"GEMEMO", u"PRGENPC"}) {
    // Versions of T1 from 1 January and 1 July, with neighbours of other numbers on both sides.
    Head(u"T0", Day(2024, 9, 1));
    january = Head(u"T1", Day(2024, 1, 1));
    july = Head(u"T1", Day(2024, 7, 1));
    Head(u"T2", Day(2020, 1, 1));
    Line(january, 1, u"100", 480000);
    Line(july, 1, u"100", 500000);
    // Code 101 exists only in the July version, so the same question has an answer in July and
    // none in March.
    Line(july, 2, u"101", 3100);
  }

  int32_t Head(const char16_t* number, uint32_t from) {
    return test::InsertRowInto(tables::PrPayTableHeadTable(*database),
                               {{u"Number", Variant::Str(number)}, {u"FromDate", Variant::UInt32(from)}});
  }
  void Line(int32_t head, int32_t sequence, const char16_t* payCode, double rate) {
    test::InsertRowInto(tables::PrPayTableLineTable(*database),
                        {{u"HeadId", Variant::Integer(head)},
                         {u"SequenceNumber", Variant::Integer(sequence)},
                         {u"GeneralPaymentCode", Variant::Str(payCode)},
                         {u"UnitRate", Variant::Double(rate)}});
  }
  // The salary code is the number of the employee's pay table, T1 in these tests.
  void Employee(const char16_t* number, const char16_t* salaryCode) {
    test::InsertRowInto(tables::GeEmployeeTable(*database),
                        {{u"Number", Variant::Str(number)}, {u"SalaryCode", Variant::Str(salaryCode)}});
  }
  void Period(const char16_t* employee, uint32_t from, double hours, double ratio) {
    test::InsertRowInto(tables::PrEmployeeWorkPeriodTable(*database),
                        {{u"Employee", Variant::Str(employee)}, {u"DateFrom", Variant::UInt32(from)},
                         {u"WorkHours", Variant::Double(hours)}, {u"JobRatio", Variant::Double(ratio)}});
  }
  // Reads the id from the shared head table, so it tells which version the last lookup stopped at.
  // It has meaning only after a lookup that found one.
  int32_t HeadOnTable() {
    return tables::PrPayTableHeadTable(*database).vqFieldByName(u"RecordId")->GetAsInteger();
  }

  int32_t january = 0;
  int32_t july = 0;
};

TEST_F(PayTables, TheVersionValidAtADateIsTheNewestThatStartsOnOrBeforeIt) {
  struct Case {
    uint32_t toDate;
    int32_t version;  // 0: none
  } cases[] = {
      {Day(2024, 3, 15), january},
      {Day(2024, 7, 1), july},
      {kNoDateLimit, july},
      {Day(2023, 12, 31), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toDate);
    // With false as the last argument a missing version is only reported by the result; with true
    // it raises, as checked below.
    ASSERT_EQ(database->PrPayTableHeadExists(u"T1", c.toDate, false), c.version != 0);
    if (c.version != 0) {
      EXPECT_EQ(HeadOnTable(), c.version);
    }
  }
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrPayTableHeadExists(u"T1", Day(2023, 12, 31), true); })),
            ToUtf8(u"Launatafla T1 " + DateText(Day(2023, 12, 31)) + u" er ekki til"));
  // Without a date limit the date text is empty, which leaves two blanks in the message.
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrPayTableHeadExists(u"T9", kNoDateLimit, true); })),
            "Launatafla T9  er ekki til");
}

TEST_F(PayTables, OnlyTheNewestVersionOfANumberIsNotOld) {
  EXPECT_TRUE(database->PayTableHeadIsOldVersion(january));
  EXPECT_FALSE(database->PayTableHeadIsOldVersion(july));
  // An id that does not exist is not called old.
  EXPECT_FALSE(database->PayTableHeadIsOldVersion(9999));
}

TEST_F(PayTables, PayCodeLinesOfTheVersionAndOfTheEmployeesNewestTable) {
  EXPECT_TRUE(database->PrPayTableLineExists(u"T1", Day(2024, 3, 15), u"100", true));
  // The rate of 480000 shows that the line came from the January version; July has 500000 for the
  // same code.
  EXPECT_EQ(tables::PrPayTableLineTable(*database).vqFieldByName(u"UnitRate")->GetAsFloat(), 480000);
  EXPECT_FALSE(database->PrPayTableLineExists(u"T1", Day(2024, 3, 15), u"101", false));
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrPayTableLineExists(u"T1", Day(2024, 3, 15), u"101", true); })),
            ToUtf8(u"Launatafla T1 " + DateText(Day(2024, 3, 15)) + u" Launaliður 101 er ekki til"));
  // No version at the date: false without raising.
  EXPECT_FALSE(database->PrPayTableLineExists(u"T1", Day(2023, 1, 1), u"100", true));
  Employee(u"E1", u"T1");
  EXPECT_TRUE(database->PrPayTablePayCodeExists(u"E1", u"101", true));
  // An unknown employee gives false even though raising was asked for. Only a code missing from a
  // known employee's table raises.
  EXPECT_FALSE(database->PrPayTablePayCodeExists(u"E9", u"101", true));
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrPayTablePayCodeExists(u"E1", u"102", true); })),
            "Launatafla hjá E1 Númer T1, launaliður 102 er ekki til");
}

TEST_F(PayTables, WholeYearsAndDaysOfTheCurrentWorkPeriod) {
  Period(u"E1", Day(2010, 1, 1), 160, 100);
  // The newest period counts, not the one from 2010. That holds even before it starts: on 1 March
  // 2015 the answer is 0, where the older period would give 5.
  Period(u"E1", Day(2015, 3, 20), 173.33, 100);
  struct Case {
    uint32_t at;
    // Years go by month and not by day. On 1 March 2024 the result is already 9, although the
    // period began on the 20th; in February it is 8.
    int32_t years;
  } cases[] = {{Day(2024, 3, 1), 9}, {Day(2024, 3, 31), 9}, {Day(2024, 2, 1), 8},
               {Day(2015, 3, 1), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    EXPECT_EQ(database->PrEmployeeWorkPeriodInYears(u"E1", static_cast<int32_t>(c.at)), c.years);
  }
  EXPECT_EQ(database->PrEmployeeWorkPerdioInDays(u"E1", static_cast<int32_t>(Day(2015, 3, 30))), 10);
  // A date before the start gives 0 days, not a negative number.
  EXPECT_EQ(database->PrEmployeeWorkPerdioInDays(u"E1", static_cast<int32_t>(Day(2015, 3, 1))), 0);
  EXPECT_EQ(database->PrEmployeeWorkPeriodInYears(u"E9", -1), 0);
}

TEST_F(PayTables, TheJobRatioIsRoundedAndAtMostAFullJob) {
  const struct {
    const char16_t* employee;
    double ratio;
    double expected;
  } cases[] = {{u"R1", 100.004, 100}, {u"R2", 250, 100}, {u"R3", 62.5, 62.5}, {u"R4", 33.336, 33.34}};
  for (const auto& c : cases) {
    Period(c.employee, Day(2020, 1, 1), 0, c.ratio);
    EXPECT_DOUBLE_EQ(database->PrEmployeeRegisteredJobRatio(c.employee), c.expected);
  }
  EXPECT_EQ(database->PrEmployeeRegisteredJobRatio(u"R9"), 0);
}

TEST_F(PayTables, DayWorkRatesFromThePayTableOrFromTheMonthlyRateAndTheDuty) {
  Employee(u"E1", u"T1");
  Employee(u"E2", u"T1");
  Period(u"E1", Day(2020, 1, 1), 173.33, 100);
  // The working hours are 0, so no rate can be worked out by dividing. The result is 0, or an
  // exception when one is asked for.
  Period(u"E2", Day(2020, 1, 1), 0, 100);
  // The monthly rate of the July version divided by the working hours: 500000 / 173.33 = 2884.67
  // after rounding.
  EXPECT_DOUBLE_EQ(database->PrVirtualDayPayRate(u"E1", false), 2884.67);
  EXPECT_EQ(database->PrVirtualDayPayRate(u"E2", false), 0);
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrVirtualDayPayRate(u"E2", true); })),
            "Mistókst að bakreikna DV taxta á launþega E2, vantar mánaðartaxta eða vinnuskyldu");
  EXPECT_DOUBLE_EQ(database->PrDayPayRate(u"E1", kNoDateLimit, true), 3100);
  // The January version has no day-work line: its own message comes first.
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrDayPayRate(u"E1", Day(2024, 3, 1), true); })),
            ToUtf8(u"Launatafla T1 " + DateText(Day(2024, 3, 1)) + u" Launaliður 101 er ekki til"));
  // Before the first version the line lookup returns false without raising, so the message is the
  // one of the day rate itself.
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrDayPayRate(u"E1", Day(2023, 3, 1), true); })),
            "Mistókst að finnda DV taxta á launþega E1");
  EXPECT_EQ(database->PrDayPayRate(u"E1", Day(2023, 3, 1), false), 0);
  // An unknown employee raises even when the last argument is false, which only silences a missing
  // rate.
  EXPECT_NE(RaisedText([&] { database->PrDayPayRate(u"E9", kNoDateLimit, false); }),
            u"(nothing raised)");
}

}  // namespace
}  // namespace brennic
