// The inventory journal line's field rules over real files: stock on hand of count lines, the
// vendor's price, discounts, exchange, profit ratios, cost adjustments, the entered quantity,
// and a head whose warehouse changes.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace {

// Joins the fields as "Name=value" with one blank between them, which lets a case compare several
// results in one text. Booleans are written as yes or no; other types use the field's own text.
String Figures(std::initializer_list<TvqField*> fields) {
  String text;
  for (TvqField* field : fields) {
    if (!text.empty()) text += u" ";
    const bool flag = field->DataType() == ftBoolean;
    text += field->FieldName() + u"=" + (flag ? String(field->GetAsBoolean() ? u"yes" : u"no") : field->GetAsString());
  }
  return text;
}

class InventoryJournalLines : public InventoryJournalTest {};

// Each case opens its own journal, enters values through the field rules and compares the outcome
// as text. The shared items, stock and vendor row are set up once, and no line is posted, so the
// cases don't depend on their order.
TEST_F(InventoryJournalLines, EnteredValuesFollowTheRulesOfTheJournalKind) {
  AddItem(u"I1", {{u"CostPrice", Variant::Double(40)}, {u"PurchasePrice", Variant::Double(30)}});
  AddItem(u"LOT", {{u"UseBatchStock", Variant::Boolean(true)}});
  AddStock(u"I1", u"A", 10);
  // The 6 in stock make the LOT case meaningful: a count line without a batch number has to show 0
  // in spite of them.
  AddStock(u"LOT", u"A", 6);
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V1")}});
  // The item-vendor file keeps its vendor right-justified, as its class stores it.
  std::unique_ptr<TvqTable> itemVendors = Plain(IDTABLEINITEMVENDOR);
  itemVendors->vqFieldByName(u"Vendor")->StringRJust = true;
  // These figures give the expected purchase price of the vendor case: 200 less 10 percent is 180.
  InsertRowInto(*itemVendors, {{u"ItemCode", Variant::Str(u"I1")},
                               {u"Vendor", Variant::Str(u"V1")},
                               {u"VendorItemPrice", Variant::Double(200)},
                               {u"VendorItemDiscount", Variant::Double(10)}});
  database->SetGeCtrlNumber(55, 1);      // the vendor's price and discount come to the line
  database->SetGeCtrlNumber(24805, 1);   // batches on
  database->SetGeCtrlNumber(24677, 1);   // count by batch only with a batch number
  // Comes after the three settings, so that values stored earlier don't hide them.
  database->ClearStoreValue();
  using Line = InJournalLineObject;
  const struct {
    const char* name;
    int32_t kind;
    const char16_t* item;
    std::function<void(Line&)> enter;
    std::function<String(Line&)> result;
    const char16_t* expected;
  } cases[] = {
      {"a count of 7 against 10 on hand", injkCount, u"I1",
       [](Line& l) { l.CountedQuantity()->SetAsFloat(7); },
       [](Line& l) { return Figures({l.InventOnHand(), l.Qantity(), l.Counted()}); },
       u"InventOnHand=10 Qantity=-3 Counted=yes"},
      {"a batch item counted without a batch number has nothing on hand", injkCount, u"LOT",
       [](Line&) {}, [](Line& l) { return Figures({l.InventOnHand()}); }, u"InventOnHand=0"},
      {"the vendor's price less its discount", injkMovement, u"I1", nullptr,
       [](Line& l) { return Figures({l.VendorPrice(), l.VendorDiscount(), l.PurchasePrice()}); },
       u"VendorPrice=200 VendorDiscount=10 PurchasePrice=180"},
      {"a purchase price equal to the vendor price has no discount", injkMovement, u"",
       [](Line& l) {
         // The vendor price has to come first, since the purchase price is measured against it to
         // find the discount.
         l.VendorPrice()->SetAsFloat(100);
         l.PurchasePrice()->SetAsFloat(100);
       },
       [](Line& l) { return Figures({l.VendorDiscount()}); }, u"VendorDiscount=0"},
      {"a purchase price of 80 against 100 is 20 off", injkMovement, u"",
       [](Line& l) {
         l.VendorPrice()->SetAsFloat(100);
         // (100 - 80) / 100 gives a discount of 20 percent.
         l.PurchasePrice()->SetAsFloat(80);
       },
       [](Line& l) { return Figures({l.VendorDiscount()}); }, u"VendorDiscount=20"},
      {"an exchange of 0 becomes 1", injkMovement, u"", [](Line& l) { l.Exchange()->SetAsFloat(0); },
       [](Line& l) { return Figures({l.Exchange()}); }, u"Exchange=1"},
      {"no cost gives no profit ratio", injkTransfer, u"",
       [](Line& l) {
         l.Price1()->SetAsFloat(150);
         // A ratio over a cost of 0 can't be worked out, so the field has to show 0.
         l.CostPrice()->SetAsFloat(0);
       },
       [](Line& l) { return Figures({l.ProfitRatio1()}); }, u"ProfitRatio1=0"},
      {"150 over a cost of 100 is 50 percent", injkTransfer, u"",
       [](Line& l) {
         l.Price1()->SetAsFloat(150);
         // (150 - 100) / 100 gives 50 percent.
         l.CostPrice()->SetAsFloat(100);
       },
       [](Line& l) { return Figures({l.ProfitRatio1()}); }, u"ProfitRatio1=50"},
      {"a cost adjustment reads no stock and keeps its cost", injkCostAdjustment, u"I1",
       [](Line& l) {
         l.CostPrice()->SetAsFloat(12);
         // The quantity is entered after the cost to show that its rule doesn't put the item's own
         // cost of 40 back over the 12. The 10 pieces in A must not appear as stock on hand
         // either.
         l.Qantity()->SetAsFloat(2);
       },
       [](Line& l) { return Figures({l.InventOnHand(), l.CostPrice()}); }, u"InventOnHand=0 CostPrice=12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenJournal(c.kind, false, {{u"Warehouse", Variant::Str(u"A")}});
    // The line starts without an item so that the vendor can be set first. The price and discount
    // arrive when the item code is assigned, and by then the rule has to know the vendor.
    InJournalLineObject& line = NewLine(u"");
    if (c.kind == injkMovement) line.Vendor()->SetAsString(u"V1");
    line.ItemCode()->SetAsString(c.item);
    // A case without an entry step holds an empty function, which tests false; calling it would
    // throw.
    if (c.enter) c.enter(line);
    EXPECT_EQ(c.result(line), c.expected);
    lines->Cancel();
  }
}

TEST_F(InventoryJournalLines, TheEnteredQuantityWritesItsFieldAndCannotStandForItself) {
  AddItem(u"I1", {{u"NetWeight", Variant::Double(2)}});
  OpenJournal(injkTransfer);
  InJournalLineObject& line = NewLine(u"I1");
  // The input field and the linked quantity follow each other: 4 entered in the input reaches the
  // line, and 6 set on the line shows in the input.
  TvqField* input = lines->vqFieldByName(u"InputQuantity", true);
  input->SetAsFloat(4);
  EXPECT_DOUBLE_EQ(line.Qantity()->GetAsFloat(), 4);
  line.Qantity()->SetAsFloat(6);
  EXPECT_DOUBLE_EQ(input->GetAsFloat(), 6);
  // The field can't be linked to itself, as it would then have no other field to read or write.
  EXPECT_THROW(lines->LinkInputQuantity(input), Exception);
  // Linked anew: the old field no longer tells the entered quantity; the new one tells it also
  // when a rule writes it (the weight of 9 units of 2).
  lines->LinkInputQuantity(line.NetWeight());
  // Only the quantity is set here; the item's rule works out the weight as 9 x 2 = 18. The input
  // shows 18 and not 9, so it follows the newly linked field alone.
  line.Qantity()->SetAsFloat(9);
  EXPECT_DOUBLE_EQ(input->GetAsFloat(), 18);
  lines->Cancel();
}

TEST_F(InventoryJournalLines, AHeadWhoseWarehouseChangesGivesItToNewLines) {
  AddItem(u"I1");
  OpenJournal(injkMovement, false, {{u"Warehouse", Variant::Str(u"A")}});
  NewLine(u"I1").Qantity()->SetAsFloat(1);
  lines->Post();
  NewLine(u"I1");
  lines->Obj()->Qantity()->SetAsFloat(2);
  lines->Post();
  // The head is changed while its two lines are stored and the line table is still attached.
  heads->Edit();
  heads->Obj()->Warehouse()->SetAsString(u"B");
  heads->Post();
  String warehouses;
  // Gathers the warehouse of each line in one text, so two untouched lines read "AA".
  for (lines->First(); !lines->Eof(); lines->Next()) warehouses += lines->Obj()->Warehouse()->GetAsString();
  // Rewritten lines keep their own warehouse: only a new line takes the head's.
  EXPECT_EQ(warehouses, u"AA");
  EXPECT_EQ(NewLine(u"").Warehouse()->GetAsString(), u"B");
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
