// A long filtered walk: once it has come far enough the engine answers it from what the filter
// made of every record, and every answer must be the one the record-by-record walk gives, with
// writes of every kind between the calls and with damage met where the walk meets it.
//
// Two files of the same records, walked call by call side by side. The reference file's session
// makes one call of another filter between any two calls of its walk, so that its walk never
// comes far enough to be answered but record by record; whatever is written between two calls is
// written to both files alike.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "extended_request.h"
#include "support/child_wait.h"

namespace brennic::test {
// Named: the unity build puts this file beside other tests of extended gets.
namespace filter_verdicts {
namespace {

using namespace engine;

constexpr uint8_t kEq = 1, kLt = 3, kGt = 2;
constexpr uint8_t kLast = 0, kOr = 2;
constexpr int kRecords = 20000;  // above the size from which the engine keeps verdicts

int32_t ValueOf(int32_t id) { return static_cast<int32_t>((id * 7919u) % 97); }

ExtendedTerm Term(uint16_t offset, uint8_t cmp, int32_t v, uint8_t conn) {
  return {kTypeInteger, offset, cmp, conn, Int32(v)};
}

// What one call answered: status, every entry (position and bytes), the key and the position
// of the currency it left.
struct Answer {
  int16_t status;
  std::vector<std::pair<uint32_t, std::string>> entries;
  std::string key;
  uint32_t position;
  bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Answer& a) {
  os << "status " << a.status << ", " << a.entries.size() << " entries";
  if (!a.entries.empty()) os << " (first id " << IdOf(a.entries[0].second) << ")";
  return os << ", currency at " << a.position;
}

struct Walk {
  uint16_t op;
  int8_t key;
  std::vector<ExtendedTerm> terms;
  uint16_t maxRecords;
  uint16_t maxRejects;
};

Answer Call(EngineClient& c, const Walk& w, bool first) {
  ExtendedRequestBuilder r;
  r.mode = first ? "UC" : "EG";
  r.terms = w.terms;
  r.maxRecords = w.maxRecords;
  r.maxRejects = w.maxRejects;
  r.fields = {{8, 0}};
  const std::vector<uint8_t> bytes = r.Build();
  c.data.assign(60000, 0);
  std::memcpy(c.data.data(), bytes.data(), bytes.size());
  c.length = 60000;
  Answer a{c.Call(w.op, w.key), {}, {}, 0};
  if (a.status == 0 || a.status == kStatusEndOfFile || a.status == kStatusRejectCount) {
    for (const auto& e : ParseExtendedReply(c.data.data(), c.length, 8)) {
      a.entries.emplace_back(e.position, e.bytes);
    }
  }
  a.key.assign(reinterpret_cast<const char*>(c.key.data()), 4);
  a.position = c.Position();
  return a;
}

// SQL run on an engine file that the engine has open, as a careless tool would.
void Tamper(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_busy_timeout(db, 10000);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << sql << ": " << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Runs this test program again as another process, to run EngineFilterVerdictsChild.Write with
// env added to its environment; its exit code. (A forked child could not write the files: the
// storage library's locks of the parent's connections come with the fork and bar its commits.)
int RunChild(const std::map<std::string, std::string>& env) {
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) entries.emplace_back(*e);
  for (const auto& [k, v] : env) entries.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);
  const char* argv[] = {"verdicts-child", "--gtest_filter=EngineFilterVerdictsChild.Write",
                        nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execve("/proc/self/exe", const_cast<char**>(argv), envp.data());
    ::_exit(127);
  }
  const int status = WaitForChild(pid);
  if (status < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// One file's side: the walking handle and a second handle of the same session (its connection).
struct Side {
  Side(const std::string& path, char session) : path(path) {
    walker.client = helper.client = MakeClientId('V', session, 1);
  }
  std::string path;
  EngineClient walker, helper;
};

class EngineFilterVerdicts : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Side* s : {&walked, &reference}) {
      ASSERT_EQ(s->walker.Create(s->path, PairSpec()), 0);
      ASSERT_EQ(s->walker.Open(s->path), 0);
      for (int32_t id = 1; id <= kRecords; ++id) {
        ASSERT_EQ(s->walker.Write(kOpInsert, Pair(id, ValueOf(id))), 0);
      }
      ASSERT_EQ(s->helper.Open(s->path), 0);
    }
    other.client = MakeClientId('V', 'O', 2);
    otherReference = other;
    ASSERT_EQ(other.Open(walked.path), 0);
    ASSERT_EQ(otherReference.Open(reference.path), 0);
  }
  void TearDown() override {
    for (EngineClient* c : {&walked.walker, &reference.walker, &other}) c->Stop();
  }

  // Positions both walkers at the first entry of key (or the last, walking backwards).
  void Start(const Walk& w) {
    const bool forward = w.op == kOpGetNextExtended;
    for (Side* s : {&walked, &reference}) {
      ASSERT_EQ(s->walker.Get(forward ? kOpGetGreaterOrEqual : kOpGetLessOrEqual, w.key,
                              Int32(forward ? INT32_MIN : INT32_MAX)),
                0);
    }
  }

