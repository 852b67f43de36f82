// While alive, the record manager refuses the end of every transaction of one client id with an
// I/O error; every other call goes to the engine. A database object of the same company made on
// the same thread has the same client id, so a company's commit can fail inside a save that
// another object runs.
#pragma once

#include <cstdint>
#include <cstring>

#include "db/client_id.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"

namespace brennic::test {

class RefusedCommit {
 public:
  explicit RefusedCommit(const TTableClientID& client) {
    Client() = client;
    fEngine = SetRecordManagerEntry(&Refuse);
  }
  ~RefusedCommit() {
    SetRecordManagerEntry(fEngine);
    Client() = TTableClientID{};
  }
  RefusedCommit(const RefusedCommit&) = delete;
  RefusedCommit& operator=(const RefusedCommit&) = delete;

 private:
  static TTableClientID& Client() {
    static TTableClientID client{};
    return client;
  }
  static int16_t Refuse(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                        uint8_t keyLength, int8_t keyNumber, void* clientId) {
    if (operation == engine::kOpEndTransaction && clientId != nullptr &&
        std::memcmp(clientId, &Client(), sizeof(TTableClientID)) == 0) {
      return engine::kStatusIoError;
    }
    return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
  }

  RecordManagerEntry fEngine = nullptr;
};

}  // namespace brennic::test
