/*
 * Converts between length-prefixed 8-bit captions and String, and builds a field record from wider
 * values.
 */
#include "db/table_def_records.h"

#include <algorithm>
#include <cstring>

namespace brennic {

String CaptionText(const TCaption& caption) {
  // A length byte above 30 is clamped, so the read stays inside text.
  return FromAnsi(AnsiStr(caption.text, std::min<size_t>(caption.length, kCaptionLength)));
}

void SetCaptionText(TCaption& caption, const String& text) {
  const AnsiStr bytes = ToAnsi(text).substr(0, kCaptionLength);
  // Clearing first zeroes the bytes behind a shorter text.
  caption = TCaption{};
  caption.length = static_cast<uint8_t>(bytes.size());
  std::memcpy(caption.text, bytes.data(), bytes.size());
}

TTableFieldDefRec MakeTableFieldDefRec(const String& name, int32_t type, int32_t offset,
                                       int32_t size, bool isArray, int32_t combo) {
  TTableFieldDefRec rec;
  SetCaptionText(rec.Caption, name);
  rec.TypeOfField = static_cast<int16_t>(type);
  // Keeps the low 16 bits: offset 100001 is stored as -31071.
  rec.OffsetOfField = static_cast<int16_t>(offset);
  rec.SizeOfField = static_cast<int16_t>(size);
  rec.IsArrayElement = isArray ? 1 : 0;
  rec.ComboTypeKey = static_cast<int16_t>(combo);
  return rec;
}

}  // namespace brennic
