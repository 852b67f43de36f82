// Price discounts, special prices and their quantity breaks over real files: the checks of the
// customer and item sides, the prices with and without VAT, the shown fields, and what a delete
// takes with it.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "tables/in/price_rule_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Types rows into the two rule classes and the quantity breaks and compares the refusal text and
// the field named with it. The fixture pins the clock and stores the few customer, item, group,
// VAT and currency rows that the checks look up. Rows that must exist beforehand go in past the
// class with AddPlainRow; rows under test are inserted, filled, checked and mostly cancelled, so
// cases don't see each other. The two rule tables number their rows separately, so the same
// RecordId can occur in both, and several tests build that clash on purpose.
constexpr int32_t kMemoKind = 100;
// Lies well after the pinned day, so the date check passes and a test can look at another refusal.
const uint32_t kLater = PackDateRec(2030, 1, 1);

// Codes that SetUp doesn't store, such as K9, I9, X, Y, D9 and XYZ, are the unknown ones of the
// cases. Storing one of them here would turn a refusal into an accepted row.
class PriceRuleTables : public PlannedTablesTest {
 protected:
  // The clock stands at noon on 15 May 2024, the 0.5 being half a day. A rule until 15 May is
  // therefore valid until today, and one until 14 May ended yesterday.
  PriceRuleTables()
      : PlannedTablesTest({u"INPRDISC", u"INSPECPR", u"INQUDISC", u"ARCUST", u"ARGROUPS",
                           u"INITEMS", u"INGROUPS", u"INDISCGR", u"INBARCOD", u"GETAX",
                           u"CURHEADS", u"CURLINES", u"GEMEMO", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC", u"USERS"}),
        clock(EncodeDate(2024, 5, 15) + 0.5) {}
  void SetUp() override {
    // The 24 percent are behind every price with VAT below: 1000 becomes 1240, and 620 goes back
    // to 500. The start date in 2000 puts the rate in force on the pinned day.
    AddPlainRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S")},
                                    {u"TaxType", Variant::Integer(1)},
                                    {u"Percent", Variant::Double(24)},
                                    {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
    // The cost of 600 gives the margin of 40 percent at a price of 1000. The VAT code ties the
    // item to the 24 percent row above.
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                                 {u"Description", Variant::Str(u"Skrúfa")},
                                 {u"SalesTaxCode", Variant::Str(u"S")},
                                 {u"CostPrice", Variant::Double(600)}});
    // Stored right-justified, as the customer class keeps its numbers.
    AddPlainRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"          K1")},
                                     {u"Discount", Variant::Str(u"0")},
                                     {u"CreditLimit", Variant::Str(u"0")},
                                     {u"CreditMax", Variant::Str(u"0")}});
    AddPlainRow(IDTABLEARGROUPS, {{u"GroupId", Variant::Str(u"G1")}});
    AddPlainRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(u"IG1")}});
    AddPlainRow(IDTABLEINDISCGROUPS, {{u"GroupId", Variant::Str(u"D1")}});
    // The currency goes into COMMON, unlike the other rows, which name no company.
    AddPlainRow(IDTABLECURRENCYHEADS, {{u"CurrencyCode", Variant::Str(u"EUR")}}, u"COMMON");
  }
  // A stored rule of the table with the coupon code, past its class.
  int32_t AddCouponRule(int32_t tableId, const char16_t* code) {
    // Returns the RecordId, which the uniqueness test compares between the tables. Customer type 2
    // is the one that requires a coupon code, and the star as item keeps the item side out of the
    // way.
    return AddPlainRow(tableId, {{u"CustomerPriceType", Variant::Integer(2)},
                                 {u"CouponCode", Variant::Str(code)},
                                 {u"Item", Variant::Str(u"*")},
                                 {u"ToDate", Variant::UInt32(PackDateRec(2030, 1, 1))}});
  }
  // Counts the memo rows of the whole company, whichever table or record they belong to, so a test
  // must know of every memo it has stored.
  int32_t MemoCount() { return database->Factory(IDTABLEGEMEMO, u"COMPANY")->GetRealRecordCount(); }
  int32_t BreakCount() {
    return database->Factory(IDTABLEINQUANTITYDISCOUNT, u"COMPANY")->GetRealRecordCount();
  }
  test_support::PinnedClock clock;
};

