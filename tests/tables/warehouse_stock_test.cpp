// Warehouses and the stock rows of their items over real files: the warehouse rules, the default
// warehouse of an item, the item figures a stock row shows, the rules of a row and the
// pharmacy-link item file that an edited quantity writes.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "menus/error_spy.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "records/definitions/generated/in_records.h"
#include "support/row_insert.h"
#include "tables/in/stock_tables.h"
#include "tables/in/unit_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Stands in for the contents when the file cannot be read, so that a missing file differs from an
// empty one.
constexpr char16_t kNoFile[] = u"(no file)";

class WarehouseStock : public PlannedTablesTest {
 protected:
  WarehouseStock()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GEDEFREC", u"USERS", u"GESPERSN",
                           u"INITEMS", u"INITMWH", u"INWHOUSE", u"INGROUPS", u"INCPWH", u"GEEMPL",
                           u"INBARCOD", u"CURHEADS", u"INSLCODE", u"INPLCODE", u"CURLINES"}) {}

  void SetUp() override {
    // A carries the EAN number that the duplicate case runs into. B has neither name nor number,
    // so it cannot cause that refusal.
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"A")},
                                     {u"Name", Variant::Str(u"Aðallager")},
                                     {u"EANumber", Variant::Str(u"5690000000001")}});
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"B")}});
    // Validation errors go to a handler that does nothing, so no test depends on their being
    // shown.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  }
  // Stored as given: the item's own post would add a default stock row and recompute prices.
  void Item(const String& code, const String& group, const String& alias = String()) {
    // The values are chosen to be told apart in the results: cost 50 for the sum, minimum 7 as the
    // fallback, and 1234.56 and 1999 for the prices in the link file.
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    items->Insert();
    const std::pair<const char16_t*, Variant> values[] = {
        {u"ItemCode", Variant::Str(code)},
        {u"Description", Variant::Str(u"Lýsing " + code)},
        {u"Description2", Variant::Str(u"Heiti " + code)},
        {u"Group", Variant::Str(group)},
        {u"AliasItemCode", Variant::Str(alias)},
        {u"CostPrice", Variant::Double(50)},
        {u"MinInventOnHand", Variant::Double(7)},
        {u"PurchasePrice", Variant::Double(1234.56)},
        {u"UnitPrice1WithTax", Variant::Double(1999)}};
    for (const auto& [name, value] : values) items->vqFieldByName(name)->SetAsVariant(value);
    items->Post();
  }
  void Group(const String& code, bool withPrices) {
    AddClassRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(code)},
                                  {u"SendToMedicorWithPrices", Variant::Boolean(withPrices)}});
  }
  // Posts through the stock table's own class, so its rules apply and the warehouse must exist. A
  // minimum left at 0 means that the item's minimum is shown.
  void Stock(const String& item, const String& warehouse, double quantity,
             double minInventOnHand = 0) {
    auto stock = Open<TTableInItemWarehouse>();
    stock->Insert();
    stock->Obj()->ItemCode()->SetAsString(item);
    stock->Obj()->Warehouse()->SetAsString(warehouse);
    stock->Obj()->Quantity()->SetAsFloat(quantity);
    stock->Obj()->MinInventOnHand()->SetAsFloat(minInventOnHand);
    stock->Post();
  }
  // Edits the quantity of the item's row in the warehouse through a new table object.
  void EditQuantity(const String& item, const String& warehouse, double quantity) {
    auto stock = Open<TTableInItemWarehouse>();
    // Index 1 is ordered by item and then warehouse, which is why the search takes the two codes
    // in that order.
    stock->SetIndexNumber(1);
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the quantity
    // unchanged.
    ASSERT_TRUE(stock->Findkey({Variant::Str(item), Variant::Str(warehouse)}));
    stock->Edit();
    stock->Obj()->Quantity()->SetAsFloat(quantity);
    stock->Post();
  }
  // Each warehouse has a folder of its own, so the same item can have one file per warehouse.
  String LinkFolder(const String& warehouse) const {
    return installation.DataFolder() + u"Company/ALFA/Messages/PharmacyLink/Out/" + warehouse +
           u"/";
  }
  // The bytes of the item file, or kNoFile.
  std::string LinkFile(const String& warehouse, const String& name) const {
    std::string bytes;
    // Any result other than 0 is taken as no file.
    if (ReadFileBytes(NativePath(LinkFolder(warehouse) + name + u".vq"), bytes) != 0) {
      return ToUtf8(kNoFile);
    }
    return bytes;
  }
};

