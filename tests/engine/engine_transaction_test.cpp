// Transactions: one flat transaction per session, isolated from other sessions, atomic over
// every file it writes.
#include <dirent.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine/redo_log.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// Makes record 2 current through key 0 before the delete, since the delete acts on the record last
// read. A failed lookup answers -1, which no caller can take for success.
int16_t DeleteSecond(EngineClient& c) {
  if (c.Get(kOpGetEqual, 0, Int32(2)) != 0) return -1;
  return c.Write(kOpDelete, c.Record());
}

// A failed stat answers 0xFFFFFFFF rather than 0, so that it cannot pass for an empty file in the
// checks that expect no records.
uint32_t Count(EngineClient& c) {
  StatReply s;
  return c.Stat(s) == 0 ? s.recordCount : 0xFFFFFFFF;
}

// Names in dir (and its ".brennic/") that are neither data files nor lock files.
std::vector<std::string> Leftovers(const std::string& dir) {
  // What remains here is mostly a redo log that was not removed, but a name such as
  // "F0.DAT-journal" counts too, since only the last four characters are compared.
  std::vector<std::string> names;
  for (const std::string& d : {dir, dir + "/.brennic"}) {
    DIR* h = ::opendir(d.c_str());
    // A folder that cannot be opened adds no names, so a ".brennic/" that was never made counts as
    // empty.
    if (!h) continue;
    while (dirent* e = ::readdir(h)) {
      const std::string n = e->d_name;
      // The leading dot skips ".", ".." and ".brennic" itself. The size test must come before the
      // compares: for a name under four characters, size() - 4 would wrap round and compare would
      // throw.
      const bool kept = n[0] == '.' || (n.size() > 4 && (n.compare(n.size() - 4, 4, ".DAT") == 0 ||
                                                         n.compare(n.size() - 4, 4, ".lck") == 0));
      if (!kept) names.push_back(n);
    }
    ::closedir(h);
  }
  return names;
}

// Three files open in one session and a second session on the first file. The clients in files
// keep their default id, so a transaction begun or ended through files[0] covers writes made
// through the other two. Members are destroyed in reverse order, so dir goes last, after every
// client.
class EngineTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      paths.push_back(dir.File("F" + std::to_string(i) + ".DAT"));
      // The reference holds only until the next emplace_back, which may move the vector's
      // elements, so it is not kept beyond this round.
      EngineClient& c = files.emplace_back();
      // Key 0 is an autoincrement: an insert of Pair(0, v) gets the next id, 1 in an empty file,
      // and the tests count on these ids.
      ASSERT_EQ(c.Create(paths[i], PairSpec(kTypeAutoIncrement)), 0);
      ASSERT_EQ(c.Open(paths[i]), 0);
    }
    other.client = MakeClientId('A', 'C', 3);
    ASSERT_EQ(other.Open(paths[0]), 0);
  }
  // One Stop through files[0] ends the session of all three handles. Its answer is not checked,
  // because a test may have stopped the session already.
  void TearDown() override {
    files[0].Stop();
    other.Stop();
  }
  EngineTempDir dir;
  std::vector<std::string> paths;
  std::vector<EngineClient> files;  // one session, a handle on each file
  EngineClient other;               // another session on file 0
};

