// A fixed-seed random driver for the parsers of outside input: the create buffer, the extended-get
// descriptor, the insert-extended buffer and the file definition read at open. Each case starts
// from a valid input and damages it (bytes changed, cut, lengthened); the parser must answer a
// status, never read outside the buffer (the sanitizers watch) or crash. CI runs a bounded number
// of cases; scripts/fuzz_engine.sh runs many more (BRENNIC_FUZZ_CASES).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "damaged_file.h"
#include "engine/engine_codes.h"
#include "engine/file_create.h"
#include "engine/filter_terms.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "extended_request.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {

using namespace engine;

int Cases(int ci) {
  const char* n = std::getenv("BRENNIC_FUZZ_CASES");
  return n ? std::max(1, std::atoi(n)) : ci;
}

// A damaged copy of valid: a few bytes changed, and sometimes cut or lengthened.
std::vector<uint8_t> Mutate(const std::vector<uint8_t>& valid, std::mt19937& rng) {
  std::vector<uint8_t> b = valid;
  std::uniform_int_distribution<int> pick(0, 9);
  const int changes = 1 + pick(rng) % 4;
  for (int i = 0; i < changes && !b.empty(); ++i) {
    std::uniform_int_distribution<size_t> at(0, b.size() - 1);
    b[at(rng)] = static_cast<uint8_t>(rng());
  }
  const int shape = pick(rng);
  if (shape == 0 && !b.empty()) b.resize(std::uniform_int_distribution<size_t>(0, b.size())(rng));
  if (shape == 1) b.resize(b.size() + 1 + pick(rng), static_cast<uint8_t>(rng()));
  return b;
}

FileSpecBuilder RichSpec() {
  FileSpecBuilder b;
  b.recordLength = 40;
  b.keys = {{{1, 4, 0, kTypeInteger}},
            {{5, 10, kKeyDuplicates | kKeyModifiable | kKeyAlternateCollating, kTypeZString},
             {15, 2, kKeyDuplicates | kKeyModifiable, kTypeInteger}},
            {{17, 8, kKeyDuplicates | kKeyDescending, kTypeFloat}}};
  return b;
}

TEST(EngineParsersFuzz, CreateBuffer) {
  const std::vector<uint8_t> valid = RichSpec().Build();
  std::mt19937 rng(20);
  for (int i = 0; i < Cases(3000); ++i) {
    const std::vector<uint8_t> b = Mutate(valid, rng);
    FileSpec spec;
    ParseFileSpec(b.data(), static_cast<uint32_t>(b.size()), spec);
  }
}

TEST(EngineParsersFuzz, ExtendedGetDescriptor) {
  const std::vector<uint8_t> spec = RichSpec().Build();
  FileSpec parsed;
  ASSERT_EQ(ParseFileSpec(spec.data(), static_cast<uint32_t>(spec.size()), parsed), 0);
  ExtendedRequestBuilder req;
  req.terms = {{kTypeInteger, 0, 1, 1, Int32(5)}, {kTypeZString, 4, 3, 0, std::string(10, 'a')}};
  req.fields = {{4, 0}, {10, 4}};
  const std::vector<uint8_t> valid = req.Build();
  std::mt19937 rng(21);
  for (int i = 0; i < Cases(3000); ++i) {
    const std::vector<uint8_t> b = Mutate(valid, rng);
    ExtendedRequest out;
    ParseExtendedRequest(b.data(), static_cast<uint32_t>(b.size()), parsed.meta.maxRecordLength(),
                         parsed.meta.schema, out);
  }
}

TEST(EngineParsersFuzz, InsertExtendedBuffer) {
  EngineTempDir dir;
  EngineClient c;
  ASSERT_EQ(CreateWithPairs(c, dir.File("X.DAT"), 1).size(), 2u);
  std::vector<uint8_t> valid = {3, 0};
  for (int32_t id : {10, 11, 12}) {
    valid.insert(valid.end(), {8, 0});
    const std::string r = Pair(id);
    valid.insert(valid.end(), r.begin(), r.end());
  }
  std::mt19937 rng(22);
  for (int i = 0; i < Cases(400); ++i) {
    std::vector<uint8_t> b = Mutate(valid, rng);
    uint32_t length = static_cast<uint32_t>(b.size());
    b.shrink_to_fit();  // exactly the caller's bytes: a read beyond them is seen
    BTRCALLID(kOpInsertExtended, c.block.data(), b.empty() ? nullptr : b.data(), &length,
              c.key.data(), 255, 0, c.client.data());
  }
  c.Stop();
}

// The meta row as a damaged file may hold it: the open answers 0 or 30, and an opened file
// answers every call with a status.
TEST(EngineParsersFuzz, FileDefinitionAtOpen) {
  EngineTempDir dir;
  const std::string path = dir.File("M.DAT");
  {
    EngineClient w;
    ASSERT_EQ(w.Create(path, RichSpec()), 0);
    ASSERT_EQ(w.Stop(), 0);
  }
  const std::string image = ReadBytes(FromAnsi(path));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT segments FROM meta", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  const auto* seg = static_cast<const uint8_t*>(sqlite3_column_blob(s, 0));
  const std::vector<uint8_t> segments(seg, seg + sqlite3_column_bytes(s, 0));
  sqlite3_finalize(s);
  sqlite3_close(db);
  const char* const columns[] = {"record_length", "page_size", "file_flags", "key_count",
                                 "record_count", "next_position", "owner_mode"};
  std::mt19937 rng(23);
  std::uniform_int_distribution<int> column(0, 6);
  const int64_t values[] = {0, 1, -1, 2, 4, 40, 41, 512, 65535, 65536, INT32_MAX, INT64_MIN};
  std::uniform_int_distribution<size_t> value(0, std::size(values) - 1);
  for (int i = 0; i < Cases(30); ++i) {
    WriteBytes(FromAnsi(path), image);
    std::string hex;
    for (uint8_t b : Mutate(segments, rng)) {
      static const char* digits = "0123456789ABCDEF";
      hex += digits[b >> 4];
      hex += digits[b & 15];
    }
    Damage(path, "UPDATE meta SET segments = x'" + hex + "', " + columns[column(rng)] + " = " +
                     std::to_string(values[value(rng)]));
    EngineClient c;
    const int16_t open = c.Open(path);
    EXPECT_TRUE(open == 0 || open == kStatusNotAnEngineFile) << open;
    if (open != 0) continue;
    std::string record(40, '\0');
    c.Write(kOpInsert, record);
    c.Get(kOpGetGreaterOrEqual, 1, std::string(12, '\0'));
    StatReply stat;
    c.Stat(stat);
    c.Stop();
  }
}

}  // namespace
}  // namespace brennic::test
