// Insert Extended: a batch goes in whole or not at all; Stat Extended 3 names the record that
// holds a refused duplicate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// Layout: a two-byte count, then for each record a two-byte length, low byte first, and its bytes.
// Only the count's low byte is filled, so a batch must stay under 256 records. Two 8-byte pairs
// give 2 + 2 * (2 + 8) = 22 bytes.
std::string Batch(const std::vector<std::string>& records) {
  std::string out(2, '\0');
  out[0] = static_cast<char>(records.size());
  for (const std::string& r : records) {
    out.push_back(static_cast<char>(r.size()));
    out.push_back(static_cast<char>(r.size() >> 8));
    out += r;
  }
  return out;
}

class EngineInsertExtendedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("B.DAT");
    // Indexed by id, with slot 0 as filler: three records give four entries, and positions[2]
    // belongs to id 2.
    positions = CreateWithPairs(c, path, 3);
    ASSERT_EQ(positions.size(), 4u);
  }
  void TearDown() override { c.Stop(); }
  uint32_t Count() {
    StatReply s;
    // A failed Stat counts as 0, which no test here expects, so it shows up as a mismatch.
    return c.Stat(s) == 0 ? s.recordCount : 0;
  }
  EngineTempDir dir;
  std::string path;
  EngineClient c;
  std::vector<uint32_t> positions;
};

TEST_F(EngineInsertExtendedTest, InsertsTheBatchAndReturnsPositions) {
  ASSERT_EQ(c.Write(kOpInsertExtended, Batch({Pair(10, 1), Pair(11, 2), Pair(12, 3)}), -1), 0);
  ASSERT_EQ(c.length, 2u + 3 * 4);
  EXPECT_EQ(c.data[0], 3);
  uint32_t second;
  // The reply is a two-byte count and four bytes per position, so the second position starts at 2
  // + 4 = 6.
  std::memcpy(&second, c.data.data() + 6, 4);
  EXPECT_EQ(Count(), 6u);
  ASSERT_EQ(c.GetDirect(second, 0), 0);
  EXPECT_EQ(c.Record(), Pair(11, 2));
}

TEST_F(EngineInsertExtendedTest, ADuplicateRefusesTheWholeBatch) {
  // The duplicate comes last, so ids 20 and 21 have to be undone, not merely never reached.
  EXPECT_EQ(c.Write(kOpInsertExtended, Batch({Pair(20), Pair(21), Pair(2)}), -1),
            kStatusDuplicateKey);
  EXPECT_EQ(Count(), 3u);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(20)), kStatusKeyNotFound);
  // Stat Extended 3: the record that holds id 2, on key 0.
  c.data.assign(8192, 0);
  // The refused insert's record is still reported after the Stat and the failed Get in between.
  std::memcpy(c.data.data(), "ExSt\x03\0\0\0", 8);
  c.length = 8;
  ASSERT_EQ(c.Call(kOpStatExtended), 0);
  uint32_t position, key;
  std::memcpy(&position, c.data.data(), 4);
  std::memcpy(&key, c.data.data() + 4, 4);
  EXPECT_EQ(position, positions[2]);
  EXPECT_EQ(key, 0u);
  // A batch with a duplicate inside itself goes the same way; the next good batch goes in.
  EXPECT_EQ(c.Write(kOpInsertExtended, Batch({Pair(30), Pair(30)}), -1), kStatusDuplicateKey);
  // Id 30 would be refused here if the batch before had left its first record behind.
  ASSERT_EQ(c.Write(kOpInsertExtended, Batch({Pair(30), Pair(31)}), -1), 0);
  EXPECT_EQ(Count(), 5u);
}

TEST_F(EngineInsertExtendedTest, MalformedBatches) {
  struct Case {
    const char* name;
    std::string buffer;
    uint32_t length;
    int16_t status;
  };
  const std::string good = Batch({Pair(40), Pair(41)});
  std::string zero = good;
  zero[0] = 0;
  std::string more = good;
  more[0] = 3;
  const Case cases[] = {
      {"count only", good.substr(0, 1), 1, kStatusInvalidExtendedInsert},
      {"no records", zero, static_cast<uint32_t>(zero.size()), kStatusInvalidExtendedInsert},
      {"count beyond the data", more, static_cast<uint32_t>(more.size()),
       kStatusInvalidExtendedInsert},
      {"record beyond the data", good, static_cast<uint32_t>(good.size() - 1),
       kStatusInvalidExtendedInsert},
      {"record length", Batch({Pair(40), Pair(41).substr(0, 7)}), 0, kStatusDataBufferLength},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    c.data.assign(t.buffer.begin(), t.buffer.end());
    c.data.resize(8192);
    // A length of 0 in the table stands for the whole buffer. The data area is larger than the
    // batch, so only this length tells the engine where the batch ends.
    c.length = t.length ? t.length : static_cast<uint32_t>(t.buffer.size());
    EXPECT_EQ(c.Call(kOpInsertExtended, -1), t.status);
    EXPECT_EQ(Count(), 3u);
  }
}

}  // namespace
}  // namespace brennic::test
