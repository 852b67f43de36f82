#include "tables/or/application_head_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

TTableORApplicationHead::TTableORApplicationHead() {
  SetTableName(u"ORAPHEAD.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEORAPPLICATIONHEAD);
}

void TTableORApplicationHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
