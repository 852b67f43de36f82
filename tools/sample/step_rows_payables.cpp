// The old company's payables rows: a payment batch, a request and an invoice line's breakdown,
// which no step writes, and two e-invoice line mappings, one of its ledger vendor with no
// destination chosen yet and one of a vendor deleted since with the payables destination
// already; the mapping step gives both the payables destination. And the ledger vendor's balance
// of the month of its settled payment and invoices, with no account period for that year. And
// the lines of purchase invoices whose heads the documents rows write, with their VAT lines.
#include <span>
#include <string>

#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kMappingId = 11201, kBatchId = 11211, kRequestId = 11212, kBreakdownId = 11213,
                  kBalanceId = 11214;
const TDateTime kPayableStamped = EncodeDate(2023, 11, 7) + 0.5;

SampleRecord PayableStamped(const String& table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kPayableStamped)
      .Text(u"RecordCreator", u"Dóra")
      .TimeStamp(u"RecordModified", kPayableStamped)
      .Text(u"RecordModifier", u"Dóra");
  return record;
}

// A payment batch with a line, a request with a line and an invoice line's breakdown; no step
// writes them.
void AppendJournalRows(const String& tableName, RecordImages& rows) {
  const String vendor = Justified(kSampleLedgerVendor);
  if (tableName == u"APIPHEAD") {
    rows.push_back(PayableStamped(u"APIPHEAD")
                       .Integer(u"RecordId", kBatchId)
                       .Text(u"Code", u"GR")
                       .Text(u"Description", u"Greiðslur nóvember")
                       .Float(u"CurTotalDebet", 1200)
                       .Float(u"TotalDebet", 1200)
                       .Integer(u"BatchStatus", 1)
                       .Bytes());
  } else if (tableName == u"APIPLINE") {
    rows.push_back(PayableStamped(u"APIPLINE")
                       .Integer(u"HeadId", kBatchId)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"VendorNumber", vendor)
                       .Text(u"InvoiceNumber", u"R-77")
                       .Float(u"CurAmountUnSettled", 1200)
                       .Float(u"CurPayAmount", 1200)
                       .Float(u"PayAmount", 1200)
                       .Bytes());
  } else if (tableName == u"APRHEAD") {
    rows.push_back(PayableStamped(u"APRHEAD")
                       .Integer(u"RecordId", kRequestId)
                       .Text(u"Vendor", vendor)
                       .Text(u"InvoiceNumber", u"B-5")
                       .Float(u"Amount", 800)
                       .Float(u"CurAmount", 800)
                       .Bytes());
  } else if (tableName == u"APRLINE") {
    rows.push_back(PayableStamped(u"APRLINE")
                       .Integer(u"HeadId", kRequestId)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"Vendor", vendor)
                       .Text(u"Account", u"4010")
                       .Float(u"Amount", 800)
                       .Float(u"CurAmount", 800)
                       .Bytes());
  } else if (tableName == u"APILBR") {
    rows.push_back(PayableStamped(u"APILBR")
                       .Integer(u"RecordId", kBreakdownId)
                       .Text(u"VendorNumber", vendor)
                       .Text(u"InvoiceNumber", u"R-77")
                       .Integer(u"InvoiceLineSequenceNumber", 1)
                       .Text(u"VendorItemCode", kSampleMappedItem)
                       .Float(u"Quantity", 4)
                       .Float(u"UnitPrice", 300)
                       .Bytes());
  }
}

// The total of the payment of 100 and the invoices of 60 and 80, all journal rows of March 2019.
void AppendLedgerVendorBalance(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"APVBAL"))
                     .Integer(u"RecordId", kBalanceId)
                     .TimeStamp(u"RecordCreated", kPayableStamped)
                     .TimeStamp(u"RecordModified", kPayableStamped)
                     .Text(u"Vendor", Justified(kSampleLedgerVendor))
                     .Text(u"AccountPeriod", u"0")
                     .Integer(u"RecordType", 0)
                     .Float(u"Debet03", 140)
                     .Float(u"DebetJournal03", 140)
                     .Float(u"Credit03", 100)
                     .Float(u"CreditJournal03", 100)
                     .Bytes());
}

