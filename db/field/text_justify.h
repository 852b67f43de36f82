// The forms a text field writes a text in: right-justified numbers, identity numbers without
// their dashes, the trims. Writing, comparing and every key built from a value share them, so a
// value is found in whatever form it is handed over.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqField;

// 12, or MaxInputLength when set, or DataSize - 1 when that is smaller; never wider than the
// field's room of DataSize - 1, so that a number padded in the width is never cut to blanks.
int RightJustWidth(const TvqField& field);
// The text with its blanks off both ends, then its first width characters with leading blanks up
// to width; an empty text stays empty. A number padded in any width keeps its digits.
String RightJustified(const String& text, int width);
// Whether the field stores what it is given right-justified: StringRJust on a zero-terminated
// text code. The length-prefixed short texts store unjustified, so they compare unjustified too.
bool StoresRightJustified(const TvqField& field);
// The text as the field's write makes it before the cut to the field's room, for every text code.
// Short texts (1017, 1020, 1024): trailing blanks off only with NoRTrim; leading blanks off for
// 1024 or StringLJust (from the text as given); dashes off for 1024 and, with StringRJust, for
// 1017 and 1020. Zero-terminated texts: an empty text where the field has no room or the text
// only blanks; trailing blanks off unless NoRTrim; for 1025 leading blanks and dashes off; with
// StringRJust its first RightJustWidth characters right-justified in that width, else with
// StringLJust its leading blanks off. Any other code's text as it is.
String WrittenTextForm(const TvqField& field, const String& text);
// The form a value is compared and keyed in: the written form for a field that stores a text
// otherwise than by trims alone (right-justified, or without its dashes); any other field's text
// as it is given.
String StoredTextForm(const TvqField& field, const String& text);
// Whether the field stores the text without losing a character of it: its written form, before a
// right-justified field's width is filled, fits the width (right-justified) or the room.
bool StoresWhole(const TvqField& field, const String& text);

}  // namespace brennic
