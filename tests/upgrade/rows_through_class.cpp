#include "upgrade/rows_through_class.h"

#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"

namespace brennic::test {

std::vector<String> RowsThroughClass(TvqDefaultDatabase& company, const char16_t* className) {
  const TableClassInfo* info = FindTableClassByName(className);
  EXPECT_NE(info, nullptr) << ToUtf8(className);
  std::vector<String> rows;
  if (info == nullptr) return rows;
  auto table = company.Factory(info->create);
  for (table->First(); !table->Eof(); table->Next()) {
    String row;
    for (int i = 0; i < table->vqFieldCount(); ++i) {
      const TvqField& field = *table->vqFields(i);
      // A flag's text comes from a value list that may have no texts; its value is what counts.
      const String text =
          field.IsBoolean() ? String(field.GetAsBoolean() ? u"1" : u"0") : field.GetAsString();
      row += field.FieldName() + u"=" + text + u";";
    }
    rows.push_back(row);
  }
  return rows;
}

void ExpectSameRowsThroughClasses(TvqDefaultDatabase& before, TvqDefaultDatabase& after,
                                  std::initializer_list<ClassRows> classes) {
  for (const ClassRows& c : classes) {
    SCOPED_TRACE(ToUtf8(c.className));
    const std::vector<String> rows = RowsThroughClass(after, c.className);
    EXPECT_GE(rows.size(), c.atLeast);
    EXPECT_EQ(rows, RowsThroughClass(before, c.className));
  }
}

}  // namespace brennic::test
