/*
 * Runs the scaled upgrade on first use and matches rows to their copies by comparing them with the
 * varying fields blanked. StepRowOf supplies that blanked form, and CopiesOf uses it to gather a
 * whole family of copies. The remaining helpers turn a record's field text into values that tests
 * can compare or print.
 */
#include "upgrade/scaled_sample.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/text_helpers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/scale_rows.h"

namespace brennic::test {

const UpgradedSample& ScaledRun() {
  static const UpgradedSample run(sample::SamplePlan({kScaledRecords}));
  return run;
}

Record StepRowOf(const sample::SampleTableDef& table, Record row) {
  for (const String& name : sample::ScaleMovedFields(table.tableName)) {
    const sample::SampleFieldDef& field = table.Field(name);
    // Works on the by-value parameter, so the caller's record keeps its bytes.
    std::fill_n(row.begin() + field.offset, field.size, uint8_t{0});
  }
  return row;
}

std::vector<Record> CopiesOf(const sample::SampleTableDef& table, const std::vector<Record>& before,
                             const Fields& fields) {
  std::vector<Record> stepRows;
  for (const Record& row : before) {
    if (!RowHolds(table, row, fields)) continue;
    const Record stepRow = StepRowOf(table, row);
    if (std::find(stepRows.begin(), stepRows.end(), stepRow) == stepRows.end()) {
      stepRows.push_back(stepRow);
    }
  }
  // Zero matches fail here as well as several; ADD_FAILURE doesn't end the test, so callers go on
  // with an empty list.
  if (stepRows.size() != 1) {
    ADD_FAILURE() << "the rows with" << DescribeFields(fields) << " are copies of "
                  << stepRows.size() << " step rows, not one";
    return {};
  }
  std::vector<Record> copies;
  // A second pass without fields also finds copies whose moved fields no longer match them. File
  // order is kept, so front() is the earliest copy.
  for (const Record& row : before) {
    if (StepRowOf(table, row) == stepRows[0]) copies.push_back(row);
  }
  return copies;
}

std::string MovedFields(const sample::SampleTableDef& table, const Record& row) {
  Fields fields;
  for (const String& name : sample::ScaleMovedFields(table.tableName)) {
    fields.emplace_back(name, FieldText(table, row, name));
  }
  return DescribeFields(fields);
}

bool Contains(const std::vector<Record>& rows, const Record& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

double NumberIn(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  return std::stod(ToUtf8(FieldText(table, row, field)));
}

int32_t DateNumber(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  const std::string text = ToUtf8(FieldText(table, row, field));
  // "0" is too short for the substr calls below, which would throw.
  if (text == "0") return 0;
  // "05.03.2024" gives 20240000 + 300 + 5 = 20240305.
  return std::stoi(text.substr(6, 4)) * 10000 + std::stoi(text.substr(3, 2)) * 100 +
         std::stoi(text.substr(0, 2));
}

String Bare(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  return TrimChar(FieldText(table, row, field), u' ');
}

}  // namespace brennic::test
