// The lock modes of a table and the records that the record manager's stat-extended calls answer
// into. PERSISTENT layouts: the engine writes the first bytes of each record; the rest is the
// table's own.
#pragma once

#include <cstdint>

#include "db/lock_information.h"

namespace brennic {

// Each mode's ordinal times 100 is the lock bias added to Get Direct.
enum TvqLockModes : uint8_t {
  lmNONE,
  lmS_WAIT_LOCK,
  lmS_NOWAIT_LOCK,
  lmM_WAIT_LOCK,
  lmM_NOWAIT_LOCK
};

#pragma pack(push, 4)
// Subfunction 4. The engine fills the first 20 bytes; OpenSince is the table's date-time of
// OpenTimeStamp (0 when it cannot be converted).
struct TvqFileInformation {
  uint32_t FileID = 0;
  uint32_t NumberOfHandles = 0;
  uint32_t OpenTimeStamp = 0;  // seconds since 1970
  uint32_t FileUsageCount = 0;  // changes with every change of the file
  uint32_t Flags = 0;
  double OpenSince = 0;
};
#pragma pack(pop)
static_assert(sizeof(TvqFileInformation) == 28);

// Subfunction 3: the record that holds the value of the last duplicate-key failure.
struct TvqDuplicateconflictInformation {
  uint32_t DuplicateRecordAddress = 0;
  uint32_t KeyNumber = 0;
};
static_assert(sizeof(TvqDuplicateconflictInformation) == 8);

// Subfunction 5, as answered (the request's signature, subfunction and buffer space lie over the
// first 12 bytes).
struct TvqGatewayInformation {
  uint16_t MajorVersion = 0;
  uint16_t MinorVersion = 0;
  uint16_t PatchLevel = 0;
  uint16_t APlatform = 0;
  char ServerName[256] = {};  // 8-bit, zero-terminated
};
static_assert(sizeof(TvqGatewayInformation) == 264);

}  // namespace brennic
