/*
 * Puts a recording function in front of the record manager: a call is copied into the live
 * capture's list, then forwarded with the same arguments. The entry is a plain function without an
 * object, so it finds the capture through one file-wide pointer.
 */
#include "db/call_capture.h"

#include <cstring>

#include "db/record_manager_calls.h"
#include "engine/record_manager.h"

namespace brennic::test {
namespace {

CallCapture* gCapture = nullptr;

int16_t CaptureEntry(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                     uint8_t keyLength, int8_t keyNumber, void* clientId) {
  // Copied before forwarding, because the engine can write through these pointers. length is read
  // even when data is null.
  CapturedCall call{operation, keyNumber, *length, {}, {}};
  if (data) {
    const auto* p = static_cast<const uint8_t*>(data);
    call.data.assign(p, p + *length);
  }
  if (key) {
    const auto* k = static_cast<const uint8_t*>(key);
    call.key.assign(k, k + strnlen(reinterpret_cast<const char*>(k), keyLength));
  }
  gCapture->calls.push_back(std::move(call));
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

}  // namespace

CallCapture::CallCapture() {
  // Set before the entry is installed, so a captured call finds its list.
  gCapture = this;
  SetRecordManagerEntry(&CaptureEntry);
}

CallCapture::~CallCapture() {
  SetRecordManagerEntry(nullptr);
  gCapture = nullptr;
}

std::vector<CapturedCall> CallCapture::Of(uint16_t operation) const {
  std::vector<CapturedCall> found;
  for (const CapturedCall& c : calls) {
    if (c.operation == operation) found.push_back(c);
  }
  return found;
}

}  // namespace brennic::test
