/*
 * Polls for the child's end with growing pauses, and past the deadline kills and reaps it.
 */
#include "support/child_wait.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace brennic::test {

int WaitForChild(pid_t child, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  auto pause = std::chrono::milliseconds(1);
  int status = 0;
  for (;;) {
    const pid_t got = ::waitpid(child, &status, WNOHANG);
    if (got == child) return status;
    if (got < 0 && errno != EINTR) {
      ADD_FAILURE() << "no child " << child << " to wait for (errno " << errno << ")";
      return -1;
    }
    // Checked after waitpid, so a child that ended during the last pause still counts as in time.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(pause);
    // The pauses run 1, 2, 4, 8, 16, 32 and then 50 ms.
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  ADD_FAILURE() << "child " << child << " did not end within " << seconds << " s: killed";
  ::kill(child, SIGKILL);
  // Blocks until the killed child is reaped, retrying when a signal interrupts the wait.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace brennic::test
