// The packed date a variant read from a date field stands for: a date field gives a date variant
// of its day, or the stored number itself when that is no calendar date.
#pragma once

#include <cstdint>

#include "platform/variant.h"

namespace brennic {

// The day of a date variant (0 for one within day 0, a time of day); any other variant as the
// number it holds.
uint32_t DateRecOfVariant(const Variant& value);

}  // namespace brennic
