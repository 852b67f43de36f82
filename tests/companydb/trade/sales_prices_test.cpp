// What a customer pays for an item: the stops before any rule, the item's and the customer's
// discounts against the head's, the item's permission and maximum, the offer price and the
// mark-up and price-cut rules, over real item, customer and rule files.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "companydb/trade/sales_prices_fixture.h"
#include "db/table_ids.h"
#include "platform/text.h"

namespace brennic::test {
namespace {

using PF = TComboBox_PriceFromType;
using PG = TComboBox_PriceGroup;

// Control number passed through PricingCase::settings. Set to 1, it lets an item with
// allowDiscount false still give the customer's 4 percent when the sale uses price group 2. Price
// group 1 gets 0 with the setting, and group 2 gets 0 without it.
constexpr int32_t kDiscountAllowed23 = 24890;
// Control number that decides between a price-discount rule and the item's own discount. With an
// item discount of 20 and a rule of 10, the item's 20 wins while the setting is absent, and the
// rule's 10 stands once it is 1.
constexpr int32_t kUseDiscountTableIfExists = 170;

// The price is without VAT: 80 comes back as 100 with the 25 percent of S25. The rule keeps the
// default toDate of 31 March, so it is in force on the default sale date, 5 March.
const PriceRule kSpecial80{.customer = u"C1", .item = u"I1", .value = 80};
// Priced in a currency, so the sale's exchange rate matters. At rate 1 the price stays 2, and a
// rate of 0 must give the same 2 rather than a price of 0.
const PriceRule kForeignSpecial{.customer = u"C1", .item = u"I1", .value = 2, .currency = u"USD"};
// With special false, value is a percentage off and not a price, so the unit price stays 200 and
// the 10 comes back as the discount.
const PriceRule kDiscount10{.special = false, .customer = u"C1", .item = u"I1", .value = 10};
const PriceItem kNoDiscountItem{.allowDiscount = false};

// Each case names just what differs from the defaults: I1 sold to C1 on 5 March, quantity 1, at
// 200 or 250 with VAT. An expected unitPrice left out means 0, so each case has to state it, while
// unitPriceWithTax left out is not compared. Offers include VAT: 90 is 90 / 1.25 = 72 and beats
// the special 80, but 110 is 88 and loses. A mark-up of 25 on cost 80 gives 100, and a cut of 10
// on 200 gives 180. The shared rules above must stay defined before this table, which copies them
// during initialization.
const std::vector<PricingCase> kSalesPriceCases = {
    {.name = "RateZeroIsReadAsOne",
     .rules = {kForeignSpecial},
     .sale = {.exchange = 0},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 2}},
    {.name = "RateOne",
     .rules = {kForeignSpecial},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 2}},
    {.name = "TheHeadDiscountThatCameIn",
     .sale = {.headDiscount = 5, .discount = 5},
     .expected = {.result = PF::_cbSoHeadDiscount, .unitPrice = 200, .unitPriceWithTax = 250,
                  .discount = 5}},
    {.name = "AFeeItemReadsNoRules",
     .item = {.itemClass = 7, .discount = 10},
     .rules = {kSpecial80},
     .sale = {.discount = 5},
     .expected = {.unitPrice = 200, .unitPriceWithTax = 250}},
    {.name = "AnUnknownCustomerChangesNothing",
     .rules = {kSpecial80},
     .sale = {.customer = u"C9", .headDiscount = 5, .discount = 5},
     .expected = {.result = PF::_cbSoHeadDiscount, .unitPrice = 200, .unitPriceWithTax = 250,
                  .discount = 5}},
    {.name = "AnUnknownItemChangesNothing",
     .rules = {kSpecial80},
     .sale = {.item = u"I9", .discount = 5},
     .expected = {.unitPrice = 200, .unitPriceWithTax = 250, .discount = 5}},
    {.name = "PriceGroup2MayGetDiscountsUnderTheSetting",
     .item = kNoDiscountItem,
     .customer = {.discount = 4},
     .settings = {{kDiscountAllowed23, 1}},
     .sale = {.headDiscount = 5, .priceGroup = PG::_cbPrice2},
     .expected = {.result = PF::_cbCustomerDiscount, .unitPrice = 200, .discount = 4}},
    {.name = "PriceGroup1GetsNoDiscountUnderTheSetting",
     .item = kNoDiscountItem,
     .customer = {.discount = 4},
     .settings = {{kDiscountAllowed23, 1}},
     .sale = {.headDiscount = 5, .discount = 5},
     .expected = {.result = PF::_cbItemNoDiscountAllowed, .unitPrice = 200}},
    {.name = "PriceGroup2GetsNoDiscountWithoutTheSetting",
     .item = kNoDiscountItem,
     .customer = {.discount = 4},
     .sale = {.headDiscount = 5, .priceGroup = PG::_cbPrice2},
     .expected = {.result = PF::_cbItemNoDiscountAllowed, .unitPrice = 200}},
    {.name = "TheItemDiscountFromItsQuantity",
     .item = {.discount = 10, .discountQuantity = 5},
     .sale = {.quantity = 5},
     .expected = {.result = PF::_cbItemDiscount, .unitPrice = 200, .discount = 10}},
    {.name = "BelowTheItemsQuantityNoDiscountAtAll",
     .item = {.discount = 10, .discountQuantity = 5},
     .sale = {.headDiscount = 3, .quantity = 4, .discount = 3},
     .expected = {.unitPrice = 200, .discount = 0}},
    {.name = "ACustomerDiscountAboveTheHeadsIsCutToTheHeads",
     .customer = {.discount = 8},
     .sale = {.headDiscount = 5, .discount = 5},
     .expected = {.result = PF::_cbSoHeadDisNotCustomers, .unitPrice = 200, .discount = 5}},
    {.name = "ACustomerDiscountBelowTheHeads",
     .customer = {.discount = 4},
     .sale = {.headDiscount = 5},
     .expected = {.result = PF::_cbCustomerDiscount, .unitPrice = 200, .discount = 4}},
    {.name = "WithoutAHeadDiscountNoCustomerDiscount",
     .customer = {.discount = 8},
     .expected = {.result = PF::_cbSoHeadDisNotCustomers, .unitPrice = 200, .discount = 0}},
    {.name = "TheItemsMaximum",
     .item = {.discount = 30, .maxDiscount = 20},
     .expected = {.result = PF::_cbItemMaxAllowed, .unitPrice = 200, .discount = 20}},
    {.name = "AMaximumOfZeroCapsNothing",
     .item = {.discount = 30},
     .expected = {.result = PF::_cbItemDiscount, .unitPrice = 200, .discount = 30}},
    {.name = "ALowerOfferBeatsASpecialPrice",
     .item = {.offer = 90, .offerTo = SaleDay(10)},
     .rules = {kSpecial80},
     .expected = {.result = PF::_cbItemProposition, .unitPrice = 72, .unitPriceWithTax = 90}},
    {.name = "AHigherOfferLeavesTheSpecialPrice",
     .item = {.offer = 110, .offerTo = SaleDay(10)},
     .rules = {kSpecial80},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 80, .unitPriceWithTax = 100}},
    {.name = "AnOfferEndingOnTheSalesDateIsOver",
     .item = {.discount = 10, .offer = 200, .offerTo = SaleDay(5)},
     .expected = {.result = PF::_cbItemDiscount, .unitPrice = 200, .unitPriceWithTax = 250,
                  .discount = 10}},
    {.name = "AnOfferStartingOnTheSalesDateBeatsTheItemDiscount",
     .item = {.discount = 10, .offer = 200, .offerFrom = SaleDay(5), .offerTo = SaleDay(10)},
     .expected = {.result = PF::_cbItemProposition, .unitPrice = 160, .unitPriceWithTax = 200}},
    {.name = "AMarkUpOnTheCostPrice",
     .item = {.allowDiscount = false, .cost = 80},
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 25,
                .unitPriceType = 1}},
     .expected = {.result = PF::_cbMarkUpFromCostPrice, .unitPrice = 100, .unitPriceWithTax = 125}},
    {.name = "APriceCutThenTheItemDiscount",
     .item = {.discount = 5},
     .rules = {{.special = false, .customer = u"C1", .item = u"I1", .value = 10,
                .unitPriceType = 2}},
     .expected = {.result = PF::_cbItemDiscount, .unitPrice = 180, .unitPriceWithTax = 225,
                  .discount = 5}},
    {.name = "APriceDiscountCompetesWithTheItemDiscount",
     .item = {.discount = 20},
     .rules = {kDiscount10},
     .expected = {.result = PF::_cbItemDiscount, .unitPrice = 200, .discount = 20}},
    {.name = "APriceDiscountEscapesTheItemDiscountUnderTheSetting",
     .item = {.discount = 20},
     .settings = {{kUseDiscountTableIfExists, 1}},
     .rules = {kDiscount10},
     .expected = {.result = PF::_cbDiscount, .unitPrice = 200, .discount = 10}},
    {.name = "ABarCodeGivesItsItemsFieldsWhileTheRulesKeyOnTheText",
     .item = {.barcode = u"5690001"},
     .rules = {kSpecial80, {.customer = u"C1", .item = u"5690001", .value = 40}},
     .sale = {.item = u"5690001"},
     .expected = {.result = PF::_cbSpecial, .unitPrice = 40, .unitPriceWithTax = 50}},
};

