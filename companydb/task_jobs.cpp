// Work queued for the background task runner: one job row asks that a task of a type be carried
// out for one record. The job rows are written on the database's shared task-job table, with no
// transaction of their own.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"

namespace brennic {
namespace {

// PERSISTENT: the tasks table's index by TaskType.
constexpr int32_t kTasksByType = 7;

}  // namespace

void TvqDefaultDatabase::CreateGeTaskJob(TComboBox_GeTaskType taskType, int32_t taskId,
                                         TComboBox_GeTaskJobStatus taskJobStatus, int32_t tableId,
                                         int32_t tableRecordId, int32_t miscId, int32_t pageId) {
  TvqTable& jobs = tables::GeTaskJobTable(*this);
  auto set = [&jobs](const char16_t* name, int32_t value) {
    jobs.vqFieldByName(name)->SetAsInteger(value);
  };
  jobs.Insert();
  set(u"TaskType", static_cast<int32_t>(taskType));
  set(u"TaskId", taskId);
  set(u"TaskJobStatus", static_cast<int32_t>(taskJobStatus));
  set(u"TaskJobTableId", tableId);
  set(u"TaskJobTableRecordId", tableRecordId);
  set(u"TaskJobMiscId", miscId);
  set(u"TaskJobPageId", pageId);
  jobs.Post();
}

namespace {

// Queues a job ready for processing for the first task of the type; none is set up: nothing.
void QueueForFirstTask(TvqDefaultDatabase& db, TComboBox_GeTaskType type, int32_t tableId,
                       int32_t recordId) {
  TvqTable& tasks = tables::GeTasksTable(db);
  tasks.SetIndexNumber(kTasksByType);
  if (!tasks.Findkey({Variant::Integer(static_cast<int32_t>(type))})) return;
  db.CreateGeTaskJob(type, tasks.vqFieldByName(u"RecordId")->GetAsInteger(),
                     TComboBox_GeTaskJobStatus::_cbTTjReadyForProcessing, tableId, recordId, 0, 0);
}

}  // namespace

void TvqDefaultDatabase::CreateInvoiceEmailTaskJob(int32_t soPostedHeadRecordId) {
  QueueForFirstTask(*this, TComboBox_GeTaskType::_cbTTSendInvoicesEmail, IDTABLESOPOSTEDHEAD,
                    soPostedHeadRecordId);
}

void TvqDefaultDatabase::CreateOrderPrintTaskJob(int32_t soHeadRecordId) {
  QueueForFirstTask(*this, TComboBox_GeTaskType::_cbTTSendSalesOrdersToPrinter, IDTABLESOHEAD,
                    soHeadRecordId);
}

// Quotes go to the same printing task as orders.
void TvqDefaultDatabase::CreateQuotePrintTaskJob(int32_t soHeadRecordId) {
  CreateOrderPrintTaskJob(soHeadRecordId);
}

}  // namespace brennic
