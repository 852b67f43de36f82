// Files damaged after the engine wrote them: a definition that cannot hold, or an object in the
// file that the engine does not make, opens with 30; a record that does not fit the definition or
// its index entry answers 2 and is never returned; every undamaged record stays readable and a
// scan ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "damaged_file.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "extended_request.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {

using namespace engine;

constexpr int kRecords = 20;
constexpr int kDamaged = 5;  // the id whose record or index row a case damages

// A damaged record may be shorter than its id.
int32_t IdOfPossiblyShort(const std::string& record) {
  int32_t id = 0;
  std::memcpy(&id, record.data(), std::min<size_t>(4, record.size()));
  return id;
}

class EngineDamagedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("D.DAT");
    pos = CreateWithPairs(c, path, kRecords);
    ASSERT_EQ(pos.size(), kRecords + 1u);
    ASSERT_EQ(c.Stop(), 0);
  }
  void TearDown() override { c.Stop(); }
  std::string P(int id) const { return std::to_string(pos[id]); }

  // Walks key 0 from its start; returns the ids read with 0 and counts the 2s. Fails the test
  // when the walk does not end within twice the records there are.
  std::set<int32_t> ScanPrimary(int& damaged) {
    std::set<int32_t> ids;
    damaged = 0;
    int16_t st = c.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN));
    for (int step = 0; step < 2 * kRecords + 2; ++step) {
      if (st == kStatusSuccess) {
        EXPECT_EQ(c.Record(), Pair(IdOfPossiblyShort(c.Record()))) << "a record with its own key";
        EXPECT_TRUE(ids.insert(IdOfPossiblyShort(c.Record())).second)
            << "revisited " << IdOfPossiblyShort(c.Record());
      } else if (st == kStatusIoError) {
        ++damaged;
      } else {
        EXPECT_EQ(st, kStatusEndOfFile);
        return ids;
      }
      st = c.Get(kOpGetNext, 0);
    }
    ADD_FAILURE() << "the scan does not end";
    return ids;
  }

  EngineTempDir dir;
  std::string path;
  EngineClient c;
  std::vector<uint32_t> pos;
};

// Definitions that cannot hold: the file is not taken for one of ours.
TEST_F(EngineDamagedFileTest, ADefinitionThatCannotHoldOpensWith30) {
  struct Case {
    const char* name;
    std::string sql;
  };
  const std::string meta = "UPDATE meta SET ";
  const std::vector<Case> cases = {
      {"record length 0", meta + "record_length = 0"},
      {"record length -1", meta + "record_length = -1"},
      {"record length above 65535", meta + "record_length = 65536"},
      {"a key beyond the record", meta + "record_length = 6"},
      {"negative record count", meta + "record_count = -1"},
      {"more records than positions", meta + "record_count = next_position"},
      {"no records counted in a full file", meta + "record_count = 0"},
      {"next position below a record", meta + "next_position = 3"},
      {"next position zero", meta + "next_position = 0"},
      {"fewer keys than key tables", meta + "key_count = 1"},
      {"more keys than key tables", meta + "key_count = 3"},
      {"negative key count", meta + "key_count = -1"},
      {"page size not a multiple of 512", meta + "page_size = 1000"},
      {"segments cut short", meta + "segments = substr(segments, 1, 20)"},
      {"segments with bytes after them", meta + "segments = segments || x'00'"},
      {"a key table without its rows' column",
       "DROP TABLE key_1; CREATE TABLE key_1(k BLOB PRIMARY KEY) WITHOUT ROWID"},
      {"a missing key table", "DROP TABLE key_1"},
      {"a key table under another spelling of its number", "ALTER TABLE key_1 RENAME TO key_01"},
      {"a missing meta column", "ALTER TABLE meta DROP COLUMN change_count"},
      {"a missing record column", "ALTER TABLE records DROP COLUMN ver"},
  };
  const std::string image = ReadBytes(FromAnsi(path));
  for (const Case& k : cases) {
    WriteBytes(FromAnsi(path), image);
    ASSERT_EQ(c.Open(path), 0) << k.name << ": the undamaged file";
    ASSERT_EQ(c.Close(), 0);
    Damage(path, k.sql);
    EXPECT_EQ(c.Open(path), kStatusNotAnEngineFile) << k.name;
    c.Close();
  }
}

