// Main paths of the record manager through its one call: files, records, navigation, sessions.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/file_connection.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// Records of 16 bytes: int32 id at 1 (unique), zstring name at 5 (10 bytes, duplicates,
// modifiable, Icelandic order), int16 group at 15 (duplicates, modifiable).
FileSpecBuilder PeopleSpec() {
  FileSpecBuilder b;
  b.recordLength = 16;
  // Each inner list is one key and each entry in it a segment of position, length, flags and type.
  // Positions count from 1, so position 5 is byte offset 4. Every key here has one segment, so
  // segment n of a Stat reply belongs to key n.
  b.keys = {{{1, 4, 0, kTypeInteger}},
            {{5, 10, kKeyDuplicates | kKeyModifiable | kKeyAlternateCollating, kTypeZString}},
            {{15, 2, kKeyDuplicates | kKeyModifiable, kTypeInteger}}};
  return b;
}

// The copies go to offsets 0, 4 and 14, the key positions of PeopleSpec less one, so the two must
// change together. A short name stays zero-padded and one longer than 10 bytes is cut.
std::string Person(int32_t id, const std::string& name, int16_t group) {
  std::string r(16, '\0');
  std::memcpy(r.data(), &id, 4);
  std::memcpy(r.data() + 4, name.data(), std::min<size_t>(name.size(), 10));
  std::memcpy(r.data() + 14, &group, 2);
  return r;
}

// A search value for key 1 has to fill the key's 10 bytes in the way Person stores them, or an
// equal get would compare against something other than the stored name.
std::string Name(const std::string& n) {
  std::string s = n;
  s.resize(10, '\0');
  return s;
}

// Each test starts with an empty file in a directory of its own and c open on it. The session is
// stopped in TearDown, before the members are destroyed; dir is declared first and so goes last.
class EngineFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("PEOPLE.DAT");
    ASSERT_EQ(c.Create(path, PeopleSpec()), 0);
    ASSERT_EQ(c.Open(path), 0);
  }
  void TearDown() override { c.Stop(); }
  // A failed assertion here leaves only this helper, not the test that called it, so the id is
  // printed to tell which insert it was.
  void Add(int32_t id, const std::string& name, int16_t group) {
    ASSERT_EQ(c.Write(kOpInsert, Person(id, name, group)), 0) << id;
  }
  // Collects the ids in the order of one key, starting from a value at its far end and stepping
  // until a get answers non-zero. That last status must be the end of the file, so a walk cut
  // short by another error fails instead of passing as a shorter list.
  std::vector<int32_t> Walk(int8_t key, bool forward) {
    std::vector<int32_t> ids;
    int16_t st = forward ? c.Get(kOpGetGreaterOrEqual, key, std::string(10, '\0'))
                         : c.Get(kOpGetLessOrEqual, key, std::string(10, '\xff'));
    // The filler start values suit text, not the integer id: bytes of 0xff read as -1, and a
    // downward search from there would pass over every positive id. For key 0 the first get is
    // therefore replaced by one from the integer limits.
    if (key == 0 && !forward) st = c.Get(kOpGetLessOrEqual, key, Int32(INT32_MAX));
    if (key == 0 && forward) st = c.Get(kOpGetGreaterOrEqual, key, Int32(INT32_MIN));
    while (st == 0) {
      ids.push_back(IdOf(c.Record()));
      st = c.Get(forward ? kOpGetNext : kOpGetPrevious, key);
    }
    EXPECT_EQ(st, kStatusEndOfFile);
    return ids;
  }

  EngineTempDir dir;
  std::string path;
  EngineClient c;
};

