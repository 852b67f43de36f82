// The program's trace sink. What the record manager, the kernel and the table classes trace at
// level Warning and above goes to standard error, one line each, naming the file and the reason
// as the tracer gave them; the run log keeps only its own lines. A trace of level Error is a
// failure that no caller was told of (a database that could not close, a redo log left
// unfinished), and a run that met one does not end with exit code 0.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/trace.h"

namespace brennic {

class TProgramTraceSink : public TraceSink {
 public:
  TProgramTraceSink();            // the process's sink from here on
  ~TProgramTraceSink() override;  // the silent default again
  TProgramTraceSink(const TProgramTraceSink&) = delete;
  TProgramTraceSink& operator=(const TProgramTraceSink&) = delete;

  void Trace(TraceLevel level, const String& text) override;
  int Failures() const { return fFailures.load(); }

 private:
  std::atomic<int> fFailures{0};
};

// Runs the whole run (its databases gone when run returns) under the program's trace sink and
// answers run's exit code, or -1 when that is 0 but a failure reached the trace.
int32_t RunUnderProgramTraceSink(const std::function<int32_t()>& run);

}  // namespace brennic
