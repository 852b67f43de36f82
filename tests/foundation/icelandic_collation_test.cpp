/*
 * Pins Icelandic text order for UTF-16 strings, 8-bit strings, single character weights and byte
 * keys, which have to agree on Icelandic words. Case is ignored for Icelandic letters, and an
 * accented letter such as Á sorts between its base letter and the next one. The remaining tests
 * cover trimmed and length-limited comparison and the raising of letters to capitals.
 */
#include "foundation/icelandic_collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brennic {
namespace {

// Letters outside the alphabet are not folded: ä is 0xE4 and Ä is 0xC4, so they compare by code
// and give 1, while á and Á are equal.
TEST(CompareTextIcelandic, OrdersByTheIcelandicAlphabet) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int expected;
  } cases[] = {
      {u"abc", u"ABC", 0},   {u"a", u"á", -1},          {u"z", u"þ", -1},
      {u"Ö", u"[", -1},      {u"", u"a", -1},           {u"ä", u"Ä", 1},
      {u"ár", u"ÁR", 0},     {u"Ábyrgð", u"Abyrgð", 1}, {u"Ábyrgð", u"Bátur", -1},
      {u"Þ", u"Ö", -1},      {u"Æ", u"Ö", -1},          {u"Þ", u"Æ", -1},
      {u"d", u"ð", -1},      {u"ð", u"e", -1},          {u"y", u"ý", -1},
      {u"ý", u"z", -1},      {u"abc", u"ab", 1},        {u" ", u"0", -1},
      {u"9", u"A", -1},      {u"`", u"{", -1},          {u"Ö", u"Ä", -1},
      {u"ÿ", u"\u0100", -1}, {u"\u20AC", u"Ä", 1},  // € above Latin-1 weighs its code
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareTextIcelandic(c.a, c.b), c.expected) << ToUtf8(c.a) << " vs " << ToUtf8(c.b);
    EXPECT_EQ(CompareTextIcelandic(c.b, c.a), -c.expected);
    // The 8-bit twin agrees wherever both forms hold the characters the same way.
    if (c.a[0] != u'\u20AC' && c.b[0] != u'\u0100') {
      // Testing the first character is enough, because € and U+0100 stand alone in their texts.
      EXPECT_EQ(CompareTextIcelandicShort(ToAnsi(c.a), ToAnsi(c.b)), c.expected) << ToUtf8(c.a);
    }
  }
}

TEST(CompareTextIcelandic, LongTextsAreComparedToTheirEnd) {
  // 40000 units exceed 32767, so a signed 16-bit index could not reach the last unit, the one
  // place where the texts differ.
  String a(40000, u'a'), b(40000, u'a');
  b.back() = u'b';
  EXPECT_EQ(CompareTextIcelandic(a, b), -1);
  EXPECT_EQ(CompareTextIcelandic(a, a + u"a"), -1);
}

// Both cases share one weight, from a at 65 to ö at 100. That is ten more places than A to Z need,
// so the backtick moves from 96 to 106.
TEST(IcelandicSortWeight, MovesLettersAndKeepsOtherCodes) {
  EXPECT_EQ(IcelandicSortWeight('7'), '7');
  EXPECT_EQ(IcelandicSortWeight(' '), ' ');
  EXPECT_EQ(IcelandicSortWeight('{'), 123);
  EXPECT_EQ(IcelandicSortWeight('a'), 65);
  EXPECT_EQ(IcelandicSortWeight(0xC1), 66);   // Á
  EXPECT_EQ(IcelandicSortWeight(0xF6), 100);  // ö
  EXPECT_EQ(IcelandicSortWeight('`'), 106);
  EXPECT_EQ(IcelandicSortWeight(0xC4), 196);  // Ä keeps its code
  EXPECT_EQ(IcelandicSortWeightW(u'þ'), 98);
  EXPECT_EQ(IcelandicSortWeightW(u'\u0160'), 0x0160);  // Š
}

TEST(IcelandicSortWeight, TwinsDifferForWindowsCharacters) {
  // € Š Œ are 0x80 0x8A 0x8C in cp1252 and far above Latin-1 in UTF-16: the 8-bit order puts
  // them before Ä, the UTF-16 order after it.
  for (char16_t c : {u'\u20AC', u'\u0160', u'\u0152'}) {
    const String wide(1, c);
    EXPECT_EQ(CompareTextIcelandic(wide, u"Ä"), 1);
    EXPECT_EQ(CompareTextIcelandicShort(ToAnsi(wide), ToAnsi(u"Ä")), -1);
  }
}

TEST(IcelandicSortKeyShort, ByteOrderOfKeysIsTheIcelandicOrder) {
  std::vector<String> words = {u"Örn",  u"bátur", u"Ábyrgð", u"abyrgð", u"Þór", u"Æsa",
                               u"Zeta", u"ýsa",   u"Ýr",     u"eitt",   u"Ðað", u"dagur"};
  auto byKey = words, byCompare = words;
  std::sort(byKey.begin(), byKey.end(), [](const String& a, const String& b) {
    return IcelandicSortKeyShort(ToAnsi(a)) < IcelandicSortKeyShort(ToAnsi(b));
  });
  // No two words weigh the same, so there is one correct order and the unstable std::sort above
  // must give it too.
  std::stable_sort(byCompare.begin(), byCompare.end(),
                   [](const String& a, const String& b) { return CompareTextIcelandic(a, b) < 0; });
  EXPECT_EQ(byKey, byCompare);
  EXPECT_EQ(byCompare.front(), u"abyrgð");
  EXPECT_EQ(byCompare.back(), u"Örn");
}

TEST(CompareTrimmedShort, IgnoresOuterSpacesOnly) {
  EXPECT_EQ(CompareTrimmedShort("  abc ", "ABC"), 0);
  EXPECT_EQ(CompareTrimmedShort("a b", "ab"), -1);
  EXPECT_EQ(CompareTrimmedShort("   ", ""), 0);
}

// The number is the last index compared, counted from zero: 1 covers "ab" and stops before X and
// Y, 2 reaches them.
TEST(StrLCompIcelandic, ComparesUpToTheLastIndex) {
  EXPECT_EQ(StrLCompIcelandic("Nei", "n", 0), 0);  // the stored flag test
  EXPECT_EQ(StrLCompIcelandic("F", "N", 0), -1);
  EXPECT_EQ(StrLCompIcelandic("ab", "ab", 10), 0);  // both end at the same place
  EXPECT_EQ(StrLCompIcelandic("ab", "abc", 10), -1);
  EXPECT_EQ(StrLCompIcelandic("abX", "abY", 1), 0);
  EXPECT_EQ(StrLCompIcelandic("abX", "abY", 2), -1);
}

TEST(UpperCaseShort, RaisesIcelandicLettersOnly) {
  EXPECT_EQ(UpperCaseShort(ToAnsi(u"áðþæöøüèÿz")), ToAnsi(u"ÁÐÞÆÖØüèÿZ"));
  // ÷ lies between ö (0xF6) and ø (0xF8), so lowering that whole range by 0x20 would wrongly turn
  // it into ×.
  EXPECT_EQ(UpCaseIcelandic(static_cast<uint8_t>(0xF7)), 0xF7);  // ÷ has no capital
}

}  // namespace
}  // namespace brennic
