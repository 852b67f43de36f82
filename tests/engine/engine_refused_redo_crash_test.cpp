// A writer killed past the commit point of a transaction over two files of one folder; before the
// next open, one file's definition changes, so that the log's entries no longer fit it. That open
// answers a failure and the log stays, and so it does for every open of the folder, until the
// definition is back: the next open then finishes the transaction in both files.
#include <gtest/gtest.h>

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
    for (const std::string& p : paths) {
      EngineClient w;
      w.client = MakeClientId('R', 'P', 1);
      ASSERT_EQ(CreateWithPairs(w, p, kBefore).size(), kBefore + 1u);
      ASSERT_EQ(w.Stop(), 0);
    }
    ASSERT_EQ(KilledPastTheCommitPoint(paths, kFirstNew, kNew), -SIGKILL);
    const std::vector<std::string> logs = LogsIn(dir.path());
    ASSERT_EQ(logs.size(), 1u) << "the commit point was passed";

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

}  // namespace refused_redo
}  // namespace
}  // namespace brennic::test
