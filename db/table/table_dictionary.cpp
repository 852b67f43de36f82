/*
 * Sends the caller's batch to the engine as one extended insert and returns the call's result.
 */
#include "db/table/table.h"
#include "engine/engine_codes.h"

namespace brennic {

int16_t TvqTable::InsertExtendedCall(uint8_t* batch, uint32_t& length) {
  KeyBufferType key;
  return BtrieveTableCall(engine::kOpInsertExtended, batch, length, key.bytes, -1);
}

}  // namespace brennic
