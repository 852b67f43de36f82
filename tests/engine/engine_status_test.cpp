// The statuses the record manager answers for refused calls, and the rules behind them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// 12-byte records: int32 id at 1 (unique, not modifiable), int32 value at 5 (modifiable, dups).
FileSpecBuilder TwoKeys(uint16_t fileFlags = 0) {
  // Key positions count from 1, so position 5 is byte offset 4, where Rec puts the value. Bytes 9
  // to 12 belong to neither key, which leaves room for a test to add a segment there.
  FileSpecBuilder b;
  b.recordLength = 12;
  b.fileFlags = fileFlags;
  b.keys = {{{1, 4, 0, kTypeInteger}}, {{5, 4, kKeyDuplicates | kKeyModifiable, kTypeInteger}}};
  return b;
}

// Bytes after the two integers stay zero. The length must be at least 8, because both copies are
// made whatever it is; a length other than 12 gives a record of the wrong size for TwoKeys.
std::string Rec(int32_t id, int32_t value, size_t length = 12) {
  std::string r(length, '\0');
  std::memcpy(r.data(), &id, 4);
  std::memcpy(r.data() + 4, &value, 4);
  return r;
}

// Each test starts with an empty T.DAT, created from TwoKeys and open on c. Tests may close and
// reopen c, since TearDown ends its session in any case.
class EngineStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("T.DAT");
    ASSERT_EQ(c.Create(path, TwoKeys()), 0);
    ASSERT_EQ(c.Open(path), 0);
  }
  void TearDown() override { c.Stop(); }
  // Declared before c, so it is destroyed after it: the client goes first, then the folder its
  // files are in.
  EngineTempDir dir;
  std::string path;
  EngineClient c;
};

TEST_F(EngineStatusTest, UnknownOperationsAndClosedHandles) {
  EXPECT_EQ(c.Call(99), kStatusInvalidFunction);
  EXPECT_EQ(c.Call(12), kStatusInvalidFunction);
  // This client has opened nothing, so even a plain Close is refused.
  EngineClient fresh;
  StatReply s;
  EXPECT_EQ(fresh.Stat(s), kStatusFileNotOpen);
  EXPECT_EQ(fresh.Close(), kStatusFileNotOpen);
  EXPECT_EQ(fresh.Get(kOpGetNext, 0), kStatusFileNotOpen);
  // A block whose bytes are garbage resolves to nothing.
  fresh.block.fill(0x42);
  EXPECT_EQ(fresh.Get(kOpGetEqual, 0, Int32(1)), kStatusFileNotOpen);
}

