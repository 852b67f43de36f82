// The values a sales line works out from its own record: costs, prices with discount and the
// currency totals, left alone while their fields are off.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// The lines here have no master and no stored head, so what they show has to come from their own
// record and the settings. The usual path is to switch the calculated fields on, append and fill a
// line, post it, and return with First to have the values worked out from the stored line.
class SalesLineCalcFields : public PlannedTablesTest {
 protected:
  SalesLineCalcFields()
      : PlannedTablesTest({u"SOLINE",   u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"USERS",
                           u"CURHEADS", u"GEMEMO",   u"SOHEAD",   u"INITEMS",  u"INTRANS",
                           u"INITMWH",  u"INWHOUSE", u"SOLINEX",  u"GELINKS",  u"PJTRANS",
                           u"GETASKS",  u"SOHMISC",  u"GESPERSN", u"ARCUST",   u"GEEMPL",
                           u"GENUMBER", u"INCPWH",   u"INBARCOD", u"PJPJLINE", u"PJJLINE",
                           u"PJJOB",    u"PJJBAL",   u"PJTAXCOD"}) {}

  // A new line of a quotation under a head without a row: stored, it writes nothing beside itself.
  static void AppendQuotationLine(TTableSoLine& lines) {
    lines.Append();
    // The memo test stores its text under this same 7, so the two have to change together.
    lines.Obj()->HeadId()->SetAsInteger(7);
    lines.Obj()->SalesType()->SetAsInteger(2);
  }
};

TEST_F(SalesLineCalcFields, TheLineWorksOutItsCostsPricesAndCurrencyTotals) {
  struct Case {
    double packages;
    double costPerPackage;  // 0 packages leave it as it was: empty
  };
  // With 2 packages the cost per package is 10 × 3 / 2 = 15. With 0 there is nothing to divide by
  // and the field must stay at 0.
  for (const Case& c : {Case{2, 15}, Case{0, 0}}) {
    SCOPED_TRACE(c.packages);
    const auto lines = Open<TTableSoLine>();
    const char16_t* calculated[] = {u"CostAmount", u"CostPerPackage", u"INUnitPriceWithDiscount",
                                    u"SumPrice", u"CalcNetCurAmountWithTax",
                                    u"CalcBruttoCurAmount", u"CalcBruttoCurAmountWithTax",
                                    u"LineTextPageId"};
    // Switched on before the line is filled, because an inactive field is not worked out.
    for (const char16_t* name : calculated) lines->vqFieldByName(name, true)->SetActive(true);
    AppendQuotationLine(*lines);
    SOLineObject& line = *lines->Obj();
    line.CostPrice()->SetAsFloat(10);
    line.Quantity()->SetAsFloat(3);
    line.NumberOfPackages()->SetAsFloat(c.packages);
    line.UnitPrice()->SetAsFloat(40);
    line.DiscountPercent()->SetAsFloat(25);
    line.INItemUNCUnitPrice()->SetAsFloat(80);
    line.NetCurAmount()->SetAsFloat(100);
    line.CurTaxAmount()->SetAsFloat(24);
    line.UnitPriceForeign()->SetAsFloat(5);
    line.UnitPriceForeignWithTax()->SetAsFloat(6.2);
    lines->Post();
    lines->First();
    auto number = [&](const char16_t* name) {
      return lines->vqFieldByName(name, true)->GetAsFloat();
    };
    EXPECT_DOUBLE_EQ(number(u"CostAmount"), 30);
    EXPECT_DOUBLE_EQ(number(u"CostPerPackage"), c.costPerPackage);
    // The discount of 25 percent is taken off the item's unit price, 80 × 0.75 = 60. SumPrice
    // below leaves it out: 40 × 3 = 120.
    EXPECT_DOUBLE_EQ(number(u"INUnitPriceWithDiscount"), 60);
    EXPECT_DOUBLE_EQ(number(u"SumPrice"), 120);
    // Net amount and tax are added, 100 + 24. The two gross totals multiply the foreign prices by
    // the quantity instead: 5 × 3 = 15 and 6.2 × 3 = 18.6.
    EXPECT_DOUBLE_EQ(number(u"CalcNetCurAmountWithTax"), 124);
    EXPECT_DOUBLE_EQ(number(u"CalcBruttoCurAmount"), 15);
    // 6.2 has no exact binary form, so this product is compared with a tolerance.
    EXPECT_NEAR(number(u"CalcBruttoCurAmountWithTax"), 18.6, 1e-9);
    EXPECT_EQ(lines->vqFieldByName(u"LineTextPageId", true)->GetAsInteger(), 101);
    // Removes the line so that First in the next round finds that round's line.
    lines->Delete();
  }
}

