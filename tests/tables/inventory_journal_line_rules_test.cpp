// More of the inventory journal line's rules over real files: the purchase price an entered
// discount gives, the counted quantity of counted packages, the fabrication batch a line of a
// journal made from a BOM journal hands its transaction, and the confirmed sales-order quantity a
// count line shows.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace inventory_journal_line_rules_test {

class InventoryJournalLineRules : public InventoryJournalTest {
 protected:
  // BOX has 10 on hand in A and a unit KS of 6, the figures that the package cases are worked out
  // from. I1 has no stock and no unit.
  InventoryJournalLineRules() {
    AddItem(u"I1");
    AddItem(u"BOX");
    AddStock(u"BOX", u"A", 10);
    AddRow(IDTABLEINITEMUNITCODELINK, {{u"ItemCode", Variant::Str(u"BOX")}, {u"UnitCode", Variant::Str(u"KS")},
                                       {u"UnitQuantity", Variant::Double(6)}});
  }
};

// 25 percent off 200 leaves 150 for movements and bills of material. A transfer keeps the 7 it was
// seeded with, which shows that the rule left the price alone and did not write a zero.
TEST_F(InventoryJournalLineRules, AnEnteredDiscountGivesThePurchasePriceOfItsKind) {
  const struct {
    const char* name;
    int32_t kind;
    double discount, purchasePrice;
  } cases[] = {
      {"no discount: the vendor's price", injkMovement, 0, 200},
      {"25 percent off 200", injkMovement, 25, 150},
      {"a bill of material journal buys too", injkBillOfMaterial, 25, 150},
      {"a transfer buys nothing", injkTransfer, 25, 7},
      {"nor without a discount", injkTransfer, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenJournal(c.kind, false, {{u"Warehouse", Variant::Str(u"A")}});
    InJournalLineObject& line = NewLine(u"");
    // The starting values are put in without their change rules, so the discount entered below is
    // the only change that can set the purchase price.
    lines->AssignValueNoChangeEvent(line.VendorPrice(), Variant::Double(200));
    lines->AssignValueNoChangeEvent(line.PurchasePrice(), Variant::Double(7));
    // The old discount is made to differ from the one entered: 5 before a 0, and 0 before a 25.
    // The entry is then a real change in the case without a discount too.
    lines->AssignValueNoChangeEvent(line.VendorDiscount(), Variant::Double(c.discount == 0 ? 5 : 0));
    line.VendorDiscount()->SetAsFloat(c.discount);
    EXPECT_DOUBLE_EQ(line.PurchasePrice()->GetAsFloat(), c.purchasePrice);
    lines->Cancel();
  }
}

// With unit codes on, 3 boxes of 6 count as 18, and 18 - 10 on hand gives a quantity of 8. With
// them off, or with an empty unit code, 3 packages are 3 pieces and 3 - 10 gives -7.
TEST_F(InventoryJournalLineRules, CountedPackagesAreCountedInTheirUnitWhenUnitCodesAreOn) {
  const struct {
    const char* name;
    bool unitCodes;
    const char16_t* unitCode;
    double counted, quantity;
  } cases[] = {
      {"unit codes off: a package is one", false, u"KS", 3, -7},
      {"3 boxes of 6", true, u"KS", 18, 8},
      {"in the base unit", true, u"", 3, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(25738, c.unitCodes ? 1 : 0);  // item unit codes
    // The setting changes between cases, so stored values are cleared after it is written and
    // before the journal reads it.
    database->ClearStoreValue();
    OpenJournal(injkCount, false, {{u"Warehouse", Variant::Str(u"A")}});
    InJournalLineObject& line = NewLine(u"BOX");
    // Set without its change rule, so that entering the packages is what produces the count.
    lines->AssignValueNoChangeEvent(line.UnitCode(), Variant::Str(c.unitCode));
    line.CountedPackages()->SetAsFloat(3);
    EXPECT_DOUBLE_EQ(line.CountedQuantity()->GetAsFloat(), c.counted);
    EXPECT_DOUBLE_EQ(line.Qantity()->GetAsFloat(), c.quantity) << "against 10 on hand";
    lines->Cancel();
  }
}

// Two things must hold: the head's user name is FROM-BOM-JOURNAL, and the line text has an opening
// bracket with a closing one after it. With "[B1][B2]" the first pair wins; anything else gives an
// empty batch.
TEST_F(InventoryJournalLineRules, AJournalFromABomJournalGivesTheBatchInBracketsOfTheLineText) {
  const struct {
    const char* name;
    const char16_t* userName;
    const char16_t* text;
    const char16_t* batch;
  } cases[] = {
      {"the text in brackets", u"FROM-BOM-JOURNAL", u"Framleiðsla [B-17] lokið", u"B-17"},
      {"the first pair", u"FROM-BOM-JOURNAL", u"[B1][B2]", u"B1"},
      {"no closing bracket", u"FROM-BOM-JOURNAL", u"Framleiðsla [B-17", u""},
      {"closed before opened", u"FROM-BOM-JOURNAL", u"]B-17[x", u""},
      {"a journal entered by hand", u"ANNA", u"Framleiðsla [B-17]", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenJournal(injkMovement, false, {{u"JournalType", Variant::Integer(1)}, {u"UserName", Variant::Str(c.userName)}});
    InJournalLineObject& line = NewLine(u"I1");
    line.Text()->SetAsString(c.text);
    TTableINTrans transactions;
    transactions.SetDatabase(database.get());
    transactions.Open();
    transactions.Insert();
    // The transaction is only filled in, read and cancelled. It is never stored, so no case moves
    // stock for the next.
    lines->AssignTo(*transactions.Obj(), nullptr);
    EXPECT_EQ(transactions.Obj()->FabricationBatch()->GetAsString(), c.batch);
    transactions.Cancel();
    lines->Cancel();
  }
}

TEST_F(InventoryJournalLineRules, ACountLineShowsTheItemsQuantityOnConfirmedSalesOrders) {
  const struct {
    int32_t salesType;
    const char16_t* item;
    // Only type 7 lines of BOX may count: 2 + 3 = 5. The 40 belongs to another item and the 100 to
    // another sales type, so either one leaking in would be plain from the sum.
    double quantity;
  } salesLines[] = {{7, u"BOX", 2}, {7, u"BOX", 3}, {7, u"I1", 40}, {1, u"BOX", 100}};
  int32_t sequence = 0;
  for (const auto& l : salesLines) {
    // The lines share one head, so each gets its own sequence number.
    AddRow(IDTABLESOLINE, {{u"HeadId", Variant::Integer(1)}, {u"SequenceNumber", Variant::Integer(++sequence)},
                           {u"SalesType", Variant::Integer(l.salesType)}, {u"ItemCode", Variant::Str(l.item)},
                           {u"Quantity", Variant::Double(l.quantity)}});
  }
  for (const auto& [kind, shown] : {std::pair{injkCount, 5.0}, {injkMovement, 0.0}}) {
    SCOPED_TRACE(kind);
    OpenJournal(kind, false, {{u"Warehouse", Variant::Str(u"A")}});
    TvqField& undispatched = *lines->vqFieldByName(u"QuantityUndispatchedSalesOrder", true);
    // Switched on anew for each kind, because OpenJournal makes a new line table and the field
    // belongs to it. It must be active before the row is refreshed.
    undispatched.SetActive(true);
    NewLine(u"BOX");
    lines->Post();
    // Reads the stored row again, so the quantity shown is that of a posted line: 5 for a count, 0
    // for a movement.
    lines->Refresh();
    EXPECT_DOUBLE_EQ(undispatched.GetAsFloat(), shown);
  }
}

}  // namespace inventory_journal_line_rules_test
}  // namespace brennic::test
