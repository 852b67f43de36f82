// The file definition and records both engine benchmarks use: fixed 200-byte records with two
// keys (int32 id, unique; 20-byte zstring name in Icelandic order, duplicates).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/collating_sequence.h"
#include "engine/engine_codes.h"

namespace brennic::bench {

constexpr uint16_t kRecordSize = 200;

inline void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Writes the create buffer of the file into data (zeroed, large enough); returns its length.
inline uint32_t WriteFileSpec(uint8_t* data) {
  using namespace brennic::engine;
  Put16(data, kRecordSize);
  Put16(data + 2, 4096);
  data[4] = 2;
  uint8_t* s = data + 16;
  Put16(s, 1);
  Put16(s + 2, 4);
  Put16(s + 4, kKeyExtendedType);
  s[10] = kTypeInteger;
  s += 16;
  Put16(s, 5);
  Put16(s + 2, 20);
  Put16(s + 4, kKeyExtendedType | kKeyDuplicates | kKeyModifiable | kKeyAlternateCollating);
  s[10] = kTypeZString;
  s += 16;
  const auto& acs = brennic::IcelandicAlternateCollatingSequence();
  std::memcpy(s, acs.data(), acs.size());
  return static_cast<uint32_t>(16 + 32 + acs.size());
}

inline void FillRecord(uint8_t* r, int32_t id) {
  std::memset(r, 0, kRecordSize);
  std::memcpy(r, &id, 4);
  const std::string name = "Nafn \xde" + std::to_string(id % 5000);
  std::memcpy(r + 4, name.data(), std::min<size_t>(name.size(), 19));
  for (int i = 24; i < kRecordSize; ++i) r[i] = static_cast<uint8_t>(id + i);
}

}  // namespace brennic::bench
