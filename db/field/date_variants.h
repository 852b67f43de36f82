// The packed date or time a variant read from a date or time field stands for: such a field gives
// a date variant of its value, or the stored number itself when that is no calendar date or time.
#pragma once

#include <cstdint>

#include "platform/variant.h"

namespace brennic {

// The day of a date variant (0 for one within day 0, a time of day); any other variant as the
// number it holds.
uint32_t DateRecOfVariant(const Variant& value);

// The packed number a date variant stands for in a number field or property, the number a date
// or time field handed out before it gave date variants: a time of day (within day 0) its packed
// time, any other its packed date. A date-and-time keeps only its day.
uint32_t PackedNumberOfDateVariant(double value);

}  // namespace brennic
