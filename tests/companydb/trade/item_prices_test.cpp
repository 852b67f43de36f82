// The item price calculation over the three price levels and the price rounding by rule, on an
// item object, an item value object and a raw item record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companydb/trade/item_prices_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/record_definition.h"
#include "records/values/generated/value_objects.h"
#include "support/field_values.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// Sets prices, costs and rates on an item, names the field that changed and checks what
// CalculateItemPrices makes of the others. The same calculation is run on an item object, a
// table's current item, a raw record and a value object, and the results are held against each
// other. Controls live in the database and the item object in the fixture, so a loop over cases
// must reset both before each case. The rounding rules are also tested directly, without the price
// calculation around them.
constexpr int32_t kPriceSelection = 9;
constexpr int32_t kFixedProfit = 24784;
constexpr int32_t kRoundingRule23 = 24852;
constexpr int32_t kStaticCost = 25781;

// A field by name with the value to write to it; used for the starting state and for the change
// that sets off the calculation.
struct Value {
  const char16_t* field;
  Variant value;
};

class ItemPrices : public test::ItemPricesTest {
 protected:
  // The tax code, rate and rules are rows that the calculation looks up by code. CreateFields has
  // to run before a test can reach the item's fields by name.
  ItemPrices() {
    VatCode(u"S", 24);
    // Of the four numbers, the tests expect the first one, 140, as the item's exchange rate.
    AddRate(u"USD", PackDateRec(2024, 1, 1), {140, 138, 139, 139});
    Rule(u"R10", 6, 0);
    Rule(u"R1", 4, 0);
    item.CreateFields(database.get());
  }

  // The cases show what the numbers do: rule 4 rounds to 1, 5 to 5 and 6 to 10; upDown 0 goes to
  // the nearest step, 1 up and 2 down.
  void Rule(const String& code, int32_t rule, int32_t upDown, bool withVat = false,
            double minAmount = 0) {
    AddRow(IDTABLEGEROUNDINGRULES, {{u"Code", Variant::Str(code)},
                                    {u"Rule", Variant::Integer(rule)},
                                    {u"UpDownRule", Variant::Integer(upDown)},
                                    {u"WithVAT", Variant::Boolean(withVat)},
                                    {u"MinAmount", Variant::Double(minAmount)}});
  }
  // Writes the fields without starting a calculation, so a case can begin from values that do not
  // agree with each other.
  void Set(const std::vector<Value>& values) {
    for (const Value& v : values) item.FieldByName(v.field, true)->SetAsVariant(v.value);
  }
  double Get(const char16_t* field) { return item.FieldByName(field, true)->GetAsFloat(); }
  // The new value is written first, because the calculation reads it from the item; the sender
  // just tells it which field the others must follow.
  bool Change(const char16_t* field, const Variant& value, bool inPrTrItemForm = false) {
    TvqField* sender = item.FieldByName(field, true);
    sender->SetAsVariant(value);
    return database->CalculateItemPrices(item, sender, inPrTrItemForm);
  }

  InItemObject item;
};

Variant D(double x) { return Variant::Double(x); }
using test_support::S;

