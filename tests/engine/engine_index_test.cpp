// Supplemental indexes (Create / Drop) and the percentages along a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "damaged_file.h"
#include "engine/collating_sequence.h"
#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// The data of Create Index: the key's segments and the collating sequence block.
std::string IndexSpec(std::vector<SegmentSpec> segments) {
  FileSpecBuilder b;
  b.recordLength = 8;
  b.keys = {std::move(segments)};
  const std::vector<uint8_t> bytes = b.Build();
  std::string out(bytes.begin() + 16, bytes.end());
  out.resize(16 * b.keys[0].size() + kAcsBlockSize, '\0');
  return out;
}

// Ten records, id 1..10 (key 0) and value 10 - id; no key on the value yet.
class EngineIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("I.DAT");
    ASSERT_EQ(c.Create(path, PairSpec(kTypeInteger, false)), 0);
    ASSERT_EQ(c.Open(path), 0);
    for (int i = 1; i <= 10; ++i) ASSERT_EQ(c.Write(kOpInsert, Pair(i, (10 - i) / 2)), 0);
  }
  void TearDown() override { c.Stop(); }
  int Keys() {
    StatReply s;
    return c.Stat(s) == 0 ? s.keyCount : -1;
  }
  int16_t CreateIndex(int8_t number, uint16_t flags) {
    return c.Write(kOpCreateIndex, IndexSpec({{5, 4, flags, kTypeInteger}}), number);
  }
  EngineTempDir dir;
  std::string path;
  EngineClient c;
};

TEST_F(EngineIndexTest, BuildsAKeyOverTheRecordsThere) {
  ASSERT_EQ(CreateIndex(1, kKeyDuplicates | kKeyModifiable), 0);
  EXPECT_EQ(Keys(), 2);
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 1, Int32(0)), 0);
  EXPECT_EQ(IdOf(c.Record()), 9);  // value 0: ids 9 and 10, in insertion order
  ASSERT_EQ(c.Get(kOpGetNext, 1), 0);
  EXPECT_EQ(IdOf(c.Record()), 10);
  // Later writes keep it, and it survives a reopen.
  ASSERT_EQ(c.Write(kOpInsert, Pair(11, -1)), 0);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 1, Int32(-5)), 0);
  EXPECT_EQ(IdOf(c.Record()), 11);
  // -1 takes the next number.
  ASSERT_EQ(c.Write(kOpCreateIndex, IndexSpec({{1, 4, 0, kTypeInteger}}), -1), 0);
  EXPECT_EQ(Keys(), 3);
}

TEST_F(EngineIndexTest, RefusalsLeaveTheFileAsItWas) {
  EXPECT_EQ(CreateIndex(1, 0), kStatusDuplicateKey);  // unique over duplicate values
  EXPECT_EQ(Keys(), 1);
  EXPECT_EQ(CreateIndex(0, kKeyDuplicates), kStatusInvalidKeyNumber);
  EXPECT_EQ(CreateIndex(2, kKeyDuplicates), kStatusInvalidKeyNumber);
  EXPECT_EQ(c.Write(kOpCreateIndex, IndexSpec({{7, 4, kKeyDuplicates, kTypeInteger}}), 1),
            kStatusKeyPosition);
  EXPECT_EQ(c.Write(kOpDropIndex, "", 3), kStatusInvalidKeyNumber);
  EXPECT_EQ(Keys(), 1);
  ASSERT_EQ(c.Write(kOpInsert, Pair(12, 99)), 0);
  // Not while another connection has the file, nor in a transaction.
  EngineClient other;
  other.client = MakeClientId('A', 'O', 1);
  ASSERT_EQ(other.Open(path), 0);
  EXPECT_EQ(CreateIndex(1, kKeyDuplicates), kStatusFileInUse);
  other.Stop();
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  EXPECT_EQ(CreateIndex(1, kKeyDuplicates), kStatusOperationNotAllowed);
  ASSERT_EQ(c.Transaction(kOpAbortTransaction), 0);
  EXPECT_EQ(CreateIndex(1, kKeyDuplicates), 0);
}

// The record a refused unique key names (Stat Extended 3) is the first, in the order the records
// were written, whose value an earlier record holds: id 2 (value 4, as id 1), though ids 9 and 10
// (value 0) come first in the key's order.
TEST_F(EngineIndexTest, AUniqueKeyOverDuplicatesNamesTheFirstRecordThatRepeatsAValue) {
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  const uint32_t second = c.Position();
  ASSERT_NE(second, 0u);
  EXPECT_EQ(CreateIndex(1, 0), kStatusDuplicateKey);
  EXPECT_EQ(DuplicateOf(c), std::make_pair(second, 1));
}

// Keys built over records written out of the key's order read back in the key's order, every
// record once; a unique key over distinct values is taken.
TEST_F(EngineIndexTest, AKeyBuiltOverRecordsOutOfItsOrderReadsBackInOrder) {
  for (int i = 11; i <= 400; ++i) ASSERT_EQ(c.Write(kOpInsert, Pair(i, (i * 7919) % 1000)), 0);
  ASSERT_EQ(c.Write(kOpCreateIndex, IndexSpec({{1, 4, 0, kTypeInteger}}), 1), 0);
  std::vector<int32_t> ids;
  for (int16_t st = c.Get(kOpGetGreaterOrEqual, 1, Int32(INT32_MIN)); st == 0;
       st = c.Get(kOpGetNext, 1)) {
    ids.push_back(IdOf(c.Record()));
  }
  ASSERT_EQ(ids.size(), 400u);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int32_t>(i + 1));
  ASSERT_EQ(c.Write(kOpCreateIndex, IndexSpec({{5, 4, kKeyDuplicates, kTypeInteger}}), 2), 0);
  std::vector<std::pair<int32_t, int32_t>> byValue;
  for (int16_t st = c.Get(kOpGetGreaterOrEqual, 2, Int32(INT32_MIN)); st == 0;
       st = c.Get(kOpGetNext, 2)) {
    int32_t value;
    std::memcpy(&value, c.Record().data() + 4, 4);
    byValue.emplace_back(value, IdOf(c.Record()));
  }
  ASSERT_EQ(byValue.size(), 400u);
  // Equal values in the order their records were written.
  EXPECT_TRUE(std::is_sorted(byValue.begin(), byValue.end()));
}

