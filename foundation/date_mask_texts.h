// The empty date and time masks shown for a zero date or time, and the separator a user typed.
#pragma once

#include "platform/text.h"

namespace brennic {

// The first character that is neither a space nor a digit (its low byte); when there is none,
// the locale's date separator.
char DateSeparatorOfText(const String& text);
// Blanks and the locale's date separator in the layout of its short date order; with dayAndMonth
// only "  .  ".
AnsiStr BlankDateText(bool dayAndMonth);
AnsiStr BlankTimeText(bool isShort);  // "  :  " or "  :  :  "

}  // namespace brennic