TEST_F(EngineStatusTest, OpenRefusals) {
  const std::string text = dir.File("notes.txt");
  std::ofstream(text) << "plain text, not an engine file\n";
  const std::string empty = dir.File("EMPTY.DAT");
  // Leaves a file of zero bytes.
  std::ofstream(empty).flush();
  const std::string foreign = dir.File("FOREIGN.DAT");
  {
    sqlite3* db;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    // SQLite writes nothing to a new database until something is stored in it. Without this table
    // the file would be as empty as EMPTY.DAT; with it, the case is a real SQLite database that
    // the engine still has to refuse.
    sqlite3_exec(db, "CREATE TABLE meta(x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // A missing file and a missing folder get different statuses, and a path that names a folder
  // counts as a file not found. The last case uses a good file, so only its mode can be refused.
  struct Case {
    std::string path;
    int8_t mode;
    int16_t status;
  } cases[] = {
      {"", 0, kStatusInvalidFileName},
      {dir.File("MISSING.DAT"), 0, kStatusFileNotFound},
      {dir.File("NOFOLDER/T.DAT"), 0, kStatusDirectoryError},
      {dir.path(), 0, kStatusFileNotFound},
      {text, 0, kStatusNotAnEngineFile},
      {empty, 0, kStatusNotAnEngineFile},
      {foreign, 0, kStatusNotAnEngineFile},
      {path, 3, kStatusInvalidFunction},
  };
  EngineClient o;
  for (const Case& k : cases) EXPECT_EQ(o.Open(k.path, k.mode), k.status) << k.path;
  // A name that fills the key buffer without a terminator.
  o.block.fill(0);
  o.key.fill('a');
  EXPECT_EQ(o.Call(kOpOpen, 0), kStatusInvalidFileName);
}

TEST_F(EngineStatusTest, CreateRefusals) {
  // Applies one change to a spec that is otherwise valid, so the expected status can come from
  // that change alone. For example, position 10 with length 4 ends at byte 13 of a 12-byte record.
  auto with = [](auto change) {
    FileSpecBuilder b = TwoKeys();
    change(b);
    return b;
  };
  struct Case {
    const char* name;
    FileSpecBuilder spec;
    int16_t status;
  } cases[] = {
      {"record length 0", with([](FileSpecBuilder& b) { b.recordLength = 0; }),
       kStatusRecordLength},
      {"page size", with([](FileSpecBuilder& b) { b.pageSize = 1000; }), kStatusPageSize},
      {"key past the record", with([](FileSpecBuilder& b) { b.keys[1][0].position = 10; }),
       kStatusKeyPosition},
      {"key length", with([](FileSpecBuilder& b) { b.keys[0][0].length = 3; }), kStatusKeyLength},
      {"key type", with([](FileSpecBuilder& b) { b.keys[0][0].type = 99; }), kStatusInvalidKeyType},
      {"inconsistent flags", with([](FileSpecBuilder& b) {
         // The new segment fits, at bytes 9 to 12, but its flags are 0 while the first segment of
         // the same key has duplicates and modifiable set.
         b.keys[1].push_back({9, 4, 0, kTypeInteger});
       }),
       kStatusInconsistentFlags},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(c.Create(dir.File("NEW.DAT"), k.spec), k.status) << k.name;
    // A refused create must leave no file behind. The cases share one name, so a leftover would
    // also be in the way of the next case.
    EXPECT_NE(::access(dir.File("NEW.DAT").c_str(), F_OK), 0) << k.name;
  }
  // More keys declared than the buffer holds.
  std::vector<uint8_t> bytes = TwoKeys().Build();
  // Raises the key count from 2 to 3 while the buffer still ends after two key blocks.
  bytes[4] = 3;
  c.data.assign(bytes.begin(), bytes.end());
  c.length = static_cast<uint32_t>(bytes.size());
  c.SetPath(dir.File("NEW.DAT"));
  EXPECT_EQ(c.Call(kOpCreate, 0), kStatusNumberOfKeys);
  // A collating flag without a valid block.
  bytes = TwoKeys().Build();
  // The first key block starts at byte 16, after the file header, and its flags are at offset 4
  // within the block.
  bytes[16 + 4] = kKeyAlternateCollating;  // key 0 becomes a string key with a sequence
  bytes[16 + 5] = 0;
  c.data.assign(bytes.begin(), bytes.end());
  c.length = static_cast<uint32_t>(bytes.size());
  EXPECT_EQ(c.Call(kOpCreate, 0), kStatusInvalidAcs);
  EXPECT_EQ(c.Create(dir.File("NOFOLDER/NEW.DAT"), TwoKeys()), kStatusDirectoryError);
}

TEST_F(EngineStatusTest, CreateOverAnExistingFile) {
  ASSERT_EQ(c.Write(kOpInsert, Rec(1, 1)), 0);
  EngineClient other;
  // With -1 an existing file is refused outright. With 0 it may be replaced, but not while c has
  // it open.
  EXPECT_EQ(other.Create(path, TwoKeys(), -1), kStatusFileExists);
  EXPECT_EQ(other.Create(path, TwoKeys(), 0), kStatusFileInUse);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(other.Create(path, TwoKeys(), 0), 0);
  ASSERT_EQ(other.Open(path), 0);
  StatReply s;
  ASSERT_EQ(other.Stat(s), 0);
  // The record inserted through c is gone, so the create replaced the file and did not reuse its
  // contents.
  EXPECT_EQ(s.recordCount, 0u);
  other.Stop();
}

TEST_F(EngineStatusTest, WriteRefusals) {
  ASSERT_EQ(c.Write(kOpInsert, Rec(1, 10)), 0);
  ASSERT_EQ(c.Write(kOpInsert, Rec(2, 10)), 0);
  // Only the id collides. The two inserts before it share the value 10, which key 1 allows.
  EXPECT_EQ(c.Write(kOpInsert, Rec(1, 11)), kStatusDuplicateKey);
  EXPECT_EQ(c.Write(kOpInsert, Rec(3, 1, 11)), kStatusDataBufferLength);
  EXPECT_EQ(c.Write(kOpInsert, Rec(3, 1, 13)), kStatusDataBufferLength);
  EXPECT_EQ(c.Write(kOpInsert, Rec(3, 1), 5), kStatusInvalidKeyNumber);
  EngineClient fresh;
  ASSERT_EQ(fresh.Open(path), 0);
  // An open alone gives no current record, so there is nothing to update or delete, and the
  // position reads as 0.
  EXPECT_EQ(fresh.Write(kOpUpdate, Rec(1, 1)), kStatusInvalidPositioning);
  EXPECT_EQ(fresh.Write(kOpDelete, Rec(1, 1)), kStatusInvalidPositioning);
  EXPECT_EQ(fresh.Position(), 0u);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  // Id 1 is also taken by another record, yet the answer is that the key may not be modified, not
  // that it is a duplicate.
  EXPECT_EQ(c.Write(kOpUpdate, Rec(1, 10)), kStatusModifiableKeyValue);
  EXPECT_EQ(c.Write(kOpUpdate, Rec(2, 10, 10)), kStatusDataBufferLength);
  // Succeeds without another read, so the two refused updates left record 2 current.
  ASSERT_EQ(c.Write(kOpUpdate, Rec(2, 12)), 0);
  // Nothing of a refused write remains.
  StatReply s;
  ASSERT_EQ(c.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 2u);
  ASSERT_EQ(c.Get(kOpGetEqual, 1, Int32(12)), 0);
  // Key 1 now holds 10 and 12, so nothing follows 12.
  EXPECT_EQ(c.Get(kOpGetNext, 1), kStatusEndOfFile);
  fresh.Stop();
}

TEST_F(EngineStatusTest, DuplicateInASecondKeyUndoesTheWholeInsert) {
  FileSpecBuilder b = TwoKeys();
  b.keys[1][0].flags = kKeyModifiable;  // unique second key
  ASSERT_EQ(c.Create(dir.File("U.DAT"), b), 0);
  EngineClient u;
  ASSERT_EQ(u.Open(dir.File("U.DAT")), 0);
  ASSERT_EQ(u.Write(kOpInsert, Rec(1, 7)), 0);
  // Id 2 is free on key 0 and the clash is on key 1, so the insert fails after one key has already
  // accepted it. The next lines check that id 2 cannot be found and can then be inserted.
  EXPECT_EQ(u.Write(kOpInsert, Rec(2, 7)), kStatusDuplicateKey);
  EXPECT_EQ(u.Get(kOpGetEqual, 0, Int32(2)), kStatusKeyNotFound);
  ASSERT_EQ(u.Write(kOpInsert, Rec(2, 8)), 0);
  ASSERT_EQ(u.Get(kOpGetEqual, 0, Int32(2)), 0);
  EXPECT_EQ(u.Write(kOpUpdate, Rec(2, 7)), kStatusDuplicateKey);
  // The refused update must leave the old value 8 in key 1.
  ASSERT_EQ(u.Get(kOpGetEqual, 1, Int32(8)), 0);
  StatReply s;
  ASSERT_EQ(u.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 2u);
  u.Stop();
}

TEST_F(EngineStatusTest, GetRefusals) {
  ASSERT_EQ(c.Write(kOpInsert, Rec(1, 10)), 0);
  EngineClient fresh;
  ASSERT_EQ(fresh.Open(path), 0);
  EXPECT_EQ(fresh.Get(kOpGetNext, 0), kStatusInvalidPositioning);
  EXPECT_EQ(fresh.Get(kOpGetEqual, 2, Int32(1)), kStatusInvalidKeyNumber);
  EXPECT_EQ(fresh.Get(kOpGetEqual, -1, Int32(1)), kStatusInvalidKeyNumber);
  ASSERT_EQ(fresh.Get(kOpGetEqual, 0, Int32(1)), 0);
  // The position was set along key 0 and cannot be continued along key 1.
  EXPECT_EQ(fresh.Get(kOpGetNext, 1), kStatusDifferentKeyNumber);
  // A buffer too small for the record: as much as fits, and 22.
  fresh.key.fill(0);
  std::memcpy(fresh.key.data(), Int32(1).data(), 4);
  fresh.length = 8;
  EXPECT_EQ(fresh.Call(kOpGetEqual, 0), kStatusDataBufferLength);
  EXPECT_EQ(fresh.length, 8u);
  // 16 bytes and 16 for each of the two keys make 48, so 47 is just too small.
  fresh.length = 16 + 2 * 16 - 1;  // one byte short of the stat reply
  EXPECT_EQ(fresh.Call(kOpStat), kStatusDataBufferLength);
  // A position takes 4 bytes.
  fresh.length = 3;
  EXPECT_EQ(fresh.Call(kOpGetPosition), kStatusDataBufferLength);
  EXPECT_EQ(fresh.GetDirect(12345, 0), kStatusInvalidRecordAddress);
  EXPECT_EQ(fresh.GetDirect(0x80000000u, 0), kStatusInvalidRecordAddress);
  fresh.Stop();
}

// The other handle may belong to another session or to the same one (a second open of the file
// under the same client id): either way its change is not overwritten unseen.
TEST_F(EngineStatusTest, ChangeByAnotherHandleSinceReadGivesConflict) {
  for (bool sameSession : {false, true}) {
    SCOPED_TRACE(sameSession ? "same session" : "other session");
    ASSERT_EQ(c.Write(kOpInsert, Rec(1, 10)), 0);
    EngineClient other;
    // Otherwise other keeps the same client id as c, and both handles belong to one session.
    if (!sameSession) other.client = MakeClientId('A', 'C', 1);
    ASSERT_EQ(other.Open(path), 0);
    ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
    ASSERT_EQ(c.Write(kOpUpdate, Rec(1, 11)), 0);
    EXPECT_EQ(other.Write(kOpUpdate, Rec(1, 12)), kStatusConflict);
    // The refused update does not clear the conflict; it lasts until other reads the record again.
    EXPECT_EQ(other.Write(kOpDelete, Rec(1, 12)), kStatusConflict);
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
    EXPECT_EQ(c.Record(), Rec(1, 11));               // the first change stands
    ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);  // re-read: now it may
    // Makes the copy just read stale once more, this time by a delete. It also frees id 1 for the
    // insert of the second pass.
    ASSERT_EQ(c.Write(kOpDelete, Rec(1, 11)), 0);
    EXPECT_EQ(other.Write(kOpUpdate, Rec(1, 12)), kStatusConflict);
    if (sameSession) {
      // Stop would end the session that c shares here, so only this handle is closed.
      EXPECT_EQ(other.Close(), 0);
    } else {
      other.Stop();
    }
  }
}

// Bundled writes that cannot be committed when the file closes are reported by the close (or by
// Stop, which closes the session's handles), never dropped silently. A reader outside the engine
// holds the file's shared lock throughout.
TEST_F(EngineStatusTest, CloseReportsBundledWorkItCouldNotCommit) {
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stop" : "close");
    ASSERT_EQ(c.Write(kOpInsert, Rec(1, 1)), 0);  // in the open bundle
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock in SQLite. The SELECT takes the shared lock, and the open
    // transaction keeps it until COMMIT.
    ASSERT_EQ(
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM records;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_EQ(stop ? c.Stop() : c.Close(), kStatusFileInUse);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    // The handle was given up although the close reported an error, so the file can be opened
    // again once the reader has gone.
    ASSERT_EQ(c.Open(path), 0);
    // The reported insert is lost, not kept for later, which also lets the second pass insert id 1
    // again.
    EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), kStatusKeyNotFound);
  }
}

