#include "tables/or/member_application_group_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

TTableORMemberApplicationGroup::TTableORMemberApplicationGroup() {
  SetTableName(IdTableConsToFileName(IDTABLEORMEMBERAPPLICATIONGROUP, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEORMEMBERAPPLICATIONGROUP);
}

void TTableORMemberApplicationGroup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
