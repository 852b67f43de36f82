// The alternate collating sequence "ISLALTCO" that the kernel hands to the record manager when it
// creates an index over text. The bytes are the engine's own definition.
#pragma once

#include <cstdint>

namespace brennic {

constexpr int kAltCollatingSequenceSize = 265;

// Fills the 265 bytes at buffer: 0xAC, "ISLALTCO", the weight of each cp1252 byte.
void BuildAltCollatingSequence(uint8_t* buffer);

}  // namespace brennic
