#include "db/alt_collating_sequence.h"

#include <cstring>

#include "engine/collating_sequence.h"

namespace brennic {

void BuildAltCollatingSequence(uint8_t* buffer) {
  const CollatingSequenceBlock& block = IcelandicAlternateCollatingSequence();
  static_assert(std::tuple_size_v<CollatingSequenceBlock> == kAltCollatingSequenceSize);
  std::memcpy(buffer, block.data(), block.size());
}

}  // namespace brennic
