#include "upgrade/file_owner_names.h"

#include <cstring>

#include "db/database.h"
#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

using namespace engine;

int16_t Open(TPositionBlock& block, const String& path, const AnsiStr& owner, TTableClientID& id) {
  KeyBufferType key;
  if (!PutFileName(key, path)) return kStatusInvalidFileName;
  uint8_t name[32] = {};
  std::memcpy(name, owner.data(), std::min<size_t>(owner.size(), 24));
  uint32_t length = owner.empty() ? 0 : static_cast<uint32_t>(owner.size()) + 1;
  return CallBtrieve(kOpOpen, block.bytes, name, length, key.bytes, kOpenExclusive, id);
}

void Close(TPositionBlock& block, TTableClientID& id) {
  KeyBufferType key;
  uint32_t length = 0;
  CallBtrieve(kOpClose, block.bytes, nullptr, length, key.bytes, 0, id);
}

}  // namespace

bool FileCarriesOwnerName(const String& path) {
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  const int16_t status = Open(block, path, AnsiStr(), id);
  if (status == kStatusSuccess) Close(block, id);
  return status == kStatusInvalidOwner;
}

bool ChangeFileOwnerName(const String& path, TvqDatabase& database, bool setOn) {
  const AnsiStr owner = ToAnsi(database.TableOwner());
  if (owner.empty()) return false;
  TTableClientID id;
  InitProbeClientId(id);
  TPositionBlock block;
  int16_t status = Open(block, path, setOn ? AnsiStr() : owner, id);
  if (status != kStatusSuccess) {
    RaiseDatabaseError(u"Open error %d in table \"%s\"", {int32_t{status}, path}, status);
  }
  KeyBufferType key;
  uint8_t data[32] = {};
  uint32_t length = 0;
  if (setOn) {
    std::memcpy(data, owner.data(), owner.size());
    std::memcpy(key.bytes, owner.data(), owner.size());
    length = static_cast<uint32_t>(owner.size()) + 1;
  }
  status = CallBtrieve(setOn ? kOpSetOwner : kOpClearOwner, block.bytes, data, length, key.bytes,
                       0, id);
  Close(block, id);
  if (status != kStatusSuccess) {
    RaiseDatabaseError(u"Owner error %d in table \"%s\"", {int32_t{status}, path}, status);
  }
  return true;
}

}  // namespace brennic
