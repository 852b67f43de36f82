// A company that keeps its social-security tax rates per department, through the upgrade: the
// period 2025 the year fixes add opens payroll year 2025 (the first time in payroll is finished),
// the fixes give that year every company's rates, the department-rate row stays as it was, and
// afterwards the classes check the rates on the department rows and not on the years.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/pr/pr_year_table.h"
#include "tables/validation_refusal.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr char16_t kNoRate[] = u"Tryggingagjaldsprósenta á að vera stærri en 0.";

TEST(DepartmentRatesSample, TheDepartmentRowStaysAndItsRatesAreCheckedThere) {
  const UpgradedSample run(sample::DepartmentRatesPlan());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const String company = sample::kDepartmentRatesCompany;
  ExpectOnly({.table = u"PRTRGD1"}, company, run);
  ExpectOnly({.table = u"PRYEAR",
              .added = {{{u"Year", u"2025"},
                         {u"Tryggingagjaldsprosenta", u"6.35"},
                         {u"TryggingagjaldsprFra1Juli2009", u"6.35"},
                         {u"FinancialSectorTaxPercentage", u"5.5"}}}},
             company, run);
  EXPECT_EQ(ControlNumbers(run.after, company).at(u"GE-DATAVERSIONCONTROL"), 505);

  const TestInstallation copy = TestInstallation::CopyOf(run.after);
  {
    TvqDefaultDatabase database;
    ConnectToCompany(database, copy, company);
    auto rates = database.Factory<TTablePrTrgjaldDimension1>();
    rates->SetIndexNumber(1);
    ASSERT_TRUE(rates->Findkey({Variant::Str(sample::kRateDepartment), Variant::Str(u"2024")}));
    for (TvqField* rate : {rates->Obj()->Tryggingagjaldsprosenta(),
                           rates->Obj()->TryggingagjaldsprFra1Juli2009()}) {
      EXPECT_TRUE(rate->VisibleSystemState()) << ToUtf8(rate->FieldName());
    }
    ExpectRefusal(*rates, u"");
    rates->Edit();
    rates->Obj()->Tryggingagjaldsprosenta()->SetAsFloat(0);
    ExpectRefusal(*rates, kNoRate);
    rates->Cancel();

    // The years' rates are hidden and unchecked: 2024 has none, 2025 those of the year fixes.
    auto years = database.Factory<TTablePrYear>();
    years->SetIndexNumber(1);
    for (const char16_t* year : {u"2024", u"2025"}) {
      SCOPED_TRACE(ToUtf8(year));
      ASSERT_TRUE(years->Findkey({Variant::Str(year)}));
      EXPECT_FALSE(years->Obj()->Tryggingagjaldsprosenta()->VisibleSystemState());
      EXPECT_FALSE(years->Obj()->TryggingagjaldsprFra1Juli2009()->VisibleSystemState());
      years->Edit();
      years->Obj()->Tryggingagjaldsprosenta()->SetAsFloat(0);
      ExpectRefusal(*years, u"");
      years->Cancel();
    }
  }
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
