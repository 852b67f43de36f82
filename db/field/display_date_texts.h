// The date and time forms of display texts (internal to db/field). Each follows the field's
// DisplayFormat when it has one; an empty or zero value gives the empty text. They raise what the
// conversions of the value raise.
#pragma once

#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class TvqField;

// With packed, a value that is neither a double nor a date variant is a packed date.
String DisplayDateText(const TvqField& field, const Variant& value, bool packed);
// With packed, a value that is neither a double nor a date variant is a packed time; otherwise a
// date variant is a time stamp's date and time, whatever its day, and any other value a time
// stamp carried in a double's 8 bytes.
String DisplayTimeText(const TvqField& field, const Variant& value, bool packed);

}  // namespace brennic