int64_t PragmaOf(sqlite3* db, const char* pragma) {
  sqlite3_stmt* s = nullptr;
  int64_t value = -1;
  if (sqlite3_prepare_v2(db, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
    value = sqlite3_column_int64(s, 0);
  }
  sqlite3_finalize(s);
  return value;
}

// Every connection commits with a synced journal and file, keeps its bounded page cache and never
// maps the file (engine/README.md), whatever it does while it opens.
TEST_F(EngineFileTest, AConnectionHasTheSettingsItsDurabilityAndMemoryRelyOn) {
  engine::FileConnection f(path, {});
  EXPECT_EQ(PragmaOf(f.db(), "PRAGMA synchronous"), 2) << "FULL";
  // SQLite takes a negative cache_size as a size in KiB and a positive one as a count of pages,
  // hence the minus sign.
  EXPECT_EQ(PragmaOf(f.db(), "PRAGMA cache_size"), -engine::kPageCacheKiB);
  EXPECT_EQ(PragmaOf(f.db(), "PRAGMA mmap_size"), 0);
}

// A read that fails while a connection sets itself up fails the open; an open that answers
// has its settings, whichever of its reads failed (the settings read the file first, and a
// connection without them would commit without syncing).
TEST_F(EngineFileTest, AReadThatFailsWhileAConnectionOpensFailsItOrLeavesItsSettings) {
  // Fails the first read of an open, then the second, and so on, until an open finishes without
  // reaching the failing read. If an open made 5 reads, rounds 1 to 5 would each hit one and round
  // 6 would end the loop.
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(testing::Message() << "read " << nth << " fails");
    engine::ArmReadFault(nth, false);
    try {
      engine::FileConnection f(path, {});
      const bool fired = engine::ReadFaultFired();
      engine::ArmReadFault(0, false);
      EXPECT_EQ(PragmaOf(f.db(), "PRAGMA synchronous"), 2) << "FULL";
      EXPECT_EQ(PragmaOf(f.db(), "PRAGMA cache_size"), -engine::kPageCacheKiB);
      EXPECT_EQ(PragmaOf(f.db(), "PRAGMA mmap_size"), 0);
      if (!fired) break;
    } catch (const engine::EngineError&) {
      // An open that throws skips the disarming above, so it is done here too; otherwise a fault
      // could stay armed when the loop's limit ends the test.
      engine::ArmReadFault(0, false);
    }
    ASSERT_LT(nth, 100) << "an open that never ends its reads";
  }
}

TEST_F(EngineFileTest, StatReportsTheDefinitionAndCount) {
  Add(1, "Anna", 1);
  Add(2, "Bjarni", 1);
  StatReply s;
  ASSERT_EQ(c.Stat(s), 0);
  EXPECT_EQ(s.recordLength, 16);
  EXPECT_EQ(s.pageSize, 4096);
  EXPECT_EQ(s.keyCount, 3);
  EXPECT_EQ(s.fileVersion, kDefaultFileVersion);
  EXPECT_EQ(s.recordCount, 2u);
  ASSERT_EQ(s.segments.size(), 3u);
  EXPECT_EQ(s.segments[1].position, 5);
  // The extended type flag is not among the flags PeopleSpec gives; Stat reports it in addition to
  // them.
  EXPECT_EQ(s.segments[1].flags,
            kKeyDuplicates | kKeyModifiable | kKeyAlternateCollating | kKeyExtendedType);
  EXPECT_EQ(s.segments[1].type, kTypeZString);
  // The collating sequence follows the segments.
  EXPECT_EQ(c.length, 16u + 3 * 16 + 265);
  EXPECT_EQ(c.data[16 + 48], 0xAC);
}

TEST_F(EngineFileTest, CreateKeepsTheGivenPageSizeAndFileVersion) {
  FileSpecBuilder spec = PeopleSpec();
  // SQLite's own page sizes are powers of two and 1536 is not, so it can come back from Stat only
  // if the definition's page size is kept apart from the storage's.
  spec.pageSize = 1536;
  spec.fileVersion = 0x70;
  spec.fileFlags = kFileVariableLength;
  ASSERT_EQ(c.Create(dir.File("OLD.DAT"), spec), 0);
  EngineClient o;
  ASSERT_EQ(o.Open(dir.File("OLD.DAT")), 0);
  StatReply s;
  ASSERT_EQ(o.Stat(s), 0);
  EXPECT_EQ(s.pageSize, 1536);
  EXPECT_EQ(s.fileVersion, 0x70);
  EXPECT_EQ(s.fileFlags, kFileVariableLength);
  o.Close();
}