TEST(EngineRecords, VariableLengthRecordsKeepTheirLength) {
  EngineTempDir dir;
  EngineClient c;
  ASSERT_EQ(c.Create(dir.File("V.DAT"), TwoKeys(kFileVariableLength)), 0);
  ASSERT_EQ(c.Open(dir.File("V.DAT")), 0);
  // The longest record allowed: the 12 fixed bytes and the largest tail. The refusals below are
  // one byte under the fixed part and one byte over this limit.
  const std::string big = Rec(3, 0, 12 + kMaxVariableTail);
  for (const std::string& r : {Rec(1, 0), Rec(2, 0, 12 + 2000), big}) {
    ASSERT_EQ(c.Write(kOpInsert, r), 0) << r.size();
  }
  EXPECT_EQ(c.Write(kOpInsert, Rec(4, 0, 11)), kStatusDataBufferLength);
  EXPECT_EQ(c.Write(kOpInsert, Rec(4, 0, 13 + kMaxVariableTail)), kStatusDataBufferLength);
  for (int32_t id : {1, 2}) {
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(id)), 0);
    EXPECT_EQ(c.length, id == 1 ? 12u : 2012u);
  }
  c.data.assign(big.size() + 10, 0);
  c.key.fill(0);
  std::memcpy(c.key.data(), Int32(3).data(), 4);
  // Goes in as the size of the buffer, 10 bytes more than needed, and comes back as the length of
  // the record.
  c.length = static_cast<uint32_t>(c.data.size());
  ASSERT_EQ(c.Call(kOpGetEqual, 0), 0);
  EXPECT_EQ(c.length, big.size());
  c.Stop();
}