TEST_F(EngineTransactionTest, BeginEndAbortStatuses) {
  EngineClient& c = files[0];
  EXPECT_EQ(c.Transaction(kOpEndTransaction), kStatusNoTransaction);
  EXPECT_EQ(c.Transaction(kOpAbortTransaction), kStatusNoTransaction);
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  // A refused begin must leave the running transaction alone, which the End that succeeds below
  // confirms.
  EXPECT_EQ(c.Transaction(kOpBeginTransaction), kStatusTransactionActive);
  EXPECT_EQ(c.Transaction(kOpBeginNoWaitTransaction), kStatusTransactionActive);
  EXPECT_EQ(c.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(c.Transaction(kOpEndTransaction), kStatusNoTransaction);
  ASSERT_EQ(c.Transaction(kOpBeginTransaction), 0);
  EXPECT_EQ(c.Transaction(kOpAbortTransaction), 0);
}

// Each file starts with the record (1, 1). The transaction adds id 2 and changes record 1 to the
// value 9, so each undo has something to show: the count, the old value and the next id.
TEST_F(EngineTransactionTest, AbortLeavesEveryFileAsItWas) {
  for (auto& c : files) ASSERT_EQ(c.Write(kOpInsert, Pair(0, 1)), 0);
  ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
  for (auto& c : files) {
    ASSERT_EQ(c.Write(kOpInsert, Pair(0, 2)), 0);
    EXPECT_EQ(IdOf(c.Record()), 2);
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
    ASSERT_EQ(c.Write(kOpUpdate, Pair(1, 9)), 0);
    EXPECT_EQ(Count(c), 2u);
  }
  // The third file now has an insert, an update and a delete to undo. Its count is already back at
  // 1, so there the restored value and the reused id tell more than the count does.
  ASSERT_EQ(DeleteSecond(files[2]), 0);
  ASSERT_EQ(files[0].Transaction(kOpAbortTransaction), 0);
  for (auto& c : files) {
    EXPECT_EQ(Count(c), 1u);
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
    EXPECT_EQ(c.Record(), Pair(1, 1));
    ASSERT_EQ(c.Write(kOpInsert, Pair(0, 3)), 0);
    EXPECT_EQ(IdOf(c.Record()), 2) << "the autoincrement value of the aborted insert again";
  }
}

// Unlike autoincrement ids, positions are not reused after an abort. A caller that kept the
// position of an undone insert gets an error for it and not some later record.
TEST_F(EngineTransactionTest, PositionsOfAbortedInsertsAreNotHandedOutAgain) {
  EngineClient& c = files[0];
  ASSERT_EQ(c.Transaction(kOpBeginTransaction), 0);
  ASSERT_EQ(c.Write(kOpInsert, Pair(0, 1)), 0);
  const uint32_t undone = c.Position();
  ASSERT_EQ(c.Transaction(kOpAbortTransaction), 0);
  EXPECT_EQ(c.GetDirect(undone, 0), kStatusInvalidRecordAddress);
  ASSERT_EQ(c.Write(kOpInsert, Pair(0, 2)), 0);
  EXPECT_GT(c.Position(), undone);
  // Asked again after the new insert, because only now could a record have taken the old position.
  EXPECT_EQ(c.GetDirect(undone, 0), kStatusInvalidRecordAddress);
}

TEST_F(EngineTransactionTest, OtherSessionsSeeNothingUntilEnd) {
  ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(files[0].Write(kOpInsert, Pair(0, 5)), 0);
  EXPECT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), kStatusKeyNotFound);
  EXPECT_EQ(Count(other), 0u);
  // Both sessions are driven by this one thread, so a write that waited for the transaction to end
  // would wait for a call that cannot come.
  EXPECT_EQ(other.Write(kOpInsert, Pair(0, 6)), kStatusFileInUse) << "no waiting on ourselves";
  // The transaction's own session sees its work.
  EXPECT_EQ(Count(files[0]), 1u);
  ASSERT_EQ(files[0].Transaction(kOpEndTransaction), 0);
  ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);
  // The End must also give up the hold on the file, or this insert would be refused like the one
  // above.
  EXPECT_EQ(other.Write(kOpInsert, Pair(0, 6)), 0);
}

TEST_F(EngineTransactionTest, EndCommitsSeveralFilesAndRemovesItsLog) {
  ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
  // Three rounds give each file the ids 1, 2 and 3. The delete of id 2 in the second file then
  // leaves the counts 3, 2 and 3.
  for (int round = 0; round < 3; ++round) {
    for (auto& c : files) ASSERT_EQ(c.Write(kOpInsert, Pair(0, round)), 0);
  }
  ASSERT_EQ(files[1].Get(kOpGetEqual, 0, Int32(2)), 0);
  ASSERT_EQ(files[1].Write(kOpDelete, files[1].Record()), 0);
  ASSERT_EQ(files[0].Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
  // A session that took no part in the transaction, so what it counts is what was committed.
  EngineClient reader;
  reader.client = MakeClientId('A', 'D', 4);
  const uint32_t expected[] = {3, 2, 3};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(reader.Open(paths[i]), 0);
    EXPECT_EQ(Count(reader), expected[i]) << i;
    ASSERT_EQ(reader.Close(), 0);
  }
}

