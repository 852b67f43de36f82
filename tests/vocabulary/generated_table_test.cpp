// The program's generated table answers every committed row: the fixed texts in both forms and
// the count of every list.
#include <gtest/gtest.h>

#include "vocabulary/value_list_data.h"
#include "vocabulary/value_lists.h"

namespace brennic::test {
namespace {

TEST(GeneratedValueLists, AnswerEveryFixedRow) {
  size_t checked = 0;
  for (const TextRow& row : ReadAllValueTexts()) {
    if (row.source != "fixed" || row.value == "all") continue;
    const int value = std::stoi(row.value);
    const String shortText = row.form == "one" ? row.longText : row.shortText;
    EXPECT_EQ(ValueListText(row.list, value, false), row.longText) << row.list << " " << value;
    EXPECT_EQ(ValueListText(row.list, value, true), shortText) << row.list << " " << value;
    ++checked;
  }
  EXPECT_GT(checked, 0u);
}

TEST(GeneratedValueLists, CountOfEveryList) {
  for (const CatalogueRow& row : ReadCatalogue()) {
    const bool counted = row.size != "no count" && row.size != "computed";
    EXPECT_EQ(ValueListCount(row.list), counted ? std::stoi(row.size) - 1 : -1) << row.list;
  }
}

}  // namespace
}  // namespace brennic::test
