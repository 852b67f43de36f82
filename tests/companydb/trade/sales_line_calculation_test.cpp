// The sales-line calculation over head, line, item and customer objects: the kinds, the field
// that changed, the amounts with their roundings, and the record form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/sales_lines_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "support/field_values.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

using test::Controls;
using test::Expected;
using test::FieldValue;

// Puts a few values into a line, runs one sales-line calculation and compares the fields it wrote.
// Most tests go through the fixture: Reset, then Fill for head, line or item, then Calculate with
// the name of the changed field (the sender) and a kind, then ExpectLine or Get. Two tests call
// CalculateSalesLine directly on the object of an open table, because they need the table's own
// edit state or field-change rule. Settings are numbers written to the database, so a test that
// loops over cases puts them back or rewrites them itself.
constexpr int32_t kDontEnterDeliveredQuantity = 24781;
constexpr int32_t kSalesOrdersUnitPrice = 7;
// At 1 the gross amount is rounded first and the rest follows from it: 10.555 becomes 10.56, and
// the amount with VAT is 10.56 * 1.24 = 13.0944, itself left unrounded.
constexpr int32_t kCalcWithoutDecimals = 24950;
// At 1 the pieces in a package come from the item's unit code link rows. The packages case in the
// table below leaves it at 0 and counts by the item's own UnitQuantity, 3 * 12 = 36.
constexpr int32_t kItemUnitCodes = 25738;

using test_support::S;

// One row of the table. A null sender means that no particular field changed, and only the fields
// named in expected are compared. The last three members have defaults, but the rows fill members
// by position, so a row that sets kind must still write {} for controls and item.
struct LineCase {
  const char* name;
  const char16_t* sender;
  std::vector<FieldValue> line;
  std::vector<Expected> expected;
  Controls controls = {};
  std::vector<FieldValue> item = {};
  TCalcLineType kind = TCalcLineType::_cltBasic;
};

class SalesLineCalculation : public test::SalesLinesTest {};

