// The price, item and cost steps of the sales-line calculation, each run on its own over the
// fixture's head, line, item and customer objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/sales_line_calculation.h"
#include "companydb/trade/sales_lines_fixture.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "support/field_values.h"

namespace brennic {
namespace {

using test::Controls;
using test::Expected;
using test::FieldValue;

// Control number that makes CombineDiscount work the customer's own percents into the discount
// when it is 1.
constexpr int32_t kAdvancedDiscount = 186;
constexpr int32_t kPOJournal = 26;
// At 1 the fee is taken off the foreign price, at 0 the price stays as it is.
constexpr int32_t kFeeInForeignPrice = 20482;

using test_support::I;
using test_support::S;

class SalesLineSteps : public test::SalesLinesTest {
 protected:
  // Builds a new calculation over the fixture's own objects, so a step sees what the test filled
  // just before and its results are read back from the line. The nullptr stands where Calculate
  // passes the sender field: no edited field sets these steps off.
  TSalesLineCalculation Calculation(bool findNewPrice = false) {
    return TSalesLineCalculation(*database, head, line, customer, item,
                                 {nullptr, findNewPrice, TCalcLineType::_cltBasic, true, false});
  }
};

TEST_F(SalesLineSteps, EachStepGivesTheLineItsValues) {
  // One row of the table below. The step is a callable so that the same loop can run different
  // methods, and controls may be left out, which sets none.
  struct StepCase {
    const char* name;
    std::function<void(TSalesLineCalculation&)> step;
    std::vector<FieldValue> head;
    std::vector<FieldValue> line;
    std::vector<FieldValue> item;
    std::vector<Expected> expected;
    Controls controls = {};
  };
  const auto itemBasePrice = [](TSalesLineCalculation& c) { c.ItemBasePrice(); };
  const auto changeItem = [](TSalesLineCalculation& c) { c.ChangeItem(); };
  // PriceGroup counts from 0: I(1) picks UnitPrice2, so 20 replaces the line's 5, and an unset
  // group picks UnitPrice1. The foreign price is 20 as well because Reset leaves the line's
  // Exchange at 1. In the recurring case UnitPrice1 is not filled and counts as zero, so 5 and 6.2
  // stay although UnitPrice2 holds 20.
  const std::vector<StepCase> cases = {
      {"price group 2 takes the second price", itemBasePrice, {{u"PriceGroup", I(1)}},
       {{u"UnitPrice", D(5)}},
       {{u"UnitPrice1", D(10)}, {u"UnitPrice2", D(20)}, {u"UnitPrice2WithTax", D(24.8)}},
       {{u"UnitPrice", 20}, {u"UnitPriceWithTax", 24.8}, {u"UnitPriceForeign", 20}}},
      {"price group 1 takes the first price", itemBasePrice, {},
       {}, {{u"UnitPrice1", D(10)}, {u"UnitPrice1WithTax", D(12.4)}, {u"UnitPrice2", D(20)}},
       {{u"UnitPrice", 10}, {u"UnitPriceWithTax", 12.4}}},
      {"a recurring order keeps its prices over a zero first price", itemBasePrice,
       {{u"SalesType", I(3)}}, {{u"UnitPrice", D(5)}, {u"UnitPriceWithTax", D(6.2)}},
       {{u"UnitPrice2", D(20)}}, {{u"UnitPrice", 5}, {u"UnitPriceWithTax", 6.2}}},
      {"a fixed price is kept", itemBasePrice, {},
       {{u"UnitPrice", D(5)}, {u"KeepPriceFixed", Variant::Boolean(true)}},
       {{u"UnitPrice1", D(10)}}, {{u"UnitPrice", 5}}},
      {"a new item without a default quantity sells one", changeItem, {}, {},
       {{u"UnitCode", S(u"STK")}, {u"CostPrice", D(30)}, {u"UnitQuantity", D(6)}},
       {{u"Quantity", 1}, {u"CostPrice", 30}, {u"UnitQuantity", 6}}},
      {"a new item sells its default quantity", changeItem, {}, {},
       {{u"DefaultSaleQuantity", D(4)}}, {{u"Quantity", 4}}},
      {"a credit head turns the quantity negative", changeItem, {{u"TypeOfSalesOrder", I(1)}},
       {}, {{u"DefaultSaleQuantity", D(4)}}, {{u"Quantity", -4}}},
  };
  for (const StepCase& c : cases) {
    // Has to come before the Fill calls, since it clears all four objects; without it a
    // KeepPriceFixed or TypeOfSalesOrder of one case would reach the next. It does not put control
    // numbers back, so a control set by one case stays set for those after it.
    Reset();
    SetControls(c.controls);
    Fill(head, c.head);
    Fill(line, c.line);
    Fill(item, c.item);
    TSalesLineCalculation calculation = Calculation();
    c.step(calculation);
    ExpectLine(c.expected, c.name);
  }
}

// Both halves look prices up; what differs between them is the item's AllowDiscount. With it the
// head's 15 percent reaches the line, without it the line gets 0.
TEST_F(SalesLineSteps, ANewItemTakesTheHeadDiscountOnlyWhenPricesAreLookedUp) {
  Fill(head, {{u"DiscountPercent", D(15)}});
  Fill(item, {{u"AllowDiscount", Variant::Boolean(true)}});
  Calculation(true).ChangeItem();
  EXPECT_EQ(Get(u"DiscountPercent"), 15);
  // Clears AllowDiscount along with the rest, so the head discount has to be filled again for the
  // second half.
  Reset();
  Fill(head, {{u"DiscountPercent", D(15)}});
  Calculation(true).ChangeItem();
  EXPECT_EQ(Get(u"DiscountPercent"), 0);
}

TEST_F(SalesLineSteps, TheAdvancedDiscountCombinesWithTheCustomersPercents) {
  Fill(customer, {{u"StandardDicountPercent", D(5)}, {u"MaximumDicountPercent", D(0)}});
  // With the control number not yet set, the 10 comes back as it is and the customer's 5 percent
  // plays no part.
  EXPECT_EQ(Calculation().CombineDiscount(10, false, 0), 10);
  database->SetGeCtrlNumber(kAdvancedDiscount, 1);
  // The percents compound instead of adding up: 100 * (1 - 0.90 * 0.95 * 1.00) = 14.5, where a
  // plain sum would give 15. A maximum percent of 0 leaves the result alone.
  EXPECT_NEAR(Calculation().CombineDiscount(10, false, 0), 14.5, 1e-12);
  // True as the second argument gives 0, even though the control number is still 1 and the
  // discount is 10.
  EXPECT_EQ(Calculation().CombineDiscount(10, true, 0), 0);
  // All three percents count here: 100 * (1 - 0.5 * 0.2 * 0.1) = 99. Without the 90 the result
  // would be 90.
  Fill(customer, {{u"StandardDicountPercent", D(80)}, {u"MaximumDicountPercent", D(90)}});
  EXPECT_NEAR(Calculation().CombineDiscount(50, false, 0), 99, 1e-9);
}

// The stored item and the line both hold a cost of 77, so 42 can only come from the receipt that
// the line's Reference names.
TEST_F(SalesLineSteps, TheCostComesFromTheReferencedReceiptUnlessItIsZero) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"I1")}, {u"CostPrice", D(77)}});
  // Stores one transaction row. The two rows made with it differ only in Reference and CostPrice,
  // so the reference alone decides which cost is found.
  const auto receipt = [this](const char16_t* reference, double cost) {
    AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", S(u"I1")},
                                   {u"JournalDate", Variant::UInt32(PackDateRec(2024, 1, 5))},
                                   {u"Quantity", D(5)},
                                   {u"CostPrice", D(cost)},
                                   {u"Reference", S(reference)},
                                   {u"Origin", I(kPOJournal)}});
  };
  receipt(u"R1", 42);
  receipt(u"R0", 0);
  Fill(item, {{u"CostPriceByReference", Variant::Boolean(true)}});
  Fill(line, {{u"Reference", S(u"R1")}, {u"CostPrice", D(77)}});
  Calculation().RefreshCostPrice();
  EXPECT_EQ(Get(u"CostPrice"), 42);
  // Puts the cost back to 77, because the refresh before left 42 in the line. The receipt R0 is
  // found with a cost of 0, which must not overwrite it.
  Fill(line, {{u"Reference", S(u"R0")}, {u"CostPrice", D(77)}});
  Calculation().RefreshCostPrice();
  EXPECT_EQ(Get(u"CostPrice"), 77);
}

