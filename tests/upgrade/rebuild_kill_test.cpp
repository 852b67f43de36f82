// A full rebuild killed (SIGKILL) at many points: the table file is always either the old or the
// new one with every record, and the rebuild completes on a later run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/fault_points.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_contents_copy.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic::test {
namespace {

constexpr int kRecords = 300;
constexpr uint16_t kNewSize = 48;

class RebuildKill : public SyncTest {
 protected:
  void SetUp() override {
    MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(kNewSize));
    MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(kRecords));
  }
  // Runs the synchronisation in a child that arm() prepares to die; true when it was killed.
  bool RunKilled(const std::function<void()>& arm) {
    return RunInChildThatMayBeKilled(arm, [this] { Sync(); });
  }
  // The table is whole, old or new; a later run finishes the rebuild, also when the kill left
  // the staged copy behind (it is ours: the later run makes it again).
  void ExpectOldOrNewThenFinished() {
    FileContent now = Read(Company() + u"SAMPLE.DAT");
    ASSERT_EQ(now.records.size(), static_cast<size_t>(kRecords));
    ASSERT_TRUE(now.stat.recordLength == kNewSize || now.stat.recordLength == kSampleRecordSize);
    Sync();
    EXPECT_TRUE(ListDirectory(Company() + u"_DATACH_/", u"*.DAT", EntryKind::Files).empty());
    now = Read(Company() + u"SAMPLE.DAT");
    EXPECT_EQ(now.records.size(), static_cast<size_t>(kRecords));
    EXPECT_EQ(now.stat.recordLength, kNewSize);
  }
};

TEST_F(RebuildKill, AtEachStepOfTheRebuild) {
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(step);
    TearDown();
    SetUp();
    const bool killed = RunKilled([step] {
      int seen = 0;
      SetRebuildStepObserver([step, seen](const char*) mutable {
        if (++seen == step) ::kill(::getpid(), SIGKILL);
      });
    });
    ExpectOldOrNewThenFinished();
    if (!killed) break;
    // Start again from the old table.
    DeleteFileForced(Company() + u"SAMPLE.DAT");
    MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(kRecords));
  }
  EXPECT_GE(step, 6);  // every step of the rebuild was a kill point
}

TEST_F(RebuildKill, AtFileSystemCallsOfTheRecordManager) {
  int fired = 0;
  for (int nth = 1, runs = 0; runs < 40; nth = nth * 3 / 2 + 1, ++runs) {
    SCOPED_TRACE(nth);
    DeleteFileForced(Company() + u"SAMPLE.DAT");
    MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(kRecords));
    const bool killed = RunKilled([nth] { engine::ArmIoFault(engine::IoFault::kCrash, nth, false); });
    ExpectOldOrNewThenFinished();
    if (!killed) break;
    ++fired;
  }
  EXPECT_GE(fired, 5);
}

}  // namespace
}  // namespace brennic::test
