// Bundles outside user transactions: a writer that is a file's only user streams its bundle past
// the ordinary limits, commits it as soon as another session or process comes to the file or it
// keeps the most it may keep in memory, and an Insert without a savepoint that fails after its
// first write leaves no trace and loses no earlier write of its bundle.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "damaged_file.h"
#include "engine/bundle_limits.h"
#include "engine/lock_file.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// Polls for up to ten seconds (the flusher thread commits meanwhile).
bool CommittedWithin(const std::string& path, int64_t records) {
  for (int i = 0; i < 1000; ++i) {
    if (CommittedRecords(path) == records) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Bundles are due after three operations; nothing is ever due by age, and a streaming bundle
// only when it is cut short.
class EngineBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBundleLimits({3, std::chrono::hours(1), 1000000, std::chrono::hours(1)});
    path = dir.File("B.DAT");
  }
  void TearDown() override {
    writer.Stop();
    SetBundleLimits({});
  }
  EngineTempDir dir;
  std::string path;
  EngineClient writer;
};

TEST_F(EngineBundleTest, ASoleWritersBundleStreamsUntilAnotherSessionComesToTheFile) {
  ASSERT_EQ(CreateWithPairs(writer, path, 10).size(), 11u);
  EXPECT_EQ(CommittedRecords(path), 0) << "the bundle streams past its three operations";
  EngineClient other;
  other.client = MakeClientId('O', 'S', 1);
  ASSERT_EQ(other.Open(path), 0);
  StatReply s;
  ASSERT_EQ(other.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 10u);
  EXPECT_EQ(CommittedRecords(path), 10) << "committed before the other session read";
  // With another session on the file, bundles commit at their ordinary limit again.
  for (int id = 11; id <= 15; ++id) ASSERT_EQ(writer.Write(kOpInsert, Pair(id)), 0);
  EXPECT_EQ(CommittedRecords(path), 13);
  other.Stop();
}

TEST_F(EngineBundleTest, AStreamingBundleCommitsOnceAnotherProcessHasTheFileOpen) {
  ASSERT_EQ(CreateWithPairs(writer, path, 10).size(), 11u);
  ASSERT_EQ(CommittedRecords(path), 0);
  // Another process's open, as its lock file shows it: a lock of another open file description.
  LockFile elsewhere(path);
  ASSERT_TRUE(elsewhere.TryOpenShared());
  EXPECT_TRUE(CommittedWithin(path, 10)) << "the writer makes no call; its flusher commits";
}

// An entry of the duplicates key at the value and position the third Insert is given (damage):
// that Insert fails on its last write, after its unique key and record are written outside any
// savepoint.
// The failing insert's id is below the highest one while the one before it is held whole: it is
// written at once, not held (neither whole nor in part).
TEST_F(EngineBundleTest, AnInsertFailingAfterItsFirstWriteLeavesNoTraceAndKeepsItsBundle) {
  ASSERT_EQ(CreateWithPairs(writer, path, 3).size(), 4u);
  ASSERT_EQ(writer.Close(), 0);
  Damage(path, "INSERT INTO key_1(k, pos) SELECT k, (SELECT next_position + 2 FROM meta)"
               " FROM key_1 LIMIT 1");
  ASSERT_EQ(writer.Open(path), 0);
  ASSERT_EQ(writer.Write(kOpInsert, Pair(100)), 0);
  ASSERT_EQ(writer.Write(kOpInsert, Pair(101)), 0);
  EXPECT_NE(writer.Write(kOpInsert, Pair(50)), 0);
  EXPECT_EQ(writer.Get(kOpGetEqual, 0, Int32(50)), kStatusKeyNotFound) << "no trace";
  for (int32_t id : {100, 101}) {
    EXPECT_EQ(writer.Get(kOpGetEqual, 0, Int32(id)), 0) << id << ": an earlier write of the bundle";
  }
  ASSERT_EQ(writer.Write(kOpInsert, Pair(102, 1)), 0);
  ASSERT_EQ(writer.Close(), 0);
  EngineClient reader;
  reader.client = MakeClientId('R', 'D', 1);
  ASSERT_EQ(reader.Open(path), 0);
  for (const auto& [id, status] :
       {std::pair{100, 0}, {101, 0}, {50, kStatusKeyNotFound}, {102, 0}}) {
    EXPECT_EQ(reader.Get(kOpGetEqual, 0, Int32(id)), status) << id;
  }
  reader.Stop();
}

