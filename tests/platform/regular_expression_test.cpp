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

}  // namespace
}  // namespace brennic
