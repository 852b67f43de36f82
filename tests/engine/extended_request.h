// A builder of the descriptor of an extended get (operations 36 and 37) and a reader of its reply.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace brennic::test {

struct ExtendedTerm {
  uint8_t type;
  uint16_t offset;  // 0-based
  uint8_t comparison;
  uint8_t connector;
  std::string value;  // record format; its size is the field length
};

// Lays out the request as total length, mode, reject limit, terms, record limit and fields, with
// 16-bit numbers low byte first. With no terms or fields that is 12 bytes; a term adds 7 and its
// value, so 11 for a 4-byte value.
struct ExtendedRequestBuilder {
  std::string mode = "EG";
  uint16_t maxRejects = 0;
  std::vector<ExtendedTerm> terms;
  uint16_t maxRecords = 10;
  std::vector<std::pair<uint16_t, uint16_t>> fields;  // length, offset

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> out(2);
    auto put16 = [&](uint16_t v) {
      out.push_back(static_cast<uint8_t>(v));
      out.push_back(static_cast<uint8_t>(v >> 8));
    };
    out.push_back(static_cast<uint8_t>(mode[0]));
    out.push_back(static_cast<uint8_t>(mode[1]));
    put16(maxRejects);
    put16(static_cast<uint16_t>(terms.size()));
    for (const ExtendedTerm& t : terms) {
      out.push_back(t.type);
      put16(static_cast<uint16_t>(t.value.size()));
      put16(t.offset);
      out.push_back(t.comparison);
      out.push_back(t.connector);
      out.insert(out.end(), t.value.begin(), t.value.end());
    }
    put16(maxRecords);
    put16(static_cast<uint16_t>(fields.size()));
    for (auto [length, offset] : fields) {
      put16(length);
      put16(offset);
    }
    // The total includes these two bytes and is known only now, so they were reserved at the
    // start.
    out[0] = static_cast<uint8_t>(out.size());
    out[1] = static_cast<uint8_t>(out.size() >> 8);
    return out;
  }
};

struct ExtendedEntry {
  uint16_t length;
  uint32_t position;
  std::string bytes;
};

// Entries at the fixed stride of stride bytes of fields.
inline std::vector<ExtendedEntry> ParseExtendedReply(const uint8_t* data, uint32_t length,
                                                     uint16_t stride) {
  std::vector<ExtendedEntry> out;
  // Too short even for the count, so there are no entries.
  if (length < 2) return out;
  const uint16_t count = static_cast<uint16_t>(data[0] | (data[1] << 8));
  size_t at = 2;
  for (uint16_t i = 0; i < count && at + 6 <= length; ++i) {
    ExtendedEntry e;
    e.length = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
    // An entry that runs past the reply is dropped, and the ones read before it are kept.
    if (at + 6 + e.length > length) break;
    std::memcpy(&e.position, data + at + 2, 4);
    e.bytes.assign(reinterpret_cast<const char*>(data + at + 6), e.length);
    out.push_back(e);
    // Steps by the stride and not by the entry's own length: with a stride of 10, an entry of 4
    // bytes is still followed by the next one 16 bytes on.
    at += 6 + stride;
  }
  return out;
}

}  // namespace brennic::test
