// The sales-price rules of the old sample company through the upgrade: no step converts the
// special prices, price discounts, tiers or payer shares (the stamp step stamps the customer and
// the item), and the upgraded files price the customer's item by the special price valid on the
// day, then by the price discount and its tier.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "foundation/packed_dates.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using PF = TComboBox_PriceFromType;

const Fields kStamped = {{u"RecordModified", u"729719/2000"}, {u"RecordModifier", u"Admin"}};

// Every other field of the rows keeps its bytes, and the rule rows keep theirs whole.
const bool kPricedCustomerAndItem = RegisterExpectedChanges({
    {.table = u"ARCUST",
     .changed = {{.which = {{u"Number", u"      VERDK1"}}, .after = kStamped}},
     .steps = {437}},
    {.table = u"INITEMS",
     .changed = {{.which = {{u"ItemCode", u"VERD3"}}, .after = kStamped}},
     .steps = {437}},
});

TEST(SampleSalesPrices, TheUpgradedRulesPriceTheCustomersItem) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  struct Case {
    const char* what;
    int day;
    double quantity;
    PF result;
    double unitPrice;
    double discount;
  };
  const std::vector<Case> cases = {
      {"the special price ending on the 10th", 5, 1, PF::_cbSpecial, 800, 0},
      {"the special price ending on the 20th", 15, 1, PF::_cbSpecial, 900, 0},
      {"the price discount and its tier", 21, 10, PF::_cbDiscount, 1000, 15},
      {"the price discount below its tier", 21, 9.5, PF::_cbDiscount, 1000, 10},
  };
  for (const Case& c : cases) {
    double unitPrice = 1000, withTax = 1000, discount = 0, payerShare = 0;
    bool payerShareIsAmount = true;
    const PF result = forn.SOGetPricesOrDiscount(
        u"      VERDK1", u"VERD3", 1, 0, static_cast<int32_t>(PackDateRec(2024, 3, c.day)), c.quantity,
        unitPrice, withTax, discount, payerShare, payerShareIsAmount,
        TComboBox_PriceGroup::_cbPrice1);
    EXPECT_EQ(static_cast<int>(result), static_cast<int>(c.result)) << c.what;
    EXPECT_EQ(unitPrice, c.unitPrice) << c.what;
    EXPECT_EQ(discount, c.discount) << c.what;
    EXPECT_EQ(payerShare, 40) << c.what;
    EXPECT_FALSE(payerShareIsAmount) << c.what;
  }
}

}  // namespace
}  // namespace brennic::test