TEST_F(SalesLineCalculation, KindsAndSendersGiveTheLineTheirAmounts) {
  // The foreign rows put this code in CurrencyCode, so the currency is added before the first of
  // them runs; the loop does not add it again.
  AddCurrency(u"USD", 2);
  // In the first row 100 * 2 gives 200 gross and 248 with VAT; 10 % takes off 20, leaving 180 net,
  // and the margin is 180 - 2 * 50 = 80. A margin percent is a share of the net amount, not a
  // markup on the cost: cost 60 at 40 % gives 60 / (1 - 0.4) = 100. A margin amount covers the
  // whole line, so 30 over 2 pieces adds 15 to the cost of 60. Exchange is local money per foreign
  // unit: 280 / 140 = 2.
  const std::vector<LineCase> cases = {
      {"a price at 24 % with 10 % discount and a cost", u"UnitPrice",
       {{u"UnitPrice", D(100)}, {u"Quantity", D(2)}, {u"DiscountPercent", D(10)},
        {u"CostPrice", D(50)}},
       {{u"UnitPriceWithTax", 124}, {u"BruttoAmount", 200}, {u"BruttoAmountWithTax", 248},
        {u"DiscountWithTax", 24.8}, {u"Discount", 20}, {u"NetAmount", 180},
        {u"NetAmountWithTax", 223.2}, {u"Tax", 43.2}, {u"MarginRatio", 80},
        {u"MarginRatioPercent", 80.0 * 100 / 180}, {u"UnitPriceWithDiscount", 90},
        {u"BruttoCurAmount", 223.2}, {u"NetCurAmount", 180}, {u"CurTaxAmount", 43.2},
        {u"UnitPriceForeign", 100}, {u"INItemUNCUnitPrice", 100}}},
      {"a discount on a line without a gross amount", u"Discount",
       {{u"UnitPrice", D(0)}, {u"Discount", D(5)}}, {{u"DiscountPercent", 100}}},
      {"a discount of 100 %", u"DiscountPercent",
       {{u"UnitPrice", D(100)}, {u"UnitPriceWithTax", D(124)}, {u"Quantity", D(2)},
        {u"DiscountPercent", D(100)}},
       {{u"Discount", 200}, {u"DiscountWithTax", 248}, {u"NetAmount", 0},
        {u"NetAmountWithTax", 0}}},
      {"a delivered quantity is the quantity under 24781", u"QuantityDelivered",
       {{u"Quantity", D(5)}, {u"QuantityDelivered", D(2)}},
       {{u"QuantityDelivered", 5}, {u"INItemUNCQuantityDel", 5}},
       {{kDontEnterDeliveredQuantity, 1}}},
      {"a new quantity is delivered at once under 24781", u"Quantity",
       {{u"Quantity", D(3)}, {u"QuantityDelivered", D(1)}}, {{u"QuantityDelivered", 3}},
       {{kDontEnterDeliveredQuantity, 1}}},
      {"a delivered quantity above the quantity", u"QuantityDelivered",
       {{u"Quantity", D(3)}, {u"QuantityDelivered", D(7)}}, {{u"QuantityDelivered", 3}}},
      {"a net amount of 10.005 after the residue", u"UnitPrice",
       {{u"UnitPrice", D(10.005)}, {u"TaxCode", S(u"H100")}},
       {{u"NetAmount", 10.00501}, {u"NetAmountWithTax", 20.01}}},
      {"a VAT code of 0 %", u"UnitPrice",
       {{u"UnitPrice", D(100)}, {u"Quantity", D(2)}, {u"TaxCode", S(u"Z0")}},
       {{u"NetAmount", 200}, {u"NetAmountWithTax", 200}, {u"BruttoAmountWithTax", 200},
        {u"Tax", 0}, {u"TaxOnDiscount", 0}, {u"TaxRoundOff", 0}, {u"CurTaxAmount", 0}}},
      {"a price with VAT", u"UnitPriceWithTax", {{u"UnitPriceWithTax", D(248)}},
       {{u"UnitPrice", 200}, {u"NetAmount", 200}, {u"Tax", 48}}},
      {"a margin percent gives the price", u"MarginRatioPercent",
       {{u"CostPrice", D(60)}, {u"MarginRatioPercent", D(40)}},
       {{u"UnitPrice", 100}, {u"UnitPriceWithTax", 124}, {u"MarginRatio", 40}}},
      {"a margin percent on no quantity changes no price", u"MarginRatioPercent",
       {{u"UnitPrice", D(7)}, {u"Quantity", D(0)}, {u"MarginRatioPercent", D(40)}},
       {{u"UnitPrice", 7}}},
      {"a margin amount gives the price", u"MarginRatio",
       {{u"Quantity", D(2)}, {u"CostPrice", D(60)}, {u"MarginRatio", D(30)}},
       {{u"UnitPrice", 75}, {u"NetAmount", 150}}},
      {"packages without unit codes", u"NumberOfPackages", {{u"NumberOfPackages", D(3)}},
       {{u"Quantity", 36}}, {}, {{u"UnitQuantity", D(12)}}},
      {"a rate gives the foreign price", u"Exchange",
       {{u"UnitPrice", D(280)}, {u"Exchange", D(140)}}, {{u"UnitPriceForeign", 2}}},
      {"a VAT code change", u"TaxCode", {{u"UnitPrice", D(10)}, {u"TaxCode", S(u"Z0")}},
       {{u"TaxPercent", 0}, {u"NetAmountWithTax", 10}}},
      {"a new VAT rule refreshes the code from the item", nullptr,
       {{u"UnitPrice", D(100)}, {u"UnitPriceWithTax", D(0)}, {u"TaxCode", S(u"Z0")}},
       {{u"TaxPercent", 24}, {u"UnitPriceWithTax", 124}, {u"NetAmountWithTax", 124}}, {}, {},
       TCalcLineType::_cltRefreshTax},
      {"local prices from foreign ones", nullptr,
       {{u"UnitPriceForeign", D(3)}, {u"Exchange", D(50)}, {u"TaxPercent", D(24)}},
       {{u"UnitPrice", 150}, {u"UnitPriceWithTax", 186}, {u"NetAmount", 150}}, {}, {},
       TCalcLineType::_cltFixLocalAmounts},
      {"a discount from its percent only", nullptr,
       {{u"UnitPrice", D(100)}, {u"UnitPriceWithTax", D(124)}, {u"DiscountPercent", D(50)},
        {u"TaxPercent", D(24)}},
       {{u"DiscountWithTax", 62}, {u"Discount", 50}, {u"NetAmount", 0}}, {}, {},
       TCalcLineType::_cltDiscount},
      {"no sender is the price without VAT", nullptr,
       {{u"UnitPrice", D(100)}, {u"UnitPriceWithTax", D(0)}}, {{u"UnitPriceWithTax", 124}}},
      {"no sender is the price with VAT under 7", nullptr,
       {{u"UnitPrice", D(0)}, {u"UnitPriceWithTax", D(248)}}, {{u"UnitPrice", 200}},
       {{kSalesOrdersUnitPrice, 1}}},
      {"no sender on a foreign line is its price", nullptr,
       {{u"CurrencyCode", S(u"USD")}, {u"Exchange", D(100)}, {u"UnitPriceForeign", D(2)}},
       {{u"UnitPrice", 200}, {u"UnitPriceForeignWithTax", 2.48}, {u"BruttoCurAmount", 2.48},
        {u"NetCurAmount", 2}, {u"CurTaxAmount", 0.48}}},
      {"no sender on a foreign line is its price with VAT under 7", nullptr,
       {{u"CurrencyCode", S(u"USD")}, {u"Exchange", D(100)}, {u"UnitPriceForeignWithTax", D(4.96)}},
       {{u"UnitPriceForeign", 4}, {u"UnitPrice", 400}}, {{kSalesOrdersUnitPrice, 1}}},
      // Pinned: a residue of at least 0.0049 of a unit raises the foreign amount by one unit.
      {"a foreign residue raises the amount by a unit", u"UnitPriceForeign",
       {{u"CurrencyCode", S(u"USD")}, {u"Exchange", D(1)}, {u"TaxCode", S(u"Z0")},
        {u"UnitPriceForeign", D(10.00495)}},
       {{u"BruttoCurAmount", 10.01}, {u"NetCurAmount", 10.01}}},
      {"amounts without decimals round the gross amount", u"UnitPrice",
       {{u"UnitPrice", D(10.555)}},
       {{u"BruttoAmount", 10.56}, {u"NetAmount", 10.56}, {u"NetAmountWithTax", 10.56 * 1.24}},
       {{kCalcWithoutDecimals, 1}}},
      {"a price origin stays on a line that is not stored", u"UnitPrice",
       {{u"UnitPrice", D(10)}, {u"PriceOrigin", Variant::Integer(3)}}, {{u"PriceOrigin", 3}}},
  };
  for (const LineCase& c : cases) {
    Reset();
    SetControls(c.controls);
    // Only the named fields are written, so everything else in the line is what Reset left there.
    Fill(line, c.line);
    Fill(item, c.item);
    Calculate(c.sender, c.kind);
    ExpectLine(c.expected, c.name);
    // Without this a setting would reach the rows after it. With setting 7 still at 1, the foreign
    // row that fills only UnitPriceForeign would be calculated from UnitPriceForeignWithTax
    // instead.
    for (const auto& [number, value] : c.controls) database->SetGeCtrlNumber(number, 0);
  }
}