  // A call of another filter on the reference session's connection: its walk starts counting
  // again, so that it never goes by verdicts.
  void BreakReferenceWalk() {
    const Walk breaker{kOpGetNextExtended, 0, {Term(4, kEq, -1, kLast)}, 1, 1};
    EXPECT_EQ(reference.helper.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN)), 0);
    EXPECT_EQ(Call(reference.helper, breaker, true).status, kStatusRejectCount);
  }

  // The walk on both files to its end (or its first failure), calling between after each call
  // with its number; the last answer, and in calls how many calls were made.
  Answer WalkBoth(const Walk& w, const std::function<void(int)>& between, int* calls = nullptr) {
    Start(w);
    for (int n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << "call " << n);
      const Answer got = Call(walked.walker, w, n == 0);
      const Answer want = Call(reference.walker, w, n == 0);
      BreakReferenceWalk();
      if (calls != nullptr) *calls = n + 1;
      EXPECT_EQ(got, want);
      if (got != want || (got.status != kStatusRejectCount && got.status != 0)) return got;
      between(n);
      if (HasFatalFailure()) return got;
    }
  }

  // The same write to both files through the given clients.
  void BothWrite(EngineClient& a, EngineClient& b, int32_t id, int32_t value, uint16_t op) {
    for (EngineClient* c : {&a, &b}) {
      if (op == kOpInsert) {
        ASSERT_EQ(c->Write(kOpInsert, Pair(id, value)), 0);
        continue;
      }
      ASSERT_EQ(c->Get(kOpGetEqual, 0, Int32(id)), 0);
      ASSERT_EQ(c->Write(op, Pair(id, value)), 0);
    }
  }

  EngineTempDir dir;
  Side walked{dir.File("WALKED.DAT"), 'W'};
  Side reference{dir.File("REFER.DAT"), 'R'};
  EngineClient other, otherReference;
};

const Walk kWalks[] = {
    // Few matches along the unique key, forward: many calls of a reject count each.
    {kOpGetNextExtended, 0, {Term(4, kEq, 5, kLast)}, 30, 150},
    // Along the key with duplicates, backwards, an OR of terms on the other field.
    {kOpGetPreviousExtended,
     1,
     {Term(0, kLt, 40, kOr), Term(0, kGt, kRecords - 40, kLast)},
     7,
     300},
    // Matches filling the reply before the reject count.
    {kOpGetNextExtended, 1, {Term(0, kGt, 0, kLast)}, 200, 100},
};

TEST_F(EngineFilterVerdicts, AnswersAsRecordByRecordAlongTheWholeFile) {
  for (const Walk& w : kWalks) {
    SCOPED_TRACE(testing::Message() << "walk on key " << int{w.key} << " op " << w.op);
    int calls = 0;
    WalkBoth(
        w, [](int) {}, &calls);
    EXPECT_GT(calls, 20) << "the walk must come far enough for the verdicts";
  }
}

// Each write comes after the walk has passed the eighth of the file that builds the verdicts, on
// records ahead of the walk: one that comes to match, one that no longer does, a new one and a
// deleted one.
TEST_F(EngineFilterVerdicts, AWriteBetweenCallsIsSeenByTheNextCall) {
  const Walk w = kWalks[0];
  // The writes of the scenario-th scenario, each on records of its own.
  const auto writes = [&](EngineClient& a, EngineClient& b, int call, int scenario) {
    if (call != 40 && call != 60) return;
    const int32_t ahead = (call + 20) * 151 + scenario * 762;  // about 151 ids a call
    BothWrite(a, b, ahead, 5, kOpUpdate);
    BothWrite(a, b, ahead + 3, ValueOf(ahead + 3) == 5 ? 6 : 5, kOpUpdate);
    BothWrite(a, b, kRecords + 1000 * scenario + call, 5, kOpInsert);
    for (int32_t id = ahead + 10;; ++id) {
      if (ValueOf(id) != 5) continue;
      for (EngineClient* c : {&a, &b}) {
        ASSERT_EQ(c->Get(kOpGetEqual, 0, Int32(id)), 0);
        ASSERT_EQ(c->Write(kOpDelete, Pair(id, 5)), 0);
      }
      break;
    }
  };
  {
    SCOPED_TRACE("by another handle of the walking session");
    WalkBoth(w, [&](int n) { writes(walked.helper, reference.helper, n, 0); });
  }
  {
    SCOPED_TRACE("by another session of this process");
    WalkBoth(w, [&](int n) { writes(other, otherReference, n + 1, 1); });
  }
  {
    SCOPED_TRACE("by another process");
    WalkBoth(w, [&](int n) {
      if (n != 42 && n != 61) return;
      const int32_t updated = (n + 20) * 151 + 2 * 762;
      const int32_t inserted = kRecords + 2000 + n;
      ASSERT_EQ(RunChild({{"VERDICTS_CHILD_FILES", walked.path + "\n" + reference.path},
                          {"VERDICTS_CHILD_IDS",
                           std::to_string(updated) + " " + std::to_string(inserted)}}),
                0);
      // The child's writes are there: the walk's next call has them to see.
      ASSERT_EQ(walked.helper.Get(kOpGetEqual, 0, Int32(updated)), 0);
      EXPECT_EQ(walked.helper.Record(), Pair(updated, 5));
      ASSERT_EQ(walked.helper.Get(kOpGetEqual, 0, Int32(inserted)), 0);
    });
  }
}

