// A request to stop the run (SIGINT, SIGTERM, and SIGHUP: a terminal that closed). The signal
// handler only notes it; the company loop, the upgrade driver and the table synchronisation look
// at it between files and between versions, where every unit of work is either finished or not
// begun, and end the run there.
// A request stays noted: further signals change nothing, and every later safe point stops too.
#pragma once

#include <signal.h>

#include <exception>

namespace brennic {

// Thrown at a safe point once a stop was requested. Deliberately no Exception: the handlers that
// turn a company's errors into messages must let it through to the company loop.
class EStopRequested : public std::exception {
 public:
  const char* what() const noexcept override { return "stop requested"; }
};

// Routes SIGINT, SIGTERM and SIGHUP to RequestStop for the rest of the process; a SIGHUP that the
// process was started ignoring (nohup) stays ignored.
void InstallStopRequestHandlers();
// Async-signal-safe.
void RequestStop(int signal);
bool StopRequested();
// The signal that asked first; 0 without a request.
int StopSignal();
// Its name for the run's line ("SIGTERM").
const char16_t* StopSignalName(int signal);
// The safe-point check: throws EStopRequested when a stop was requested.
void StopAtSafePoint();

// While it lives, SIGINT, SIGTERM and SIGHUP (unless ignored) end the process as they would
// without the handlers: for a wait before anything is written (a question on the console), which
// a restarted read would otherwise keep waiting.
class TSignalsEndTheProgram {
 public:
  TSignalsEndTheProgram();
  ~TSignalsEndTheProgram();
  TSignalsEndTheProgram(const TSignalsEndTheProgram&) = delete;
  TSignalsEndTheProgram& operator=(const TSignalsEndTheProgram&) = delete;

 private:
  struct sigaction fInt = {}, fTerm = {}, fHangUp = {};
};

}  // namespace brennic