TEST_F(EngineFileTest, KeysOrderRecordsAndDuplicatesKeepInsertionOrder) {
  Add(3, "\xd6rn", 2);
  Add(1, "Zo\xeb", 1);
  Add(2, "\xc1sta", 2);
  Add(4, "\xe1sta", 1);  // equal to "Ásta" under the collating sequence
  Add(5, "Arni", 2);
  EXPECT_EQ(Walk(0, true), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Walk(0, false), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  // Records 2 and 4 tie under the collating sequence and stay in insertion order, between Arni and
  // Zoë, with Örn last. Walking backwards gives the exact reverse, ties included.
  EXPECT_EQ(Walk(1, true), (std::vector<int32_t>{5, 2, 4, 1, 3}));
  EXPECT_EQ(Walk(1, false), (std::vector<int32_t>{3, 1, 4, 2, 5}));
  // Group 1 holds 1 and 4, group 2 holds 3, 2 and 5. Record 3 comes before 2 because it was added
  // first, which shows that ties do not fall back to the id.
  EXPECT_EQ(Walk(2, true), (std::vector<int32_t>{1, 4, 3, 2, 5}));
}

TEST_F(EngineFileTest, GetsByValueAndTheKeyBufferReply) {
  for (int i = 1; i <= 5; ++i) Add(i * 10, "N" + std::to_string(i), 0);
  struct Case {
    uint16_t op;
    int32_t value;
    int16_t status;
    int32_t found;
  } cases[] = {
      {kOpGetEqual, 30, 0, 30},
      {kOpGetEqual, 31, kStatusKeyNotFound, 0},
      {kOpGetGreater, 30, 0, 40},
      {kOpGetGreaterOrEqual, 30, 0, 30},
      {kOpGetGreaterOrEqual, 31, 0, 40},
      {kOpGetLess, 30, 0, 20},
      {kOpGetLessOrEqual, 30, 0, 30},
      {kOpGetLessOrEqual, 29, 0, 20},
      {kOpGetGreater, 50, kStatusEndOfFile, 0},
      {kOpGetLess, 10, kStatusEndOfFile, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(c.Get(k.op, 0, Int32(k.value)), k.status) << k.op << " " << k.value;
    if (k.status == 0) {
      EXPECT_EQ(IdOf(c.Record()), k.found);
      EXPECT_EQ(c.length, 16u);
      // A successful get also writes the found record's key to the key buffer, replacing the
      // search value: a search for greater than 30 leaves 40 there.
      int32_t keyReply;
      std::memcpy(&keyReply, c.key.data(), 4);
      EXPECT_EQ(keyReply, k.found);
    }
  }
}

TEST_F(EngineFileTest, FailedGetKeepsTheCurrency) {
  for (int i = 1; i <= 3; ++i) Add(i, "N", 0);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(9)), kStatusKeyNotFound);
  ASSERT_EQ(c.Get(kOpGetNext, 0), 0);
  EXPECT_EQ(IdOf(c.Record()), 3);
  // Running off the end must leave the currency on record 3, so that Get Previous finds 2. Had it
  // moved past the end, the answer would be 3 again.
  EXPECT_EQ(c.Get(kOpGetNext, 0), kStatusEndOfFile);
  ASSERT_EQ(c.Get(kOpGetPrevious, 0), 0);
  EXPECT_EQ(IdOf(c.Record()), 2);
}

TEST_F(EngineFileTest, NavigationContinuesFromADeletedRecord) {
  for (int i = 1; i <= 4; ++i) Add(i, "Same", 1);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  ASSERT_EQ(c.Write(kOpDelete, c.Record()), 0);
  EXPECT_EQ(c.Position(), 0u) << "no current record after a delete";
  ASSERT_EQ(c.Get(kOpGetNext, 0), 0);
  EXPECT_EQ(IdOf(c.Record()), 3);
  // The same on a key with duplicates, backwards.
  ASSERT_EQ(c.Get(kOpGetEqual, 1, Name("Same")), 0);
  ASSERT_EQ(c.Get(kOpGetNext, 1), 0);
  EXPECT_EQ(IdOf(c.Record()), 3);
  ASSERT_EQ(c.Write(kOpDelete, c.Record()), 0);
  ASSERT_EQ(c.Get(kOpGetPrevious, 1), 0);
  EXPECT_EQ(IdOf(c.Record()), 1);
  StatReply s;
  ASSERT_EQ(c.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 2u);
}

TEST_F(EngineFileTest, UpdateMovesTheRecordInModifiableKeys) {
  Add(1, "Anna", 1);
  Add(2, "Bjarni", 1);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
  // The new name sorts after Bjarni, so the order along key 1 turns from 1, 2 to 2, 1. The last
  // argument is the key number of the call.
  ASSERT_EQ(c.Write(kOpUpdate, Person(1, "\xdeora", 1), 1), 0);
  EXPECT_EQ(Walk(1, true), (std::vector<int32_t>{2, 1}));
  ASSERT_EQ(c.Get(kOpGetEqual, 1, Name("\xdeora")), 0);
  EXPECT_EQ(IdOf(c.Record()), 1);
}

