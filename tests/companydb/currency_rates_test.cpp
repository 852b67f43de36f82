// Exchange rates and conversions: which row gives a currency's rate on a date, how rates kept
// against another base become local, which rate field each selector reads, and the date that
// the Ex forms hand back.
#include <gtest/gtest.h>

#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"

namespace brennic {
namespace {

using test::kCompanyCurrencyCode;
constexpr int32_t kUseRateAverage = 168;

const uint32_t kMarch1 = PackDateRec(2026, 3, 1);
const uint32_t kMarch5 = PackDateRec(2026, 3, 5);
const uint32_t kMarch10 = PackDateRec(2026, 3, 10);

class CurrencyRates : public test::PlannedCompanyTest {
 protected:
  CurrencyRates() : PlannedCompanyTest({u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI"}) {
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
  }
  test_support::PinnedClock clock{DateRecToDate(PackDateRec(2026, 3, 15)) + 0.5};
};

TEST_F(CurrencyRates, TheLastRowAtOrBeforeTheDateOfThatCurrencyGivesTheRate) {
  AddRate(u"DKK", kMarch1, {.sell = 20});  // sorts just before EUR
  AddRate(u"EUR", kMarch5, {.sell = 150});
  AddRate(u"EUR", kMarch10, {.sell = 155});
  AddRate(u"GBP", kMarch10, {.sell = 0});
  struct Case {
    const char16_t* code;
    uint32_t date;
    double rate;
  };
  const Case cases[] = {
      {u"EUR", kMarch10, 155},  {u"EUR", kMarch10 - 1, 150}, {u"EUR", kMarch5, 150},
      {u"EUR", kMarch5 - 1, 1},                         // only later rows, and DKK's does not count
      {u"DKK", kMarch10, 20},   {u"GBP", kMarch10, 1},  // a zero rate
      {u"USD", kMarch10, 1},                            // no rows at all
      {u"ISK", kMarch10, 1},    {u"", kMarch10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.code)) + " " + std::to_string(c.date));
    uint32_t date = c.date;
    EXPECT_DOUBLE_EQ(database->CurrencyRateSellEx(c.code, date), c.rate);
    EXPECT_EQ(date, c.date);  // no row of the local currency
  }
}

TEST_F(CurrencyRates, ARateKeptAgainstAnotherBaseIsDividedByTheLocalCurrencysRate) {
  AddRate(u"EUR", kMarch10, {.sell = 150, .buy = 120});
  AddRate(u"ISK", kMarch5, {.sell = 1.5, .buy = 0});
  EXPECT_DOUBLE_EQ(database->CurrencyRateSell(u"EUR", kMarch10), 100);
  uint32_t date = kMarch10;
  EXPECT_DOUBLE_EQ(database->CurrencyRateSellEx(u"EUR", date), 100);
  EXPECT_EQ(date, kMarch5);
  // A zero local rate counts as 1, and the date still comes from the local row.
  date = kMarch10;
  EXPECT_DOUBLE_EQ(database->CurrencyRateBuyEx(u"EUR", date), 120);
  EXPECT_EQ(date, kMarch5);
}

TEST_F(CurrencyRates, EachSelectorReadsItsRateAndTheSettingMakesSellingAndBuyingTheAverage) {
  AddRate(u"EUR", kMarch10, {.sell = 150, .buy = 140, .cust = 145, .average = 146});
  struct Case {
    int32_t useAverage;
    double sell, buy, cust;
  };
  for (const Case& c : {Case{0, 150, 140, 145}, Case{1, 146, 146, 145}, Case{2, 150, 140, 145}}) {
    SCOPED_TRACE(c.useAverage);
    database->SetGeCtrlNumber(kUseRateAverage, c.useAverage);
    EXPECT_DOUBLE_EQ(database->CurrencyRateSell(u"EUR", kMarch10), c.sell);
    EXPECT_DOUBLE_EQ(database->CurrencyRateBuy(u"EUR", kMarch10), c.buy);
    EXPECT_DOUBLE_EQ(database->CurrencyRateCust(u"EUR", kMarch10), c.cust);
    // The database's events are these selectors.
    EXPECT_DOUBLE_EQ(database->OnGetCurrencyRateSell(u"EUR", kMarch10), c.sell);
    EXPECT_DOUBLE_EQ(database->OnGetCurrencyRateBuy(u"EUR", kMarch10), c.buy);
    EXPECT_DOUBLE_EQ(database->OnGetCurrencyRateCust(u"EUR", kMarch10), c.cust);
  }
}

TEST_F(CurrencyRates, ConversionTakesBothRatesOnTheDateOrTodayInUtc) {
  AddRate(u"EUR", kMarch1, {.sell = 100, .buy = 90});
  AddRate(u"USD", kMarch1, {.sell = 50, .buy = 60});
  AddRate(u"EUR", PackDateRec(2026, 3, 15), {.sell = 200, .buy = 180});
  EXPECT_DOUBLE_EQ(database->ConvertCurrencySell(10, u"EUR", u"USD", kMarch10), 20);
  EXPECT_DOUBLE_EQ(database->ConvertCurrencyBuy(10, u"EUR", u"USD", kMarch10), 15);
  EXPECT_DOUBLE_EQ(database->ConvertCurrencySell(10, u"EUR", u"ISK", 0), 2000);
  EXPECT_DOUBLE_EQ(database->ConvertCurrencyBuy(3, u"USD", u"EUR", 0), 1);
}

}  // namespace
}  // namespace brennic
