#include "tables/pr/pr_year_table.h"

#include <memory>

#include "db/table_ids.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

TTablePrYear::TTablePrYear() {
  SetTableName(u"PRYEAR.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPRYEAR);
}

void TTablePrYear::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = &static_cast<PrYearObject&>(LinkObjToFields(std::make_unique<PrYearObject>()));
}

}  // namespace brennic
