// What a changed field of a purchase-order line does to its quantities, prices and amounts, over
// real files: the purchase unit, the delivered quantities, the vendor link's and the item's
// prices (also in a third currency), weight bar codes and the tax percent.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/purchase_order_fixture.h"

namespace brennic::test {
namespace {

// Enters values into fields of a purchase-order line and checks the quantities, prices and amounts
// that the line's change rules fill in. The constructor stores the vendor and items, StartLine
// posts a head of V1 and inserts a line bound to it, and a case then sets some fields and reads
// others back. The item code is mostly entered before the values, since the item brings the
// purchase-unit ratio and the prices. The line table has to be unbound from its head before either
// of them is replaced or destroyed.
class POLinePricing : public PurchaseOrderTest {
 protected:
  POLinePricing() {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    database->ClearStoreValue();
    Vendor(u"V1");
    // One purchase unit of BOX is 12 base units. The 0 on ONE means that no ratio is given, and a
    // line then counts one base unit per purchase unit.
    Item(u"BOX", {u"W1"}, {{u"PurchaseUnitQuantity", Variant::Double(12)}});
    Item(u"ONE", {u"W1"}, {{u"PurchaseUnitQuantity", Variant::Double(0)}});
    Item(u"LINK", {u"W1"});
    Item(u"WEIGHT", {u"W1"}, {{u"IsWeightItem", Variant::Boolean(true)}});
    // The stored code has zeros where a scanned label carries the weight, so one row serves labels
    // of different weights.
    Plain(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"WEIGHT")},
                              {u"BarCode", Variant::Str(u"2300001000000")}});
    // Stored through the link's rules as the order line seeks it: the vendor right-justified.
    std::unique_ptr<TvqTable> links = database->Factory(IDTABLEINITEMVENDOR, u"COMPANY");
    links->vqFieldByName(u"Vendor")->StringRJust = true;
    InsertRowInto(*links, {{u"ItemCode", Variant::Str(u"LINK")},
                           {u"Vendor", Variant::Str(u"V1")},
                           {u"VendorItemCode", Variant::Str(u"VL")},
                           {u"LastPurchasePrice", Variant::Double(80)}});
  }
  // A line being inserted under an order of V1 in the currency given (the local one when empty).
  void StartLine(const String& currency = String(), bool withTax = false) {
    heads = Open<TTablePOHead>();
    heads->Insert();
    heads->Obj()->Vendor()->SetAsString(u"V1");
    heads->Obj()->Warehouse()->SetAsString(u"W1");
    heads->Obj()->WithTax()->SetAsBoolean(withTax);
    if (!currency.empty()) heads->Obj()->CurrencyCode()->SetAsString(currency);
    heads->Post();
    lines = Open<TTablePOLine>();
    // The table is bound before the insert, so that the new line starts with the values of its
    // posted head.
    heads->ActiveDetail(lines.get());
    lines->Insert();
  }
  // Some cases leave the line bound. Members are destroyed in reverse order, so the line table
  // goes first, and a head still bound would keep a pointer to it. The head is null when no line
  // was started.
  void TearDown() override {
    if (heads) heads->ActiveDetail(nullptr);
  }
 public:
  // Public for the cases' checks.
  PurchaseOrderLineObject& Line() { return *lines->Obj(); }
  // The case lambdas work through a POLinePricing reference, and a derived test class cannot reach
  // protected members that way.
  void Set(TvqField* field, double value) { field->SetAsFloat(value); }

 protected:

  std::unique_ptr<TTablePOHead> heads;
  std::unique_ptr<TTablePOLine> lines;
};

