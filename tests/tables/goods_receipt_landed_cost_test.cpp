// A receipt in euros with customs, a cost invoice, a freight line and two item lines, calculated
// by its head and booked: the landed cost prices, the sales prices chosen, what booking writes to
// the items and the price log, all against figures worked out by hand.
//
//   exchange 150; items 200 + 300 EUR; freight line 100 EUR; head customs 3000 ISK
//   first pass, no cost invoice:  rate = ((500 + 100) x 150 + 3000) / 500          = 186
//   then a cost invoice of 10000:  rate = ((500 + 100) x 150 + 3000 + 10000) / 500 = 206
//   A: 10 x 20 EUR, line customs 500: cost = 500 / 10 + 20 x rate, price = cost x 1.25
//   B:  5 x 60 EUR:                    cost = 60 x rate,            price = cost x 1.40
//   selection 2 with 5 % tolerance against the item's price (A 4000, B 17000), whole numbers.
#include <gtest/gtest.h>

#include <map>

#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// PERSISTENT: company settings of the price calculation and the price log's receipt origin.
constexpr int32_t kLandedCostCtrlSelection1 = 17158;
constexpr int32_t kLandedCostCtrlTolerance1 = 17159;
constexpr int32_t kLandedCostCtrlBasis = 17990;
constexpr int32_t kCtrlPriceDecimals = 17165;
constexpr int32_t kFixedNumber = 81;
constexpr char16_t kVendor[] = u"          V7";

struct LineFigures {
  double costPrice, totalCost, selected;
};

class GoodsReceiptLandedCost : public GoodsReceiptTest {
 protected:
  GoodsReceiptLandedCost() {
    for (const auto& [number, value] : {std::pair{kLandedCostCtrlSelection1, 2},
                                        {kLandedCostCtrlTolerance1, 500},
                                        {kLandedCostCtrlBasis, 0},
                                        {kCtrlPriceDecimals, 0}}) {
      database->SetGeCtrlNumber(number, value);
    }
    database->ClearStoreValue();
    Item(u"A", 4000, 25, 3500, 18);
    Item(u"B", 17000, 40, 11000, 55);
    AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"FLUTN")}, {u"IncludeInPriceCalc", Variant::Boolean(true)}});
    AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"TOLL")}, {u"IncludeInPriceCalc", Variant::Boolean(true)}});
  }
  void Item(const String& code, double price, double markup, double cost, double purchasePrice) {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"UnitPrice1", Variant::Double(price)},
                            {u"ProfitRatio1", Variant::Double(markup)},
                            {u"CostPrice", Variant::Double(cost)},
                            {u"PurchasePrice", Variant::Double(purchasePrice)},
                            {u"Purchasefactor", Variant::Double(1)}});
  }
  int32_t EnterReceipt() {
    const int32_t head = NewHead({{u"POJournalFixedNumber", Variant::Integer(kFixedNumber)},
                                  {u"Vendor", Variant::Str(kVendor)},
                                  {u"CurrencyCode", Variant::Str(u"EUR")},
                                  {u"CustomsCost", Variant::Double(3000)}});
    // The rate as the user enters it on the stored head (a new head takes its vendor's).
    EditHead({{u"Exchange", Variant::Double(150)}});
    Line(kItemLine, u"A", u"BG1", 10, 200,
         {{u"AmountInput", Variant::Double(20)}, {u"PurchasePrice", Variant::Double(20)},
          {u"TotalPurchasePrice", Variant::Double(200)}, {u"VendorPrice", Variant::Double(20)},
          {u"PUnitQuantity", Variant::Double(10)}, {u"Customs", Variant::Double(500)}});
    Line(kCostLine, u"FLUTN", u"BG1", 1, 100,
         {{u"AmountInput", Variant::Double(100)}, {u"PurchasePrice", Variant::Double(100)},
          {u"TotalPurchasePrice", Variant::Double(100)}, {u"PUnitQuantity", Variant::Double(1)}});
    Line(kItemLine, u"B", u"BG1", 5, 300,
         {{u"AmountInput", Variant::Double(60)}, {u"PurchasePrice", Variant::Double(60)},
          {u"TotalPurchasePrice", Variant::Double(300)}, {u"VendorPrice", Variant::Double(60)},
          {u"PUnitQuantity", Variant::Double(5)}});
    return head;
  }
  std::map<String, LineFigures> ItemLines() {
    std::map<String, LineFigures> figures;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      POrderJournalLineObject& line = *lines->Obj();
      if (line.LineInputType()->GetAsInteger() != kItemLine) continue;
      figures[line.InputCode()->GetAsString()] = {line.CostPrice()->GetAsFloat(),
                                                  line.TotalCostAmount()->GetAsFloat(),
                                                  line.SelectedPrice1()->GetAsFloat()};
    }
    return figures;
  }
  void ExpectLines(const std::map<String, LineFigures>& expected) {
    const std::map<String, LineFigures> actual = ItemLines();
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [item, want] : expected) {
      SCOPED_TRACE(ToUtf8(item));
      const LineFigures& got = actual.at(item);
      EXPECT_NEAR(got.costPrice, want.costPrice, 1e-6);
      EXPECT_NEAR(got.totalCost, want.totalCost, 1e-6);
      EXPECT_NEAR(got.selected, want.selected, 1e-6);
    }
  }
  // Rows of a table as the fields' texts joined by "/", one row a ";".
  String Rows(int32_t tableId, std::initializer_list<const char16_t*> fields) {
    std::unique_ptr<TvqTable> rows = database->Factory(tableId, u"COMPANY");
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      String row;
      for (const char16_t* field : fields) row += (row.empty() ? u"" : u"/") + rows->vqFieldByName(field)->GetAsString();
      text += row + u";";
    }
    return text;
  }
};

