// Open purchase invoices of the old sample company with their lines, and rows their rules read:
// a payment term and a department with an approver. No step converts them; the purchase invoice
// classes read them after the upgrade.
#include <cstdint>
#include <span>

#include "db/field/text_justify.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Writes seven open purchase invoices and credit notes, their lines, and the payment term and
// department they relate to. The heads come from kHeads, and fields that only one of them needs
// are added by record id. Lines come from kApLines and look up their head through HeadOf, so that
// vendor, number, dates and voucher are the same in both tables. Accounts, approvers, the job, the
// period and the source message are rows of the invoice ledger step, which must agree with the
// codes used here.
constexpr char16_t kApprover[] = u"        EMP1";

void PaymentTerms(RecordImages& rows) {
  // The 30 days fit the heads: an invoice of 10 June 2024 falls due on 10 July. The code T30 is
  // also the payment term of the vendor with approval levels.
  rows.push_back(InvoiceStamped(u"ARPTERM")
                     .Text(u"Code", u"T30")
                     .Text(u"Description", u"30 dagar")
                     .Integer(u"NumberOfDays", 30)
                     .Bytes());
}

void Departments(RecordImages& rows) {
  // The open invoice and its line carry this number in Dim1, which leads from them to the approver
  // stored here.
  rows.push_back(InvoiceStamped(u"GEDIM1")
                     .Text(u"Number", kSampleInvoiceDepartment)
                     .Text(u"Name", u"Innkaup")
                     .Text(u"DimApproverer", kApprover)
                     .Bytes());
}

// The data of one APIHEAD row. Amounts stay positive for credit notes too, and debCred tells them
// apart: 0 for an invoice, 1 for a credit note. amount and ledgerTotal are in local currency, the
// cur fields in the invoice's own. For the EUR invoice with exchange 150, 100 becomes 15000 and 99
// becomes 14850; with a blank currency the exchange is 1 and the pairs are equal. The vendor is
// kept unpadded and justified when written.
struct ApHead {
  int32_t recordId;
  const char16_t *vendor, *invoiceNumber;
  Day invoiceDate, dueDate;
  const char16_t *voucher, *text;
  int32_t debCred;
  double amount, ledgerTotal;
  const char16_t* currency;  // blank: the local currency
  double exchange, curAmount, curLedgerTotal;
};

// The approvals, origins and counter-invoice are set by the head's kind below.
constexpr ApHead kHeads[] = {
    {kSampleOpenInvoiceHead,
     kSampleMemoVendor,
     u"K-15801",
     {2024, 6, 10},
     {2024, 7, 10},
     u"88",
     u"Kaup",
     0,
     1000,
     1000,
     u"",
     1,
     1000,
     1000},
    {kSampleApprovalInvoiceHead,
     kSampleApprovalVendor,
     u"S-15802",
     {2024, 6, 12},
     {2024, 7, 12},
     u"89",
     u"Kaup med samthykkt",
     0,
     1000,
     1000,
     u"",
     1,
     1000,
     1000},
    {kSampleReceiptInvoiceHead,
     kSampleMemoVendor,
     u"VM-155",
     {2024, 6, 14},
     {2024, 7, 14},
     u"90",
     u"Vorumottaka 55",
     0,
     1000,
     1000,
     u"",
     1,
     1000,
     1000},
    {kSampleUblInvoiceHead,
     kSampleMemoVendor,
     u"K-15804",
     {2024, 6, 17},
     {2024, 7, 17},
     u"91",
     u"Rafraenn reikningur",
     0,
     1000,
     1000,
     u"",
     1,
     1000,
     1000},
    {kSampleCounteredCreditNote,
     kSampleMemoVendor,
     u"KR-15805",
     {2024, 6, 18},
     {2024, 6, 18},
     u"92",
     u"Kredit a K-15790",
     1,
     1000,
     1000,
     u"",
     1,
     1000,
     1000},
    {kSampleOpenCreditNote,
     kSampleMemoVendor,
     u"KR-15806",
     {2024, 2, 15},
     {2024, 2, 15},
     u"93",
     u"Kredit i februar",
     1,
     1000,
     1000,
     u"",
     1,
     1000,
     1000},
    {kSampleForeignInvoiceHead,
     kSampleMemoVendor,
     u"E-15807",
     {2024, 6, 20},
     {2024, 7, 20},
     u"94",
     u"Kaup i evrum",
     0,
     15000,
     14850,
     u"EUR",
     150,
     100,
     99},
};

// The approval dates are text fields that hold the packed date as a decimal number, not a readable
// date.
String PackedDateText(int year, int month, int day) {
  return IntToStr(static_cast<int32_t>(PackDateRec(year, month, day)));
}

