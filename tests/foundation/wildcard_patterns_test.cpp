#include "foundation/wildcard_patterns.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace brennic {
namespace {

TEST(WildcardPatterns, Convert) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"AB*", u"AB.*"},
      {u"A?C", u"A.C"},
      {u"*", u".*"},
      {u"a[b]c", u"a\\[b\\]c"},
      {u"[ab]", u"[ab]"},  // first and last stay as they are
      {u"a{2}b", u"a\\{2\\}b"},
      {u"x'(a)'y", u"x'\\(a\\)'y"},  // parentheses only inside quotes
      {u"x(a)y", u"x(a)y"},
      {u"a\\*b", u"a\\*b"},  // "\" keeps the next character
      {u"a\\[b", u"a\\[b"},
  };
  for (const auto& [pattern, converted] : cases) {
    String text = pattern;
    ConvertWildcardText(text);
    EXPECT_EQ(text, converted) << ToUtf8(pattern);
  }
}

TEST(WildcardPatterns, MatchWholeValueIgnoringCase) {
  struct Case {
    const char16_t* pattern;
    const char16_t* value;
    bool converted;
    bool match;
  } cases[] = {
      {u"AB*", u"abc", false, true},     {u"AB*", u"xabc", false, false},
      {u"A?C", u"aBc", false, true},     {u"A?C", u"ABBC", false, false},
      {u"ÞÓR*", u"þórður", false, true}, {u"a[1]*", u"a[1]x", false, true},
      {u"AB.*", u"ABZ", true, true},     {u"A.C", u"A.C", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardToRegex(c.pattern, c.value, c.converted), c.match)
        << ToUtf8(c.pattern) << " ~ " << ToUtf8(c.value);
  }
  EXPECT_THROW(WildcardToRegex(u"a(*", u"a", false), Exception);
  // A pattern that would backtrack for ages over a record value is stopped, not run to the end.
  const String longValue = String(60, u'a') + u"cb";
  EXPECT_THROW(WildcardToRegex(u"(a|aa)*(a|aa)*(a|aa)*(a|aa)*b", longValue, true), Exception);
}

}  // namespace
}  // namespace brennic
