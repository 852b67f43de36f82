#include "tables/ge/task_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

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

void TTableGeTasks::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  const int32_t taskType = fObj->TaskType()->GetAsInteger();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (taskType == 0) {
    messages.Fail(u"Það verður að skilgreina tegund verkefnis.", 3043161, fObj->TaskType());
  } else if (company != nullptr && company->GeTaskExists(taskType, false) &&
             tables::GeTasksTable(*company).vqFieldByName(u"RecordId")->GetAsInteger() !=
                 RecordId()->GetAsInteger()) {
    // Value list 482: the task types.
    messages.Fail(u"Það er til verkefni af tegundinni %s.", {ValueListText(482, taskType, false)},
                  3043162, fObj->TaskType());
  }
  if (fObj->Description()->GetAsString().empty()) {
    messages.Fail(u"Það verður að fylla út lýsingu", 3043163, fObj->Description());
  }
  messages.RaiseIfAny();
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