// Each case starts from cleared fields, changes one field and lists the fields worth checking;
// those it leaves out are not compared.
TEST_F(ItemPrices, LevelsFollowTheFieldThatChanged) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> controls;
    std::vector<Value> item;
    bool inPrTrItemForm;
    Value change;
    std::vector<std::pair<const char16_t*, double>> expected;
  };
  // Worked from cost 600: price 1000 gives margin 400, which is 40 % of the price and 66.67 % of
  // the cost. A margin ratio of 25 gives 600 / 0.75 = 800, while 100 would divide by zero, so the
  // ratio goes back to 0 and the price stays. Fixed profit of 25 % gives 600 * 1.25 = 750. A
  // purchase price of 10 at rate 140 and factor 1.5 gives a cost of 2100.
  const std::vector<Case> cases = {
      {"a price on cost 600 at 24 % VAT", {}, {{u"CostPrice", D(600)}, {u"SalesTaxCode", S(u"S")}},
       false, {u"UnitPrice1", D(1000)},
       {{u"UnitPrice1WithTax", 1240}, {u"UnitPrice1", 1000}, {u"Margin1", 400},
        {u"MarginRatio1", 40}, {u"ProfitRatio1", 400.0 / 600 * 100}}},
      {"a margin ratio of 100", {}, {{u"CostPrice", D(600)}, {u"UnitPrice2", D(500)}}, false,
       {u"MarginRatio2", D(100)}, {{u"MarginRatio2", 0}, {u"UnitPrice2", 500}}},
      {"a margin on cost 0", {}, {{u"UnitPrice1", D(50)}}, false, {u"Margin1", D(20)},
       {{u"Margin1", 0}, {u"UnitPrice1", 50}}},
      {"a profit ratio on cost 0", {}, {{u"UnitPrice3", D(50)}}, false, {u"ProfitRatio3", D(20)},
       {{u"ProfitRatio3", 0}, {u"UnitPrice3", 50}}},
      {"a price of 0", {}, {{u"CostPrice", D(600)}}, false, {u"UnitPrice1", D(0)},
       {{u"MarginRatio1", -100}, {u"ProfitRatio1", -100}, {u"Margin1", -600}}},
      {"a margin ratio", {}, {{u"CostPrice", D(600)}}, false, {u"MarginRatio1", D(25)},
       {{u"UnitPrice1", 800}, {u"Margin1", 200}, {u"MarginRatio1", 25}}},
      {"a price with VAT", {}, {{u"CostPrice", D(600)}, {u"SalesTaxCode", S(u"S")}}, false,
       {u"UnitPrice1WithTax", D(1240)}, {{u"UnitPrice1", 1000}, {u"Margin1", 400}}},
      {"level 2 by rule 1 unless rules 2 and 3 are used", {{kPriceSelection, 1}},
       {{u"CostPrice", D(100)}, {u"UnitPrice2", D(123)}, {u"PriceRoundingRule1", S(u"R10")},
        {u"PriceRoundingRule2", S(u"R1")}},
       false, {u"CostPrice", D(100)}, {{u"UnitPrice2", 120}, {u"UnitPrice1", 0}}},
      {"level 2 by its own rule", {{kPriceSelection, 1}, {kRoundingRule23, 1}},
       {{u"CostPrice", D(100)}, {u"UnitPrice2", D(123.4)}, {u"PriceRoundingRule1", S(u"R10")},
        {u"PriceRoundingRule2", S(u"R1")}},
       false, {u"CostPrice", D(100)}, {{u"UnitPrice2", 123}}},
      {"level 3 not in use", {{kPriceSelection, 1}}, {{u"UnitPrice3", D(123.4)}}, false,
       {u"CostPrice", D(100)}, {{u"UnitPrice3", 123.4}}},
      {"fixed profit on a new cost", {{kFixedProfit, 1}},
       {{u"ProfitRatio1", D(25)}, {u"UnitPrice1", D(625)}}, true, {u"CostPrice", D(600)},
       {{u"UnitPrice1", 750}, {u"ProfitRatio1", 25}, {u"Margin1", 150}}},
      {"no fixed profit outside the item form", {{kFixedProfit, 1}},
       {{u"ProfitRatio1", D(25)}, {u"UnitPrice1", D(625)}}, false, {u"CostPrice", D(600)},
       {{u"UnitPrice1", 625}, {u"Margin1", 25}, {u"ProfitRatio1", 25.0 / 600 * 100}}},
      {"cost from the purchase price", {},
       {{u"CurrencyCode", S(u"USD")}, {u"Purchasefactor", D(1.5)}}, false,
       {u"PurchasePrice", D(10)},
       {{u"Exchange", 140}, {u"CostPrice", 10 * 140 * 1.5}, {u"Purchasefactor", 1.5}}},
      {"a static cost price", {{kStaticCost, 1}},
       {{u"CostPrice", D(600)}, {u"CurrencyCode", S(u"USD")}, {u"Exchange", D(1)},
        {u"Purchasefactor", D(1.5)}},
       false, {u"PurchasePrice", D(10)}, {{u"CostPrice", 600}, {u"Exchange", 140}}},
      {"a rate of exactly 1 is looked up again", {},
       {{u"CurrencyCode", S(u"USD")}, {u"Exchange", D(1)}}, false, {u"UnitPrice1", D(10)},
       {{u"Exchange", 140}}},
      {"a local item keeps the rate of the empty code", {}, {{u"Exchange", D(1)}}, false,
       {u"UnitPrice1", D(10)}, {{u"Exchange", 1}}},
  };
  for (const Case& c : cases) {
    for (int32_t ctrl : {kPriceSelection, kFixedProfit, kRoundingRule23, kStaticCost}) {
      // Controls keep their value in the database, so each one the cases use is set back to 0
      // before the case sets its own.
      database->SetGeCtrlNumber(ctrl, 0);
    }
    for (const auto& [ctrl, value] : c.controls) database->SetGeCtrlNumber(ctrl, value);
    // The item object is the same for the whole loop; without this, prices of the case before
    // would count as starting values.
    item.ClearFields();
    Set(c.item);
    EXPECT_TRUE(Change(c.change.field, c.change.value, c.inPrTrItemForm)) << c.what;
    for (const auto& [field, value] : c.expected) {
      // Allows for the last bits of floating-point division; the next test asks for exact equality
      // on the main example.
      EXPECT_DOUBLE_EQ(Get(field), value) << c.what << ": " << ToUtf8(field);
    }
  }
}

