// Get Next / Previous Extended: filters, the fixed-stride reply, the statuses that end a batch,
// the currency it leaves, and the descriptor faults.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "extended_request.h"

namespace brennic::test {
namespace {

using namespace engine;

constexpr uint8_t kEq = 1, kGt = 2, kLt = 3, kNe = 4, kGe = 5, kLe = 6;
constexpr uint8_t kLast = 0, kAnd = 1, kOr = 2;

ExtendedTerm IdTerm(uint8_t cmp, int32_t v, uint8_t conn) {
  return {kTypeInteger, 0, cmp, conn, Int32(v)};
}
ExtendedTerm ValueTerm(uint8_t cmp, int32_t v, uint8_t conn) {
  return {kTypeInteger, 4, cmp, conn, Int32(v)};
}

// Runs the request on key from the current record; the ids (first four bytes) of the reply's
// records, stride bytes apart.
int16_t RunExtended(EngineClient& c, uint16_t op, const ExtendedRequestBuilder& r, int8_t key,
                    uint16_t stride, std::vector<int32_t>& ids) {
  const std::vector<uint8_t> bytes = r.Build();
  c.data.assign(8192, 0);
  std::memcpy(c.data.data(), bytes.data(), bytes.size());
  c.length = 8192;
  const int16_t st = c.Call(op, key);
  ids.clear();
  const bool answered =
      st == 0 || st == kStatusEndOfFile || st == kStatusRejectCount || st == kStatusFilterLimit;
  if (!answered) return st;
  for (const auto& e : ParseExtendedReply(c.data.data(), c.length, stride)) {
    ids.push_back(IdOf(e.bytes));
  }
  return st;
}

// A Get Next Extended of terms on key from the current record, that record included, asking
// for the ids alone.
int16_t NextIds(EngineClient& c, std::vector<ExtendedTerm> terms, int8_t key,
                std::vector<int32_t>& ids) {
  ExtendedRequestBuilder r;
  r.mode = "UC";
  r.terms = std::move(terms);
  r.maxRecords = 20;
  r.fields = {{4, 0}};
  return RunExtended(c, kOpGetNextExtended, r, key, 4, ids);
}

// 100 records: id 1..100 (key 0), value = id % 10 (key 1).
class EngineExtendedGetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("X.DAT");
    ASSERT_EQ(c.Create(path, PairSpec()), 0);
    ASSERT_EQ(c.Open(path), 0);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(c.Write(kOpInsert, Pair(i, i % 10)), 0);
  }
  void TearDown() override { c.Stop(); }

  // Positions on id (key 0) and runs the request; returns the ids of the reply.
  int16_t Run(uint16_t op, const ExtendedRequestBuilder& r, std::vector<int32_t>& ids,
              int8_t key = 0) {
    return RunExtended(c, op, r, key, 8, ids);
  }
  ExtendedRequestBuilder Request(std::vector<ExtendedTerm> terms, uint16_t maxRecords = 10) {
    ExtendedRequestBuilder r;
    r.mode = "UC";
    r.terms = std::move(terms);
    r.maxRecords = maxRecords;
    r.fields = {{8, 0}};
    return r;
  }
  int32_t NextId() {
    if (c.Get(kOpGetNext, 0) != 0) return 0;
    return IdOf(c.Record());
  }

  EngineTempDir dir;
  std::string path;
  EngineClient c;
  std::vector<int32_t> ids;
};

TEST_F(EngineExtendedGetTest, ReturnsMatchesAndGoesOnFromTheLastExamined) {
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
  ASSERT_EQ(Run(kOpGetNextExtended, Request({ValueTerm(kEq, 3, kLast)}, 3), ids), 0);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 13, 23}));
  // The entries are whole records with their positions.
  const auto entries = ParseExtendedReply(c.data.data(), c.length, 8);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].length, 8);
  EXPECT_EQ(entries[0].bytes, Pair(3, 3));
  EXPECT_EQ(c.length, 2u + 3 * 14);
  ExtendedRequestBuilder after = Request({ValueTerm(kEq, 3, kLast)}, 2);
  after.mode = "EG";
  ASSERT_EQ(Run(kOpGetNextExtended, after, ids), 0);
  EXPECT_EQ(ids, (std::vector<int32_t>{33, 43}));
  EXPECT_EQ(NextId(), 44);
  // Backwards from 44, including it.
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(44)), 0);
  ASSERT_EQ(Run(kOpGetPreviousExtended, Request({ValueTerm(kGe, 8, kLast)}, 4), ids), 0);
  EXPECT_EQ(ids, (std::vector<int32_t>{39, 38, 29, 28}));
}