TEST_F(POLinePricing, EachEnteredValueFillsTheFieldsThatFollowFromIt) {
  struct Case {
    const char* name;
    const char16_t* item;
    // May also check values on the way, before a later entry overwrites them.
    std::function<void(POLinePricing&)> enter;
    std::function<void(POLinePricing&)> check;
  };
  const Case cases[] = {
      {"5 purchase units of 12, then 30 base units", u"BOX",
       [](POLinePricing& t) {
         // 5 x 12 gives 60 base units. The way back is 30 / 12 = 2.5, so a fraction of a purchase
         // unit is kept.
         t.Set(t.Line().PUnitQuantity(), 5);
         EXPECT_DOUBLE_EQ(t.Line().Quantity()->GetAsFloat(), 60);
         t.Set(t.Line().Quantity(), 30);
       },
       [](POLinePricing& t) { EXPECT_DOUBLE_EQ(t.Line().PUnitQuantity()->GetAsFloat(), 2.5); }},
      {"no purchase unit quantity: the ratio is 1", u"ONE",
       [](POLinePricing& t) { t.Set(t.Line().PUnitQuantity(), 7); },
       [](POLinePricing& t) { EXPECT_DOUBLE_EQ(t.Line().Quantity()->GetAsFloat(), 7); }},
      {"discount 100: the list price is the price", u"ONE",
       [](POLinePricing& t) {
         // With 100 percent off, 40 / (1 - 1) would divide by zero, so the price itself is
         // expected as the list price.
         t.Set(t.Line().VendorDiscount(), 100);
         t.Set(t.Line().ForeignPrice(), 40);
       },
       [](POLinePricing& t) { EXPECT_DOUBLE_EQ(t.Line().VendorListPrice()->GetAsFloat(), 40); }},
      {"delivered quantities above the ordered are cut, either sign", u"BOX",
       [](POLinePricing& t) {
         // The order is -24 base units, or -2 purchase units. The delivered -30 is larger in size
         // and is cut to -24; the -3 purchase units are then cut to -2, which again makes -24 base
         // units.
         t.Set(t.Line().Quantity(), -24);
         t.Set(t.Line().QuantityDelivered(), -30);
         EXPECT_DOUBLE_EQ(t.Line().QuantityDelivered()->GetAsFloat(), -24);
         t.Set(t.Line().PUnitQuantityDelivered(), -3);
       },
       [](POLinePricing& t) {
         EXPECT_DOUBLE_EQ(t.Line().PUnitQuantityDelivered()->GetAsFloat(), -2);
         EXPECT_DOUBLE_EQ(t.Line().QuantityDelivered()->GetAsFloat(), -24);
       }},
      {"a link without a vendor price takes its last purchase price", u"LINK",
       [](POLinePricing& t) { t.Set(t.Line().VendorDiscount(), 20); },
       [](POLinePricing& t) {
         // Entering the item found the link of the head's vendor. Its price of 80 is what remains
         // after 20 percent off, so the list price is 80 / 0.8 = 100.
         EXPECT_EQ(t.Line().VendorItemCode()->GetAsString(), u"VL");
         EXPECT_DOUBLE_EQ(t.Line().ForeignPrice()->GetAsFloat(), 80);
         EXPECT_DOUBLE_EQ(t.Line().VendorListPrice()->GetAsFloat(), 100);
       }},
      {"the amounts are the prices times the purchase units", u"ONE",
       [](POLinePricing& t) {
         // 3 x 2.5 is 7.5. The order is in the local currency, so the foreign amount and the cost
         // amount are equal.
         t.Set(t.Line().PUnitQuantity(), 3);
         t.Set(t.Line().ForeignPrice(), 2.5);
       },
       [](POLinePricing& t) {
         EXPECT_DOUBLE_EQ(t.Line().ForeignAmount()->GetAsFloat(), 7.5);
         EXPECT_DOUBLE_EQ(t.Line().CostAmount()->GetAsFloat(), 7.5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLine();
    // The discount of the link case is typed before the item.
    if (String(c.item) == u"LINK") c.enter(*this);
    Line().ItemCode()->SetAsString(c.item);
    // The other values come after the item, whose purchase unit must be known when they are
    // converted.
    if (String(c.item) != u"LINK") c.enter(*this);
    c.check(*this);
    lines->Cancel();
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(POLinePricing, AWeightBarCodeGivesTheWeightAsQuantity) {
  StartLine();
  // The label matches the stored code on 2300001. The digits 01234 that follow are the weight in
  // thousandths, 1.234, and the last digit does not enter the quantity.
  Line().ItemCode()->SetAsString(u"2300001012342");
  EXPECT_EQ(Line().ItemCode()->GetAsString(), u"WEIGHT");
  EXPECT_EQ(Line().BarCode()->GetAsString(), u"2300001000000");
  EXPECT_DOUBLE_EQ(Line().Quantity()->GetAsFloat(), 1.234);
  EXPECT_DOUBLE_EQ(Line().QuantityDelivered()->GetAsFloat(), 1.234);
  lines->Cancel();
}

TEST_F(POLinePricing, ChangingTheQuantityOfAStoredLineResetsTheDelivered) {
  for (const bool zeroOnChange : {false, true}) {
    SCOPED_TRACE(zeroOnChange);
    database->SetGeCtrlNumber(17436, zeroOnChange ? 1 : 0);
    StartLine();
    Line().ItemCode()->SetAsString(u"ONE");
    Set(Line().Quantity(), 5);
    // The 2 differs from both expected results, 8 and 0, so a delivered quantity left untouched
    // fails in either run.
    Set(Line().QuantityDelivered(), 2);
    lines->Post();
    // The line is posted and reopened because the rule concerns a stored line. With control number
    // 17436 at 0 the delivered quantity follows the new quantity; with 1 it is cleared.
    lines->Edit();
    Set(Line().Quantity(), 8);
    EXPECT_DOUBLE_EQ(Line().QuantityDelivered()->GetAsFloat(), zeroOnChange ? 0 : 8);
    lines->Cancel();
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(POLinePricing, AnItemPriceInAnotherCurrencyIsTakenOverAtTodaysRates) {
  database->SetGeCtrlNumber(5, 1);  // currencies on
  database->ClearStoreValue();
  // The rates are local units for one unit of the currency, stored under the current day because
  // the conversion uses that day's rate.
  const uint32_t today = UtcTodayRec();
  AddRate(u"EUR", today, {.sell = 150});
  AddRate(u"USD", today, {.sell = 120});
  const struct {
    const char* name;
    const char16_t* order;
    double expected;
  } cases[] = {
      {"order in the local currency", u"", 10 * 120.0},
      // 10 USD is 1200 in the local currency, which is 8 EUR.
      {"order in a third currency", u"EUR", 8},
  };
  Item(u"US", {u"W1"}, {{u"PurchasePrice", Variant::Double(10)},
                        {u"CurrencyCode", Variant::Str(u"USD")}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartLine(c.order, true);
    Line().ItemCode()->SetAsString(u"US");
    // The amount passes through two rates as floating-point numbers, hence the small tolerance.
    EXPECT_NEAR(Line().ForeignPrice()->GetAsFloat(), c.expected, 1e-9);
    lines->Cancel();
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(POLinePricing, ALineOfAHeadWithoutTaxHasNoTaxPercent) {
  Item(u"TAXED", {u"W1"}, {{u"SalesTaxCode", Variant::Str(u"1")}});
  StartLine(String(), false);
  // The percent is filled in beforehand, so the test passes only if entering the taxed item clears
  // it.
  Line().TaxPercent()->SetAsFloat(24);
  Line().ItemCode()->SetAsString(u"TAXED");
  EXPECT_DOUBLE_EQ(Line().TaxPercent()->GetAsFloat(), 0);
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
