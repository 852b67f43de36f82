// The variant comparison of filter operands: a text beside a value of another type is read as
// that type; two texts compare in Icelandic order, case ignored.
#pragma once

#include "platform/variant.h"

namespace brennic {

enum class FilterOrder { Less, Equal, Greater, Unordered };

// Throws EConvertError when a text cannot be read as the other operand's type. Null equals only
// Null and orders with nothing.
FilterOrder CompareFilterValues(const Variant& a, const Variant& b);

}  // namespace brennic
