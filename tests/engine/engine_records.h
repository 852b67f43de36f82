// The small record layout most engine tests use: 8 bytes, int32 id at 1 (unique key 0) and
// int32 value at 5 (key 1: duplicates, modifiable, unless the test says otherwise).
#pragma once

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine_client.h"

namespace brennic::test {

inline std::string Pair(int32_t id, int32_t value = 0) {
  std::string r(8, '\0');
  std::memcpy(r.data(), &id, 4);
  std::memcpy(r.data() + 4, &value, 4);
  return r;
}

// The id in a record's first four bytes (of this layout, or of any that starts with its id).
inline int32_t IdOf(const std::string& record) {
  int32_t id;
  std::memcpy(&id, record.data(), 4);
  return id;
}

inline FileSpecBuilder PairSpec(uint8_t idType = engine::kTypeInteger, bool valueKey = true) {
  FileSpecBuilder b;
  b.recordLength = 8;
  b.keys = {{{1, 4, 0, idType}}};
  if (valueKey) {
    b.keys.push_back(
        {{5, 4, engine::kKeyDuplicates | engine::kKeyModifiable, engine::kTypeInteger}});
  }
  return b;
}

// The record that the handle's last insert or key build met a value again in, and the key
// (Stat Extended 3).
inline std::pair<uint32_t, int32_t> DuplicateOf(EngineClient& c) {
  const uint32_t sub = 3;
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), "ExSt", 4);
  std::memcpy(c.data.data() + 4, &sub, 4);
  c.length = 264;
  if (c.Call(engine::kOpStatExtended) != 0) return {0, -1};
  std::pair<uint32_t, int32_t> d;
  std::memcpy(&d.first, c.data.data(), 4);
  std::memcpy(&d.second, c.data.data() + 4, 4);
  return d;
}

// What Stat Extended 7 answers of the keys of the file open in c: the records, then of each key
// its entries, the records without their own entry, the lowest of those and the lowest position
// an entry that is no record's own names; empty when the call fails.
inline std::vector<uint32_t> KeyCheckOf(EngineClient& c, size_t keys) {
  const uint32_t sub = 7;
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), "ExSt", 4);
  std::memcpy(c.data.data() + 4, &sub, 4);
  c.length = static_cast<uint32_t>(4 + 16 * keys);
  if (c.Call(engine::kOpStatExtended) != 0) return {};
  std::vector<uint32_t> reply(1 + 4 * keys);
  std::memcpy(reply.data(), c.data.data(), 4 * reply.size());
  return reply;
}

// Creates path, opens it in c and inserts records 1..n; returns their positions (index = id).
inline std::vector<uint32_t> CreateWithPairs(EngineClient& c, const std::string& path, int n,
                                             const FileSpecBuilder& spec = PairSpec()) {
  std::vector<uint32_t> positions(n + 1, 0);
  if (c.Create(path, spec) != 0 || c.Open(path) != 0) return {};
  for (int i = 1; i <= n; ++i) {
    if (c.Write(engine::kOpInsert, Pair(i)) != 0) return {};
    positions[i] = c.Position();
  }
  return positions;
}

// Checks that every key of a pair file walks the record count (failing the test otherwise, with
// trace); the ids read on key 0.
inline std::set<int32_t> ConsistentIds(const std::string& path, const std::string& trace) {
  EngineClient r;
  r.client = MakeClientId('C', 'K', 1);
  std::set<int32_t> ids;
  EXPECT_EQ(r.Open(path), 0) << trace;
  StatReply s;
  EXPECT_EQ(r.Stat(s), 0) << trace;
  for (int8_t k = 0; k < 2; ++k) {
    uint32_t walked = 0;
    for (int16_t st = r.Get(engine::kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
         st = r.Get(engine::kOpGetNext, k)) {
      ++walked;
      int32_t id;
      std::memcpy(&id, r.data.data(), 4);
      if (k == 0) ids.insert(id);
    }
    EXPECT_EQ(walked, s.recordCount) << trace << " key " << int{k};
  }
  r.Stop();
  return ids;
}

}  // namespace brennic::test
