// The record manager's lock-owner reply (Stat Extended, subfunction 6) and its text for messages.
#pragma once

#include <cstdint>

#include "db/client_id.h"
#include "platform/text.h"

namespace brennic {

// PERSISTENT layout: 104 bytes as the engine writes them.
struct TvqLockInformation {
  TTableClientID ClientID;
  int32_t Flags = 0;
  uint32_t TimeInTransaction = 0;  // milliseconds
  int32_t KeyNumber = 0;           // key of a locked key page
  int32_t TransactionLevel = 0;
  uint8_t Reserved[8] = {};
  char DisplayName[64] = {};  // 8-bit, zero-terminated: the holder's user or task name
};

static_assert(sizeof(TvqLockInformation) == 104);

// " User/Task Number: name/number", the time in the transaction when there is
// one, and the set lock flags.
String LockInformationText(const TvqLockInformation& info);

struct TPositionBlock;

// Stat Extended, subfunction 6, on a copy of block under clientId: the holder of the lock behind
// the block's last 84 or 85. All zero when the engine answers with an error.
void ReadLockInformation(TvqLockInformation& information, const TPositionBlock& block,
                         const TTableClientID& clientId);

}  // namespace brennic
