// Currency: a handle's place is (key number, key encoding, position). The place survives a
// delete of its record (hasRecord goes false), so next and previous continue from there; a failed
// get leaves it as it was.
#include <algorithm>
#include <cstring>

#include "engine/engine_codes.h"
#include "engine/operations.h"

namespace brennic::engine {

void SetCurrency(Handle& h, int keyNumber, uint32_t position, int64_t version,
                 const uint8_t* record) {
  h.hasRecord = true;
  h.position = position;
  h.version = version;
  h.keyNumber = keyNumber;
  h.positioned = keyNumber >= 0;
  if (h.positioned) EncodeRecordKey(h.file->meta().schema, keyNumber, record, h.key);
}

void SetCurrencyAt(Handle& h, int keyNumber, uint32_t position, int64_t version,
                   const uint8_t* key, size_t keySize) {
  h.hasRecord = true;
  h.position = position;
  h.version = version;
  h.keyNumber = keyNumber;
  h.positioned = true;
  h.key.assign(reinterpret_cast<const char*>(key), keySize);
}

int16_t ReturnRecord(Call& c, const uint8_t* record, size_t size) {
  const size_t room = c.data ? *c.dataLength : 0;
  const size_t n = std::min(room, size);
  if (n) std::memcpy(c.data, record, n);
  *c.dataLength = static_cast<uint32_t>(n);
  return n == size ? kStatusSuccess : kStatusDataBufferLength;
}

void ReturnKey(const Handle& h, Call& c, int k, const uint8_t* record) {
  if (!c.key || k < 0) return;
  const KeyDef& key = h.file->meta().schema.keys[k];
  uint8_t value[kMaxKeyLength];
  ExtractKeyValue(key, record, value);
  std::memcpy(c.key, value, std::min<size_t>(key.length, c.keyLength));
}

}  // namespace brennic::engine