// Level 1 approved, level 2 sent but not approved, level 3 without its approver.
void Approvals(SampleRecord& head) {
  // Level 1 has both dates, sent on 12 June and back on 13 June, the day level 2 is sent. Level 2
  // has no return date, and its status is 1 where the approved level has 0. Nothing is written for
  // level 3. The approver codes are justified to the same width as the employee numbers they refer
  // to.
  head.Text(u"ApprovedBy", RightJustified(u"SAM1", kCodeWidth))
      .Integer(u"ApprovedStatus1", 0)
      .Text(u"ToApprovement", PackedDateText(2024, 6, 12))
      .Text(u"FromApprovement", PackedDateText(2024, 6, 13))
      .Text(u"ApprovedBy2", RightJustified(u"SAM2", kCodeWidth))
      .Integer(u"ApprovedStatus2", 1)
      .Text(u"ToApprovement2", PackedDateText(2024, 6, 13));
}

void ApHeads(RecordImages& rows) {
  for (const ApHead& h : kHeads) {
    SampleRecord head = InvoiceStamped(u"APIHEAD", h.recordId);
    // Wrapping the vendor in String makes the test compare the text; two plain character pointers
    // would compare addresses. The table uses just two vendors, so any vendor other than the memo
    // one gets the second name.
    head.Text(u"Vendor", RightJustified(h.vendor, kCodeWidth))
        .Text(u"VendorName", String(h.vendor) == kSampleMemoVendor ? u"Birgir med minnispunkt"
                                                           : u"Birgir med thrju samthykktarstig")
        .Text(u"InvoiceNumber", h.invoiceNumber)
        .Date(u"InvoiceDate", h.invoiceDate.year, h.invoiceDate.month, h.invoiceDate.day)
        .Date(u"DueDate", h.dueDate.year, h.dueDate.month, h.dueDate.day)
        .Text(u"Voucher", Justified(h.voucher))
        .Text(u"Text", h.text)
        .Integer(u"DebCred", h.debCred)
        .Float(u"Amount", h.amount)
        .Float(u"LedgerTotal", h.ledgerTotal)
        .Text(u"CurrencyCode", h.currency)
        .Float(u"Exchange", h.exchange)
        .Float(u"CurAmount", h.curAmount)
        .Float(u"CurLedgerTotal", h.curLedgerTotal);
    // The cases below each test one record id, so a head gets at most one of these additions. They
    // have to come before Bytes() is called at the end of the loop.
    if (h.recordId == kSampleOpenInvoiceHead) head.Text(u"Dim1", kSampleInvoiceDepartment);
    if (h.recordId == kSampleApprovalInvoiceHead) Approvals(head);
    if (h.recordId == kSampleReceiptInvoiceHead) {
      head.Text(u"POJournalFixedNumber", IntToStr(kSampleInvoiceReceiptNumber));
    }
    // The origin id is the record id of the GEUBLHE message, whose document carries this head's
    // invoice number K-15804.
    if (h.recordId == kSampleUblInvoiceHead) {
      head.Integer(u"InvoiceOrigin", 1).Integer(u"OriginRecordId", kSampleInvoiceUblMessage);
    }
    // The same number is on the posted invoice in APPIHEAD, which is how the credit note finds
    // what it counters.
    if (h.recordId == kSampleCounteredCreditNote) {
      head.Text(u"ReversedInvoiceNumber", kSampleCounteredInvoice);
    }
    rows.push_back(head.Bytes());
  }
}

// The lines, every line type among them: 0 expense, 1 payment, 2 offset against a customer,
// 3 job, 4 fixed asset, 5 customer, 6 vendor, 7 job request.
struct ApLine {
  // Sequences start at 1 within each head. The line type decides how the accounts that follow are
  // to be read.
  int32_t headId, sequence, lineType;
  // subAccount depends on the type: the job for 3, the request for 7, the asset for 4, the
  // customer for 2 and 5, the vendor for 6. Expense and payment lines repeat the account there,
  // except the line of the first head, which leaves it blank.
  const char16_t *account, *subAccount, *text;
  // In the invoice's currency and in local currency: 60 EUR at 150 is 9000.
  double curAmount, amount;
  const char16_t *employee, *item;  // of job lines
  double jobAmount;
};

