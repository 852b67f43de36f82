// The old company's grant application with its payment lines and sub-group line through the
// upgrade, beside the grant-rule rows' application: no step converts them, so every row keeps
// its bytes, and the head's total still is the sum of its payment lines.
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleApplicationRows, TheUpgradeKeepsTheApplicationItsLinesAndItsTotal) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"ORAPHEAD", 2}, {u"ORAPLINE", 4}, {u"ORAPSUBL", 1}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
  const TestInstallation& after = SharedUpgradedSample().after;
  auto number = [](const char16_t* table, const Record& row, const char16_t* field) {
    return StrToFloat(FieldText(sample::SampleTable(table), row, field));
  };
  // The grant-rule rows bring the other application (sample_grant_rule_rows_test.cpp).
  std::vector<Record> heads;
  for (const Record& head : AllRows(after, u"ORAPHEAD")) {
    if (number(u"ORAPHEAD", head, u"RecordId") == 12401) heads.push_back(head);
  }
  ASSERT_EQ(heads.size(), 1u);
  double lines = 0;
  for (const Record& line : AllRows(after, u"ORAPLINE")) {
    if (number(u"ORAPLINE", line, u"HeadId") == 12401) {
      lines += number(u"ORAPLINE", line, u"PaymentAmount");
    }
  }
  EXPECT_EQ(number(u"ORAPHEAD", heads[0], u"TotalAmount"), lines);
  EXPECT_EQ(number(u"ORAPHEAD", heads[0], u"TotalAmount"), 300);
  EXPECT_EQ(FieldText(sample::SampleTable(u"ORAPHEAD"), heads[0], u"Status"), u"4");
}

}  // namespace
}  // namespace brennic::test
