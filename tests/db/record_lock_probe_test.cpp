// The record-lock probe against the engine's real locks: of this database, of another session,
// and of another process that holds the file to itself. The other process is this test program,
// started again to run RecordLockChild.Run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "db/database.h"
#include "db/engine_file.h"
#include "db/fake_data_set.h"
#include "db/lock_information.h"
#include "engine/engine_codes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using namespace engine;

// Leaves one record with key 1 in a fresh file and a data set standing on it, so that a test only
// has to add the lock it wants to see.
class RecordLockProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CreateKeyedFile(file);
    db.SetConnected(true);
    table = new test::FakeDataSet(&db, u"SYSTEM");
    table->fileName = file;
    test::OpenEngineFile writer(file, db.ClientID());
    ASSERT_EQ(writer.Insert(1), 0);
    ASSERT_EQ(writer.Find(1), 0);
    // The position is taken after the successful Find, because it is what tells the probe which
    // record to look at.
    table->position = writer.Position();
  }
  test::TempDir dir;
  String file = dir.File(u"GLTRANS.DAT");
  TvqDatabase db;
  test::FakeDataSet* table = nullptr;
};

TEST_F(RecordLockProbe, AFreeRecordIsNotLockedAndStaysFree) {
  EXPECT_FALSE(db.RecordLocked(*table, false));
  EXPECT_FALSE(db.RecordLocked(*table, true));
  test::OpenEngineFile other(file, db.ClientID());
  EXPECT_EQ(other.Find(1, kBiasSingleNoWait), 0);  // the probe left no lock behind
}

TEST_F(RecordLockProbe, ItsOwnLockCountsOnlyWhenSelfIsNotExcluded) {
  test::OpenEngineFile mine(file, db.ClientID());
  // The no-wait lock comes back with a status when the record is held, so a failing test does not
  // hang.
  ASSERT_EQ(mine.Find(1, kBiasSingleNoWait), 0);
  EXPECT_FALSE(db.RecordLocked(*table, true));
  TvqLockInformation info;
  // The same lock that was passed over with true counts with false, and info then names its
  // holder, here the database's own client id.
  EXPECT_TRUE(db.RecordLocked(*table, info, false));
  EXPECT_EQ(std::string(info.ClientID.ServiceAgentID, 2),
            std::string(db.ClientID().ServiceAgentID, 2));
}

TEST_F(RecordLockProbe, AnotherSessionsLockIsSeenEitherWay) {
  TvqDatabase other;
  other.SetConnected(true);
  test::OpenEngineFile theirs(file, other.ClientID());
  ASSERT_EQ(theirs.Find(1, kBiasSingleNoWait), 0);
  EXPECT_TRUE(db.RecordLocked(*table, true));
  EXPECT_TRUE(db.RecordLocked(*table, false));
}

TEST_F(RecordLockProbe, AFileAnotherProcessHoldsToItselfCountsAsLocked) {
  const String ready = dir.File(u"ready");
  // The child goes on to exec at once, so it starts as a fresh process and not with a copy of the
  // engine state of this one.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("PROBE_FILE", ToUtf8(file).c_str(), 1);
    ::setenv("PROBE_READY", ToUtf8(ready).c_str(), 1);
    const char* argv[] = {"probe-child", "--gtest_filter=RecordLockChild.Run", nullptr};
    ::execv("/proc/self/exe", const_cast<char**>(argv));
    ::_exit(127);
  }
  bool started = false;
  // Waits at most 400 times 25 ms, 10 seconds, for the ready file, which the child creates only
  // after its exclusive open succeeded.
  for (int i = 0; i < 400 && !started; ++i) {
    started = ::access(ToUtf8(ready).c_str(), F_OK) == 0;
    if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  // EXPECT and not ASSERT: an early return would skip the kill and the wait below and leave the
  // child running.
  EXPECT_TRUE(started);
  TvqLockInformation info;
  EXPECT_TRUE(db.RecordLocked(*table, info, true));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // Once the child is killed and waited for, its hold on the file is gone and the record reads as
  // free.
  EXPECT_FALSE(db.RecordLocked(*table, true));
}

// The other process: holds the file exclusively until it is killed.
TEST(RecordLockChild, Run) {
  const char* file = std::getenv("PROBE_FILE");
  // In an ordinary run of all tests the variable is not set, and the test skips itself.
  if (file == nullptr) GTEST_SKIP() << "started by RecordLockProbe only";
  TTableClientID id;
  AcquireClientId(id);
  test::OpenEngineFile open(FromUtf8(file), id, kOpenExclusive);
  if (open.status() != 0) ::_exit(2);
  ::close(::open(std::getenv("PROBE_READY"), O_CREAT | O_WRONLY, 0644));
  // Longer than the 10 seconds the parent waits, yet limited, so the child ends by itself if
  // nobody kills it.
  std::this_thread::sleep_for(std::chrono::seconds(60));
  ::_exit(0);
}

}  // namespace
}  // namespace brennic
