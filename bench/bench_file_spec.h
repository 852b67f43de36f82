// The create buffer of a table file of fixed records with one unique integer key of 4 bytes at
// offset 0, in pages of 4,096 bytes: the file the table benchmarks read through TvqTable.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_codes.h"

namespace brennic::bench {

inline std::vector<uint8_t> OneIntegerKeyFileSpec(uint16_t recordSize) {
  std::vector<uint8_t> spec(32, 0);
  const auto put16 = [&spec](size_t at, uint16_t x) {
    spec[at] = static_cast<uint8_t>(x);
    spec[at + 1] = static_cast<uint8_t>(x >> 8);
  };
  put16(0, recordSize);
  put16(2, 4096);
  spec[4] = 1;  // one index
  put16(16, 1);
  put16(18, 4);
  put16(20, engine::kKeyExtendedType);
  spec[26] = engine::kTypeInteger;
  return spec;
}

}  // namespace brennic::bench
