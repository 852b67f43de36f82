// Storing and deleting a purchase invoice head, whether it may be deleted, and the vendor ledger
// row and journal line that posting makes of it.
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/ap_helpers.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/quiet_journal.h"
#include "tables/ap/tolerant_figures.h"
#include "tables/ge/file_link_tables.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: memo action, indexes, link unit and settings read here, and how the invoice shows
// in the ledgers.
constexpr int32_t kMemoAction = 0;
constexpr int32_t kFileLinksByRecord = 1, kLinksByUnit = 4;
constexpr int32_t kInvoiceLinkUnit = 6;
constexpr int32_t kCtrlBookAllTheWayToFinance = 17985;  // "POJ-BOOKALLTHEWAYTOFINANCE"
constexpr int32_t kLedgerInvoice = 2, kLedgerCreditNote = 3;
// The table id by which InternalDelete tells a posted head from an open one and picks the matching
// line table.
constexpr int32_t kPostedHeadTableId = 8713;
constexpr int32_t kFromInvoiceHead = 1;

void Copy(TvqField* to, const TvqField* from) { CopyFigureTolerant(to, from); }

// Any value but 0 makes the head a credit note. The vendor ledger row carries the opposite mark:
// see AssignTo.
bool CreditNote(const APInvoiceHeadObject& head) { return head.DebCred()->GetAsInteger() != 0; }

// The head's department, else the ledger code's default one.
String DepartmentOf(const APInvoiceHeadObject& head, const APLedgerCodesObject* ledger) {
  const String own = head.Dim1()->GetAsString();
  // Without a ledger code the head's own value is returned even when blank, so the result can be
  // empty.
  if (!OnlySpaces(own) || ledger == nullptr) return own;
  return ledger->LedgerDim1()->GetAsString();
}

}  // namespace

// --- store ---

void TTableAPInvoiceHead::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  const String currency = row.CurrencyCode()->GetAsString();
  // Only a new row is put right: a blank currency becomes the local code, the rate 1, and the
  // currency figures equal the local ones. The assignments raise no change event, so the entry
  // rules do not recalculate the amounts midway.
  if (State() == dsInsert && (currency.empty() || company.IsLocalCurrency(currency))) {
    AssignValueNoChangeEvent(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
    AssignValueNoChangeEvent(row.Exchange(), Variant::Double(1));
    AssignValueNoChangeEvent(row.CurAmount(), Variant::Double(row.Amount()->GetAsFloat()));
    AssignValueNoChangeEvent(row.CurLedgerTotal(),
                             Variant::Double(row.LedgerTotal()->GetAsFloat()));
  }
  // A number drawn for a store that then fails is not given back: a gap, never a duplicate.
  if (row.InvoiceId()->GetAsInteger() == 0) {
    AssignValueNoChangeEvent(row.InvoiceId(),
                             Variant::Integer(company.GetNextGeNumbers(ap::kInvoiceIdSeries)));
  }
  // The write reads the row back into the buffer: the memo is taken before it.
  const bool memoChanged = fDescText != nullptr && fDescText->Modified();
  const String memo = memoChanged ? fDescText->GetAsString() : String();
  // Head and memo are stored together or not at all. The head goes first, and the record id that
  // keys the memo is read only after that write.
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    if (memoChanged) {
      company.InsertUpdateGeMemo(TableID(), row.RecordId()->GetAsInteger(), ap::kDescriptionMemo,
                                 ap::kMemoPage, memo, kMemoAction, Database());
    }
  });
}

// Answers true as soon as one of these six fields differs from its value before the edit. On a new
// record ChangedSinceEdit takes any filled field as changed.
bool TTableAPInvoiceHead::CanDeleteDetailLines() {
  APInvoiceHeadObject& row = *fObj;
  for (TvqField* carried : {row.Vendor(), row.InvoiceNumber(), row.InvoiceDate(), row.DueDate(),
                            row.Voucher(), row.Reference()}) {
    if (ChangedSinceEdit(*carried)) return true;
  }
  return false;
}

// --- delete ---

void TTableAPInvoiceHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  // Taken before anything is deleted, since every dependent row below is found by this id.
  const int32_t recordId = row.RecordId()->GetAsInteger();
  // One transaction for everything hanging on the head: if any step fails, no memo, link or line
  // is lost while the head remains.
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    company.TableDeleteTransactions(
        &NewTable<TTableGeFileLink>, kFileLinksByRecord,
        {Variant::Integer(TableID()), Variant::Integer(recordId), Variant::Integer(0)});
    // The lines are removed here only when no detail table is active on the head. Open and posted
    // lines live in different tables, so the head's own table id decides which one is emptied.
    if (!DetailActive()) {
      company.TableDeleteTransactions(TableID() == kPostedHeadTableId
                                          ? &NewTable<TTableAPInvoicePostedLine>
                                          : &NewTable<TTableAPInvoiceLine>,
                                      ap::kInvoiceLinesByHead, {Variant::Integer(recordId)}, this);
    }
    if (fTableGeLinks != nullptr) {
      TTableGeLinks& links = *fTableGeLinks;
      // The record id is text in this index, so 42 is looked up as "42". The same key as lower and
      // upper bound limits the range to this invoice's links.
      const std::vector<Variant> key{Variant::Integer(kInvoiceLinkUnit),
                                     Variant::Str(IntToStr(recordId))};
      links.SetIndexNumber(kLinksByUnit);
      links.SetRange(key, key);
      try {
        // There is no step to the next row: deleting moves the table on to the following one, and
        // the loop ends when the range is empty.
        for (links.First(); !links.Eof();) links.Delete();
      } catch (...) {
        // The link table belongs to the head and outlives this call; a range left on it would hide
        // the other invoices' links from the next user.
        links.CancelRange();
        throw;
      }
      links.CancelRange();
    }
    // Deleting an invoice made from an e-document sets its message back to received. While
    // fInPosting is set the message keeps its status.
    if (!fInPosting && row.InvoiceOrigin()->GetAsInteger() == ap::kFromEDocument) {
      company.ChangeGeUBLMessageProcessStatus(
          row.OriginRecordId()->GetAsInteger(),
          TComboBox_GeUBLMessageProcessStatus::_cbUBLMsgStatusReceived);
    }
    // The head goes last, as its origin fields are still read just above.
    BaseHeadTable::InternalDelete();
  });
}

// Refuses an open invoice only when all of these hold: it belongs to a goods receipt, the control
// number is not 0, and it has at least one line. The cheap checks come first, so the lines are
// looked up only when the answer depends on them.
bool TTableAPInvoiceHead::CanDelete(String& errorText) {
  if (!BaseHeadTable::CanDelete(errorText)) return false;
  if (IsPostedTable()) return true;
  const int32_t goodsReceipt = GoodsReceiptJournal();
  if (goodsReceipt == 0) return true;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (company.GetGeCtrlNumber(kCtrlBookAllTheWayToFinance) == 0) return true;
  if (!company.TableHasTransactions(&NewTable<TTableAPInvoiceLine>, ap::kInvoiceLinesByHead,
                                    {Variant::Integer(fObj->RecordId()->GetAsInteger())})) {
    return true;
  }
  errorText = SafeFormat(u"Þessi reikningur tengist vörumótt0ku %s og því má ekki fella hann.",
                         {IntToStr(goodsReceipt)});
  return false;
}

// --- ledger transfers ---

void TTableAPInvoiceHead::AssignTo(APTransObject& apTrans) {
  const APInvoiceHeadObject& head = *fObj;
  const String vendor = head.Vendor()->GetAsString();
  const APLedgerCodesObject* ledger = DefaultDatabase(*this).ApLedgerCode(vendor);
  // A ledger row needs a payables account, so the transfer stops here, before any field is
  // written. The journal line version goes on with an empty account instead.
  if (ledger == nullptr) {
    throw Exception(SafeFormat(
        u"Lánardrottinn %s hefur engan bókunarflokk: reikningur %s fær ekki lánardrottnafærslu.",
        {Trim(vendor), head.InvoiceNumber()->GetAsString()}));
  }
  // Read now: the ledger-code table may move when the row reacts to its fields.
  const String payables = ledger->LedgerAccount()->GetAsString();
  const String department = DepartmentOf(head, ledger);
  APTransObject& to = apTrans;
  for (const auto& [target, from] :
       {std::pair{to.RecordCreator(), head.RecordCreator()},
        {to.RecordCreated(), head.RecordCreated()}, {to.RecordModifier(), head.RecordModifier()},
        {to.RecordModified(), head.RecordModified()}, {to.Vendor(), head.Vendor()},
        {to.Text(), head.Text()}, {to.Reference(), head.Reference()},
        {to.InvoiceNumber(), head.InvoiceNumber()}, {to.DueDate(), head.DueDate()},
        {to.CurrencyCode(), head.CurrencyCode()}, {to.Exchange(), head.Exchange()},
        {to.ExchAdjusted(), head.ExchAdjusted()}, {to.Dim2(), head.Dim2()},
        {to.Dim3(), head.Dim3()}, {to.ApprovedBy(), head.ApprovedBy()},
        {to.ToApprovement(), head.ToApprovement()}, {to.FromApprovement(), head.FromApprovement()},
        {to.OCRBank(), head.OCRBank()}, {to.OCRBankAccount(), head.OCRBankAccount()},
        {to.OCRBankAccType(), head.OCRBankAccType()},
        {to.OCRPaymentReference(), head.OCRPaymentReference()},
        {to.OCRSlipNumber(), head.OCRSlipNumber()}, {to.OCRDate(), head.OCRDate()},
        {to.OCRReference(), head.OCRReference()},
        {to.TypeOfPaymentSlip(), head.TypeOfPaymentSlip()}}) {
    Copy(target, from);
  }
  // Compared as text elsewhere: the origin is a text field in some company files.
  to.Origin()->SetAsString(IntToStr(ap::kOriginInvoice));
  to.HeadId()->SetAsInteger(head.RecordId()->GetAsInteger());
  to.SequenceNumber()->SetAsInteger(0);
  Copy(to.JournalDate(), head.InvoiceDate());
  to.Voucher()->SetAsString(ap::RightAligned(head.Voucher()->GetAsString(), ap::kVoucherWidth));
  to.JournalType()->SetAsInteger(-1);
  to.Code()->SetAsInteger(0);
  const bool credit = CreditNote(head);
  const double curAmount = FigureOf(*head.CurAmount());
  // The ledger shows a debt to the vendor as negative. An invoice of 1,000 gets DebCred 1 and
  // -1,000; a credit note of 1,000 gets DebCred 0 and 1,000.
  to.DebCred()->SetAsInteger(credit ? 0 : 1);
  to.CurAmount()->SetAsFloat(credit ? curAmount : -curAmount);
  // InputAmount is not assigned in this method, so it is read only after CurAmount has been set.
  to.ABSAmount()->SetAsFloat(std::fabs(to.InputAmount()->GetAsFloat()));
  to.Dim1()->SetAsString(department);
  to.SettledType()->SetAsInteger(0);
  // Level 1 alone decides this mark; the statuses of levels 2 and 3 are not looked at.
  to.Approved()->SetAsBoolean(head.ApprovedStatus1()->GetAsInteger() == 0);
  const int32_t slip = WholeNumberOf(*head.TypeOfPaymentSlip());
  // Slip 0 and slip 4, none chosen, leave UseOCR as it is, and so does any slip outside Iceland.
  if (DefaultDatabase(*this).SystemCountryIsIceLand() && slip >= 1 && slip <= 3) {
    to.UseOCR()->SetAsBoolean(true);
  }
  to.LedgerAccount()->SetAsString(payables);
  to.APRecordType()->SetAsInteger(credit ? kLedgerCreditNote : kLedgerInvoice);
}

