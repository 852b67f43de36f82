#include "tables/system/tokens_table.h"

#include "db/table_ids.h"
#include "platform/dataset/field_types.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

TTableTokens::TTableTokens() {
  SetTableName(u"TOKENS.DAT");
  SetDatapath(u"SYSTEM");
  UseCompany = false;
  SetCountryDependent(false);
  SetTableID(IDTABLETOKENS);
  SetMemoFieldType(ftBlob);
}

void TTableTokens::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
