#include "db/field/text_justify.h"

#include <algorithm>

#include "db/field/field.h"
#include "db/field/field_codec.h"

namespace brennic {
namespace {

// Blanks are every character at or below the blank, as writing a text trims them.
bool IsBlank(char16_t c) { return c <= u' '; }

String WithoutLeadingBlanks(const String& text) {
  return String(std::find_if_not(text.begin(), text.end(), IsBlank), text.end());
}

String WithoutTrailingBlanks(const String& text) {
  return String(text.begin(), std::find_if_not(text.rbegin(), text.rend(), IsBlank).base());
}

// The blanks come off before the cut to the width: a number padded wider than the field would
// otherwise be cut down to its blanks.
String JustifiedInWidth(const String& text, int width) {
  const String bare = WithoutLeadingBlanks(text);
  if (bare.empty()) return bare;
  const size_t room = static_cast<size_t>(std::max(width, 0));
  const String head = bare.substr(0, room);
  return String(room - head.size(), u' ') + head;
}

}  // namespace

int RightJustWidth(const TvqField& field) {
  int width = field.MaxInputLength > 0 ? field.MaxInputLength : 12;
  if (field.GetDataSize() - 1 < 12) width = std::max(field.GetDataSize() - 1, 0);
  return width;
}

String RightJustified(const String& text, int width) {
  return JustifiedInWidth(WithoutTrailingBlanks(text), width);
}

bool StoresRightJustified(const TvqField& field) {
  return field.StringRJust && &CodecOf(field.InternalDataType()) == &TextCodec();
}

String StoredTextForm(const TvqField& field, const String& text) {
  if (!StoresRightJustified(field)) return text;
  // A field that keeps trailing characters keeps them here too; it is compared as it stores.
  String s = field.NoRTrim ? text : WithoutTrailingBlanks(text);
  if (field.InternalDataType() == 1025) {
    s = WithoutLeadingBlanks(s);
    s.erase(std::remove(s.begin(), s.end(), u'-'), s.end());
  }
  return JustifiedInWidth(s, RightJustWidth(field));
}

}  // namespace brennic
