// Step 389: the accounting period and the payroll year 2018 follow a last row of 2017, or start
// an empty table.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/ge/account_period_table.h"
#include "tables/pr/pr_year_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"

namespace brennic {
namespace {

// Positions the table on its last row by its index 1; true when that row is missing or holds
// the previous year in the given field.
bool FollowsLastYear(TvqTable& table, const char16_t* yearField) {
  table.SetIndexNumber(1);
  table.Last();
  return table.IsEmpty() || FieldOf(table, yearField).GetAsString() == u"2017";
}

}  // namespace

void Step389Year2018(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableGeAccountPeriod> periods = database.Factory<TTableGeAccountPeriod>();
  if (FollowsLastYear(*periods, u"PeriodId")) {
    periods->Insert();
    FieldOf(*periods, u"PeriodId").SetAsString(u"2018");
    FieldOf(*periods, u"FromDate").SetAsDate(PackDateRec(2018, 1, 1));
    FieldOf(*periods, u"ToDate").SetAsDate(PackDateRec(2018, 12, 31));
    periods->Post();
  }
  const std::unique_ptr<TTablePrYear> years = database.Factory<TTablePrYear>();
  if (FollowsLastYear(*years, u"Year")) {
    years->Insert();
    FieldOf(*years, u"Year").SetAsString(u"2018");
    FieldOf(*years, u"Tryggingagjaldsprosenta").SetAsFloat(6.85);
    FieldOf(*years, u"TryggingagjaldsprFra1Juli2009").SetAsFloat(6.85);
    FieldOf(*years, u"FinancialSectorTaxPercentage").SetAsFloat(5.5);
    years->Post();
  }
}

}  // namespace brennic
