// Workplace and statement rows of the old company: an employer's workplace with a division and a
// year's member count, and a printed account statement with a line naming a transaction. No step
// converts them; the upgrade keeps their bytes.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// The head rows can share one id because they are in four different tables. The statement line
// also uses it, as its HeadId.
constexpr int32_t kWorkplaceRows = 11001;  // RecordId of each head row
// Used just as a reference in the statement line; the function below adds no row under this id.
constexpr int32_t kStatementTransaction = 11002;
// Noon on 2 October 2023, the day the statement is marked as printed.
const TDateTime kWorkplaceStamped = EncodeDate(2023, 10, 2) + 0.5;

// Takes no record id: callers add RecordId themselves, and the statement line goes without one.
SampleRecord WorkplaceStamped(const char16_t* table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kWorkplaceStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kWorkplaceStamped)
      .Text(u"RecordModifier", u"Gunna");
  return record;
}

}  // namespace

void AppendWorkplaceStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARWORKPL") {
    // Customer and number are padded on the left to 12 characters. The division below repeats both
    // in Customer and Workplace, so the padding must be the same there.
    rows.push_back(WorkplaceStamped(u"ARWORKPL")
                       .Integer(u"RecordId", kWorkplaceRows)
                       .Text(u"Customer", u"         C10")
                       .Text(u"Number", u"           1")
                       .Text(u"Name", u"Frystihúsið")
                       .Text(u"ZipCode", u"600")
                       .Bytes());
  } else if (tableName == u"ARWORKPD") {
    rows.push_back(WorkplaceStamped(u"ARWORKPD")
                       .Integer(u"RecordId", kWorkplaceRows)
                       .Text(u"Customer", u"         C10")
                       .Text(u"Workplace", u"           1")
                       .Text(u"Number", u"           2")
                       .Text(u"Name", u"Vinnslusalur")
                       .Bytes());
  } else if (tableName == u"ARCMCOUNT") {
    // Here the customer is written as plain C10, without the padding that the other rows use.
    rows.push_back(WorkplaceStamped(u"ARCMCOUNT")
                       .Integer(u"RecordId", kWorkplaceRows)
                       .Text(u"ARCustomer", u"C10")
                       .Integer(u"Year", 2023)
                       .Integer(u"PayingMaleCount", 12)
                       .Integer(u"PayingFemaleCount", 9)
                       .Integer(u"NonPayingOtherCount", 1)
                       .Bytes());
  } else if (tableName == u"ARSTHEAD") {
    // LineCounter is the number of ARSTLINE rows, 1, and EndBalance equals that line's
    // SettleAmount of 15000. Adding a line means changing both.
    rows.push_back(WorkplaceStamped(u"ARSTHEAD")
                       .Integer(u"RecordId", kWorkplaceRows)
                       .Integer(u"LineCounter", 1)
                       .Text(u"Customer", u"         C10")
                       .Text(u"CName", u"Útgerðin hf.")
                       .Integer(u"StatementNumber", 31)
                       .Date(u"StatementDate", 2023, 9, 30)
                       .Float(u"EndBalance", 15000)
                       .Flag(u"Printed", true)
                       .Date(u"PrintedDate", 2023, 10, 2)
                       .Bytes());
  } else if (tableName == u"ARSTLINE") {
    // HeadId leads back to the statement head, and ARTransactionRecordId names the transaction
    // that the amount belongs to.
    rows.push_back(WorkplaceStamped(u"ARSTLINE")
                       .Integer(u"HeadId", kWorkplaceRows)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"Customer", u"         C10")
                       .Integer(u"ARTransactionRecordId", kStatementTransaction)
                       .Float(u"SettleAmount", 15000)
                       .Bytes());
  }
}

}  // namespace brennic::sample