TEST_F(GoodsReceiptLandedCost, ACalculatedForeignReceiptGivesTheHandWorkedPricesAndBooksThem) {
  const int32_t head = EnterReceipt();
  heads->Calculate(false);
  EXPECT_NEAR(HeadFloat(u"CostPriceRate"), 186, 1e-9);
  ExpectLines({{u"A", {3770, 37700, 4713}},     // 4712.5 rounds up; 713 over 4000 is beyond 5 %
               {u"B", {11160, 55800, 15624}}});  // 1376 under 17000 is beyond 5 %

  // A cost invoice arrives: calculating again follows the new rate, also where a price was chosen.
  AddRow(IDTABLEPOJLINEAPINVOICE, {{u"HeadId", Variant::Integer(head)}, {u"SequenceNumber", Variant::Integer(1)},
                                   {u"POType", Variant::Str(u"TOLL")}, {u"Amount", Variant::Double(10000)},
                                   {u"IncludeInPriceCalc", Variant::Boolean(true)}});
  heads->Calculate(false);
  EXPECT_NEAR(HeadFloat(u"CostPriceRate"), 206, 1e-9);
  ExpectLines({{u"A", {4170, 41700, 5213}},     // 5212.5 rounds up
               {u"B", {12360, 61800, 17000}}});  // 17304 is within 5 % of 17000: the item's price stays
  // Every krona of the receipt lands on the items: 500 x 150 + 100 x 150 + 3000 + 10000 + 500.
  EXPECT_NEAR(HeadFloat(u"LineCostPrice"), 103500, 1e-6);
  EXPECT_EQ(heads->Obj()->POJournalCalcMethod()->GetAsInteger(), 1);
  // Calculating writes nothing to the items.
  EXPECT_EQ(Rows(IDTABLEINITEMS, {u"ItemCode", u"CostPrice", u"UnitPrice1"}), u"A/3500/4000;B/11000/17000;");

  lines->BookToInTrans = true;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    if (lines->Obj()->LineInputType()->GetAsInteger() != kItemLine) continue;
    lines->Edit();
    lines->Post();
  }
  EXPECT_EQ(Rows(IDTABLEINITEMS, {u"ItemCode", u"PurchasePrice", u"CostPrice", u"UnitPrice1", u"Exchange"}),
            u"A/20/4170/5213/150;B/60/12360/17000/150;");
  // The log keeps the prices before the receipt, under its origin and fixed number.
  const String origin = IntToStr(kReceiptPriceOrigin) + u"/" + IntToStr(kFixedNumber) + u"/0/";
  EXPECT_EQ(Rows(IDTABLEINPRTRAN, {u"Origin", u"POJournalFixedNumber", u"PriceType", u"ItemCode", u"Price",
                                   u"CostPrice", u"PurchasePrice"}),
            origin + u"A/4000/3500/18;" + origin + u"B/17000/11000/55;");
  EXPECT_EQ(Rows(IDTABLEINTRANSACTIONS, {u"Origin", u"ItemCode", u"Quantity", u"CostPrice", u"CostAmount"}),
            u"26/A/10/4170/41700;26/B/5/12360/61800;");
}

}  // namespace
}  // namespace brennic::test