// Repeats the first case with EXPECT_EQ, so even a difference in the last bit fails.
TEST_F(ItemPrices, ThePriceOnCost600IsExact) {
  Set({{u"CostPrice", D(600)}, {u"SalesTaxCode", S(u"S")}});
  ASSERT_TRUE(Change(u"UnitPrice1", D(1000)));
  EXPECT_EQ(Get(u"UnitPrice1WithTax"), 1240);
  EXPECT_EQ(Get(u"Margin1"), 400);
  EXPECT_EQ(Get(u"MarginRatio1"), 40);
  EXPECT_EQ(Get(u"ProfitRatio1"), 400.0 / 600 * 100);
}

// As the items table's field-change rule calls it: every write of the calculation passes the
// field's validation, whose nested call must do nothing.
TEST_F(ItemPrices, OnlyPriceFieldsStartACalculationAndANestedOneDoesNothing) {
  // No sender, or one that is not a price field, is answered with false and not with an exception.
  EXPECT_FALSE(database->CalculateItemPrices(item, nullptr, false));
  EXPECT_FALSE(database->CalculateItemPrices(item, item.Description(), false));
  auto items = database->Factory<TTableINItems>();
  InItemObject& obj = *items->Obj();
  items->Insert();
  obj.CostPrice()->SetAsFloat(600);
  int32_t nestedCalls = 0;
  bool nested = false;
  // Runs when the calculation writes Margin1, and starts a second one on the same object. That one
  // must return false and leave the margin ratio alone, or the outer calculation would go on with
  // changed values.
  obj.Margin1()->OnValidate = [&](TField&) {
    ++nestedCalls;
    const double ratioBefore = obj.MarginRatio1()->GetAsFloat();
    nested = nested || database->CalculateItemPrices(obj, obj.UnitPrice1(), false);
    EXPECT_EQ(obj.MarginRatio1()->GetAsFloat(), ratioBefore);
  };
  obj.UnitPrice1()->SetAsFloat(1000);
  EXPECT_TRUE(database->CalculateItemPrices(obj, obj.UnitPrice1(), false));
  // Without this check the test would also pass if the handler were never called.
  EXPECT_GT(nestedCalls, 0);
  EXPECT_FALSE(nested);
  EXPECT_EQ(obj.Margin1()->GetAsFloat(), 400);
  // The handler refers to local variables of this test, so it is taken off before they go out of
  // scope.
  obj.Margin1()->OnValidate = nullptr;
  items->Cancel();
}

TEST_F(ItemPrices, AnErrorDuringTheRateLeavesNoCalculationRunning) {
  auto items = database->Factory<TTableINItems>();
  InItemObject& obj = *items->Obj();
  items->Insert();
  // The rate is written even though this item has no currency code, so the exception strikes in
  // the middle of a calculation.
  obj.Exchange()->OnValidate = [](TField&) { throw Exception(u"rate refused"); };
  EXPECT_THROW(database->CalculateItemPrices(obj, obj.UnitPrice1(), false), Exception);
  obj.Exchange()->OnValidate = nullptr;
  // Returns true only if the failed run gave up its mark of being under way; otherwise this call
  // would be taken for a nested one and answer false.
  EXPECT_TRUE(database->CalculateItemPrices(obj, obj.UnitPrice1(), false));
  items->Cancel();
}