TEST_F(WarehouseStock, AWarehouseNeedsACodeAndA13DigitEANNumberOfItsOwn) {
  struct Case {
    const char* name;
    const char16_t* code;
    const char16_t* ean;
    const char16_t* refusal;  // empty: passes
  };
  // Spaces as an EAN number count as none and pass. "56900000000AB" has 13 characters, so a test
  // of the length alone would let it through.
  const Case cases[] = {
      {"complete", u"C", u"5690000000002", u""},
      {"no EAN number", u"C", u"  ", u""},
      {"a blank code", u"  ", u"", u"Slá verður inn birgðageymslu."},
      {"twelve digits", u"C", u"569000000000", u"EAN kennitala skal innihalda 13 tölustafi."},
      {"letters", u"C", u"56900000000AB", u"EAN kennitala skal innihalda 13 tölustafi."},
      {"another warehouse's number", u"C", u"5690000000001",
       u"Önnur birðageymsla er með sömu EAN kennitölu."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto warehouses = Open<TTableInWarehouse>();
    String raised;
    // The handler collects the text in place of an exception, and an empty text afterwards means
    // that the warehouse passed.
    warehouses->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      raised = text;
    };
    warehouses->Insert();
    warehouses->Obj()->Code()->SetAsString(c.code);
    warehouses->Obj()->EANumber()->SetAsString(c.ean);
    // Validate is called without a post and the row is then cancelled, so the code C can be used
    // again in each case.
    warehouses->Validate(nullptr);
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, u"");
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    warehouses->Cancel();
  }
}

TEST_F(WarehouseStock, ResavingAWarehouseWithItsOwnEANNumberRunsNoDuplicateTest) {
  auto warehouses = Open<TTableInWarehouse>();
  warehouses->SetIndexNumber(1);
  ASSERT_TRUE(warehouses->Findkey({Variant::Str(u"A")}));
  warehouses->Edit();
  warehouses->Obj()->Name()->SetAsString(u"Nýtt heiti");
  // The warehouse's own row already holds its EAN number. A duplicate search that did not leave
  // that row out would refuse every later save of it.
  EXPECT_NO_THROW(warehouses->Post());
}

TEST_F(WarehouseStock, TheDefaultWarehouseIsTheOnlyStockRowsElseTheCompanys) {
  Item(u"ONE", u"");
  Item(u"TWO", u"");
  Item(u"NONE", u"");
  // ONE has a single stock row, TWO has two and NONE has none. A single row settles the warehouse;
  // with none or several the answer comes from the company.
  Stock(u"ONE", u"B", 1);
  Stock(u"TWO", u"A", 1);
  Stock(u"TWO", u"B", 1);
  auto stock = Open<TTableInItemWarehouse>();
  EXPECT_EQ(stock->Default(u"ONE"), u"B");
  // BG1 is the answer while no handler is set.
  EXPECT_EQ(stock->Default(u"NONE"), u"BG1");
  EXPECT_EQ(stock->Default(u"TWO"), u"BG1");
  database->OnGetDefaultWarehouse = [] { return String(u"HANDLER"); };
  EXPECT_EQ(stock->Default(u"TWO"), u"HANDLER");
  // The handler replaces the company's default, but an item with a single stock row still gets the
  // warehouse of that row.
  EXPECT_EQ(stock->Default(u"ONE"), u"B");
  // The range is gone again: the table walks all rows.
  int rows = 0;
  // The count uses the same table object that answered Default. A range left on it would show
  // fewer than the 1 + 2 rows stored.
  for (stock->First(); !stock->Eof(); stock->Next()) ++rows;
  EXPECT_EQ(rows, 3);
}

