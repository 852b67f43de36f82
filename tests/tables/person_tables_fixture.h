// The person register's tables over a small sample installation of the tables a test names:
// register objects of a person type, field access by name and the register's rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tables/ge/person_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

class PersonTablesTest : public PlannedTablesTest {
 protected:
  explicit PersonTablesTest(std::initializer_list<const char16_t*> tables)
      : PlannedTablesTest(tables) {}

  // A new open register object of the person type.
  std::unique_ptr<TTableGePerson> OfType(int32_t type);
  static void Set(TvqTable& table, const char16_t* field, const String& value);
  // The text without the blanks of a right-justified number.
  static String Get(TvqTable& table, const char16_t* field);
  // Index 1: the party's row of the role.
  static bool Find(TvqTable& persons, int32_t type, const String& number);
  // The register's rows as "type:number:name", in key order.
  std::vector<String> Rows();
};

}  // namespace brennic::test
