// An item's new-record defaults, its post with the rows it writes around it, and its delete with
// the rows that go with it, over real files.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/filesystem.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Drives the items table through insert, edit, cancel and delete, then reads the surrounding
// tables back as text to see which rows were written, kept or removed. Create and Edit wrap a
// change in its post, Rows turns a table into one comparable string, and Stored puts rows into
// other tables directly. Reader opens a second items table, so that values come from the files and
// not from the record that was just written. Settings are written to the control tables before the
// post that depends on them, in several tests followed by clearing the stored values.
constexpr int32_t kBarcodeAllowToGenerate = 16896;
constexpr int32_t kCreateInAllWarehouses = 24611;
constexpr int32_t kStaticCostPrice = 25781;        // 1: the cost price is not entered by hand
// Its last digit is a valid EAN-13 check digit: 5+9+1+3+5+7 is 30, three times 6+0+2+4+6+8 is 78,
// and 2 brings the sum of 108 up to 110.
const char16_t kEan13[] = u"5690123456782";
constexpr int32_t kMainWarehouse = 58;           // control string "IN-MAINWAREHOUSE"

class ItemPosting : public PlannedTablesTest {
 protected:
  ItemPosting()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"CURHEADS", u"CURLINES", u"INSLCODE",
                           u"INPLCODE", u"GETAXCOD", u"INITMWH", u"INWHOUSE", u"INCPWH",
                           u"INPRTRAN", u"GELINKS", u"GEMEMO", u"INITMVND", u"INGROUPS",
                           u"GEIMLINK", u"INCUPRIC", u"EMCOUMAT", u"ARINCODE", u"INBATCH",
                           u"INUCLINK", u"ORGRLINK", u"SOLINE", u"INTRANS", u"GESPERSN",
                           u"GEEMPL", u"ORGRHEAD", u"SOPLINE",
                           // a deleted bar code leaves the customer warehouse locations first
                           u"LOHEADS", u"LOLINES"}) {
    // The price log test relies on this setting: a cost price change there gives rows for
    // PriceType 0, 1 and 2.
    database->SetGeCtrlNumber(kPriceLevels, 2);
    database->ClearStoreValue();
  }
  std::unique_ptr<TTableINItems> Items() { return Open<TTableINItems>(); }
  // An items table that reads the memo and facility-fee fields, as the item's form does.
  std::unique_ptr<TTableINItems> Reader(const char16_t* code) {
    // The fields are switched on before Findkey, so that they are active when the item is read. A
    // missing item fails the test through EXPECT_TRUE, but the table is still returned.
    auto reader = Items();
    for (const char16_t* name : {u"Memo", u"ExtraDesc1", u"fFeePercent", u"fFeeDateFrom"}) {
      reader->vqFieldByName(name, true)->SetActive(true);
    }
    reader->SetIndexNumber(1);
    EXPECT_TRUE(reader->Findkey({Variant::Str(code)}));
    return reader;
  }
  // A new item posted through the class.
  void Create(TTableINItems& items, const String& code, const std::function<void()>& fill = {}) {
    // The fill function runs between Insert and Post, when the code is already set, so what it
    // enters belongs to the same post. Left out, the item is posted with its defaults.
    items.Insert();
    items.Obj()->ItemCode()->SetAsString(code);
    if (fill) fill();
    items.Post();
  }
  // The ASSERT leaves only this helper when the item is missing: the change is not run, and the
  // calling test goes on with a failure recorded.
  void Edit(TTableINItems& items, const String& code, const std::function<void()>& change) {
    items.SetIndexNumber(1);
    ASSERT_TRUE(items.Findkey({Variant::Str(code)}));
    items.Edit();
    change();
    items.Post();
  }
  // "field=value" of each row of the table in index order, rows separated by "; ".
  String Rows(int32_t tableId, std::initializer_list<const char16_t*> fields, int32_t index = 0) {
    // A fresh table sees what has been posted without moving the caller's position. Every value is
    // followed by a space, so two rows read "BarCode=111 ; BarCode=222 " and the expected texts
    // must end in a space too. An empty table gives an empty text, which the tests use to show
    // that nothing was written.
    auto table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(index);
    String text;
    for (table->First(); !table->Eof(); table->Next()) {
      if (!text.empty()) text += u"; ";
      for (const char16_t* name : fields) {
        text += String(name) + u"=" + table->vqFieldByName(name)->GetAsString() + u" ";
      }
    }
    return text;
  }
  void Stored(int32_t tableId, ClassRowValues values) {
    // Goes through the factory's table and not through the items class, so a test can put rows in
    // place that an item's post did not make.
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
};

