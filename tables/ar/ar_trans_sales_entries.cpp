// The customer entries of a sales invoice: the plain entry, the customer's part beside a payer's
// share, the payer's entry and the in-house counter entry.
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/data_change_lock.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/receivables_settings.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_trans_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: control values of the sales posting.
constexpr int32_t kBatchPosting = 1, kOnlinePosting = 2;
constexpr int32_t kSpecialVoucherNumber = 16672;  // "SO-POSTINGSPECIALVOUCHERNUMBER"
constexpr int32_t kSalesTypeProject = 4;          // _cbSOProject
constexpr int32_t kDeliveredAsRequested = 4;
constexpr int kVoucherWidth = 10, kInvoiceDigits = 6;

// For these two types the entry is booked with reversed signs and with 1 as its debit/credit flag.
bool IsSettlementInvoice(int32_t typeOfSalesOrder) {
  return typeOfSalesOrder == 3 || typeOfSalesOrder == 4;
}

// The sign tested is that of the head's total, before any reversal for settlement invoices, and
// zero counts as positive. Type 2 with -500 on invoice 1234 reads "Skilað skv. reikningi: 1234",
// while type 0 with the same amount reads "Kreditreikningur: 1234".
String EntryText(int32_t typeOfSalesOrder, double amount, const String& invoice) {
  if (IsSettlementInvoice(typeOfSalesOrder)) {
    return amount >= 0 ? FormatCatalogMessage(u"Afreikningur: %s", {invoice}, 3006366)
                       : FormatCatalogMessage(u"Bakfærður afreikningur: %s", {invoice}, 3006367);
  }
  if (amount >= 0) return FormatCatalogMessage(u"Reikningur: %s", {invoice}, 3006368);
  if (typeOfSalesOrder == 2) {
    return FormatCatalogMessage(u"Skilað skv. reikningi: %s", {invoice}, 3006369);
  }
  return FormatCatalogMessage(u"Kreditreikningur: %s", {invoice}, 3006370);
}

// Batch posting takes the voucher already on the head and ignores the given one. Online posting
// prefers the given voucher and makes one only when it is empty, so no special number is requested
// needlessly. Any other posting setting or voucher type leaves the voucher empty.
String EntryVoucher(TvqDefaultDatabase& company, const SOHeadObject& head, const String& given,
                    int32_t invoice) {
  const int32_t posting = company.GetGeCtrlNumberEx(u"SO-SALESORDERSPOSTING");
  if (posting == kBatchPosting) return head.LedgerVoucher()->GetAsString();
  if (posting != kOnlinePosting) return String();
  if (!given.empty()) return given;
  String computed;
  switch (company.GetGeCtrlNumberEx(u"SO-ONLINEPOSTINGVOUCHERTYPE")) {
    case 0:
      // A prefix of "S 1" loses its blank and invoice 1234 is padded to 001234, giving S1001234,
      // which is then right-aligned to width 10.
      computed = RemoveChar(company.GetGeCtrlStringEx(u"SO-POSTINGPREVOUCHERNUMBER"), u' ') +
                 FromAnsi(IntToZeroPadded(invoice, kInvoiceDigits));
      break;
    case 1:
      computed = company.NextSpecialVoucherNumber(kSpecialVoucherNumber, true);
      break;
    default:
      return String();
  }
  return FromAnsi(RightAlignShort(ToAnsi(computed), kVoucherWidth));
}

// Each posting mode has its own switch for dimensions; with any other mode the head's Dim1 is not
// used, and the one from the ledger code stays.
bool UsesHeadDim1(TvqDefaultDatabase& company) {
  switch (company.GetGeCtrlNumberEx(u"SO-SALESORDERSPOSTING")) {
    case kOnlinePosting:
      return company.GetGeCtrlNumberEx(u"SO-ONLINEUSEDIMENSIONS") != 0;
    case kBatchPosting:
      return company.GetGeCtrlNumberEx(u"SO-BATCHUSEDIMENSIONS") != 0;
    default:
      return false;
  }
}

// No result here is 6, the record type whose currency amounts the field-change rules leave alone,
// so the type by itself does not protect the amounts set for these entries.
int32_t RecordTypeOf(int32_t typeOfSalesOrder) {
  switch (typeOfSalesOrder) {
    case 0:
    case 4:
      return 2;
    case 1:
    case 3:
      return 3;
    case 2:
      return 4;
    default:
      return 0;
  }
}

// The figures of the head that the entry is made from.
struct SalesFigures {
  double amount, curAmount, share, exchange, payerShare;
  int32_t typeOfSalesOrder, invoice;
  bool settlement;
  int16_t decimals;

