/*
 * Checks the Icelandic alternate collating sequence, a block of nine header bytes followed by one
 * weight for each byte value. Weight skips the header, and the tests compare the header, then the
 * whole table, then the order of chosen letters. Characters with the same weight sort as equal.
 */
#include "engine/collating_sequence.h"

#include <gtest/gtest.h>

#include <cstring>

namespace brennic {
namespace {

// The header fills indexes 0 to 8, a marker byte and an eight-character name, so the weight of 'A'
// (65) is at index 74.
uint8_t Weight(uint8_t c) { return IcelandicAlternateCollatingSequence()[9 + c]; }

TEST(CollatingSequence, HeaderNamesTheSequence) {
  const auto& b = IcelandicAlternateCollatingSequence();
  EXPECT_EQ(b[0], 0xAC);
  EXPECT_EQ(std::memcmp(b.data() + 1, "ISLALTCO", 8), 0);
}

// The whole table, written out independently of the builder.
TEST(CollatingSequence, EveryWeight) {
  uint8_t expected[256];
  for (int c = 0; c < 256; ++c) expected[c] = static_cast<uint8_t>(c);
  const uint8_t letters[26] = {0x41, 0x43, 0x44, 0x45, 0x47, 0x49, 0x4A, 0x4B, 0x4C,
                               0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x55, 0x56, 0x57,
                               0x58, 0x59, 0x5A, 0x5C, 0x5D, 0x5E, 0x5F, 0x61};
  for (int i = 0; i < 26; ++i) expected[0x41 + i] = expected[0x61 + i] = letters[i];
  const uint8_t brackets[6] = {0x65, 0x66, 0x67, 0x68, 0x69, 0x6A};
  for (int i = 0; i < 6; ++i) expected[0x5B + i] = brackets[i];
  // Each row holds the two cases of a letter and the weight they share: 0xC1 and 0xE1 both get
  // 0x42.
  const int pairs[][3] = {{0xC1, 0xE1, 0x42}, {0xC6, 0xE6, 0x63}, {0xC9, 0xE9, 0x48},
                          {0xCD, 0xED, 0x4D}, {0xD0, 0xF0, 0x46}, {0xD3, 0xF3, 0x54},
                          {0xD6, 0xF6, 0x64}, {0xDA, 0xFA, 0x5B}, {0xDD, 0xFD, 0x60},
                          {0xDE, 0xFE, 0x62}};
  for (const auto& p : pairs) expected[p[0]] = expected[p[1]] = static_cast<uint8_t>(p[2]);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(Weight(static_cast<uint8_t>(c)), expected[c]) << c;
}

TEST(CollatingSequence, IcelandicLettersSortInAlphabetOrder) {
  // Z < Þ < Æ < Ö < [ ; A < Á = á < B
  const uint8_t order[] = {'Z', 0xDE, 0xC6, 0xD6, '['};
  for (size_t i = 0; i + 1 < sizeof order; ++i) EXPECT_LT(Weight(order[i]), Weight(order[i + 1]));
  EXPECT_EQ(Weight(0xE1), Weight(0xC1));
  EXPECT_EQ(Weight(0xC1), 0x42);
  EXPECT_LT(Weight('A'), Weight(0xC1));
  EXPECT_LT(Weight(0xC1), Weight('B'));
}

}  // namespace
}  // namespace brennic
