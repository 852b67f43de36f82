#include "upgrade/stop_request.h"

namespace brennic {
namespace {

volatile sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) { RequestStop(signal); }

// A run started to outlive its terminal (nohup) inherits an ignored SIGHUP: it keeps ignoring it.
void SetUnlessHangUpIgnored(int signal, const struct sigaction& action, struct sigaction* was) {
  struct sigaction now = {};
  sigaction(signal, nullptr, &now);
  if (was) *was = now;
  if (signal == SIGHUP && now.sa_handler == SIG_IGN) return;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallStopRequestHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a signal must not turn a read or a lock wait into a failure.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  SetUnlessHangUpIgnored(SIGHUP, action, nullptr);
}

void RequestStop(int signal) {
  if (gStopSignal == 0) gStopSignal = signal;
}

bool StopRequested() { return gStopSignal != 0; }

const char16_t* StopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return u"SIGINT";
    case SIGHUP:
      return u"SIGHUP";
    default:
      return u"SIGTERM";
  }
}

int StopSignal() { return gStopSignal; }

void StopAtSafePoint() {
  if (StopRequested()) throw EStopRequested();
}

TSignalsEndTheProgram::TSignalsEndTheProgram() {
  struct sigaction byDefault = {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGINT, &byDefault, &fInt);
  sigaction(SIGTERM, &byDefault, &fTerm);
  SetUnlessHangUpIgnored(SIGHUP, byDefault, &fHangUp);
}

TSignalsEndTheProgram::~TSignalsEndTheProgram() {
  sigaction(SIGINT, &fInt, nullptr);
  sigaction(SIGTERM, &fTerm, nullptr);
  sigaction(SIGHUP, &fHangUp, nullptr);
}

}  // namespace brennic
