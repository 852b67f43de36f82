// While alive, notes the engine session (client id) of every insert, update and delete of the
// process; every call still goes to the engine.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "db/client_id.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"

namespace brennic::test {

class WritingSessions {
 public:
  WritingSessions() {
    Sessions().clear();
    fEngine = SetRecordManagerEntry(&Note);
  }
  ~WritingSessions() { SetRecordManagerEntry(fEngine); }
  WritingSessions(const WritingSessions&) = delete;
  WritingSessions& operator=(const WritingSessions&) = delete;

  // The sessions that wrote, each once, in the order of their first write.
  static const std::vector<TTableClientID>& Seen() { return Sessions(); }

 private:
  static std::vector<TTableClientID>& Sessions() {
    static std::vector<TTableClientID> sessions;
    return sessions;
  }
  static int16_t Note(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
    if (clientId != nullptr && (operation == engine::kOpInsert || operation == engine::kOpUpdate ||
                                operation == engine::kOpDelete)) {
      TTableClientID id;
      std::memcpy(&id, clientId, sizeof id);
      bool known = false;
      for (const TTableClientID& seen : Sessions()) known = known || SameClientId(seen, id);
      if (!known) Sessions().push_back(id);
    }
    return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
  }

  RecordManagerEntry fEngine = nullptr;
};

}  // namespace brennic::test
