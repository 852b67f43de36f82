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

bool readArmed = false;
int readRemaining = 0;
int readArmedNth = 0;
bool readPersistent = false;
bool readFired = false;

void (*lockWaitNotice)() = nullptr;
void (*faultPointNotice)(Fault) = nullptr;

int64_t spaceLeft = -1;  // of the armed disk; -1: none

}  // namespace

void ArmFault(Fault fault, int countdown) {
  armed = fault;
  remaining = countdown;
}

void FaultPoint(Fault fault) {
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

void ArmReadFault(int nth, bool persistent) {
  readArmed = nth > 0;
  readRemaining = nth;
  readArmedNth = nth;
  readPersistent = persistent;
  readFired = false;
}

bool ReadFaultFired() { return readFired; }

int ReadFaultPointsPassed() { return readArmedNth - readRemaining; }

int ReadFaultPoint() {
  if (!readArmed) return 0;
  if (--readRemaining > 0) return 0;
  readFired = true;
  if (!readPersistent) readArmed = false;
  return EIO;
}

void ArmDiskSpace(int64_t freeBytes) { spaceLeft = freeBytes < 0 ? -1 : freeBytes; }

bool DiskSpaceArmed() { return spaceLeft >= 0; }

int IoSpacePoint(int64_t growth) {
  if (spaceLeft < 0) return 0;
  if (growth > spaceLeft) {
    ioFired = true;
    return ENOSPC;
  }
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