TEST_F(ItemPosting, ANewItemStartsFromTheRulesDefaultsAndWithoutANumberIsNotWritten) {
  auto items = Items();
  items->Insert();
  const InItemObject& item = *items->Obj();
  EXPECT_EQ(item.SalesLedgerCode()->GetAsString(), u"S001");
  EXPECT_EQ(item.PurchaseLedgerCode()->GetAsString(), u"I001");
  EXPECT_EQ(item.UnitQuantity()->GetAsFloat(), 1);
  EXPECT_EQ(item.DefaultSaleQuantity()->GetAsFloat(), 1);
  EXPECT_EQ(item.CostMethod()->GetAsInteger(), 2);
  EXPECT_EQ(item.Purchasefactor()->GetAsFloat(), 1);
  EXPECT_TRUE(item.AllowDiscount()->GetAsBoolean());
  EXPECT_TRUE(item.NegativeInventory()->GetAsBoolean());
  // Insert filled in the defaults but no item code, so the post must be refused. Both the error
  // number and the Icelandic text, which says that an item number must be entered, are looked for
  // in the message.
  const String message = RaisedMessage([&] { items->Post(); });
  EXPECT_NE(message.find(u"10033"), String::npos) << ToUtf8(message);
  EXPECT_NE(message.find(u"Slá verður inn vörunúmer."), String::npos) << ToUtf8(message);
  // Ends the insert that the refused post left open. The two empty tables then show that neither
  // the item nor a stock row was written before the refusal.
  items->Cancel();
  EXPECT_EQ(Rows(IDTABLEINITEMS, {u"ItemCode"}), u"");
  EXPECT_EQ(Rows(IDTABLEINITEMWAREHOUSE, {u"ItemCode"}), u"");
}

TEST_F(ItemPosting, AnItemNumberThatIsABarcodeBecomesOneUnlessTheCompanyGeneratesThem) {
  struct Case {
    int32_t allowToGenerate;
    const char16_t* expected;
  } cases[] = {{0, u"ItemCode=5690123456782 BarCode=5690123456782 "}, {1, u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allowToGenerate);
    database->SetGeCtrlNumber(kBarcodeAllowToGenerate, c.allowToGenerate);
    auto items = Items();
    Create(*items, kEan13);
    EXPECT_EQ(Rows(IDTABLEINBARCODES, {u"ItemCode", u"BarCode"}), c.expected);
    // The next round uses the same number, so the item has to go first. Its bar code must go with
    // it, or the second case would find the old row where it expects none.
    items->Delete();
  }
}

