// A small payroll company for the tests of the payroll tables: catalogue texts carry their ids,
// and employees are stored with their numbers right-aligned as the employee table keeps them.
#pragma once

#include <string>

#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/text.h"
#include "support/field_values.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

constexpr uint32_t PayrollDay(int year, int month, int day) {
  return static_cast<uint32_t>(year * 65536 + month * 256 + day);
}

inline String RightAlignedEmployee(const String& number) {
  return String(number.size() < 12 ? 12 - number.size() : 0, u' ') + number;
}

class PayrollRowsTest : public PlannedTablesTest {
 protected:
  explicit PayrollRowsTest(std::initializer_list<const char16_t*> tables)
      : PlannedTablesTest(tables) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
  }
  ~PayrollRowsTest() override { MessageFormatHook = nullptr; }
};

}  // namespace brennic::test
