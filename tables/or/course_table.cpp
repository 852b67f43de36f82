#include "tables/or/course_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

TTableORCourse::TTableORCourse() {
  SetTableName(u"ORCOURSE.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEORCOURSE);
}

void TTableORCourse::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