// Lines of the open head with an attachment memo (7201), of the open head from a UBL message
// (7203) and of the posted head with a memo (7301): a vendor line, entered lines and the VAT line
// after the line it was written for. Dated outside the ledger-postings step's range.
void AppendInvoiceLines(const String& tableName, RecordImages& rows) {
  if (tableName != u"APILINE" && tableName != u"APPILINE") return;
  struct Line {
    int32_t headId, sequence, lineType, invoiceLineType, code;
    const char16_t *account, *taxCode;
    double taxPercent, inputAmount, curAmount;
  };
  constexpr Line kOpenLines[] = {{7201, 1, 0, 0, 0, u"2400", u"", 0, -12400, -12400},
                                 {7201, 2, 0, 1, 1, u"4100", u"S", 24, 12400, 10000},
                                 {7201, 3, 1, 1, 0, u"2860", u"S", 24, 2400, 2400},
                                 {7203, 1, 0, 0, 0, u"2400", u"", 0, -5000, -5000},
                                 {7203, 2, 0, 1, 0, u"4200", u"Z", 0, 5000, 5000}};
  constexpr Line kPostedLines[] = {{7301, 1, 0, 0, 0, u"2400", u"", 0, -6200, -6200},
                                   {7301, 2, 0, 1, 1, u"4100", u"S", 24, 6200, 5000},
                                   {7301, 3, 1, 1, 0, u"2860", u"S", 24, 1200, 1200}};
  const bool open = tableName == u"APILINE";
  for (const Line& line :
       open ? std::span<const Line>(kOpenLines) : std::span<const Line>(kPostedLines)) {
    rows.push_back(PayableStamped(tableName)
                       .Integer(u"HeadId", line.headId)
                       .Integer(u"SequenceNumber", line.sequence)
                       .Byte(u"LineType", static_cast<uint8_t>(line.lineType))
                       .Text(u"Vendor", Justified(u"V1"))
                       .Text(u"InvoiceNumber", u"R" + FromUtf8(std::to_string(line.headId)))
                       .Date(u"InvoiceDate", 2024, 1, 10)
                       .Date(u"DueDate", 2024, 2, 10)
                       .Integer(u"InvoiceLineType", line.invoiceLineType)
                       .Integer(u"Code", line.code)
                       .Text(u"Account", line.account)
                       .Text(u"SubAccount", line.invoiceLineType == 0 ? u"V1" : u"")
                       .Text(u"Text", u"Innkaup")
                       .Text(u"TaxCode", line.taxCode)
                       .Integer(u"TaxGroup", line.taxPercent > 0 ? 1 : 0)
                       .Float(u"TaxPercent", line.taxPercent)
                       .Float(u"InputAmount", line.inputAmount)
                       .Float(u"CurAmount", line.curAmount)
                       .Float(u"Amount", line.curAmount)
                       .Text(u"Dim1", u"D1")
                       .Bytes());
  }
}

}  // namespace

void AppendPayablesStepRows(const String& tableName, RecordImages& rows) {
  AppendJournalRows(tableName, rows);
  AppendInvoiceLines(tableName, rows);
  if (tableName == u"APVBAL") AppendLedgerVendorBalance(rows);
  if (tableName != u"APILMAP") return;
  struct Mapping {
    String vendor;
    int32_t destination;
    String invoiceReference;  // blank: the vendor item's general mapping
    String description;
  };
  // The ledger vendor's paper has a general mapping and one narrowed to a single order.
  const Mapping mappings[] = {
      {Justified(kSampleLedgerVendor), 0, u"", u"Skrifstofuvörur"},
      {Justified(u"GONE"), 1, u"", u"Skrifstofuvörur"},
      {Justified(kSampleLedgerVendor), 0, kSampleNarrowedMappingReference, u"Pappír pöntunar"}};
  int32_t recordId = kMappingId;
  for (const Mapping& m : mappings) {
    rows.push_back(SampleRecord(SampleTable(u"APILMAP"))
                       .Integer(u"RecordId", recordId++)
                       .TimeStamp(u"RecordCreated", kPayableStamped)
                       .Text(u"RecordCreator", u"Dóra")
                       .TimeStamp(u"RecordModified", kPayableStamped)
                       .Text(u"RecordModifier", u"Dóra")
                       .Text(u"VendorNumber", m.vendor)
                       .Text(u"VendorItemCode", kSampleMappedItem)
                       .Text(u"InvoiceReferenceFrom", m.invoiceReference)
                       .Text(u"MapToDescription", m.description)
                       .Integer(u"DestinationType", m.destination)
                       .Bytes());
  }
}

}  // namespace brennic::sample