TEST_F(EngineFileTest, PositionsAreStableAndNeverReused) {
  Add(1, "A", 0);
  Add(2, "B", 0);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  const uint32_t second = c.Position();
  EXPECT_NE(second, 0u);
  ASSERT_EQ(c.Write(kOpDelete, c.Record()), 0);
  Add(3, "C", 0);
  const uint32_t third = c.Position();
  // Record 2 was the last one and is gone when record 3 is inserted, the case in which a position
  // taken as highest plus one would be handed out again.
  EXPECT_GT(third, second);
  EXPECT_EQ(c.GetDirect(second, 0), kStatusInvalidRecordAddress);
  EXPECT_EQ(c.GetDirect(0, 0), kStatusInvalidRecordAddress);
  // Fetched along key 1, record C has A before it, as B was deleted, so the Get Previous below
  // answers 1.
  ASSERT_EQ(c.GetDirect(third, 1), 0);
  EXPECT_EQ(IdOf(c.Record()), 3);
  // Get Direct sets the currency on the key given.
  ASSERT_EQ(c.Get(kOpGetPrevious, 1), 0);
  EXPECT_EQ(IdOf(c.Record()), 1);
}

TEST_F(EngineFileTest, InsertSetsTheCurrencyOnTheNewRecord) {
  Add(5, "E", 0);
  Add(7, "G", 0);
  // Inserting with key number 0 puts the currency on the new record along key 0. From 6 the next
  // id is 7, although 7 was inserted earlier.
  ASSERT_EQ(c.Write(kOpInsert, Person(6, "F", 0), 0), 0);
  const uint32_t p = c.Position();
  ASSERT_EQ(c.GetDirect(p, 0), 0);
  EXPECT_EQ(IdOf(c.Record()), 6);
  ASSERT_EQ(c.Get(kOpGetNext, 0), 0);
  EXPECT_EQ(IdOf(c.Record()), 7);
}

TEST_F(EngineFileTest, ACopiedPositionBlockStillResolves) {
  Add(1, "A", 0);
  EngineClient copy = c;  // same session, same block content
  StatReply s;
  EXPECT_EQ(copy.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 1u);
  // Another session cannot use the block.
  copy.client = MakeClientId('A', 'C', 7);
  EXPECT_EQ(copy.Stat(s), kStatusFileNotOpen);
  // The filler of the client id does not matter.
  copy.client = MakeClientId('A', 'B', 7, 0x5A);
  EXPECT_EQ(copy.Stat(s), 0);
}

TEST_F(EngineFileTest, CloseEndsTheHandleAndStopEndsTheSession) {
  // The copy keeps the client id but clears the block, so its open makes a second handle in the
  // same session. Closing c then ends one handle and leaves this one usable until Stop.
  EngineClient second = c;
  second.block.fill(0);
  ASSERT_EQ(second.Open(path), 0);
  EngineClient firstCopy = c;
  ASSERT_EQ(c.Close(), 0);
  StatReply s;
  EXPECT_EQ(firstCopy.Stat(s), kStatusFileNotOpen);
  EXPECT_EQ(c.Close(), kStatusFileNotOpen);
  EXPECT_EQ(second.Stat(s), 0);
  ASSERT_EQ(second.Stop(), 0);
  EXPECT_EQ(second.Stat(s), kStatusFileNotOpen);
}

// A closed handle's slot goes to the next open; the old block must not reach that handle.
TEST_F(EngineFileTest, AStaleBlockDoesNotReachTheHandleThatReusedItsSlot) {
  EngineClient stale = c;
  ASSERT_EQ(c.Close(), 0);
  const std::string other = dir.File("OTHER.DAT");
  EngineClient next;
  ASSERT_EQ(next.Create(other, PeopleSpec()), 0);
  ASSERT_EQ(next.Open(other), 0);
  StatReply s;
  EXPECT_EQ(stale.Stat(s), kStatusFileNotOpen);
  EXPECT_EQ(stale.Write(kOpInsert, Person(9, "Stale", 0)), kStatusFileNotOpen);
  ASSERT_EQ(next.Stat(s), 0);
  // The count shows that the refused insert through the old block wrote nothing to the file now
  // open.
  EXPECT_EQ(s.recordCount, 0u);
  next.Close();
}