// The sender test is membership in the 24 names; no other field of the item is part of the text
// the names were taken from, so that a substring search would answer the same.
TEST_F(ItemPrices, TheSenderNamesAreExactlyThePriceFields) {
  const String text =
      u"*SALESTAXCODE*COSTPRICE*UNITPRICE1*UNITPRICE2*UNITPRICE3*MARGINRATIO1*MARGIN1*"
      u"PROFITRATIO1*UNITPRICE1WITHTAX*MARGINRATIO2*MARGIN2*PROFITRATIO2*UNITPRICE2WITHTAX*"
      u"MARGINRATIO3*MARGIN3*PROFITRATIO3*UNITPRICE3WITHTAX*PURCHASEPRICE*CURRENCYCODE*"
      u"EXCHANGE*PURCHASEFACTOR*PRICEROUNDINGRULE1*PRICEROUNDINGRULE2*PRICEROUNDINGRULE3*";
  int32_t inText = 0;
  for (std::u16string_view name : InItemObject::ClassDefinition().fields) {
    TvqField* field = item.FindField(String(name));
    // The definition may list names for which the object has no field; there is then no sender to
    // test.
    if (field == nullptr) continue;
    const bool found = text.find(UpperCase(String(name))) != String::npos;
    if (found) ++inText;
    // Cleared each time, so the answer for one field does not rest on values calculated for the
    // one before.
    item.ClearFields();
    EXPECT_EQ(database->CalculateItemPrices(item, field, false), found) << ToUtf8(String(name));
  }
  // Makes sure that all the names were really met: a name in the text without a field would leave
  // the count below 24.
  EXPECT_EQ(inText, 24);
}

TEST_F(ItemPrices, RoundingRulesRoundThePricePair) {
  Rule(u"DOWN", 4, 2);
  Rule(u"UP", 4, 1);
  Rule(u"FIVE", 5, 0);
  Rule(u"MIN", 4, 0, false, 100);
  Rule(u"VAT", 6, 0, true);
  Rule(u"BIG", 40, 0);
  // Adding 128 to rule 6 changes nothing in the result: 14 still becomes 10.
  Rule(u"LOW7", 128 + 6, 0);
  struct Case {
    const char16_t* rule;
    double price, withTax, tax;
    double expectedPrice, expectedWithTax;
  };
  // Rounding down takes 1.98 to 1 but 1.99 to 2, so a price within a hundredth of the next step
  // counts as having reached it. With the VAT rule it is the price with tax that is rounded, 1244
  // to 1240, and the price follows as 1240 / 1.24 = 1000. Below the minimum amount of 100 both
  // fields stay as they are, even where they do not agree, as with 99.4 and 7.
  const Case cases[] = {
      {u"DOWN", 1.98, 0, 0, 1, 1},       {u"DOWN", 1.99, 0, 0, 2, 2},
      {u"UP", 10, 0, 0, 10, 10},         {u"UP", 10.01, 0, 0, 11, 11},
      {u"FIVE", 12.5, 0, 0, 15, 15},     {u"FIVE", 12.49, 0, 0, 10, 10},
      {u"FIVE", 12.5, 0, 24, 15, 15 * 1.24},
      {u"MIN", 99.4, 7, 0, 99.4, 7},     {u"MIN", -5, 7, 0, -5, 7},
      {u"VAT", 0, 1244, 24, 1240 / 1.24, 1240},
      {u"BIG", 10.6, 0, 0, 11, 11},      {u"LOW7", 14, 0, 0, 10, 10},
      {u"", 100.004, 0, 24, 124 / 1.24, 124},  // to the company's decimals
      {u"NONE", 100.004, 0, 0, 100, 100},
  };
  for (const Case& c : cases) {
    // Both fields are input and output at once, so they are written afresh for each case.
    item.UnitPrice1()->SetAsFloat(c.price);
    item.UnitPrice1WithTax()->SetAsFloat(c.withTax);
    // The field with tax comes before the one without, the reverse of the order in the case table.
    database->ApplyRoundingRule(c.rule, *item.UnitPrice1WithTax(), *item.UnitPrice1(), c.tax);
    EXPECT_DOUBLE_EQ(Get(u"UnitPrice1"), c.expectedPrice) << ToUtf8(c.rule) << " " << c.price;
    EXPECT_DOUBLE_EQ(Get(u"UnitPrice1WithTax"), c.expectedWithTax)
        << ToUtf8(c.rule) << " " << c.price;
  }
}

TEST_F(ItemPrices, RuleDecimalsFollowTheStep) {
  // The position is the rule number. Rules 4 to 8 give whole numbers, and from 9 on the decimals
  // grow from 3 to 6.
  const int32_t expected[17] = {2, 2, 1, 1, 0, 0, 0, 0, 0, 3, 3, 4, 4, 5, 5, 6, 6};
  for (int32_t rule = 0; rule < 17; ++rule) {
    Rule(u"D" + IntToStr(rule), rule, 0);
    EXPECT_EQ(database->RoundingRuleDecimals(u"D" + IntToStr(rule)), expected[rule]) << rule;
  }
  Rule(u"D17", 17, 0);
  // The company's own number of decimals, which is the answer for a rule number past 16, for an
  // empty code and for a code without a row.
  const int32_t company = database->SetUnitPriceDecimals(nullptr, false);
  EXPECT_EQ(database->RoundingRuleDecimals(u"D17"), company);
  EXPECT_EQ(database->RoundingRuleDecimals(u""), company);
  EXPECT_EQ(database->RoundingRuleDecimals(u"NONE"), company);
}