// Both classes go through the same cases by way of their common base, so a check that is changed
// in just one of them shows up here. The customer side is checked before the item side: with K9
// and I9 both unknown, the refusal and the named field are the customer's. A group ending in a
// star is a pattern and passes without being stored, whereas the plain X or Y must exist.
TEST_F(PriceRuleTables, BothRuleTablesCheckTheCustomerSideTheItemSideAndTheDate) {
  const struct {
    const char* what;
    TypedFieldValues values;
    bool dated;               // valid until today
    const char16_t* refusal;  // empty: accepted
    const char16_t* focus;    // the field named at the end
  } cases[] = {
      {"all customers and all items, without any look-up",
       {{u"Customer", u"*"}, {u"Item", u"*"}}, true, u"", nullptr},
      {"no customer", {{u"Item", u"*"}}, true,
       u"Nauðsynlegt að fylla út skuldunaut", u"Customer"},
      {"an unknown customer, the item failing too",
       {{u"Customer", u"K9"}, {u"Item", u"I9"}}, true,
       u"Skuldunauturinn \"K9\" er ekki til", u"Customer"},
      {"a customer group pattern", {{u"CustomerPriceType", u"1"}, {u"CustomerGroup", u"X*"},
                                    {u"Item", u"I1"}}, true, u"", nullptr},
      {"the same group without the star",
       {{u"CustomerPriceType", u"1"}, {u"CustomerGroup", u"X"}, {u"Item", u"I1"},
       }, true,
       u"Skuldunautaflokkurinn \"X\" er ekki til", u"CustomerGroup"},
      {"a known customer group and item group",
       {{u"CustomerPriceType", u"1"}, {u"CustomerGroup", u"G1"}, {u"ItemPriceType", u"1"},
        {u"ItemGroup", u"IG1"}}, true, u"", nullptr},
      {"an item group pattern", {{u"Customer", u"K1"}, {u"ItemPriceType", u"1"},
                                 {u"ItemGroup", u"Y*"}}, true, u"", nullptr},
      {"an unknown item group", {{u"Customer", u"K1"}, {u"ItemPriceType", u"1"},
                                 {u"ItemGroup", u"Y"}}, true,
       u"Vöruflokkurinn \"Y\" er ekki til", u"ItemGroup"},
      {"an unknown discount group", {{u"Customer", u"K1"}, {u"ItemPriceType", u"2"},
                                     {u"DiscountGroupId", u"D9"}}, true,
       u"Afsláttarflokkurinn \"D9\" er ekki til", u"DiscountGroupId"},
      {"no item", {{u"Customer", u"K1"}}, true,
       u"Nauðsynlegt að fylla út vörunúmer", u"Item"},
      {"no date", {{u"Customer", u"K1"}, {u"Item", u"I1"}}, false,
       u"Gildir til dagsetningu má ekki vanta.", u"ToDate"},
      {"no coupon code", {{u"CustomerPriceType", u"2"}, {u"Item", u"I1"}}, true,
       u"Nauðsynlegt að fylla út afsláttarkóða", u"CouponCode"},
  };
  std::unique_ptr<TvqTable> rules[] = {Open<TTableInPriceDiscount>(),
                                       Open<TTableInSpecialPrice>()};
  for (auto& rule : rules) {
    SCOPED_TRACE(ToUtf8(rule->TableName()));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      rule->Insert();
      Fill(*rule, c.values);
      // Today is the last day that counts as valid, so the dated cases also test the boundary. The
      // field is fetched by name because the loop knows just the base class.
      if (c.dated) rule->vqFieldByName(u"ToDate")->SetAsDate(PackDateRec(2024, 5, 15));
      ExpectRefusal(*rule, c.refusal);
      // An accepted row must name no field at all, hence the null pointer for cases without a
      // focus.
      EXPECT_EQ(NamedField(*rule), c.focus ? rule->vqFieldByName(c.focus) : nullptr);
      // Drops the typed row, so the next Insert starts empty and nothing reaches the file.
      rule->Cancel();
    }
  }
}

// Starts with several faults in one row and repairs the named one each time, which lays bare the
// order of precedence: ToDate, then Customer, then Price, then CurrencyCode. The unknown currency
// XYZ is there from the start but is named last.
TEST_F(PriceRuleTables, TheSpecialPriceNamesTheDateWhateverFailedBefore) {
  auto prices = Open<TTableInSpecialPrice>();
  prices->Insert();
  Fill(*prices, {{u"Item", u"I1"}, {u"CurrencyCode", u"XYZ"}});
  EXPECT_EQ(NamedField(*prices), prices->Obj()->ToDate());
  prices->Obj()->ToDate()->SetAsDate(kLater);
  // The negative price is planted before the customer is repaired, to show that a missing customer
  // is still named ahead of it.
  prices->Obj()->Price()->SetAsFloat(-1);
  EXPECT_EQ(NamedField(*prices), prices->Obj()->Customer());
  prices->Obj()->Customer()->SetAsString(u"*");
  EXPECT_EQ(NamedField(*prices), prices->Obj()->Price());
  // Now the currency is the one fault left, so the refusal text can be compared as well.
  prices->Obj()->Price()->SetAsFloat(1);
  ExpectRefusal(*prices, u"Gjaldmiðillinn XYZ er ekki til");
  EXPECT_EQ(NamedField(*prices), prices->Obj()->CurrencyCode());
  prices->Cancel();
}