TEST_F(EngineFileTest, SessionsSeeEachOthersWrites) {
  EngineClient other;
  other.client = MakeClientId('A', 'C', 9);
  ASSERT_EQ(other.Open(path), 0);
  Add(1, "A", 0);  // still in this session's bundle
  ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);
  ASSERT_EQ(other.Write(kOpInsert, Person(2, "B", 0)), 0);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(2)), 0);
  StatReply s;
  ASSERT_EQ(other.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 2u);
  // other keeps its read across calls; this session's bundle still commits at close and in a
  // transaction, and other sees both at once.
  ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);
  ASSERT_EQ(c.Write(kOpInsert, Person(3, "C", 0)), 0);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(3)), 0);
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(c.Write(kOpInsert, Person(4, "D", 0)), 0);
  // The reader is neither blocked nor shown the pending record: it gets key not found until the
  // transaction ends, and then finds 4.
  EXPECT_EQ(other.Get(kOpGetEqual, 0, Int32(4)), kStatusKeyNotFound) << "uncommitted";
  ASSERT_EQ(c.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(other.Get(kOpGetEqual, 0, Int32(4)), 0);
  other.Stop();
}

// Get Next keeps its scan open from call to call while nothing can change the file; every change
// between two calls, by this session or another, shows in the next one, and uncommitted ones
// never do.
TEST_F(EngineFileTest, GetNextSeesEveryChangeBetweenTwoCalls) {
  struct Case {
    const char* what;
    std::function<void(EngineClient& self, EngineClient& other)> change;
    int32_t next;  // the id the next Get Next finds
  };
  const Case cases[] = {
      {"this session inserts", [](EngineClient& self, EngineClient&) {
         // Key number -1 inserts without moving the currency, which stays on 20, so the next
         // record is 25. Had the currency gone to the new record, Get Next would answer 30.
         ASSERT_EQ(self.Write(kOpInsert, Person(25, "Y", 1), -1), 0);
       }, 25},
      {"another session inserts", [](EngineClient&, EngineClient& other) {
         ASSERT_EQ(other.Write(kOpInsert, Person(25, "Y", 1)), 0);
       }, 25},
      {"another session deletes", [](EngineClient&, EngineClient& other) {
         ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(30)), 0);
         ASSERT_EQ(other.Write(kOpDelete, other.Record()), 0);
       }, 40},
      {"another session's open transaction inserts", [](EngineClient&, EngineClient& other) {
         ASSERT_EQ(other.Transaction(kOpBeginConcurrentTransaction), 0);
         ASSERT_EQ(other.Write(kOpInsert, Person(25, "Y", 1)), 0);
       }, 30},
      {"another session's transaction inserts and ends", [](EngineClient&, EngineClient& other) {
         ASSERT_EQ(other.Transaction(kOpBeginConcurrentTransaction), 0);
         ASSERT_EQ(other.Write(kOpInsert, Person(25, "Y", 1)), 0);
         ASSERT_EQ(other.Transaction(kOpEndTransaction), 0);
       }, 25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh file for each case keeps the inserts of id 25, a unique key, from colliding and the
    // deletion of 30 from changing later answers.
    EngineTempDir d;
    const std::string file = d.File("WALK.DAT");
    EngineClient self, other;
    self.client = MakeClientId('W', 'S', 1);
    other.client = MakeClientId('W', 'O', 2);
    ASSERT_EQ(self.Create(file, PeopleSpec()), 0);
    ASSERT_EQ(self.Open(file), 0);
    for (int32_t id : {10, 20, 30, 40}) ASSERT_EQ(self.Write(kOpInsert, Person(id, "X", 1)), 0);
    ASSERT_EQ(other.Open(file), 0);
    ASSERT_EQ(self.Get(kOpGetGreaterOrEqual, 0, Int32(10)), 0);
    // This first Get Next goes from 10 to 20 and is the one that may leave a scan open. The change
    // then happens just ahead of that scan, at 25 or 30, where a stale one would miss it.
    ASSERT_EQ(self.Get(kOpGetNext, 0), 0);
    ASSERT_EQ(IdOf(self.Record()), 20);
    k.change(self, other);
    ASSERT_EQ(self.Get(kOpGetNext, 0), 0);
    EXPECT_EQ(IdOf(self.Record()), k.next);
    other.Stop();
    self.Stop();
  }
}

