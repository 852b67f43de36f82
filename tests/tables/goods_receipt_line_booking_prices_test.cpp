// What booking a goods-receipt item line writes beside its transaction: the item's prices with
// their price log (origin 3, the receipt's fixed number) when the receipt was calculated, and, for
// a posted line, the item-vendor link's last purchase.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/packed_dates.h"
#include "companydb/generated/ge_tables.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

constexpr char16_t kReceiptVendor[] = u"          V1";
constexpr int32_t kReceiptFixedNumber = 71;

class GoodsReceiptBookingPrices : public GoodsReceiptTest {
 protected:
  GoodsReceiptBookingPrices() {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"P")},
                            {u"UnitCode", Variant::Str(u"STK")},
                            {u"UnitQuantity", Variant::Double(1)},
                            {u"PurchasePrice", Variant::Double(40)},
                            {u"CostPrice", Variant::Double(50)},
                            {u"Purchasefactor", Variant::Double(1)}});
    EnsureStockRow(u"P", u"BG1");
    AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"P")}, {u"Vendor", Variant::Str(kReceiptVendor)}});
  }
  // A receipt head of the table class with one item line of 2 units bought at 60, costing 75 and
  // priced at 120, stored through the line class with booking on.
  template <class Heads, class Lines>
  std::unique_ptr<Lines> BookLine(int32_t calcMethod, std::unique_ptr<Heads>* keepHead = nullptr) {
    std::unique_ptr<Heads> receipt = Open<Heads>();
    std::unique_ptr<Lines> receiptLines = Open<Lines>();
    InsertRowInto(*receipt, {{u"POJournalFixedNumber", Variant::Integer(kReceiptFixedNumber)},
                             {u"Vendor", Variant::Str(kReceiptVendor)},
                             {u"CurrencyCode", Variant::Str(u"ISK")},
                             {u"Exchange", Variant::Double(1)},
                             {u"ReceivedDate", Variant::UInt32(PackDateRec(2024, 5, 2))},
                             {u"POJournalCalcMethod", Variant::Integer(calcMethod)}});
    receipt->ActiveDetail(receiptLines.get());
    receiptLines->BookToInTrans = true;
    receiptLines->Insert();
    for (const auto& [field, value] :
         {std::pair{u"LineInputType", Variant::Integer(kItemLine)}, {u"InputCode", Variant::Str(u"P")},
          {u"Warehouse", Variant::Str(u"BG1")}, {u"UnitCode", Variant::Str(u"STK")},
          {u"Quantity", Variant::Double(2)}, {u"PurchasePrice", Variant::Double(60)},
          {u"VendorPrice", Variant::Double(60)}, {u"CostPrice", Variant::Double(75)},
          {u"TotalCostAmount", Variant::Double(150)}, {u"SelectedPrice1", Variant::Double(120)}}) {
      SetRaw(*receiptLines, field, value);
    }
    receiptLines->Post();
    if (keepHead != nullptr) {
      *keepHead = std::move(receipt);
    } else {
      receipt->ActiveDetail(nullptr);
    }
    return receiptLines;
  }
  // Every stored value of the tables a booked line writes, row by row.
  String Files() {
    String text;
    for (const int32_t table : {IDTABLEPOPOSTEDJLINE, IDTABLEINTRANSACTIONS, IDTABLEINITEMWAREHOUSE, IDTABLEINITEMS,
                                IDTABLEINITEMVENDOR, IDTABLEINPRTRAN}) {
      std::unique_ptr<TvqTable> rows = database->Factory(table, u"COMPANY");
      text += IntToStr(table) + u":";
      for (rows->First(); !rows->Eof(); rows->Next()) {
        for (int i = 0; i < rows->vqFieldCount(); ++i) text += rows->vqFields(i)->GetAsString() + u"|";
        text += u";";
      }
    }
    return text;
  }
  String Field(int32_t tableId, const char16_t* field) {
    std::unique_ptr<TvqTable> rows = database->Factory(tableId, u"COMPANY");
    rows->First();
    return rows->vqFieldByName(field)->GetAsString();
  }
  // The price log as "origin/fixed number/type" rows.
  String PriceLog() {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINPRTRAN, u"COMPANY");
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      text += rows->vqFieldByName(u"Origin")->GetAsString() + u"/" +
              rows->vqFieldByName(u"POJournalFixedNumber")->GetAsString() + u"/" +
              rows->vqFieldByName(u"PriceType")->GetAsString() + u";";
    }
    return text;
  }
};

