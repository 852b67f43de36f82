#include "tables/system/user_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

void SetUpUserTable(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"SYSTEM");
  table.UseCompany = false;
  table.SetTableID(tableId);
}

}  // namespace

TTableUserGroupHead::TTableUserGroupHead() {
  SetUpUserTable(*this, u"USGRHEAD.DAT", IDTABLEUSERGROUPHEADS);
}

void TTableUserGroupHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableUserGroupLine::TTableUserGroupLine() {
  SetUpUserTable(*this, u"USGRLINE.DAT", IDTABLEUSERGROUPLINES);
}

void TTableUserGroupLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableUserRights::TTableUserRights() { SetUpUserTable(*this, u"USRIGHTS.DAT", IDTABLEUSERRIGHTS); }

void TTableUserRights::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableUserApiKeys::TTableUserApiKeys() {
  SetUpUserTable(*this, u"UAPIKEYS.DAT", IDTABLEUSERAPIKEYS);
}

void TTableUserApiKeys::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
