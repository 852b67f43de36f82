// The special-price and price-discount searches over real rule and tier files, seen through the
// whole resolution with an item and a customer that add no discounts of their own. A rule row that
// is no hit leaves the price and the discount as they came in.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "companydb/trade/sales_prices_fixture.h"

namespace brennic::test {
namespace {

using PF = TComboBox_PriceFromType;

// Control number that, set to 1, makes the searches try discount groups before item groups.
// Without it item groups come first.
constexpr int32_t kDiscountGroupFirst = 24933;

// A special price or price discount of the customer C1 and the item I1.
PriceRule Special(double price, int32_t toDay = 31) {
  // The last day defaults to the 31st, so a rule made without one is still in force on the 15th
  // and 21st, the sale dates the cases set.
  return {.customer = u"C1", .item = u"I1", .value = price, .toDate = SaleDay(toDay)};
}
// Setting special to false makes the rule a price discount; a rule that leaves it out is a special
// price.
PriceRule Discount(double percent) {
  return {.special = false, .customer = u"C1", .item = u"I1", .value = percent};
}

// The rules differ in value so that the resulting price tells which one won: 48 can only come from
// this one. The item is left at its default, and that makes the rule apply to all items.
const PriceRule kAllItemsForC1{.customer = u"C1", .value = 48};
const PriceRule kAllCustomersForI1{.item = u"I1", .value = 56};
// Item type 1 selects by item group and 2 by discount group. The item is set empty explicitly,
// because its default would mean all items.
const PriceRule kC1ForItemGroup{
    .customer = u"C1", .item = u"", .itemGroup = u"IG1", .itemType = 1, .value = 64};
const PriceRule kDiscountGroupForC1{
    .customer = u"C1", .item = u"", .itemType = 2, .discountGroup = u"DG1", .value = 72};

// The customer group's rules (the customer C1 is in CG1, the item I1 in IG1 and DG1), one per
// step of the cascades that reads the group, keyed as that step's index keeps them.
PriceRule GroupsItem(bool special, double value) {
  // Customer type 1 goes with the customer group, and the customer itself is then empty. The item
  // keeps its default, so the rule covers all items until a caller narrows it.
  return {.special = special, .customer = u"", .customerGroup = u"CG1", .customerType = 1,
          .value = value};
}
// Exactly one of the two groups is expected to be filled; the other is passed empty.
PriceRule GroupFor(bool special, const String& itemGroup, const String& discountGroup,
                   double value) {
  // A filled discount group decides the item type, and "*" counts as filled. GroupFor(false, "",
  // "*", 14) therefore gets type 2, and GroupFor(false, "*", "", 12) gets type 1.
  const bool byDiscountGroup = !discountGroup.empty();
  return {.special = special, .customer = u"", .customerGroup = u"CG1", .customerType = 1,
          .item = u"", .itemGroup = itemGroup, .itemType = byDiscountGroup ? 2 : 1,
          .discountGroup = discountGroup, .value = value};
}
// Starts from the group's all-items rule and narrows it to I1, so the two differ only in item and
// price.
PriceRule CG1ForI1(double price) {
  PriceRule rule = GroupsItem(true, price);
  rule.item = u"I1";
  return rule;
}
// These constants are copied into kPriceRuleCases when it is built. They must stay above it, as
// objects in one source file are initialised from top to bottom.
const PriceRule kCG1ForAllItems = GroupsItem(true, 28);
const PriceRule kCG1ForIG1 = GroupFor(true, u"IG1", u"", 32);
const PriceRule kCG1ForDG1 = GroupFor(true, u"", u"DG1", 36);
const PriceRule kAllForAll{.value = 44};
const PriceRule kCG1ForIG1Discount = GroupFor(false, u"IG1", u"", 11);
// The star stands for every item group, a step of its own that comes after the one for the named
// group.
const PriceRule kCG1ForAllItemGroups = GroupFor(false, u"*", u"", 12);
const PriceRule kCG1ForDG1Discount = GroupFor(false, u"", u"DG1", 13);
const PriceRule kCG1ForAllDiscountGroups = GroupFor(false, u"", u"*", 14);
const PriceRule kAllForAllDiscount{.special = false, .value = 15};

// For cases where only the winning rule matters. The price with tax is derived at 25 percent, so
// 28 expects 35. The winner is usually listed second, which shows that the cascade decides and not
// the order in the file.
PricingCase SpecialPriceOf(const char* name, std::vector<PriceRule> rules, double price,
                           bool discountGroupFirst = false) {
  PricingCase c{.name = name, .rules = std::move(rules)};
  // Without the flag no setting is written, so those cases run under the default order.
  if (discountGroupFirst) c.settings = {{kDiscountGroupFirst, 1}};
  c.expected = {.result = PF::_cbSpecial, .unitPrice = price, .unitPriceWithTax = price * 1.25};
  return c;
}
// A percentage does not lower the unit price: it stays at 200, and the rule shows only in the
// discount and the result type.
PricingCase DiscountOf(const char* name, std::vector<PriceRule> rules, double percent,
                       bool discountGroupFirst = false) {
  PricingCase c{.name = name, .rules = std::move(rules)};
  if (discountGroupFirst) c.settings = {{kDiscountGroupFirst, 1}};
  c.expected = {.result = PF::_cbDiscount, .unitPrice = 200, .discount = percent};
  return c;
}

// Limits worth knowing when changing a case: a special price tier at 10 must be passed, so
// quantity 10 still gives 2 * 150 = 300 and 11 gives the tier's 240, which is not multiplied by
// the rate. A discount tier counts as soon as it is reached: at 10 the discount is 10 + 5 = 15, at
// 9.5 it is 10. With a head discount of 20, above 15, the rule's 10 is used. A cut of 10 with unit
// price type 2 is a percentage: 200 becomes 180.
const std::vector<PricingCase> kPriceRuleCases = {
    {.name = "TheRuleEndingOnThe10thOnThe5th",
     .rules = {Special(80, 10), Special(96, 20)},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 80, .unitPriceWithTax = 100}},
    {.name = "TheRuleEndingOnThe20thOnThe15th",
     .rules = {Special(80, 10), Special(96, 20)},
     .sale = {.date = SaleDay(15)},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 96, .unitPriceWithTax = 120}},
    {.name = "NeitherRuleOnThe21st",
     .rules = {Special(80, 10), Special(96, 20)},
     .sale = {.date = SaleDay(21)},
     .expected = {.unitPrice = 200, .unitPriceWithTax = 250}},
    {.name = "TheCustomersItemBeatsAllItemsForTheCustomer",
     .rules = {kC1ForItemGroup, kAllCustomersForI1, kAllItemsForC1, Special(40)},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 40, .unitPriceWithTax = 50}},
    {.name = "AllItemsForTheCustomerBeatAllCustomersForTheItem",
     .rules = {kC1ForItemGroup, kAllCustomersForI1, kAllItemsForC1},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 48, .unitPriceWithTax = 60}},
    {.name = "AllCustomersForTheItemBeatTheItemGroup",
     .rules = {kC1ForItemGroup, kAllCustomersForI1},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 56, .unitPriceWithTax = 70}},
    {.name = "TheItemGroupBeforeTheDiscountGroup",
     .rules = {kDiscountGroupForC1, kC1ForItemGroup},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 64, .unitPriceWithTax = 80}},
    {.name = "TheDiscountGroupFirstUnderTheSetting",
     .settings = {{kDiscountGroupFirst, 1}},
     .rules = {kDiscountGroupForC1, kC1ForItemGroup},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 72, .unitPriceWithTax = 90}},
    {.name = "NoGroupRulesForACustomerWithoutAGroup",
     .customer = {.group = u""},
     .rules = {{.special = false, .customer = u"", .customerType = 1, .item = u"I1", .value = 20},
               {.special = false, .value = 5}},
     .expected = {.result = PF::_cbDiscount, .unitPrice = 200, .unitPriceWithTax = 250,
                  .discount = 5}},
    {.name = "AForeignPriceTimesTheRate",
     .rules = {{.customer = u"C1", .item = u"I1", .value = 2, .currency = u"USD",
                .tierQuantity = 10, .tierValue = 250}},
     .sale = {.exchange = 150, .quantity = 10},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 300, .unitPriceWithTax = 375}},
    {.name = "ATierPassedByTheQuantity",
     .rules = {{.customer = u"C1", .item = u"I1", .value = 2, .currency = u"USD",
                .tierQuantity = 10, .tierValue = 240}},
     .sale = {.exchange = 150, .quantity = 11},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 240, .unitPriceWithTax = 300}},
    {.name = "ADiscountTierReachedAddsToTheRule",
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 10,
                .tierQuantity = 10, .tierValue = 5}},
     .sale = {.quantity = 10},
     .expected = {.result = PF::_cbDiscount, .unitPrice = 200, .discount = 15}},
    {.name = "ADiscountTierNotReached",
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 10,
                .tierQuantity = 10, .tierValue = 5}},
     .sale = {.quantity = 9.5},
     .expected = {.result = PF::_cbDiscount, .unitPrice = 200, .discount = 10}},
    {.name = "AHigherHeadDiscountFallsBackToTheRule",
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 10,
                .tierQuantity = 10, .tierValue = 5}},
     .sale = {.headDiscount = 20, .quantity = 10, .discount = 20},
     .expected = {.result = PF::_cbDiscount, .unitPrice = 200, .discount = 10}},
    {.name = "AZeroSpecialPriceIsPassedOver",
     .rules = {Special(0), kAllCustomersForI1},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 56, .unitPriceWithTax = 70}},
    {.name = "AZeroSpecialPriceAloneKeepsThePrice",
     .rules = {Special(0)},
     .expected = {.unitPrice = 200, .unitPriceWithTax = 250}},
    {.name = "AZeroDiscountRuleKeepsTheDiscountThatCameIn",
     .rules = {Discount(0)},
     .sale = {.discount = 7},
     .expected = {.unitPrice = 200, .unitPriceWithTax = 250, .discount = 7}},
    {.name = "APriceCutComesOffThePrice",
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 10,
                .unitPriceType = 2}},
     .expected = {.result = PF::_cbDecrementFromUnitPrice, .unitPrice = 180,
                  .unitPriceWithTax = 225}},
    {.name = "TheCustomerGroupForAllItems",
     .rules = {{.special = false, .customer = u"", .customerGroup = u"CG1", .customerType = 1,
                .value = 10}},
     .expected = {.result = PF::_cbDiscount, .unitPrice = 200, .discount = 10}},
    {.name = "TheCustomerGroupForAllItemsIsNeverFoundUnderTheSetting",
     .settings = {{kDiscountGroupFirst, 1}},
     .rules = {{.special = false, .customer = u"", .customerGroup = u"CG1", .customerType = 1,
                .value = 10}},
     .expected = {.unitPrice = 200, .unitPriceWithTax = 250}},
    {.name = "ASpecialPriceThatForbidsBoth",
     .rules = {{.customer = u"C1", .item = u"I1", .value = 40, .allowDiscount = false,
                .allowPriceChange = false}},
     .expected = {.result = PF::_cbSpecialLockPriceAndDiscount, .unitPrice = 40,
                  .unitPriceWithTax = 50}},
    {.name = "APriceDiscountThatForbidsPriceChanges",
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 10,
                .allowPriceChange = false}},
     .expected = {.result = PF::_cbDiscountLockPrice, .unitPrice = 200, .discount = 10}},
    {.name = "APriceDiscountOnlyWhenNoSpecialPrice",
     .rules = {Discount(10), kAllItemsForC1},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 48, .unitPriceWithTax = 60}},
    SpecialPriceOf("TheGroupsItemBeatsTheGroupsAllItems", {kCG1ForAllItems, CG1ForI1(24)}, 24),
    SpecialPriceOf("TheGroupsAllItemsBeatTheGroupsItemGroup", {kCG1ForIG1, kCG1ForAllItems}, 28),
    SpecialPriceOf("TheGroupsItemGroupBeforeTheGroupsDiscountGroup", {kCG1ForDG1, kCG1ForIG1},
                   32),
    SpecialPriceOf("TheGroupsDiscountGroupFirstUnderTheSetting", {kCG1ForIG1, kCG1ForDG1}, 36,
                   true),
    SpecialPriceOf("TheGroupsDiscountGroupBeatsAllForAll", {kAllForAll, kCG1ForDG1}, 36),
    DiscountOf("TheGroupsItemGroupBeatsTheGroupsAllItemGroups",
               {kCG1ForAllItemGroups, kCG1ForIG1Discount}, 11),
    DiscountOf("TheGroupsAllItemGroupsBeatTheGroupsDiscountGroup",
               {kCG1ForDG1Discount, kCG1ForAllItemGroups}, 12),
    DiscountOf("TheGroupsDiscountGroupBeatsTheGroupsAllDiscountGroups",
               {kCG1ForAllDiscountGroups, kCG1ForDG1Discount}, 13),
    DiscountOf("TheGroupsAllDiscountGroupsBeatAllForAll",
               {kAllForAllDiscount, kCG1ForAllDiscountGroups}, 14),
    DiscountOf("TheGroupsAllDiscountGroupsBeforeItsItemGroupUnderTheSetting",
               {kCG1ForIG1Discount, kCG1ForAllDiscountGroups}, 14, true),
};

// Adds nothing to PricingCases; it gives these cases a suite name of their own, so they can be
// instantiated and filtered apart from others.
class PriceRuleSearch : public PricingCases {};

// One body serves every row of the table. RunCase works on the current parameter, so a new rule
// situation needs a new row and no new test.
TEST_P(PriceRuleSearch, FindsTheRuleItsCascadeReachesFirst) { RunCase(); }

// The case name becomes part of the test name, so each must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, PriceRuleSearch, ::testing::ValuesIn(kPriceRuleCases),
                         PricingCaseName);

}  // namespace
}  // namespace brennic::test
