// The old company's project transactions and what keeps them: a time row from the posted
// journal, a cost row from a goods receipt and a row of the open journal with their two job
// balance rows, a posting to the ledger with a line per posting type and its batch row, and a
// resource schedule with two lines. No step writes these tables; every row keeps its bytes.
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Record ids of their own, clear of the other groups' rows in the same tables.
constexpr int32_t kPostedTimeRow = 7721;
constexpr int32_t kReceiptRow = 7722;
constexpr int32_t kOpenRow = 7723;
constexpr int32_t kPosting = 7731;
constexpr int32_t kSchedule = 7741;
// The first of two consecutive ids: PjBalances adds the record type 0 or 1, so 7751 and 7752 are
// taken.
constexpr int32_t kFirstBalance = 7751;
constexpr int32_t kPjBatch = 7761;
constexpr int32_t kOriginPostedJournal = 20, kOriginGoodsReceipt = 13, kOriginOpenJournal = 8;

// The fraction is the time of day: 0.25 is 06:00 and the 0.5 below is noon. The change falls on
// the day the posting's head gives as its creation date.
const TDateTime kModified = EncodeDate(2023, 7, 1) + 0.25;
const TDateTime kPjCreated = EncodeDate(2023, 6, 5) + 0.5;

// Sets the four stamp fields and hands the same record back, so that a caller can go on chaining.
// It takes a non-const reference, which is why callers first declare a named record instead of
// passing a temporary.
SampleRecord& PjStamped(SampleRecord& record) {
  return record.TimeStamp(u"RecordCreated", kPjCreated)
      .Text(u"RecordCreator", u"Palli")
      .TimeStamp(u"RecordModified", kModified)
      .Text(u"RecordModifier", u"Palli");
}

// Builds one transaction on job V200. The caller gives totals and the unit figures are derived
// from them: quantity 6, total 30000 and cost 18000 make a unit amount of 5000 and a unit cost of
// 3000. A quantity of 0 gives unit figures of 0 instead of a division by zero. MarginRatio
// receives the difference of total and cost, here 12000, not a quotient. Job type 4 selects the
// pipe item and its text; other job types get the time item.
std::vector<uint8_t> PjTransaction(int32_t recordId, int32_t origin, int32_t head, int32_t sequence,
                                   int32_t jobType, double quantity, double total, double cost) {
  SampleRecord row(SampleTable(u"PJTRANS"));
  return PjStamped(row)
      .Integer(u"RecordId", recordId)
      .Integer(u"Origin", origin)
      .Integer(u"HeadId", head)
      .Integer(u"SequenceNumber", sequence)
      .Date(u"JournalDate", 2023, 6, 12)
      .Text(u"EmployeeNumber", Justified(u"1"))
      .Text(u"JobNumber", u"V200")
      .Text(u"CustomerNumber", u"      STIMPL")
      .Integer(u"JobType", jobType)
      .Text(u"ItemNumber", jobType == 4 ? u"ROR" : u"TAXTI1")
      .Float(u"Quantity", quantity)
      .Float(u"SaleQuantity", quantity)
      .Integer(u"ShouldBeBilled", 1)
      .Text(u"Text", jobType == 4 ? u"Ror ur vorumottoku" : u"Vidhald")
      .Float(u"UnitAmount", quantity == 0 ? 0 : total / quantity)
      .Float(u"PjOrgUnitPrice", quantity == 0 ? 0 : total / quantity)
      .Float(u"TotalAmount", total)
      .Float(u"UnitCost", quantity == 0 ? 0 : cost / quantity)
      .Float(u"TotalCost", cost)
      .Float(u"MarginRatio", total - cost)
      .Text(u"CurrencyCode", u"ISK")
      .Float(u"Exchange", 1)
      .Float(u"CurAmount", total)
      .Bytes();
}

// The quantities and costs here are what PjBalances states as sums, and the posting lines refer to
// the first two rows by record id. A changed figure or id has to be followed there.
void PjTransactions(RecordImages& rows) {
  rows.push_back(PjTransaction(kPostedTimeRow, kOriginPostedJournal, kProjectPostedHead, 1, 0, 6,
                               30000, 18000));
  // Job type 4 with quantity 2: unit amount 2500, unit cost 2000, margin 1000. The head id is 0,
  // unlike the two journal rows, which name their heads.
  rows.push_back(PjTransaction(kReceiptRow, kOriginGoodsReceipt, 0, 41, 4, 2, 5000, 4000));
  // Same figures as the posted time row. It counts in the balances, but no posting line refers to
  // it.
  rows.push_back(
      PjTransaction(kOpenRow, kOriginOpenJournal, kProjectOpenHead, 2, 0, 6, 30000, 18000));
}