TEST_F(SalesLineCalcFields, NothingIsWorkedOutWhileTheFieldsAreOff) {
  const auto lines = Open<TTableSoLine>();
  AppendQuotationLine(*lines);
  lines->Obj()->CostPrice()->SetAsFloat(10);
  lines->Obj()->Quantity()->SetAsFloat(3);
  lines->Post();
  lines->First();
  // The same cost of 10 and quantity of 3 give 30 in the test above. The 0 here comes from the
  // field being off.
  EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"CostAmount", true)->GetAsFloat(), 0);
  EXPECT_EQ(lines->vqFieldByName(u"LineTextPageId", true)->GetAsInteger(), 0);
}

TEST_F(SalesLineCalcFields, TheInputFieldsFollowTheirRecordFieldsByTheUnitCodeSwitch) {
  constexpr int32_t kUnitCodes = 25738;
  struct Case {
    int32_t unitCodes;
    const char16_t* quantity;
    const char16_t* delivered;
  };
  for (const Case& c : {Case{0, u"Quantity", u"QuantityDelivered"},
                        Case{1, u"NumberOfPackages", u"INItemUNCQuantityDel"}}) {
    SCOPED_TRACE(c.unitCodes);
    // Set before the table is opened, so the new table pairs its input fields by this value. Price
    // and amount keep their sources under both values.
    database->SetGeCtrlNumber(kUnitCodes, c.unitCodes);
    database->ClearStoreValue();
    const auto lines = Open<TTableSoLine>();
    EXPECT_EQ(lines->InputSource(0)->FieldName(), c.quantity);
    EXPECT_EQ(lines->InputSource(1)->FieldName(), c.delivered);
    EXPECT_EQ(lines->InputSource(2)->FieldName(), u"UnitPrice");
    EXPECT_EQ(lines->InputSource(3)->FieldName(), u"NetAmount");
    TvqField& input = *lines->vqFieldByName(u"InputQuantity", true);
    input.SetActive(true);
    AppendQuotationLine(*lines);
    // Writes to the record field and reads through the input field, first while the line is being
    // entered and then, after First, from the stored line.
    lines->vqFieldByName(c.quantity)->SetAsFloat(4);
    EXPECT_DOUBLE_EQ(input.GetAsFloat(), 4);
    lines->Post();
    lines->First();
    EXPECT_DOUBLE_EQ(input.GetAsFloat(), 4);
    lines->Delete();
  }
}

TEST_F(SalesLineCalcFields, LinkingAnInputFieldToItselfIsRefusedAndLeavesThePair) {
  const auto lines = Open<TTableSoLine>();
  SOLineObject& line = *lines->Obj();
  auto calc = [&](const char16_t* name) { return lines->vqFieldByName(name, true); };
  struct Case {
    // The index InputSource takes: 0 quantity, 1 quantity delivered, 2 unit price, 3 amount.
    int pair;
    const char16_t* text;
  };
  const Case cases[] = {{0, u"SoLine:fInputQuantity = QuantityField"},
                        {1, u"SoLine:fInputQuantityDelivered = QuantityDeliveredField"},
                        {2, u"SoLIne:fInputUnitPrice = UnitPriceField"},
                        {3, u"SoLine:fDisplayAmount = AmountDisplayField"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    TvqField* before = lines->InputSource(c.pair);
    // In each case one of the four arguments is the input or display field itself and the other
    // three are ordinary record fields, so only the tested pair can cause the refusal.
    TvqField* quantity = c.pair == 0 ? calc(u"InputQuantity") : line.Quantity();
    TvqField* delivered = c.pair == 1 ? calc(u"InputQuantityDelivered") : line.QuantityDelivered();
    TvqField* price = c.pair == 2 ? calc(u"InputUnitPrice") : line.UnitPrice();
    TvqField* amount = c.pair == 3 ? calc(u"DisplayAmount") : line.NetAmount();
    // The parameters run quantity, price, amount, delivered, which is not the order of the pair
    // numbers. The message is compared whole, its spelling included.
    EXPECT_EQ(RaisedMessage([&] { lines->SetInputAndDisplayFields(quantity, price, amount, delivered); }),
              c.text);
    EXPECT_EQ(lines->InputSource(c.pair), before);
  }
}

TEST_F(SalesLineCalcFields, TheMemoTextIsTheLinesMemoUnderItsIdentifier) {
  const auto lines = Open<TTableSoLine>();
  AppendQuotationLine(*lines);
  lines->Post();
  // Read after Post, when the line is expected to have its identifier. The memo is stored under
  // it, so a 0 here would make the rest of the test pointless.
  const int32_t identifier = lines->Obj()->LineIdentifier()->GetAsInteger();
  ASSERT_NE(identifier, 0);
  // The key is the table, the head's id 7, the line's identifier and page 101, the page number
  // LineTextPageId also shows.
  database->InsertUpdateGeMemo(IDTABLESOLINE, 7, identifier, 101, u"Afhent á föstudag", 0,
                               database.get());
  TvqField& memo = *lines->vqFieldByName(u"MemoText", true);
  memo.SetActive(true);
  lines->First();
  EXPECT_NE(memo.GetAsString().find(u"Afhent á föstudag"), String::npos) << ToUtf8(memo.GetAsString());
  EXPECT_FALSE(memo.Modified());

  // A stored line of an open table without its identifier cannot have a memo.
  // The line's own post refuses such a line: the row is written as stored data.
  memo.SetActive(false);
  auto stored = database->Factory(IDTABLESOLINE, u"COMPANY");
  stored->First();
  stored->Edit();
  stored->vqFieldByName(u"LineIdentifier")->SetAsInteger(0);
  stored->Post();
  // The memo field is off by now, so moving to the row does not fetch the memo. The error has to
  // come from the direct call below.
  lines->First();
  try {
    lines->RefreshMemoText();
    // Reached only when RefreshMemoText returns normally, which would otherwise let the test pass
    // without checking anything.
    ADD_FAILURE() << "nothing raised";
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 10033);
    EXPECT_NE(e.Message().find(u"RefreshMemoText - LineIdentifier er 0"), String::npos);
  }
}

