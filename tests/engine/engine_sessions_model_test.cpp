// Two sessions on one file, a long random mix of their writes, reads and transactions, compared
// with a model: committed records, and the pending records of the one session whose transaction
// has written the file (the other session's writes answer 85 meanwhile, or 84 for a record that
// transaction changed, and it reads the committed records). Reads keep their read transaction
// across calls, so every write and commit here also checks that they are ended in time.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;
using Records = std::map<int32_t, int32_t>;  // id -> value

struct SessionModel {
  bool inTransaction = false;
};

void RunSessions(unsigned seed, int steps) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  EngineTempDir dir;
  const std::string path = dir.File("S.DAT");
  EngineClient s[2];
  s[1].client = MakeClientId('A', 'Z', 2);
  struct StopBoth {
    EngineClient* s;
    ~StopBoth() {
      s[0].Stop();
      s[1].Stop();
    }
  } stop{s};
  ASSERT_EQ(s[0].Create(path, PairSpec()), 0);
  for (auto& c : s) ASSERT_EQ(c.Open(path), 0);
  Records committed;
  std::optional<Records> pending;  // the writing transaction's view
  int writer = -1;                 // the session whose transaction has written the file
  std::set<int32_t> touched;       // committed records that transaction updated or deleted
  SessionModel m[2];
  uint32_t highestPosition = 0;

  for (int step = 0; step < steps; ++step) {
    const std::string at = "step " + std::to_string(step);
    const int who = static_cast<int>(rng() % 2);
    EngineClient& c = s[who];
    const bool blocked = writer >= 0 && writer != who;
    Records& view = (writer == who) ? *pending : committed;
    const int32_t id = static_cast<int32_t>(rng() % 40) + 1;
    const int action = static_cast<int>(rng() % 100);
    auto beginWrite = [&] {  // the model side of a write that the engine accepts
      if (m[who].inTransaction && writer < 0) {
        writer = who;
        pending = committed;
      }
    };
    if (action < 8) {  // transaction control
      if (!m[who].inTransaction) {
        ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0) << at;
        m[who].inTransaction = true;
        continue;
      }
      const bool commit = rng() % 2;
      ASSERT_EQ(c.Transaction(commit ? kOpEndTransaction : kOpAbortTransaction), 0) << at;
      if (writer == who) {
        if (commit) committed = *pending;
        pending.reset();
        writer = -1;
        touched.clear();
      }
      m[who].inTransaction = false;
    } else if (action < 40) {  // insert
      const int16_t st = c.Write(kOpInsert, Pair(id, step));
      if (blocked) {
        ASSERT_EQ(st, kStatusFileInUse) << at;
        continue;
      }
      beginWrite();
      Records& v = (writer == who) ? *pending : committed;
      ASSERT_EQ(st, v.count(id) ? kStatusDuplicateKey : 0) << at;
      if (st == 0) v[id] = step;
      // Positions are never handed out twice, also after failed inserts and aborts.
      if (st == 0) {
        ASSERT_GT(c.Position(), highestPosition) << at;
        highestPosition = c.Position();
      }
    } else if (action < 60) {  // read, then maybe update or delete it
      const int16_t st = c.Get(kOpGetEqual, 0, Int32(id));
      ASSERT_EQ(st, view.count(id) ? 0 : kStatusKeyNotFound) << at;
      if (st != 0) continue;
      ASSERT_EQ(c.Record(), Pair(id, view.at(id))) << at;
      const int what = static_cast<int>(rng() % 3);
      if (what == 0) continue;
      const int16_t w =
          what == 1 ? c.Write(kOpUpdate, Pair(id, -step)) : c.Write(kOpDelete, c.Record());
      if (blocked) {
        ASSERT_EQ(w, touched.count(id) ? kStatusRecordInUse : kStatusFileInUse) << at;
        continue;
      }
      beginWrite();
      Records& v = (writer == who) ? *pending : committed;
      ASSERT_EQ(w, 0) << at;
      if (writer == who && committed.count(id)) touched.insert(id);
      if (what == 1) {
        v[id] = -step;
      } else {
        v.erase(id);
      }
    } else if (action < 90) {  // a walk over key 1 (value order) counts what this session sees
      int seen = 0;
      for (int16_t st = c.Get(kOpGetGreaterOrEqual, 1, Int32(INT32_MIN)); st == 0;
           st = c.Get(kOpGetNext, 1)) {
        ++seen;
      }
      ASSERT_EQ(seen, static_cast<int>(view.size())) << at;
    } else {  // stat
      StatReply r;
      ASSERT_EQ(c.Stat(r), 0);
      ASSERT_EQ(r.recordCount, view.size()) << at;
    }
  }
}

TEST(EngineSessionsModel, TwoSessionsMatchTheModel) {
  for (unsigned seed : {21u, 22u, 23u}) RunSessions(seed, 1500);
}

}  // namespace
}  // namespace brennic::test