// A file that cannot commit at End (a reader outside the engine holds it) still gets the
// transaction from the log, which must stay until that file has it.
TEST_F(EngineTransactionTest, AFileThatCannotCommitAtEndGetsItFromTheLog) {
  ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
  for (auto& c : files) ASSERT_EQ(c.Write(kOpInsert, Pair(0, 1)), 0);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(paths[2].c_str(), &reader), SQLITE_OK);
  // In SQLite a plain BEGIN takes no lock. The SELECT starts the read, and the open transaction
  // keeps it until the COMMIT below.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM records;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  const int16_t end = files[0].Transaction(kOpEndTransaction);
  // The reader lets go only after End has answered, so End meets the held file, while the opens
  // below find it free.
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  // Either answer will do. The rule under test is that all three files hold the insert afterwards,
  // whichever one End gave.
  EXPECT_TRUE(end == 0 || end == kStatusFileInUse) << end;
  EngineClient later;
  later.client = MakeClientId('A', 'D', 4);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(later.Open(paths[i]), 0);
    EXPECT_EQ(Count(later), 1u) << i;
    ASSERT_EQ(later.Close(), 0);
  }
  // Checked only after every file was opened, since the log has to last until the third file has
  // its part.
  EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
}

// A log that a crashed commit left for a file belongs to that file, not to a new file created at
// its path (nor does its replay leave anything in it).
TEST_F(EngineTransactionTest, ALogOfAReplacedFileIsNotReplayedIntoTheNewOne) {
  // Closed first, because a file still in use cannot be replaced by Create.
  ASSERT_EQ(files[1].Close(), 0);
  RedoLog log;
  log.transactionId = 77;
  RedoFile f;
  f.path = paths[1];
  // The numbers fit one record at position 1: a count of 1, the next position 2 and one change. A
  // replay into the new file would therefore show as a count of 1 and a readable position 1.
  f.recordCount = 1;
  f.nextPosition = 2;
  f.changeCount = 1;
  AppendRecord(f.entries, 1, 1, Pair(7, 7));
  log.files.push_back(f);
  WriteRedoLog(log);
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed first" : "overwritten");
    if (removed) {
      // Written again so that the second round meets a log whatever became of the first one.
      WriteRedoLog(log);
      ASSERT_EQ(::unlink(paths[1].c_str()), 0);
    }
    ASSERT_EQ(files[1].Create(paths[1], PairSpec(kTypeAutoIncrement)), 0);
    ASSERT_EQ(files[1].Open(paths[1]), 0);
    EXPECT_EQ(Count(files[1]), 0u);
    EXPECT_EQ(files[1].GetDirect(1, 0), kStatusInvalidRecordAddress);
    ASSERT_EQ(files[1].Close(), 0);
  }
  EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
}

// Stop without End must undo the insert and release the file: the other session counts no records
// and can write at once.
TEST_F(EngineTransactionTest, StopAbortsTheTransaction) {
  ASSERT_EQ(files[0].Transaction(kOpBeginTransaction), 0);
  ASSERT_EQ(files[0].Write(kOpInsert, Pair(0, 5)), 0);
  ASSERT_EQ(files[0].Stop(), 0);
  EXPECT_EQ(Count(other), 0u);
  EXPECT_EQ(other.Write(kOpInsert, Pair(0, 6)), 0);
}

// The transaction belongs to the session and not to the handle, so End through files[0] commits
// what the closed handle wrote.
TEST_F(EngineTransactionTest, CloseInsideATransactionKeepsItsWork) {
  ASSERT_EQ(files[0].Transaction(kOpBeginTransaction), 0);
  ASSERT_EQ(files[1].Write(kOpInsert, Pair(0, 5)), 0);
  ASSERT_EQ(files[1].Close(), 0);
  ASSERT_EQ(files[0].Transaction(kOpEndTransaction), 0);
  ASSERT_EQ(files[1].Open(paths[1]), 0);
  EXPECT_EQ(Count(files[1]), 1u);
}

