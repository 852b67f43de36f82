// Builders of the record manager's buffers for tests: the file-and-key definition of Create
// and a reader of the stat reply. Pure byte work; no engine call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace brennic::test {

struct SegmentSpec {
  uint16_t position = 1;  // 1-based
  uint16_t length = 1;
  uint16_t flags = 0;  // the segmented flag is added by the builder
  uint8_t type = 0;    // extended type; the extended-type flag is added when non-zero
  uint8_t nullValue = 0;
};

struct FileSpecBuilder {
  uint16_t recordLength = 0;
  uint16_t pageSize = 4096;
  uint8_t fileVersion = 0;
  uint16_t fileFlags = 0;
  std::vector<std::vector<SegmentSpec>> keys;
  // Appends the Icelandic collating sequence when any segment has the collating flag.
  std::vector<uint8_t> Build() const;
};

struct StatReply {
  uint16_t recordLength = 0;
  uint16_t pageSize = 0;
  uint8_t keyCount = 0;
  uint8_t fileVersion = 0;
  uint32_t recordCount = 0;
  uint16_t fileFlags = 0;
  std::vector<SegmentSpec> segments;  // flags as stored (with the segmented flag)
};

StatReply ParseStatReply(const uint8_t* data, uint32_t length);

// A client id of the given agent letters and client identifier; the filler is filled with
// fillerByte to show that it does not matter.
std::array<uint8_t, 16> MakeClientId(char a, char b, uint16_t identifier, uint8_t fillerByte = 0);

}  // namespace brennic::test