TEST_F(WarehouseStock, ARowShowsItsItemsFiguresWhereItsOwnAreZero) {
  Item(u"I1", u"Lyf");
  struct Case {
    const char* name;
    const char16_t* warehouse;
    double ownMinimum;
    double shownMinimum;
  };
  // The row's own 3 is shown as it is, while 0 counts as not given and the item's 7 takes its
  // place.
  const Case cases[] = {
      {"a minimum of its own", u"A", 3, 3},
      {"zero", u"B", 0, 7},
  };
  for (const Case& c : cases) Stock(u"I1", c.warehouse, 4, c.ownMinimum);
  auto stock = Open<TTableInItemWarehouse>();
  // The lookups are switched on before the rows are found, so that each search fills them for its
  // row.
  stock->ActivateLookupFields = true;
  // The warehouse name is switched on by itself, in addition to the general flag above.
  stock->vqFieldByName(u"WarehouseName", true)->SetActive(true);
  stock->SetIndexNumber(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(stock->Findkey({Variant::Str(u"I1"), Variant::Str(c.warehouse)}));
    EXPECT_EQ(stock->vqFieldByName(u"MinInventoryOnHand", true)->GetAsFloat(), c.shownMinimum);
    // The two descriptions are crossed: the first shows the item's Description2 and the second its
    // Description.
    EXPECT_EQ(stock->vqFieldByName(u"ItemDescription", true)->GetAsString(), u"Heiti I1");
    EXPECT_EQ(stock->vqFieldByName(u"ItemDescription2", true)->GetAsString(), u"Lýsing I1");
    // The sum is the row's quantity times the item's cost price, 4 * 50 = 200.
    EXPECT_EQ(stock->vqFieldByName(u"SumPrice", true)->GetAsFloat(), 200);
    EXPECT_EQ(stock->vqFieldByName(u"ItemGroup", true)->GetAsString(), u"Lyf");
  }
  ASSERT_TRUE(stock->Findkey({Variant::Str(u"I1"), Variant::Str(u"A")}));
  EXPECT_EQ(stock->vqFieldByName(u"WarehouseName", true)->GetAsString(), u"Aðallager");
  EXPECT_EQ(stock->vqFieldByName(u"WarehouseName", true)->DisplayLabel(), u"Heiti birgðageymslu");
  // The item object follows the stock row found last, so its fields may be read without another
  // search.
  EXPECT_EQ(stock->InItemObj()->ItemCode()->GetAsString(), u"I1");
}

TEST_F(WarehouseStock, ARowValueBelowTheZeroLimitCountsAsZero) {
  Item(u"I1", u"");
  // 0.00005 is not 0 but lies below the limit at which a quantity counts, so the item's minimum of
  // 7 must be shown. An exact comparison with 0 would show 0.00005.
  Stock(u"I1", u"A", 4, 0.00005);
  auto stock = Open<TTableInItemWarehouse>();
  stock->ActivateLookupFields = true;
  stock->First();
  EXPECT_EQ(stock->vqFieldByName(u"MinInventoryOnHand", true)->GetAsFloat(), 7);
}

TEST_F(WarehouseStock, OneRowPerItemAndWarehouse) {
  Item(u"I1", u"");
  Stock(u"I1", u"A", 1);
  struct Case {
    const char* name;
    const char16_t* warehouse;
    const char16_t* refusal;
  };
  const Case cases[] = {
      {"a second row", u"A", u"Færsla fyrir þessa vöru er þegar til fyrir valda birgðageymslu"},
      {"another warehouse", u"B", u""},
      {"no warehouse", u"  ", u"Slá verður inn birgðageymslu."},
      {"an unknown warehouse", u"X", u"Tiltekin birgðageymsla finnst ekki."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto stock = Open<TTableInItemWarehouse>();
    String raised;
    // Starts as null, so the comparison further down also fails when no refusal was raised.
    TvqField* focus = nullptr;
    stock->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field;
    };
    stock->Insert();
    stock->Obj()->ItemCode()->SetAsString(u"I1");
    stock->Obj()->Warehouse()->SetAsString(c.warehouse);
    stock->Validate(nullptr);
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, u"");
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
      // All three refusals point at the warehouse field, the duplicate row included, so the user
      // is taken to the value to change.
      EXPECT_EQ(focus, stock->Obj()->Warehouse());
    }
    stock->Cancel();
  }
  // Re-posting the row that is there is no second row.
  EXPECT_NO_THROW(EditQuantity(u"I1", u"A", 2));
}

