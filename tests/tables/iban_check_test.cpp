// The IBAN test by the ISO rule: each number with the tests it fails, and the pieces it is made of.
#include "tables/ge/iban_check.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/text.h"

namespace brennic {
namespace {

using F = IbanFailure;

// The failures are compared as a whole vector, so their order counts too: country, then length or
// check digits, with the checksum last.
TEST(IbanCheck, EachNumberFailsExactlyItsTests) {
  struct Case {
    const char* name;
    const char16_t* iban;
    std::vector<IbanFailure> failures;
  };
  // A country that isn't listed has no length to compare with, so it fails the length test as
  // well. Letters are not folded, which makes "is" unlisted. The number ending in "-" still has
  // its 26 characters and therefore fails the checksum alone.
  const Case cases[] = {
      {"a valid Icelandic IBAN", u"IS140159260076545510730339", {}},
      {"trailing blanks are not counted", u"IS140159260076545510730339  ", {}},
      {"check digits 00", u"IS000159260076545510730339", {F::kCheckDigits, F::kChecksum}},
      {"lower-case country letters", u"is140159260076545510730339",
       {F::kCountry, F::kLength, F::kChecksum}},
      {"a Danish IBAN", u"DK5000400440116243", {}},
      {"a character outside A-Z and 0-9", u"IS14015926007654551073033-", {F::kChecksum}},
      {"one digit short", u"IS14015926007654551073033", {F::kLength, F::kChecksum}},
      {"an unlisted country", u"XX140159260076545510730339",
       {F::kCountry, F::kLength, F::kChecksum}},
      {"empty", u"", {F::kCountry, F::kLength, F::kChecksum}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IbanFailures(c.iban), c.failures);
  }
}

TEST(IbanCheck, TheCountryListHasOneLengthPerCountry) {
  std::set<String> codes;
  for (const IbanCountry& country : IbanCountries()) {
    EXPECT_EQ(String(country.code).size(), 2u) << ToUtf8(country.code);
    // insert returns false in second for a code already in the set, so a country listed twice
    // fails here with its code shown.
    EXPECT_TRUE(codes.insert(country.code).second) << ToUtf8(country.code);
  }
  EXPECT_EQ(IbanCountries().size(), 86u);
  // The result is a position counted from 1, which leaves 0 free for "not found"; 86 is the last
  // entry.
  EXPECT_EQ(FindIbanCountry(u"AD"), 1);
  EXPECT_EQ(FindIbanCountry(u"XK"), 86);
  EXPECT_EQ(FindIbanCountry(u"Denmark"), 0);
}

TEST(IbanCheck, TheRemainderIsWorkedThroughInChunks) {
  // Longer than any integer: 10^30 mod 97 is 85.
  EXPECT_EQ(IbanMod97(u"1000000000000000000000000000001"), 85 + 1);
  // The edges of the remainder: 96 is the largest possible, 97 wraps to 0, and an empty text gives
  // 0 and no error.
  EXPECT_EQ(IbanMod97(u"96"), 96);
  EXPECT_EQ(IbanMod97(u"97"), 0);
  EXPECT_EQ(IbanMod97(u""), 0);
}

}  // namespace
}  // namespace brennic