// Both rows carry the same sums over the three transactions and differ only in record id and
// record type. DayTime is 6 + 6 = 12, ItemCost is the receipt's 4000, and TotalCost is 18000 +
// 18000 + 4000 = 40000. The sums are written out, not computed from the transactions.
void PjBalances(RecordImages& rows) {
  for (int32_t recordType : {0, 1}) {
    SampleRecord row(SampleTable(u"PJJBAL"));
    rows.push_back(PjStamped(row)
                       .Integer(u"RecordId", kFirstBalance + recordType)
                       .Text(u"JobNumber", u"V200")
                       .Text(u"AccountPeriod", u"2023")
                       .Integer(u"RecordType", recordType)
                       .Text(u"Employee", Justified(u"1"))
                       .Float(u"DayTime", 12)
                       .Float(u"ItemCost", 4000)
                       .Float(u"TotalCost", 40000)
                       .Bytes());
  }
}

// Appends the rows of one of the posting's three tables per call. The lines and the batch row
// point to the head through kPosting, and the head's LineCounter of 2 has to match the number of
// entries in the lines array.
void Posting(const String& tableName, RecordImages& rows) {
  if (tableName == u"PJGJHEAD") {
    SampleRecord head(SampleTable(tableName));
    rows.push_back(PjStamped(head)
                       .Integer(u"RecordId", kPosting)
                       .Integer(u"LineCounter", 2)
                       .Text(u"Description", u"Verkbokun juni")
                       .Date(u"CreatedDate", 2023, 7, 1)
                       .Flag(u"Posted", true)
                       .Integer(u"AccountPeriod", 2023)
                       .Text(u"Voucher", u"VB-1")
                       .Bytes());
  } else if (tableName == u"PJGJLINE") {
    // The posted time row unsold, the receipt's cost.
    const struct {
      // The transaction is the record id of a PJTRANS row, stored as PjTransRecId.
      int32_t sequence, transaction, type;
    } lines[] = {{1, kPostedTimeRow, 0}, {2, kReceiptRow, 2}};
    for (const auto& line : lines) {
      // A fresh record for each line, so no field value carries over from the one before.
      SampleRecord record(SampleTable(tableName));
      rows.push_back(PjStamped(record)
                         .Integer(u"HeadId", kPosting)
                         .Integer(u"SequenceNumber", line.sequence)
                         .Integer(u"PjTransRecId", line.transaction)
                         .Integer(u"GlPostingType", line.type)
                         .Date(u"JournalDate", 2023, 6, 12)
                         .Text(u"Jobnumber", u"V200")
                         .Text(u"EmployeeNumber", Justified(u"1"))
                         .Bytes());
    }
  } else if (tableName == u"PJBATCH") {
    // Sums up posting type 0, which only the time row's line has, so both amounts equal that row's
    // total of 30000.
    SampleRecord batch(SampleTable(tableName));
    rows.push_back(PjStamped(batch)
                       .Integer(u"RecordId", kPjBatch)
                       .Integer(u"HeadId", kPosting)
                       .Text(u"Jobnumber", u"V200")
                       .Integer(u"GlPostingType", 0)
                       .Text(u"Description", u"Oselt vidhald")
                       .Text(u"GLAccountNumber", u"3000")
                       .Float(u"BruttoAmount", 30000)
                       .Float(u"NetAmount", 30000)
                       .Bytes());
  }
}

// The head's LineCounter of 2 matches the two sequence numbers looped over below, and the lines
// find their head through kSchedule.
void Schedule(const String& tableName, RecordImages& rows) {
  if (tableName == u"PJSCHEAD") {
    SampleRecord head(SampleTable(tableName));
    rows.push_back(PjStamped(head)
                       .Integer(u"RecordId", kSchedule)
                       .Integer(u"LineCounter", 2)
                       .Date(u"ValidDateFrom", 2023, 6, 1)
                       .Date(u"ValidDateTo", 2023, 6, 30)
                       .Text(u"Description", u"Lagnamenn i juni")
                       .Bytes());
  } else if (tableName == u"PJSCLINE") {
    for (int32_t sequence : {1, 2}) {
      // The booking amount follows from the sequence number: 4 on the first line, 8 on the second.
      SampleRecord line(SampleTable(tableName));
      rows.push_back(PjStamped(line)
                         .Integer(u"HeadId", kSchedule)
                         .Integer(u"SequenceNumber", sequence)
                         .Float(u"BookingAmount", 4 * sequence)
                         .Bytes());
    }
  }
}

}  // namespace

// Called with one table name at a time; a name that matches no branch leaves the rows as they
// were. Posting and Schedule get the name passed on because each serves several tables and tests
// it again, so a new table of theirs has to be added in both places.
void AppendProjectTransactionStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"PJTRANS") {
    PjTransactions(rows);
  } else if (tableName == u"PJJBAL") {
    PjBalances(rows);
  } else if (tableName == u"PJGJHEAD" || tableName == u"PJGJLINE" || tableName == u"PJBATCH") {
    Posting(tableName, rows);
  } else if (tableName == u"PJSCHEAD" || tableName == u"PJSCLINE") {
    Schedule(tableName, rows);
  }
}

}  // namespace brennic::sample
