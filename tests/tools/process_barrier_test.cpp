// The barrier the two-process tests meet at: over many rounds, with one process late to each
// round in turn, no process leaves a round before every process has arrived at it, and every
// wait answers that they all did.
#include "support/process_barrier.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>
#include <vector>

#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

constexpr int kProcesses = 4;
constexpr int kRounds = 60;

// What each process saw, in pages every process of the test shares.
struct Rounds {
  std::atomic<int> arrived[kRounds];
};

// 0 when every wait answered and found every process arrived; else the first round that did not.
int MeetEveryRound(const std::string& file, Rounds& rounds, int index) {
  ProcessBarrier barrier(file);
  for (int round = 0; round < kRounds; ++round) {
    // One process a round comes late, so that the others are already waiting when it arrives.
    if (round % kProcesses == index) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    rounds.arrived[round].fetch_add(1);
    if (!barrier.Wait() || rounds.arrived[round].load() != kProcesses) return round + 1;
  }
  return 0;
}

TEST(ProcessBarrierTest, NoProcessLeavesARoundBeforeEveryProcessHasArrived) {
  TempDir dir;
  const std::string file = ToUtf8(dir.Path()) + "rounds.barrier";
  ProcessBarrier::Create(file, kProcesses);
  void* pages =
      ::mmap(nullptr, sizeof(Rounds), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  Rounds* rounds = new (pages) Rounds{};
  std::vector<pid_t> children;
  for (int index = 0; index < kProcesses; ++index) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(MeetEveryRound(file, *rounds, index));
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    const int status = WaitForChild(pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a process left round " << WEXITSTATUS(status) - 1
                                      << " before the others arrived, or its wait gave up";
  }
  for (int round = 0; round < kRounds; ++round)
    EXPECT_EQ(rounds->arrived[round].load(), kProcesses);
  ::munmap(pages, sizeof(Rounds));
}

}  // namespace
}  // namespace brennic::test