TEST_F(EngineIndexTest, DroppingTheLastKeyThatSortsByTheCollatingSequenceKeepsTheFileReadable) {
  ASSERT_EQ(c.Write(kOpCreateIndex,
                    IndexSpec({{5, 4, kKeyDuplicates | kKeyAlternateCollating, kTypeZString}}), 1),
            0);
  ASSERT_EQ(c.Write(kOpDropIndex, "", 1), 0);
  EXPECT_EQ(Keys(), 1);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(Keys(), 1);
}

// Before a block that no key uses was left out, a file could keep one behind its keys.
TEST_F(EngineIndexTest, AStoredCollatingSequenceThatNoKeyUsesIsReadPastAndGoesAtTheNextKeyChange) {
  const CollatingSequenceBlock& acs = IcelandicAlternateCollatingSequence();
  const std::string block(acs.begin(), acs.end());
  const std::string storedLength = "SELECT length(segments) FROM meta";
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(StoredValue(path, storedLength), 16);
  // Anything else behind the keys is still not one of our files.
  for (const std::string& tail : {std::string(1, '\0') + block.substr(1), block + '\0', block.substr(0, 100)}) {
    RewriteStoredKeys(path, 16, tail);
    EXPECT_EQ(c.Open(path), kStatusNotAnEngineFile);
  }
  RewriteStoredKeys(path, 16, block);
  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(Keys(), 1);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(4)), 0);
  EXPECT_EQ(IdOf(c.Record()), 4);
  ASSERT_EQ(CreateIndex(1, kKeyDuplicates), 0);
  ASSERT_EQ(c.Close(), 0);
  EXPECT_EQ(StoredValue(path, storedLength), 32);
  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(Keys(), 2);
}

TEST_F(EngineIndexTest, DropMovesTheHigherKeysDown) {
  ASSERT_EQ(CreateIndex(1, kKeyDuplicates | kKeyModifiable), 0);
  ASSERT_EQ(c.Write(kOpCreateIndex, IndexSpec({{1, 4, kKeyDuplicates, kTypeInteger}}), 2), 0);
  ASSERT_EQ(c.Get(kOpGetEqual, 2, Int32(4)), 0);
  ASSERT_EQ(c.Write(kOpDropIndex, "", 1), 0);
  EXPECT_EQ(Keys(), 2);
  // The handle's currency moved with its key.
  ASSERT_EQ(c.Get(kOpGetNext, 1), 0);
  EXPECT_EQ(IdOf(c.Record()), 5);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  ASSERT_EQ(c.Get(kOpGetLessOrEqual, 1, Int32(100)), 0);
  EXPECT_EQ(IdOf(c.Record()), 10);
  EXPECT_EQ(c.Get(kOpGetEqual, 2, Int32(1)), kStatusInvalidKeyNumber);
}

TEST_F(EngineIndexTest, Percentages) {
  for (int i = 11; i <= 101; ++i) ASSERT_EQ(c.Write(kOpInsert, Pair(i)), 0);
  struct Case {
    uint32_t percentage;
    int32_t id;
  } cases[] = {{0, 1}, {10000, 101}, {5000, 51}, {2500, 26}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.percentage);
    c.data.assign(8192, 0);
    std::memcpy(c.data.data(), &t.percentage, 4);
    c.length = 8192;
    ASSERT_EQ(c.Call(kOpGetByPercentage, 0), 0);
    EXPECT_EQ(IdOf(c.Record()), t.id);
    EXPECT_EQ(c.Get(kOpGetNext, 0), t.id == 101 ? kStatusEndOfFile : 0);  // currency set
    c.key.fill(0);
    const std::string key = Int32(t.id);
    std::memcpy(c.key.data(), key.data(), 4);
    c.length = 4;
    ASSERT_EQ(c.Call(kOpFindPercentage, 0), 0);
    uint32_t found;
    std::memcpy(&found, c.data.data(), 4);
    EXPECT_EQ(found, t.percentage);
  }
  const uint32_t tooMuch = 10001;
  std::memcpy(c.data.data(), &tooMuch, 4);
  c.length = 4;
  EXPECT_EQ(c.Call(kOpGetByPercentage, 0), kStatusDataBufferLength);
  EXPECT_EQ(c.Call(kOpGetByPercentage, 4), kStatusInvalidKeyNumber);
  const std::string missing = Int32(500);
  std::memcpy(c.key.data(), missing.data(), 4);
  EXPECT_EQ(c.Call(kOpFindPercentage, 0), kStatusKeyNotFound);
}

TEST(EnginePercentage, EmptyFile) {
  EngineTempDir dir;
  EngineClient c;
  ASSERT_EQ(c.Create(dir.File("E.DAT"), PairSpec()), 0);
  ASSERT_EQ(c.Open(dir.File("E.DAT")), 0);
  c.data.assign(8192, 0);
  c.length = 4;
  EXPECT_EQ(c.Call(kOpGetByPercentage, 0), kStatusEndOfFile);
  c.length = 4;
  EXPECT_EQ(c.Call(kOpFindPercentage, 0), kStatusEndOfFile);
  c.Stop();
}

}  // namespace
}  // namespace brennic::test
