// A writer killed past the commit point of a transaction over two files of one folder; the next
// open settles both files from the log, and the sync of their folder then fails. The open answers
// a failure and the log stays: without that sync a power loss could take back what the files now
// hold, and the log is what would bring it back. The next open, its sync passing, finishes: the
// log goes and both files hold the transaction.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine/record_manager.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "killed_writer.h"

namespace brennic::test {
namespace {
namespace settled_folder_sync {  // the test programs are built in unity files

using namespace engine;

constexpr int kBefore = 3;
constexpr int32_t kFirstNew = 100;
constexpr int kNew = 6;

// The folder sync after the files are settled fails once, as on a failing device.
void FailTheSettledFolderSync(Fault fault) {
  if (fault == Fault::kBeforeSettledFolderSync) ArmIoFault(IoFault::kIoError, 1, false);
}

struct NoticeInstalled {
  NoticeInstalled() { SetFaultPointNotice(&FailTheSettledFolderSync); }
  ~NoticeInstalled() {
    SetFaultPointNotice(nullptr);
    ArmIoFault(IoFault::kNone, 0, false);
  }
};

TEST(EngineCrash, AFailedFolderSyncAfterTheFilesAreSettledKeepsTheLogAndAnswersAFailure) {
  EngineTempDir dir;
  const std::vector<std::string> paths = {dir.File("F0.DAT"), dir.File("F1.DAT")};
  for (const std::string& p : paths) {
    EngineClient w;
    w.client = MakeClientId('S', 'P', 1);
    ASSERT_EQ(CreateWithPairs(w, p, kBefore).size(), kBefore + 1u);
    ASSERT_EQ(w.Stop(), 0);
  }
  ASSERT_EQ(KilledPastTheCommitPoint(paths, kFirstNew, kNew), -SIGKILL);
  const std::vector<std::string> logs = LogsIn(dir.path());
  ASSERT_EQ(logs.size(), 1u) << "the commit point was passed";
  {
    const NoticeInstalled notice;
    EXPECT_EQ(OpenAnswer(paths[0]), kStatusIoError) << "the folder sync failed";
    EXPECT_TRUE(IoFaultFired()) << "the sync after the files were settled was reached";
  }
  EXPECT_EQ(LogsIn(dir.path()), logs) << "the log stays until its folder is synced";
  const std::string refusal = LastRedoLogRefusal();
  EXPECT_NE(refusal.find("\"" + logs[0] + "\""), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("could not be synced"), std::string::npos) << refusal;

  EXPECT_EQ(OpenAnswer(paths[1]), 0);
  EXPECT_EQ(LogsIn(dir.path()), std::vector<std::string>{}) << "finished, the log goes";
  ExpectTheTransactionInEveryFile(paths, kBefore, kFirstNew, kNew);
}

}  // namespace settled_folder_sync
}  // namespace
}  // namespace brennic::test
