// Amounts of krónur in Icelandic words, as printed on share certificates.
#pragma once

#include "platform/text.h"

namespace brennic {

// joiner goes before most words (empty makes the words run together as one, in the Icelandic way
// of writing amounts). With cents, " <cc>/100" follows; with minus, "-" goes in front. The integer
// part must be below one thousand million: a larger amount gives an empty text, and a negative
// amount is written by its magnitude (the sign is the minus flag's). Cut at 255 characters.
void AmountInWords(bool cents, bool minus, const AnsiStr& joiner, AnsiStr& result, double amount);

}  // namespace brennic