TEST_F(ItemPosting, QueuedBarcodesVendorsAndWarehousesBecomeRowsOnceAfterThePost) {
  database->SetGeCtrlNumber(kWarehouses, 1);
  database->ClearStoreValue();
  for (const char16_t* code : {u"A", u"B"}) {
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(code)}});
  }
  // This code already belongs to another item. I1 asks for it below and must not get it, so the
  // row has to be there before the post.
  Stored(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"OTHER")},
                             {u"BarCode", Variant::Str(u"5690000000002")}});
  auto items = Items();
  Create(*items, u"I1", [&] {
    // Each assignment adds to a queue and does not replace the previous one. Of the three entries
    // one row results: the second 111 is a repeat, and the last code is taken by OTHER.
    for (const char16_t* code : {u"111", u"111", u"5690000000002"}) {
      items->vqFieldByName(u"Barcode", true)->SetAsString(code);
    }
    items->vqFieldByName(u"Vendor", true)->SetAsString(u"V1");
    items->vqFieldByName(u"Warehouse", true)->SetAsString(u"B");
  });
  EXPECT_EQ(Rows(IDTABLEINBARCODES, {u"ItemCode", u"BarCode"}, 1),
            u"ItemCode=I1 BarCode=111 ; ItemCode=OTHER BarCode=5690000000002 ");
  // The vendor number is stored right-justified, as the vendors' own numbers are.
  EXPECT_EQ(Rows(IDTABLEINITEMVENDOR, {u"ItemCode", u"Vendor"}),
            u"ItemCode=I1 Vendor=          V1 ");
  EXPECT_EQ(Rows(IDTABLEINITEMWAREHOUSE, {u"ItemCode", u"Warehouse"}, 1),
            u"ItemCode=I1 Warehouse=B ");
  // A second post writes nothing again; a cancelled entry is forgotten.
  Edit(*items, u"I1", [&] { items->Obj()->Description()->SetAsString(u"x"); });
  // The item is still current after the post above, so it can be edited at once. Had Cancel kept
  // 222 in the queue, the post that follows would write it; that post is what makes the check
  // meaningful.
  items->Edit();
  items->vqFieldByName(u"Barcode", true)->SetAsString(u"222");
  items->Cancel();
  Edit(*items, u"I1", [&] { items->Obj()->Description()->SetAsString(u"y"); });
  EXPECT_EQ(Rows(IDTABLEINBARCODES, {u"BarCode"}, 1), u"BarCode=111 ; BarCode=5690000000002 ");
}

TEST_F(ItemPosting, ANewItemGetsAStockRowInTheDefaultWarehouseOrInEveryWarehouse) {
  database->SetGeCtrlNumber(kWarehouses, 1);
  database->ClearStoreValue();
  for (const char16_t* code : {u"A", u"B"}) {
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(code)}});
  }
  // With both warehouses in the file, only this setting tells them apart for I1, which names no
  // warehouse itself and gets its one row in B.
  database->SetGeCtrlString(kMainWarehouse, u"B");
  auto items = Items();
  Create(*items, u"I1");
  const String defaultOnly = Rows(IDTABLEINITEMWAREHOUSE, {u"ItemCode", u"Warehouse"}, 1);
  EXPECT_EQ(defaultOnly, u"ItemCode=I1 Warehouse=B ");
  // Changed while the items table is open, and in force for its next post. I2 gets a row in A as
  // well as in B, although B is still the main warehouse.
  database->SetGeCtrlNumber(kCreateInAllWarehouses, 1);
  Create(*items, u"I2");
  const String all = Rows(IDTABLEINITEMWAREHOUSE, {u"ItemCode", u"Warehouse"}, 1);
  // Searches for I2's rows inside the text, because the row of I1 is still in the table and comes
  // before them.
  EXPECT_NE(all.find(u"ItemCode=I2 Warehouse=A ; ItemCode=I2 Warehouse=B "), String::npos)
      << ToUtf8(all);
}

