/*
 * Both tables configure themselves through SetUpCompanyTable when constructed and bind their
 * record object when the fields are created, so Obj() is null until then.
 */
#include "tables/ge/digest_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableGeMD5Hash::TTableGeMD5Hash() { SetUpCompanyTable(*this, IDTABLEGEMD5HASH); }

void TTableGeMD5Hash::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeRecordsChangeInfo::TTableGeRecordsChangeInfo() {
  SetUpCompanyTable(*this, IDTABLEGERECORDSCHANGEINFO);
  // Unlike the digests, new rows here start from the stored default record.
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGeRecordsChangeInfo::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