TEST_F(EngineExtendedGetTest, EveryRecordRejected) {
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
  EXPECT_EQ(Run(kOpGetNextExtended, Request({ValueTerm(kEq, 99, kLast)}), ids), kStatusEndOfFile);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(c.length, 2u);
  // The currency is on the last record examined: the end.
  EXPECT_EQ(c.Get(kOpGetNext, 0), kStatusEndOfFile);
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
  ExtendedRequestBuilder r = Request({ValueTerm(kEq, 99, kLast)});
  r.maxRejects = 7;
  EXPECT_EQ(Run(kOpGetNextExtended, r, ids), kStatusRejectCount);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(NextId(), 8);
}

TEST_F(EngineExtendedGetTest, AnAndedBoundOnTheKeyEndsTheScanWith64) {
  struct Case {
    uint16_t op;
    int32_t start;
    std::vector<ExtendedTerm> terms;
    std::vector<int32_t> ids;
    int16_t status;
    int32_t next;  // the id Get Next finds after the call
  } cases[] = {
      {kOpGetNextExtended,
       1,
       {IdTerm(kLe, 20, kAnd), ValueTerm(kEq, 3, kLast)},
       {3, 13},
       kStatusFilterLimit,
       22},
      {kOpGetNextExtended,
       1,
       {IdTerm(kLt, 20, kAnd), ValueTerm(kEq, 0, kLast)},
       {10},
       kStatusFilterLimit,
       21},
      {kOpGetNextExtended, 15, {IdTerm(kEq, 15, kLast)}, {15}, kStatusFilterLimit, 17},
      // OR joins the value terms into one group; the bound stays AND-ed with it.
      {kOpGetNextExtended,
       1,
       {IdTerm(kLe, 20, kAnd), ValueTerm(kEq, 3, kOr), ValueTerm(kEq, 7, kLast)},
       {3, 7, 13, 17},
       kStatusFilterLimit,
       22},
      {kOpGetPreviousExtended,
       100,
       {IdTerm(kGe, 80, kAnd), ValueTerm(kEq, 5, kLast)},
       {95, 85},
       kStatusFilterLimit,
       80},
      {kOpGetPreviousExtended,
       100,
       {IdTerm(kGt, 95, kLast)},
       {100, 99, 98, 97, 96},
       kStatusFilterLimit,
       96},
      // A bound that the OR can defeat, or one on a field that is not the key, scans on.
      {kOpGetNextExtended,
       90,
       {IdTerm(kLe, 20, kOr), ValueTerm(kEq, 3, kLast)},
       {93},
       kStatusEndOfFile,
       0},
      {kOpGetNextExtended, 90, {ValueTerm(kLe, 0, kLast)}, {90, 100}, kStatusEndOfFile, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "start " << t.start << " terms " << t.terms.size());
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(t.start)), 0);
    EXPECT_EQ(Run(t.op, Request(t.terms), ids), t.status);
    EXPECT_EQ(ids, t.ids);
    EXPECT_EQ(NextId(), t.next);
  }
}

TEST_F(EngineExtendedGetTest, ScansAlongAKeyWithDuplicates) {
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 1, Int32(4)), 0);  // value 4, the first of them: id 4
  ASSERT_EQ(
      Run(kOpGetNextExtended, Request({ValueTerm(kEq, 4, kAnd), IdTerm(kGt, 50, kLast)}), ids, 1),
      kStatusFilterLimit);
  EXPECT_EQ(ids, (std::vector<int32_t>{54, 64, 74, 84, 94}));
}