// Inside a user transaction the walk sees its session's writes, the one just ahead at once and
// the far one by verdicts made inside the transaction; after the abort it sees neither.
TEST_F(EngineFilterVerdicts, ARolledBackWriteOfTheWalkingSessionIsSeenGone) {
  const Walk w = kWalks[0];
  WalkBoth(w, [&](int n) {
    if (n != 45) return;
    int32_t at;
    std::memcpy(&at, walked.walker.key.data(), 4);
    for (Side* s : {&walked, &reference}) {
      ASSERT_EQ(s->helper.Transaction(kOpBeginTransaction), 0);
      for (const int32_t id : {at + 5, at + 4000}) {
        ASSERT_EQ(s->helper.Get(kOpGetEqual, 0, Int32(id)), 0);
        ASSERT_EQ(s->helper.Write(kOpUpdate, Pair(id, ValueOf(id) == 5 ? 6 : 5)), 0);
      }
    }
    // Twenty calls pass about 3,000 records: enough for verdicts of their own.
    for (int inside = 0; inside < 20; ++inside) {
      SCOPED_TRACE(testing::Message() << "inside the transaction, call " << inside);
      const Answer got = Call(walked.walker, w, false);
      ASSERT_EQ(got, Call(reference.walker, w, false));
      ASSERT_EQ(got.status, kStatusRejectCount);
      BreakReferenceWalk();
    }
    for (Side* s : {&walked, &reference}) {
      ASSERT_EQ(s->helper.Transaction(kOpAbortTransaction), 0);
    }
  });
}

// Damage that a tool outside the engine wrote ahead of the walk once it went by its verdicts: a
// record of the wrong size and an index entry that is not its record's key both answer 2 where
// the walk reaches them, as record by record.
TEST_F(EngineFilterVerdicts, DamageWrittenBetweenCallsAnswersWhereTheWalkMeetsIt) {
  const Walk w = kWalks[0];
  constexpr int32_t kDamagedId = 12000;
  ASSERT_EQ(walked.helper.Get(kOpGetEqual, 0, Int32(kDamagedId)), 0);
  const std::string at = std::to_string(walked.helper.Position());
  std::string hex;
  for (unsigned char b : Pair(kDamagedId, ValueOf(kDamagedId))) {
    hex += "0123456789abcdef"[b >> 4];
    hex += "0123456789abcdef"[b & 15];
  }
  const struct {
    const char* what;
    std::string damage, mend;
  } cases[] = {
      {"a record of the wrong size", "UPDATE records SET data = x'0102' WHERE pos = " + at,
       "UPDATE records SET data = x'" + hex + "' WHERE pos = " + at},
      {"an index entry of another key",
       "UPDATE key_0 SET k = CAST(k || x'00' AS BLOB) WHERE pos = " + at,
       "UPDATE key_0 SET k = substr(k, 1, length(k) - 1) WHERE pos = " + at},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    int calls = 0;
    const Answer last = WalkBoth(
        w,
        [&](int n) {
          if (n != 45) return;
          Tamper(walked.path, t.damage);
          Tamper(reference.path, t.damage);
        },
        &calls);
    EXPECT_EQ(last.status, kStatusIoError);
    EXPECT_LT(calls, kRecords / 151) << "the walk goes on past the damage";
    Tamper(walked.path, t.mend);
    Tamper(reference.path, t.mend);
  }
}

// The other process of the write test: on each file, the record of the first id comes to match
// and a matching record of the second id is inserted; every call, the close included, answers 0.
TEST(EngineFilterVerdictsChild, Write) {
  const char* files = std::getenv("VERDICTS_CHILD_FILES");
  const char* ids = std::getenv("VERDICTS_CHILD_IDS");
  if (files == nullptr || ids == nullptr) GTEST_SKIP() << "runs only as the write test's child";
  std::istringstream pathList(files), idList(ids);
  int32_t updated = 0, inserted = 0;
  idList >> updated >> inserted;
  EngineClient c;
  c.client = MakeClientId('V', 'C', 3);
  for (std::string path; std::getline(pathList, path);) {
    ASSERT_EQ(c.Open(path), 0);
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(updated)), 0);
    ASSERT_EQ(c.Write(kOpUpdate, Pair(updated, 5)), 0);
    ASSERT_EQ(c.Write(kOpInsert, Pair(inserted, 5)), 0);
    ASSERT_EQ(c.Close(), 0);
  }
  EXPECT_EQ(c.Stop(), 0);
}

}  // namespace
}  // namespace filter_verdicts
}  // namespace brennic::test
