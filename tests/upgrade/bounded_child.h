// A command as a child process of the test, waited on a bounded time: a child that hangs is killed
// and the test fails instead of hanging with it.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace brennic::test {

// Starts words[0] (looked for on PATH when it names no folder) with words as its arguments, both
// its streams into the file out, once beforeExec has run in the child.
inline pid_t StartCommand(const std::vector<std::string>& words, const std::string& out,
                          const std::function<void()>& beforeExec = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (std::freopen(out.c_str(), "w", stdout) == nullptr) ::_exit(126);
    ::dup2(::fileno(stdout), ::fileno(stderr));
    if (beforeExec) beforeExec();
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

// Waits up to seconds for child: whether it ended by then (status holds how). One that has not is
// killed and reaped.
inline bool EndsWithin(pid_t child, int seconds, int& status) {
  for (int i = 0; i < seconds * 100; ++i) {
    if (::waitpid(child, &status, WNOHANG) == child) return true;
    ::usleep(10 * 1000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return false;
}

}  // namespace brennic::test