TEST_F(WarehouseStock, AUserLockedToASalesPersonSeesTheRowsOfItsWarehouse) {
  Item(u"I1", u"");
  Stock(u"I1", u"A", 1);
  Stock(u"I1", u"B", 2);
  auto users = database->Factory(IDTABLEUSERS, u"SYSTEM");
  for (users->First(); !users->Eof(); users->Next()) {
    // The other users are passed over, and the two asserts below confirm that the change reached
    // the user the database runs as.
    if (users->vqFieldByName(u"UserId")->GetAsString() != u"Admin") continue;
    users->Edit();
    users->vqFieldByName(u"LockedSalesperson")->SetAsBoolean(true);
    // The chain runs from the user's employee E1 to the sales person with that employee, S1, and
    // from there to warehouse B.
    users->vqFieldByName(u"Employee")->SetAsString(u"E1");
    users->Post();
  }
  auto persons = database->Factory(IDTABLEGESALESPERSONS, u"COMPANY");
  // Right-justified, as the sales persons keep the employee number.
  persons->vqFieldByName(u"Employee")->StringRJust = true;
  InsertRowInto(*persons, {{u"Number", Variant::Str(u"S1")},
                           {u"Employee", Variant::Str(u"E1")},
                           {u"Warehouse", Variant::Str(u"B")}});
  // Opens the table anew on each call, because the limit has to follow the sales person as it
  // stands at that moment. The codes seen are joined, so two rows read "AB".
  auto warehousesSeen = [&] {
    auto stock = Open<TTableInItemWarehouse>();
    String seen;
    for (stock->First(); !stock->Eof(); stock->Next()) seen += stock->Obj()->Warehouse()->GetAsString();
    return seen;
  };
  // These two asserts separate a broken link between user and sales person from a fault in the
  // limit itself.
  ASSERT_TRUE(database->UserLockedSalesperson());
  ASSERT_EQ(database->UserSalesPersonNumber(), u"S1");
  EXPECT_EQ(warehousesSeen(), u"B");
  persons->First();
  persons->Edit();
  // A sales person without a warehouse sets no limit, so the locked user sees the rows of both
  // warehouses again.
  persons->vqFieldByName(u"Warehouse")->SetAsString(u"");
  persons->Post();
  EXPECT_EQ(warehousesSeen(), u"AB");
}

TEST_F(WarehouseStock, ACopiedRowStartsWithoutTheRunningQuantities) {
  auto stock = Open<TTableInItemWarehouse>();
  stock->Insert();
  InItemWarehouseObject* row = stock->Obj();
  // All six get 5 first, so a 0 afterwards can come from nothing but the clearing.
  for (TvqField* field : {row->Quantity(), row->NetWeight(), row->QuantityWOPPending(),
                          row->MinInventOnHand(), row->QuantityUndispatchedSalesOrder(),
                          row->DefaultPurchaseQuantity()}) {
    field->SetAsFloat(5);
  }
  row->ItemLocationInWarehouse()->SetAsString(u"H1");
  // Called directly and not by way of a copy. It clears four of the six quantities and the
  // location, while the undispatched quantity and the default purchase quantity keep their 5.
  stock->ClearFixedFieldsBeforeInsert(true, false);
  EXPECT_EQ(row->Quantity()->GetAsFloat(), 0);
  EXPECT_EQ(row->NetWeight()->GetAsFloat(), 0);
  EXPECT_EQ(row->QuantityWOPPending()->GetAsFloat(), 0);
  EXPECT_EQ(row->MinInventOnHand()->GetAsFloat(), 0);
  EXPECT_EQ(row->ItemLocationInWarehouse()->GetAsString(), u"");
  EXPECT_EQ(row->QuantityUndispatchedSalesOrder()->GetAsFloat(), 5);
  EXPECT_EQ(row->DefaultPurchaseQuantity()->GetAsFloat(), 5);
  stock->Cancel();
}

