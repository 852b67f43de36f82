#include "tables/ge/table_property_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeTableProperty::TTableGeTableProperty() {
  SetTableName(IdTableConsToFileName(IDTABLEGETABLEPROPERTY, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGETABLEPROPERTY);
}

void TTableGeTableProperty::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
