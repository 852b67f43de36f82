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

TTableGeActivityType::TTableGeActivityType() {
  SetTableName(IdTableConsToFileName(IDTABLEGEACTIVITYTYPE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITYTYPE);
}

void TTableGeActivityType::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeActivityStatus::TTableGeActivityStatus() {
  SetTableName(IdTableConsToFileName(IDTABLEGEACTIVITYSTATUS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITYSTATUS);
}

void TTableGeActivityStatus::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
