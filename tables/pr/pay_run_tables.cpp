/*
 * Deletes a pay run with what hangs on it and prepares the fields of the run's journal. The
 * deletion takes its keys from the bound record, then clears the dependants ahead of the run
 * inside one transaction. The posted journal reuses the open journal's field setup and adds a
 * second record object of its own.
 */
#include "tables/pr/pay_run_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"
#include "tables/pr/payroll_entry_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the entry heads' key by (PayRunNumber, Year).
constexpr int32_t kEntriesByRunAndYear = 3;

}  // namespace

TTablePrPayRun::TTablePrPayRun() : TBoundTable(u"COMPANY", IDTABLEPRPAYRUN) {}

void TTablePrPayRun::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Record id, number and year are read into locals before anything is deleted: the memo goes by
  // record id, the entry heads by number and year.
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  const int32_t number = Obj()->Number()->GetAsInteger();
  const String year = Obj()->Year()->GetAsString();
  RunInTransaction(company, [&] {
    company.DeleteGeMemo(IDTABLEPRPAYRUN, recordId, Database(), -1, -1);
    company.TableDeleteTransactions(&NewTable<TTablePrPaymentInfoHead>, kEntriesByRunAndYear,
                                    {Variant::Integer(number), Variant::Str(year)});
    TBoundTable::InternalDelete();
  });
}

TTablePrPayRunJournal::TTablePrPayRunJournal() : TTablePrPayRunJournal(IDTABLEPRPAYRUNJOURNAL) {}
TTablePrPayRunJournal::TTablePrPayRunJournal(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}

void TTablePrPayRunJournal::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Voucher()->StringRJust = true;
  HideField(Obj()->KIPosted());
}

TTablePrPostedPayRunJournal::TTablePrPostedPayRunJournal()
    : TTablePrPayRunJournal(IDTABLEPRPOSTEDPAYRUNJOURNAL) {}

void TTablePrPostedPayRunJournal::DoCreateFields() {
  // The inherited setup comes first; PostedObj() is null until the bind after it has run.
  TTablePrPayRunJournal::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

}  // namespace brennic
