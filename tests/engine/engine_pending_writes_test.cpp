// CommitPendingWrites in one process: it commits open bundles now, answers the failure of one
// that cannot commit (and keeps its writes for a later try), and leaves transactions alone. It,
// and End of a transaction on one file, answer a folder they cannot sync after the commit.
// That a kill right after it keeps the writes: engine_process_test.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>

#include "damaged_file.h"
#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine/record_manager.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// No bundle commits by its limits: what is committed, CommitPendingWrites committed.
class EnginePendingWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBundleLimits({100000, std::chrono::hours(1), 1000000, std::chrono::hours(1)});
    path = dir.File("P.DAT");
    ASSERT_EQ(CreateWithPairs(c, path, 10).size(), 11u);
  }
  void TearDown() override {
    ArmIoFault(IoFault::kNone, 0, false);
    c.Stop();
    SetBundleLimits({});
  }
  EngineTempDir dir;
  std::string path;
  EngineClient c;
};

TEST_F(EnginePendingWritesTest, CommitsTheOpenBundlesOfEverySessionAndFile) {
  const std::string other = dir.File("Q.DAT");
  EngineClient d;
  d.client = MakeClientId('P', 'W', 2);
  ASSERT_EQ(CreateWithPairs(d, other, 5).size(), 6u);
  ASSERT_EQ(CommittedRecords(path), 0) << "nothing commits on its own here";
  ASSERT_EQ(CommitPendingWrites(), 0);
  EXPECT_EQ(CommittedRecords(path), 10);
  EXPECT_EQ(CommittedRecords(other), 5);
  // The sessions go on as before, in new bundles.
  EXPECT_EQ(c.Write(kOpInsert, Pair(11)), 0);
  EXPECT_EQ(CommittedRecords(path), 10);
  EXPECT_EQ(CommitPendingWrites(), 0);
  EXPECT_EQ(CommittedRecords(path), 11);
  d.Stop();
}

// Abort still undoes the transaction's work after the call: it committed none of it.
TEST_F(EnginePendingWritesTest, LeavesAnOpenTransactionAsItIs) {
  ASSERT_EQ(CommitPendingWrites(), 0);
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(c.Write(kOpInsert, Pair(500)), 0);
  EXPECT_EQ(CommitPendingWrites(), 0);
  EXPECT_EQ(c.Transaction(kOpAbortTransaction), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(500)), kStatusKeyNotFound);
  EXPECT_EQ(CommittedRecords(path), 10);
}

// The bundle's commit fails: the call answers the failure for as long as the writes cannot be
// committed, and 0 once they are, with every one of them kept.
TEST_F(EnginePendingWritesTest, AnswersAFailedCommitUntilItsWritesAreCommitted) {
  struct Case {
    const char* name;
    IoFault fault;
    int16_t status;
  } cases[] = {{"full disk", IoFault::kNoSpace, kStatusDiskFull},
               {"I/O error", IoFault::kIoError, kStatusIoError}};
  ASSERT_EQ(CommitPendingWrites(), 0);
  int32_t id = 100;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int64_t before = CommittedRecords(path);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(c.Write(kOpInsert, Pair(id++)), 0);
    ArmIoFault(k.fault, 1, true);
    EXPECT_EQ(CommitPendingWrites(), k.status);
    EXPECT_EQ(CommitPendingWrites(), k.status) << "tried again, still failing";
    EXPECT_EQ(c.Write(kOpInsert, Pair(id)), k.status) << "the file answers it too";
    ArmIoFault(IoFault::kNone, 0, false);
    EXPECT_EQ(CommittedRecords(path), before);
    EXPECT_EQ(CommitPendingWrites(), 0);
    EXPECT_EQ(CommittedRecords(path), before + 20);
  }
  ASSERT_EQ(c.Close(), 0);
}

// The last file-system call of either is the sync of the file's folder, without which a power
// loss can bring the removed journal back and undo the commit: it fails the call.
TEST_F(EnginePendingWritesTest, AFolderThatCannotBeSyncedFailsTheCommit) {
  struct Case {
    const char* name;
    std::function<int16_t()> commit;
  } cases[] = {
      {"CommitPendingWrites", [] { return CommitPendingWrites(); }},
      {"End of a transaction on one file", [&] { return c.Transaction(kOpEndTransaction); }},
  };
  int32_t id = 100;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const bool transaction = k.name[0] == 'E';
    int calls = 0;
    for (const bool fail : {false, true}) {  // counts the calls, then fails the last
      ASSERT_EQ(CommitPendingWrites(), 0);
      if (transaction) {
        ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
      }
      ASSERT_EQ(c.Write(kOpInsert, Pair(id++)), 0);
      ArmIoFault(fail ? IoFault::kIoError : IoFault::kCrash, fail ? calls : INT_MAX, false);
      EXPECT_EQ(k.commit(), fail ? kStatusIoError : kStatusSuccess);
      if (!fail) calls = IoFaultPointsPassed();
      EXPECT_EQ(IoFaultFired(), fail);
      ArmIoFault(IoFault::kNone, 0, false);
    }
    EXPECT_EQ(CommitPendingWrites(), 0) << "the folder syncs again";
  }
}

}  // namespace
}  // namespace brennic::test
