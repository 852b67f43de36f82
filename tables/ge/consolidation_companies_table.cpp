#include "tables/ge/consolidation_companies_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableConsolidationCompanies::TTableConsolidationCompanies() {
  SetTableName(u"GECONSCO.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECONSOLIDATIONCOMPANIES);
}

void TTableConsolidationCompanies::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
