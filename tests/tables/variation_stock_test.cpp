// Variation transactions move the variation stock of their item's stock row by their kind, over
// real files: what a post, an edit and a delete leave, the flags of posted documents and
// rebuilds, and the refusals that leave everything as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/in/variation_trans_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Posts, edits and deletes variation transactions of one item and compares the variation stock
// rows they leave. The constants are the transaction kinds used: a stock movement changes quantity
// and packages, a back order and a goods receipt their own quantities, and an invoice none. Add
// writes through the table under test, OnLast returns to the newest row, and Stock reads the
// result through a separate table as one text. Switches on the transaction table turn these moves
// off, repeat them, or allow a change of kind.
constexpr int32_t kInvoice = 1, kBackOrder = 2, kGoodsReceipt = 12, kStockMovement = 13;

class VariationStock : public PlannedTablesTest {
 protected:
  VariationStock()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"INITMWH", u"INVAITWH", u"INVATRAN", u"USERS"}) {
    // A has a stock row and B has none, which the refusals depend on. No variation stock is stored
    // here, so a row that Stock shows was made by a post.
    stockRow = InsertRowInto(*database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY"),
                             {{u"ItemCode", Variant::Str(u"SHIRT")},
                              {u"Warehouse", Variant::Str(u"A")}});
  }
  // A new transaction of the kind for (RED, L) of SHIRT in the warehouse.
  void Add(int32_t transType, double quantity, const char16_t* warehouse = u"A",
           double packages = 0) {
    trans->Insert();
    INVariationTransObject& row = *trans->Obj();
    row.MasterTableId()->SetAsInteger(IDTABLEINTRANSACTIONS);
    // Each transaction refers to a record id of its own, so two calls of Add do not produce rows
    // with the same master key.
    row.MasterTableRecId()->SetAsInteger(++lastId);
    row.ItemCode()->SetAsString(u"SHIRT");
    row.Warehouse()->SetAsString(warehouse);
    row.SubGroup1()->SetAsString(u"RED");
    row.SubGroup2()->SetAsString(u"L");
    row.TransType()->SetAsInteger(transType);
    row.Quantity()->SetAsFloat(quantity);
    row.NumberOfPackages()->SetAsFloat(packages);
    trans->Post();
  }
  void OnLast() {
    // Index 0 runs by record id, so its last row is the one added most recently.
    trans->SetIndexNumber(0);
    trans->Last();
  }
  // Each variation stock row: "stock row/values/quantity/back orders/in receipts/packages".
  String Stock() {
    auto rows = database->Factory(IDTABLEINVARIATIONITEMWAREHOUSE, u"COMPANY");
    String text;
    // Gives an empty text when no variation stock exists, which differs from a row whose figures
    // are all 0. A row that belongs to another stock row starts with "?" instead of "row".
    for (rows->First(); !rows->Eof(); rows->Next()) {
      const auto f = [&](const char16_t* name) { return rows->vqFieldByName(name)->GetAsString(); };
      text += (f(u"ItemWareHouseRecordId") == IntToStr(stockRow) ? String(u"row") : String(u"?")) +
              u"/" + f(u"SubGroup1") + u"," + f(u"SubGroup2") + u"," + f(u"SubGroup3") + u"," +
              f(u"SubGroup4") + u"/" + f(u"Quantity") + u"/" + f(u"QuantityOnBackOrders") + u"/" +
              f(u"QuantityInPoJournals") + u"/" + f(u"NumberOfPackages") + u";";
    }
    return text;
  }

  std::unique_ptr<TTableINVariationTrans> trans = Open<TTableINVariationTrans>();
  int32_t stockRow = 0;
  int32_t lastId = 0;
};

// The edit from 3 to 5 must leave 5, not 8, so the old quantity is not counted twice. The delete
// brings the figures to 0 but keeps the stock row.
TEST_F(VariationStock, AStockMovementIsPostedEditedAndDeletedIntoItsRow) {
  Add(kStockMovement, 3, u"A", 1);
  EXPECT_EQ(Stock(), u"row/RED,L,,/3/0/0/1;");
  OnLast();
  trans->Edit();
  trans->Obj()->Quantity()->SetAsFloat(5);
  trans->Post();
  EXPECT_EQ(Stock(), u"row/RED,L,,/5/0/0/1;");
  OnLast();
  trans->Delete();
  EXPECT_EQ(Stock(), u"row/RED,L,,/0/0/0/0;");
}

