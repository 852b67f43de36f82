/*
 * Deletes claims together with what hangs on them. A head's delete removes its memos, then its
 * lines one by one, then the head itself; each unposted line may in turn release the receivable
 * transaction it claims and the sales invoice behind it. A line object can also be linked to a
 * head, which then ranges the lines at each scroll and uses that same object for the delete. Head
 * and linked lines point at each other without owning, so whichever is destroyed first undoes the
 * link.
 */
#include "tables/ar/bank_claim_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "platform/numbers.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_helpers.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// PERSISTENT: index 0 of the lines is (HeadId, SequenceNumber).
constexpr int32_t kClaimLinesByHead = 0;
// Origins of the transactions that a sales invoice wrote.
constexpr int32_t kOriginInvoice = 3, kOriginInvoiceOther = 11;

// Reads and clears a one-shot flag in a single step, so it cannot carry over to the next delete.
bool TakeFlag(bool& flag) {
  const bool was = flag;
  flag = false;
  return was;
}

// A failed post would leave the table in edit state; the edit is cancelled and the error passed
// on, so the transaction around it fails too.
void PostOrCancel(TvqTable& table) {
  try {
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

}  // namespace

// Otherwise the line object would keep a pointer to a destroyed head and use it at its next
// unlinking.
TTableARBankServiceHead::~TTableARBankServiceHead() {
  if (fLinkedLines) fLinkedLines->LinkMaster(nullptr);
}

void TTableARBankServiceHead::DeleteMemo() {
  DefaultDatabase(*this).DeleteGeMemo(TableID(), RecordId()->GetAsInteger(), Database(), -1, -1);
}

// The head's id is taken before anything is deleted. Memos and lines go before the head because
// both are found through its RecordId.
void TTableARBankServiceHead::InternalDelete() {
  const int32_t headId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DeleteMemo();
    DeleteLines(headId, !DoNotMarkArtransOnDelete);
    DoNotMarkArtransOnDelete = false;
    TBoundTable::InternalDelete();
  });
}

// Uses the linked line object when there is one, so that what is being browsed follows the
// deletes. Otherwise a temporary object is opened on the posted or unposted lines, to match the
// head.
void TTableARBankServiceHead::DeleteLines(int32_t headId, bool marksTransactions) {
  if (fLinkedLines) {
    // Ranges the linked lines to the head's current row again, in case they were moved since the
    // last scroll.
    fLinkedLines->AfterMasterScroll(*this);
    DeleteEachLine(*fLinkedLines, marksTransactions);
    return;
  }
  std::unique_ptr<TTableARBankServiceLine> lines(
      BoolProp(tbpIsPostedTable) ? new TTableARPostedBankServiceLine() : new TTableARBankServiceLine());
  lines->SetDatabase(Database());
  lines->Open();
  lines->SetIndexNumber(kClaimLinesByHead);
  lines->SetRange(Variant::Integer(headId));
  DeleteEachLine(*lines, marksTransactions);
}

void TTableARBankServiceHead::DeleteEachLine(TTableARBankServiceLine& lines, bool marksTransactions) {
  lines.First();
  while (!lines.Eof()) {
    // The line's flag is one-shot and is cleared by each delete, so it has to be set again for
    // every line. The loop has no Next: it relies on Delete bringing up the following row.
    lines.DoNotMarkArtransOnDelete = !marksTransactions;
    lines.Delete();
  }
}

TTableARPostedBankServiceHead::TTableARPostedBankServiceHead()
    : TTableARBankServiceHead(IDTABLEARPOSTEDBANKSYSTEMHEAD) {
  SetBoolProp(tbpIsPostedTable, true);
}

