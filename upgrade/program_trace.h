// The program's trace sink. What the record manager, the kernel and the table classes trace at
// level Warning and above goes to standard error, one line each, naming the file and the reason
// as the tracer gave them. A trace of level Error is a failure that no caller may have been told
// of (a database that could not close, a redo log left unfinished): the program takes each from
// the sink (TakeTracedFailures) and gives it a line of its own in the run log and on the console,
// and a run that met one does not end with exit code 0. What a caller handles (an exception it is
// told of, a row the event log could not keep) is traced as a warning and changes no exit code.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/trace.h"

namespace brennic {

class TProgramTraceSink : public TraceSink {
 public:
  TProgramTraceSink();            // the process's sink from here on
  ~TProgramTraceSink() override;  // the silent default again
  TProgramTraceSink(const TProgramTraceSink&) = delete;
  TProgramTraceSink& operator=(const TProgramTraceSink&) = delete;

  void Trace(TraceLevel level, const String& text) override;
  // The failures traced since the last take, each once.
  std::vector<String> TakeFailures();

 private:
  std::mutex fMutex;
  std::vector<String> fUntaken;
};

// The failures the program's sink (if one is in place) holds since the last take.
std::vector<String> TakeTracedFailures();

// Runs the whole run (its databases gone when run returns) under the program's trace sink and
// answers run's exit code, or -1 when that is 0 but a failure reached the trace after the run
// had taken the last (it is on standard error then, not in the run log).
int32_t RunUnderProgramTraceSink(const std::function<int32_t()>& run);

}  // namespace brennic
