// Keeps every record-manager call with the data it carried on entry, and forwards it to the
// engine: for tests that check the buffers the kernel builds as well as what the engine did.
#pragma once

#include <cstdint>
#include <vector>

namespace brennic::test {

struct CapturedCall {
  uint16_t operation;
  int8_t keyNumber;
  uint32_t dataLength;         // on entry
  std::vector<uint8_t> data;   // dataLength bytes on entry
  std::vector<uint8_t> key;    // the key buffer up to its first zero byte
};

// Installs itself as the record-manager entry for its lifetime (one at a time).
class CallCapture {
 public:
  CallCapture();
  ~CallCapture();
  std::vector<CapturedCall> calls;
  std::vector<CapturedCall> Of(uint16_t operation) const;
};

}  // namespace brennic::test