TEST_F(ItemPosting, APriceEditLogsTheChangedLevelsWithTheirPreviousValues) {
  auto items = Items();
  // Three different prices, so that a logged value shows which level it came from. PriceType
  // counts from 0: UnitPrice2 is logged as 1.
  Create(*items, u"I1", [&] {
    items->Obj()->UnitPrice1()->SetAsFloat(100);
    items->Obj()->UnitPrice2()->SetAsFloat(200);
    items->Obj()->UnitPrice3()->SetAsFloat(300);
  });
  EXPECT_EQ(Rows(IDTABLEINPRTRAN, {u"PriceType"}), u"");  // a new item logs nothing
  Edit(*items, u"I1", [&] { items->Obj()->UnitPrice2()->SetAsFloat(250); });
  EXPECT_EQ(Rows(IDTABLEINPRTRAN, {u"PriceType", u"Price"}), u"PriceType=1 Price=200 ");
  Edit(*items, u"I1", [&] {
    // These two are plain members of the table and not fields of the record. They are set during
    // the edit and reach the log with its post, on the row for PriceType 0 alone.
    items->PurchaseDiscountRation = 7;
    items->TransferCost = 3;
    items->Obj()->CostPrice()->SetAsFloat(40);
  });
  // The cost price change logs the three levels although no sales price was touched. The prices
  // are those in force before this post, so level 1 now shows 250, the result of the first edit,
  // beside its earlier row with 200.
  const String log = Rows(IDTABLEINPRTRAN, {u"PriceType", u"Price", u"PurchaseDiscountRation",
                                            u"TransferCost"});
  EXPECT_EQ(log,
            u"PriceType=1 Price=200 PurchaseDiscountRation=0 TransferCost=0 ; "
            u"PriceType=0 Price=100 PurchaseDiscountRation=7 TransferCost=3 ; "
            u"PriceType=1 Price=250 PurchaseDiscountRation=0 TransferCost=0 ; "
            u"PriceType=2 Price=300 PurchaseDiscountRation=0 TransferCost=0 ");
  // The post sets the value back to 0, so the 7 does not follow into the log of the next edit.
  EXPECT_EQ(items->PurchaseDiscountRation, 0);
}

TEST_F(ItemPosting, AStaticCostPriceCannotBeChangedByHand) {
  database->SetGeCtrlNumber(kStaticCostPrice, 1);
  database->ClearStoreValue();
  auto items = Items();
  Create(*items, u"I1");
  // The edit is posted with 40 and no error is expected. The row read back still holds the 0 the
  // item was created with.
  Edit(*items, u"I1", [&] { items->Obj()->CostPrice()->SetAsFloat(40); });
  EXPECT_EQ(Rows(IDTABLEINITEMS, {u"CostPrice"}), u"CostPrice=0 ");
}

TEST_F(ItemPosting, MemosAndTheFacilityFeeAreStoredAndReadWithoutMarkingTheItemChanged) {
  auto items = Items();
  Create(*items, u"I1", [&] {
    items->vqFieldByName(u"Memo", true)->SetAsString(u"athugasemd");
    items->vqFieldByName(u"fFeePercent", true)->SetAsInteger(12);
    items->vqFieldByName(u"fFeeDateFrom", true)->SetAsDate(PackDateRec(2026, 1, 1));
  });
  auto reader = Reader(u"I1");
  // Compares the ten characters that were entered, so whatever the stored memo may hold after them
  // does not matter.
  EXPECT_EQ(reader->vqFieldByName(u"Memo", true)->GetAsString().substr(0, 10), u"athugasemd");
  EXPECT_EQ(reader->vqFieldByName(u"fFeePercent", true)->GetAsInteger(), 12);
  // Loading the memo from its own table must not count as a change. Otherwise opening the item and
  // entering edit mode would already mark it as modified.
  EXPECT_FALSE(reader->vqFieldByName(u"Memo", true)->Modified());
  reader->Edit();
  EXPECT_FALSE(reader->Modified());
  reader->vqFieldByName(u"ExtraDesc1", true)->SetAsString(u"meira");
  EXPECT_TRUE(reader->Modified());
  reader->Cancel();
}

