#include "tables/ge/dim1_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

TBaseTableGEDim1::TBaseTableGEDim1() {
  SetTableName(u"GEDIM1.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDIMENSION1);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TBaseTableGEDim1::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
