/*
 * Deletes a pay slip with its memo and lines, for open and posted slips alike. The deletion is
 * written once in the open head and learns from TableID() and the virtual LineClass() which files
 * to work on. The posted classes pass their own table id to the protected constructors and inherit
 * the rest.
 */
#include "tables/pr/pay_slip_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// PERSISTENT: the lines' key by the head's record id.
constexpr int32_t kPaySlipLinesByHead = 0;

}  // namespace

TTablePrPaySlipHead::TTablePrPaySlipHead() : TTablePrPaySlipHead(IDTABLEPRPAYSLIPHEAD) {}
TTablePrPaySlipHead::TTablePrPaySlipHead(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}

TableClassFactory TTablePrPaySlipHead::LineClass() const { return &NewTable<TTablePrPaySlipLine>; }

void TTablePrPaySlipHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
  HideField(Obj()->PaymentMode());
}

void TTablePrPaySlipHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Read before the transaction, as both the memo and the lines are found by it.
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(company, [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    company.TableDeleteTransactions(LineClass(), kPaySlipLinesByHead, {Variant::Integer(recordId)});
    TBoundTable::InternalDelete();
  });
}

TTablePrPostedPaySlipHead::TTablePrPostedPaySlipHead()
    : TTablePrPaySlipHead(IDTABLEPRPOSTEDPAYSLIPHEAD) {}

// Without this override, deleting a posted head would remove open lines that happen to carry the
// same head id.
TableClassFactory TTablePrPostedPaySlipHead::LineClass() const {
  return &NewTable<TTablePrPostedPaySlipLine>;
}

TTablePrPaySlipLine::TTablePrPaySlipLine() : TTablePrPaySlipLine(IDTABLEPRPAYSLIPLINE) {}
TTablePrPaySlipLine::TTablePrPaySlipLine(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}

TTablePrPostedPaySlipLine::TTablePrPostedPaySlipLine()
    : TTablePrPaySlipLine(IDTABLEPRPOSTEDPAYSLIPLINE) {}

}  // namespace brennic
