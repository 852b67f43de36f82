// The old company's payables rows: a payment batch, a request and an invoice line's breakdown,
// which no step writes, and two e-invoice line mappings, one of its ledger vendor with no
// destination chosen yet and one of a vendor deleted since with the payables destination
// already; the mapping step gives both the payables destination. And the ledger vendor's balance
// of the month of its settled payment and invoices, with no account period for that year.
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kMappingId = 11201, kBatchId = 11211, kRequestId = 11212, kBreakdownId = 11213,
                  kBalanceId = 11214;
const TDateTime kStamped = EncodeDate(2023, 11, 7) + 0.5;

String Justified(const String& number) { return String(12 - number.size(), u' ') + number; }


// A payment batch with a line, a request with a line and an invoice line's breakdown; no step
// writes them.
void AppendJournalRows(const String& tableName, RecordImages& rows) {
  const auto stamped = [&](const char16_t* table) {
    SampleRecord record(SampleTable(table));
    record.TimeStamp(u"RecordCreated", kStamped)
        .Text(u"RecordCreator", u"Dóra")
        .TimeStamp(u"RecordModified", kStamped)
        .Text(u"RecordModifier", u"Dóra");
    return record;
  };
  const String vendor = Justified(kSampleLedgerVendor);
  if (tableName == u"APIPHEAD") {
    rows.push_back(stamped(u"APIPHEAD")
                       .Integer(u"RecordId", kBatchId)
                       .Text(u"Code", u"GR")
                       .Text(u"Description", u"Greiðslur nóvember")
                       .Float(u"CurTotalDebet", 1200)
                       .Float(u"TotalDebet", 1200)
                       .Integer(u"BatchStatus", 1)
                       .Bytes());
  } else if (tableName == u"APIPLINE") {
    rows.push_back(stamped(u"APIPLINE")
                       .Integer(u"HeadId", kBatchId)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"VendorNumber", vendor)
                       .Text(u"InvoiceNumber", u"R-77")
                       .Float(u"CurAmountUnSettled", 1200)
                       .Float(u"CurPayAmount", 1200)
                       .Float(u"PayAmount", 1200)
                       .Bytes());
  } else if (tableName == u"APRHEAD") {
    rows.push_back(stamped(u"APRHEAD")
                       .Integer(u"RecordId", kRequestId)
                       .Text(u"Vendor", vendor)
                       .Text(u"InvoiceNumber", u"B-5")
                       .Float(u"Amount", 800)
                       .Float(u"CurAmount", 800)
                       .Bytes());
  } else if (tableName == u"APRLINE") {
    rows.push_back(stamped(u"APRLINE")
                       .Integer(u"HeadId", kRequestId)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"Vendor", vendor)
                       .Text(u"Account", u"4010")
                       .Float(u"Amount", 800)
                       .Float(u"CurAmount", 800)
                       .Bytes());
  } else if (tableName == u"APILBR") {
    rows.push_back(stamped(u"APILBR")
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
                     .TimeStamp(u"RecordCreated", kStamped)
                     .TimeStamp(u"RecordModified", kStamped)
                     .Text(u"Vendor", Justified(kSampleLedgerVendor))
                     .Text(u"AccountPeriod", u"0")
                     .Integer(u"RecordType", 0)
                     .Float(u"Debet03", 140)
                     .Float(u"DebetJournal03", 140)
                     .Float(u"Credit03", 100)
                     .Float(u"CreditJournal03", 100)
                     .Bytes());
}

}  // namespace

void AppendPayablesStepRows(const String& tableName, RecordImages& rows) {
  AppendJournalRows(tableName, rows);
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
                       .TimeStamp(u"RecordCreated", kStamped)
                       .Text(u"RecordCreator", u"Dóra")
                       .TimeStamp(u"RecordModified", kStamped)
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
