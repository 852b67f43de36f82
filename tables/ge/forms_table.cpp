#include "tables/ge/forms_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeForms::TTableGeForms() {
  SetTableName(u"GEFORMS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEFORMS);
}

void TTableGeForms::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