TEST_F(SalesLineSteps, APriceLookupWritesOnlyWhatChanged) {
  test::InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(u"C1")}, {u"Group", S(u"CG1")}, {u"Discount", D(0)}});
  // A special price or a price discount of the item for customer C1, stored right-justified as
  // the rule classes keep the customer.
  const auto rule = [this](const String& item, bool special, double value) {
    const int32_t table = special ? IDTABLEINSPECIALPRICE : IDTABLEINPRICEDISCOUNT;
    const int32_t id = AddRow(table, {{u"Customer", S(u"          C1")},
                                      {u"Item", Variant::Str(item)},
                                      {u"ToDate", I(static_cast<int32_t>(PackDateRec(2024, 12, 31)))},
                                      {u"AllowDiscount", Variant::Boolean(true)},
                                      {u"AllowPriceChange", Variant::Boolean(true)}});
    // The row is opened again to write its value, as the field's name depends on the kind of rule.
    // AddRow's result is the RecordId to locate it by, and the value can be set only between Edit
    // and Post.
    std::unique_ptr<TvqTable> rules = database->Factory(table, u"COMPANY");
    rules->SetIndexNumber(0);
    rules->Locate(u"RecordId", {I(id)});
    rules->Edit();
    rules->vqFieldByName(special ? u"Price" : u"DiscountPercent")->SetAsFloat(value);
    rules->Post();
  };
  struct LookupCase {
    const char* name;
    bool special;
    double value;
    double headRate;
    std::vector<Expected> expected;
  };
  // A difference in price or a head rate other than 1 brings a rewrite: the first case keeps 55
  // but gets 55 * 1.24 = 68.2 with tax. In the last case 10.005 is only 0.005 away from 10, so the
  // line keeps exactly 10.
  const std::vector<LookupCase> cases = {
      {"a special price of 0 leaves the line's price", true, 0, 2,
       {{u"UnitPrice", 55}, {u"UnitPriceWithTax", 55 * 1.24}, {u"UnitPriceForeign", 55}}},
      {"the same price at rate 1 rewrites nothing", true, 55, 1,
       {{u"UnitPrice", 55}, {u"UnitPriceWithTax", 0}}},
      {"a new price", true, 60, 1, {{u"UnitPrice", 60}, {u"UnitPriceWithTax", 60 * 1.24}}},
      {"a new discount", false, 20, 1, {{u"DiscountPercent", 20}}},
      {"a discount less than 0.01 away is ignored", false, 10.005, 1, {{u"DiscountPercent", 10}}},
  };
  int n = 0;
  for (const LookupCase& c : cases) {
    Reset();
    // Gives the codes P0 to P4. Reset leaves stored rows in place, so each case needs an item of
    // its own, or the rules of earlier cases would match it too.
    const String code = u"P" + String(1, static_cast<char16_t>(u'0' + n++));
    // Stored as it stands: the item's own rules are not what this looks at.
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"SalesTaxCode", S(u"S24")},
                            {u"Group", S(u"IG1")},
                            {u"DiscountGroupId", S(u"DG1")},
                            {u"Discount", D(0)},
                            {u"DiscountQuantity", D(0)},
                            {u"MaxDiscountAllowed", D(0)},
                            {u"CostPrice", D(0)},
                            {u"PropositionPrice", D(0)},
                            {u"AllowDiscount", Variant::Boolean(true)}});
    rule(code, c.special, c.value);
    Fill(head, {{u"Exchange", D(c.headRate)}});
    // UnitPriceWithTax starts at 0 beside a UnitPrice of 55 to serve as a marker: if it is still 0
    // after the lookup, the prices were not rewritten.
    Fill(line, {{u"ItemCode", Variant::Str(code)}, {u"Customer", S(u"C1")},
                {u"TaxPercent", D(24)}, {u"UnitPrice", D(55)}, {u"UnitPriceWithTax", D(0)},
                {u"DiscountPercent", D(10)}});
    Calculation(true).LookUpPrice();
    ExpectLine(c.expected, c.name);
  }
}

