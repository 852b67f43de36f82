/*
 * Keeps the armed faults in process-wide variables that the point functions count down. Commit
 * steps, I/O calls, reads and looks have separate countdowns, so arming one leaves the others'
 * counts alone. Except for the commit steps, a point only answers 0 or an errno, and its caller
 * has to fail the call with it. The armed disk is a byte budget beside them.
 */
#include "engine/fault_points.h"

#include <cerrno>
#include <csignal>

namespace brennic::engine {
namespace {

Fault armed = Fault::kNone;
int remaining = 0;

IoFault ioArmed = IoFault::kNone;
int ioRemaining = 0;
int ioArmedNth = 0;
bool ioPersistent = false;
bool ioFired = false;

// The nth call of one kind from now fails with EIO (and every one after it when persistent).
struct Countdown {
  bool armed = false;
  int remaining = 0;
  int armedNth = 0;
  bool persistent = false;
  bool fired = false;

  void Arm(int nth, bool persist) {
    armed = nth > 0;
    remaining = armedNth = nth;
    persistent = persist;
    fired = false;
  }
  int Passed() const { return armedNth - remaining; }
  // With nth 3, remaining goes to 2, 1, 0 and the third call fails. A persistent fault stays armed
  // and counts on below zero, so later calls fail too and Passed() exceeds nth.
  int Point() {
    if (!armed) return 0;
    if (--remaining > 0) return 0;
    fired = true;
    if (!persistent) armed = false;
    return EIO;
  }
};

Countdown reads;
Countdown looks;

void (*lockWaitNotice)() = nullptr;
void (*faultPointNotice)(Fault) = nullptr;

int64_t spaceLeft = -1;  // of the armed disk; -1: none

}  // namespace

void ArmFault(Fault fault, int countdown) {
  armed = fault;
  remaining = countdown;
}

void FaultPoint(Fault fault) {
  // The notice comes before the comparison, so a listener that arms this very point has it take
  // effect in the same pass.
  if (faultPointNotice) faultPointNotice(fault);
  if (fault != armed || armed == Fault::kNone) return;
  if (--remaining <= 0) std::raise(SIGKILL);
}

void ArmIoFault(IoFault fault, int nth, bool persistent) {
  ioArmed = fault;
  ioRemaining = nth;
  ioArmedNth = nth;
  ioPersistent = persistent;
  ioFired = false;
}

bool IoFaultFired() { return ioFired; }

int IoFaultPointsPassed() { return ioArmedNth - ioRemaining; }

int IoFaultPoint() {
  if (ioArmed == IoFault::kNone) return 0;
  if (--ioRemaining > 0) return 0;
  ioFired = true;
  // Copied first, because disarming below overwrites ioArmed and the switch still needs the kind.
  const IoFault fault = ioArmed;
  if (!ioPersistent) ioArmed = IoFault::kNone;
  switch (fault) {
    case IoFault::kCrash:
      std::raise(SIGKILL);
      return EIO;
    case IoFault::kNoSpace:
      return ENOSPC;
    default:
      return EIO;
  }
}

void ArmReadFault(int nth, bool persistent) { reads.Arm(nth, persistent); }
bool ReadFaultFired() { return reads.fired; }
int ReadFaultPointsPassed() { return reads.Passed(); }
int ReadFaultPoint() { return reads.Point(); }

void ArmLookFault(int nth, bool persistent) { looks.Arm(nth, persistent); }
int LookFaultPointsPassed() { return looks.Passed(); }
int LookFaultPoint() { return looks.Point(); }

// Zero is an armed disk that is already full; only a negative size disarms.
void ArmDiskSpace(int64_t freeBytes) { spaceLeft = freeBytes < 0 ? -1 : freeBytes; }

bool DiskSpaceArmed() { return spaceLeft >= 0; }

int IoSpacePoint(int64_t growth) {
  if (spaceLeft < 0) return 0;
  if (growth > spaceLeft) {
    // Shared with IoFaultPoint, so IoFaultFired also reports a full armed disk, until ArmIoFault
    // clears it.
    ioFired = true;
    return ENOSPC;
  }
  // Negative growth adds room: with 100 left, -40 makes 140.
  spaceLeft -= growth;
  return 0;
}

int64_t DiskSpaceLeft(int64_t real) { return spaceLeft >= 0 && spaceLeft < real ? spaceLeft : real; }

void SetFaultPointNotice(void (*notice)(Fault)) { faultPointNotice = notice; }

void SetLockWaitNotice(void (*notice)()) { lockWaitNotice = notice; }

void LockWaitNotice() {
  if (lockWaitNotice) lockWaitNotice();
}

}  // namespace brennic::engine
