/*
 * Wraps a byte string in a six-byte header with a raw deflate body and unwraps it again, using
 * zlib. Compressing stores the method and the CRC of the input ahead of the deflate output.
 * Expanding picks a plain copy or inflate by the method and then computes the CRC over the result,
 * so both kinds of body end in the same check. No state outlives a call.
 */
#include "foundation/compressed_stream.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/exception.h"

namespace brennic {
namespace {

constexpr uint16_t kDeflated = 8;
constexpr uint16_t kStored = 0;
constexpr size_t kHeaderSize = 6;
constexpr int kRawDeflateWindowBits = -15;  // negative: no zlib or gzip wrapper

uint32_t Crc32Of(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // crc32 takes a 32-bit length; feed larger inputs in pieces.
  for (size_t done = 0; done < bytes.size();) {
    const uInt chunk = static_cast<uInt>(std::min<size_t>(bytes.size() - done, 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), chunk);
    done += chunk;
  }
  return static_cast<uint32_t>(crc);
}

// Runs from the highest byte down, so the bytes 08 00 read as 8. The caller must have checked that
// offset + count lies inside bytes.
uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

bool Inflate(std::string_view data, std::string& out) {
  if (data.size() > std::numeric_limits<uInt>::max()) return false;
  z_stream stream{};
  if (inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  char buffer[16384];
  int status = Z_OK;
  // Z_OK means progress was made and more may follow; the end of the stream and each error leave
  // the loop.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // truncated input
  }
  const bool complete = status == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  return complete;
}

}  // namespace

std::string CompressToStream(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<uInt>::max()) {
    throw Exception(u"The data is too large to compress in one stream.");
  }
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, kRawDeflateWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Exception(u"The compressor could not be started.");
  }
  // The zero fill also supplies offset 1, the high byte of the method.
  std::string out(kHeaderSize, '\0');
  out[0] = static_cast<char>(kDeflated);
  const uint32_t crc = Crc32Of(bytes);
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  char buffer[16384];
  int status = Z_OK;
  // With Z_FINISH, deflate answers Z_OK while output is still waiting for room and Z_STREAM_END
  // once all is written, so each round drains up to 16 KB.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = deflate(&stream, Z_FINISH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw Exception(u"The compressor failed.");
  return out;
}

// Use bytes only after a true result: Inflate appends as it goes and the CRC comes last, so a
// failure can leave partial output there. The stream must not view into bytes, which is emptied
// first.
bool TryExpandStream(std::string_view stream, std::string& bytes) {
  bytes.clear();
  if (stream.size() < kHeaderSize) return false;
  const uint32_t method = ReadLittleEndian(stream, 0, 2);
  const uint32_t crc = ReadLittleEndian(stream, 2, 4);
  const std::string_view body = stream.substr(kHeaderSize);
  if (method == kStored) {
    bytes.assign(body);
  } else if (method != kDeflated || !Inflate(body, bytes)) {
    return false;
  }
  return Crc32Of(bytes) == crc;
}

}  // namespace brennic
