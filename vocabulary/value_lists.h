// The value lists of the shared vocabulary: the display texts and choice-list counts of every
// coded field. The texts are constants of the program (generated from vocabulary/data); a lookup
// reads no file and raises nothing.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The untranslated short or long text of value in list listType; the empty text for an unknown
// list or a value without a text. Only the value's low byte counts (256 acts as 0, -1 as 255),
// except in list 9999, whose value is a table id.
String ValueListText(int32_t listType, int32_t value, bool shortText);
// The highest value of the list's choice list; -1 for a list without a count and for a number
// that is no list (9999 included).
int32_t ValueListCount(int32_t listType);

}  // namespace brennic
