#include "upgrade/program_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/file_bytes.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {

ChildRun StartProgram(const TestInstallation& installation, int delayMs, int index) {
  ChildRun run{.out = installation.Root() + u"run" + FromUtf8(std::to_string(index)) + u".out"};
  run.pid = fork();
  if (run.pid == 0) {
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    const std::string program = ToUtf8(ProgramFile()),
                      ini = ToUtf8(u"-U:" + installation.IniFile()), out = ToUtf8(run.out);
    if (freopen(out.c_str(), "w", stdout) == nullptr) _exit(126);
    dup2(fileno(stdout), fileno(stderr));
    execl(program.c_str(), program.c_str(), ini.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return run;
}

int WaitProgram(const ChildRun& run, std::string& output) {
  int status = 0;
  waitpid(run.pid, &status, 0);
  output = ReadBytes(run.out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace brennic::test
