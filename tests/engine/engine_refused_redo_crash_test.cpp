// A writer killed past the commit point of a transaction over two files of one folder; before the
// next open, one file's definition changes, so that the log's entries no longer fit it. That open
// answers a failure and the log stays, and so it does for every open of the folder, until the
// definition is back: the next open then finishes the transaction in both files. A process that
// had the files open before holds to the same refusal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "damaged_file.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine/record_manager.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "killed_writer.h"

namespace brennic::test {
namespace {
namespace refused_redo {  // the test programs are built in unity files

using namespace engine;

constexpr int kBefore = 3;
constexpr int32_t kFirstNew = 100;
constexpr int kNew = 6;

// Each file with kBefore records.
void CreateFiles(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) {
    EngineClient w;
    w.client = MakeClientId('R', 'P', 1);
    ASSERT_EQ(CreateWithPairs(w, p, kBefore).size(), kBefore + 1u);
    ASSERT_EQ(w.Stop(), 0);
  }
}

// The ids of a file that holds the transaction.
std::set<int32_t> WithTheTransaction() {
  std::set<int32_t> ids;
  for (int32_t id = 1; id <= kBefore; ++id) ids.insert(id);
  for (int32_t id = kFirstNew; id < kFirstNew + kNew; ++id) ids.insert(id);
  return ids;
}

// The writer of a transaction over paths killed past its commit point: logs gets its log.
void KillPastTheCommitPoint(const std::vector<std::string>& paths, const std::string& folder,
                            std::vector<std::string>& logs) {
  ASSERT_EQ(KilledPastTheCommitPoint(paths, kFirstNew, kNew), -SIGKILL);
  logs = LogsIn(folder);
  ASSERT_EQ(logs.size(), 1u) << "the commit point was passed";
}

TEST(EngineCrash, ALogThatNoLongerFitsItsFileKeepsTheFolderClosedUntilTheDefinitionIsBack) {
  struct Change {
    const char* name;
    const char* column;  // of the file's meta row
    int64_t changed;
  };
  const Change changes[] = {
      {"a longer record", "record_length", 12},
      {"a key less", "key_count", 1},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    EngineTempDir dir;
    const std::vector<std::string> paths = {dir.File("F0.DAT"), dir.File("F1.DAT")};
    ASSERT_NO_FATAL_FAILURE(CreateFiles(paths));
    std::vector<std::string> logs;
    ASSERT_NO_FATAL_FAILURE(KillPastTheCommitPoint(paths, dir.path(), logs));

    const std::string column = change.column;
    const int64_t was = StoredValue(paths[1], "SELECT " + column + " FROM meta");
    Damage(paths[1], "UPDATE meta SET " + column + " = " + std::to_string(change.changed));
    for (const std::string& p : {paths[1], paths[0], paths[1]}) {
      EXPECT_EQ(OpenAnswer(p), kStatusIoError) << p << ": opened while the log is refused";
      EXPECT_EQ(LogsIn(dir.path()), logs) << "the log stays for a later open";
      const std::string refusal = LastRedoLogRefusal();
      EXPECT_NE(refusal.find("\"" + logs[0] + "\""), std::string::npos) << refusal;
      EXPECT_NE(refusal.find("\"" + paths[1] + "\""), std::string::npos) << refusal;
    }

    Damage(paths[1], "UPDATE meta SET " + column + " = " + std::to_string(was));
    EXPECT_EQ(OpenAnswer(paths[1]), 0);
    EXPECT_EQ(LogsIn(dir.path()), std::vector<std::string>{}) << "finished, the log goes";
    ExpectTheTransactionInEveryFile(paths, kBefore, kFirstNew, kNew);
  }
}

// A trigger planted in one of the files before the next open would fire inside the replay: the
// log is replayed into neither file while it is there, every open of the folder answers 2, and
// once it is gone the next open finishes the transaction in both.
TEST(EngineCrash, ALogIsNotReplayedIntoAFileWithATriggerOfAnothers) {
  EngineTempDir dir;
  const std::vector<std::string> paths = {dir.File("F0.DAT"), dir.File("F1.DAT")};
  ASSERT_NO_FATAL_FAILURE(CreateFiles(paths));
  std::vector<std::string> logs;
  ASSERT_NO_FATAL_FAILURE(KillPastTheCommitPoint(paths, dir.path(), logs));
  Damage(paths[1], "CREATE TRIGGER emptied AFTER INSERT ON records BEGIN DELETE FROM key_0; END");
  for (const std::string& p : {paths[0], paths[1]}) {
    SCOPED_TRACE(p);
    const int16_t opened = OpenAnswer(p);
    EXPECT_TRUE(opened == kStatusIoError || (p == paths[1] && opened == kStatusNotAnEngineFile))
        << opened;
    EXPECT_EQ(LogsIn(dir.path()), logs) << "the log stays";
  }
  EXPECT_NE(LastRedoLogRefusal().find("trigger \"emptied\""), std::string::npos)
      << LastRedoLogRefusal();
  EXPECT_EQ(StoredValue(paths[1], "SELECT count(*) FROM key_0"), kBefore)
      << "the trigger never ran";
  Damage(paths[1], "DROP TRIGGER emptied");
  EXPECT_EQ(OpenAnswer(paths[0]), 0);
  EXPECT_EQ(LogsIn(dir.path()), std::vector<std::string>{}) << "finished, the log goes";
  for (const std::string& p : paths) EXPECT_EQ(ConsistentIds(p, p), WithTheTransaction()) << p;
}

// A process that had both files open before the log came, and before it was refused, reads and
// writes neither of them while the log is refused, and once the definition is back reads the whole
// transaction through the same connections.
TEST(EngineCrash, AFileOpenedBeforeTheLogIsRefusedForReadsAndWritesUntilItIsFinished) {
  EngineTempDir dir;
  const std::vector<std::string> paths = {dir.File("F0.DAT"), dir.File("F1.DAT")};
  ASSERT_NO_FATAL_FAILURE(CreateFiles(paths));
  std::vector<EngineClient> early(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    early[i].client = MakeClientId('R', 'E', 1);
    ASSERT_EQ(early[i].Open(paths[i]), 0);
    ASSERT_EQ(early[i].Get(kOpGetEqual, 0, Int32(1)), 0);
  }
  std::vector<std::string> logs;
  ASSERT_NO_FATAL_FAILURE(KillPastTheCommitPoint(paths, dir.path(), logs));
  ::usleep(150 * 1000);  // the early reads are let go (kReadHoldMax)
  const int64_t was = StoredValue(paths[1], "SELECT record_length FROM meta");
  Damage(paths[1], "UPDATE meta SET record_length = 12");
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < paths.size(); ++i) {
      SCOPED_TRACE(paths[i] + (round == 0 ? "" : ", again"));
      EXPECT_EQ(early[i].Get(kOpGetEqual, 0, Int32(1)), kStatusIoError) << "read";
      const std::string refusal = LastRedoLogRefusal();
      EXPECT_NE(refusal.find("\"" + logs[0] + "\""), std::string::npos) << refusal;
      EXPECT_NE(refusal.find("\"" + paths[1] + "\""), std::string::npos) << refusal;
      EXPECT_EQ(early[i].Get(kOpStepFirst, 0), kStatusIoError) << "a step";
      EXPECT_EQ(early[i].Write(kOpInsert, Pair(50, 1)), kStatusIoError) << "write";
      EXPECT_EQ(LogsIn(dir.path()), logs) << "the log stays";
    }
  }
  Damage(paths[1], "UPDATE meta SET record_length = " + std::to_string(was));
  for (size_t i = 0; i < paths.size(); ++i) {
    for (int32_t id = kFirstNew; id < kFirstNew + kNew; ++id) {
      EXPECT_EQ(early[i].Get(kOpGetEqual, 0, Int32(id)), 0) << paths[i] << " " << id;
      EXPECT_EQ(early[i].Record(), Pair(id, id * 3)) << paths[i] << " " << id;
    }
    EXPECT_EQ(early[i].Get(kOpGetEqual, 0, Int32(50)), kStatusKeyNotFound) << "nothing written";
  }
  for (EngineClient& c : early) c.Close();
  early[0].Stop();
  for (const std::string& p : paths) EXPECT_EQ(ConsistentIds(p, p), WithTheTransaction()) << p;
}


}  // namespace refused_redo
}  // namespace
}  // namespace brennic::test
