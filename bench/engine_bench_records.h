// The file definition and records both engine benchmarks use: fixed 200-byte records with two
// keys (int32 id, unique; 20-byte zstring name in Icelandic order, duplicates).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/collating_sequence.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"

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

// Ends the bench program when a step it cannot go on without fails.
inline void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(1);
  }
}

// One handle of a bench session, with the buffers BTRCALLID takes; the handles of one session
// share its two letters.
struct BenchHandle {
  std::array<uint8_t, 16> id{};
  std::array<uint8_t, 129> block{};
  std::array<uint8_t, 255> key{};
  std::vector<uint8_t> data = std::vector<uint8_t>(8192);
  uint32_t length = 0;
  BenchHandle(char a, char b) {
    id[12] = static_cast<uint8_t>(a);
    id[13] = static_cast<uint8_t>(b);
  }
  int16_t Call(uint16_t op, int8_t k = 0) {
    return BTRCALLID(op, block.data(), data.data(), &length, key.data(), 255, k, id.data());
  }
  void Open(const std::string& path) {
    key.fill(0);
    std::memcpy(key.data(), path.c_str(), path.size());
    length = 0;
    Check(Call(engine::kOpOpen, 0) == 0, "open");
  }
};

inline void FillRecord(uint8_t* r, int32_t id) {
  std::memset(r, 0, kRecordSize);
  std::memcpy(r, &id, 4);
  const std::string name = "Nafn \xde" + std::to_string(id % 5000);
  std::memcpy(r + 4, name.data(), std::min<size_t>(name.size(), 19));
  for (int i = 24; i < kRecordSize; ++i) r[i] = static_cast<uint8_t>(id + i);
}

}  // namespace brennic::bench
