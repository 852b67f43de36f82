// The seam through which tests stop the engine at a chosen step of a commit, as a crash would.
// Unarmed (always, outside tests) a fault point costs one comparison.
#pragma once

namespace brennic::engine {

enum class Fault { kNone, kRedoWrite, kAfterRedoSync, kBetweenCommits, kBeforeRedoRemove };

// The countdown-th time the fault point is reached, the process kills itself with SIGKILL.
void ArmFault(Fault fault, int countdown);
void FaultPoint(Fault fault);

}  // namespace brennic::engine
