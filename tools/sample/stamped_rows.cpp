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

void PutLineFixedNumber(const char16_t* table, std::vector<uint8_t>& row, uint32_t fixedNumber) {
  constexpr size_t kFixedNumberAt = 2;
  const auto at = static_cast<size_t>(SampleTable(table).Field(u"FixedFiller").offset) +
                  kFixedNumberAt;
  std::memcpy(row.data() + at, &fixedNumber, sizeof fixedNumber);
}

void AppendRowsOf(std::span<const TableRowsOf> tables, const String& tableName,
                  RecordImages& rows) {
  for (const TableRowsOf& t : tables) {
    if (tableName == t.table) t.append(rows);
  }
}

}  // namespace brennic::sample
