#include "engine/fault_points.h"

#include <csignal>

namespace brennic::engine {
namespace {

Fault armed = Fault::kNone;
int remaining = 0;

}  // namespace

void ArmFault(Fault fault, int countdown) {
  armed = fault;
  remaining = countdown;
}

void FaultPoint(Fault fault) {
  if (fault != armed || armed == Fault::kNone) return;
  if (--remaining <= 0) std::raise(SIGKILL);
}

}  // namespace brennic::engine
