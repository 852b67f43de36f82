// Right-justified text of string fields: the width and the padding that writing and comparing
// share.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqField;

// 12, or MaxInputLength when set, or DataSize - 1 when that is smaller than 12.
int RightJustWidth(const TvqField& field);
// The first width characters of text, with leading blanks up to width.
String RightJustified(const String& text, int width);

}  // namespace brennic
