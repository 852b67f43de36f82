/*
 * Pins down the edge cases of the small text helpers: padding, alignment, trimming, digit and path
 * extraction, and copying to and from character arrays. The helpers are called directly with
 * literal input and share no state between tests. Results of the short-string forms are cut at 255
 * characters.
 */
#include "foundation/text_helpers.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(TextHelpers, PaddingAndAlignment) {
  // Inner blanks go as well as outer ones: " 12 3" becomes "123" and is then filled to five
  // digits.
  EXPECT_EQ(ZeroPadShort(" 12 3", 5), "00123");
  EXPECT_EQ(ZeroPadShort("123456", 4), "123456");
  EXPECT_EQ(ZeroPad("7", 3), "007");
  EXPECT_EQ(ZeroPadRightShort("7 ", 3), "700");
  // The sign counts towards the width and the zeros go in front of it, so "-5" gets two zeros.
  EXPECT_EQ(IntToZeroPad(-5, 4), "00-5");
  EXPECT_EQ(IntToZeroPadded(42, 1), "42");
  EXPECT_EQ(RightAlignShort("abc  ", 5), "  abc");
  // Text that is too long loses its start when right-aligned and its end when left-aligned.
  EXPECT_EQ(RightAlignShort("abcdef", 3), "def");
  EXPECT_EQ(LeftAlignShort("abcdef", 3), "abc");
  EXPECT_EQ(LeftAlignShort("ab", 4), "ab  ");
  EXPECT_EQ(PadRightCharShort("", 10, '*'), "**********");
  EXPECT_EQ(StringOfCharShort('7', 3), "777");
  EXPECT_EQ(ReverseShort("abc"), "cba");
}

TEST(TextHelpers, ShortResultsStopAt255) {
  const AnsiStr longText(300, 'x');
  EXPECT_EQ(LeftAlignShort("a", 400).size(), 255u);
  EXPECT_EQ(StringOfCharShort('x', 300).size(), 255u);
  EXPECT_EQ(ReverseShort(longText).size(), 255u);
}

TEST(TextHelpers, TrimAndRemove) {
  EXPECT_EQ(TrimChar(u"xxabxx", u'x'), u"ab");
  EXPECT_EQ(TrimLeftChar(u"00120", u'0'), u"120");
  EXPECT_EQ(TrimRightChar(u"00120", u'0'), u"0012");
  EXPECT_EQ(RemoveChar(u" I S ", u' '), u"IS");
  EXPECT_EQ(TrimCharShort("**a*b**", '*'), "a*b");
  EXPECT_EQ(TrimChar(u"xxxx", u'x'), u"");
}

TEST(TextHelpers, SmallConversions) {
  EXPECT_EQ(RightStr(u"abcdef", 2), u"ef");
  EXPECT_EQ(RightStr(u"ab", 5), u"ab");
  EXPECT_EQ(CountChar(u"a.b.c", u'.'), 2);
  EXPECT_TRUE(ContainsDigit(u"ab3"));
  EXPECT_FALSE(ContainsDigit(u"abc"));
  EXPECT_EQ(BoolToShortStr(true), "true");
  EXPECT_EQ(BoolToShortStr(false), "false");
  EXPECT_EQ(ExtractDecimalPart(" 12,50 "), "50");
  EXPECT_EQ(ExtractDecimalPart("1.234,5"), "5");
  EXPECT_EQ(ExtractDecimalPart("12."), "");
  // Without a decimal comma the whole trimmed text comes back, but a comma with nothing after it
  // gives an empty result.
  EXPECT_EQ(ExtractDecimalPart(" 12 "), "12");
  EXPECT_EQ(ExtractFilePathShort("GECOMP.DAT"), "");
  EXPECT_EQ(ExtractFilePathShort("C:\\data\\GECOMP.DAT"), "C:\\data\\");
  EXPECT_EQ(ExtractFilePathShort("/data/x/GECOMP.DAT"), "/data/x/");
}

TEST(TextHelpers, CharArraysAlwaysEndWithZero) {
  char buffer[4];
  // Four bytes hold three characters and the closing zero, so "abcdef" is cut to "abc".
  ShortToCharArray("abcdef", buffer, sizeof buffer);
  EXPECT_EQ(AnsiStr(buffer), "abc");
  ShortToCharArray("a", buffer, sizeof buffer);
  // The buffer held "abc" before this call, so a zero here proves that the terminator follows the
  // shorter text directly.
  EXPECT_EQ(buffer[1], 0);
  EXPECT_EQ(buffer[3], 0);
  const AnsiStr longText(300, 'y');
  EXPECT_EQ(CharArrayToShort(longText.c_str()).size(), 255u);
  std::vector<uint8_t> bytes;
  AnsiStringToBytes("\xFE\x01", bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFE, 0x01}));
}

}  // namespace
}  // namespace brennic