// Fills the general-ledger journal line for the same head. The accounts and texts are set with the
// journal kept quiet, the amount after that.
void TTableAPInvoiceHead::AssignTo(GLJournalLineObject& journalLine) {
  const APInvoiceHeadObject& head = *fObj;
  const APLedgerCodesObject* ledger =
      DefaultDatabase(*this).ApLedgerCode(head.Vendor()->GetAsString());
  // Without a ledger code the account stays empty: the journal's validation refuses the line.
  const String payables = ledger != nullptr ? ledger->LedgerAccount()->GetAsString() : String();
  const String department = DepartmentOf(head, ledger);
  GLJournalLineObject& to = journalLine;
  {
    // The account is the payables account, not the one the sub-ledger would give.
    const QuietJournal quiet(dynamic_cast<TTableGLJournalLine*>(to.Account()->Table()));
    to.LineType()->SetAsInteger(0);
    to.Code()->SetAsInteger(0);
    to.JournalType()->SetAsInteger(0);
    Copy(to.JournalDate(), head.InvoiceDate());
    for (const auto& [target, from] :
         {std::pair{to.Text(), head.Text()}, {to.Reference(), head.Reference()},
          {to.InvoiceNumber(), head.InvoiceNumber()}, {to.DueDate(), head.DueDate()},
          {to.CurrencyCode(), head.CurrencyCode()}, {to.Exchange(), head.Exchange()},
          {to.ExchAdjusted(), head.ExchAdjusted()}}) {
      Copy(target, from);
    }
    to.Account()->SetAsString(payables);
    to.SubAccount()->SetAsString(head.Vendor()->GetAsString());
    to.Voucher()->SetAsString(ap::RightAligned(head.Voucher()->GetAsString(), ap::kVoucherWidth));
    to.Dim1()->SetAsString(department);
    for (const auto& [target, from] :
         {std::pair{to.Dim2(), head.Dim2()}, {to.Dim3(), head.Dim3()}}) {
      // A blank dimension on the head must not wipe out one the journal line already has.
      if (!OnlySpaces(from->GetAsString())) Copy(target, from);
    }
  }
  to.PostOriginCode()->SetAsInteger(kFromInvoiceHead);
  const double curAmount = FigureOf(*head.CurAmount());
  to.CurAmount()->SetAsFloat(CreditNote(head) ? curAmount : -curAmount);
  // The mark follows the sign of the local amount: an invoice of 1,000 gives -1,000 and DebCred 1,
  // a credit note gives 0. It has to come after CurAmount.
  to.DebCred()->SetAsInteger(to.Amount()->GetAsFloat() < 0 ? 1 : 0);
  // Together with PostOriginCode this leads from the journal line back to the invoice head.
  to.MiscTransRecordId()->SetAsInteger(head.RecordId()->GetAsInteger());
}

}  // namespace brennic
