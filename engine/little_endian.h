// Little-endian fields of the engine's call buffers and stored descriptors.
#pragma once

#include <cstdint>

namespace brennic::engine {

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace brennic::engine
