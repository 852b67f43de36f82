/*
 * Checks identity numbers against the rule of the installation country, which is switched for each
 * case. IS, DK and SE have digit rules, GB and US accept the texts tried here, and FO, which has
 * no rule, refuses a number that IS accepts.
 */
#include "foundation/id_numbers.h"

#include <gtest/gtest.h>

#include "support/scoped_country.h"

namespace brennic {
namespace {

using test_support::ScopedCountry;

// The plain and strict results differ in one case, the all-zero IS number, which only the strict
// check refuses.
struct IdCase {
  const char* country;
  const char* number;
  bool valid;
  bool strict;
};

TEST(IdNumbers, ValidatedByTheInstallationCountry) {
  // For IS the ninth digit is the check digit: 12017411 with weights 3 2 7 6 5 4 3 2 sums to 69,
  // 69 mod 11 is 3, and 11 - 3 = 8.
  const IdCase cases[] = {
      {"IS", "1201741189", true, true},
      {"IS", "1201741180", true, true},  // the tenth digit is not tested
      {"IS", "1201741199", false, false},
      {"IS", "0000000000", true, false},
      {"IS", "120174-1189", false, false},
      {"IS", "120174118", false, false},
      {"IS", "12017411a9", false, false},
      {"DK", "0707614064", true, true},
      {"DK", "0707614063", false, false},
      {"DK", "3000000000", false, false},  // remainder 1: no check digit can fit
      {"DK", "3000000001", false, false},
      {"SE", "8112189876", true, true},
      {"SE", "8112189875", false, false},
      {"SE", "5562003451", true, true},  // organisation number: any check digit
      {"SE", "5562003450", true, true},
      {"GB", "anything", true, true},
      {"US", "", true, true},
      {"FO", "1201741189", false, false},
  };
  for (const IdCase& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.number);
    ScopedCountry country(FromAnsi(c.country));
    EXPECT_EQ(IsValidIdNumber(c.number), c.valid);
    EXPECT_EQ(IsValidIdNumberStrict(c.number), c.strict);
  }
}

TEST(IdNumbers, CheckLeadingIdNumberCutsTrailingText) {
  ScopedCountry iceland(u"IS");
  AnsiStr text = "1201741189 Jón";
  EXPECT_TRUE(CheckLeadingIdNumber(text, 20));
  // The text is cut in place on success; a refused text stays whole, as the next case shows.
  EXPECT_EQ(text, "1201741189");

  text = "1201741199 Jón";
  EXPECT_FALSE(CheckLeadingIdNumber(text, 20));
  EXPECT_EQ(text, "1201741199 Jón");

  text = "120174118";
  EXPECT_FALSE(CheckLeadingIdNumber(text, 20));
  text = "0000000000";
  EXPECT_FALSE(CheckLeadingIdNumber(text, 20));
  text = "1201741189";
  EXPECT_TRUE(CheckLeadingIdNumber(text, 20));
}

}  // namespace
}  // namespace brennic
