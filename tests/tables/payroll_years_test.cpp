// The payroll years and the department rates: which rates each shows under the company's
// settings and which it checks.
#include <gtest/gtest.h>

#include "companydb/database_cache.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "support/field_values.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/pr_year_table.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::S;

// PERSISTENT: control numbers.
constexpr int32_t kRatesByDepartment = 42, kFinancialSectorTax = 132,
                  kFinancialSectorTaxByDepartment = 133;

// Plants the single year 2015 and gives tests one call to set the four settings that decide where
// the rates are kept: on the payroll year or on the department rows. It installs the message hook
// itself because it builds directly on the planned tables fixture.
class PayrollYears : public PlannedTablesTest {
 protected:
  PayrollYears()
      : PlannedTablesTest({u"PRYEAR", u"PRTRGD1", u"GECTRLN", u"GECTRLS", u"GEDIM1", u"USERS"}) {
    // With the id at the end of each formatted message, a case can expect either the whole text or
    // just the id, as in "#3011381".
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    AddPlainRow(IDTABLEPRYEAR, {{u"Year", S(u"2015")}});
  }
  // The hook outlives the fixture unless it is cleared, and the messages of later tests would then
  // carry ids as well.
  ~PayrollYears() override { MessageFormatHook = nullptr; }

  // Called once per case, so it writes all four settings each time and nothing is left over from
  // the case before. The parameters share one type, so the compiler will not notice two of them
  // swapped.
  void Settings(int32_t dim1, int32_t byDepartment, int32_t financial, int32_t financialByDim) {
    database->SetGeCtrlNumber(kGeDim1, dim1);
    // The switch is remembered until the next log-on.
    database->DatabaseCache().PutVisibleMap(kGeDim1, dim1 != 0);
    // These three are only stored; unlike the dimension switch they need no second write to take
    // effect within a test.
    database->SetGeCtrlNumber(kRatesByDepartment, byDepartment);
    database->SetGeCtrlNumber(kFinancialSectorTax, financial);
    database->SetGeCtrlNumber(kFinancialSectorTaxByDepartment, financialByDim);
  }
};

TEST_F(PayrollYears, TheRatesAreCheckedWhereTheCompanyKeepsThem) {
  struct Case {
    const char* name;
    bool departments;  // the department table, else the payroll year
    int32_t byDepartment, financial, financialByDim;
    TypedFieldValues values;
    const char16_t* refusal;  // empty: accepted
  };
  // The smallest row both tables accept under their basic settings: a year that exists and a rate
  // within the limits.
  const TypedFieldValues fine{{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"6"}};
  // Decimals are typed with a comma, so "10,5" is 10.5. The cases place the main rate above 0 and
  // up to 10 inclusive: 0.0000001 and 10 pass, while 0, -1 and 10.5 do not. The financial-sector
  // rate may be zero or 1 to 10, and 0.00005 still counts as zero where 0.5 is refused. Moving a
  // rate to the departments moves its check too: with byDepartment at 1, a 2016 year row without
  // any rate passes, while a department row for 2016 needs its rate from July.
  const Case cases[] = {
      {"a rate of 6", false, 0, 0, 0, fine, u""},
      {"no year", false, 0, 0, 0, {{u"Year", u" "}, {u"Tryggingagjaldsprosenta", u"6"}},
       u"Slá verður inn launaár. #3011379"},
      {"a rate of 0", false, 0, 0, 0, {{u"Year", u"2015"}}, u"#3011381"},
      {"a rate of 10.5", false, 0, 0, 0, {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"10,5"}},
       u"Tryggingagjaldsprósenta á að vera stærri en 0. #3011381"},
      {"a rate of -1", false, 0, 0, 0, {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"-1"}},
       u"#3011381"},
      {"a rate of 10", false, 0, 0, 0, {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"10"}},
       u""},
      {"a rate of 0.0000001", false, 0, 0, 0,
       {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"0,0000001"}}, u""},
      {"2016 without a rate from July", false, 0, 0, 0,
       {{u"Year", u"2016"}, {u"Tryggingagjaldsprosenta", u"6"}},
       u"Fyrir launaárin 2009 og 2016 verður að slá inn trgj.prósentu sem gildir frá 1. júlí "
       u"#3043420"},
      {"2009 with a rate from July", false, 0, 0, 0,
       {{u"Year", u"2009"}, {u"Tryggingagjaldsprosenta", u"6"},
        {u"TryggingagjaldsprFra1Juli2009", u"7"}},
       u""},
      {"rates by department leave the year's unchecked", false, 1, 0, 0, {{u"Year", u"2016"}}, u""},
      {"a financial-sector rate of 0.00005", false, 0, 1, 0,
       {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"6"},
        {u"FinancialSectorTaxPercentage", u"0,00005"}},
       u""},
      {"a financial-sector rate of 0.5", false, 0, 1, 0,
       {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"6"},
        {u"FinancialSectorTaxPercentage", u"0,5"}},
       u"Fjársýsluskattsprósenta á annaðhvort að vera núll eða tala á bilinu 1-10 (prósentutala). "
       u"#3033130"},
      {"a financial-sector rate of 11", false, 0, 1, 0,
       {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"6"},
        {u"FinancialSectorTaxPercentage", u"11"}},
       u"#3033130"},
      {"a financial-sector rate of 1", false, 0, 1, 0,
       {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"6"},
        {u"FinancialSectorTaxPercentage", u"1"}},
       u""},
      {"a financial-sector rate by department is not the year's", false, 0, 1, 1,
       {{u"Year", u"2015"}, {u"Tryggingagjaldsprosenta", u"6"},
        {u"FinancialSectorTaxPercentage", u"11"}},
       u""},
      {"department rates of a known year", true, 1, 0, 0, fine, u""},
      {"department rates of an unknown year", true, 1, 0, 0,
       {{u"Year", u"2014"}, {u"Tryggingagjaldsprosenta", u"6"}},
       u"Innslegið launaár er ekki til. #3011380"},
      {"department rates without a year", true, 1, 0, 0, {{u"Year", u""}}, u"#3011379"},
      {"a department rate of 0", true, 1, 0, 0, {{u"Year", u"2015"}}, u"#3011381"},
      {"department rates unchecked while the year holds them", true, 0, 0, 0, {{u"Year", u"2015"}},
       u""},
      {"a department's 2016 without a rate from July", true, 1, 0, 0,
       {{u"Year", u"2016"}, {u"Tryggingagjaldsprosenta", u"6"}}, u"#3043417"},
      {"a department's financial-sector rate of 11", true, 0, 1, 1,
       {{u"Year", u"2015"}, {u"FinancialSectorTaxPercentage", u"11"}}, u"#3033130"},
      {"a department's financial-sector rate unchecked", true, 0, 1, 0,
       {{u"Year", u"2015"}, {u"FinancialSectorTaxPercentage", u"11"}}, u""},
  };
  // Department rows must name a year that exists, so 2016 is planted for the case that should fail
  // on the July rate instead. 2014 stays absent for the unknown-year case.
  AddPlainRow(IDTABLEPRYEAR, {{u"Year", S(u"2016")}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Departments are switched on for all these cases; what varies is which rates are kept by
    // department.
    Settings(1, c.byDepartment, c.financial, c.financialByDim);
    // Held by the base type because the two tables share the field names used in the cases. It is
    // opened only after the settings are in place.
    std::unique_ptr<TvqTable> table;
    if (c.departments) {
      table = Open<TTablePrTrgjaldDimension1>();
    } else {
      table = Open<TTablePrYear>();
    }
    table->Insert();
    Fill(*table, c.values);
    ExpectRefusal(*table, c.refusal);
    table->Cancel();
  }
}

