#include "tables/in/variation_trans_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

TTableINVariationTrans::TTableINVariationTrans() {
  SetTableName(u"INVATRAN.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINVARIATIONITEMTRANS);
}

void TTableINVariationTrans::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