// Inserts with ids in order are held until a read or the commit; their duplicate key's values
// come out of order. Every reader, on the writer's own handle or another session's, walks every
// record in key order, and the bundle streams on until another session comes.
TEST_F(EngineBundleTest, HeldInsertsAreSeenInKeyOrderByEveryReader) {
  ASSERT_EQ(CreateWithPairs(writer, path, 1).size(), 2u);
  EngineClient other;
  other.client = MakeClientId('O', 'H', 1);
  int32_t id = 1;
  for (EngineClient* reader : {&writer, &other}) {
    const std::string who = reader == &writer ? "writer" : "other session";
    for (const int32_t last = id + 40; id < last;) {
      ++id;
      ASSERT_EQ(writer.Write(kOpInsert, Pair(id, (id * 37) % 11), -1), 0) << id;
    }
    if (reader == &other) {
      EXPECT_EQ(CommittedRecords(path), 0) << "read by its writer only: still streaming";
      ASSERT_EQ(other.Open(path), 0);
    }
    for (int8_t k = 0; k < 2; ++k) {
      std::vector<std::pair<int32_t, uint32_t>> walked;  // (key value, position)
      for (int16_t st = reader->Get(kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
           st = reader->Get(kOpGetNext, k)) {
        int32_t value;
        std::memcpy(&value, reader->data.data() + 4 * k, 4);
        walked.emplace_back(value, reader->Position());
      }
      EXPECT_EQ(walked.size(), static_cast<size_t>(id)) << who << " key " << int{k};
      EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end())) << who << " key " << int{k};
    }
  }
  other.Stop();
}

// A held value met again on the unique key answers 5 and takes nothing else with it; a write that
// is not an insert comes after the held ones.
TEST_F(EngineBundleTest, ADuplicateOfAHeldValueIsRefusedAndTheHeldInsertsStay) {
  ASSERT_EQ(CreateWithPairs(writer, path, 3).size(), 4u);
  for (int32_t id : {10, 11, 12}) ASSERT_EQ(writer.Write(kOpInsert, Pair(id, 1), -1), 0) << id;
  for (int32_t id : {11, 12}) {
    EXPECT_EQ(writer.Write(kOpInsert, Pair(id, 2), -1), kStatusDuplicateKey) << id;
  }
  ASSERT_EQ(writer.Write(kOpInsert, Pair(13, 1), -1), 0);
  ASSERT_EQ(writer.Get(kOpGetEqual, 0, Int32(13)), 0);
  ASSERT_EQ(writer.Write(kOpUpdate, Pair(13, 5)), 0);
  ASSERT_EQ(writer.Write(kOpInsert, Pair(14, 1), -1), 0);
  ASSERT_EQ(writer.Close(), 0);
  EngineClient reader;
  reader.client = MakeClientId('R', 'H', 1);
  ASSERT_EQ(reader.Open(path), 0);
  StatReply s;
  ASSERT_EQ(reader.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 8u);
  for (int32_t id : {10, 11, 12, 13, 14}) {
    ASSERT_EQ(reader.Get(kOpGetEqual, 0, Int32(id)), 0) << id;
    int32_t value;
    std::memcpy(&value, reader.data.data() + 4, 4);
    EXPECT_EQ(value, id == 13 ? 5 : 1) << id;
  }
  reader.Stop();
}

