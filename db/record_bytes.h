// Little-endian integers and 8-bit texts at byte offsets of a record image, as the definition
// files and the dictionary tables store them. Callers keep every offset inside the buffer.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/text.h"

namespace brennic {

template <class T>
T GetLE(const uint8_t* record, size_t offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

template <class T>
void PutLE(uint8_t* record, size_t offset, T value) {
  std::memcpy(record + offset, &value, sizeof value);
}

// A zero-terminated text in a zero-filled array of width bytes (at most width - 1 characters).
String GetZText(const uint8_t* record, size_t offset, size_t width);
void PutZText(uint8_t* record, size_t offset, size_t width, const String& text);
// A length byte followed by at most maxLength characters.
String GetShortText(const uint8_t* record, size_t offset, size_t maxLength);
void PutShortText(uint8_t* record, size_t offset, size_t maxLength, const String& text);

}  // namespace brennic
