// The moves of a request between the open, processed and completed files.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tables/ge/car_system_items_tables.h"

namespace brennic {

void TTableGeCARSystemItemsOpen::CopyRequestMemos(int32_t targetTableId, int32_t targetRecordId) {
  // The reference cast throws std::bad_cast on any other kind of database, which ends the move in
  // MoveTo.
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  company.CopyGeMemo(TableID(), RecordId()->GetAsInteger(), -1, -1, targetTableId, targetRecordId,
                     -1, nullptr, nullptr, String(), false);
}

// A failure anywhere rolls the whole move back: the request stays in its file with its texts.
void TTableGeCARSystemItemsOpen::MoveTo(TTableGeCARSystemItemsOpen& target, StageDate stage) {
  target.SetDatabase(Database());
  target.Open();
  RunInTransaction(*Database(), [&] {
    target.Insert();
    target.AssignValues(*this, -1);
    // AssignValues brought the source's record id along; with 0 the new row gets an id of its own,
    // read back after Post.
    target.RecordId()->SetAsInteger(0);
    const uint32_t today = DateTimeToDateRec(NowUtc());
    switch (stage) {
      case StageDate::kProcessedToday:
        target.Obj()->DateProcessed()->SetAsDate(today);
        break;
      case StageDate::kProcessedCleared:
        // Without this the reopened request would keep the processed date copied from its old row.
        target.Obj()->DateProcessed()->SetAsDate(0);
        break;
      case StageDate::kCompletedToday:
        target.Obj()->DateCompleted()->SetAsDate(today);
        break;
    }
    target.Post();
    // Has to follow Post, because the copied memos are keyed by the new row's id.
    CopyRequestMemos(target.TableID(), target.RecordId()->GetAsInteger());
    // Comes last: InternalDelete also removes this request's memos, which the copy above still
    // reads.
    Delete();
  });
}

void TTableGeCARSystemItemsOpen::MoveToProcessed() {
  TTableGeCARSystemItemsProcessed target;
  MoveTo(target, StageDate::kProcessedToday);
}

void TTableGeCARSystemItemsProcessed::MoveToOpen() {
  TTableGeCARSystemItemsOpen target;
  MoveTo(target, StageDate::kProcessedCleared);
}

// DateProcessed is left as copied, so a completed request carries both dates.
void TTableGeCARSystemItemsProcessed::MoveToCompleted() {
  TTableGeCARSystemItemsCompleted target;
  MoveTo(target, StageDate::kCompletedToday);
}

}  // namespace brennic
