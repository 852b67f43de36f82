/*
 * Builds the collating block anew for each test and checks it in parts: the header, the weights of
 * letters and brackets, and the bytes that keep their own code. The weight of byte c sits at
 * offset 9 + c, behind one signature byte and an eight-byte name.
 */
#include "db/alt_collating_sequence.h"

#include <gtest/gtest.h>

#include <cstring>

namespace brennic {
namespace {

class AltCollatingSequence : public ::testing::Test {
 protected:
  void SetUp() override { BuildAltCollatingSequence(block); }
  int Weight(uint8_t c) const { return block[9 + c]; }
  uint8_t block[kAltCollatingSequenceSize] = {};
};

TEST_F(AltCollatingSequence, HeaderAndName) {
  EXPECT_EQ(block[0], 0xAC);
  EXPECT_EQ(std::memcmp(block + 1, "ISLALTCO", 8), 0);
}

TEST_F(AltCollatingSequence, IcelandicAlphabetOrder) {
  // The letters in Icelandic order, with [ \ ] ^ _ ` after them.
  const char* order =
      "A\xC1"
      "BCD\xD0"
      "E\xC9"
      "FGHI\xCD"
      "JKLMNO\xD3"
      "PQRSTU\xDA"
      "VWXY\xDD"
      "Z\xDE\xC6\xD6"
      "[\\]^_`";
  // Weights run on without gaps: A gets 0x41, 0xC1 gets 0x42, B gets 0x43.
  int expected = 0x41;
  for (const char* p = order; *p; ++p, ++expected) {
    const uint8_t upper = static_cast<uint8_t>(*p);
    EXPECT_EQ(Weight(upper), expected) << int(upper);
    // Brackets have no small form: '[' + 0x20 is '{', which keeps its own code.
    if ((upper >= 'A' && upper <= 'Z') || upper >= 0xC0) {
      EXPECT_EQ(Weight(upper + 0x20), expected) << int(upper);  // the small letter
    }
  }
  // 42 characters were weighed, and 0x41 + 42 is 0x6B.
  EXPECT_EQ(expected, 0x6B);
}

TEST_F(AltCollatingSequence, EveryOtherByteKeepsItsCode) {
  const uint8_t moved[] = {0xC1, 0xE1, 0xC6, 0xE6, 0xC9, 0xE9, 0xCD, 0xED, 0xD0, 0xF0,
                           0xD3, 0xF3, 0xD6, 0xF6, 0xDA, 0xFA, 0xDD, 0xFD, 0xDE, 0xFE};
  for (int c = 0; c < 256; ++c) {
    const bool letterOrBracket = c >= 0x41 && c <= 0x7A;
    if (letterOrBracket || std::memchr(moved, c, sizeof moved)) continue;
    EXPECT_EQ(Weight(static_cast<uint8_t>(c)), c) << c;
  }
  EXPECT_EQ(Weight('@'), 0x40);
  EXPECT_EQ(Weight('{'), 0x7B);
}

}  // namespace
}  // namespace brennic
