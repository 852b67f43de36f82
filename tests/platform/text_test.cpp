/*
 * Checks the two codecs between byte strings and UTF-16 text. The cp1252 codec must give every
 * byte a unit of its own, so that any bytes can pass through text and come back unchanged. The
 * UTF-8 codec instead replaces what it cannot decode.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(AnsiCodec, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const String wide = FromAnsi(all);
  ASSERT_EQ(wide.size(), 256u);
  EXPECT_EQ(ToAnsi(wide), all);
  // The codec is a bijection: no two bytes share a unit.
  for (int a = 0; a < 256; ++a)
    for (int b = a + 1; b < 256; ++b) ASSERT_NE(wide[a], wide[b]) << a << " " << b;
}

TEST(AnsiCodec, MapsTheWindowsCharacters) {
  // 0x81 has no character in cp1252; it maps to the unit of the same value, which keeps the round
  // trip whole.
  struct Case {
    uint8_t byte;
    char16_t unit;
  } cases[] = {{0x80, u'€'}, {0x8A, u'Š'}, {0x8C, u'Œ'}, {0x9F, u'Ÿ'}, {0xDE, u'Þ'},
               {0xFE, u'þ'}, {0xD0, u'Ð'}, {0xF0, u'ð'}, {0xE6, u'æ'}, {0x81, 0x0081}};
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiCharToWide(c.byte), c.unit);
    EXPECT_EQ(ToAnsi(String(1, c.unit)), std::string(1, static_cast<char>(c.byte)));
  }
}

TEST(AnsiCodec, UnmappableBecomesQuestionMark) {
  EXPECT_EQ(ToAnsi(u"a\u0100b\u4E2D"), "a?b?");
  EXPECT_EQ(ToAnsi(u"\U0001F600"), "??");  // a surrogate pair is two units
}

TEST(Utf8, RoundTripsAndReplacesInvalidInput) {
  const String text = u"Villa við gagnabreytingu € \U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_TRUE(IsValidUtf8(ToUtf8(text)));
  EXPECT_FALSE(IsValidUtf8("\xE9t\xE9"));  // cp1252 bytes are not UTF-8
  EXPECT_EQ(FromUtf8("a\xFF" "b"), u"a\uFFFDb");
  // Each byte that fails to decode gives its own U+FFFD, here two for two bytes.
  EXPECT_EQ(FromUtf8("\xE2\x82"), u"\uFFFD\uFFFD");  // truncated sequence
  EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong form
  // A lone surrogate has no UTF-8 form, so the three bytes of U+FFFD are written for it.
  EXPECT_EQ(ToUtf8(String(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace brennic
