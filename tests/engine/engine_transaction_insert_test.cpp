// Inserts in a user transaction are held as they are in a bundle, without a savepoint: one held in
// part writes only its unique key's entry, its first and only write, and the rest are written by
// a flush under a savepoint of its own (before a read, another write, a spill of the redo entries
// and End). What each way through a transaction leaves, every record compared.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

using Records = std::map<int32_t, int32_t>;  // id -> value

constexpr int kBefore = 3;  // records 1..3, value 0, committed before the transaction

// 50 is the transaction's first write (written whole); 40 and 30 are held in part (below the
// highest id), 60 and 70 held whole (above it), 35 meets held ids and is written whole after a
// flush, 45 is held in part again. The values come out of order on the duplicates key.
const std::vector<int32_t> kInTransaction = {50, 40, 30, 60, 70, 35, 45};

int32_t ValueFor(int32_t id) { return (id * 37) % 11; }

Records Expected(bool withTransaction, std::vector<int32_t> more = {}) {
  Records r;
  for (int32_t id = 1; id <= kBefore; ++id) r[id] = 0;
  if (!withTransaction) return r;
  for (int32_t id : kInTransaction) r[id] = ValueFor(id);
  for (int32_t id : more) r[id] = ValueFor(id);
  return r;
}

Records Walk(EngineClient& c) {
  Records out;
  for (int16_t st = c.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN)); st == 0;
       st = c.Get(kOpGetNext, 0)) {
    const std::string record = c.Record();
    int32_t value;
    std::memcpy(&value, record.data() + 4, 4);
    out[IdOf(record)] = value;
  }
  return out;
}

// Every record of the closed pair file, read by a new session on key 0, with both keys walked.
Records Stored(const std::string& path, const std::string& trace) {
  ConsistentIds(path, trace);
  EngineClient r;
  r.client = MakeClientId('S', 'T', 1);
  EXPECT_EQ(r.Open(path), 0) << trace;
  Records out = Walk(r);
  r.Stop();
  return out;
}

void Prepare(const std::string& path) {
  EngineClient w;
  w.client = MakeClientId('P', 'R', 1);
  ASSERT_EQ(CreateWithPairs(w, path, kBefore).size(), static_cast<size_t>(kBefore + 1));
  w.Stop();
}

int16_t InsertAll(EngineClient& c) {
  for (int32_t id : kInTransaction) {
    if (int16_t st = c.Write(kOpInsert, Pair(id, ValueFor(id)))) return st;
  }
  return 0;
}

TEST(EngineTransactionInsert, EachWayThroughATransactionLeavesAllOrNoneOfItsInserts) {
  enum class Finish { kEnd, kAbort };
  struct Case {
    const char* name;
    std::vector<int32_t> duplicates;  // inserted again after the transaction's inserts: 5 each
    int64_t spillBytes;               // the redo entries kept in memory, 0: the default
    bool twoFiles;                    // the same inserts in a second file of the transaction
    Finish finish;
  };
  const Case cases[] = {
      {"committed", {}, 0, false, Finish::kEnd},
      // Held in part (40, 45), held whole (70), written before (2).
      {"refused before its first write", {40, 45, 70, 2}, 0, false, Finish::kEnd},
      {"spilled at nearly every insert", {}, 64, false, Finish::kEnd},
      {"committed through the redo log", {}, 0, true, Finish::kEnd},
      {"rolled back", {}, 0, false, Finish::kAbort},
      {"rolled back over two files", {}, 0, true, Finish::kAbort},
  };
  const BundleLimits defaults = CurrentBundleLimits();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineTempDir dir;
    std::vector<std::string> paths = {dir.File("A.DAT")};
    if (c.twoFiles) paths.push_back(dir.File("B.DAT"));
    for (const std::string& p : paths) Prepare(p);
    BundleLimits limits = defaults;
    if (c.spillBytes) limits.maxTransactionRedoBytes = c.spillBytes;
    SetBundleLimits(limits);
    std::vector<EngineClient> writers(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      writers[i].client = MakeClientId('T', 'I', 1);
      ASSERT_EQ(writers[i].Open(paths[i]), 0);
    }
    ASSERT_EQ(writers[0].Transaction(kOpBeginConcurrentTransaction), 0);
    for (EngineClient& w : writers) {
      ASSERT_EQ(InsertAll(w), 0);
      for (int32_t id : c.duplicates) {
        EXPECT_EQ(w.Write(kOpInsert, Pair(id, 99)), kStatusDuplicateKey) << id;
      }
    }
    const bool end = c.finish == Finish::kEnd;
    ASSERT_EQ(writers[0].Transaction(end ? kOpEndTransaction : kOpAbortTransaction), 0);
    // The writer's own connection: nothing held is written after the transaction is over.
    for (EngineClient& w : writers) EXPECT_EQ(Walk(w), Expected(end)) << "the writer's view";
    for (EngineClient& w : writers) ASSERT_EQ(w.Close(), 0);
    SetBundleLimits(defaults);
    for (const std::string& p : paths) EXPECT_EQ(Stored(p, c.name), Expected(end)) << p;
    writers[0].Stop();
  }
}

