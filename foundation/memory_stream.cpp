/*
 * Keeps the content in one byte vector with a position that reading and writing share and advance,
 * so a reader must rewind after a write. The functions that make a stream from a text rewind it
 * themselves, while the ones that turn a stream into a text take all bytes and ignore the
 * position.
 */
#include "foundation/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace brennic {

void TMemoryStream::SetPosition(int64_t position) {
  fPosition = std::clamp<int64_t>(position, 0, Size());
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  // With 10 bytes, position 8 and count 5 this gives 2. The inner max keeps the upper bound from
  // going below 0, which clamp requires.
  const int64_t n = std::clamp<int64_t>(Size() - fPosition, 0, std::max<int64_t>(count, 0));
  if (n > 0) std::memcpy(buffer, fBytes.data() + fPosition, static_cast<size_t>(n));
  fPosition += n;
  return n;
}

void TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return;
  // Writing 4 bytes at position 8 of 10 grows the stream to 12.
  if (fPosition + count > Size()) fBytes.resize(static_cast<size_t>(fPosition + count));
  std::memcpy(fBytes.data() + fPosition, buffer, static_cast<size_t>(count));
  fPosition += count;
}

void TMemoryStream::Clear() {
  fBytes.clear();
  fPosition = 0;
}

std::unique_ptr<TMemoryStream> TextToMemoryStream(const String& text) {
  auto stream = std::make_unique<TMemoryStream>();
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  stream->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream->SetPosition(0);
  return stream;
}

String MemoryStreamToText(const TMemoryStream& stream) {
  const std::vector<uint8_t>& bytes = stream.Bytes();
  String text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    // Low byte first: 0xF0, 0x00 becomes U+00F0.
    text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return text;
}

std::unique_ptr<TMemoryStream> AnsiTextToMemoryStream(const AnsiStr& text) {
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(text.data(), static_cast<int64_t>(text.size()));
  stream->SetPosition(0);
  return stream;
}

void WriteAnsiTextToStream(const AnsiStr& text, TMemoryStream& stream) {
  stream.SetPosition(0);
  stream.Write(text.data(), static_cast<int64_t>(text.size()));
  stream.SetPosition(0);
}

AnsiStr MemoryStreamToAnsiText(const TMemoryStream& stream) {
  return AnsiStr(stream.Bytes().begin(), stream.Bytes().end());
}

}  // namespace brennic