TEST_F(GoodsReceiptBookingPrices, ACalculatedReceiptWritesTheItemsPricesAndLogsThem) {
  BookLine<TTablePOrderJournalHead, TTablePOrderJournalLine>(1);
  EXPECT_EQ(Field(IDTABLEINITEMS, u"PurchasePrice"), u"60");
  EXPECT_EQ(Field(IDTABLEINITEMS, u"CostPrice"), u"75");
  EXPECT_EQ(Field(IDTABLEINITEMS, u"UnitPrice1"), u"120");
  // Only the first price level is in use in the fixture's company, so only it is logged.
  EXPECT_EQ(PriceLog(),
            IntToStr(kReceiptPriceOrigin) + u"/" + IntToStr(kReceiptFixedNumber) + u"/0;");
  // An open line leaves the vendor link alone.
  EXPECT_EQ(Field(IDTABLEINITEMVENDOR, u"LastPurchaseQuantity"), u"0");
}

TEST_F(GoodsReceiptBookingPrices, AReceiptNotCalculatedLeavesTheItemAlone) {
  BookLine<TTablePOrderJournalHead, TTablePOrderJournalLine>(0);
  EXPECT_EQ(Field(IDTABLEINITEMS, u"PurchasePrice"), u"40");
  EXPECT_EQ(Field(IDTABLEINITEMS, u"CostPrice"), u"50");
  EXPECT_EQ(PriceLog(), u"");
}

TEST_F(GoodsReceiptBookingPrices, APostedLineRecordsTheLastPurchaseOnTheVendorLink) {
  BookLine<TTablePPostedOrderJournalHead, TTablePPostedOrderJournalLine>(0);
  EXPECT_EQ(Field(IDTABLEINITEMS, u"CostPrice"), u"75");
  EXPECT_EQ(Field(IDTABLEINITEMVENDOR, u"LastPurchasePrice"), u"60");
  EXPECT_EQ(Field(IDTABLEINITEMVENDOR, u"LastPurchaseQuantity"), u"2");
  EXPECT_EQ(Field(IDTABLEINITEMVENDOR, u"LastPurchaseDate"), u"02.05.2024");
  EXPECT_EQ(Field(IDTABLEINITEMVENDOR, u"VendorItemPrice"), u"60");
}

TEST_F(GoodsReceiptBookingPrices, AFailingMemoWriteLeavesTheBookedLineAndAllItWroteAsTheyWere) {
  std::unique_ptr<TTablePPostedOrderJournalHead> head;
  std::unique_ptr<TTablePPostedOrderJournalLine> line =
      BookLine<TTablePPostedOrderJournalHead, TTablePPostedOrderJournalLine>(0, &head);
  // A memo of its own, so that the delete has one to remove.
  line->Edit();
  line->MemoText()->SetAsString(u"first");
  line->Post();
  const String before = Files();
  ASSERT_NE(before.find(u"60|"), String::npos);
  TvqTable& memos = tables::GeMemoTable(*database);
  memos.BeforePost = [](DataSetCore&) { throw Exception(u"injected"); };
  memos.BeforeDelete = memos.BeforePost;
  // A post that rebooks at a new quantity and price would change all six files before the memo.
  line->Edit();
  SetRaw(*line, u"Quantity", Variant::Double(3));
  SetRaw(*line, u"PurchasePrice", Variant::Double(70));
  line->MemoText()->SetAsString(u"second");
  EXPECT_NE(RaisedMessage([&] { line->Post(); }).find(u"injected"), String::npos);
  line->Cancel();
  EXPECT_EQ(Files(), before);
  EXPECT_NE(RaisedMessage([&] { line->Delete(); }).find(u"injected"), String::npos);
  memos.BeforePost = nullptr;
  memos.BeforeDelete = nullptr;
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(database->GetGeMemo(IDTABLEPOPOSTEDJLINE, line->Obj()->HeadId()->GetAsInteger(), 1, 101), u"first\r\n");
}

