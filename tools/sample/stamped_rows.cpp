/*
 * Builds rows for the step-row groups: a helper opens a SampleRecord on the named table's
 * definition, fills in the stamps and hands it back for the caller to add its own fields. The
 * remaining helpers pad numbers, patch a finished row image and pick a group's writer by table
 * name.
 */
#include "tools/sample/stamped_rows.h"

#include <cstring>

#include "tools/sample/sample_definitions.h"

namespace brennic::sample {

SampleRecord StampedRow(const char16_t* table, TDateTime at, const String& user, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", at)
      .Text(u"RecordCreator", user)
      .TimeStamp(u"RecordModified", at)
      .Text(u"RecordModifier", user);
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

SampleRecord UnstampedRow(const String& table) { return SampleRecord(SampleTable(table)); }

SampleRecord StampedBeforeSteps(const String& table) {
  SampleRecord row(SampleTable(table));
  row.TimeStamp(u"RecordCreated", kBeforeEveryStep).TimeStamp(u"RecordModified", kBeforeEveryStep);
  return row;
}

SampleRecord ModifiedBeforeSteps(const String& table) {
  SampleRecord row(SampleTable(table));
  row.TimeStamp(u"RecordModified", kBeforeEveryStep);
  return row;
}

// The number must not be longer than width, as the pad length is an unsigned difference. At width
// 12, "500" gets nine spaces before it.
String Justified(const String& number, size_t width) {
  return String(width - number.size(), u' ') + number;
}

void PutLineFixedNumber(const char16_t* table, std::vector<uint8_t>& row, uint32_t fixedNumber) {
  // With FixedFiller at offset 40 the number fills bytes 42 to 45, so the row must already reach
  // that far.
  const auto at =
      static_cast<size_t>(SampleTable(table).Field(u"FixedFiller").offset) + kLineFixedSeqNumberAt;
  std::memcpy(row.data() + at, &fixedNumber, sizeof fixedNumber);
}

void AppendRowsOf(std::span<const TableRowsOf> tables, const String& tableName,
                  RecordImages& rows) {
  for (const TableRowsOf& t : tables) {
    // The loop goes on after a match, so a table listed twice has both writers run, in list order.
    if (tableName == t.table) t.append(rows);
  }
}

SampleRecord InvoiceStamped(const char16_t* table, int32_t recordId) {
  // Half a day added to the date makes the stamp noon.
  return StampedRow(table, EncodeDate(2024, 6, 10) + 0.5, u"Dora", recordId);
}

SampleRecord ReceiptStamped(const String& table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  const TDateTime entered = EncodeDate(2024, 3, 6) + 0.5;
  record.TimeStamp(u"RecordCreated", entered)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", entered)
      .Text(u"RecordModifier", u"Gunna");
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

}  // namespace brennic::sample
