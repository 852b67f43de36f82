// The company's accounting periods as the company services read them; the rest of the period
// questions come with the period lookups.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"

namespace brennic {

int32_t TvqDefaultDatabase::LastAccountPeriodId() {
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  periods.SetIndexNumber(2);  // the periods in calendar order
  periods.Last();
  if (periods.IsEmpty()) return 0;
  return StrToIntDef(periods.vqFieldByName(u"PeriodId")->GetAsString(), 0);
}

}  // namespace brennic