TEST_F(EngineExtendedGetTest, RefusedRequests) {
  struct Case {
    const char* name;
    ExtendedRequestBuilder request;
    int16_t status;
  };
  auto with = [&](auto change) {
    ExtendedRequestBuilder r = Request({ValueTerm(kEq, 3, kLast)});
    change(r);
    return r;
  };
  const Case cases[] = {
      {"mode", with([](auto& r) { r.mode = "XX"; }), kStatusIncorrectDescriptor},
      {"type", with([](auto& r) { r.terms[0].type = 99; }), kStatusIncorrectDescriptor},
      {"length", with([](auto& r) { r.terms[0].value = "abc"; }), kStatusIncorrectDescriptor},
      {"comparison", with([](auto& r) { r.terms[0].comparison = 7; }), kStatusIncorrectDescriptor},
      {"connector", with([](auto& r) { r.terms[0].connector = kAnd; }), kStatusIncorrectDescriptor},
      {"no records", with([](auto& r) { r.maxRecords = 0; }), kStatusIncorrectDescriptor},
      {"term offset", with([](auto& r) { r.terms[0].offset = 6; }), kStatusIncorrectFieldOffset},
      {"field offset", with([](auto& r) {
         r.fields = {{4, 5}};
       }),
       kStatusIncorrectFieldOffset},
      {"reply too large", with([](auto& r) { r.maxRecords = 1000; }), kStatusWorkSpaceTooSmall},
  };
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Run(kOpGetNextExtended, t.request, ids), t.status);
  }
  // A descriptor longer than the buffer that holds it.
  const std::vector<uint8_t> bytes = Request({ValueTerm(kEq, 3, kLast)}).Build();
  std::memcpy(c.data.data(), bytes.data(), bytes.size());
  c.length = static_cast<uint32_t>(bytes.size() - 1);
  EXPECT_EQ(c.Call(kOpGetNextExtended, 0), kStatusIncorrectDescriptor);
  // Currency rules of the gets from the currency.
  EXPECT_EQ(Run(kOpGetNextExtended, Request({}), ids, 1), kStatusDifferentKeyNumber);
  EXPECT_EQ(Run(kOpGetNextExtended, Request({}), ids, 5), kStatusInvalidKeyNumber);
  EngineClient fresh;
  fresh.client = MakeClientId('A', 'F', 2);
  ASSERT_EQ(fresh.Open(path), 0);
  const std::vector<uint8_t> plain = Request({}).Build();
  std::memcpy(fresh.data.data(), plain.data(), plain.size());
  fresh.length = 8192;
  EXPECT_EQ(fresh.Call(kOpGetNextExtended, 0), kStatusInvalidPositioning);
  fresh.Stop();
}

TEST_F(EngineExtendedGetTest, ExtractsFieldsAtAFixedStride) {
  ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
  ExtendedRequestBuilder r = Request({IdTerm(kLe, 2, kLast)});
  r.fields = {{4, 4}, {2, 0}};
  const std::vector<uint8_t> bytes = r.Build();
  std::memcpy(c.data.data(), bytes.data(), bytes.size());
  c.length = 8192;
  ASSERT_EQ(c.Call(kOpGetNextExtended, 0), kStatusFilterLimit);
  const auto entries = ParseExtendedReply(c.data.data(), c.length, 6);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].bytes, Int32(2) + Int32(2).substr(0, 2));
  EXPECT_EQ(c.length, 2u + 2 * 12);
}

// Text fields compare through the file's collating sequence with +32, byte by byte without it.
TEST(EngineExtendedGetText, CollatingSequenceCompare) {
  EngineTempDir dir;
  EngineClient c;
  FileSpecBuilder spec;
  spec.recordLength = 14;
  spec.keys = {{{1, 4, 0, kTypeInteger}},
               {{5, 10, kKeyDuplicates | kKeyAlternateCollating, kTypeZString}}};
  ASSERT_EQ(c.Create(dir.File("T.DAT"), spec), 0);
  ASSERT_EQ(c.Open(dir.File("T.DAT")), 0);
  const char* names[] = {"\xe1lfur", "\xc1LFUR", "Alfur"};
  for (int i = 0; i < 3; ++i) {
    std::string r = Int32(i + 1) + std::string(10, '\0');
    std::memcpy(r.data() + 4, names[i], std::strlen(names[i]));
    ASSERT_EQ(c.Write(kOpInsert, r), 0);
  }
  for (uint8_t cmp : {uint8_t{kEq}, uint8_t{kEq + 32}}) {
    ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
    ExtendedRequestBuilder r;
    r.mode = "UC";
    std::string value(10, '\0');
    std::memcpy(value.data(), "\xe1lfur", 5);
    r.terms = {{kTypeZString, 4, cmp, kLast, value}};
    r.fields = {{4, 0}};
    const std::vector<uint8_t> bytes = r.Build();
    std::memcpy(c.data.data(), bytes.data(), bytes.size());
    c.length = 8192;
    ASSERT_EQ(c.Call(kOpGetNextExtended, 0), kStatusEndOfFile);
    EXPECT_EQ(ParseExtendedReply(c.data.data(), c.length, 4).size(), cmp == kEq ? 1u : 2u);
  }
  c.Stop();
}