TEST(EngineRecords, AutoIncrementAssignsHighestPlusOne) {
  EngineTempDir dir;
  EngineClient c;
  FileSpecBuilder b;
  b.recordLength = 8;
  b.keys = {{{1, 4, 0, kTypeAutoIncrement}}};
  ASSERT_EQ(c.Create(dir.File("A.DAT"), b), 0);
  ASSERT_EQ(c.Open(dir.File("A.DAT")), 0);
  // An id of 0 asks for the next number, and any other id is stored as given. The engine writes
  // the assigned id into the caller's data buffer, where it is read back.
  auto insert = [&](int32_t id) {
    const int16_t st = c.Write(kOpInsert, Rec(id, 0, 8));
    int32_t assigned;
    std::memcpy(&assigned, c.data.data(), 4);
    return std::make_pair(st, assigned);
  };
  EXPECT_EQ(insert(0), std::make_pair(int16_t{0}, 1));
  EXPECT_EQ(insert(0), std::make_pair(int16_t{0}, 2));
  EXPECT_EQ(insert(10), std::make_pair(int16_t{0}, 10));
  EXPECT_EQ(insert(0), std::make_pair(int16_t{0}, 11));
  EXPECT_EQ(insert(10).first, kStatusDuplicateKey);
  // The stored record holds the assigned value; deleting the highest gives it out again.
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(11)), 0);
  ASSERT_EQ(c.Write(kOpDelete, c.Record()), 0);
  // With 11 deleted the highest id is 10, so 11 is assigned again.
  EXPECT_EQ(insert(0), std::make_pair(int16_t{0}, 11));
  c.Stop();
}

}  // namespace
}  // namespace brennic::test