// Both limits are tried with each unit price type. Type 1 lifts the upper limit, so 120 passes,
// but not the lower one, so -1 is refused either way. Exactly 100 is still allowed.
TEST_F(PriceRuleTables, ADiscountPercentStaysWithin0And100UnlessTheUnitPriceTypeIs1) {
  auto discounts = Open<TTableInPriceDiscount>();
  // Stars on both sides need no stored customer or item, which leaves the percent as the thing
  // that can be refused.
  const TypedFieldValues base = {{u"Customer", u"*"}, {u"Item", u"*"}};
  const struct {
    const char* what;
    const char16_t* percent;
    const char16_t* unitPriceType;
    const char16_t* refusal;
  } cases[] = {
      {"100", u"100", u"0", u""},
      {"120", u"120", u"0", u"Afsláttarprósenta má ekki vera stærri en 100."},
      {"120 of unit-price type 1", u"120", u"1", u""},
      {"-1", u"-1", u"0", u"Afsláttarprósenta má ekki vera negatíf."},
      {"-1 of unit-price type 1", u"-1", u"1", u"Afsláttarprósenta má ekki vera negatíf."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    discounts->Insert();
    Fill(*discounts, base);
    discounts->Obj()->ToDate()->SetAsDate(kLater);
    Fill(*discounts, {{u"DiscountPercent", c.percent}, {u"UnitPriceType", c.unitPriceType}});
    ExpectRefusal(*discounts, c.refusal);
    discounts->Cancel();
  }
}

// A coupon code is one row's over both tables, and the same RecordId in the other table is
// another row.
TEST_F(PriceRuleTables, ACouponCodeIsUniqueOverBothTables) {
  const int32_t discountId = AddCouponRule(IDTABLEINPRICEDISCOUNT, u"VOR");
  AddCouponRule(IDTABLEINSPECIALPRICE, u"HAUST");
  const int32_t twinId = AddCouponRule(IDTABLEINSPECIALPRICE, u"SUMAR");
  // VOR is the first row of its table and SUMAR the second of the other, so ids one apart mean
  // that the two tables number their rows alike. The twin case further down depends on it.
  ASSERT_EQ(twinId, discountId + 1);
  auto discounts = Open<TTableInPriceDiscount>();
  auto prices = Open<TTableInSpecialPrice>();
  const TypedFieldValues coupon = {{u"CustomerPriceType", u"2"}, {u"Item", u"*"}};
  discounts->Insert();
  Fill(*discounts, coupon);
  discounts->Obj()->ToDate()->SetAsDate(kLater);
  // HAUST is stored among the special prices alone, so the refusal proves that a price discount
  // looks into the other table. VOR below tests the opposite direction.
  discounts->Obj()->CouponCode()->SetAsString(u"HAUST");
  ExpectRefusal(*discounts, u"Afsláttarkóðinn \"HAUST\" er nú til");
  discounts->Cancel();
  prices->Insert();
  Fill(*prices, coupon);
  prices->Obj()->ToDate()->SetAsDate(kLater);
  prices->Obj()->CouponCode()->SetAsString(u"VOR");
  ExpectRefusal(*prices, u"Afsláttarkóðinn \"VOR\" er nú til");
  // A code found in neither table passes. The row is cancelled, so VETUR is still free when it is
  // stored as a price discount afterwards.
  prices->Obj()->CouponCode()->SetAsString(u"VETUR");
  ExpectRefusal(*prices, u"");
  prices->Cancel();
  // Each stored row keeps its own code; a second price discount takes the twin's RecordId.
  const int32_t secondId = AddCouponRule(IDTABLEINPRICEDISCOUNT, u"VETUR");
  // The new price discount now shares its RecordId with the special price SUMAR. If the ids
  // differed, the last refusal of this test would prove nothing about the twin.
  ASSERT_EQ(secondId, twinId);
  // Index 0 is searched by RecordId, so it must be chosen before the Findkey calls below.
  discounts->SetIndexNumber(0);
  ASSERT_TRUE(discounts->Findkey({Variant::Integer(discountId)}));
  discounts->Edit();
  // The row finds its own code VOR in the file and must not take itself for a duplicate.
  ExpectRefusal(*discounts, u"");
  discounts->Obj()->CouponCode()->SetAsString(u"SUMAR");
  ExpectRefusal(*discounts, u"Afsláttarkóðinn \"SUMAR\" er nú til");
  discounts->Cancel();
  ASSERT_TRUE(discounts->Findkey({Variant::Integer(secondId)}));
  discounts->Edit();
  // A check that skips its own row by RecordId alone would skip SUMAR here too and accept the
  // code. The refusal shows that the table counts in the comparison.
  discounts->Obj()->CouponCode()->SetAsString(u"SUMAR");
  ExpectRefusal(*discounts, u"Afsláttarkóðinn \"SUMAR\" er nú til");
  discounts->Cancel();
}

// Price and PriceWithTax are set in turn, and the other one must follow each time. The rate comes
// from the item, so the item is typed before the first price.
TEST_F(PriceRuleTables, ASpecialPriceKeepsItsPriceWithVatInStep) {
  auto prices = Open<TTableInSpecialPrice>();
  // PriceWithTax is a calculated field, so these fields are switched on before it is fetched and
  // used.
  prices->ActivateAllCalcFields(false, true);
  TvqField* withTax = prices->vqFieldByName(u"PriceWithTax", true);
  prices->Insert();
  Fill(*prices, {{u"Item", u"I1"}, {u"DiscountGroupId", u"D1"}});
  prices->Obj()->Price()->SetAsFloat(1000);
  // 1000 plus 24 percent is 1240. The next step goes the other way: 620 divided by 1.24 is 500.
  EXPECT_DOUBLE_EQ(withTax->GetAsFloat(), 1240);
  withTax->SetAsFloat(620);
  EXPECT_DOUBLE_EQ(prices->Obj()->Price()->GetAsFloat(), 500);
  // Turning the item side to a group empties the item and the discount group typed above. The
  // price stays at 500, and the price with VAT falls from 620 to the same 500 because the rate
  // went with the item.
  prices->Obj()->ItemPriceType()->SetAsInteger(1);
  EXPECT_EQ(prices->Obj()->Item()->GetAsString(), u"");
  EXPECT_EQ(prices->Obj()->DiscountGroupId()->GetAsString(), u"");
  EXPECT_DOUBLE_EQ(withTax->GetAsFloat(), 500);
  // Without an item there is no VAT to add.
  withTax->SetAsFloat(300);
  EXPECT_DOUBLE_EQ(prices->Obj()->Price()->GetAsFloat(), 300);
  prices->Obj()->CustomerPriceType()->SetAsInteger(1);
  EXPECT_EQ(prices->Obj()->Customer()->GetAsString(), u"");
  prices->Cancel();
}

// The two rows differ in their last day alone, on either side of the limit: 14 May has expired, 15
// May has not.
TEST_F(PriceRuleTables, TheShownFieldsNameTheSidesAndTellAnExpiredRule) {
  const struct {
    const char* what;
    uint32_t toDate;
    bool expired;
  } cases[] = {{"until yesterday", PackDateRec(2024, 5, 14), true},
               {"until today", PackDateRec(2024, 5, 15), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The star is padded to the same twelve characters as the customer number in SetUp, since a
    // row written past the class must already have its stored form.
    AddPlainRow(IDTABLEINSPECIALPRICE, {{u"Customer", Variant::Str(u"           *")},
                                        {u"Item", Variant::Str(u"I1")},
                                        {u"Price", Variant::Double(1000)},
                                        {u"ToDate", Variant::UInt32(c.toDate)}});
  }
  auto prices = Open<TTableInSpecialPrice>();
  prices->ActivateAllCalcFields(false, true);
  // The rows are read in the order they were added, which lets the loop run over the same cases
  // again.
  prices->First();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(prices->vqFieldByName(u"Expired", true)->GetAsBoolean(), c.expired);
    EXPECT_EQ(prices->vqFieldByName(u"CustomerName", true)->GetAsString(), u"Allir skuldunautar");
    EXPECT_EQ(prices->vqFieldByName(u"ItemDescription", true)->GetAsString(), u"Skrúfa");
    EXPECT_DOUBLE_EQ(prices->vqFieldByName(u"CostPrice", true)->GetAsFloat(), 600);
    // The margin is taken of the selling price: 1000 less 600 is 400, or 40 percent of 1000.
    // Measured against the cost it would be nearly 67.
    EXPECT_DOUBLE_EQ(prices->vqFieldByName(u"MarginPercent", true)->GetAsFloat(), 40);
    EXPECT_DOUBLE_EQ(prices->vqFieldByName(u"PriceWithTax", true)->GetAsFloat(), 1240);
    prices->Next();
  }
}

// Each rule takes its own quantity breaks and memo lines along, never those of the other table's
// row with the same RecordId.
TEST_F(PriceRuleTables, ADeletedRuleTakesItsBreaksAndItsMemoAlong) {
  auto discounts = Open<TTableInPriceDiscount>();
  auto prices = Open<TTableInSpecialPrice>();
  auto breaks = Open<TTableInQuantityDiscount>();
  int32_t ids[2] = {};
  // The position in this array doubles as the type of the quantity break: 0 for a price discount,
  // 1 for a special price. Swapping the two would hang the breaks on the wrong table.
  TvqTable* rules[] = {discounts.get(), prices.get()};
  for (int type = 0; type < 2; ++type) {
    TvqTable& rule = *rules[type];
    rule.ActivateAllCalcFields(false, true);
    rule.Insert();
    Fill(rule, {{u"Customer", u"*"}, {u"Item", u"*"}});
    // The memo is typed as a field of the rule, but Post stores it as a row of the memo table,
    // where it is read and counted below.
    rule.vqFieldByName(u"Memo", true)->SetAsString(u"Vorútsala");
    rule.Post();
    ids[type] = rule.RecordId()->GetAsInteger();
    for (const char16_t* quantity : {u"10", u"20"}) {
      breaks->Insert();
      breaks->Obj()->TypeOfQuantityDiscount()->SetAsInteger(type);
      breaks->Obj()->DiscountSpecialPriceId()->SetAsInteger(ids[type]);
      breaks->Obj()->Quantity()->SetAsString(quantity);
      breaks->Post();
    }
  }
  // Without equal ids the deletes below would pass even if they looked at the RecordId alone.
  ASSERT_EQ(ids[0], ids[1]);
  // The text comes back with a line end that was not typed.
  EXPECT_EQ(database->GetGeMemo(IDTABLEINPRICEDISCOUNT, ids[0], kMemoKind, 0), u"Vorútsala\r\n");
  ASSERT_EQ(MemoCount(), 2);
  ASSERT_EQ(BreakCount(), 4);
  // Takes two of the four breaks and one of the two memos. If the type were ignored, all four
  // breaks would go, as both rules have the same id.
  prices->Delete();
  EXPECT_EQ(BreakCount(), 2);
  EXPECT_EQ(MemoCount(), 1);
  discounts->Delete();
  EXPECT_EQ(BreakCount(), 0);
  EXPECT_EQ(MemoCount(), 0);
}

// A break is identified by type, rule and quantity together. After 0, 7, 10 is stored, each case
// but the first changes one of the three and must pass. The rule ids are mere numbers here; no
// rule is stored.
TEST_F(PriceRuleTables, AQuantityBreakIsOnePerQuantityOfARule) {
  auto breaks = Open<TTableInQuantityDiscount>();
  // Leaves the row open in insert state, so the caller decides whether to post or cancel it.
  auto add = [&](int32_t type, int32_t rule, double quantity) {
    breaks->Insert();
    breaks->Obj()->TypeOfQuantityDiscount()->SetAsInteger(type);
    breaks->Obj()->DiscountSpecialPriceId()->SetAsInteger(rule);
    breaks->Obj()->Quantity()->SetAsFloat(quantity);
  };
  add(0, 7, 10);
  breaks->Post();
  const struct {
    const char* what;
    int32_t type, rule;
    double quantity;
    bool refused;
  } cases[] = {{"the same quantity", 0, 7, 10, true},
               {"another quantity", 0, 7, 20, false},
               {"another rule", 0, 8, 10, false},
               {"the special price of the same RecordId", 1, 7, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    add(c.type, c.rule, c.quantity);
    const String refusal = Refusal(*breaks);
    // Looks for the duplicate message alone, so another refusal doesn't count as one; the whole
    // text is printed if the expectation fails.
    EXPECT_EQ(refusal.find(u"Það er nú þegar til færsla með magninu") != String::npos, c.refused)
        << ToUtf8(refusal);
    breaks->Cancel();
  }
  // The stored break posted again unchanged is no second one.
  breaks->First();
  // The cases were all cancelled, so the first row is the one posted at the start. Changing its
  // discount leaves type, rule and quantity as they were, and the check must not find the row
  // itself.
  breaks->Edit();
  breaks->Obj()->Discount()->SetAsFloat(5);
  EXPECT_EQ(Refusal(*breaks), u"");
  breaks->Post();
}

}  // namespace
}  // namespace brennic::test
