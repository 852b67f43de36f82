// The program binary as a child process that the test can signal while it runs: `brennic
// -U:<ini>` of an installation, both streams into a file beside its ini file.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/text.h"
#include "support/sample/test_installation.h"

namespace brennic::test {

struct ChildRun {
  pid_t pid = -1;
  String out;  // the file that receives what the run prints
};

// Starts the run after delayMs; index names its output file, so that runs side by side keep theirs.
ChildRun StartProgram(const TestInstallation& installation, int delayMs, int index);
// Waits for the run: its exit code (-1 when a signal ended it) and what it printed.
int WaitProgram(const ChildRun& run, std::string& output);

}  // namespace brennic::test
