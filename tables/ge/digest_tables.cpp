#include "tables/ge/digest_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

void SetUpCompanyTable(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TTableGeMD5Hash::TTableGeMD5Hash() { SetUpCompanyTable(*this, IDTABLEGEMD5HASH); }

void TTableGeMD5Hash::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeRecordsChangeInfo::TTableGeRecordsChangeInfo() {
  SetUpCompanyTable(*this, IDTABLEGERECORDSCHANGEINFO);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGeRecordsChangeInfo::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