// With two unique keys an insert can be above one key's highest value and below the other's, so
// it is written at once; a later insert of its value on the first key is a duplicate all the same
// and must not be held. Each case is one bundle of inserts (id, value) and their answers.
TEST_F(EngineBundleTest, AnInsertWrittenOutOfOrderStillKeepsItsDuplicateFromBeingHeld) {
  FileSpecBuilder spec = PairSpec();
  spec.keys[1][0].flags = 0;  // the value is unique too
  struct Insert {
    int32_t id, value;
    int16_t status;
  };
  struct Case {
    const char* name;
    std::vector<Insert> inserts;
  };
  const std::vector<Case> cases = {
      {"id met again", {{1, 10, 0}, {5, 2, 0}, {5, 20, kStatusDuplicateKey}, {6, 21, 0}}},
      {"value met again", {{10, 1, 0}, {2, 5, 0}, {20, 5, kStatusDuplicateKey}, {21, 6, 0}}},
  };
  for (const Case& c : cases) {
    const std::string file = dir.File(std::string("U") + c.name[0] + ".DAT");
    ASSERT_EQ(writer.Create(file, spec), 0) << c.name;
    ASSERT_EQ(writer.Open(file), 0) << c.name;
    int64_t kept = 0;
    for (const Insert& i : c.inserts) {
      EXPECT_EQ(writer.Write(kOpInsert, Pair(i.id, i.value), -1), i.status)
          << c.name << ": " << i.id << ", " << i.value;
      kept += i.status == 0 ? 1 : 0;
    }
    ASSERT_EQ(writer.Close(), 0) << c.name;
    EXPECT_EQ(CommittedRecords(file), kept) << c.name;
    EXPECT_EQ(ConsistentIds(file, c.name).size(), static_cast<size_t>(kept)) << c.name;
  }
}

// Inserts whose ids come out of order are held in part: each writes its id's entry at once and
// holds the rest. One bundle of inserts, each with its answer: a duplicate of an id held whole, of
// one held in part, of one written at once, or of one from before the bundle answers 5, names the
// record that holds the id, and takes no held insert with it; every reader finds the rest.
TEST_F(EngineBundleTest, InsertsHeldInPartRefuseEveryDuplicateAndLoseNothing) {
  ASSERT_EQ(CreateWithPairs(writer, path, 1).size(), 2u);
  ASSERT_EQ(writer.Close(), 0);
  ASSERT_EQ(writer.Open(path), 0);
  struct Insert {
    int32_t id;
    int16_t status;
    const char* what;
  };
  const std::vector<Insert> inserts = {
      {3, 0, "begins the bundle: written"},  {4, 0, "held whole"},
      {5, 0, "held whole"},                  {4, kStatusDuplicateKey, "met again: held whole"},
      {50, 0, "held whole"},                 {40, 0, "written: 50 is held whole"},
      {30, 0, "held in part"},               {35, 0, "held in part"},
      {35, kStatusDuplicateKey, "met again: held in part"},
      {40, kStatusDuplicateKey, "met again: written"},
      {1, kStatusDuplicateKey, "met again: before the bundle"},
      {2, 0, "held in part"},
  };
  std::map<int32_t, uint32_t> positions;  // of the ids kept
  for (const Insert& i : inserts) {
    ASSERT_EQ(writer.Write(kOpInsert, Pair(i.id, i.id % 3)), i.status) << i.id << ", " << i.what;
    if (i.status == 0) {
      positions[i.id] = writer.Position();
      continue;
    }
    const auto [position, key] = DuplicateOf(writer);
    EXPECT_EQ(key, 0) << i.id;
    if (i.id != 1) {
      EXPECT_EQ(position, positions.at(i.id)) << i.id << ", " << i.what;
    }
  }
  EXPECT_EQ(CommittedRecords(path), 1) << "the bundle streams";
  for (int8_t k = 0; k < 2; ++k) {
    std::vector<std::pair<int32_t, uint32_t>> walked;  // (key value, position)
    for (int16_t st = writer.Get(kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
         st = writer.Get(kOpGetNext, k)) {
      int32_t value;
      std::memcpy(&value, writer.data.data() + 4 * k, 4);
      walked.emplace_back(value, writer.Position());
    }
    EXPECT_EQ(walked.size(), positions.size() + 1) << "key " << int{k};
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end())) << "key " << int{k};
  }
  ASSERT_EQ(writer.Close(), 0);
  std::set<int32_t> expected = {1};
  for (const auto& [id, position] : positions) expected.insert(id);
  EXPECT_EQ(ConsistentIds(path, "after close"), expected);
}

