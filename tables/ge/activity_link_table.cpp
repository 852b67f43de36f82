#include "tables/ge/activity_link_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeActivityLink::TTableGeActivityLink() {
  SetTableName(u"GEACTLNK.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACTIVITYLINK);
}

void TTableGeActivityLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
