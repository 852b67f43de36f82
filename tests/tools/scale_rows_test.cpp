// The benchmark's work rows of the company with the step rows: every size is spread whole, and
// lines and their heads are copied in whole rounds, so that no copied head lacks a line of its
// original and no copied line lacks its head.
#include "tools/sample/scale_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "db/record_bytes.h"
#include "platform/text.h"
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

// The tables keyed by text (the tax codes by number, the users' settings by key and user): each
// copy tags its key texts with its round, so no two rows share a unique key at any size.
TEST(ScaleRows, TheCopiesOfATableKeyedByTextKeepItsUniqueKeysApart) {
  const struct {
    const char16_t* table;
    std::vector<const char16_t*> key;
  } tables[] = {{u"GETAX", {u"Number"}}, {u"GECTRLU", {u"Key", u"UserId"}}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const SampleTableDef& table = SampleTable(t.table);
    RecordImages stepRows;
    AppendStepRows(t.table, stepRows);
    for (const int records : {10000, 1000000}) {
      RecordImages rows = stepRows;
      AppendScaleRows(t.table, stepRows, records, rows);
      ASSERT_EQ(rows.size(), stepRows.size() + ScaleRowCount(t.table, records));
      std::set<std::vector<String>> keys;
      for (const auto& row : rows) {
        std::vector<String> key;
        for (const char16_t* field : t.key) {
          const SampleFieldDef& f = table.Field(field);
          key.push_back(
              GetZText(row.data(), static_cast<size_t>(f.offset), static_cast<size_t>(f.size)));
        }
        EXPECT_TRUE(keys.insert(key).second) << ToUtf8(key.back()) << " twice";
      }
    }
  }
}

}  // namespace
}  // namespace brennic::sample