TEST_F(SalesLineCalculation, HeadOriginsNineAndFiveLeaveTheRoundingsOfNoDecimals) {
  // The setting stays on for all three origins, so the differences in the results come from the
  // head's Origin alone.
  database->SetGeCtrlNumber(kCalcWithoutDecimals, 1);
  struct OriginCase {
    const char16_t* origin;
    double brutto;
    double withTax;
  };
  // 9 keeps the amounts unrounded; 5 calculates with decimals, rounding the amount with VAT.
  for (const OriginCase& c : {OriginCase{u"9", 10.555, 10.555 * 1.24},
                              OriginCase{u"5", 10.555, 13.09},
                              OriginCase{u"", 10.56, 10.56 * 1.24}}) {
    Reset();
    Fill(head, {{u"Origin", S(c.origin)}});
    Fill(line, {{u"UnitPrice", D(10.555)}});
    Calculate(u"UnitPrice");
    EXPECT_NEAR(Get(u"BruttoAmount"), c.brutto, 1e-9) << c.brutto;
    // The three expected amounts are 13.0882, 13.09 and 13.0944. They lie only thousandths apart,
    // so a tolerance of a cent would not tell the origins apart.
    EXPECT_NEAR(Get(u"NetAmountWithTax"), c.withTax, 1e-9) << c.brutto;
  }
}

