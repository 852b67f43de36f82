// A process that forks while the engine works: the child gets an engine of its own and never
// inherits a lock, a file or an unfinished bundle of its parent.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/lock_file.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

using namespace engine;

// The child's verdict as its exit code; an engine call that hangs ends it through the alarm.
int ChildWork(EngineClient inherited, const std::string& ownPath) {
  ::alarm(20);
  if (inherited.Write(kOpInsert, Pair(500)) != kStatusFileNotOpen) return 1;
  EngineClient c;
  if (CreateWithPairs(c, ownPath, 50).empty()) return 2;
  if (c.Close() != 0) return 3;
  return 0;
}

TEST(EngineFork, AChildStartsWithAnEngineOfItsOwnWhileTheParentsBundleWaits) {
  EngineTempDir dir;
  const std::string path = dir.File("PARENT.DAT");
  EngineClient parent;
  ASSERT_EQ(CreateWithPairs(parent, path, 10).size(), 11u);
  // Each round forks while the parent's bundle and its flusher are alive.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(parent.Write(kOpInsert, Pair(100 + round)), 0);
    const std::string own = dir.File("CHILD" + std::to_string(round) + ".DAT");
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(ChildWork(parent, own));
    const int status = WaitForChild(pid);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  ASSERT_EQ(parent.Close(), 0);
  EngineClient reader;
  ASSERT_EQ(reader.Open(path), 0);
  StatReply s;
  ASSERT_EQ(reader.Stat(s), 0);
  EXPECT_EQ(s.recordCount, 30u) << "the parent's writes are all there, once";
}

// A process forks at once after the call that started its flusher: the child still gets an
// engine of its own (a fork that met the new thread inside its start-up handed the child the C
// library's and the sanitizers' locks held, and the child hung at its own first thread).
TEST(EngineFork, AForkRightAfterTheFlusherStartedLeavesTheChildAnEngineOfItsOwn) {
  EngineTempDir dir;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const pid_t pid = ::fork();
    if (pid == 0) {
      // This process's engine is new: its first bundle starts its flusher.
      ::alarm(40);
      EngineClient first;
      if (CreateWithPairs(first, dir.File("FIRST" + std::to_string(round) + ".DAT"), 0).empty()) {
        ::_exit(11);
      }
      if (first.Write(kOpInsert, Pair(7)) != 0) ::_exit(12);
      const pid_t grandchild = ::fork();
      if (grandchild == 0) {
        ::_exit(ChildWork(first, dir.File("SECOND" + std::to_string(round) + ".DAT")));
      }
      int status = 0;
      if (::waitpid(grandchild, &status, 0) != grandchild) ::_exit(13);
      ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
    }
    const int status = WaitForChild(pid);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "100 + 14: the grandchild hung";
  }
}

// A child that lives on after the parent closed the file (or died) keeps none of the parent's
// cross-process locks alive: they are the parent's alone.
TEST(EngineFork, AParentsOpenLockEndsWithItsCloseWhileAForkedChildLives) {
  EngineTempDir dir;
  const std::string path = dir.File("PARENT.DAT");
  EngineClient parent;
  ASSERT_EQ(CreateWithPairs(parent, path, 3).size(), 4u);
  int gate[2], started[2];
  ASSERT_EQ(::pipe(gate), 0);
  ASSERT_EQ(::pipe(started), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(gate[1]);
    char byte = 1;
    (void)!::write(started[1], &byte, 1);  // the fork is complete here
    (void)!::read(gate[0], &byte, 1);      // until the parent lets it go
    ::_exit(0);
  }
  ::close(gate[0]);
  ::close(started[1]);
  char byte;
  ASSERT_EQ(::read(started[0], &byte, 1), 1);
  ::close(started[0]);
  ASSERT_EQ(parent.Close(), 0);
  engine::LockFile elsewhere(path);  // another process's open, as the lock file shows it
  EXPECT_TRUE(elsewhere.TryOpenExclusive()) << "the parent's open lock outlives its close";
  ::close(gate[1]);
  EXPECT_GE(WaitForChild(pid), 0);
}

}  // namespace
}  // namespace brennic::test