  // Members are initialised in the order they are declared, so `typeOfSalesOrder` must stay
  // declared before `settlement`, which is worked out from it. The payer's share waits for the
  // body because its rounding needs `decimals`, the last member.
  SalesFigures(TvqDefaultDatabase& company, const SOHeadObject& head)
      : amount(head.TotalAmount()->GetAsFloat()),
        curAmount(head.TotalCurAmount()->GetAsFloat()),
        share(head.TotalPayerShare()->GetAsFloat()),
        exchange(head.Exchange()->GetAsFloat()),
        typeOfSalesOrder(head.TypeOfSalesOrder()->GetAsInteger()),
        invoice(head.InvoiceNumber()->GetAsInteger()),
        settlement(IsSettlementInvoice(typeOfSalesOrder)),
        decimals(static_cast<int16_t>(company.CompanyDecimals())) {
    payerShare = IsNonZeroAmount(share) ? RoundToDecimals(decimals, share) : 0;
    // The share is capped at the invoice total. Sizes are compared without sign so that credits
    // work too: a share of -1200 on a total of -1000 becomes -1000. The small tolerance keeps
    // floating-point noise from triggering the cap.
    if (std::fabs(payerShare) - std::fabs(amount) > 0.0001) payerShare = amount;
  }
  // Converts by dividing: 1500 at an exchange of 150 gives 10. Without an exchange the amount is
  // returned unchanged, which also avoids a division by zero.
  double InCurrency(double x) const {
    return IsNonZeroAmount(exchange) ? RoundToDecimals(decimals, x / exchange) : x;
  }
};

// Callers pass amounts with the sign already applied; nothing here checks that the flag, the
// signed amounts and the absolute amount agree.
void SetAmounts(ARTransObject& row, int32_t debCred, double amount, double curAmount,
                double absAmount) {
  row.DebCred()->SetAsInteger(debCred);
  row.Amount()->SetAsFloat(amount);
  row.InputAmount()->SetAsFloat(amount);
  row.CurAmount()->SetAsFloat(curAmount);
  row.ABSAmount()->SetAsFloat(absAmount);
}

// Everything of the invoice's own entry (the status decides the rest).
void FillInvoiceEntry(TvqDefaultDatabase& company, ARTransObject& row, const SOHeadObject& head,
                      const SalesFigures& f, ptStatus status, const String& voucher) {
  const String invoiceText = IntToStr(f.invoice);
  const String customer = head.Customer()->GetAsString();
  row.Origin()->SetAsInteger(head.SalesType()->GetAsInteger() == kSalesTypeProject
                                 ? ar::kOriginPjInvoice
                                 : ar::kOriginSoInvoice);
  row.HeadId()->SetAsInteger(f.invoice);
  // Zero marks the invoice's own entry. ApplyPayerStatus replaces it with 2, 3 or 4 for the split
  // and counter entries, and the store step looks for a payment plan to cancel only when it is
  // still zero.
  row.SequenceNumber()->SetAsFloat(0);
  row.Customer()->SetAsString(customer);
  row.JournalDate()->SetAsDate(head.InvoiceDate()->GetAsDate());
  row.Voucher()->SetAsString(EntryVoucher(company, head, voucher, f.invoice));
  row.JournalType()->SetAsInteger(-1);
  row.Code()->SetAsString(u"0");
  row.Text()->SetAsString(EntryText(f.typeOfSalesOrder, f.amount, invoiceText));
  row.Reference()->SetAsString(head.Reference()->GetAsString());
  row.InvoiceNumber()->SetAsString(invoiceText);
  row.DueDate()->SetAsDate(head.InvoiceDueDate()->GetAsDate());
  row.CurrencyCode()->SetAsString(head.CurrencyCode()->GetAsString());
  row.Exchange()->SetAsFloat(f.exchange);
  row.SettledType()->SetAsInteger(0);
  // A settlement invoice of 500 gets flag 1, Amount -500 and ABSAmount 500; an ordinary invoice of
  // 500 gets flag 0 and 500 in both.
  const double sign = f.settlement ? -1 : 1;
  SetAmounts(row, f.settlement ? 1 : 0, sign * f.amount, sign * f.curAmount, std::fabs(f.amount));

  const bool payersEntry = status == ptStatus::_ptsPayerTransAction;
  // Both lookups use the head's customer, even for the payer's entry, whose Customer field is
  // replaced only later in ApplyPayerStatus. A missing ledger code throws, and
  // AddSoHeadTransaction then cancels the inserted row.
  const ARLedgerCodesObject* ledgerCode =
      payersEntry ? company.ArPayerLedgerCode(customer) : company.ArCustomerLedgerCode(customer);
  if (ledgerCode == nullptr) {
    throw Exception(
        payersEntry
            ? FormatCatalogMessage(u"Mistókst að sækja bókunarflokk greiðanda skuldunautar \"%s\"",
                                   {customer}, 3013837)
            : FormatCatalogMessage(u"Mistókst að sækja bókunarflokk skuldunautar \"%s\"",
                                   {customer}, 3013200));
  }
  // The ledger code's dimension is the default. The head's value replaces it only if the company
  // shows Dim1, the head has one and the current posting mode uses dimensions; Dim2 and Dim3 come
  // straight from the head.
  row.Dim1()->SetAsString(ledgerCode->LedgerDim1()->GetAsString());
  const String headDim1 = head.Dim1()->GetAsString();
  if (company.Dim1Visible() && !headDim1.empty() && UsesHeadDim1(company)) {
    row.Dim1()->SetAsString(headDim1);
  }
  if (company.GLSveitMultiCustLedgerCodes()) {
    row.CustLedgerCode()->SetAsString(head.CustLedgerCode()->GetAsString());
  }
  row.Dim2()->SetAsString(head.Dim2()->GetAsString());
  row.Dim3()->SetAsString(head.Dim3()->GetAsString());
  row.ARRecordType()->SetAsInteger(RecordTypeOf(f.typeOfSalesOrder));
  if (head.DeliveryStatus()->GetAsInteger() == kDeliveredAsRequested) {
    row.Request()->SetAsString(head.Goodsmarking()->GetAsString());
  }
}