TEST_F(WarehouseStock, AnEditedQuantityWritesThePharmacyLinkFileOfItsItem) {
  Group(u"LYF", false);
  Group(u"VERD", true);
  Group(u"ANNAD", false);
  Item(u"MED", u"LYF");
  Item(u"PRICED", u"VERD", u"ALIAS");
  Item(u"PLAIN", u"ANNAD");
  // The group ENGINN is given no row, so the search for the item's group finds nothing. The edit
  // must still go through, without a file.
  Item(u"NOGROUP", u"ENGINN");
  // Each item starts at 10 in warehouse A, and it is against this that the first case's change of
  // 0.00005 is too small to count.
  for (const char16_t* item : {u"MED", u"PRICED", u"PLAIN", u"NOGROUP"}) Stock(item, u"A", 10);
  struct Case {
    const char* name;
    const char16_t* item;
    double quantity;
    const char16_t* file;
    std::string bytes;
  };
  // LYF and ANNAD are both without prices, yet only LYF gets a file, because it is a medicine
  // group. The small change to MED has to come first, as the next case creates the file whose
  // absence it checks.
  const Case cases[] = {
      {"a change below the zero limit", u"MED", 10.00005, u"MED", ToUtf8(kNoFile)},
      {"a medicine group without prices", u"MED", 12, u"MED", "12.0|1999.0\r\n"},
      {"a group with prices, under the alias", u"PRICED", 3, u"ALIAS", "3.0|1234.6|1999.0\r\n"},
      {"a group without prices", u"PLAIN", 12, u"PLAIN", ToUtf8(kNoFile)},
      {"a group without a row", u"NOGROUP", 12, u"NOGROUP", ToUtf8(kNoFile)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditQuantity(c.item, u"A", c.quantity);
    // The file holds quantity and selling price, with the purchase price between them for a group
    // with prices. Each has one decimal, so 1234.56 is written as 1234.6.
    EXPECT_EQ(LinkFile(u"A", c.file), c.bytes);
  }
  // Inserting writes none.
  Stock(u"MED", u"B", 5);
  // B had no file before, so the insert of 5 would be seen here if it wrote one.
  EXPECT_EQ(LinkFile(u"B", u"MED"), ToUtf8(kNoFile));
  // With the web-service link the groups are not read and no file is written.
  database->SetGeCtrlNumber(24812, 1);
  EditQuantity(u"PRICED", u"A", 8);
  // The stock is now 8 but the file still reads 3.0, so the earlier file was left as it was.
  EXPECT_EQ(LinkFile(u"A", u"ALIAS"), "3.0|1234.6|1999.0\r\n");
}

TEST_F(WarehouseStock, AHostileNameWritesNothingAndAFailedWriteIsLogged) {
  // This group is spelled "Lyf", not "LYF", and has no prices. The attempted write at the end
  // shows that it still counts as a medicine group.
  Group(u"Lyf", false);
  Item(u"../../x", u"Lyf");
  Item(u"OK", u"Lyf");
  // Item and warehouse codes become parts of the file's path. Codes like these would lead out of
  // the warehouse's folder.
  AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"..")}});
  Stock(u"../../x", u"A", 1);
  Stock(u"OK", u"..", 1);
  Stock(u"OK", u"A", 1);
  // Made after the rows are in place, so the errors it collects come from the edits below.
  ErrorSpy spy;
  EditQuantity(u"../../x", u"A", 2);
  EditQuantity(u"OK", u"..", 2);
  const String messages = installation.DataFolder() + u"Company/ALFA/Messages";
  // Not even the top folder exists, so both edits stopped before creating any part of the path.
  EXPECT_FALSE(DirectoryExists(messages));
  // Such a name is passed over silently. This also means that the one error counted below belongs
  // to the failed write.
  EXPECT_TRUE(spy.errors.empty());
  // A file where the warehouse folder should be: the row is posted, the failure logged.
  ASSERT_TRUE(ForceDirectories(messages + u"/PharmacyLink/Out"));
  // A plain file takes the name of the folder for warehouse A, so creating that folder must fail.
  ASSERT_EQ(WriteFileBytes(NativePath(messages + u"/PharmacyLink/Out/A"), "in the way"), 0);
  EditQuantity(u"OK", u"A", 4);
  ASSERT_EQ(spy.errors.size(), 1u);
  // The logged text names the item as well as the cause, so the file can be made again for the
  // right one.
  EXPECT_NE(spy.errors[0].find(u"OK"), String::npos) << ToUtf8(spy.errors[0]);
  EXPECT_NE(spy.errors[0].find(u"Tókst ekki að stofna möppu"), String::npos);
  auto stock = Open<TTableInItemWarehouse>();
  stock->SetIndexNumber(1);
  ASSERT_TRUE(stock->Findkey({Variant::Str(u"OK"), Variant::Str(u"A")}));
  // The quantity is stored although the file could not be written: a failing link must not undo
  // the user's edit.
  EXPECT_EQ(stock->Obj()->Quantity()->GetAsFloat(), 4);
}

}  // namespace
}  // namespace brennic::test
