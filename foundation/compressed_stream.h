// The compressed-stream layout of zipped texts and memo chunks (persistent):
//   offset 0, 2 bytes: method, little-endian: 8 = raw deflate (RFC 1951), 0 = stored
//   offset 2, 4 bytes: CRC-32 (zip / IEEE 802.3) of the uncompressed bytes, little-endian
//   offset 6: the deflate stream, or the bytes themselves
#pragma once

#include <string>
#include <string_view>

namespace brennic {

// Method 8 at level 9 (32 KB window, memory level 8, default strategy). Throws Exception when
// the compressor fails.
std::string CompressToStream(std::string_view bytes);

// False for anything but a whole stream of method 0 or 8 whose CRC-32 matches: a short header,
// another method, damaged deflate data, bytes after its end, or a wrong CRC.
bool TryExpandStream(std::string_view stream, std::string& bytes);

}  // namespace brennic
