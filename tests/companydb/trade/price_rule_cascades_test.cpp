// The steps each price-rule search walks, in order, for the two settings of control number 24933
// and with key values missing.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/trade/price_rule_cascades.h"

namespace brennic {
namespace {

// Joins the step names in search order with single spaces, so one comparison checks which steps
// are walked, their order and that none comes twice. No steps give an empty string.
String Walk(TPriceRuleTable table, bool discountGroupFirst, const TPriceRuleKeys& keys) {
  String names;
  for (const TPriceRuleStep* step : PriceRuleStepsToSearch(table, discountGroupFirst, keys)) {
    if (!names.empty()) names += u" ";
    names += step->name;
  }
  return names;
}

TEST(PriceRuleCascades, EachOrderWalksItsStepsOnceAndLeavesOutThoseWithoutKeys) {
  // An empty key means the sale has no such value, and steps that need it drop out. Without a
  // customer group S8 to S11 and D8 to D13 go; without item and discount group S4 to S7, S10 and
  // S11 go.
  const TPriceRuleKeys all{u"C", u"CG", u"I", u"IG", u"DG"};
  const TPriceRuleKeys noCustomerGroup{u"C", u"", u"I", u"IG", u"DG"};
  const TPriceRuleKeys noItemGroups{u"C", u"CG", u"I", u"", u""};
  struct Case {
    const char* what;
    TPriceRuleTable table;
    bool discountGroupFirst;
    TPriceRuleKeys keys;
    String steps;
  };
  // Under the discount-group setting only the group steps change places: S6 S7 come before S4 S5,
  // and S11 before S10. Among the price discounts D12 D13 also move ahead of D10 D11, and D9 is
  // not walked.
  const std::vector<Case> cases = {
      {"special prices", TPriceRuleTable::SpecialPrices, false, all,
       u"S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12"},
      {"special prices, discount groups first", TPriceRuleTable::SpecialPrices, true, all,
       u"S1 S2 S3 S6 S7 S4 S5 S8 S9 S11 S10 S12"},
      {"special prices, no customer group", TPriceRuleTable::SpecialPrices, false,
       noCustomerGroup, u"S1 S2 S3 S4 S5 S6 S7 S12"},
      {"special prices, no item or discount group", TPriceRuleTable::SpecialPrices, false,
       noItemGroups, u"S1 S2 S3 S8 S9 S12"},
      {"price discounts", TPriceRuleTable::PriceDiscounts, false, all,
       u"D1 D2 D3 D4 D5 D6 D7 D8 D9 D10 D11 D12 D13 D14"},
      {"price discounts, discount groups first (no D9)", TPriceRuleTable::PriceDiscounts, true,
       all, u"D1 D2 D3 D6 D7 D4 D5 D8 D12 D13 D10 D11 D14"},
      {"price discounts, no customer group", TPriceRuleTable::PriceDiscounts, true,
       noCustomerGroup, u"D1 D2 D3 D6 D7 D4 D5 D14"},
      {"price discounts, no item or discount group", TPriceRuleTable::PriceDiscounts, false,
       noItemGroups, u"D1 D2 D3 D8 D9 D14"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(Walk(c.table, c.discountGroupFirst, c.keys)), ToUtf8(c.steps)) << c.what;
  }
}

}  // namespace
}  // namespace brennic