// The file-release probe opens exclusively before the file is copied or deleted: work of an open
// transaction on a file without handles still holds the file.
TEST_F(EngineTransactionTest, AnOpenTransactionKeepsAClosedFileInUse) {
  ASSERT_EQ(files[0].Transaction(kOpBeginTransaction), 0);
  ASSERT_EQ(files[1].Write(kOpInsert, Pair(0, 5)), 0);
  ASSERT_EQ(files[1].Close(), 0);
  EngineClient probe;
  probe.client = MakeClientId('Z', 'Z', 1);
  EXPECT_EQ(probe.Open(paths[1], kOpenExclusive), kStatusFileInUse);
  EXPECT_EQ(probe.Create(paths[1], PairSpec()), kStatusFileInUse) << "replacing it";
  ASSERT_EQ(files[0].Transaction(kOpEndTransaction), 0);
  ASSERT_EQ(probe.Open(paths[1], kOpenExclusive), 0);
  // The count of 1 also shows that the refused Create above did not empty the file.
  EXPECT_EQ(Count(probe), 1u);
  probe.Stop();
}

// An update of a record with many keys changes a page of each key table, under a savepoint of
// its own; once earlier writes of the transaction changed those pages, the savepoint keeps their
// contents to put back. It keeps them in memory, not in a temporary file, and the transaction
// stores every value.
TEST(EngineTransaction, UpdatesOfRecordsWithManyKeysWriteNoTemporaryFile) {
  constexpr int kKeys = 24;
  constexpr int kRecords = 300;
  FileSpecBuilder spec;
  spec.recordLength = 4 * kKeys;
  // Key 0 is the unique id. The other 23 keys allow duplicates and changes, at the 1-based
  // positions 5, 9 and so on up to 93, which fills the record of 96 bytes.
  spec.keys.push_back({{1, 4, 0, kTypeInteger}});
  for (int k = 1; k < kKeys; ++k) {
    spec.keys.push_back({{static_cast<uint16_t>(1 + 4 * k), 4,
                          kKeyDuplicates | kKeyModifiable, kTypeInteger}});
  }
  auto record = [](int32_t id, int32_t round) {
    std::string r(4 * kKeys, '\0');
    for (int k = 0; k < kKeys; ++k) {
      // For id 13, key 1 and round 0 this is 102947 + 31 = 102978, less 100003, so 2975; round 1
      // gives 2976. Going from round 0 to 1 changes every value but the id, so each update touches
      // all 23 other keys.
      const int32_t v = k == 0 ? id : static_cast<int32_t>((id * 7919LL + k * 31 + round) % 100003);
      std::memcpy(r.data() + 4 * k, &v, 4);
    }
    return r;
  };
  EngineTempDir dir;
  const std::string path = dir.File("M.DAT");
  EngineClient c;
  ASSERT_EQ(c.Create(path, spec), 0);
  ASSERT_EQ(c.Open(path), 0);
  // Taken after the create and open, so that only files opened during the transaction can raise
  // the count.
  const int before = TemporaryFileOpens();
  ASSERT_EQ(c.Transaction(kOpBeginTransaction), 0);
  // All inserts come first in the same transaction, so the updates find pages that it has already
  // changed.
  for (int32_t id = 1; id <= kRecords; ++id) ASSERT_EQ(c.Write(kOpInsert, record(id, 0)), 0);
  for (int32_t id = 1; id <= kRecords; ++id) {
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(id)), 0) << id;
    ASSERT_EQ(c.Write(kOpUpdate, record(id, 1)), 0) << id;
  }
  ASSERT_EQ(c.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(TemporaryFileOpens(), before) << "a savepoint's pages went to a temporary file";
  ASSERT_EQ(c.Close(), 0);
  EngineClient r;
  r.client = MakeClientId('R', 'D', 1);
  ASSERT_EQ(r.Open(path), 0);
  int32_t id = 0;
  // Starts at the lowest possible id and follows key 0. The ids must come as 1, 2, 3 without a
  // gap, each with its values of round 1.
  for (int16_t st = r.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN)); st == 0;
       st = r.Get(kOpGetNext, 0)) {
    ++id;
    ASSERT_EQ(r.Record(), record(id, 1)) << id;
  }
  // The loop ends on any nonzero status, so an early error would go unseen without this count.
  EXPECT_EQ(id, kRecords);
  r.Stop();
}

}  // namespace
}  // namespace brennic::test