TEST_F(ItemPrices, TheRecordAndValueObjectFormsCalculateAsTheObjectDoes) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"A")}, {u"CostPrice", D(600)},
                          {u"SalesTaxCode", S(u"S")}, {u"UnitPrice1", D(1000)}});
  std::unique_ptr<TvqTable> items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  items->SetIndexNumber(1);
  ASSERT_TRUE(items->Findkey({S(u"A")}));
  // Sized by the table, because GetCurrentRecord copies a whole record into it.
  std::vector<uint8_t> rec(items->RecordSize());
  ASSERT_TRUE(items->GetCurrentRecord(rec.data()));
  std::vector<uint8_t> byName = rec;
  const std::vector<uint8_t> before = rec;

  // Field offsets of the item object are used on the raw record, so both must have the same
  // layout. One byte further on no price field begins: the call returns false and must leave the
  // record untouched.
  const uint16_t offset = item.UnitPrice1()->RecOffset();
  EXPECT_FALSE(database->CalculateItemPrices(rec, offset + 1, false));
  EXPECT_EQ(rec, before);
  ASSERT_TRUE(database->CalculateItemPrices(rec, offset, false));
  ASSERT_TRUE(database->CalculateItemPrices(byName, u"UnitPrice1", false));
  EXPECT_EQ(rec, byName);

  // Gives the object the same input as the stored row, so its results can serve as the measure for
  // the record.
  Set({{u"CostPrice", D(600)}, {u"SalesTaxCode", S(u"S")}});
  ASSERT_TRUE(Change(u"UnitPrice1", D(1000)));
  // Besides the fields of level 1, the list has some of levels 2 and 3 and the currency fields, so
  // a write to the wrong place in the record would be noticed there too.
  for (const char16_t* name : {u"UnitPrice1", u"UnitPrice1WithTax", u"Margin1", u"MarginRatio1",
                               u"ProfitRatio1", u"CostPrice", u"Exchange", u"MarginRatio2",
                               u"UnitPrice3WithTax", u"Purchasefactor"}) {
    TvqField* field = item.FieldByName(name, true);
    std::vector<uint8_t> bytes(field->GetDataSize());
    field->GetInternalBufferValue(bytes.data());
    // Compares the stored bytes and not the numbers, at the place where the field lies in the
    // record.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), rec.begin() + field->RecOffset()))
        << ToUtf8(field->FieldName());
  }

  InItemValueObject value;
  value.CostPrice = 600;
  value.SalesTaxCode = u"S";
  value.UnitPrice1 = 1000;
  ASSERT_TRUE(database->CalculateItemPrices(value, u"UnitPrice1", false));
  EXPECT_DOUBLE_EQ(value.UnitPrice1WithTax, 1240);
  EXPECT_DOUBLE_EQ(value.Margin1, 400);
  // An unknown name raises, unlike a known field that is not a price field, which gives false.
  EXPECT_THROW(database->CalculateItemPrices(value, u"NoSuchField", false), Exception);

  // The item's dates and times come back in their packed form, set or empty.
  for (const uint32_t date : {PackDateRec(2024, 3, 5), 0u}) {
    // With the loop around it this covers the four pairs of a set or empty date and time, where 0
    // stands for empty.
    for (const uint32_t time : {PackTimeRec(2, 30, 0, 0), 0u}) {
      SCOPED_TRACE(std::to_string(date) + " " + std::to_string(time));
      value.ContractDate = static_cast<int32_t>(date);
      value.DeliveryTime = static_cast<int32_t>(time);
      // The calculation is asked about a price, so the date and time must pass through it
      // unchanged.
      ASSERT_TRUE(database->CalculateItemPrices(value, u"UnitPrice1", false));
      EXPECT_EQ(static_cast<uint32_t>(value.ContractDate), date);
      EXPECT_EQ(static_cast<uint32_t>(value.DeliveryTime), time);
    }
  }
}

}  // namespace
}  // namespace brennic
