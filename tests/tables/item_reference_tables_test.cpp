// Item groups, units, discount groups and the prices of an item per currency over real files:
// the checks of a row, the price levels the company shows and the prices with and without VAT.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/in/currency_price_table.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/unit_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// The fixture keeps one item with VAT code S and two known currencies, so each test starts from
// the same small company. A test opens its table, fills a row and reads back either the refusal
// text or the calculated prices.
class ItemReferenceTables : public PlannedTablesTest {
 protected:
  ItemReferenceTables()
      : PlannedTablesTest({u"INGROUPS", u"INUNITS", u"INDISCGR", u"INCUPRIC", u"INPRTRAN",
                           u"INITEMS", u"GETAX", u"CURHEADS", u"CURLINES", u"GECTRLN",
                           u"GECTRLS", u"GEDEFREC", u"USERS"}) {}
  void SetUp() override {
    // The price tests depend on this 24 percent: a price of 1000 becomes 1240 with VAT. The item
    // below names the code in SalesTaxCode, which ties its prices to this row.
    AddPlainRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S")},
                   {u"TaxType", Variant::Integer(1)},
                   {u"Percent", Variant::Double(24)},
                   {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
    item = AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")}, {u"SalesTaxCode", Variant::Str(u"S")}});
    // The currencies are stored under COMMON instead of with the item's own rows. EUR and USD are
    // the complete list here, so GBP and XYZ serve as unknown currencies further down.
    for (const char16_t* code : {u"EUR", u"USD"}) {
      AddPlainRow(IDTABLECURRENCYHEADS, {{u"CurrencyCode", Variant::Str(code)}}, u"COMMON");
    }
  }
  // Record id of the stored item, which price rows refer to through InItemRecordId instead of the
  // item code.
  int32_t item = 0;
};

TEST_F(ItemReferenceTables, AGroupNeedsASelectableCodeAndAMinimumProfitNotAboveItsMaximum) {
  auto groups = Open<TTableInGroup>();
  EXPECT_FALSE(groups->Obj()->MaxProfit()->VisibleSystemState());
  EXPECT_EQ(groups->GroupIdField(), groups->Obj()->GroupId());
  // Each entry gives a label, the fields to set and the text expected in the refusal, where an
  // empty text means the row is accepted. The limits 10 and 0 are refused, while 5 and 5 pass
  // because equality is allowed. The ratios 9 and 1 pass, so that pair is not compared.
  ExpectRefusals(*groups, {
      {"a plain group", {{u"GroupId", u"G1"}}, u""},
      {"no code", {{u"GroupId", u" "}}, u"Slá verður inn vöruflokk."},
      {"a comma in the code", {{u"GroupId", u"G,1"}}, u"G,1"},
      {"the minimum above the maximum", {{u"GroupId", u"G2"}, {u"MinProfit", u"10"}, {u"MaxProfit", u"0"}},
       u"Hámarksframlegð verður að vera meiri en lágmarksframlegð"},
      {"equal limits", {{u"GroupId", u"G2"}, {u"MinProfit", u"5"}, {u"MaxProfit", u"5"}}, u""},
      {"both zero", {{u"GroupId", u"G2"}, {u"MinProfit", u"0"}, {u"MaxProfit", u"0"}}, u""},
      {"only the ratios crossed", {{u"GroupId", u"G2"}, {u"MinProfitRatio", u"9"}, {u"MaxProfitRatio", u"1"}}, u""},
  });
  // A code stored before the rule is not checked again when its row is edited.
  AddPlainRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(u"A,B")}});
  // Index 1 finds a group by its code. The row is put in edit with nothing changed, so a refusal
  // here could come only from what was already stored.
  groups->SetIndexNumber(1);
  ASSERT_TRUE(groups->Findkey({Variant::Str(u"A,B")}));
  groups->Edit();
  EXPECT_EQ(Refusal(*groups), u"");
  groups->Cancel();
}

