#include "db/record_bytes.h"

#include <algorithm>

namespace brennic {

String GetZText(const uint8_t* record, size_t offset, size_t width) {
  const char* start = reinterpret_cast<const char*>(record + offset);
  const size_t length = std::find(start, start + width, '\0') - start;
  return FromAnsi(AnsiStr(start, std::min(length, width)));
}

void PutZText(uint8_t* record, size_t offset, size_t width, const String& text) {
  std::memset(record + offset, 0, width);
  const AnsiStr bytes = ToAnsi(text).substr(0, width - 1);
  std::memcpy(record + offset, bytes.data(), bytes.size());
}

String GetShortText(const uint8_t* record, size_t offset, size_t maxLength) {
  const size_t length = std::min<size_t>(record[offset], maxLength);
  return FromAnsi(AnsiStr(reinterpret_cast<const char*>(record + offset + 1), length));
}

void PutShortText(uint8_t* record, size_t offset, size_t maxLength, const String& text) {
  const AnsiStr bytes = ToAnsi(text).substr(0, maxLength);
  record[offset] = static_cast<uint8_t>(bytes.size());
  std::memcpy(record + offset + 1, bytes.data(), bytes.size());
}

}  // namespace brennic
