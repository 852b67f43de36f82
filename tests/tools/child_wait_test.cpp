// The tests' wait for a child has a time limit: a child that outlives it is killed, and the test
// that waited fails naming it instead of hanging with it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/child_wait.h"

namespace brennic::test {
namespace {

TEST(ChildWaitTest, AChildThatEndsInTimeGivesItsStatus) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(7);
  const int status = WaitForChild(child, 60);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST(ChildWaitTest, AChildThatOutlivesTheLimitIsKilledAndTheWaitFails) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(30);  // never outlives the test, whatever the wait does
    ::pause();
    ::_exit(0);
  }
  int status = 0;
  EXPECT_NONFATAL_FAILURE(status = WaitForChild(child, 1), "did not end within 1 s");
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(::kill(child, 0), -1) << "the child was reaped";
}

}  // namespace
}  // namespace brennic::test
