/*
 * Checks the random text makers by their form, since the values can't be known beforehand: length,
 * permitted characters, and enough variety over many draws. The variety checks are statistical,
 * with limits wide enough that chance should not fail them.
 */
#include "foundation/random_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace brennic {
namespace {

// An empty text passes, so the length is checked separately.
bool AllOf(const String& text, bool (*accept)(char16_t)) {
  for (char16_t c : text) {
    if (!accept(c)) return false;
  }
  return true;
}

bool IsUpperHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }
bool IsAlphaNumeric(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

TEST(RandomTexts, GuidLayout) {
  const String guid = NewGuidText();
  ASSERT_EQ(guid.size(), 36u);
  for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[i], u'-') << i;
  String digits;
  for (char16_t c : guid) {
    if (c != u'-') digits.push_back(c);
  }
  EXPECT_EQ(digits.size(), 32u);
  EXPECT_TRUE(AllOf(digits, IsUpperHex)) << ToUtf8(guid);
  EXPECT_NE(NewGuidText(), guid);
}

TEST(RandomTexts, HexNamesAndAlphaNumerics) {
  std::set<String> names;
  bool sawEight = false;
  for (int i = 0; i < 200; ++i) {
    const String name = RandomHexName();
    EXPECT_EQ(name.size(), 8u);
    EXPECT_TRUE(AllOf(name, IsUpperHex));
    names.insert(name);
    const String narrow = RandomHexText(7);
    // The argument is a minimum width: a value needing eight digits is not cut down to seven.
    EXPECT_TRUE(narrow.size() == 7 || narrow.size() == 8) << ToUtf8(narrow);
    sawEight = sawEight || narrow.size() == 8;
  }
  // Asking for 150 different names out of 200 leaves room for chance repeats.
  EXPECT_GT(names.size(), 150u);
  EXPECT_TRUE(sawEight);  // 0x10000000 and above need all eight digits

  const String text = RandomAlphaNumeric(300);
  EXPECT_EQ(text.size(), 300u);
  EXPECT_TRUE(AllOf(text, IsAlphaNumeric));
  // With 300 evenly drawn characters, a text lacking digits, the smallest group, is practically
  // impossible.
  bool lower = false, upper = false, digit = false;
  for (char16_t c : text) {
    lower = lower || (c >= u'a' && c <= u'z');
    upper = upper || (c >= u'A' && c <= u'Z');
    digit = digit || (c >= u'0' && c <= u'9');
  }
  EXPECT_TRUE(lower && upper && digit);
  EXPECT_EQ(RandomAlphaNumeric(0), u"");
}

}  // namespace
}  // namespace brennic