// The customer's part, the payer's entry or the in-house counter entry.
void ApplyPayerStatus(TvqDefaultDatabase& company, ARTransObject& row, const SOHeadObject& head,
                      const SalesFigures& f, ptStatus status) {
  // Runs on a row that FillInvoiceEntry has already filled and overwrites just what differs for
  // the status, so the two calls cannot be swapped.
  const int32_t debCred = f.settlement ? 1 : 0;
  switch (status) {
    case ptStatus::_ptsMainTransaction:
      // Without a payer's share the customer owes everything and the entry stays as filled. With a
      // total of 1000 and a share of 300, q is -700 and the sign -1, so the customer's part is
      // booked as 700; a settlement invoice gets -700.
      if (IsNonZeroAmount(f.share)) {
        row.SequenceNumber()->SetAsFloat(2);
        const double q = f.payerShare - f.amount;
        const double sign = f.settlement ? 1 : -1;
        // A partial amount has no currency total on the head to copy, so it is converted with the
        // head's exchange.
        SetAmounts(row, debCred, sign * q, sign * f.InCurrency(q), std::fabs(q));
      }
      break;
    case ptStatus::_ptsPayerShare:
      // This status is refused outright; the exception makes the caller drop the new row.
      throw Exception(u"Hætt að nota _ptsPayerShare");
    case ptStatus::_ptsPayerTransAction: {
      row.SequenceNumber()->SetAsFloat(3);
      const String receiver = head.ItemReceiver()->GetAsString();
      const String insurers = InsurerCustomerGroup();
      // The receiver is booked as payer when its customer group is the insurers' group. The check
      // for an empty setting matters: otherwise a receiver without a group would match it. In all
      // other cases the payer registered for the head's customer is used.
      const bool toReceiver =
          !insurers.empty() &&
          CompareTextIcelandic(company.ArCustomerGroup(receiver), insurers) == 0;
      row.Customer()->SetAsString(
          toReceiver ? receiver : company.ArCustomerPayer(head.Customer()->GetAsString()));
      const double sign = f.settlement ? -1 : 1;
      // In the example of 1000 with a share of 300 this entry carries 300, which together with the
      // customer's 700 makes up the invoice total.
      SetAmounts(row, debCred, sign * f.payerShare, sign * f.InCurrency(f.payerShare),
                 std::fabs(f.payerShare));
      break;
    }
    case ptStatus::_ptsIndoorsBusiness: {
      row.SequenceNumber()->SetAsFloat(4);
      row.Text()->SetAsString(
          FormatCatalogMessage(u"Innanhússviðskipti \"%s\".", {IntToStr(f.invoice)}, 3013834));
      // The sign is the opposite of the one in FillInvoiceEntry, so an invoice of 1000 gets a
      // counter entry of -1000 and the two cancel out.
      const double sign = f.settlement ? 1 : -1;
      SetAmounts(row, debCred, sign * f.amount, sign * f.curAmount, std::fabs(f.amount));
      break;
    }
    case ptStatus::_ptsPrescription:
      // The entry is kept exactly as FillInvoiceEntry made it.
      break;
  }
}

}  // namespace

// Inserts, fills and posts one entry; an invoice shared with a payer needs one call per status. An
// error while filling cancels the insert and is passed on, so no half-filled row is left in edit.
void TTableARTrans::AddSoHeadTransaction(const SOHeadObject& soHeadObj,
                                         ptStatus payerTransActionStatus, const String& voucher,
                                         int32_t recordid) {
  Insert();
  try {
    // With the field-change rules the debit/credit flag and the currency amounts would be
    // derived again from the amount; the entry keeps its own. The store rules still run.
    const DataChangeLock noChangeEvents(*this);
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    const SalesFigures figures(company, soHeadObj);
    fObj->RecordId()->SetAsInteger(recordid);
    FillInvoiceEntry(company, *fObj, soHeadObj, figures, payerTransActionStatus, voucher);
    ApplyPayerStatus(company, *fObj, soHeadObj, figures, payerTransActionStatus);
  } catch (...) {
    Cancel();
    throw;
  }
  Post();
}

}  // namespace brennic