TEST_F(ItemPosting, AGroupChangeIsCarriedToTheItemsOpenAndPostedSalesLines) {
  // The lines are stored before the items are made, so the one for NEW would show it if a new
  // item's group were carried. They start with G1, the group that I1 and I2 are created with.
  const auto line = [&](int32_t tableId, const char16_t* item) {
    Stored(tableId, {{u"ItemCode", Variant::Str(item)}, {u"ItemGroup", Variant::Str(u"G1")}});
  };
  line(IDTABLESOLINE, u"I1");
  line(IDTABLESOPOSTEDLINE, u"I1");
  line(IDTABLESOLINE, u"I2");
  line(IDTABLESOLINE, u"NEW");
  auto items = Items();
  for (const char16_t* code : {u"I1", u"I2"}) {
    Create(*items, code, [&] { items->Obj()->Group()->SetAsString(u"G1"); });
  }
  int progress = 0;
  // Counts calls of the event. The group change of I1 must give 2: one for its open line and one
  // for its posted line.
  items->OnUpdateChangeEvent = [&](TvqTable&) { ++progress; };
  // A new item's group is not carried; an edit that keeps the group writes no line.
  Create(*items, u"NEW", [&] { items->Obj()->Group()->SetAsString(u"G2"); });
  Edit(*items, u"I2", [&] { items->Obj()->Description()->SetAsString(u"x"); });
  EXPECT_EQ(progress, 0);
  // The one edit here that changes a group. The lines of I2 and NEW must still read G1 afterwards,
  // which shows that the update keeps to the item's own lines.
  Edit(*items, u"I1", [&] { items->Obj()->Group()->SetAsString(u"G2"); });
  EXPECT_EQ(progress, 2);
  EXPECT_EQ(Rows(IDTABLESOLINE, {u"ItemCode", u"ItemGroup"}, 4),
            u"ItemCode=I1 ItemGroup=G2 ; ItemCode=I2 ItemGroup=G1 ; ItemCode=NEW ItemGroup=G1 ");
  EXPECT_EQ(Rows(IDTABLESOPOSTEDLINE, {u"ItemGroup"}), u"ItemGroup=G2 ");
}

// The user is told of a price change of a hotel-stay item that carries a fee item, and the
// price is kept all the same.
TEST_F(ItemPosting, APriceChangeOfAHotelStayItemShowsANoticeAndGoesOn) {
  auto items = Items();
  // The fee item is made first, so that the code the later items carry refers to an item that
  // exists.
  Create(*items, u"FEE", [&] { items->Obj()->ItemClass()->SetAsInteger(7); });
  // H1 and H2 show the notice for a price with and without tax. Each of the others lacks one
  // condition: H3 changes the cost price, H4 has no fee item, and H5 is of another class.
  const struct {
    const char16_t* item;
    int32_t itemClass;
    const char16_t* feeItem;
    const char16_t* field;
    bool notice;
  } cases[] = {
      {u"H1", 6, u"FEE", u"UnitPrice2", true},
      {u"H2", 6, u"FEE", u"UnitPrice1WithTax", true},
      {u"H3", 6, u"FEE", u"CostPrice", false},
      {u"H4", 6, u"", u"UnitPrice1", false},
      {u"H5", 0, u"FEE", u"UnitPrice1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    Create(*items, c.item, [&] {
      items->Obj()->ItemClass()->SetAsInteger(c.itemClass);
      items->Obj()->ExtraFeeItemCode()->SetAsString(c.feeItem);
    });
    // Starts after Create, so only the output of the edit is searched. The capture has to be
    // fetched before the next round starts a new one.
    testing::internal::CaptureStderr();
    Edit(*items, c.item, [&] { items->vqFieldByName(c.field)->SetAsFloat(500); });
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown.find("verð") != std::string::npos, c.notice) << shown;
    // Checked for all five cases through a fresh table: 500 is stored whether or not the notice
    // was shown.
    EXPECT_EQ(Reader(c.item)->vqFieldByName(c.field)->GetAsFloat(), 500);
  }
}

