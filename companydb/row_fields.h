// Short forms for the fields of a table's current row and for integer key values, for the
// services that read and write rows by field name.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

// A stored field of the current row (calculated fields are not searched); the table has it.
inline TvqField& Field(const TvqTable& table, const char16_t* name) {
  return *table.vqFieldByName(name);
}

inline String TextOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

inline Variant Int(int32_t value) { return Variant::Integer(value); }

}  // namespace brennic
