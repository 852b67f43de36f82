// The purchase-order line: the item it reads, what it takes from its head (also after the head's
// warehouse changes), and the lines of other documents it fills, over real files.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/items_table.h"
#include "tables/purchase_order_fixture.h"

namespace brennic::test {
namespace {

// Checks what a purchase-order line reads from its item, takes from its head and hands over to
// sales, customs and inventory journal lines. Each test opens its own head and line tables, binds
// them with ActiveDetail and unbinds them at the end, because the line table, declared later, is
// destroyed first. For the handover, AssignTo fills a target line from the current purchase line
// and is also given the target's head. Lines are cancelled unless the test is about stored rows.
class POLines : public PurchaseOrderTest {
 protected:
  POLines() {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    database->ClearStoreValue();
    Vendor(u"V1", {{u"Name", Variant::Str(u"Birgir eitt")}});
    for (const char16_t* warehouse : {u"W1", u"W2", u"W3"}) {
      Plain(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(warehouse)}});
    }
    // A is stocked in all three warehouses, so its lines can be moved between them.
    Item(u"A", {u"W1", u"W2", u"W3"}, {{u"Description", Variant::Str(u"Vara A")}});
    // B and C both have an alias and differ in that C is inactive, which is what decides whether
    // the alias is accepted.
    Item(u"B", {u"W1"}, {{u"AliasItemCode", Variant::Str(u"ALIASB")}});
    Item(u"C", {u"W1"}, {{u"AliasItemCode", Variant::Str(u"ALIASC")},
                         {u"Inactive", Variant::Boolean(true)}});
  }
};

TEST_F(POLines, TheItemIsFoundInAnyCaseAndThroughAnActiveItemsAliasCode) {
  const struct {
    const char* name;
    const char16_t* code;
    bool barCodeSwitch;
    // The code of the item expected to be found, empty when there should be none.
    const char16_t* item;
  } cases[] = {
      {"other letter case", u"a", false, u"A"},
      {"alias of an active item", u"ALIASB", true, u"B"},
      {"alias without the switch", u"ALIASB", false, u""},
      {"alias of an inactive item", u"ALIASC", true, u""},
      {"no such code", u"ZZZ", true, u""},
  };
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  // This is the lookup table through which the line reads its item. The switch set on it outlasts
  // a case, so it is set each time and turned off at the end.
  auto& items = database->RegisterLookupTable<TTableINItemsLookup>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    items.SetLookupInBarcode(c.barCodeSwitch);
    lines->Insert();
    // Without the field-change rules, which look the code up themselves.
    lines->AssignValueNoChangeEvent(lines->Obj()->ItemCode(), Variant::Str(c.code));
    // The item object follows the code in the line without any change event. When nothing is found
    // its code reads as empty, so no item of an earlier case may linger.
    EXPECT_EQ(lines->Initemsobj()->ItemCode()->GetAsString(), c.item);
    lines->Cancel();
  }
  items.SetLookupInBarcode(false);
  heads->ActiveDetail(nullptr);
}

