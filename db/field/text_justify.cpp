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

String WithoutDashes(String text) {
  text.erase(std::remove(text.begin(), text.end(), u'-'), text.end());
  return text;
}

size_t Room(const TvqField& field) { return static_cast<size_t>(std::max(field.GetDataSize() - 1, 0)); }

bool IsShortText(const TvqField& field) { return &CodecOf(field.InternalDataType()) == &ShortTextCodec(); }
bool IsZeroTerminatedText(const TvqField& field) {
  return &CodecOf(field.InternalDataType()) == &TextCodec();
}

bool RemovesDashes(const TvqField& field) {
  const int32_t code = field.InternalDataType();
  return code == 1024 || code == 1025 || ((code == 1017 || code == 1020) && field.StringRJust);
}

String ShortTextBeforeCut(const TvqField& field, const String& text) {
  const int32_t code = field.InternalDataType();
  String s = field.NoRTrim ? WithoutTrailingBlanks(text) : text;
  if (code == 1024 || field.StringLJust) s = WithoutLeadingBlanks(text);
  return RemovesDashes(field) ? WithoutDashes(s) : s;
}

// A zero-terminated text with what its write takes off taken off, not yet justified nor cut.
String ZeroTerminatedBare(const TvqField& field, const String& text) {
  if (field.GetDataSize() <= 1 || WithoutLeadingBlanks(text).empty()) return String();
  String s = field.NoRTrim ? text : WithoutTrailingBlanks(text);
  if (field.InternalDataType() == 1025) s = WithoutDashes(WithoutLeadingBlanks(s));
  if (field.StringRJust || field.StringLJust) s = WithoutLeadingBlanks(s);
  return s;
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
  const int room = static_cast<int>(Room(field));
  int width = field.MaxInputLength > 0 ? field.MaxInputLength : 12;
  if (room < 12) width = room;
  return std::min(width, room);
}

String RightJustified(const String& text, int width) {
  return JustifiedInWidth(WithoutTrailingBlanks(text), width);
}

bool StoresRightJustified(const TvqField& field) {
  return field.StringRJust && IsZeroTerminatedText(field);
}

String WrittenTextForm(const TvqField& field, const String& text) {
  if (IsShortText(field)) return ShortTextBeforeCut(field, text);
  if (!IsZeroTerminatedText(field)) return text;
  const String bare = ZeroTerminatedBare(field, text);
  return field.StringRJust ? JustifiedInWidth(bare, RightJustWidth(field)) : bare;
}

String StoredTextForm(const TvqField& field, const String& text) {
  if (!StoresRightJustified(field) && !RemovesDashes(field)) return text;
  return WrittenTextForm(field, text);
}

bool StoresWhole(const TvqField& field, const String& text) {
  if (StoresRightJustified(field)) {
    return ZeroTerminatedBare(field, text).size() <= static_cast<size_t>(RightJustWidth(field));
  }
  if (IsShortText(field) || IsZeroTerminatedText(field)) {
    return WrittenTextForm(field, text).size() <= Room(field);
  }
  return text.size() <= Room(field);
}

}  // namespace brennic
