// The old company's sales journals: an open journal with two invoice lines and its two ledger
// lines, and a line of the posted journal of May. No step converts them.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Builds the rows of an open and a posted sales journal, one table per call; other table names add
// nothing. The open journal's header, invoice lines and ledger lines are appended separately and
// meet through kOpenJournalId, while the posted line hangs on kPostedJournalId. Each row starts
// from the same stamped record, dated noon on 1 December 2023.
const TDateTime kSalesJournalStamped = EncodeDate(2023, 12, 1) + 0.5;
constexpr int32_t kOpenJournalId = 12141;
// The posted journal of May (step_rows_posted_journals.cpp).
constexpr int32_t kPostedJournalId = 1;

SampleRecord SalesJournalStamped(const String& table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kSalesJournalStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kSalesJournalStamped)
      .Text(u"RecordModifier", u"Gunna");
  return record;
}

// Serves open and posted lines alike, because the caller names both the table and the journal. The
// customer number is padded on the left to 12 characters.
SampleRecord SalesJournalLine(const String& table, int32_t headId, int32_t sequence,
                              int32_t invoice) {
  SampleRecord line = SalesJournalStamped(table);
  line.Integer(u"HeadId", headId)
      .Integer(u"SequenceNumber", sequence)
      .Integer(u"InvoiceNumber", invoice)
      .Text(u"Customer", u"         C10");
  return line;
}

// AmountWithTax is summed here so that the three amounts agree for either sign: -10000 and -2400
// give -12400.
SampleRecord Batch(int32_t recordId, const char16_t* account, double amount, double tax) {
  SampleRecord batch = SalesJournalStamped(u"SOBATCH");
  batch.Integer(u"RecordId", recordId)
      .Integer(u"HeadId", kOpenJournalId)
      .Integer(u"LedgerCodeType", 1)
      .Text(u"LedgerCode", u"SALA")
      .Text(u"Description", u"Sala desember")
      .Text(u"GLAccountNumber", account)
      .Float(u"AmountWithoutTax", amount)
      .Float(u"TaxAmount", tax)
      .Float(u"AmountWithTax", amount + tax);
  return batch;
}

}  // namespace

void AppendSalesJournalStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOJHEAD") {
    // Each total is one ledger line with its tax, 10000 + 2400 = 12400, and LineCounter matches
    // the two SOJLINE rows. Changing those rows means changing these figures.
    rows.push_back(SalesJournalStamped(tableName)
                       .Integer(u"RecordId", kOpenJournalId)
                       .Integer(u"LineCounter", 2)
                       .Text(u"Code", u"SB12")
                       .Text(u"Description", u"Sölubók desember")
                       .Date(u"CreatedDate", 2023, 12, 1)
                       .Flag(u"Checked", true)
                       .Float(u"TotalDebet", 12400)
                       .Float(u"TotalKredit", 12400)
                       .Text(u"AccountPeriod", u"2023")
                       .Date(u"PeriodFrom", 2023, 12, 1)
                       .Date(u"PeriodTo", 2023, 12, 31)
                       .Bytes());
  } else if (tableName == u"SOJLINE") {
    rows.push_back(SalesJournalLine(tableName, kOpenJournalId, 1, 7001).Bytes());
    rows.push_back(SalesJournalLine(tableName, kOpenJournalId, 2, 7002).Bytes());
  } else if (tableName == u"SOPJLINE") {
    rows.push_back(SalesJournalLine(tableName, kPostedJournalId, 1, 6001).Bytes());
  } else if (tableName == u"SOBATCH") {
    // The pair cancels out, 12400 on account 3100 against -12400 on 2800, which keeps the journal
    // in balance.
    rows.push_back(Batch(12151, u"3100", 10000, 2400).Bytes());
    rows.push_back(Batch(12152, u"2800", -10000, -2400).Bytes());
  }
}

}  // namespace brennic::sample
