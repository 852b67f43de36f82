// The record-lock probe: opens the table's file once more under a probe session and tries to lock
// the active record without waiting. The whole probe holds the kernel's lock.
#include <cstring>
#include <vector>

#include "db/database.h"
#include "db/kernel_lock.h"
#include "db/lock_information.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "foundation/critical_section.h"

namespace brennic {
namespace {

using namespace engine;

constexpr uint32_t kOwnerBufferSize = 25;

int16_t OpenForProbe(TPositionBlock& block, const String& fileName, const String& owner,
                     TTableClientID& clientId) {
  KeyBufferType key;
  if (!PutFileName(key, fileName)) return kStatusInvalidFileName;
  uint8_t data[kOwnerBufferSize] = {};
  const AnsiStr ownerBytes = ToAnsi(owner).substr(0, kOwnerBufferSize - 1);
  std::memcpy(data, ownerBytes.data(), ownerBytes.size());
  uint32_t length = ownerBytes.empty() ? 0 : static_cast<uint32_t>(ownerBytes.size() + 1);
  return CallBtrieve(kOpOpen, block.bytes, data, length, key.bytes, kOpenNormal, clientId);
}

int16_t CallOnBlock(uint16_t operation, TPositionBlock& block, std::vector<uint8_t>& data,
                    TTableClientID& clientId) {
  KeyBufferType key;
  uint32_t length = static_cast<uint32_t>(data.size());
  return CallBtrieve(operation, block.bytes, data.data(), length, key.bytes, 0, clientId);
}

}  // namespace

bool TvqDatabase::RecordLocked(TvqDatabaseDataSet& table, TvqLockInformation& information,
                               bool excludeSelf) {
  TvqLockGuard guard(KernelLock());
  const uint32_t position = table.ActiveRecordPosition();
  TTableClientID probe;
  if (excludeSelf) {
    probe = fClientID;  // locks of this database's own session are not seen
  } else if (TvqDatabase* system = SystemDatabase()) {
    probe = system->ClientID();
  } else {
    InitProbeClientId(probe);
  }
  TPositionBlock block;
  const int16_t openStatus = OpenForProbe(block, table.FileName(), table.TableOwner(), probe);
  if (openStatus != 0) {
    if (openStatus != kStatusFileInUse) return false;
    ReadLockInformation(information, block, probe);
    return true;
  }
  std::vector<uint8_t> data(std::max<uint32_t>(table.RecordSize(), sizeof position), 0);
  std::memcpy(data.data(), &position, sizeof position);
  const int16_t status = CallOnBlock(kOpGetDirect + kBiasSingleNoWait, block, data, probe);
  bool locked = false;
  if (IsLockStatus(status)) {
    ReadLockInformation(information, block, probe);
    locked = true;
  } else if (status == 0) {
    CallOnBlock(kOpUnlock, block, data, probe);
  }
  std::vector<uint8_t> none(1, 0);
  CallOnBlock(kOpClose, block, none, probe);
  return locked;
}

bool TvqDatabase::RecordLocked(TvqDatabaseDataSet& table, bool excludeSelf) {
  TvqLockInformation ignored;
  return RecordLocked(table, ignored, excludeSelf);
}

}  // namespace brennic
