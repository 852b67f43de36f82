#include "tables/ge/task_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeTasks::TTableGeTasks() {
  SetTableName(IdTableConsToFileName(IDTABLEGETASKS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGETASKS);
}

void TTableGeTasks::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeTaskJob::TTableGeTaskJob() {
  SetTableName(IdTableConsToFileName(IDTABLEGETASKJOB, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGETASKJOB);
}

void TTableGeTaskJob::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