TTableARBankServiceLine::TTableARBankServiceLine(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {
  SetSeqNumberIndexNumber(kClaimLinesByHead);
}

// The head's scroll handler captures this object, so it must be removed before the object goes.
TTableARBankServiceLine::~TTableARBankServiceLine() { LinkMaster(nullptr); }

// A head has room for one line object, so linking a second one first unlinks the earlier. Linking
// to the same head again does nothing, which keeps the handler from being chained to itself.
void TTableARBankServiceLine::LinkMaster(TTableARBankServiceHead* head) {
  if (head == fTableARBankServiceHeadMaster) return;
  if (fTableARBankServiceHeadMaster) {
    fTableARBankServiceHeadMaster->fLinkedLines = nullptr;
    fTableARBankServiceHeadMaster->AfterScroll = nullptr;
    fMasterAfterScroll = nullptr;
  }
  fTableARBankServiceHeadMaster = head;
  if (!head) return;
  if (head->fLinkedLines) head->fLinkedLines->LinkMaster(nullptr);
  head->fLinkedLines = this;
  fMasterAfterScroll = head->AfterScroll;
  head->AfterScroll = [this](DataSetCore& dataSet) { AfterMasterScroll(dataSet); };
}

// Does nothing without a master. The range is set before the head's saved handler runs, so that
// handler already sees the lines of the new head.
void TTableARBankServiceLine::AfterMasterScroll(DataSetCore& dataSet) {
  if (!fTableARBankServiceHeadMaster) return;
  SetIndexNumber(kClaimLinesByHead);
  SetRange(Variant::Integer(fTableARBankServiceHeadMaster->RecordId()->GetAsInteger()));
  First();
  if (fMasterAfterScroll) fMasterAfterScroll(dataSet);
}

void TTableARBankServiceLine::InternalDelete() {
  // TakeFlag stands first so that the flag is cleared on a posted table as well. Posted lines
  // never release their transaction.
  if (TakeFlag(DoNotMarkArtransOnDelete) || BoolProp(tbpIsPostedTable)) {
    TBoundTable::InternalDelete();
    return;
  }
  const int32_t transactionId = Obj()->ARTransactionRecordId()->GetAsInteger();
  if (transactionId == 0) {
    TBoundTable::InternalDelete();
    return;
  }
  // Releasing the transaction and deleting the line succeed or fail together.
  RunInTransaction(*Database(), [&] {
    ReleaseTransaction(transactionId);
    TBoundTable::InternalDelete();
  });
}

// The transaction is no longer claimed, nor is the invoice it came from.
void TTableARBankServiceLine::ReleaseTransaction(int32_t transactionId) {
  TTableARTrans transactions;
  transactions.SetDatabase(Database());
  transactions.Open();
  transactions.SetIndexNumber(ar::kTransactionsById);
  if (!transactions.Findkey({Variant::Integer(transactionId)})) return;
  // A transaction with claim status 0 is already released, and its invoice is then left as it is.
  if (transactions.vqFieldByName(u"ClaimStatus")->GetAsInteger() == 0) return;
  transactions.Edit();
  transactions.vqFieldByName(u"ClaimStatus")->SetAsInteger(0);
  PostOrCancel(transactions);
  const int32_t origin = transactions.Origin()->GetAsInteger();
  // Only the entry with sequence number 0 of an invoice's transactions, origin 3 or 11, clears the
  // claim on the invoice. An entry with origin 3 and sequence number 1 changes its own status
  // only.
  if ((origin != kOriginInvoice && origin != kOriginInvoiceOther) ||
      transactions.vqFieldByName(u"SequenceNumber")->GetAsInteger() != 0) {
    return;
  }
  TTableSoPostedHead invoices;
  invoices.SetDatabase(Database());
  invoices.Open();
  invoices.SetIndexNumber(ar::kInvoicesByCustomer);
  if (!invoices.Findkey(
          {Variant::Integer(0), Variant::Str(transactions.CustomerVendor()->GetAsString()),
           Variant::Integer(ar::IntegerOrZero(transactions.InvoiceNumber()->GetAsString()))})) {
    return;
  }
  invoices.Edit();
  invoices.vqFieldByName(u"ClaimNumber")->SetAsInteger(0);
  invoices.vqFieldByName(u"InvoiceClaimDate")->SetAsInteger(0);
  PostOrCancel(invoices);
}

TTableARPostedBankServiceLine::TTableARPostedBankServiceLine()
    : TTableARBankServiceLine(IDTABLEARPOSTEDBANKSYSTEMLINE) {
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