// A key of two segments (group, number): an equality on the group and a bound on the number end
// the scan; a bound on the number alone does not.
TEST(EngineExtendedGetSegments, EqualityOnTheLeadingSegmentThenABound) {
  EngineTempDir dir;
  EngineClient c;
  FileSpecBuilder spec;
  spec.recordLength = 8;
  spec.keys = {{{1, 4, 0, kTypeInteger}, {5, 4, 0, kTypeInteger}}};
  ASSERT_EQ(c.Create(dir.File("S.DAT"), spec), 0);
  ASSERT_EQ(c.Open(dir.File("S.DAT")), 0);
  for (int g = 1; g <= 3; ++g) {
    for (int n = 1; n <= 5; ++n) ASSERT_EQ(c.Write(kOpInsert, Pair(g, n)), 0);
  }
  struct Case {
    std::vector<ExtendedTerm> terms;
    int16_t status;
    size_t count;
  } cases[] = {
      {{IdTerm(kEq, 2, kAnd), ValueTerm(kLe, 3, kLast)}, kStatusFilterLimit, 3},
      {{ValueTerm(kLe, 3, kAnd), IdTerm(kEq, 2, kLast)}, kStatusFilterLimit, 3},
      {{ValueTerm(kLe, 3, kLast)}, kStatusEndOfFile, 9},
      {{IdTerm(kEq, 3, kAnd), ValueTerm(kLe, 3, kLast)}, kStatusFilterLimit, 3},
      {{IdTerm(kEq, 3, kAnd), ValueTerm(kLe, 5, kLast)}, kStatusEndOfFile, 5},
  };
  std::vector<int32_t> ids;
  for (const Case& t : cases) {
    ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Pair(1, 1)), 0);
    EXPECT_EQ(NextIds(c, t.terms, 0, ids), t.status);
    EXPECT_EQ(ids.size(), t.count);
  }
  c.Stop();
}

// Variable-length records: entries keep the full stride, except a batch of one whole record,
// whose entry has the record's own length.
TEST(EngineExtendedGetVariable, StrideAndTheSingleRecordBatch) {
  EngineTempDir dir;
  EngineClient c;
  FileSpecBuilder spec = PairSpec();
  spec.fileFlags = kFileVariableLength;
  ASSERT_EQ(c.Create(dir.File("V.DAT"), spec), 0);
  ASSERT_EQ(c.Open(dir.File("V.DAT")), 0);
  ASSERT_EQ(c.Write(kOpInsert, Pair(1) + "memo"), 0);
  ASSERT_EQ(c.Write(kOpInsert, Pair(2)), 0);
  for (uint16_t records : {uint16_t{2}, uint16_t{1}}) {
    ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
    ExtendedRequestBuilder r;
    r.mode = "UC";
    r.maxRecords = records;
    r.fields = {{20, 0}};
    const std::vector<uint8_t> bytes = r.Build();
    c.data.assign(8192, 0);
    std::memcpy(c.data.data(), bytes.data(), bytes.size());
    c.length = 8192;
    ASSERT_EQ(c.Call(kOpGetNextExtended, 0), 0);
    const auto entries = ParseExtendedReply(c.data.data(), c.length, 20);
    ASSERT_EQ(entries.size(), records);
    if (records == 2) {
      EXPECT_EQ(entries[0].length, 20);
      EXPECT_EQ(entries[0].bytes, Pair(1) + "memo" + std::string(8, '\0'));
      EXPECT_EQ(entries[1].bytes, Pair(2) + std::string(12, '\0'));
    } else {
      EXPECT_EQ(entries[0].length, 12);
      EXPECT_EQ(entries[0].bytes, Pair(1) + "memo");
    }
  }
  c.Stop();
}