// Without the payment and offset lines, types 1 and 2, the amounts of each head add up to its
// ledgerTotal. The approval invoice has 1000 plus a payment of 300 and a total of 1000; the EUR
// invoice has 9000 + 5850 = 14850. Keep this when changing a line or a head. The last line uses
// account 4090, which the ledger rows mark as closed.
constexpr ApLine kApLines[] = {
    {kSampleOpenInvoiceHead, 1, 0, u"4010", u"", u"Vorur", 1000, 1000, u"", u"", 0},
    {kSampleApprovalInvoiceHead, 1, 0, u"4010", u"4010", u"Vorur", 1000, 1000, u"", u"", 0},
    {kSampleApprovalInvoiceHead, 2, 1, u"1910", u"1910", u"Innborgun", 300, 300, u"", u"", 0},
    {kSampleReceiptInvoiceHead, 1, 3, u"4010", u"RVERK1", u"Efni i verk", 400, 400, u"EMP1",
     u"VGJALD", 500},
    {kSampleReceiptInvoiceHead, 2, 7, u"4010", u"VB0001", u"Efni i verkbeidni", 600, 600, u"EMP1",
     u"VGJALD", 700},
    {kSampleUblInvoiceHead, 1, 4, u"1210", u"E-1", u"Taeki", 800, 800, u"", u"", 0},
    {kSampleUblInvoiceHead, 2, 6, u"2410", u"SAMTHR", u"Framsal", 200, 200, u"", u"", 0},
    {kSampleCounteredCreditNote, 1, 2, u"1510", u"700", u"Skuldajofnun", 300, 300, u"", u"", 0},
    {kSampleCounteredCreditNote, 2, 5, u"1510", u"700", u"Vidskiptavinur", 500, 500, u"", u"", 0},
    {kSampleCounteredCreditNote, 3, 0, u"4010", u"4010", u"Vorur", 500, 500, u"", u"", 0},
    {kSampleOpenCreditNote, 1, 0, u"4010", u"4010", u"Vorur", 1000, 1000, u"", u"", 0},
    {kSampleForeignInvoiceHead, 1, 0, u"4010", u"4010", u"Vorur", 60, 9000, u"", u"", 0},
    {kSampleForeignInvoiceHead, 2, 0, u"4090", u"4090", u"Eldri vorur", 39, 5850, u"", u"", 0},
};

// Searches by record id and falls back to the first head, so the reference is valid for any id.
// Each headId in kApLines has its own entry in kHeads, so the fallback is not reached with the
// present data.
const ApHead& HeadOf(int32_t recordId) {
  for (const ApHead& h : kHeads) {
    if (h.recordId == recordId) return h;
  }
  return kHeads[0];
}

void ApLines(RecordImages& rows) {
  for (const ApLine& l : kApLines) {
    const ApHead& h = HeadOf(l.headId);
    SampleRecord line = InvoiceStamped(u"APILINE");
    // Vendor, invoice number, dates and voucher are taken from the head, with the same
    // justification as in ApHeads. The employee is padded only when there is one; other lines
    // write a truly empty text. InputAmount repeats the amount in the invoice's currency.
    line.Integer(u"HeadId", l.headId)
        .Integer(u"SequenceNumber", l.sequence)
        .Text(u"Vendor", RightJustified(h.vendor, kCodeWidth))
        .Text(u"InvoiceNumber", h.invoiceNumber)
        .Date(u"InvoiceDate", h.invoiceDate.year, h.invoiceDate.month, h.invoiceDate.day)
        .Date(u"DueDate", h.dueDate.year, h.dueDate.month, h.dueDate.day)
        .Text(u"Voucher", Justified(h.voucher))
        .Integer(u"InvoiceLineType", l.lineType)
        .Text(u"Account", l.account)
        .Text(u"SubAccount", l.subAccount)
        .Text(u"Text", l.text)
        .Float(u"InputAmount", l.curAmount)
        .Float(u"CurAmount", l.curAmount)
        .Float(u"Amount", l.amount)
        .Text(u"PjEmployer", l.employee[0] != 0 ? RightJustified(l.employee, kCodeWidth) : u"")
        .Text(u"PjItemCode", l.item)
        .Float(u"PjAmount", l.jobAmount);
    // The line carries the same department as its head.
    if (l.headId == kSampleOpenInvoiceHead) line.Text(u"Dim1", kSampleInvoiceDepartment);
    rows.push_back(line.Bytes());
  }
}

// The order is that of reference: the term and department first, then the heads, then the lines
// that copy from them.
constexpr TableRowsOf kApCompanyRows[] = {
    {u"ARPTERM", PaymentTerms},
    {u"GEDIM1", Departments},
    {u"APIHEAD", ApHeads},
    {u"APILINE", ApLines},
};

}  // namespace

void AppendInvoiceHeadStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kApCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
