#include "platform/string_functions.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(StringFunctions, TrimTakesControlCharactersAsBlanks) {
  EXPECT_EQ(Trim(u" \t\r\nabc d\x01 "), u"abc d");
  EXPECT_EQ(Trim(u" \n "), u"");
  EXPECT_EQ(Trim(u"\u00A0x\u00A0"), u"\u00A0x\u00A0");  // a no-break space is not a blank
}

TEST(StringFunctions, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase(u"vq.ini þór"), u"VQ.INI þóR");
  EXPECT_EQ(LowerCase(u"GECOMP.DAT Þ"), u"gecomp.dat Þ");
}

}  // namespace
}  // namespace brennic
