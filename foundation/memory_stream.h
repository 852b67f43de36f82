// A growable byte stream with a position, and the helpers that move texts in and out of one:
// UTF-16 texts as two bytes per unit, low byte first, no terminator and no byte-order mark;
// 8-bit texts as their bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TMemoryStream {
 public:
  int64_t Size() const { return static_cast<int64_t>(fBytes.size()); }
  int64_t Position() const { return fPosition; }
  // Clamped to 0..Size().
  void SetPosition(int64_t position);
  // Reads up to count bytes from the position; returns how many were read.
  int64_t Read(void* buffer, int64_t count);
  // Writes at the position, growing the stream when the write runs past its end.
  void Write(const void* buffer, int64_t count);
  void Clear();
  const std::vector<uint8_t>& Bytes() const { return fBytes; }

 private:
  std::vector<uint8_t> fBytes;
  int64_t fPosition = 0;
};

std::unique_ptr<TMemoryStream> TextToMemoryStream(const String& text);
// The whole content (Size() / 2 units; an odd last byte is ignored).
String MemoryStreamToText(const TMemoryStream& stream);

std::unique_ptr<TMemoryStream> AnsiTextToMemoryStream(const AnsiStr& text);
// Overwrites from position 0 (a longer stream keeps its tail) and leaves the position at 0.
void WriteAnsiTextToStream(const AnsiStr& text, TMemoryStream& stream);
AnsiStr MemoryStreamToAnsiText(const TMemoryStream& stream);

}  // namespace brennic
