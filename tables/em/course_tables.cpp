#include "tables/em/course_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

TTableEMCourses::TTableEMCourses() {
  SetTableName(IdTableConsToFileName(IDTABLEEMCOURSES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEEMCOURSES);
}

void TTableEMCourses::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableEMCourseStudents::TTableEMCourseStudents() {
  SetTableName(IdTableConsToFileName(IDTABLEEMCOURSESTUDENTS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEEMCOURSESTUDENTS);
}

void TTableEMCourseStudents::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
