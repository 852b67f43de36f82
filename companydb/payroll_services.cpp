// The payroll services that the accounting periods rely on.
#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"

namespace brennic {

void TvqDefaultDatabase::CreatePayrollYear(TvqTable& period) {
  const TDateTypeRec to = DateRecParts(period.vqFieldByName(u"ToDate")->GetAsDate());
  // A payroll year is opened only by a period that ends on 31 December; one ending on 30 November
  // returns here.
  if (to.Month != 12 || to.Day != 31) return;
  const String year = period.vqFieldByName(u"PeriodId")->GetAsString();
  TvqTable& years = tables::PrYearTable(*this);
  years.SetIndexNumber(1);
  // A year that already has its row is left as it is, so repeated calls add nothing.
  if (years.Findkey({Variant::Str(year)})) return;
  years.Insert();
  try {
    years.vqFieldByName(u"Year")->SetAsString(year);
    years.Post();
  } catch (...) {
    years.Cancel();
    throw;
  }
}

}  // namespace brennic
