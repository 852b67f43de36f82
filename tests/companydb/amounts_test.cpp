// Amount arithmetic and display formats: rounding to the company's or the currency's decimals,
// tax and discount with their zero and full-discount cases, and the format strings and texts.
#include <gtest/gtest.h>

#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

using test::kCompanyCurrencyCode;

// Gives the tests a company that keeps its amounts in ISK with 2 decimals, beside JPY with 0 and
// KWD with 3, so one amount can be checked at three precisions.
class Amounts : public test::PlannedCompanyTest {
 protected:
  Amounts() : PlannedCompanyTest({u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI"}) {
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
    AddCurrency(u"ISK", 2);
    AddCurrency(u"JPY", 0);
    AddCurrency(u"KWD", 3);
    test_support::UseIcelandicSeparators();
  }
  // As a member it is constructed before the constructor body changes the separators, and it is
  // destroyed with the fixture.
  test_support::FormatSettingsGuard separators;
};

TEST_F(Amounts, ExchangedAmountsRoundHalfAwayFromZeroAndAZeroRateIsOne) {
  struct Case {
    double amount, exchange;
    double local;     // AmountFromCurAmount, company decimals (2)
    double yen, kwd;  // CurAmountFromAmount in 0 and 3 decimals
  };
  // A rate of 0 and one of 1e-13 both count as 1, so 10 stays 10. At rate 3 the local amount is
  // 100 * 3 = 300 and the yen amount 100 / 3 = 33. 2.5 yen gives 3, where rounding half to even
  // would give 2.
  const Case cases[] = {
      {10, 0, 10, 10, 10},       {0.125, 1, 0.13, 0, 0.125}, {-0.125, 1, -0.13, 0, -0.125},
      {100, 3, 300, 33, 33.333}, {2.5, 1, 2.5, 3, 2.5},      {-2.5, 1, -2.5, -3, -2.5},
      {1, 1e-13, 1, 1, 1},  // below the zero bound
  };
  for (const Case& c : cases) {
    // std::to_string writes six decimals, so the rate 1e-13 appears as 0.000000 in a failure.
    SCOPED_TRACE(std::to_string(c.amount) + " at " + std::to_string(c.exchange));
    EXPECT_DOUBLE_EQ(database->AmountFromCurAmount(c.amount, c.exchange), c.local);
    EXPECT_DOUBLE_EQ(database->CurAmountFromAmount(c.amount, c.exchange, u"JPY"), c.yen);
    EXPECT_DOUBLE_EQ(database->CurAmountFromAmount(c.amount, c.exchange, u"KWD"), c.kwd);
  }
}

TEST_F(Amounts, TaxAndDiscountLeaveTheAmountAloneForAZeroPercent) {
  struct Case {
    double amount, percent;
    double withTax, withoutTax, withDiscount, withoutDiscount;
  };
  // Taking tax or discount off again is a division, not a subtraction: 124 / 1.24 = 100 and 80 /
  // 0.8 = 100. The results are not rounded to the company's decimals, and a negative percent turns
  // the direction: 50 at -10 is 45 with tax and 55 with discount.
  const Case cases[] = {
      {100, 24, 124, 100 / 1.24, 76, 100 / 0.76},
      {124, 24, 124 * 1.24, 100, 124 * 0.76, 124 / 0.76},
      {80, 20, 96, 80 / 1.2, 64, 100},
      {50, 100, 100, 25, 0, 0},  // a full discount gives 0 instead of dividing by zero
      {50, 0, 50, 50, 50, 50},
      {50, 1e-13, 50, 50, 50, 50},
      {50, -10, 45, 50 / 0.9, 55, 50 / 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " at " + std::to_string(c.percent));
    EXPECT_DOUBLE_EQ(database->AmountWithTax(c.amount, c.percent), c.withTax);
    EXPECT_DOUBLE_EQ(database->AmountWithoutTax(c.amount, c.percent), c.withoutTax);
    EXPECT_DOUBLE_EQ(database->AmountWithDiscount(c.amount, c.percent), c.withDiscount);
    EXPECT_DOUBLE_EQ(database->AmountWithOutDiscount(c.amount, c.percent), c.withoutDiscount);
  }
}

TEST_F(Amounts, FormatStringsPutTheMinusWhereTheFlagSays) {
  struct Case {
    int32_t decimals;
    bool minusInLastPos;
    const char16_t* format;
  };
  // The section before the semicolon is for positive numbers and ends in a space; the one after it
  // is for negative numbers. With the flag false the minus ends the negative section, with true it
  // begins it. -1 decimals gives the same format as 0, and both keep the decimal point.
  const Case cases[] = {
      {2, false, u"#,##0.00 ;#,##0.00-"},   {2, true, u"#,##0.00 ;-#,##0.00"},
      {0, false, u"#,##0. ;#,##0.-"},       {-1, true, u"#,##0. ;-#,##0."},
      {3, false, u"#,##0.000 ;#,##0.000-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimals);
    EXPECT_EQ(database->NumberFormat(c.decimals, c.minusInLastPos), c.format);
  }
  // Here the decimals follow from the currency, 0 for JPY and 3 for KWD. The rate format has six
  // and the percent format two.
  EXPECT_EQ(database->AmountFormat(u"JPY", false), u"#,##0. ;#,##0.-");
  EXPECT_EQ(database->AmountFormat(u"KWD", true), u"#,##0.000 ;-#,##0.000");
  EXPECT_EQ(database->ExchangeAmountFormat(), u"#,##0.000000 ;#,##0.000000-");
  EXPECT_EQ(database->PercentFormat(), u"#,##0.00 ;#,##0.00-");
}

TEST_F(Amounts, ACurrencyAmountShowsOnlyAForeignCode) {
  struct Case {
    long double number;
    const char16_t* code;
    bool show;
    const char16_t* text;
  };
  // A blank code and the company's own, in either letter case, show no code and use 2 decimals.
  // The dot groups thousands, so 1.235 JPY is 1234.5 rounded to whole yen. With show false the
  // code is dropped but its decimals still apply.
  const Case cases[] = {
      {1234.5L, u"", true, u"1.234,50"},     {1234.5L, u"ISK", true, u"1.234,50"},
      {1234.5L, u"isk", true, u"1.234,50"},  {1234.5L, u"KWD", true, u"1.234,500 KWD"},
      {1234.5L, u"JPY", true, u"1.235 JPY"}, {-1234.5L, u"JPY", false, u"-1.235"},
      {0.005L, u"", false, u"0,01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.text)));
    EXPECT_EQ(database->FormatCurAmount(c.number, c.code, c.show), c.text);
  }
}

}  // namespace
}  // namespace brennic
