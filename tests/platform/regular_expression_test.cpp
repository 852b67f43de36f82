#include "platform/regular_expression.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace brennic {
namespace {

TEST(RegularExpression, MatchesUtf16TextWithOptionalCaseFolding) {
  EXPECT_TRUE(RegExIsMatch(u"Þórður", u"^þór", {.ignoreCase = true}));
  EXPECT_FALSE(RegExIsMatch(u"Þórður", u"^þór"));
  EXPECT_TRUE(RegExIsMatch(u"a1b", u"[0-9]"));
  EXPECT_FALSE(RegExIsMatch(u"ab", u"^a$"));
  // An unpaired surrogate in the subject does not stop the match of the valid part.
  EXPECT_TRUE(RegExIsMatch(String(u"ab") + char16_t{0xD800}, u"ab"));
  EXPECT_THROW(RegExIsMatch(u"a", u"(a"), Exception);
}

// A pattern that backtracks without end is stopped at the limit instead of running on.
TEST(RegularExpression, MatchLimitStopsRunawayBacktracking) {
  const String subject = String(40, u'a') + u"cb";  // a "b" to find defeats the quick check
  const String pattern = u"^(a|aa)*(a|aa)*(a|aa)*b$";
  EXPECT_THROW(RegExIsMatch(subject, pattern, {.matchLimit = 10000}), Exception);
  EXPECT_TRUE(RegExIsMatch(u"aab", pattern, {.matchLimit = 10000}));
}

// Every match is replaced, groups are put back by number, and a result longer than the
// subject is not cut.
TEST(RegularExpression, ReplaceRewritesEveryMatchWithItsGroups) {
  EXPECT_EQ(RegExReplace(u"a=1 b=2", u"(\\w)=(\\d)", u"${2}:${1}"), u"1:a 2:b");
  EXPECT_EQ(RegExReplace(u"Þá þá", u"þá", u"x", {.ignoreCase = true}), u"x x");
  EXPECT_EQ(RegExReplace(u"abc", u"z", u"y"), u"abc");
  EXPECT_EQ(RegExReplace(String(100, u'a'), u"a", u"bbb"), String(300, u'b'));
  EXPECT_THROW(RegExReplace(u"a", u"(a", u"b"), Exception);
  EXPECT_THROW(RegExReplace(u"a", u"(a)", u"${3}"), Exception);
  EXPECT_THROW(RegExReplace(String(40, u'a') + u"cb", u"^(a|aa)*(a|aa)*(a|aa)*b$", u"",
                            {.matchLimit = 10000}),
               Exception);
}

}  // namespace
}  // namespace brennic