TEST_F(EngineFileTest, PathsAreFoundCaseInsensitivelyWithEitherDelimiter) {
  ASSERT_EQ(c.Close(), 0);
  const std::string sub = dir.File("Company");
  ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
  ASSERT_EQ(c.Create(sub + "/GeComp.Dat", PeopleSpec()), 0);
  for (const std::string& name :
       {dir.path() + "\\company\\GECOMP.DAT", dir.path() + "/COMPANY/gecomp.dat"}) {
    EXPECT_EQ(c.Open(name), 0) << name;
    EXPECT_EQ(c.Close(), 0);
  }
  // cp1252 names: "Þór.dat" written in 8-bit text finds the UTF-8 name on disk.
  ASSERT_EQ(c.Create(dir.path() + "/\xde\xf3r.dat", PeopleSpec()), 0);
  EXPECT_EQ(::access((dir.path() + "/\xc3\x9e\xc3\xb3r.dat").c_str(), F_OK), 0);
  // Here þ is lower case and Ó upper case, the opposite of the name created, so the match has to
  // fold case beyond ASCII letters.
  EXPECT_EQ(c.Open(dir.path() + "/\xfe\xd3R.DAT"), 0);
}

TEST_F(EngineFileTest, AFileWithoutOwnerOpensWithAnyOwnerName) {
  EngineClient o;
  o.data.assign(25, 0);
  std::memcpy(o.data.data(), "SECRET", 6);
  // The owner name is passed in the data buffer, and the length counts its 6 characters and the
  // terminating zero.
  o.length = 7;
  o.SetPath(path);
  EXPECT_EQ(o.Call(kOpOpen, kOpenNormal), 0);
  EXPECT_EQ(o.Close(), 0);
}

// What the upgrade needs before it copies or replaces a file: once closed, nothing of the engine
// is left beside it and it can be opened exclusively.
TEST_F(EngineFileTest, AClosedFileIsSelfContained) {
  Add(1, "A", 0);  // still in an open bundle
  ASSERT_EQ(c.Close(), 0);
  // SQLite keeps its rollback journal under this suffix, and a non-zero answer from access means
  // that none was left behind.
  EXPECT_NE(::access((path + "-journal").c_str(), F_OK), 0);
  EngineClient other;
  other.client = MakeClientId('A', 'Q', 1);
  ASSERT_EQ(other.Open(path, kOpenExclusive), 0);
  ASSERT_EQ(other.Get(kOpGetEqual, 0, Int32(1)), 0);
  other.Stop();
}

TEST_F(EngineFileTest, ReadOnlyHandleRefusesWrites) {
  Add(1, "A", 0);
  EngineClient ro;
  ASSERT_EQ(ro.Open(path, kOpenReadOnly), 0);
  EXPECT_EQ(ro.Write(kOpInsert, Person(2, "B", 0)), kStatusAccessDenied);
  // The get gives the handle a current record, so the refusals of the update and the delete come
  // from its read-only mode and not from a missing position.
  ASSERT_EQ(ro.Get(kOpGetEqual, 0, Int32(1)), 0);
  EXPECT_EQ(ro.Write(kOpUpdate, Person(1, "C", 0)), kStatusAccessDenied);
  EXPECT_EQ(ro.Write(kOpDelete, ro.Record()), kStatusAccessDenied);
  EXPECT_EQ(ro.Close(), 0);
}

TEST_F(EngineFileTest, ExclusiveOpenExcludesOtherHandles) {
  EngineClient other;
  other.client = MakeClientId('A', 'D', 1);
  EXPECT_EQ(other.Open(path, kOpenExclusive), kStatusFileInUse);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(other.Open(path, kOpenExclusive), 0);
  // Exclusion works both ways: an exclusive open is refused while a normal handle exists, and a
  // normal open while the exclusive one does. Each succeeds once the other handle is closed.
  EXPECT_EQ(c.Open(path), kStatusFileInUse);
  ASSERT_EQ(other.Close(), 0);
  EXPECT_EQ(c.Open(path), 0);
}

TEST(EngineVersion, ReportsMajorFifteen) {
  EngineClient c;
  c.data.assign(15, 0);
  c.length = 15;
  // The version request is made without an open file, so the position block can be null. The major
  // version comes back in the first two bytes, low byte first.
  ASSERT_EQ(BTRCALLID(kOpVersion, nullptr, c.data.data(), &c.length, c.key.data(), 255, 0,
                      c.client.data()),
            0);
  EXPECT_EQ(c.length, 15u);
  EXPECT_EQ(c.data[0] | (c.data[1] << 8), kEngineMajorVersion);
  EXPECT_NE(c.data[4], 0);
}

}  // namespace
}  // namespace brennic::test