TEST_F(GoodsReceiptBookingPrices, AnItemGoneFromTheFileIsRefusedByItsNumberAndNothingIsBooked) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"Q")}, {u"UnitCode", Variant::Str(u"STK")},
                          {u"UnitQuantity", Variant::Double(1)}, {u"PurchasePrice", Variant::Double(10)},
                          {u"CostPrice", Variant::Double(11)}, {u"Purchasefactor", Variant::Double(1)}});
  EnsureStockRow(u"Q", u"BG1");
  std::unique_ptr<TTablePOrderJournalHead> receipt = Open<TTablePOrderJournalHead>();
  std::unique_ptr<TTablePOrderJournalLine> receiptLines = Open<TTablePOrderJournalLine>();
  InsertRowInto(*receipt, {{u"POJournalFixedNumber", Variant::Integer(kReceiptFixedNumber)},
                           {u"Vendor", Variant::Str(kReceiptVendor)}, {u"CurrencyCode", Variant::Str(u"ISK")},
                           {u"Exchange", Variant::Double(1)}, {u"POJournalCalcMethod", Variant::Integer(1)}});
  receipt->ActiveDetail(receiptLines.get());
  receiptLines->BookToInTrans = true;
  const auto line = [&](const char16_t* item, double price) {
    receiptLines->Insert();
    for (const auto& [field, value] :
         {std::pair{u"LineInputType", Variant::Integer(kItemLine)}, {u"InputCode", Variant::Str(item)},
          {u"Warehouse", Variant::Str(u"BG1")}, {u"UnitCode", Variant::Str(u"STK")},
          {u"Quantity", Variant::Double(2)}, {u"PurchasePrice", Variant::Double(price)},
          {u"CostPrice", Variant::Double(price + 15)}, {u"TotalCostAmount", Variant::Double(2 * price + 30)},
          {u"SelectedPrice1", Variant::Double(2 * price)}}) {
      SetRaw(*receiptLines, field, value);
    }
  };
  // Booking Q leaves the line's editable items table on Q.
  line(u"Q", 60);
  receiptLines->Post();
  const auto itemRow = [&](const char16_t* code) {
    std::unique_ptr<TvqTable> items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    String text;
    for (items->First(); !items->Eof(); items->Next()) {
      if (items->vqFieldByName(u"ItemCode")->GetAsString() != code) continue;
      for (int i = 0; i < items->vqFieldCount(); ++i) text += items->vqFields(i)->GetAsString() + u"|";
    }
    return text;
  };
  const String q = itemRow(u"Q");
  ASSERT_FALSE(q.empty());
  // The line's look-up reads P, then P leaves the file through another table object.
  line(u"P", 80);
  ASSERT_EQ(receiptLines->Initemsobj()->ItemCode()->GetAsString(), u"P");
  std::unique_ptr<TvqTable> items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  ASSERT_TRUE(items->Locate(u"ItemCode", {Variant::Str(u"P")}));
  items->Delete();
  const auto openLines = [&] {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEPOJLINE, u"COMPANY");
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) ++count;
    return count;
  };
  const String before = Files();
  const int linesBefore = openLines();
  // The booking names the missing item, as for an item the look-up does not find, and books
  // nothing: no line, no stock row, no item row.
  const String raised = RaisedMessage([&] { receiptLines->Post(); });
  EXPECT_NE(raised.find(u"Finn ekki vörunúmer P"), String::npos) << ToUtf8(raised);
  receiptLines->Cancel();
  receipt->ActiveDetail(nullptr);
  EXPECT_EQ(itemRow(u"Q"), q);
  EXPECT_EQ(openLines(), linesBefore);
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace brennic::test
