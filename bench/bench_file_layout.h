// The create buffer of a table file of fixed records with one unique integer key of 4 bytes at
// offset 0, in pages of 4,096 bytes: the file the table benchmarks read through TvqTable.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_codes.h"

namespace brennic::bench {

inline std::vector<uint8_t> OneIntegerKeyFileLayout(uint16_t recordSize) {
  std::vector<uint8_t> layout(32, 0);
  const auto put16 = [&layout](size_t at, uint16_t x) {
    layout[at] = static_cast<uint8_t>(x);
    layout[at + 1] = static_cast<uint8_t>(x >> 8);
  };
  put16(0, recordSize);
  put16(2, 4096);
  layout[4] = 1;  // one index
  put16(16, 1);
  put16(18, 4);
  put16(20, engine::kKeyExtendedType);
  layout[26] = engine::kTypeInteger;
  return layout;
}

}  // namespace brennic::bench
