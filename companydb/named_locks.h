// Named locks of a company, taken by TvqDefaultDatabase (the "named locks and semaphores"
// methods of default_database.h): a named lock is a multiple-record lock of the database's
// engine client on one row (by key) of the control-number table or of the number-series table,
// so every process that opens the company sees it, and it ends when its holder unlocks or its
// client ends. A missing row is made on first use; two processes that make it at once both go on
// with the one row that was stored.
//
//   posting lock       GE-POSTINGSEMAPHORE       LockPosting (waits)          UnLockPosting
//   general lock       any key text              LockPostingGeneral           UnLockPosting
//   auto-allocation    SO-AUTOALLOCATIONSEMAPHORE SOAutoAllocationSemaphoreOn  ...OnOff
//   database semaphore any control-number id     DbSemaphoreOn (no wait)      DbSemaphoreOff
//   series lock        a number-series id        LockGeNumbersRecord          UnLockGeNumbersRecord
//   e-document fetch   UnimazeRetreiveSemaphore  UnimazeRetreiveSemaphoreOn   ...Off
//   e-document insert  InsertFromUBLSemaphore    InsertFromUBLSemaphoreOn     ...Off
//
// A held lock is its record position (0: none); the holder keeps it and passes it back. Waiting
// locks wait through the kernel's lock (its retry pause is SetLockRetryWait's). The locks keep
// other engine clients out, not other code on the same client: isRecordLocked with excludeSelf
// false counts this object's own locks, LockPostingOn does not.
#pragma once

#include <cstdint>

namespace brennic {

// Control-number ids of the named locks. PERSISTENT (their keys are GetGeCtrlNumberKey's).
inline constexpr int32_t kPostingSemaphore = 181;              // "GE-POSTINGSEMAPHORE"
inline constexpr int32_t kSOAutoAllocationSemaphore = 20584;  // "SO-AUTOALLOCATIONSEMAPHORE"
inline constexpr int32_t kUnimazeRetreiveSemaphore = 25910;   // "UnimazeRetreiveSemaphore"
inline constexpr int32_t kInsertFromUBLSemaphore = 25911;     // "InsertFromUBLSemaphore"

// ActionIfFail of the auto-allocation semaphore: show the message, or raise it.
inline constexpr int32_t kSemaphoreFailShow = 1;
inline constexpr int32_t kSemaphoreFailRaise = 2;

}  // namespace brennic