TEST_F(POLines, ANewLineTakesTheHeadsFieldsAndANewWarehouseMovesOnlyTheLinesOnTheOldOne) {
  auto heads = Open<TTablePOHead>();
  heads->Insert();
  heads->Obj()->Vendor()->SetAsString(u"V1");
  heads->Obj()->Warehouse()->SetAsString(u"W1");
  heads->Obj()->Deliverer()->SetAsString(u"D1");
  // The head is stored before lines are added, so that its record id and order number exist for
  // them to take.
  heads->Post();
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  // No warehouse is given, so the line takes W1 from its head. The two lines added later name
  // their own.
  AddLine(*lines, u"A", 1);
  // The reference is kept while further lines are added and shows the table's current line, so the
  // later checks read the newest one.
  PurchaseOrderLineObject& line = *lines->Obj();
  EXPECT_EQ(line.Warehouse()->GetAsString(), u"W1");
  EXPECT_EQ(line.PurchaseOrderNumber()->GetAsInteger(),
            heads->Obj()->PurchaseOrderNumber()->GetAsInteger());
  EXPECT_EQ(line.PurchaseOrderDate()->GetAsInteger(),
            heads->Obj()->PurchaseOrderDate()->GetAsInteger());
  EXPECT_EQ(line.Vendor()->GetAsString(), heads->Obj()->Vendor()->GetAsString());
  EXPECT_EQ(line.Deliverer()->GetAsString(), u"D1");
  EXPECT_EQ(line.HeadId()->GetAsInteger(), heads->RecordId()->GetAsInteger());
  EXPECT_EQ(line.FixedLineSeqNumber()->GetAsInteger(), 1);
  AddLine(*lines, u"A", 1, u"W2");
  EXPECT_EQ(line.FixedLineSeqNumber()->GetAsInteger(), 2);
  AddLine(*lines, u"A", 1, u"W3");
  heads->Edit();
  heads->Obj()->Warehouse()->SetAsString(u"W2");
  heads->Post();
  const struct {
    int32_t fixedNumber;
    const char16_t* warehouse;
  } expected[] = {{1, u"W2"}, {2, u"W2"}, {3, u"W3"}};
  // A separate table reads the stored rows, so the check does not depend on what the bound table
  // holds in memory.
  auto stored = database->Factory(IDTABLEPOLINE, u"COMPANY");
  int row = 0;
  for (stored->First(); !stored->Eof(); stored->Next(), ++row) {
    // Stops the test before a fourth row would read past the expected array. Too few rows are
    // caught by the count after the loop.
    ASSERT_LT(row, 3);
    EXPECT_EQ(stored->vqFieldByName(u"FixedLineSeqNumber")->GetAsInteger(),
              expected[row].fixedNumber);
    EXPECT_EQ(stored->vqFieldByName(u"Warehouse")->GetAsString(), expected[row].warehouse);
  }
  EXPECT_EQ(row, 3);
  // The stock rows' on-order quantities moved with the lines.
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W2"), 2);
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W3"), 1);
  heads->ActiveDetail(nullptr);
}

TEST_F(POLines, ASalesLineTakesTheDescriptionsOnlyWhereItHasItsOwn) {
  // The sales line's own text only decides whether the purchase text is taken. If it has one, it
  // is replaced, even by an empty text; if it has none, it stays empty.
  const struct {
    const char* name;
    const char16_t* purchase;
    const char16_t* salesBefore;
    const char16_t* salesAfter;
  } cases[] = {
      {"sales line has one, purchase line empty", u"", u"Sala", u""},
      {"sales line has one", u"Innkaup", u"Sala", u"Innkaup"},
      {"sales line empty", u"Innkaup", u"", u""},
  };
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  // One purchase line stays in insert state through all cases, and just its description changes
  // between them.
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"A");
  lines->Obj()->Quantity()->SetAsFloat(3);
  lines->Obj()->QuantityDelivered()->SetAsFloat(3);
  std::unique_ptr<TvqTable> salesLines = database->Factory(IDTABLESOLINE, u"COMPANY");
  std::unique_ptr<TvqTable> salesHeads = database->Factory(IDTABLESOHEAD, u"COMPANY");
  SOLineObject* sales = nullptr;
  SOHeadObject* salesHead = nullptr;
  // Binding points the typed object at the fields of the table's record. The pointer owns nothing
  // and is valid as long as its table lives.
  BindRecordObject(*salesLines, sales);
  BindRecordObject(*salesHeads, salesHead);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Obj()->ItemDescription()->SetAsString(c.purchase);
    salesLines->Insert();
    sales->ItemDescription()->SetAsString(c.salesBefore);
    // The sales line has to be in insert state with its description already set, since AssignTo
    // reads that text before deciding.
    lines->AssignTo(*sales, *salesHead);
    EXPECT_EQ(sales->ItemDescription()->GetAsString(), c.salesAfter);
    EXPECT_EQ(sales->ItemCode()->GetAsString(), u"A");
    EXPECT_DOUBLE_EQ(sales->Quantity()->GetAsFloat(), 3);
    salesLines->Cancel();
  }
  lines->Cancel();
  heads->ActiveDetail(nullptr);
}