// A box of 12 pieces whose price is 10 % below twelve single ones.
TEST_F(SalesLineCalculation, UnitCodesCountPackagesAndPriceTheEnteredUnit) {
  database->SetGeCtrlNumber(kItemUnitCodes, 1);
  AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"I1")}, {u"UnitCode", S(u"STK")}});
  // One KS holds 12 STK, and its price is 0.9 of twelve single prices.
  AddRow(IDTABLEINITEMUNITCODELINK, {{u"ItemCode", S(u"I1")},
                                     {u"UnitCode", S(u"KS")},
                                     {u"UnitQuantity", D(12)},
                                     {u"UnitPriceRatio", D(0.9)}});
  const std::vector<FieldValue> boxLine = {{u"UnitCode", S(u"KS")}, {u"INItemUnitCode", S(u"STK")},
                                           {u"UnitPrice", D(10)}, {u"NumberOfPackages", D(2)}};
  // This line is carried through all three steps without a Reset, so each later Fill changes one
  // field and the rest comes from the calculation before it.
  Fill(line, boxLine);
  Calculate(u"UnitPrice");
  // From piece to box both factors apply: 0.9 * 12 * 10 = 108, and 0.9 * 12 * 12.4 = 133.92 with
  // VAT.
  ExpectLine({{u"INItemUNCUnitPrice", 0.9 * 12 * 10}, {u"INItemUNCUnitPriceTax", 0.9 * 12 * 12.4}},
             "the entered unit's price");
  Fill(line, {{u"INItemUNCUnitPrice", D(120)}});
  Calculate(u"INItemUNCUnitPrice");
  // From box to piece the expected price is 120 / 12 = 10, without the 0.9; the box price with VAT
  // is 120 * 1.24 = 148.8.
  ExpectLine({{u"UnitPrice", 10}, {u"UnitPriceWithTax", 12.4}, {u"INItemUNCUnitPriceTax", 148.8}},
             "the price from the entered unit's");
  Fill(line, {{u"QuantityDelivered", D(30)}});
  Calculate(u"Quantity");
  // The quantity is still 1 piece, which is 1/12 of a box, and the delivered 30 is cut down to
  // that quantity.
  ExpectLine({{u"NumberOfPackages", 1.0 / 12}, {u"QuantityDelivered", 1}}, "a new quantity");
}

TEST_F(SalesLineCalculation, AnItemGroupExemptAmountAboveTheLineMakesItVatFree) {
  // The limit is found through the item's Group, so this row and the item's field must carry the
  // same id. The line comes to 124 with VAT, well below 1000.
  AddRow(IDTABLEINGROUPS, {{u"GroupId", S(u"G1")}, {u"ExemptTaxAmount", D(1000)}});
  Fill(item, {{u"Group", S(u"G1")}});
  Fill(line, {{u"UnitPrice", D(100)}});
  Calculate(u"UnitPrice");
  // The amount with VAT stays 124. The net amount rises from 100 to meet it and the VAT becomes 0,
  // so the exemption does not lower what the line costs.
  ExpectLine({{u"Tax", 0}, {u"NetAmount", 124}, {u"NetAmountWithTax", 124},
              {u"ExemptTaxAmount", 124}},
             "exempt");
}

