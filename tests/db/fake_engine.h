// A stand-in for the record manager: records every call and answers from a
// script, so that the kernel's calls can be checked value by value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/record_manager_calls.h"

namespace brennic::test {

struct EngineCall {
  uint16_t operation;
  uint32_t dataLength;  // on entry
  uint8_t keyLength;
  int8_t keyNumber;
  std::string agent;  // the two agent letters of the client id
  uint16_t clientIdentifier;
  std::string keyText;  // the key buffer up to its first zero byte
};

// Installs itself as the record-manager entry for its lifetime (one at a time).
class FakeEngine {
 public:
  FakeEngine();
  ~FakeEngine();

  // Answers a call; by default every call succeeds and leaves the buffers alone.
  std::function<int16_t(const EngineCall&, uint8_t* data, uint32_t* dataLength)> answer;

  const std::vector<EngineCall>& Calls() const { return fCalls; }
  std::vector<uint16_t> Operations() const;
  int Count(uint16_t operation) const;
  void Clear() { fCalls.clear(); }

 private:
  static int16_t Entry(uint16_t operation, void* positionBlock, void* dataBuffer,
                       uint32_t* dataLength, void* keyBuffer, uint8_t keyLength, int8_t keyNumber,
                       void* clientId);
  std::vector<EngineCall> fCalls;
  RecordManagerEntry fPrevious;
};

}  // namespace brennic::test