TEST_F(POLines, ACustomsLineTakesTheItemsOriginCountryOrElseTheCustomsHeadsCountry) {
  Item(u"ORIG", {u"W1"}, {{u"OriginCountry", Variant::Str(u"DK")}});
  const struct {
    const char* name;
    const char16_t* item;
    const char16_t* country;
  } cases[] = {{"item with an origin country", u"ORIG", u"DK"},
               {"item without one", u"A", u"IS"}};
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  std::unique_ptr<TvqTable> customsHeads = database->Factory(IDTABLEPOCUSTOMHEAD, u"COMPANY");
  std::unique_ptr<TvqTable> customsLines = database->Factory(IDTABLEPOCUSTOMLINE, u"COMPANY");
  CustomHeadObject* customsHead = nullptr;
  CustomLineObject* customsLine = nullptr;
  BindRecordObject(*customsHeads, customsHead);
  BindRecordObject(*customsLines, customsLine);
  // The customs head stays in insert state for both cases. Its country IS is the fallback for A,
  // while ORIG brings its own DK.
  customsHeads->Insert();
  customsHead->CountryCode()->SetAsString(u"IS");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    lines->Obj()->Warehouse()->SetAsString(u"W1");
    lines->Obj()->ItemCode()->SetAsString(c.item);
    lines->Obj()->Quantity()->SetAsFloat(2);
    lines->Obj()->QuantityDelivered()->SetAsFloat(2);
    // 2 units at 10 make 20, so the customs price checked below is that of the whole line and not
    // of one unit.
    lines->Obj()->ForeignPrice()->SetAsFloat(10);
    customsLines->Insert();
    lines->AssignTo(*customsLine, *customsHead);
    EXPECT_EQ(customsLine->CountryCode()->GetAsString(), c.country);
    EXPECT_DOUBLE_EQ(customsLine->UnitNumber()->GetAsFloat(), 2);
    EXPECT_DOUBLE_EQ(customsLine->CurrencyFOBPrice()->GetAsFloat(), 20);
    customsLines->Cancel();
    lines->Cancel();
  }
  customsHeads->Cancel();
  heads->ActiveDetail(nullptr);
}

// The inventory journal line takes its date from the journal head's creation stamp: the day of
// the stamp, and no date from an empty stamp.
TEST_F(POLines, AnInventoryJournalLineTakesTheDayOfItsHeadsCreationStamp) {
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  // These records have no table behind them, so their fields must be created before any is used.
  InJournalHeadObject journalHead;
  journalHead.CreateFields(database.get());
  InJournalLineObject journalLine;
  journalLine.CreateFields(database.get());
  // 14:30 is past the middle of the day, about 0.6 of it in a TDateTime. Rounding the stamp
  // instead of cutting off the time would give 6 March, not the expected 5 March.
  const struct {
    const char* name;
    TDateTime created;
    uint32_t date;
  } cases[] = {
      {"a stamp of an afternoon", EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0),
       PackDateRec(2024, 3, 5)},
      {"no stamp", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 0 in the case table means no stamp, which is entered as an empty text.
    if (c.created == 0) {
      journalHead.CreatedDate()->SetAsString(u"");
    } else {
      journalHead.CreatedDate()->SetAsDateTime(c.created);
    }
    // An old date is put in first, so the case without a stamp passes only if AssignTo really
    // clears it to 0.
    journalLine.JournalDate()->SetAsDate(PackDateRec(1999, 9, 9));
    lines->Insert();
    lines->Obj()->Warehouse()->SetAsString(u"W1");
    lines->Obj()->ItemCode()->SetAsString(u"A");
    lines->AssignTo(journalLine, journalHead);
    EXPECT_EQ(journalLine.JournalDate()->GetAsDate(), c.date);
    lines->Cancel();
  }
  heads->ActiveDetail(nullptr);
}

}  // namespace
}  // namespace brennic::test
