/*
 * Covers helpers that take delimited text apart and build it up, replace text without regard to
 * case, join accents to their vowels and compose a name line. The token functions shorten the text
 * they are given, so repeated calls walk through a list. Quoting depends on the country's list
 * separator, which is why those tests set a country first.
 */
#include "foundation/token_texts.h"

#include <gtest/gtest.h>

#include "support/scoped_country.h"

namespace brennic {
namespace {

struct TokenCase {
  const char16_t* text;
  char separator;
  const char16_t* token;
  const char16_t* rest;
};

TEST(TokenTexts, ExtractQuotedToken) {
  test_support::ScopedCountry iceland(u"IS");  // the list separator is ";"
  const TokenCase cases[] = {
      {u"\"a;b\";c", ';', u"a;b", u"c"},
      {u"\"say \"\"hi\"\"\";c", ';', u"say \"hi\"", u"c"},
      {u" a ; b ", ';', u"a", u" b "},
      {u" b ", ';', u" b ", u""},  // the last token keeps its blanks
      {u"", ';', u"", u""},
      {u"\"a,b\",c", ',', u"\"a", u"b\",c"},  // quotes only for the list separator
      {u"\"a;b", ';', u"\"a", u"b"},
      {u"\";x", ';', u"\"", u"x"},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    String text = c.text;
    String token;
    // Both arguments are outputs: the token is filled in, and the text keeps what follows the
    // separator. An unclosed quote is treated as an ordinary character, so "a;b with only an
    // opening quote splits at the semicolon.
    ExtractQuotedToken(text, c.separator, token);
    EXPECT_EQ(token, c.token);
    EXPECT_EQ(text, c.rest);
  }
}

TEST(TokenTexts, ShortAndTrimmedForms) {
  test_support::ScopedCountry iceland(u"IS");
  AnsiStr text = "\"x;y\";abcdef";
  AnsiStr token;
  // The limit of 3 applies to the token and to the rest alike: "abcdef" is left as "abc".
  ExtractTokenShort(text, 3, ';', token);
  EXPECT_EQ(token, "x;y");
  EXPECT_EQ(text, "abc");

  String wide = u"\"a;b\";c";
  String wideToken;
  // This form gives quotes no meaning even with the list separator, so it cuts inside "a;b".
  ExtractTrimmedToken(wide, u';', wideToken);
  EXPECT_EQ(wideToken, u"\"a");
  EXPECT_EQ(wide, u"b\";c");
}

TEST(TokenTexts, AddToDelimitedText) {
  struct Case {
    const char16_t* text;
    const char16_t* addition;
    bool always;
    const char16_t* result;
  } cases[] = {
      {u"", u"12", false, u"12"},           {u"1;2", u"", false, u"1;2"},
      {u"123;4", u"12", false, u"123;4"},  // found inside a longer entry
      {u"123;4", u"12", true, u"123;4;12"}, {u"1;2", u"3", false, u"1;2;3"},
  };
  for (const auto& c : cases) {
    // The starting "?" shows that the result is overwritten even when nothing is added.
    String result = u"?";
    // Unless told to add always, the function looks for the addition anywhere in the text, so "12"
    // counts as present in "123;4".
    AddToDelimitedText(c.text, c.addition, u';', result, c.always);
    EXPECT_EQ(result, c.result) << ToUtf8(c.text) << " + " << ToUtf8(c.addition);
  }
}

TEST(TokenTexts, ReplaceTextIgnoreCase) {
  // Nothing is replaced here although case is ignored. In the two replacing cases below, the text
  // also contains the search text in its exact case.
  EXPECT_EQ(ReplaceTextIgnoreCase(u"ABC", u"b", u"x"), u"ABC");
  EXPECT_EQ(ReplaceTextIgnoreCase(u"aA", u"a", u"xy"), u"xyxy");
  EXPECT_EQ(ReplaceTextIgnoreCase(u"Þór þór", u"þór", u"Ás"), u"Ás Ás");
  EXPECT_EQ(ReplaceTextIgnoreCase(u"abc", u"", u"x"), u"abc");
}

TEST(TokenTexts, ComposeAcuteAccents) {
  const String acute(1, char16_t{0x0301});
  EXPECT_EQ(ComposeAcuteAccents(u"Jo" + acute + u"n"), u"Jón");
  EXPECT_EQ(ComposeAcuteAccents(u"A" + acute + u"sa" + acute), u"Ásá");
  EXPECT_EQ(ComposeAcuteAccents(u"Y" + acute + u"i" + acute), u"Ýí");
  // An accent with no vowel before it is dropped, whether it opens the text or follows a
  // consonant.
  EXPECT_EQ(ComposeAcuteAccents(acute + u"b" + acute + u"c"), u"bc");
  // € and ſ each come back as an underscore.
  EXPECT_EQ(ComposeAcuteAccents(u"x€ſ"), u"x__");
}

TEST(TokenTexts, ComposeAddressLine) {
  struct Case {
    int order;
    const char16_t* title;
    const char16_t* first;
    const char16_t* middle;
    const char16_t* surname;
    const char16_t* line;
  } cases[] = {
      {0, u"Dr.", u" Jón", u"Páll", u" Jónsson ", u"Dr. Jón Páll Jónsson"},
      {0, u"", u"Jón", u"", u"Jónsson", u"Jón Jónsson"},
      {1, u"Dr.", u"Jón", u"Páll", u" Jónsson ", u"Jónsson, Jón Páll Dr."},
      {1, u"", u" ", u"", u"Jónsson", u"Jónsson"},
      {1, u"", u"Jón", u"", u"", u"Jón"},
      {2, u"Dr.", u"Jón", u"", u"Jónsson", u""},
  };
  for (const Case& c : cases) {
    String line = u"?";
    // Order 0 writes title, first, middle and surname; order 1 puts the surname and a comma first
    // and the title last; order 2 gives an empty line. Blank parts leave no stray space or comma.
    ComposeAddressLine(c.title, c.first, c.middle, line, c.order, c.surname);
    EXPECT_EQ(line, c.line) << ToUtf8(c.line);
  }
}

}  // namespace
}  // namespace brennic
