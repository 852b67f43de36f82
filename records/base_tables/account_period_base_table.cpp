#include "records/base_tables/account_period_base_table.h"

#include <memory>

#include "db/table_ids.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

TBaseTableGeAccountPeriod::TBaseTableGeAccountPeriod() {
  SetTableName(u"GEPERIOD.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACCOUNTPERIODS);
}

void TBaseTableGeAccountPeriod::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = &static_cast<GeAccountPeriodObject&>(
      LinkObjToFields(std::make_unique<GeAccountPeriodObject>()));
}

}  // namespace brennic
