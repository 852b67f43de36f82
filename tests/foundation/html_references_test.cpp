/*
 * Checks the conversion of text to HTML character references and back with tables of pairs, then
 * by a round trip. The directions are not exact inverses: a line feed becomes a break tag, and
 * that tag is not turned back.
 */
#include "foundation/html_references.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(HtmlReferences, TextToHtml) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"a  b", u"a&nbsp;&nbsp;b"},
      {u"\u00A0", u"\u00A0"},
      {u"\"&<>", u"&quot;&amp;&lt;&gt;"},
      {u"Þóra\nÖrn\r", u"&THORN;&oacute;ra</br>&Ouml;rn\r"},
      {u"¡­×÷ßÿ", u"&iexcl;&shy;&times;&divide;&szlig;&yuml;"},
      {u"€ž", u"€ž"},
  };
  for (const auto& [text, html] : cases) EXPECT_EQ(TextToHtml(text), html) << ToUtf8(text);
}

TEST(HtmlReferences, HtmlToText) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"&quot;x&quot;", u"\"x\""},
      {u"&nbsp;", u" "},
      {u"&amp;lt;", u"&lt;"},  // a produced "&" starts no new reference
      {u"&#193;&#254;&#160;", u"Áþ "},
      {u"&#65;", u"&#65;"},
      {u"</br>", u"</br>"},
      {u"&Auml;&auml;", u"Ää"},
      {u"&AUML;&bogus;&amp", u"&AUML;&bogus;&amp"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(HtmlToText(html), text) << ToUtf8(html);
  // The numeric-only conversion must leave the named reference as it is.
  EXPECT_EQ(HtmlNumericToText(u"&#208;&amp;&#240;"), u"Ð&amp;ð");
}

TEST(HtmlReferences, EveryCharacterOfTheTableComesBack) {
  String all = u"\"&<> ";
  for (char16_t c = 0xA1; c <= 0xFF; ++c) all += c;
  const String html = TextToHtml(all);
  // Four markup characters, the space and the 95 codes from 0xA1 to 0xFF give one reference each:
  // 4 + 1 + 95 = 100.
  EXPECT_EQ(std::count(html.begin(), html.end(), u'&'), 100);
  EXPECT_EQ(HtmlToText(html), all);
}

}  // namespace
}  // namespace brennic