// A flush that fails (SQLite out of memory at each point of it in turn) fails the call that
// needed it and leaves the transaction as it was: the inserts stay held, later writes go on, and
// End commits them all. Only a transaction that SQLite gave up answers at its next write and at
// End, and then nothing of it is kept. SQLite's memory limit needs its memory statistics, which
// the engine turns off before SQLite starts: so in a process of its own, before the engine's first
// call.
TEST(EngineIoErrors, AFlushThatFailsInATransactionLeavesItAsItWas) {
  if (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1) != SQLITE_OK) {
    GTEST_SKIP() << "SQLite started already in this process";
  }
  sqlite3_initialize();
  std::vector<int32_t> held;  // held whole after kInTransaction: pages new to the flush
  for (int32_t id = 1000; id < 4000; ++id) held.push_back(id);
  int failedFlushes = 0, wentOn = 0;
  for (int64_t room = 0; room < (int64_t{8} << 20); room += 4096) {
    const std::string trace = "room " + std::to_string(room);
    EngineTempDir dir;
    const std::string path = dir.File("F.DAT");
    Prepare(path);
    EngineClient w;
    w.client = MakeClientId('F', 'L', 1);
    ASSERT_EQ(w.Open(path), 0);
    ASSERT_EQ(w.Transaction(kOpBeginConcurrentTransaction), 0);
    ASSERT_EQ(InsertAll(w), 0) << trace;
    // A first flush prepares its statements: the one below fails in their steps.
    ASSERT_EQ(w.Get(kOpGetEqual, 0, Int32(1)), 0) << trace;
    for (int32_t id : held) ASSERT_EQ(w.Write(kOpInsert, Pair(id, ValueFor(id))), 0) << trace;
    const sqlite3_int64 before = sqlite3_hard_heap_limit64(sqlite3_memory_used() + room);
    const int16_t read = w.Get(kOpGetGreaterOrEqual, 1, Int32(INT32_MIN));  // flushes
    sqlite3_hard_heap_limit64(before);
    if (read == 0) {
      EXPECT_EQ(w.Transaction(kOpAbortTransaction), 0);
      w.Stop();
      break;
    }
    ++failedFlushes;
    const int16_t next = w.Write(kOpInsert, Pair(80, ValueFor(80)));
    const int16_t end = w.Transaction(kOpEndTransaction);
    if (next == 0) {
      ++wentOn;
      EXPECT_EQ(end, 0) << trace << ": the transaction went on as it was";
    } else {  // nothing else can refuse 80
      EXPECT_EQ(next, kStatusIoError) << trace << ": SQLite gave the transaction up";
      EXPECT_NE(end, 0) << trace;
    }
    ASSERT_EQ(w.Close(), 0) << trace;
    w.Stop();
    held.push_back(80);
    EXPECT_EQ(Stored(path, trace), end == 0 ? Expected(true, held) : Expected(false)) << trace;
    held.pop_back();
  }
  EXPECT_GT(failedFlushes, 0);
  EXPECT_GT(wentOn, 0) << "no flush failed inside a transaction that went on";
}

// A process killed inside its transaction, its inserts held, leaves none of them; one killed
// right after End answered leaves them all.
TEST(EngineCrash, AKilledTransactionOfHeldInsertsLeavesAllOrNone) {
  for (const bool afterEnd : {false, true}) {
    const std::string trace = afterEnd ? "killed after End" : "killed before End";
    EngineTempDir dir;
    const std::string path = dir.File("K.DAT");
    Prepare(path);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::alarm(40);
      EngineClient w;
      w.client = MakeClientId('K', 'L', 1);
      if (w.Open(path) != 0 || w.Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(2);
      if (InsertAll(w) != 0) ::_exit(3);
      if (afterEnd && w.Transaction(kOpEndTransaction) != 0) ::_exit(4);
      std::raise(SIGKILL);
      ::_exit(5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << trace << ": exit " << WEXITSTATUS(status);
    EXPECT_EQ(Stored(path, trace), Expected(afterEnd)) << trace;
  }
}

}  // namespace
}  // namespace brennic::test
