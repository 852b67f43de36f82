/*
 * Names the company's description file and binds fObj when the fields are built, so Obj() is null
 * until then.
 */
#include "tables/ge/ge_comp_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeComp::TTableGeComp() {
  SetTableName(u"GECOMP.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMPANY);
}

void TTableGeComp::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