// Writers have stored a logical's true as 1, as all bits set and as other non-zero values: a
// term compares by truth alone, false before true, whatever form the record or the term holds.
TEST(EngineExtendedGetLogical, TermsCompareByTruth) {
  EngineTempDir dir;
  EngineClient c;
  FileSpecBuilder spec;
  spec.recordLength = 9;  // id, a 4-byte logical, a 1-byte logical
  spec.keys = {{{1, 4, 0, kTypeInteger}}};
  ASSERT_EQ(c.Create(dir.File("L.DAT"), spec), 0);
  ASSERT_EQ(c.Open(dir.File("L.DAT")), 0);
  const int32_t wide[] = {0, 1, -1, 2, INT32_MIN, 0};
  const uint8_t narrow[] = {0, 1, 0xFF, 7, 0x80, 0};
  for (int32_t id = 1; id <= 6; ++id) {
    ASSERT_EQ(c.Write(kOpInsert, Int32(id) + Int32(wide[id - 1]) +
                                     std::string(1, static_cast<char>(narrow[id - 1]))),
              0);
  }
  const std::vector<int32_t> trues = {2, 3, 4, 5}, falses = {1, 6}, every = {1, 2, 3, 4, 5, 6};
  struct Case {
    uint8_t comparison;
    int32_t value;
    std::vector<int32_t> ids;
  } cases[] = {
      {kEq, 1, trues},    {kEq, -1, trues},   {kEq, 2, trues},   {kEq, 0, falses},
      {kNe, 1, falses},   {kNe, -1, falses},  {kNe, 0, trues},     {kGe, -1, trues},
      {kGe, 1, trues},    {kGe, 0, every},    {kLe, -1, every},  {kLe, 0, falses},
      {kGt, 0, trues},    {kGt, 1, {}},       {kLt, -1, falses}, {kLt, 0, {}},
  };
  std::vector<int32_t> ids;
  for (uint16_t width : {uint16_t{4}, uint16_t{1}}) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << "width " << width << " comparison " << int{t.comparison}
                                      << " value " << t.value);
      ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 0, Int32(1)), 0);
      const ExtendedTerm term{kTypeLogical, static_cast<uint16_t>(width == 4 ? 4 : 8),
                              t.comparison, kLast, Int32(t.value).substr(0, width)};
      EXPECT_EQ(NextIds(c, {term}, 0, ids), kStatusEndOfFile);
      EXPECT_EQ(ids, t.ids);
    }
  }
  c.Stop();
}

// Along a key of (logical, id): true holds 1 and all bits set, each a run of its own with its
// own ids, so an equality on the logical cannot carry a bound on the id past its run; a bound on
// the logical alone still ends the scan, since truth rises with the key's unsigned order.
TEST(EngineExtendedGetLogical, AScanAlongALogicalKeyEndsOnlyPastEveryTrue) {
  EngineTempDir dir;
  EngineClient c;
  FileSpecBuilder spec;
  spec.recordLength = 8;
  spec.keys = {{{1, 4, 0, kTypeInteger}},
               {{5, 4, kKeyDuplicates, kTypeLogical}, {1, 4, kKeyDuplicates, kTypeInteger}}};
  ASSERT_EQ(c.Create(dir.File("K.DAT"), spec), 0);
  ASSERT_EQ(c.Open(dir.File("K.DAT")), 0);
  for (int32_t id = 1; id <= 6; ++id) ASSERT_EQ(c.Write(kOpInsert, Pair(id, id % 2 ? 1 : -1)), 0);
  ASSERT_EQ(c.Write(kOpInsert, Pair(7, 0)), 0);
  const auto logical = [](uint8_t cmp, int32_t v, uint8_t conn) {
    return ExtendedTerm{kTypeLogical, 4, cmp, conn, Int32(v)};
  };
  struct Case {
    const char* name;
    std::vector<ExtendedTerm> terms;
    std::vector<int32_t> ids;  // in key order: false, then 1, then all bits set
    int16_t status;
  } cases[] = {
      {"true and a bound on the id", {logical(kEq, -1, kAnd), IdTerm(kLe, 4, kLast)}, {1, 3, 2, 4},
       kStatusEndOfFile},
      {"false ends at the first true", {logical(kEq, 0, kLast)}, {7}, kStatusFilterLimit},
      {"at most false", {logical(kLe, 0, kAnd), IdTerm(kGe, 1, kLast)}, {7}, kStatusFilterLimit},
  };
  std::vector<int32_t> ids;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    ASSERT_EQ(c.Get(kOpGetGreaterOrEqual, 1, Int32(0) + Int32(INT32_MIN)), 0);
    EXPECT_EQ(NextIds(c, t.terms, 1, ids), t.status);
    EXPECT_EQ(ids, t.ids);
  }
  c.Stop();
}

}  // namespace
}  // namespace brennic::test
