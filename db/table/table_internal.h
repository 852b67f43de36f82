// Small helpers shared by the table's source files: little-endian access to the record manager's
// buffers and the layout values of the stat reply. Internal to db/table/.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "db/field/field.h"
#include "platform/dataset/field_types.h"
#include "platform/text.h"

namespace brennic {

inline uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

inline uint16_t StatGet16(const std::vector<uint8_t>& stat, size_t at) { return Get16(&stat[at]); }
inline int32_t StatRecordCount(const std::vector<uint8_t>& stat) {
  return static_cast<int32_t>(Get32(&stat[6]));
}

// A holder of the table field's properties and a value of its own (key fields, range bounds,
// filter conditions), CompareField pointing back at source. The caller owns it.
TvqField* MakeBufferField(TvqField& source, const String& name, TvqInternalFieldKind kind);

// The stat reply's key segments start after its 16-byte file header, 16 bytes each.
constexpr size_t kStatSegmentsAt = 16;
constexpr size_t kStatSegmentSize = 16;

}  // namespace brennic
