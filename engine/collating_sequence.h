// The Icelandic alternate collating sequence "ISLALTCO": one definition, shared by the engine and
// the kernel (which hands it to Create and Create Index). PERSISTENT: the order of every text index
// built with it depends on these bytes exactly.
#pragma once

#include <array>
#include <cstdint>

namespace brennic {

// The 265-byte block: 0xAC, the 8-letter name, then the weight of each cp1252 byte 0x00..0xFF.
using CollatingSequenceBlock = std::array<uint8_t, 265>;

const CollatingSequenceBlock& IcelandicAlternateCollatingSequence();

}  // namespace brennic
