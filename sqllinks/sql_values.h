// Typed values of the SQL layer: a value is a Variant (Null, text, integer, float, date-time);
// the field-type codes are the column kinds the data tables use and the column lists report.
#pragma once

#include <vector>

#include "platform/variant.h"

namespace brennic {

// PERSISTENT: the codes appear in the column lists of queries.
enum class SqlFieldType : int {
  Unknown = 0,
  Text = 1,
  Integer = 3,
  Float = 6,
  DateTime = 11,
};

// The values bound to a statement's placeholders $1, $2, ... in order. A value's Variant type
// gives its SQL type: text, 64-bit integer, double precision, timestamp; Null takes the type the
// statement gives its place.
using SqlValues = std::vector<Variant>;

}  // namespace brennic