TEST_F(SalesLineCalculation, ConvertingTwiceRestoresEveryAmount) {
  Fill(line, {{u"UnitPrice", D(99.5)}, {u"Quantity", D(3)}, {u"DiscountPercent", D(7)},
              {u"CostPrice", D(40)}, {u"NumberOfPackages", D(3)}, {u"NetWeight", D(1.5)},
              {u"UnitVolume", D(2)},
              {u"PayerPercentAmount", D(12)}, {u"PayerShareAmountUsed", Variant::Boolean(true)}});
  // The derived amounts are calculated first, so that the conversion has values other than zero to
  // turn.
  Calculate(u"UnitPrice");
  const double netBefore = Get(u"NetAmount");
  std::vector<String> before;
  // Every field is kept as text, also those no test names, so a field that is changed by one
  // conversion and not changed back shows up.
  for (int i = 0; i < line.Count(); ++i) before.push_back(line.Fields(i)->GetAsString());
  Calculate(nullptr, TCalcLineType::_cltConvert);
  // One conversion turns the sign of the amounts but leaves the quantity at 3. The payer's value
  // is an amount on this line, and it turns too. These checks also show that the first call did
  // something; two calls without effect would pass the comparison below.
  EXPECT_EQ(Get(u"Quantity"), 3);
  EXPECT_EQ(Get(u"NetAmount"), -netBefore);
  EXPECT_EQ(Get(u"PayerPercentAmount"), -12);
  Calculate(nullptr, TCalcLineType::_cltConvert);
  for (int i = 0; i < line.Count(); ++i) {
    EXPECT_EQ(line.Fields(i)->GetAsString(), before[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(SalesLineCalculation, TheItemCheckRaisesAndLeavesNoCalculationRunning) {
  // The item object now belongs to another code than the line's, which these three kinds refuse.
  Fill(item, {{u"ItemCode", S(u"OTHER")}});
  for (TCalcLineType kind : {TCalcLineType::_cltRefreshPrices, TCalcLineType::_cltRefreshCostPrice,
                             TCalcLineType::_cltRefreshItemBaseFields}) {
    // A try block is used so that the message can be compared as well as the throw. The failure
    // line is reached only when the call returns normally, and it prints the kind's number.
    try {
      Calculate(nullptr, kind);
      ADD_FAILURE() << static_cast<int>(kind);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"CalculateSalesLine: InitemsObj.ItemCode <> Obj.ItemCode");
    }
  }
  // A call made while another is running returns at once, so a running mark left behind by one of
  // the throws would make this call do nothing and the price with VAT would not become 12.4. The
  // item still has the other code, which shows that the basic kind does not make the check.
  Fill(line, {{u"UnitPrice", D(10)}});
  Calculate(u"UnitPrice");
  EXPECT_EQ(Get(u"UnitPriceWithTax"), 12.4);
}

// A sales-line table whose field-change rule recalculates, as the sales module's does.
class RecalculatingSalesLines : public TTableSoLine {
 public:
  // Empty until a test sets it, so writes made while the line is being prepared trigger nothing.
  std::function<void()> onFieldChange;

 protected:
  // Ignores which field changed and does not call the base class's rule. The guard is needed
  // because calling an empty std::function throws.
  void DoFieldChange(TvqField&) override {
    if (onFieldChange) onFieldChange();
  }
};

// Every write of the calculation fires the table's rule; its nested call returns at once.
TEST_F(SalesLineCalculation, ACallDuringACalculationChangesNothing) {
  std::unique_ptr<TvqTable> table =
      database->Factory([] { return static_cast<TvqTable*>(new RecalculatingSalesLines()); });
  // The reference cast throws if the factory hands back another type; ownership stays with the
  // pointer above.
  auto& lines = dynamic_cast<RecalculatingSalesLines&>(*table);
  if (!lines.Active()) lines.Open();
  lines.Insert();
  SOLineObject& tableLine = *lines.Obj();
  for (const FieldValue& v : std::vector<FieldValue>{{u"ItemCode", S(u"I1")},
                                                     {u"TaxCode", S(u"S24")},
                                                     {u"Exchange", D(1)},
                                                     {u"Quantity", D(1)},
                                                     {u"UnitPrice", D(10)}}) {
    tableLine.FieldByName(v.field, true)->SetAsVariant(v.value);
  }
  int nested = 0;
  // Set only after the input fields are written, so it counts just the calculation's own writes.
  // The nested call asks for a conversion, which turns the sign of amounts, so one that really ran
  // would spoil the results checked below.
  lines.onFieldChange = [&] {
    ++nested;
    database->CalculateSalesLine(head, tableLine, customer, item, tableLine.UnitPrice(), false,
                                 TCalcLineType::_cltConvert, true, false);
  };
  database->CalculateSalesLine(head, tableLine, customer, item, tableLine.UnitPrice(), false,
                               TCalcLineType::_cltBasic, true, false);
  // The lambda holds references to locals such as the counter, which is destroyed before the
  // table. Clearing it here keeps later field changes, in Cancel or at destruction, from calling
  // it.
  lines.onFieldChange = nullptr;
  // Without at least one nested call, the two amounts below would prove nothing about nesting.
  ASSERT_GT(nested, 0);
  EXPECT_EQ(tableLine.NetAmount()->GetAsFloat(), 10);
  EXPECT_EQ(tableLine.NetAmountWithTax()->GetAsFloat(), 12.4);
  lines.Cancel();
}

// On a stored line being edited, a price that differs from the stored one marks the line's
// price as its own; the same price keeps the origin.
TEST_F(SalesLineCalculation, AnEditedPriceMarksThePriceOrigin) {
  // A quotation line: its post writes no stock transaction of the item.
  std::unique_ptr<TTableSoLine> lines = database->Factory<TTableSoLine>();
  if (!lines->Active()) lines->Open();
  lines->Insert();
  SOLineObject& stored = *lines->Obj();
  for (const FieldValue& v : std::vector<FieldValue>{{u"HeadId", Variant::Integer(1)},
                                                     {u"SalesType", Variant::Integer(2)},
                                                     {u"ItemCode", S(u"I1")},
                                                     {u"TaxCode", S(u"S24")},
                                                     {u"Exchange", D(1)},
                                                     {u"Quantity", D(1)},
                                                     {u"UnitPrice", D(10)},
                                                     {u"PriceOrigin", Variant::Integer(3)}}) {
    stored.FieldByName(v.field, true)->SetAsVariant(v.value);
  }
  // The price must be stored before the loop, since the rule compares the edited price with the
  // stored one. A line never stored keeps its origin, as the last row of the big table expects.
  lines->Post();
  struct MarkCase {
    double price;
    int32_t origin;
  };
  // Price 10 equals the stored one, so origin 3 stays; price 20 differs, so the calculation writes
  // 9.
  for (const MarkCase& c : {MarkCase{10, 3}, MarkCase{20, 9}}) {
    lines->Edit();
    stored.UnitPrice()->SetAsFloat(c.price);
    database->CalculateSalesLine(head, stored, customer, item, stored.UnitPrice(), false,
                                 TCalcLineType::_cltBasic, true, false);
    EXPECT_EQ(stored.PriceOrigin()->GetAsInteger(), c.origin) << c.price;
    EXPECT_EQ(stored.UnitPriceWithTax()->GetAsFloat(), c.price * 1.24);
    // Drops the edit, so the next case again starts from the stored price 10 and origin 3.
    lines->Cancel();
  }
}

// After any sender, the line's fields agree with each other by the formulas of the calculation.
TEST_F(SalesLineCalculation, EverySenderLeavesTheLineConsistent) {
  struct SenderCase {
    const char16_t* sender;
    bool foreign;
    bool priceWithTax;
    bool amounts = true;  // the sender's rule ends with the amounts
  };
  const std::vector<SenderCase> senders = {
      {nullptr, false, false}, {nullptr, false, true}, {nullptr, true, false},
      {nullptr, true, true}, {u"UnitPrice", false, false}, {u"UnitPriceWithTax", false, false},
      {u"UnitPriceForeign", true, false}, {u"UnitPriceForeignWithTax", true, false},
      {u"Discount", false, false}, {u"DiscountWithTax", false, false},
      {u"DiscountPercent", false, false}, {u"INItemUNCUnitPrice", false, false},
      {u"INItemUNCUnitPriceTax", false, false}, {u"INItemPriceUnitCode", false, false},
      {u"MarginRatio", false, false}, {u"MarginRatioPercent", false, false},
      {u"CostPrice", false, false, false}, {u"TaxCode", false, false},
      {u"PayerPercentAmount", false, false}, {u"PayerShareAmountUsed", false, false},
      {u"QuantityDelivered", false, false, false}, {u"INItemUNCQuantityDel", false, false, false},
      {u"NumberOfPackages", false, false}, {u"Exchange", false, false},
      {u"Quantity", false, false}, {u"Warehouse", false, false}};
  AddCurrency(u"USD", 2);
  for (const SenderCase& c : senders) {
    // Written on every pass, also as 0, so that a case with priceWithTax does not affect the next
    // one.
    database->SetGeCtrlNumber(kSalesOrdersUnitPrice, c.priceWithTax ? 1 : 0);
    Reset();
    const double exchange = c.foreign ? 125 : 1;
    // Prices and discounts start in agreement: 250 * 1.24 = 310, and 5 % of 4 * 250 is 50, or 62
    // with VAT. The margin does not: 1000 - 50 - 4 * 100 is 550, not 500, so a rule that forgets
    // to recalculate it fails.
    Fill(line, {{u"CurrencyCode", S(c.foreign ? u"USD" : u"")},
                {u"Exchange", D(exchange)}, {u"Quantity", D(4)}, {u"TaxPercent", D(24)},
                {u"UnitPrice", D(250)}, {u"UnitPriceWithTax", D(310)},
                {u"UnitPriceForeign", D(250 / exchange)},
                {u"UnitPriceForeignWithTax", D(310 / exchange)},
                {u"INItemUNCUnitPrice", D(250)}, {u"INItemUNCUnitPriceTax", D(310)},
                {u"DiscountPercent", D(5)}, {u"Discount", D(50)}, {u"DiscountWithTax", D(62)},
                {u"CostPrice", D(100)}, {u"MarginRatio", D(500)},
                {u"MarginRatioPercent", D(50)}, {u"NumberOfPackages", D(4)},
                {u"QuantityDelivered", D(2)}, {u"INItemUNCQuantityDel", D(2)}});
    Calculate(c.sender);
    // The null sender is handled first, because length() may not be given a null pointer. Copying
    // character by character is enough for these plain ASCII names.
    const std::string what =
        c.sender == nullptr
            ? std::string("no sender")
            : std::string(c.sender, c.sender + std::char_traits<char16_t>::length(c.sender));
    // Quantity and VAT percent are read back after the calculation, because a sender such as
    // NumberOfPackages or TaxCode may have changed them.
    const double q = Get(u"Quantity");
    const double f = 1 + Get(u"TaxPercent") / 100;
    EXPECT_NEAR(Get(u"UnitPriceWithTax"), Get(u"UnitPrice") * f, 1e-9) << what;
    EXPECT_NEAR(Get(u"UnitPriceForeign") * Get(u"Exchange"), Get(u"UnitPrice"), 1e-9) << what;
    EXPECT_NEAR(Get(u"UnitPriceForeignWithTax"), Get(u"UnitPriceForeign") * f, 1e-9) << what;
    // Sizes are compared, so the rule would also hold for a negative quantity.
    EXPECT_LE(std::fabs(Get(u"QuantityDelivered")), std::fabs(q)) << what;
    // A new cost price recalculates the margin although its rule stops before the amounts.
    if (c.amounts || what == "CostPrice") {
      EXPECT_NEAR(Get(u"MarginRatio"), Get(u"NetAmount") - Get(u"CostPrice") * q, 1e-9) << what;
    }
    // The remaining formulas hold only for senders whose rule ends with the amounts; the others
    // leave those fields as they were.
    if (!c.amounts) continue;
    EXPECT_NEAR(Get(u"BruttoAmount"), Get(u"UnitPrice") * q, 1e-9) << what;
    // The wider tolerance leaves room for the roundings and small residues that the calculation
    // adds to a net amount, such as 10.005 becoming 10.00501.
    EXPECT_NEAR(Get(u"NetAmount"), Get(u"BruttoAmount") - Get(u"Discount"), 0.01) << what;
    EXPECT_NEAR(Get(u"Tax"), Get(u"NetAmountWithTax") - Get(u"NetAmount"), 1e-9) << what;
    EXPECT_NEAR(Get(u"NetAmountWithTax"), Get(u"NetAmount") * f, 0.01) << what;
    EXPECT_NEAR(Get(u"DiscountWithTax"), Get(u"BruttoAmountWithTax") - Get(u"NetAmountWithTax"),
                1e-9)
        << what;
    // BruttoCurAmount includes VAT, unlike BruttoAmount. On a foreign line it is therefore the
    // foreign net amount with VAT added, and on a local line it equals NetAmountWithTax.
    if (c.foreign) {
      EXPECT_NEAR(Get(u"NetCurAmount") * f, Get(u"BruttoCurAmount"), 0.01) << what;
    } else {
      EXPECT_NEAR(Get(u"BruttoCurAmount"), Get(u"NetAmountWithTax"), 1e-9) << what;
    }
  }
}

}  // namespace
}  // namespace brennic