// Adds nothing to PricingCases but a suite name. googletest ties parameters to the fixture class,
// so another class derived from PricingCases can run a different table without picking up these
// cases.
class SalesPriceResolution : public PricingCases {};

// One body serves the whole table. googletest builds a new fixture object for each case, so a case
// has to bring its own item, customer and rules and cannot lean on an earlier one.
TEST_P(SalesPriceResolution, SettlesAsItsRulesSay) { RunCase(); }

// PricingCaseName supplies the last part of each test's name. googletest requires these names to
// be unique and to hold just letters, digits and underscores, which limits what a new case may be
// called.
INSTANTIATE_TEST_SUITE_P(Cases, SalesPriceResolution, ::testing::ValuesIn(kSalesPriceCases),
                         PricingCaseName);

using SalesPrices = SalesPricesTest;

// Calls the database directly instead of through Price, because the outputs must be readable after
// the exception, when Price would have no outcome to return.
TEST_F(SalesPrices, AnErrorOfTheRuleSearchComesOutAfterTheSettlement) {
  AddItem({.discount = 10});
  AddCustomer({});
  AddRule(kSpecial80);
  // The file goes after the rows are in, so that the setup succeeds and the failure falls inside
  // the pricing call.
  std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"ALFA", u"INQUDISC")));
  // These variables are both input and output. They start at the defaults of PriceSale, with a
  // discount of 0, so a later change in discount can come only from the call.
  double unitPrice = 200, withTax = 250, discount = 0, payerShare = 0;
  bool payerShareIsAmount = false;
  // The type of the exception is left open. The arguments passed by reference keep whatever the
  // call had written before it threw.
  EXPECT_ANY_THROW(database->SOGetPricesOrDiscount(u"C1", u"I1", 1, 0, SaleDay(5), 1, unitPrice,
                                                   withTax, discount, payerShare,
                                                   payerShareIsAmount, PG::_cbPrice1));
  // The item's own 10 percent has already replaced the 0 that went in, which shows the settlement
  // ran before the error came out.
  EXPECT_EQ(discount, 10);
}

