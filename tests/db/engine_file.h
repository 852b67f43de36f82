// A small data file made through the real record manager for the kernel's
// tests: 16-byte records keyed by the 4-byte integer at their start.
#pragma once

#include <cstdint>
#include <string>

#include "db/record_manager_calls.h"
#include "platform/text.h"

namespace brennic::test {

// Creates the file; the test fails when the engine refuses.
void CreateKeyedFile(const String& fileName);

// One open of a file under one session.
class OpenEngineFile {
 public:
  OpenEngineFile(const String& fileName, const TTableClientID& clientId, int8_t mode = 0);
  ~OpenEngineFile();
  int16_t status() const { return fStatus; }
  // The key and, from byte 4, at most 12 bytes of tail.
  int16_t Insert(int32_t key, const std::string& tail = std::string());
  // bias: a lock bias added to Get Equal.
  int16_t Find(int32_t key, uint16_t bias = 0);
  // The position of the record read last; 0 on failure.
  uint32_t Position();

 private:
  int16_t Call(uint16_t op, KeyBufferType& key, uint32_t length);
  TTableClientID fClientId;
  TPositionBlock fBlock;
  uint8_t fRecord[16] = {};
  int16_t fStatus;
};

}  // namespace brennic::test
