// Codes that end in a number (INV099) counted up and down.
#pragma once

#include <cstddef>

#include "platform/text.h"

namespace brennic {

// Whether text ends in a digit. digits is the longest run of digits at the end, prefix what stands
// before it without leading blanks; each is cut to its maximum length.
bool SplitTrailingNumber(const AnsiStr& text, AnsiStr& prefix, size_t prefixMax, AnsiStr& digits,
                         size_t digitsMax);
// The trailing number plus one, keeping its width when it fits (INV099 gives INV100); the text
// unchanged when it has no trailing number or the result would be longer than maxLength.
AnsiStr IncrementTrailingNumber(const AnsiStr& text, size_t maxLength);
// The same with the number minus one, never below 0.
AnsiStr DecrementTrailingNumber(const AnsiStr& text, size_t maxLength);
String DecrementTrailingNumberText(const String& text, size_t maxLength);

}  // namespace brennic