// Item class 7 ends the pricing before any rule is read, yet the payer share must still be looked
// up. The row gives C1 30 percent on I1 until 31 March, which covers the sale on 5 March.
TEST_F(SalesPrices, ThePayerShareIsSetAlsoWhenAFeeItemStopsThePricing) {
  AddItem({.itemClass = 7});
  AddCustomer({});
  // Stored right-justified, as the payer-share class keeps the payer.
  AddRow(IDTABLEINPAYERS, {{u"Customer", Variant::Str(u"          C1")},
                           {u"Item", Variant::Str(u"I1")},
                           {u"PayerSharePercent", Variant::Double(30)},
                           {u"ToDate", Variant::Integer(SaleDay(31))}});
  // A discount of 5 goes in so that the 0 expected below proves it was cleared and not just left
  // at its default.
  const PriceOutcome out = Price({.discount = 5});
  // Compared as integers, so a mismatch is printed as two plain numbers.
  EXPECT_EQ(static_cast<int>(out.result), static_cast<int>(PF::_cbItemItSelf));
  EXPECT_EQ(out.payerShare, 30);
  EXPECT_FALSE(out.payerShareIsAmount);
  EXPECT_EQ(out.discount, 0);
  EXPECT_EQ(out.unitPrice, 200);
}

}  // namespace
}  // namespace brennic::test
