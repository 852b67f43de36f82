// A company with the payroll tables a test names, reached through the company database's table
// properties, and the text a call raises.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "support/field_values.h"

namespace brennic::test {

// Short forms of the field values the payroll tests write.
using test_support::S;
using test_support::I;
inline Variant D(uint32_t date) { return Variant::UInt32(date); }

class PayrollTablesTest : public PlannedCompanyTest {
 protected:
  using PlannedCompanyTest::PlannedCompanyTest;

  TvqTable& Table(const char16_t* property) { return database->TableOfProperty(property); }
  // Inserts through the property's table object; the new RecordId.
  int32_t Add(const char16_t* property, FieldValues values) {
    return InsertRowInto(Table(property), values);
  }
  // The rows of the whole table (its range cancelled, index 0).
  int32_t Count(const char16_t* property) {
    TvqTable& table = Table(property);
    table.CancelRange();
    table.SetIndexNumber(0);
    int32_t rows = 0;
    for (table.First(); !table.Eof(); table.Next()) ++rows;
    return rows;
  }
};

// The message of the Exception the call raises, or "(nothing raised)".
inline String RaisedText(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& error) {
    return error.Message();
  }
  return u"(nothing raised)";
}

}  // namespace brennic::test