// An object the engine does not make would run or change what it writes: a trigger fires inside
// its own writes. The open refuses the file, names it and the object, and writes nothing to it.
TEST_F(EngineDamagedFileTest, AnObjectTheEngineDoesNotMakeOpensWith30) {
  struct Case {
    const char* name;
    std::string sql;
    const char* object;  // as the refusal names it
  };
  const std::vector<Case> cases = {
      {"a trigger on the records",
       "CREATE TRIGGER emptied AFTER UPDATE ON records BEGIN DELETE FROM key_1; END",
       "trigger \"emptied\""},
      {"a trigger on a key table",
       "CREATE TRIGGER gone AFTER INSERT ON key_0 BEGIN DELETE FROM meta; END", "trigger \"gone\""},
      {"a view", "CREATE VIEW seen AS SELECT * FROM records", "view \"seen\""},
      {"an index of another's", "CREATE INDEX byver ON records(ver)", "index \"byver\""},
      {"a table of another's", "CREATE TABLE other(x)", "table \"other\""},
      {"a key table of another definition",
       "DROP TABLE key_0; CREATE TABLE key_0(k BLOB NOT NULL, pos INTEGER NOT NULL,"
       " PRIMARY KEY (k, pos)) WITHOUT ROWID",
       "table \"key_0\""},
  };
  const std::string image = ReadBytes(FromAnsi(path));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteBytes(FromAnsi(path), image);
    ASSERT_EQ(c.Open(path), 0) << "the undamaged file";
    ASSERT_EQ(c.Close(), 0);
    Damage(path, k.sql);
    const std::string planted = ReadBytes(FromAnsi(path));
    EXPECT_EQ(c.Open(path), kStatusNotAnEngineFile);
    const std::string refusal = LastForeignFileRefusal();
    EXPECT_NE(refusal.find("\"" + path + "\""), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(k.object), std::string::npos) << refusal;
    EXPECT_EQ(c.Write(kOpInsert, Pair(kRecords + 1)), kStatusFileNotOpen);
    c.Close();
    EXPECT_TRUE(ReadBytes(FromAnsi(path)) == planted) << "nothing written";
  }
  WriteBytes(FromAnsi(path), image);
  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(LastForeignFileRefusal(), "") << "an open that met none";
}