// A rate moves to the department rows only when departments are in use and its own by-department
// setting is on. With dim1 0 and byDepartment 1, for example, the main rates stay on the year. The
// financial-sector rate also needs its tax switched on before either table shows it.
TEST_F(PayrollYears, EachTableShowsTheRatesItKeeps) {
  struct Case {
    const char* name;
    int32_t dim1, byDepartment, financial, financialByDim;
    // Shown on the year: the two social-security rates, the financial-sector rate; then the
    // same on the department rows.
    bool yearRates, yearFinancial, departmentRates, departmentFinancial;
  };
  const Case cases[] = {
      {"nothing by department", 1, 0, 0, 0, true, false, false, false},
      {"rates by department", 1, 1, 0, 0, false, false, true, false},
      {"rates by department without departments", 0, 1, 0, 0, true, false, false, false},
      {"the financial-sector tax", 1, 0, 1, 0, true, true, false, false},
      {"the financial-sector tax by department", 1, 0, 1, 1, true, false, false, true},
      // Where it shows it is not checked, and where it is checked it is hidden.
      {"the financial-sector tax by department without departments", 0, 0, 1, 1, true, true,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.dim1, c.byDepartment, c.financial, c.financialByDim);
    // Both tables are opened again for each case, after the settings change. No row is inserted,
    // because visibility is asked of the field and not of a value.
    auto years = Open<TTablePrYear>();
    auto departments = Open<TTablePrTrgjaldDimension1>();
    const auto shown = [](TvqTable& table, const char16_t* field) {
      return table.vqFieldByName(field)->VisibleSystemState();
    };
    EXPECT_EQ(shown(*years, u"Tryggingagjaldsprosenta"), c.yearRates);
    // The rate from July shares its flag with the main rate: the two are shown or hidden together.
    EXPECT_EQ(shown(*years, u"TryggingagjaldsprFra1Juli2009"), c.yearRates);
    EXPECT_EQ(shown(*years, u"FinancialSectorTaxPercentage"), c.yearFinancial);
    EXPECT_EQ(shown(*departments, u"Tryggingagjaldsprosenta"), c.departmentRates);
    EXPECT_EQ(shown(*departments, u"TryggingagjaldsprFra1Juli2009"), c.departmentRates);
    EXPECT_EQ(shown(*departments, u"FinancialSectorTaxPercentage"), c.departmentFinancial);
    // The two tables use the same words from separate catalogue entries, so only the ids 3043419
    // and 3043416 tell the labels apart. The label is checked whether or not the field is shown.
    EXPECT_EQ(years->vqFieldByName(u"TryggingagjaldsprFra1Juli2009")->DisplayLabel(),
              u"Trgj.prós frá 1. júlí #3043419");
    EXPECT_EQ(departments->vqFieldByName(u"TryggingagjaldsprFra1Juli2009")->DisplayLabel(),
              u"Trgj.prós frá 1. júlí #3043416");
  }
}

}  // namespace
}  // namespace brennic::test