TEST_F(ItemReferenceTables, AUnitAndADiscountGroupNeedACode) {
  auto units = Open<TTableInUnits>();
  EXPECT_EQ(units->Obj()->UBLUnit()->Viewid, 12122);
  // A code of blanks counts as no code, just as for the item groups.
  ExpectRefusals(*units, {{"a unit", {{u"Code", u"STK"}}, u""},
                          {"no unit code", {{u"Code", u"  "}}, u"Slá verður inn einingu."}});
  auto discounts = Open<TTableInDiscGroups>();
  EXPECT_FALSE(discounts->Obj()->MinimalGaranty()->VisibleSystemState());
  ExpectRefusals(*discounts, {{"a group", {{u"GroupId", u"D1"}}, u""},
                              {"no group code", {{u"GroupId", u""}}, u"Slá verður inn afsláttaflokk."}});
}

TEST_F(ItemReferenceTables, TheCurrencyPricesShowThePriceLevelsOfTheCompanysPriceSelection) {
  // Selection 0 shows level 1 alone, 1 adds level 2 and 2 adds level 3. The price with VAT follows
  // the same level as the price without it.
  const struct {
    int32_t selection;
    bool level2, level3;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    // The selection is set before the table is opened, and each pass opens a new table, so the
    // visibility read below belongs to this selection and not to the previous pass.
    database->SetGeCtrlNumber(9, c.selection);
    database->ClearStoreValue();
    auto prices = Open<TTableInCurrencyPrice>();
    const auto shown = [&](const char16_t* name) {
      return prices->vqFieldByName(name, true)->VisibleSystemState();
    };
    EXPECT_TRUE(shown(u"Price1"));
    EXPECT_TRUE(shown(u"UnitPrice1WithTax"));
    EXPECT_EQ(shown(u"Price2"), c.level2);
    EXPECT_EQ(shown(u"UnitPrice2WithTax"), c.level2);
    EXPECT_EQ(shown(u"Price3"), c.level3);
    EXPECT_EQ(shown(u"UnitPrice3WithTax"), c.level3);
    EXPECT_EQ(prices->vqFieldByName(u"UnitPrice1WithTax", true)->DisplayLabel(), u"Verð 1 m/VSK");
    EXPECT_EQ(prices->Obj()->Price2()->FieldOptions, foSumKindAVG);
  }
}

TEST_F(ItemReferenceTables, APriceWithVatSetsThePriceWithoutItAndBack) {
  auto prices = Open<TTableInCurrencyPrice>();
  // The prices with VAT are calculated fields, so they are activated before the insert; the test
  // then writes to them and reads them on the new row.
  prices->ActivateAllCalcFields(false, true);
  prices->Insert();
  prices->Obj()->InItemRecordId()->SetAsInteger(item);
  TvqField* withTax = prices->vqFieldByName(u"UnitPrice1WithTax", true);
  // Writing the calculated field works backwards to the stored one: 1240 / 1.24 = 1000.
  withTax->SetAsFloat(1240);
  EXPECT_EQ(prices->Obj()->Price1()->GetAsFloat(), 1000);
  // The other direction: 500 * 1.24 = 620. The calculated field must also end up unmodified,
  // although it was written by hand a moment ago.
  prices->Obj()->Price1()->SetAsFloat(500);
  EXPECT_EQ(withTax->GetAsFloat(), 620);
  EXPECT_FALSE(withTax->Modified());
  // Level 3 is worked out by itself, 124 / 1.24 = 100, and must leave the 500 of level 1 alone.
  prices->vqFieldByName(u"UnitPrice3WithTax", true)->SetAsFloat(124);
  EXPECT_EQ(prices->Obj()->Price3()->GetAsFloat(), 100);
  EXPECT_EQ(prices->Obj()->Price1()->GetAsFloat(), 500);
  prices->Cancel();
}

