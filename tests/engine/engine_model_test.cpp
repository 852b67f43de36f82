// A long random mix of inserts, updates, deletes and gets, each answer compared with a plain
// in-memory model of the file: records by position, key order computed from the typed fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/bundle_limits.h"
#include "engine/collating_sequence.h"
#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// 16-byte records: int32 id at 1 (unique, not modifiable), int16 group at 5 (duplicates,
// modifiable), zstring name at 7, 10 bytes (duplicates, modifiable, Icelandic order).
constexpr int kKeys = 3;
// Byte offsets counted from 0, where ModelSpec gives the engine the same fields counted from 1: 0,
// 4 and 6 here are 1, 5 and 7 there. The two have to change together, as do the lengths.
constexpr int kOffset[kKeys] = {0, 4, 6};
constexpr int kLength[kKeys] = {4, 2, 10};

int32_t Id(const std::string& r) {
  int32_t v;
  std::memcpy(&v, r.data(), 4);
  return v;
}
int16_t Group(const std::string& r) {
  int16_t v;
  std::memcpy(&v, r.data() + 4, 2);
  return v;
}
// The name as a string of weights, so that a plain comparison gives the collated order. It stops
// at the first zero byte, so a name that is the beginning of another sorts before it. The table's
// 256 weights begin at byte 9, and the cast keeps a byte such as 0xE1 from becoming a negative
// index.
std::string Weighted(const std::string& r) {
  const auto& acs = IcelandicAlternateCollatingSequence();
  std::string out;
  for (int i = 6; i < 16 && r[i] != 0; ++i) out += static_cast<char>(acs[9 + uint8_t(r[i])]);
  return out;
}

// The sign comes from two comparisons instead of a subtraction, which could overflow.
int Cmp(int k, const std::string& a, const std::string& b) {
  switch (k) {
    case 0:
      return (Id(a) > Id(b)) - (Id(a) < Id(b));
    case 1:
      return (Group(a) > Group(b)) - (Group(a) < Group(b));
    default: {
      const std::string wa = Weighted(a), wb = Weighted(b);
      return (wa > wb) - (wa < wb);
    }
  }
}

struct Model {
  std::map<uint32_t, std::string> records;
  // Currency.
  int key = -1;
  // A delete clears hasRecord alone: update and delete then have no record to work on, while next
  // and previous still go on from pos and place.
  bool positioned = false;
  bool hasRecord = false;
  uint32_t pos = 0;
  std::string place;  // the record at the place (its key fields decide the order)

  // Entries of key k in order.
  std::vector<uint32_t> Order(int k) const {
    // Sorted afresh at each call, so there is no index to keep in step with records. Equal keys
    // rank by position: group 2 at positions 7 and 4 comes out as 4, 7.
    std::vector<uint32_t> v;
    for (const auto& [p, r] : records) v.push_back(p);
    std::sort(v.begin(), v.end(), [&](uint32_t a, uint32_t b) {
      const int c = Cmp(k, records.at(a), records.at(b));
      return c != 0 ? c < 0 : a < b;
    });
    return v;
  }
  // -1/0/1: the entry (r, p) against the place (probe, probePos); probePos 0 = key value only.
  static int Against(int k, const std::string& r, uint32_t p, const std::string& probe,
                     uint32_t probePos) {
    // Position 0 can stand for "value only" because an insert must never answer 0. Entry (group 2,
    // position 7) against (group 2, position 4) gives 1, but against (group 2, 0) it gives 0.
    const int c = Cmp(k, r, probe);
    if (c != 0 || probePos == 0) return c;
    return (p > probePos) - (p < probePos);
  }
  // The first entry (forward) or last (backward) that satisfies want(Against).
  template <typename Want>
  uint32_t Find(int k, const std::string& probe, uint32_t probePos, bool forward, Want want) {
    std::vector<uint32_t> order = Order(k);
    if (!forward) std::reverse(order.begin(), order.end());
    for (uint32_t p : order) {
      if (want(Against(k, records.at(p), p, probe, probePos))) return p;
    }
    // 0 tells the caller that no entry qualifies.
    return 0;
  }
  void Set(int k, uint32_t p) {
    key = k;
    positioned = true;
    hasRecord = true;
    pos = p;
    // A copy, since the place must outlast the record's removal from the map.
    place = records.at(p);
  }
};

