// What the sample's open purchase invoices read when they are validated and posted: the
// payables, expense, bank, receivables and asset accounts and a closed one; a vendor with three
// approval levels and its approvers (two marked as approvers, one not); a started job; the
// account period 2024 with February closed and three approval levels; the UBL message one head
// came from and the vendor's posted invoice a credit note counters. No step converts them.
#include <cstdint>
#include <string>

#include "db/field/text_justify.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/sample_ubl.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Writes the rows that the open invoices point to, one function a table, chosen by name through
// the list at the end. The rows are tied to the invoices by plain values such as account numbers,
// vendor and employee codes, the job number and the message id, so a value changed on one side has
// to be changed on the other. Two rows are there to be refused or to limit posting: a closed
// account and a closed month. The message and the posted invoice each serve a single head.
constexpr int32_t kPostedInvoiceId = 15811;
constexpr int32_t kMessageProcessed = 1;

void Accounts(RecordImages& rows) {
  // Covers each account that kApLines uses. Only 4090 is closed, and the second line of the EUR
  // invoice is booked on it.
  const struct {
    const char16_t *number, *name;
    bool closed;
  } accounts[] = {{u"2410", u"Viðskiptaskuldir", false}, {u"4010", u"Vörukaup", false},
                  {u"1910", u"Banki", false},           {u"1510", u"Viðskiptakröfur", false},
                  {u"1210", u"Áhöld og tæki", false},   {u"4090", u"Eldri vörukaup", true}};
  for (const auto& a : accounts) {
    rows.push_back(InvoiceStamped(u"GLACCNTS")
                       .Text(u"Number", a.number)
                       .Text(u"Name", a.name)
                       .Flag(u"LedgerClosed", a.closed)
                       .Bytes());
  }
}

void InvoiceLedgerVendors(RecordImages& rows) {
  // Approve is 3, and there is an approver for each level. The codes are padded just as in the
  // GEEMPL numbers below, since an unpadded code would not be the same text. The name equals the
  // one ApHeads writes for this vendor.
  rows.push_back(InvoiceStamped(u"APVEND")
                     .Text(u"Number", RightJustified(kSampleApprovalVendor, kCodeWidth))
                     .Text(u"Name", u"Birgir med thrju samthykktarstig")
                     .Text(u"LedgerCode", u"INNL")
                     .Text(u"PaymentTerm", u"T30")
                     .Integer(u"Approve", 3)
                     .Text(u"Approverer", RightJustified(u"SAM1", kCodeWidth))
                     .Text(u"Approverer2", RightJustified(u"SAM2", kCodeWidth))
                     .Text(u"Approverer3", RightJustified(u"SAM3", kCodeWidth))
                     .Bytes());
}

// SAM2 approves for the vendor but is not marked as an approver.
void Approvers(RecordImages& rows) {
  // Only the first element names std::pair; it fixes the element type, and the other braces are
  // converted to it. The flag goes into Owner, which is the mark that SAM2 lacks.
  for (const auto& [code, owner] : {std::pair{u"SAM1", true}, {u"SAM2", false}, {u"SAM3", true}}) {
    rows.push_back(InvoiceStamped(u"GEEMPL")
                       .Text(u"Number", RightJustified(code, kCodeWidth))
                       .Text(u"Name", u"Samthykkjandi reikninga")
                       .Flag(u"Owner", owner)
                       .Bytes());
  }
}

void Jobs(RecordImages& rows) {
  // The number is the subAccount of the job line, type 3, on the goods receipt invoice.
  rows.push_back(InvoiceStamped(u"PJJOB")
                     .Text(u"Number", u"RVERK1")
                     .Text(u"Name", u"Verk hafid")
                     .Integer(u"JobStatus", 1)
                     .Bytes());
}

void InvoiceLedgerPeriods(RecordImages& rows) {
  // The period covers the whole of 2024, so every open head falls within it. With February closed,
  // the credit note dated 15 February 2024 lies in a closed month, while the June invoices do not.
  rows.push_back(InvoiceStamped(u"GEPERIOD")
                     .Text(u"PeriodId", u"2024")
                     .Date(u"FromDate", 2024, 1, 1)
                     .Date(u"ToDate", 2024, 12, 31)
                     .Flag(u"FebuaryClosed", true)
                     .Bytes());
}

void Settings(RecordImages& rows) {
  rows.push_back(
      InvoiceStamped(u"GECTRLN").Text(u"Key", u"AP-APPROVEDBYCOUNT").Integer(u"Number", 2).Bytes());
}

void Messages(RecordImages& rows) {
  // The record id is the one the UBL invoice head stores as OriginRecordId, and the one
  // MessageLines uses as HeadId.
  rows.push_back(InvoiceStamped(u"GEUBLHE", kSampleInvoiceUblMessage)
                     .Text(u"MessageId", u"UBL-15821")
                     .Integer(u"MessageProcessStatus", kMessageProcessed)
                     .Bytes());
}

// The message's document, without attachments.
void MessageLines(RecordImages& rows) {
  // UblInvoiceStartTag() supplies the opening tag that the literal </Invoice> closes. The ID must
  // stay equal to the invoice number of the head that came from this message. The string is
  // narrow, so its bytes go into the row as they are.
  const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + UblInvoiceStartTag() +
                               "<cbc:ID>K-15804</cbc:ID></Invoice>";
  std::vector<uint8_t> row = InvoiceStamped(u"GEUBLLN")
                                 .Integer(u"HeadId", kSampleInvoiceUblMessage)
                                 .Integer(u"SequenceNumber", 1)
                                 .Bytes();
  // The document follows the fixed part of the record, so it can only be added after Bytes() has
  // returned that part.
  row.insert(row.end(), document.begin(), document.end());
  rows.push_back(row);
}

void InvoiceLedgerPostedHeads(RecordImages& rows) {
  // The credit note that counters this invoice is for 1000, half of the 2000 here. Due on 1 June,
  // it keeps the 30 days from 2 May.
  rows.push_back(InvoiceStamped(u"APPIHEAD", kPostedInvoiceId)
                     .Text(u"Vendor", RightJustified(kSampleMemoVendor, kCodeWidth))
                     .Text(u"VendorName", u"Birgir med minnispunkt")
                     .Text(u"InvoiceNumber", kSampleCounteredInvoice)
                     .Date(u"InvoiceDate", 2024, 5, 2)
                     .Date(u"DueDate", 2024, 6, 1)
                     .Text(u"Voucher", Justified(u"80"))
                     .Text(u"Text", u"Kaup i mai")
                     .Float(u"Amount", 2000)
                     .Float(u"CurAmount", 2000)
                     .Float(u"Exchange", 1)
                     .Bytes());
}

// Each table appears once, with the function that fills it; a table without an entry here has no
// rows from this step.
constexpr TableRowsOf kInvoiceLedgerCompanyRows[] = {
    {u"GLACCNTS", Accounts},
    {u"APVEND", InvoiceLedgerVendors},
    {u"GEEMPL", Approvers},
    {u"PJJOB", Jobs},
    {u"GEPERIOD", InvoiceLedgerPeriods},
    {u"GECTRLN", Settings},
    {u"GEUBLHE", Messages},
    {u"GEUBLLN", MessageLines},
    {u"APPIHEAD", InvoiceLedgerPostedHeads},
};

}  // namespace

void AppendInvoiceLedgerStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kInvoiceLedgerCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
