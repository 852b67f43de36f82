// Salary statements, extra jobs and contract rates: their checks.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "support/collected_validation.h"
#include "support/scoped_country.h"
#include "tables/payroll_rows_fixture.h"
#include "tables/pr/salary_statement_tables.h"
#include "tables/pr/small_payroll_registers.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Feeds rows that break one rule at a time to three payroll registers and compares the refusal,
// with accepted rows beside them to mark where each rule ends. The constructor plants what the
// rows may refer to: a title pay table 10, an ordinary pay table 11, pay code 100 and item VT1.
// Each case inserts a row into its table, fills in the typed values, validates and cancels, so the
// three tables can be opened once and shared. Two situations stand apart: a row with several
// faults at once, and a year that cannot be read as a number.
class PayrollRegisters : public PayrollRowsTest {
 protected:
  PayrollRegisters()
      : PayrollRowsTest({u"PRRSK201", u"PREMPEXJ", u"PRPROJEC", u"PRPTHEAD", u"PRGENPC", u"INITEMS",
                         u"CURHEADS", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // Tables 10 and 11 differ only in number and in the title mark, so a refusal of 10 where 11
    // passes comes from that mark.
    AddPlainRow(IDTABLEPRPAYTABLEHEAD, {{u"Number", S(u"10")},
                                        {u"FromDate", Variant::UInt32(PayrollDay(2024, 1, 1))},
                                        {u"IsTitle", Variant::Boolean(true)}});
    AddPlainRow(IDTABLEPRPAYTABLEHEAD,
                {{u"Number", S(u"11")}, {u"FromDate", Variant::UInt32(PayrollDay(2024, 1, 1))}});
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"100")}});
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", S(u"VT1")}});
  }
  // As a member it is set up before the constructor body adds its rows, and it ends before the
  // base fixture is torn down.
  const test_support::ScopedCountry iceland{u"IS"};
};

TEST_F(PayrollRegisters, EachRegisterRefusesWhatItsRulesForbid) {
  auto statements = Open<TTablePrRsk201>();
  auto jobs = Open<TTablePrEmployeeExtraJob>();
  auto rates = Open<TTablePrProject>();
  // The day limit follows the year: 2024 is a leap year and allows 366 in both fields, 2023 stops
  // at 365. The bad national id differs from the good one only in its ninth digit, the check
  // digit. Weighting the first eight digits by 3, 2, 7, 6, 5, 4, 3, 2 gives 47, which leaves 3
  // modulo 11, and 11 - 3 = 8, so a 7 there fails.
  const struct {
    const char* name;
    // A reference into the tables opened above, which therefore have to outlive this array.
    TvqTable& table;
    TypedFieldValues values;
    const char16_t* refusal;
  } cases[] = {
      {"a leap year's 366 days",
       *statements,
       {{u"Year", u"2024"},
        {u"ESSNumber", u"0101302989"},
        {u"RSKField83", u"366"},
        {u"RSKField87", u"366"}},
       u""},
      {"366 days of a common year",
       *statements,
       {{u"Year", u"2023"}, {u"ESSNumber", u"0101302989"}, {u"RSKField83", u"366"}},
       u"Reitur 83 verður að vera á bilinu 0 - 365. #3040090"},
      {"days below 0",
       *statements,
       {{u"Year", u"2023"}, {u"ESSNumber", u"0101302989"}, {u"RSKField87", u"-1"}},
       u"Reitur 87 verður að vera á bilinu 0 - 365. #3040091"},
      {"0 and 52 weeks",
       *statements,
       {{u"Year", u"2023"}, {u"ESSNumber", u"0101302989"}, {u"RSKField12", u"52"}},
       u""},
      {"53 weeks",
       *statements,
       {{u"Year", u"2023"}, {u"ESSNumber", u"0101302989"}, {u"RSKField12", u"53"}},
       u"Vikur alls verða að vera á bilinu 0 - 52. #3040089"},
      {"-1 weeks",
       *statements,
       {{u"Year", u"2023"}, {u"ESSNumber", u"0101302989"}, {u"RSKField12", u"-1"}},
       u"Vikur alls verða að vera á bilinu 0 - 52. #3040089"},
      {"a bad national id",
       *statements,
       {{u"Year", u"2023"}, {u"ESSNumber", u"0101302979"}},
       u"Kennitalan: 0101302979 er ekki lögleg. #3040088"},
      {"an active job on a pay table", *jobs, {{u"Active", u"True"}, {u"SalaryCode", u"11"}}, u""},
      {"an active job on a title table",
       *jobs,
       {{u"Active", u"True"}, {u"SalaryCode", u"10"}},
       u"Innslegin launatafla er af gerðinni fyrirsögn. #3048026"},
      {"an inactive job on a title table",
       *jobs,
       {{u"Active", u"False"}, {u"SalaryCode", u"10"}},
       u""},
      {"an active job without a pay table",
       *jobs,
       {{u"Active", u"True"}},
       u"Slá verður inn launatöflu #3042764"},
      {"an active job on no pay table",
       *jobs,
       {{u"Active", u"True"}, {u"SalaryCode", u"12"}},
       u"Innslegin launatafla er ekki til. #3011214"},
      {"a rate of an item and a code",
       *rates,
       {{u"ItemCode", u"VT1"}, {u"PaymentCode", u"100"}},
       u""},
      {"a rate of no item",
       *rates,
       {{u"ItemCode", u"VT9"}, {u"PaymentCode", u"100"}},
       u"Þessi Verktaxti er ekki til. #3041287"},
      {"a rate of no code",
       *rates,
       {{u"ItemCode", u"VT1"}, {u"PaymentCode", u"101"}},
       u"Þessi launaliður er ekki til. #3041289"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.table.Insert();
    Fill(c.table, c.values);
    // An empty expected text means the row is accepted. Title table 10 is refused on an active job
    // and accepted on an inactive one, so the job's pay table is checked only while the job is
    // active.
    ExpectRefusal(c.table, c.refusal);
    c.table.Cancel();
  }
  // A contract rate without item and code is told both, on the item code.
  rates->Insert();
  // Collects all the messages of one validation, where the loop above has a single refusal per
  // row. The result is used after the row is cancelled.
  const CollectedValidation empty = CollectValidation(*database, *rates);
  rates->Cancel();
  // The vector comparison also fixes the order, the item before the code.
  EXPECT_EQ(CollectedMessages(empty.text),
            (std::vector<String>{u"Slá verður inn verktaxta #3041286",
                                 u"Slá verður inn launalið #3041288"}));
  EXPECT_EQ(empty.focus, u"ItemCode");
}

TEST_F(PayrollRegisters, AStatementYearThatIsNoNumberRaisesTheConversionError) {
  auto statements = Open<TTablePrRsk201>();
  statements->Insert();
  // The national id is a good one, so the year is the only fault on the row.
  Fill(*statements, {{u"Year", u"20x4"}, {u"ESSNumber", u"0101302989"}});
  const String refusal = Refusal(*statements);
  // Looks just for the typed text inside the message, since this refusal comes from the number
  // conversion and not from one of the register's own rules.
  EXPECT_NE(refusal.find(u"20x4"), String::npos) << ToUtf8(refusal);
  statements->Cancel();
}

}  // namespace
}  // namespace brennic::test