std::string MakeRecord(int32_t id, int16_t group, const std::string& name) {
  // The zero fill ends a short name; a name of 10 bytes or more fills the field and has no
  // terminator.
  std::string r(16, '\0');
  std::memcpy(r.data(), &id, 4);
  std::memcpy(r.data() + 4, &group, 2);
  std::memcpy(r.data() + 6, name.data(), std::min<size_t>(name.size(), 10));
  return r;
}

std::string RandomName(std::mt19937& rng) {
  static const char letters[] = {'a',    'A',    'b',    'Z',    'z', '\xc1', '\xe1', '\xde',
                                 '\xfe', '\xc6', '\xd6', '\xf6', '[', 'o',    '\xf3'};
  std::string s;
  // Names of 0 to 3 letters from a small set, so that empty names and duplicates turn up often.
  const int n = static_cast<int>(rng() % 4);
  for (int i = 0; i < n; ++i) s += letters[rng() % sizeof letters];
  return s;
}

std::string RandomRecord(std::mt19937& rng) {
  // Ids run from -100 to 99 and groups from -3 to 3: few enough for refused inserts and long runs
  // of equal groups.
  return MakeRecord(static_cast<int32_t>(rng() % 200) - 100, static_cast<int16_t>(rng() % 7 - 3),
                    RandomName(rng));
}

FileSpecBuilder ModelSpec() {
  FileSpecBuilder b;
  b.recordLength = 16;
  const uint16_t dupMod = kKeyDuplicates | kKeyModifiable;
  // Key 0 has no flags, which is why the run expects a second record with its id, or an update
  // that changes the id, to be refused.
  b.keys = {{{1, 4, 0, kTypeInteger}},
            {{5, 2, dupMod, kTypeInteger}},
            {{7, 10, dupMod | kKeyAlternateCollating, kTypeZString}}};
  return b;
}

