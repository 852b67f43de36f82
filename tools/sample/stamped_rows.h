// Helpers of the step-row groups that write rows of several tables: a row stamped as created and
// modified by one user at one time, and the dispatch of a table's name to the group's writer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "tools/sample/sample_plan.h"
#include "tools/sample/sample_record.h"

namespace brennic::sample {

// Both stamps at `at` by `user`; RecordId set unless 0 (then the file numbers the row).
SampleRecord StampedRow(const char16_t* table, TDateTime at, const String& user,
                        int32_t recordId = 0);

// A line row of a head-line table takes its fixed number (in FixedFiller, after the flag and the
// memo status), under which its extended rows and memos are kept.
void PutLineFixedNumber(const char16_t* table, std::vector<uint8_t>& row, uint32_t fixedNumber);

struct TableRowsOf {
  const char16_t* table;
  void (*append)(RecordImages&);
};
// Appends the rows of tableName when the group writes that table.
void AppendRowsOf(std::span<const TableRowsOf> tables, const String& tableName, RecordImages& rows);

}  // namespace brennic::sample
