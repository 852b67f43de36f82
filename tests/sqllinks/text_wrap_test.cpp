/*
 * Checks line wrapping, the grouping of text lines into memos, and the shortening of outside
 * customer numbers. Words() makes wrappable input of an exact length and Lines() cuts a result at
 * its CRLFs, so the tests can measure each line and rejoin the text.
 */
#include "sqllinks/text_wrap.h"

#include <gtest/gtest.h>

#include "sqllinks/evatic_order_import.h"

namespace brennic {
namespace {

// Words of ten characters (nine letters and a blank) up to length.
String Words(char16_t letter, size_t length) {
  // Indexes 9, 19, 29 and so on become blanks, so a length that is a multiple of ten ends in a
  // blank.
  String text;
  while (text.size() < length) text += (text.size() % 10 == 9) ? u' ' : letter;
  return text;
}

std::vector<String> Lines(const String& text) {
  std::vector<String> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(u"\r\n", start)) != String::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // The rest after the last break is a line too: text without a break gives one line, and empty
  // text gives one empty line.
  lines.push_back(text.substr(start));
  return lines;
}

TEST(TextWrap, BreaksAfterBlankHyphenOrTabAndKeepsExistingBreaks) {
  EXPECT_EQ(WrapText(u"aaa bbb", 5), u"aaa \r\nbbb");
  EXPECT_EQ(WrapText(u"aaa-bbb", 5), u"aaa-\r\nbbb");
  EXPECT_EQ(WrapText(u"aaa\tbbb", 5), u"aaa\t\r\nbbb");
  // Of the four blanks two fill the line up to width 5, and the two at the break are dropped.
  EXPECT_EQ(WrapText(u"aaa    bbb", 5), u"aaa  \r\nbbb");
  EXPECT_EQ(WrapText(u"ab\r\ncd ef", 5), u"ab\r\ncd ef");
  EXPECT_EQ(WrapText(u"abcdefgh ij", 5), u"abcdefgh \r\nij");
  // Blanks between single quotes are no break points, so the quoted part stays whole beyond the
  // width.
  EXPECT_EQ(WrapText(u"'a b c d' e", 5), u"'a b c d' \r\ne");
  EXPECT_EQ(WrapText(u"short", 110), u"short");
}

TEST(TextWrap, TextLineMemosSplitAtTwoThousandAndBreakAfterShortDescriptions) {
  const String long1500 = Words(u'a', 1500);
  const std::vector<String> three1500 = {long1500, Words(u'b', 1500), Words(u'c', 1500)};
  // Any two of these texts make 3000 characters, over the limit of 2000, so each gets a memo of
  // its own.
  const std::vector<String> memos = TextLineMemos(three1500);
  ASSERT_EQ(memos.size(), 3u);
  EXPECT_EQ(memos[0], three1500[0]);
  EXPECT_EQ(memos[1], three1500[1]);
  for (const String& line : Lines(memos[2])) EXPECT_LE(line.size(), 110u);

  const std::vector<String> three600 = {Words(u'a', 600), Words(u'b', 600), Words(u'c', 600)};
  const std::vector<String> one = TextLineMemos(three600);
  ASSERT_EQ(one.size(), 1u);
  String joined;
  for (const String& line : Lines(one[0])) {
    EXPECT_LE(line.size(), 110u);
    joined += line;
  }
  // The 1800 characters fit one memo, and rejoining its lines shows that wrapping added breaks but
  // lost no character.
  EXPECT_EQ(joined, three600[0] + three600[1] + three600[2]);

  EXPECT_EQ(TextLineMemos({u"a", u"b"}), std::vector<String>{u"a\r\nb"});
  // After a description of 300 characters the next text follows on without a line break, unlike
  // after the short one above.
  EXPECT_EQ(TextLineMemos({u"a", Words(u'x', 300), u"b"}).front().find(u"\r\nb"), String::npos);
  EXPECT_TRUE(TextLineMemos({}).empty());
}

TEST(EvaticOrderImportRules, OutsideCustomerNumbers) {
  // Only the twelve-digit number ending in 00 loses its last two digits; 10, 11 or 13 digits, or
  // another ending, leave the number unchanged.
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"123456789000", u"1234567890"},
      {u"1234567890001", u"1234567890001"},
      {u"12345678900", u"12345678900"},
      {u"1234567890", u"1234567890"},
      {u"123456789011", u"123456789011"},
  };
  for (const auto& [outside, company] : cases) EXPECT_EQ(EvaticCustomerNumber(outside), company);
}

}  // namespace
}  // namespace brennic
