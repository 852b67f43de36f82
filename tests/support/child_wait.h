// Waiting for a child process with a time limit: a test whose child hangs fails and says so,
// instead of hanging with it until the test runner gives up without a word.
#pragma once

#include <sys/types.h>

namespace brennic::test {

// Far beyond what a test's child takes on a loaded machine (the longest, a whole upgrade of the
// sample in the sanitizer build, takes a few minutes), and below the test runner's own limit.
inline constexpr int kChildTimeLimitSeconds = 600;

// Reaps child and gives its status as waitpid does. A child that has not ended within seconds is
// killed (SIGKILL) and reaped, and the test fails naming it; the status then says killed. -1
// when there is no such child.
int WaitForChild(pid_t child, int seconds = kChildTimeLimitSeconds);

}  // namespace brennic::test
