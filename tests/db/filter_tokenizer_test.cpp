// The filter tokenizer: which kind each piece of text reads as, and where a scan gives up.
#include <gtest/gtest.h>

#include <vector>

#include "db/filter/filter_tokenizer.h"

namespace brennic {
namespace {

std::vector<int> KindsOf(const String& text) {
  TParser parser(text);
  std::vector<int> kinds;
  for (int guard = 0; guard < 20; ++guard) {
    const int kind = parser.NextToken();
    kinds.push_back(kind);
    if (kind == tkEnd || kind == tkError) break;
  }
  return kinds;
}

TEST(FilterTokenizer, KindsOfTokens) {
  struct Case {
    const char16_t* text;
    std::vector<int> kinds;
  } cases[] = {
      {u"Amount >= 100", {tkIdentifier, tkRelational, tkInteger, tkEnd}},
      {u"Þóra_2 <> -5", {tkIdentifier, tkRelational, tkInteger, tkEnd}},
      {u"01.02.2024 1.2.24", {tkDate, tkDate, tkEnd}},
      // A three-digit year is no date: the decimal 1.2, then "." and 202.
      {u"1.2.202", {tkDecimal, tkDot, tkInteger, tkEnd}},
      {u"1,5 -2.25", {tkDecimal, tkDecimal, tkEnd}},
      {u"9:30 14:15:30", {tkTime, tkTime, tkEnd}},
      {u"1..5", {tkInteger, tkDotDot, tkInteger, tkEnd}},
      {u"12ab $42 #65", {tkDigitWord, tkInteger, tkCharCode, tkEnd}},
      {u"'it''s' 'a\\'b'", {tkString, tkString, tkEnd}},
      {u"( ) [ ] , ; ^ @ + * / := :", {tkOpen, tkClose, tkBracketOpen, tkBracketClose, tkComma,
                                      tkSemicolon, tkCaret, tkAt, tkPlus, tkStar, tkSlash,
                                      tkAssign, tkColon, tkEnd}},
      {u"< > = <= >= ><", {tkRelational, tkRelational, tkRelational, tkRelational, tkRelational,
                           tkRelational, tkEnd}},
      {u"{a} (* b *) x // rest\ny", {tkIdentifier, tkLineComment, tkIdentifier, tkEnd}},
      // Two comments back to back: the second is read as text.
      {u"{a}{b}", {tkError}},
      {u"{never closed", {tkError}},
      {u"a << b", {tkIdentifier, tkError}},
      {u"a => b", {tkIdentifier, tkError}},
      {u"'open", {tkError}},
      {u"'\u20AC'", {tkError}},  // above 255
      {u"'tab\tok'", {tkString, tkEnd}},
      {u"$x", {tkError}},
      {u"a ! b", {tkIdentifier, tkError}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindsOf(c.text), c.kinds) << ToUtf8(c.text);
  }
}

TEST(FilterTokenizer, TokenTextsAndPositions) {
  TParser parser(u"  Name   LIKE 'J*'");
  EXPECT_EQ(parser.NextToken(), tkIdentifier);
  EXPECT_EQ(parser.TokenStartIndex(), 3);
  EXPECT_EQ(parser.TokenString(), u"Name");
  EXPECT_EQ(parser.NextToken(), tkIdentifier);
  EXPECT_EQ(parser.TokenLastString(), u"Name");  // the blanks after it dropped
  EXPECT_EQ(parser.TokenLookAHead(), tkString);
  EXPECT_EQ(parser.TokenString(), u"");  // the start moved on, the read position did not
  EXPECT_EQ(parser.NextToken(), tkString);
  EXPECT_EQ(parser.TokenString(), u"'J*'");
  EXPECT_EQ(parser.NextToken(), tkEnd);
  EXPECT_EQ(parser.CurrentChar(), kEndChar);
  EXPECT_EQ(parser.NextToken(), tkEnd);

  TParser failed(u"a ~ b");
  failed.NextToken();
  EXPECT_EQ(failed.NextToken(), tkError);
  EXPECT_EQ(failed.TokenString(), u"");
  EXPECT_EQ(failed.NextToken(), tkError);  // an error stays
  EXPECT_EQ(failed.CurrentChar(), kEndChar);
}

}  // namespace
}  // namespace brennic
