// The withholding-tax basis's validation: the year's form, the rates before 2010, the amounts
// that must be above zero and those that must not be negative.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "tables/system/record_definition_tables.h"
#include "upgrade/repairs_fixture.h"

namespace brennic {
namespace {

using WithholdingBasis = test::RepairsTest;

// Fills in the year and sets to 1 the six amounts that a valid row needs above zero. All other
// fields keep what Insert gave them.
void SetValidRow(TvqTable& t, const String& year) {
  t.vqFieldByName(u"Ar")->SetAsString(year);
  for (const char16_t* field :
       {u"SkattprosentaBarna", u"Personuafslattur0106", u"Personuafslattur0712",
        u"FritekjumarkBarna", u"Nytingarhlutfall", u"HamarksLifeyrissjodsAfslattur"}) {
    t.vqFieldByName(field)->SetAsFloat(1);
  }
}

TEST_F(WithholdingBasis, ValidationNamesTheFirstRuleThatFails) {
  struct Case {
    const char16_t* year;
    // Applied after SetValidRow, so that the row breaks just the one rule.
    std::function<void(TvqTable&)> change;
    const char16_t* message;  // empty: valid
  };
  // The rate is 1 in every row, which is refused for 2007 but accepted for 2010. The value 0.00005
  // is refused although it is above zero, so an amount this small counts as zero.
  const Case cases[] = {
      {u"2025", [](TvqTable&) {}, u""},
      {u"20", [](TvqTable&) {}, u"Slá verður inn 4 stafa ártal."},
      {u"20x5", [](TvqTable&) {}, u"Nota skal eingöngu tölustafi í ártalið."},
      {u"2007", [](TvqTable&) {}, u"fyrir árið 2007 er skattprósentan 35,72%."},
      {u"2010", [](TvqTable&) {}, u""},  // from 2010 the rate is not tested
      {u"2025", [](TvqTable& t) { t.vqFieldByName(u"Sjomannaafslattur0712")->SetAsFloat(-1); },
       u"Sjómannaafsláttur júlí/des má ekki vera negatífur."},
      {u"2025", [](TvqTable& t) { t.vqFieldByName(u"Nytingarhlutfall")->SetAsFloat(0.00005); },
       u"nýtingarhlutfallið 100% á árinu 2007."},
  };
  auto basis = Open<TTableStadgreidsluforsendur>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.year));
    basis->Insert();
    SetValidRow(*basis, c.year);
    c.change(*basis);
    String message;
    try {
      basis->Validate(nullptr);
    } catch (const Exception& e) {
      message = e.Message();
    }
    // The valid rows need a check of their own: searching for an empty text succeeds in any
    // message and would hide an error.
    if (String(c.message).empty()) {
      EXPECT_EQ(message, u"");
    } else {
      EXPECT_NE(message.find(c.message), String::npos) << ToUtf8(message);
    }
    // Drops the row without storing it, so the next case inserts a fresh one.
    basis->Cancel();
  }
}

}  // namespace
}  // namespace brennic
