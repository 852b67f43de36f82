// The department-account links and the accounting period of a date.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"

namespace brennic {

bool TvqDefaultDatabase::Dimension1AndGLAccountsConnected() {
  TvqTable& links = tables::GLDimAccountTable(*this);
  links.SetIndexNumber(0);
  links.CancelRange();
  links.First();
  return !links.Eof();
}

int32_t TvqDefaultDatabase::AccountPeriodIdForDate(TDateTime date, bool firstWhenZero) {
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  periods.SetIndexNumber(3);
  auto periodId = [&] {
    return StrToIntDef(periods.vqFieldByName(u"PeriodId")->GetAsString(), 0);
  };
  if (date == 0) {
    if (!firstWhenZero) return 0;
    periods.First();
    return periods.IsEmpty() ? 0 : periodId();
  }
  // The first period ending on or after the date holds it unless it starts after it.
  periods.FindNearest({Variant::Date(date)}, true);
  if (periods.Eof() || periods.IsEmpty()) return 0;
  const uint32_t day = DateTimeToDateRec(date);
  if (periods.vqFieldByName(u"ToDate")->GetAsDate() < day) return 0;
  if (periods.vqFieldByName(u"FromDate")->GetAsDate() > day) return 0;
  return periodId();
}

}  // namespace brennic