TEST_F(ItemReferenceTables, ACurrencyPriceNeedsAnItemAndAKnownCurrencyNotPricedYet) {
  auto prices = Open<TTableInCurrencyPrice>();
  prices->Insert();
  prices->Obj()->InItemRecordId()->SetAsInteger(item);
  // Lower case is typed on purpose: the field turns it into EUR, the form in which the currency is
  // stored.
  prices->Obj()->CurrencyCode()->SetAsString(u"eur");
  EXPECT_EQ(prices->Obj()->CurrencyCode()->GetAsString(), u"EUR");
  prices->Post();
  prices->Insert();
  prices->Obj()->InItemRecordId()->SetAsInteger(item);
  prices->Obj()->CurrencyCode()->SetAsString(u"USD");
  prices->Post();
  // An empty handler takes the place of showing the errors, and the texts are collected through
  // OnThrowValidateMessage instead.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  const struct {
    const char* what;
    // Not a record id but a choice: 1 is the stored item, 2 the id after it, which has no prices,
    // and 0 no item at all.
    int32_t item;
    const char16_t* currency;
    const char16_t* refusals;  // in order, "|" between; empty: accepted
  } cases[] = {
      {"a second price in EUR", 1, u"EUR", u"Til er erlent verð í gjaldmiðlinum EUR"},
      {"no item", 0, u"GBP",
       u"Erlent verð er ekki tengt við neitt vörunúmer.|Gjaldmiðillinn GBP er ekki til"},
      {"no currency, so no look-up", 1, u"", u"Slá verður inn gjaldmiðil."},
      {"an unknown currency", 1, u"XYZ", u"Gjaldmiðillinn XYZ er ekki til"},
      {"a price in another item's currency", 2, u"EUR", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop, so each case starts with an empty text, and a case that raises
    // nothing leaves it empty.
    String raised, focus;
    prices->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    prices->Insert();
    prices->Obj()->InItemRecordId()->SetAsInteger(c.item == 1 ? item : c.item == 2 ? item + 1 : 0);
    prices->Obj()->CurrencyCode()->SetAsString(c.currency);
    prices->Validate(nullptr);
    const String expected = c.refusals;
    String rest = raised;
    // Splits the expected text at each bar and looks for every part after the end of the one
    // before, which checks the order as well as the presence. For "no item", the item message must
    // come first and the GBP message in what remains.
    for (size_t from = 0; from < expected.size();) {
      const size_t bar = expected.find(u'|', from);
      const String part = expected.substr(from, bar == String::npos ? String::npos : bar - from);
      const size_t at = rest.find(part);
      EXPECT_NE(at, String::npos) << ToUtf8(raised);
      if (at != String::npos) rest = rest.substr(at + part.size());
      from = bar == String::npos ? expected.size() : bar + 1;
    }
    // An empty expectation never enters the loop above, so this comparison is what proves that
    // such a row was accepted.
    EXPECT_EQ(raised.empty(), expected.empty()) << ToUtf8(raised);
    // The focus is the currency field in every refused case, even when the missing item is one of
    // the faults.
    if (!expected.empty()) {
      EXPECT_EQ(focus, u"CurrencyCode");
    }
    // Drops the row, so no case leaves a price behind that the next one could clash with.
    prices->Cancel();
  }
  // A stored price may take a currency its item has already.
  prices->SetIndexNumber(1);
  // The key of index 1 is the item's record id followed by the currency.
  ASSERT_TRUE(prices->Findkey({Variant::Integer(item), Variant::Str(u"USD")}));
  prices->Edit();
  prices->Obj()->CurrencyCode()->SetAsString(u"EUR");
  String raised;
  // The handler must be replaced before the next Validate, because the last one from the loop
  // refers to variables that ended with their pass.
  prices->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) { raised = text; };
  prices->Validate(nullptr);
  EXPECT_EQ(raised, u"");
  prices->Cancel();
}

}  // namespace
}  // namespace brennic::test