// A foreign price of a hotel stay that includes its fee has the fee, in the line's currency,
// taken off, unless the setting is off or the head comes from a hotel stay.
TEST_F(SalesLineSteps, AHotelStayFeeIsTakenOffAForeignPrice) {
  // The taxed price of 333 is not 300 plus 24 percent, which would be 372, so the test tells
  // whether the taxed fee is read from its own field.
  AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"FEE")}, {u"ItemClass", I(7)},
                          {u"UnitPrice1", D(300)}, {u"UnitPrice1WithTax", D(333)}});
  AddRate(u"USD", PackDateRec(2024, 1, 1), {100, 100, 100, 100});
  struct FeeCase {
    int32_t setting;
    int32_t headOriginType;
    double price, priceWithTax;
  };
  // At a rate of 100 the fee is 300 / 100 = 3 and 333 / 100 = 3.33, leaving 7 and 9.07. The other
  // two cases each change one condition and keep 10 and 12.4.
  for (const FeeCase& c : {FeeCase{1, 0, 7, 12.4 - 3.33}, FeeCase{0, 0, 10, 12.4},
                           FeeCase{1, 6, 10, 12.4}}) {
    Reset();
    database->SetGeCtrlNumber(kFeeInForeignPrice, c.setting);
    Fill(item, {{u"ItemClass", I(6)}, {u"ExtraFeeItemCode", S(u"FEE")}});
    Fill(head, {{u"HeadOriginType", I(c.headOriginType)}});
    Fill(line, {{u"CurrencyCode", S(u"USD")}, {u"Exchange", D(100)}, {u"TaxPercent", D(24)},
                {u"UnitPriceForeign", D(10)}, {u"UnitPriceForeignWithTax", D(12.4)}});
    Calculation().DeductHotelStayFee();
    ExpectLine({{u"UnitPriceForeign", c.price}, {u"UnitPriceForeignWithTax", c.priceWithTax}},
               "fee");
  }
}

TEST_F(SalesLineSteps, AFeeItemGivesItsFirstPricesAndOtherItemsNone) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"FEE")}, {u"ItemClass", I(7)},
                          {u"UnitPrice1", D(300)}, {u"UnitPrice1WithTax", D(333)}});
  AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"ROOM")}, {u"UnitPrice1", D(900)}});
  struct FeeCase {
    const char16_t* item;
    double fee, feeWithTax;
  };
  // ROOM has a price of 900 but not the fee's item class, and NONE has no row. FEE comes again at
  // the end to show that a miss in between does not spoil the next answer.
  for (const FeeCase& c : {FeeCase{u"FEE", 300, 333}, FeeCase{u"ROOM", 0, 0},
                           FeeCase{u"NONE", 0, 0}, FeeCase{u"FEE", 300, 333}}) {
    // Starting at -1 shows that the call itself writes the zeros and does not just leave its
    // output arguments untouched.
    double fee = -1, feeWithTax = -1;
    database->GetEMHotelStayFeePrices(c.item, fee, feeWithTax);
    EXPECT_EQ(fee, c.fee);
    EXPECT_EQ(feeWithTax, c.feeWithTax);
  }
}

}  // namespace
}  // namespace brennic
