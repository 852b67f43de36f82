// A customer's entries in two accounting periods with the monthly balances they make, and a
// claim on one of them, as the old company keeps them. Step 437 stamps the entries without a
// modified stamp from their creation and changes nothing else (the entry without a currency code
// keeps it empty); the balances and the claim come through byte for byte, and rebuilding the
// balances from the entries gives them again.
#include <cstdint>

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr char16_t kCreator[] = u"Gudrun";

struct Entry {
  int32_t recordId;
  Day date;
  double amount;
  int32_t debCred, recordType;
  const char16_t *dim1, *currency;
  bool modifiedStamp;
};
constexpr Entry kEntries[] = {
    {kSampleBalanceEntryIds[0], {2021, 3, 5}, 1000, 0, 2, u"D1", u"ISK", true},
    {kSampleBalanceEntryIds[1], {2021, 3, 20}, -400, 1, 0, u"D1", u"ISK", false},
    {kSampleBalanceEntryIds[2], {2022, 6, 10}, 250, 0, 2, u"D2", u"", false},
};

SampleRecord Created(const char16_t* table) {
  SampleRecord row(SampleTable(table));
  row.TimeStamp(u"RecordCreated", kBeforeEveryStep).Text(u"RecordCreator", kCreator);
  return row;
}

SampleRecord BalanceStamped(const char16_t* table) {
  SampleRecord row = Created(table);
  row.TimeStamp(u"RecordModified", kBeforeEveryStep).Text(u"RecordModifier", kCreator);
  return row;
}

void Entries(RecordImages& rows) {
  for (const Entry& e : kEntries) {
    SampleRecord row = e.modifiedStamp ? BalanceStamped(u"ARTRANS") : Created(u"ARTRANS");
    rows.push_back(row.Integer(u"RecordId", e.recordId)
                       .Text(u"Customer", kSampleBalanceCustomer)
                       .Date(u"JournalDate", e.date.year, e.date.month, e.date.day)
                       .Text(u"InvoiceNumber", e.recordType == 2 ? u"8001" : u"")
                       .Integer(u"DebCred", e.debCred)
                       .Float(u"Amount", e.amount)
                       .Float(u"CurAmount", e.amount)
                       .Float(u"Exchange", 1)
                       .Integer(u"ARRecordType", e.recordType)
                       .Text(u"Dim1", e.dim1)
                       .Text(u"CurrencyCode", e.currency)
                       .Bytes());
  }
}

// The totals the entries make: a debit invoice counts as debit and invoice, a credit journal
// entry as credit and credit journal, each in its month.
void Balances(RecordImages& rows) {
  rows.push_back(BalanceStamped(u"ARCBAL")
                     .Integer(u"RecordId", kSampleBalanceEntryIds[0])
                     .Text(u"Customer", kSampleBalanceCustomer)
                     .Text(u"AccountPeriod", u"2021")
                     .Float(u"Debet03", 1000)
                     .Float(u"DebetInvoice03", 1000)
                     .Float(u"Credit03", 400)
                     .Float(u"CreditJournal03", 400)
                     .Bytes());
  rows.push_back(BalanceStamped(u"ARCBAL")
                     .Integer(u"RecordId", kSampleBalanceEntryIds[1])
                     .Text(u"Customer", kSampleBalanceCustomer)
                     .Text(u"AccountPeriod", u"2022")
                     .Float(u"Debet06", 250)
                     .Float(u"DebetInvoice06", 250)
                     .Bytes());
}

void Claim(RecordImages& rows) {
  rows.push_back(BalanceStamped(u"ARBSHEAD")
                     .Integer(u"RecordId", kSampleBalanceClaimId)
                     .Integer(u"ClaimNumber", 5001)
                     .Date(u"ClaimDate", 2022, 6, 10)
                     .Text(u"BankNumber", u"0101")
                     .Text(u"Customer", kSampleBalanceCustomer)
                     .Float(u"Amount", 250)
                     .Bytes());
}

void ClaimLines(RecordImages& rows) {
  int32_t sequence = 0;
  for (const double amount : {150.0, 100.0}) {
    rows.push_back(BalanceStamped(u"ARBSLINE")
                       .Integer(u"HeadId", kSampleBalanceClaimId)
                       .Integer(u"SequenceNumber", ++sequence)
                       .Text(u"Customer", kSampleBalanceCustomer)
                       .Integer(u"ARTransactionRecordId", kSampleBalanceEntryIds[2])
                       .Float(u"Amount", amount)
                       .Bytes());
  }
}

}  // namespace

void AppendCustomerBalanceStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARTRANS") {
    Entries(rows);
  } else if (tableName == u"ARCBAL") {
    Balances(rows);
  } else if (tableName == u"ARBSHEAD") {
    Claim(rows);
  } else if (tableName == u"ARBSLINE") {
    ClaimLines(rows);
  }
}

}  // namespace brennic::sample
