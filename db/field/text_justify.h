// Right-justified text of string fields: the one form in which such a field is written, compared
// and searched, whatever form the number is handed over in.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqField;

// 12, or MaxInputLength when set, or DataSize - 1 when that is smaller than 12.
int RightJustWidth(const TvqField& field);
// The text with its blanks off both ends, then its first width characters with leading blanks up
// to width; an empty text stays empty. A number padded in any width keeps its digits.
String RightJustified(const String& text, int width);
// Whether the field stores what it is given right-justified: StringRJust on a zero-terminated
// text code. The length-prefixed short texts store as given, so they compare as given too.
bool StoresRightJustified(const TvqField& field);
// The text as the field stores it. For a field that stores right-justified: trailing blanks off
// (unless NoRTrim), an identity text's dashes off, leading blanks off, then the first
// RightJustWidth characters right-justified in that width; an empty text stays empty. Writing,
// comparing and every key built from a value share it. Any other field's text as it is.
String StoredTextForm(const TvqField& field, const String& text);

}  // namespace brennic
