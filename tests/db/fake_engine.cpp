/*
 * Replaces the record-manager entry with a static function that logs each call and lets a script
 * answer it. That function gets no object, so it finds the live engine through a file-level
 * pointer. The constructor sets the pointer while swapping the entry in; the destructor puts the
 * previous entry back and clears it.
 */
#include "db/fake_engine.h"

#include <algorithm>
#include <cstring>

namespace brennic::test {
namespace {
FakeEngine* gCurrent = nullptr;
}

FakeEngine::FakeEngine() : fPrevious(SetRecordManagerEntry(&FakeEngine::Entry)) { gCurrent = this; }

FakeEngine::~FakeEngine() {
  SetRecordManagerEntry(fPrevious);
  gCurrent = nullptr;
}

std::vector<uint16_t> FakeEngine::Operations() const {
  std::vector<uint16_t> ops;
  for (const EngineCall& c : fCalls) ops.push_back(c.operation);
  return ops;
}

int FakeEngine::Count(uint16_t operation) const {
  return static_cast<int>(std::count_if(
      fCalls.begin(), fCalls.end(), [&](const EngineCall& c) { return c.operation == operation; }));
}

int16_t FakeEngine::Entry(uint16_t operation, void*, void* dataBuffer, uint32_t* dataLength,
                          void* keyBuffer, uint8_t keyLength, int8_t keyNumber, void* clientId) {
  TTableClientID id;
  std::memcpy(&id, clientId, sizeof id);
  const auto* key = static_cast<const char*>(keyBuffer);
  EngineCall call{operation,
                  *dataLength,
                  keyLength,
                  keyNumber,
                  std::string(id.ServiceAgentID, 2),
                  id.ClientIdentifier,
                  std::string(key, strnlen(key, keyLength))};
  // Logged before the answer runs, so a script that changes the data length does not alter the
  // length recorded on entry.
  gCurrent->fCalls.push_back(call);
  if (!gCurrent->answer) return 0;
  return gCurrent->answer(call, static_cast<uint8_t*>(dataBuffer), dataLength);
}

}  // namespace brennic::test
