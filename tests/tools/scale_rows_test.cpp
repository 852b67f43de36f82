// The benchmark's work rows of the company with the step rows: every size is spread whole, and
// lines and their heads are copied in whole rounds, so that no copied head lacks a line of its
// original and no copied line lacks its head.
#include "tools/sample/scale_rows.h"

#include <gtest/gtest.h>

#include "tools/sample/sample_definitions.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

int StepRows(const String& table) {
  RecordImages rows;
  AppendStepRows(table, rows);
  return static_cast<int>(rows.size());
}

TEST(ScaleRows, EverySizeIsSpreadWholeWithLinesAndHeadsInWholeRounds) {
  const struct {
    const char16_t* lines;
    const char16_t* heads;
  } pairs[] = {{u"SOLINE", u"SOHEAD"}, {u"SOPLINE", u"SOPHEAD"}, {u"SOPLPRS", u"SOPHPRS"}};
  for (const int records : {0, 1, 37, 999, 10000, 12345, 1000000}) {
    SCOPED_TRACE(records);
    int spread = 0;
    for (const SampleTableDef& table : SampleTables())
      spread += ScaleRowCount(table.tableName, records);
    EXPECT_EQ(spread, records);
    for (const auto& pair : pairs) {
      const int lineRounds = ScaleRowCount(pair.lines, records) / StepRows(pair.lines);
      EXPECT_EQ(ScaleRowCount(pair.lines, records), lineRounds * StepRows(pair.lines));
      EXPECT_EQ(ScaleRowCount(pair.heads, records), lineRounds * StepRows(pair.heads));
    }
  }
  EXPECT_GT(ScaleRowCount(u"SOLINE", 1000000), 100000);
  EXPECT_EQ(ScaleRowCount(u"GENUMBER", 1000000), 0);  // ALFA's, not the step rows' company's
}

}  // namespace
}  // namespace brennic::sample