// Records and index rows damaged one at a time: the damaged record answers 2 (or is not found
// through a damaged index row), never 0 with other bytes; every other record reads as written
// and a scan of the primary key ends, reading each of them once.
TEST_F(EngineDamagedFileTest, ADamagedRecordAnswers2AndTheOthersStayReadable) {
  struct Case {
    const char* name;
    std::function<std::string()> sql;
  };
  const std::vector<Case> cases = {
      {"empty record", [&] { return "UPDATE records SET data = x'' WHERE pos = " + P(5); }},
      {"one byte", [&] { return "UPDATE records SET data = x'05' WHERE pos = " + P(5); }},
      {"too long",
       [&] { return "UPDATE records SET data = data || x'00' WHERE pos = " + P(5); }},
      {"its key changed in the record",
       [&] {
         return "UPDATE records SET data = x'37000000' || substr(data, 5) WHERE pos = " + P(5);
       }},
      {"index row names another record",
       [&] { return "UPDATE key_0 SET pos = " + P(6) + " WHERE pos = " + P(5); }},
      {"index row's key changed",
       [&] { return "UPDATE key_0 SET k = x'FFFFFFFF' WHERE pos = " + P(5); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string copy = dir.File("CASE.DAT");
    ::unlink(copy.c_str());
    ASSERT_EQ(c.Create(copy, PairSpec()), 0);
    ASSERT_EQ(c.Open(copy), 0);
    for (int id = 1; id <= kRecords; ++id) ASSERT_EQ(c.Write(kOpInsert, Pair(id)), 0);
    ASSERT_EQ(c.Close(), 0);
    Damage(copy, k.sql());
    ASSERT_EQ(c.Open(copy), 0);
    for (int id = 1; id <= kRecords; ++id) {
      const int16_t st = c.Get(kOpGetEqual, 0, Int32(id));
      if (id == kDamaged) {
        EXPECT_TRUE(st == kStatusIoError || st == kStatusKeyNotFound) << st;
      } else {
        EXPECT_EQ(st, 0) << id;
        EXPECT_EQ(c.Record(), Pair(id)) << id;
      }
    }
    int damaged = 0;
    std::set<int32_t> ids = ScanPrimary(damaged);
    EXPECT_EQ(damaged, 1);
    ids.erase(kDamaged);
    EXPECT_EQ(ids.size(), kRecords - 1u);
    c.Close();
  }
}

// Every call that reads a stored record checks it before it encodes a key of it or returns it.
TEST_F(EngineDamagedFileTest, EveryReadOfAShortRecordAnswers2) {
  Damage(path, "UPDATE records SET data = x'05' WHERE pos = " + P(kDamaged));
  ASSERT_EQ(c.Open(path), 0);
  struct Case {
    const char* name;
    std::function<int16_t()> call;
  };
  const std::vector<Case> cases = {
      {"get equal", [&] { return c.Get(kOpGetEqual, 0, Int32(kDamaged)); }},
      {"get greater", [&] { return c.Get(kOpGetGreater, 0, Int32(kDamaged - 1)); }},
      {"get direct", [&] { return c.GetDirect(pos[kDamaged], 0); }},
      {"get next",
       [&] {
         c.Get(kOpGetEqual, 0, Int32(kDamaged - 1));
         return c.Get(kOpGetNext, 0);
       }},
      {"get by percentage",
       [&] {
         c.data.assign(8192, 0);
         const uint32_t share = 10000 * (kDamaged - 1) / (kRecords - 1) + 1;
         std::memcpy(c.data.data(), &share, 4);
         c.length = 8192;
         return c.Call(kOpGetByPercentage, 0);
       }},
      {"get next extended",
       [&] {
         c.Get(kOpGetEqual, 0, Int32(kDamaged - 1));
         ExtendedRequestBuilder req;
         req.maxRecords = 5;
         req.fields = {{8, 0}};
         const std::vector<uint8_t> bytes = req.Build();
         c.data.assign(bytes.begin(), bytes.end());
         c.data.resize(8192);
         c.length = 8192;
         return c.Call(kOpGetNextExtended, 0);
       }},
      {"create index",
       [&] {
         FileSpecBuilder b;
         b.recordLength = 8;
         b.keys = {{{5, 4, kKeyDuplicates, kTypeInteger}}};
         const std::vector<uint8_t> spec = b.Build();
         c.data.assign(spec.begin() + kStatFileSpecSize, spec.end());
         c.data.resize(8192);
         c.length = static_cast<uint32_t>(spec.size() - kStatFileSpecSize);
         return c.Call(kOpCreateIndex, -1);
       }},
  };
  for (const Case& k : cases) EXPECT_EQ(k.call(), kStatusIoError) << k.name;
}

// The file cut short or its bytes overwritten: no crash, and what a get answers with 0 is a
// record as it was written.
TEST_F(EngineDamagedFileTest, ACutOrOverwrittenFileNeverAnswersAWrongRecord) {
  ASSERT_EQ(c.Open(path), 0);
  for (int id = kRecords + 1; id <= 400; ++id) ASSERT_EQ(c.Write(kOpInsert, Pair(id, id)), 0);
  ASSERT_EQ(c.Stop(), 0);
  const std::string image = ReadBytes(FromAnsi(path));
  ASSERT_GT(image.size(), 8192u);
  struct Case {
    std::string name;
    std::string bytes;
  };
  std::vector<Case> cases;
  for (size_t cut : {size_t{100}, size_t{4096}, image.size() / 2, image.size() - 4096}) {
    cases.push_back({"cut at " + std::to_string(cut), image.substr(0, cut)});
  }
  for (size_t at = 4096; at + 64 < image.size(); at += image.size() / 7) {
    std::string b = image;
    for (size_t i = at; i < at + 64; ++i) b[i] = static_cast<char>(b[i] ^ 0x5A);
    cases.push_back({"overwritten at " + std::to_string(at), b});
  }
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteBytes(FromAnsi(path), k.bytes);
    const int16_t open = c.Open(path);
    if (open != 0) {
      EXPECT_TRUE(open == kStatusNotAnEngineFile || open == kStatusIoError) << open;
      continue;
    }
    for (int8_t key = 0; key < 2; ++key) {
      int16_t st = c.Get(kOpGetGreaterOrEqual, key, Int32(INT32_MIN));
      for (int step = 0; step < 1000 && (st == 0 || st == kStatusIoError); ++step) {
        if (st == 0) {
          const int32_t id = IdOfPossiblyShort(c.Record());
          EXPECT_EQ(c.Record(), Pair(id, id <= kRecords ? 0 : id));
        }
        st = c.Get(kOpGetNext, key);
      }
      EXPECT_NE(st, 0) << "the scan ends";
    }
    c.Close();
  }
}

// The read test's question of the keys, answered from the file alone: an entry a key lost, one
// that names another record or no record, one whose key is not its record's, and a record's
// second entry all show, also where the entry counts still agree.
TEST_F(EngineDamagedFileTest, TheKeyCheckFindsWhatEachKeyLacksAndHoldsTooMany) {
  const uint32_t n = kRecords;
  struct Case {
    const char* name;
    std::string sql;
    // records, then of key 0 and key 1: entries, records without their entry, the lowest of
    // those, the lowest position an entry that is no record's own names
    std::vector<uint32_t> reply;
  };
  const uint32_t damaged = pos[kDamaged];
  const uint32_t other = pos[kDamaged + 1];
  const Case cases[] = {
      {"intact", "SELECT 1", {n, n, 0, 0, 0, n, 0, 0, 0}},
      {"an entry lost from key 0", "DELETE FROM key_0 WHERE pos = " + P(kDamaged),
       {n, n - 1, 1, damaged, 0, n, 0, 0, 0}},
      {"an entry lost from key 1", "DELETE FROM key_1 WHERE pos = " + P(kDamaged),
       {n, n, 0, 0, 0, n - 1, 1, damaged, 0}},
      {"an entry of key 0 naming a position without a record",
       "UPDATE key_0 SET pos = 100000 WHERE pos = " + P(kDamaged),
       {n, n, 1, damaged, 100000, n, 0, 0, 0}},
      {"an entry of key 0 naming another record, the counts agreeing",
       "UPDATE key_0 SET pos = " + std::to_string(other) + " WHERE pos = " + P(kDamaged),
       {n, n, 1, damaged, other, n, 0, 0, 0}},
      {"an entry of key 1 whose key is not its record's",
       "UPDATE key_1 SET k = x'FFFFFFFF' WHERE pos = " + P(kDamaged),
       {n, n, 0, 0, 0, n, 1, damaged, damaged}},
      {"a record's second entry in key 1 beside a lost one, the counts agreeing",
       "DELETE FROM key_1 WHERE pos = " + std::to_string(other) +
           "; INSERT INTO key_1 VALUES (x'00000000', " + P(kDamaged) + ")",
       {n, n, 0, 0, 0, n, 1, other, damaged}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_EQ(c.Stop(), 0);
    const std::string copy = dir.File(std::string("K") + std::to_string(&k - cases) + ".DAT");
    WriteBytes(FromUtf8(copy), ReadBytes(FromUtf8(path)));
    Damage(copy, k.sql);
    ASSERT_EQ(c.Open(copy), 0);
    EXPECT_EQ(KeyCheckOf(c, 2), k.reply);
  }
}

}  // namespace
}  // namespace brennic::test