// With transactions, begin, end and abort are mixed in; an abort restores the model as it was at
// begin, and the currency is then taken afresh (a reopen), since it may name undone work.
void RunModel(unsigned seed, int steps, bool transactions) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  EngineTempDir dir;
  const std::string path = dir.File("MODEL.DAT");
  EngineClient c;
  ASSERT_EQ(c.Create(path, ModelSpec()), 0);
  ASSERT_EQ(c.Open(path), 0);
  Model m;
  bool inTransaction = false;
  std::map<uint32_t, std::string> atBegin;

  auto expectFound = [&](int16_t st, uint32_t p, int16_t missing, int step) {
    if (p == 0) {
      ASSERT_EQ(st, missing) << "step " << step;
      return;
    }
    ASSERT_EQ(st, 0) << "step " << step;
    ASSERT_EQ(c.Record(), m.records.at(p)) << "step " << step;
  };

  for (int step = 0; step < steps; ++step) {
    // Without transactions the first operand ends the test, and no random number is drawn for it.
    if (transactions && rng() % 100 < 4) {
      if (!inTransaction) {
        ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0) << "step " << step;
        atBegin = m.records;
        inTransaction = true;
      } else if (rng() % 2) {
        ASSERT_EQ(c.Transaction(kOpEndTransaction), 0) << "step " << step;
        inTransaction = false;
      } else {
        ASSERT_EQ(c.Transaction(kOpAbortTransaction), 0) << "step " << step;
        inTransaction = false;
        m.records = atBegin;
        ASSERT_EQ(c.Close(), 0);
        ASSERT_EQ(c.Open(path), 0);
        m.key = -1;
        m.positioned = m.hasRecord = false;
      }
      continue;
    }
    const int action = static_cast<int>(rng() % 100);
    const int k = static_cast<int>(rng() % kKeys);
    if (action < 25) {  // insert
      const std::string r = RandomRecord(rng);
      bool clash = false;
      // Only the id can clash; the other two keys allow duplicates.
      for (const auto& [p, existing] : m.records) clash = clash || Id(existing) == Id(r);
      const int16_t st = c.Write(kOpInsert, r, static_cast<int8_t>(k));
      if (clash) {
        ASSERT_EQ(st, kStatusDuplicateKey) << "step " << step;
        // A refused insert leaves the model's currency alone, so later steps check that the
        // engine's stayed too.
        continue;
      }
      ASSERT_EQ(st, 0) << "step " << step;
      const uint32_t p = c.Position();
      ASSERT_NE(p, 0u);
      ASSERT_EQ(m.records.count(p), 0u) << "position reused";
      m.records[p] = r;
      m.Set(k, p);
    } else if (action < 35) {  // update the current record
      std::string r = RandomRecord(rng);
      // Three updates in four keep the current id and should succeed; the rest mostly try to
      // change it.
      if (m.hasRecord && rng() % 4 != 0) std::memcpy(r.data(), m.records.at(m.pos).data(), 4);
      const int16_t st = c.Write(kOpUpdate, r, static_cast<int8_t>(m.key < 0 ? 0 : m.key));
      if (!m.hasRecord) {
        ASSERT_EQ(st, kStatusInvalidPositioning) << "step " << step;
      } else if (Id(r) != Id(m.records.at(m.pos))) {
        ASSERT_EQ(st, kStatusModifiableKeyValue) << "step " << step;
      } else {
        ASSERT_EQ(st, 0) << "step " << step;
        m.records[m.pos] = r;
        // The place moves with the record: after its group goes from -2 to 3, next on key 1 goes
        // on from 3.
        m.Set(m.key < 0 ? 0 : m.key, m.pos);
      }
    } else if (action < 45) {  // delete the current record
      const int16_t st = c.Write(kOpDelete, std::string(16, '\0'));
      if (!m.hasRecord) {
        ASSERT_EQ(st, kStatusInvalidPositioning) << "step " << step;
      } else {
        ASSERT_EQ(st, 0) << "step " << step;
        m.records.erase(m.pos);
        // The place stays where the record was. With group 2 at positions 4, 6 and 9 and 6
        // deleted, next on key 1 finds 9 and previous finds 4.
        m.hasRecord = false;
      }
    } else if (action < 75) {  // get by value
      static const uint16_t ops[] = {kOpGetEqual, kOpGetGreater, kOpGetGreaterOrEqual, kOpGetLess,
                                     kOpGetLessOrEqual};
      const uint16_t op = ops[rng() % 5];
      std::string probe = RandomRecord(rng);
      if (!m.records.empty() && rng() % 2) {  // often a value that exists
        auto it = m.records.begin();
        std::advance(it, rng() % m.records.size());
        probe = it->second;
      }
      const std::string value = probe.substr(kOffset[k], kLength[k]);
      const int16_t st = c.Get(op, static_cast<int8_t>(k), value);
      uint32_t p = 0;
      // Forward searches meet the lowest position among equal keys, backward ones the highest.
      // With groups -1, 2, 2 at positions 3, 4, 9 and the value 2, greater-or-equal gives 4,
      // less-or-equal 9 and less 3.
      switch (op) {
        case kOpGetEqual:
          p = m.Find(k, probe, 0, true, [](int x) { return x == 0; });
          break;
        case kOpGetGreater:
          p = m.Find(k, probe, 0, true, [](int x) { return x > 0; });
          break;
        case kOpGetGreaterOrEqual:
          p = m.Find(k, probe, 0, true, [](int x) { return x >= 0; });
          break;
        case kOpGetLess:
          p = m.Find(k, probe, 0, false, [](int x) { return x < 0; });
          break;
        default:
          p = m.Find(k, probe, 0, false, [](int x) { return x <= 0; });
          break;
      }
      expectFound(st, p, op == kOpGetEqual ? kStatusKeyNotFound : kStatusEndOfFile, step);
      if (p) {
        // The key buffer must now hold the found record's key, which may differ from the value
        // asked for.
        ASSERT_EQ(std::string(c.key.begin(), c.key.begin() + kLength[k]),
                  m.records.at(p).substr(kOffset[k], kLength[k]));
        m.Set(k, p);
      }
    } else if (action < 93) {  // next / previous
      const bool forward = rng() % 2;
      // About one call in eight picks a key at random, to reach the refusal of a key other than
      // the current one.
      const int key = m.positioned && rng() % 8 != 0 ? m.key : k;
      const int16_t st = c.Get(forward ? kOpGetNext : kOpGetPrevious, static_cast<int8_t>(key));
      if (!m.positioned) {
        ASSERT_EQ(st, kStatusInvalidPositioning) << "step " << step;
        continue;
      }
      if (key != m.key) {
        ASSERT_EQ(st, kStatusDifferentKeyNumber) << "step " << step;
        continue;
      }
      const uint32_t p = forward ? m.Find(key, m.place, m.pos, true, [](int x) { return x > 0; })
                                 : m.Find(key, m.place, m.pos, false, [](int x) { return x < 0; });
      expectFound(st, p, kStatusEndOfFile, step);
      // At the end of the file the place stays put: after a failed next from the last entry,
      // previous gives the one before it.
      if (p) m.Set(key, p);
    } else if (action < 97) {  // get direct, sometimes at a deleted position
      // With 30 records this asks for positions 1 to 50, so some were deleted or never given out.
      const uint32_t p = static_cast<uint32_t>(rng() % (m.records.size() + 20)) + 1;
      const int16_t st = c.GetDirect(p, static_cast<int8_t>(k));
      if (m.records.count(p)) {
        ASSERT_EQ(st, 0) << "step " << step;
        ASSERT_EQ(c.Record(), m.records.at(p));
        // A direct get also switches the currency to key k.
        m.Set(k, p);
      } else {
        ASSERT_EQ(st, kStatusInvalidRecordAddress) << "step " << step;
      }
    } else if (action < 99) {  // stat
      StatReply s;
      ASSERT_EQ(c.Stat(s), 0);
      // Inside a transaction the count includes its uncommitted changes, as the model's records
      // do.
      ASSERT_EQ(s.recordCount, m.records.size()) << "step " << step;
    } else {  // reopen: the file keeps everything, the currency goes
      // This can fall inside a transaction, which the close does not end: inTransaction and
      // atBegin stay, and a later end or abort must still succeed.
      ASSERT_EQ(c.Close(), 0);
      ASSERT_EQ(c.Open(path), 0);
      m.key = -1;
      m.positioned = m.hasRecord = false;
    }
  }
  c.Stop();
}

TEST(EngineModel, RandomOperationsMatchTheModel) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) RunModel(seed, 3000, false);
}

TEST(EngineModel, RandomOperationsInTransactionsMatchTheModel) {
  for (unsigned seed : {5u, 6u, 7u}) RunModel(seed, 3000, true);
}

// Bundles that are due after a few operations and then stream (the session is the file's only
// user): inserts without savepoints, refused duplicates among them, and commits between.
TEST(EngineModel, RandomOperationsOverShortAndStreamingBundlesMatchTheModel) {
  engine::SetBundleLimits({7, std::chrono::hours(1), 40, std::chrono::hours(1)});
  RunModel(8u, 3000, false);
  RunModel(9u, 3000, true);
  // The limits outlive RunModel, so they are put back for the tests that follow. A failed
  // assertion in RunModel returns only from there, and this line still runs.
  engine::SetBundleLimits({});
}

}  // namespace
}  // namespace brennic::test
