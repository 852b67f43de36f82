/*
 * Checks splitting a code into its prefix and the digits at its end, and stepping that number up
 * or down while keeping its width.
 */
#include "foundation/trailing_numbers.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(TrailingNumbers, Split) {
  AnsiStr prefix, digits;
  EXPECT_TRUE(SplitTrailingNumber("  INV0099", prefix, 10, digits, 10));
  EXPECT_EQ(prefix, "INV");
  EXPECT_EQ(digits, "0099");
  EXPECT_FALSE(SplitTrailingNumber("INV", prefix, 10, digits, 10));
  EXPECT_EQ(prefix, "INV");
  EXPECT_EQ(digits, "");
  // Only the digits at the very end count: the parts are "A1B" and "23", and each is then cut to
  // its limit of one character.
  EXPECT_TRUE(SplitTrailingNumber("A1B23", prefix, 1, digits, 1));
  EXPECT_EQ(prefix, "A");
  EXPECT_EQ(digits, "2");
}

TEST(TrailingNumbers, StepUpAndDown) {
  struct Case {
    AnsiStr (*step)(const AnsiStr&, size_t);
    const char* text;
    size_t max;
    const char* expected;
  } cases[] = {
      {IncrementTrailingNumber, "INV099", 10, "INV100"},
      {IncrementTrailingNumber, "ABC9", 4, "ABC9"},  // ABC10 does not fit
      {IncrementTrailingNumber, "ABC9", 5, "ABC10"},
      {IncrementTrailingNumber, "ABC", 10, "ABC"},
      {IncrementTrailingNumber, "7", 10, "8"},
      {DecrementTrailingNumber, "INV100", 10, "INV099"},
      {DecrementTrailingNumber, "INV000", 10, "INV000"},
  };
  // ABC10 needs five characters, so with a limit of four the text comes back unchanged. 000
  // likewise stays, as there is no step below zero.
  for (const Case& c : cases) EXPECT_EQ(c.step(c.text, c.max), c.expected) << c.text;
  // The hyphen belongs to the prefix and is not read as a minus sign.
  EXPECT_EQ(DecrementTrailingNumberText(u"Reikn-10", 20), u"Reikn-09");
}

}  // namespace
}  // namespace brennic