TEST_F(SalesLineCalcFields, TheCompanysSwitchesHideTheFieldsTheyTurnOff) {
  struct Case {
    int32_t control;
    const char16_t* field;
  };
  const Case cases[] = {{25755, u"INWHLocationCode"},   {25737, u"CalcAlcoholUnitPrice"},
                        {25737, u"CalcAlcoholTotalAmount"}, {24883, u"CustItemCode"},
                        {24883, u"EDIOrderNumber"},     {24883, u"UNDOrderNumber"},
                        {25738, u"INUnitPriceWithDiscount"}, {25738, u"CostPerPackage"}};
  for (const Case& c : cases) {
    for (int32_t value : {0, 1}) {
      SCOPED_TRACE(testing::Message() << ToUtf8(c.field) << " under " << c.control << " = " << value);
      database->SetGeCtrlNumber(c.control, value);
      database->ClearStoreValue();
      // A new table is opened after each change of the setting, since the visibility is looked at
      // as it stands after opening.
      const auto lines = Open<TTableSoLine>();
      EXPECT_EQ(lines->vqFieldByName(c.field, true)->VisibleSystemState(), value != 0);
      // The page id stays hidden whatever the setting, so it is checked under both values.
      EXPECT_FALSE(lines->vqFieldByName(u"LineTextPageId", true)->VisibleSystemState());
      // Put back to 0 so that the next field is judged under its own setting alone.
      database->SetGeCtrlNumber(c.control, 0);
      database->ClearStoreValue();
    }
  }
  // Customer item codes in use: the code is chosen among the line customer's codes.
  database->SetGeCtrlNumber(24883, 1);
  database->ClearStoreValue();
  const auto lines = Open<TTableSoLine>();
  TvqField& code = *lines->vqFieldByName(u"CustItemCode", true);
  EXPECT_EQ(code.Viewid, 8510);
  // Compares pointers: the link must be to the Customer field of this table's own line, not to a
  // field of the same name elsewhere.
  EXPECT_EQ(code.LinkToField, lines->Obj()->Customer());
  EXPECT_EQ(code.LinkToFieldRangeIndex, 1);
}

TEST_F(SalesLineCalcFields, AFieldWorkedOutFromAHiddenFieldIsHiddenOnOpen) {
  struct Case {
    const char16_t* source;
    // The calculated fields expected to disappear with the source. Quantity hides neither,
    // although both values are multiplied by it.
    std::vector<const char16_t*> hidden;
  };
  const Case cases[] = {{u"CostPrice", {u"CostAmount"}},
                        {u"UnitPrice", {u"SumPrice"}},
                        {u"Quantity", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.source));
    const auto lines = Open<TTableSoLine>();
    HideField(lines->vqFieldByName(c.source));
    // Hiding the source has its effect on the dependent fields when the table is opened, so it is
    // closed and opened again.
    lines->Close();
    lines->Open();
    for (const char16_t* name : {u"CostAmount", u"SumPrice"}) {
      // The name is wrapped in a String so that the search compares text. Two plain character
      // pointers would be compared by address.
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), String(name)) != c.hidden.end();
      EXPECT_EQ(lines->vqFieldByName(name, true)->VisibleSystemState(), !hidden) << ToUtf8(name);
    }
  }
}

}  // namespace
}  // namespace brennic::test
