/*
 * Names a company table after its table id and, once the base class has built the fields, binds
 * them to the record object that Obj() returns.
 */
#include "tables/ge/versions_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeVersions::TTableGeVersions() {
  SetTableName(IdTableConsToFileName(IDTABLEGEVERSIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEVERSIONS);
}

void TTableGeVersions::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
