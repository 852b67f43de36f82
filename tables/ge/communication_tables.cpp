#include "tables/ge/communication_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGECommunication::TTableGECommunication() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATION, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATION);
}

void TTableGECommunication::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