// The cases build on each other in one database: the back order gives 0/2/0, the receipt adds its
// 2 for 0/2/2, and the invoice leaves that as it is.
TEST_F(VariationStock, EachKindMovesOnlyItsOwnQuantity) {
  const struct {
    int32_t transType;
    const char16_t* stock;
  } cases[] = {
      {kBackOrder, u"row/RED,L,,/0/2/0/0;"},
      {kGoodsReceipt, u"row/RED,L,,/0/2/2/0;"},
      {kInvoice, u"row/RED,L,,/0/2/2/0;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transType);
    Add(c.transType, 2);
    EXPECT_EQ(Stock(), c.stock);
  }
}

TEST_F(VariationStock, PostedDocumentsLeaveTheStockAndRebuildsAddTheWholeRowAgain) {
  // With this set, neither the post nor the delete moves stock, and not even an empty stock row is
  // made.
  trans->SetPostedTableinvolved(true);
  Add(kStockMovement, 3);
  OnLast();
  trans->Delete();
  EXPECT_EQ(Stock(), u"");
  trans->SetPostedTableinvolved(false);
  Add(kStockMovement, 3);
  // The edit below changes only the weight, yet the row's whole quantity is added again: 3 from
  // the post and 3 from the edit make 6.
  trans->SetInFixMode(true);
  OnLast();
  trans->Edit();
  trans->Obj()->NetWeight()->SetAsFloat(0.5);
  trans->Post();
  EXPECT_EQ(Stock(), u"row/RED,L,,/6/0/0/0;");
  OnLast();
  trans->Delete();  // a rebuild takes nothing back
  EXPECT_EQ(Stock(), u"row/RED,L,,/6/0/0/0;");
}

TEST_F(VariationStock, RefusedWritesLeaveEverythingAsItWas) {
  // Nothing to move: no stock row is needed.
  Add(kStockMovement, 0, u"B");
  EXPECT_EQ(Stock(), u"");
  // One unit is enough to require a stock row for the item in B, so the post raises. The count
  // further down shows that the transaction was not stored either.
  const String missing = RaisedMessage([&] { Add(kStockMovement, 1, u"B"); });
  EXPECT_NE(missing.find(u"Vörunúmer \"SHIRT\" í birgðageymslu \"B\" er ekki til."), String::npos)
      << ToUtf8(missing);
  Add(kBackOrder, 4);
  // Taken after the back order, so the refused change can be compared with a stock that is not
  // empty.
  const String before = Stock();
  OnLast();
  trans->Edit();
  // The kind decides which quantity a row moves, so a plain edit may not change it; the refusal
  // comes at Post, not at this assignment.
  trans->Obj()->TransType()->SetAsInteger(kStockMovement);
  const String changed = RaisedMessage([&] { trans->Post(); });
  EXPECT_NE(changed.find(u"10030"), String::npos) << ToUtf8(changed);
  EXPECT_NE(changed.find(u"Can not change TransType in edit mode for table \"INVATRAN.DAT\"."),
            String::npos)
      << ToUtf8(changed);
  EXPECT_EQ(Stock(), before);
  // Counts through a separate table, which sees the stored rows and not the edit still pending in
  // trans.
  auto rows = database->Factory(IDTABLEINVARIATIONITEMTRANS, u"COMPANY");
  int32_t count = 0;
  for (rows->First(); !rows->Eof(); rows->Next()) ++count;
  EXPECT_EQ(count, 2);  // the zero row and the back order
  // Allowed while the edit may change the kind.
  trans->SetEditInFixMode(true);
  OnLast();
  trans->Edit();
  trans->Obj()->TransType()->SetAsInteger(kStockMovement);
  // No expectation follows: the step passes when Post raises nothing.
  trans->Post();
}

// The two quantities lie on either side of the limit: with the filter on, 0.00005 counts as zero
// and is hidden while 0.0001 is kept. Switching it off shows both again, so the filter removes no
// rows.
TEST_F(VariationStock, ZeroRowsCanBeFilteredOut) {
  Add(kInvoice, 0.00005);
  Add(kInvoice, 0.0001);
  const auto shown = [&] {
    int32_t count = 0;
    for (trans->First(); !trans->Eof(); trans->Next()) ++count;
    return count;
  };
  EXPECT_EQ(shown(), 2);
  trans->SetFilterZeroOut(true);
  EXPECT_EQ(shown(), 1);
  trans->SetFilterZeroOut(false);
  EXPECT_EQ(shown(), 2);
}

}  // namespace
}  // namespace brennic::test
