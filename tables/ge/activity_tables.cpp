#include "tables/ge/activity_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeActivity::TTableGeActivity() {
  SetTableName(IdTableConsToFileName(IDTABLEGEACTIVITY, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITY);
}

void TTableGeActivity::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeActivityType::TTableGeActivityType()
    : TCrmCodeTable(u"COMPANY", IDTABLEGEACTIVITYTYPE) {}

TTableGeActivityStatus::TTableGeActivityStatus()
    : TCrmCodeTable(u"COMPANY", IDTABLEGEACTIVITYSTATUS) {}

}  // namespace brennic