// A held insert whose entry meets a damaged index when it is written has answered 0: its bundle is
// committed again from its redo entries, and nothing is lost.
TEST_F(EngineBundleTest, AHeldInsertThatCannotBeWrittenAsHeldIsStillKept) {
  ASSERT_EQ(CreateWithPairs(writer, path, 3).size(), 4u);
  ASSERT_EQ(writer.Close(), 0);
  Damage(path, "INSERT INTO key_1(k, pos) SELECT k, (SELECT next_position + 1 FROM meta)"
               " FROM key_1 LIMIT 1");
  ASSERT_EQ(writer.Open(path), 0);
  ASSERT_EQ(writer.Write(kOpInsert, Pair(100)), 0);
  ASSERT_EQ(writer.Write(kOpInsert, Pair(101)), 0);
  EXPECT_EQ(writer.Get(kOpGetEqual, 0, Int32(101)), 0);
  ASSERT_EQ(writer.Write(kOpInsert, Pair(102, 1)), 0);
  ASSERT_EQ(writer.Close(), 0);
  EngineClient reader;
  reader.client = MakeClientId('R', 'D', 1);
  ASSERT_EQ(reader.Open(path), 0);
  for (int32_t id : {100, 101, 102}) EXPECT_EQ(reader.Get(kOpGetEqual, 0, Int32(id)), 0) << id;
  reader.Stop();
}

// However long a run of inserts goes on, its bundle keeps no more than maxPendingBytes: each insert
// keeps at least its 8 record bytes, so at most 1 + that / 8 inserts wait uncommitted at any time,
// whether the bundle streams (the writer alone) or not, and whether its inserts are held (ids in
// order) or written at once (ids falling).
TEST_F(EngineBundleTest, ABundleCommitsOnceItKeepsTheMostItMayKeepInMemory) {
  constexpr int64_t kMaxPending = 2048;
  constexpr int64_t kMostUncommitted = 1 + kMaxPending / 8;
  constexpr int kInserts = 4 * kMostUncommitted;
  struct Case {
    const char* name;
    bool idsInOrder;
    bool otherSessionOpen;
  };
  for (const Case& c : {Case{"streaming, held", true, false}, Case{"streaming, written", false, false},
                        Case{"shared, held", true, true}, Case{"shared, written", false, true}}) {
    SCOPED_TRACE(c.name);
    SetBundleLimits({.maxOps = 1000000, .maxAge = std::chrono::hours(1),
                     .streamingMaxOps = 1000000, .streamingMaxAge = std::chrono::hours(1),
                     .maxPendingBytes = kMaxPending});
    const std::string file = dir.File(std::string(c.idsInOrder ? "H" : "W") +
                                      (c.otherSessionOpen ? "S" : "A") + ".DAT");
    ASSERT_EQ(CreateWithPairs(writer, file, 0).size(), 1u);
    EngineClient other;
    other.client = MakeClientId('O', 'P', 1);
    if (c.otherSessionOpen) {
      ASSERT_EQ(other.Open(file), 0);
    }
    int64_t mostUncommitted = 0;
    for (int i = 1; i <= kInserts; ++i) {
      const int32_t id = c.idsInOrder ? i : kInserts + 1 - i;
      ASSERT_EQ(writer.Write(kOpInsert, Pair(id, i % 7)), 0) << id;
      if (i % 16 == 0) mostUncommitted = std::max(mostUncommitted, i - CommittedRecords(file));
    }
    EXPECT_LE(mostUncommitted, kMostUncommitted);
    EXPECT_EQ(writer.Close(), 0);
    EXPECT_EQ(CommittedRecords(file), kInserts);
    other.Stop();
  }
}

}  // namespace
}  // namespace brennic::test