// Every row of the item goes with it, its fee rows of every date too, so that an item made later
// under the same number starts without them.
TEST_F(ItemPosting, ADeletedItemTakesItsRowsWithItAndANewOneUnderItsNumberHasNoFee) {
  auto items = Items();
  Create(*items, u"I1", [&] {
    items->vqFieldByName(u"Barcode", true)->SetAsString(u"111");
    items->vqFieldByName(u"Vendor", true)->SetAsString(u"V1");
    items->vqFieldByName(u"Memo", true)->SetAsString(u"athugasemd");
    items->vqFieldByName(u"fFeePercent", true)->SetAsInteger(12);
    items->vqFieldByName(u"fFeeDateFrom", true)->SetAsDate(PackDateRec(2026, 1, 1));
  });
  // The changed price gives the item a row in the price log, and the second date gives the fee
  // another date to be removed with the item.
  Edit(*items, u"I1", [&] {
    items->Obj()->UnitPrice1()->SetAsFloat(10);
    items->vqFieldByName(u"fFeeDateFrom", true)->SetAsDate(PackDateRec(2026, 6, 1));
  });
  Stored(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(u"I1")},
                                 {u"BatchNumber", Variant::Str(u"L1")}});
  // Makes sure there are links to remove, since an empty table after the delete would otherwise
  // prove nothing.
  EXPECT_NE(Rows(IDTABLEGELINKS, {u"KeyFrom"}), u"");
  items->SetIndexNumber(1);
  ASSERT_TRUE(items->Findkey({Variant::Str(u"I1")}));
  items->Delete();
  for (int32_t table : {IDTABLEINITEMS, IDTABLEINBARCODES, IDTABLEINITEMVENDOR,
                        IDTABLEINITEMWAREHOUSE, IDTABLEINPRTRAN, IDTABLEINBATCHNUMBERS,
                        IDTABLEGEMEMO, IDTABLEGELINKS}) {
    EXPECT_EQ(Rows(table, {u"RecordId"}), u"") << table;
  }
  Create(*items, u"I1");
  // A fee row left behind under I1 would show up here as 12.
  EXPECT_EQ(Reader(u"I1")->vqFieldByName(u"fFeePercent", true)->GetAsInteger(), 0);
}

// A failure at any step of the delete leaves the item and every row of it in place.
TEST_F(ItemPosting, ADeleteThatFailsHalfwayLeavesEverythingAsItWas) {
  // Moving one of these files away makes the delete fail when it needs that table. They are all in
  // the fixture's list, so there is a file to rename.
  const char16_t* const failingFiles[] = {u"EMCOUMAT", u"INPRTRAN", u"INBATCH", u"GELINKS"};
  for (const char16_t* missing : failingFiles) {
    SCOPED_TRACE(ToUtf8(missing));
    {
      auto items = Items();
      Create(*items, u"I1", [&] {
        items->vqFieldByName(u"Barcode", true)->SetAsString(u"111");
        items->vqFieldByName(u"Memo", true)->SetAsString(u"athugasemd");
      });
    }
    // A picture of three tables around the item, joined with "|" so that a row missing from one
    // cannot be made up for by another. It is compared with the same text after the failed delete.
    const String before = Rows(IDTABLEINBARCODES, {u"BarCode"}) + u"|" +
                          Rows(IDTABLEINITEMWAREHOUSE, {u"Warehouse"}) + u"|" +
                          Rows(IDTABLEGEMEMO, {u"MiscId"});
    const String file = installation.CompanyTableFile(u"ALFA", missing);
    const String kept = file + u".kept";
    // The items table was closed by the end of the block above, so it does not hold the file while
    // it is renamed. The block below closes its table in the same way before the file is put back.
    ASSERT_TRUE(RenameFileAt(file, kept));
    {
      auto items = Items();
      items->SetIndexNumber(1);
      ASSERT_TRUE(items->Findkey({Variant::Str(u"I1")}));
      EXPECT_NE(RaisedMessage([&] { items->Delete(); }), kNothingRaised);
    }
    ASSERT_TRUE(RenameFileAt(kept, file));
    EXPECT_EQ(Rows(IDTABLEINITEMS, {u"ItemCode"}), u"ItemCode=I1 ");
    EXPECT_EQ(Rows(IDTABLEINBARCODES, {u"BarCode"}) + u"|" +
                  Rows(IDTABLEINITEMWAREHOUSE, {u"Warehouse"}) + u"|" +
                  Rows(IDTABLEGEMEMO, {u"MiscId"}),
              before);
    auto items = Items();
    items->SetIndexNumber(1);
    ASSERT_TRUE(items->Findkey({Variant::Str(u"I1")}));
    // With the four files in place the delete goes through, which also clears I1 for the next
    // round.
    items->Delete();
  }
}

}  // namespace
}  // namespace brennic::test
