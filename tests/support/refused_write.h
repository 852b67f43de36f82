// While alive, the record manager refuses one write of the process with an I/O error (or the
// status given): the nth insert, or the nth insert, update or delete, counted from 0. The calls before and after it go
// to the engine, so a failure can be put at any write of a save.
#pragma once

#include <cstdint>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"

namespace brennic::test {

class RefusedWrite {
 public:
  enum class Of { kInserts, kWrites };

  explicit RefusedWrite(int writesLetThrough, Of counted = Of::kWrites,
                        int16_t status = engine::kStatusIoError) {
    State() = {writesLetThrough, counted, false, status};
    fEngine = SetRecordManagerEntry(&Refuse);
  }
  ~RefusedWrite() {
    SetRecordManagerEntry(fEngine);
    State().left = -1;
  }
  RefusedWrite(const RefusedWrite&) = delete;
  RefusedWrite& operator=(const RefusedWrite&) = delete;

  // Whether the write was reached and refused.
  static bool Refused() { return State().refused; }

 private:
  struct Counter {
    int left = -1;  // negative: none refused
    Of counted = Of::kWrites;
    bool refused = false;
    int16_t status = engine::kStatusIoError;
  };
  static Counter& State() {
    static Counter counter;
    return counter;
  }
  static int16_t Refuse(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                        uint8_t keyLength, int8_t keyNumber, void* clientId) {
    Counter& c = State();
    const bool counts = operation == engine::kOpInsert ||
                        (c.counted == Of::kWrites &&
                         (operation == engine::kOpUpdate || operation == engine::kOpDelete));
    if (counts && c.left >= 0 && c.left-- == 0) {
      c.refused = true;
      return c.status;
    }
    return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
  }

  RecordManagerEntry fEngine = nullptr;
};

}  // namespace brennic::test
