// Saving and deleting journal lines: the inventory row of a stock item follows the open line,
// a posted line is never deleted and never touches stock.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace {

class JournalLineStore : public JournalLineTest {
 protected:
  // The inventory rows as "quantity/cost amount", one blank apart.
  String InventoryRows() {
    // A newly opened table reads the rows as they are stored, past whatever the line table holds
    // in memory. With no rows the result is an empty string.
    auto inTrans = PlainTable(u"INTRANS");
    String rows;
    for (inTrans->First(); !inTrans->Eof(); inTrans->Next()) {
      if (!rows.empty()) rows += u" ";
      rows += FloatToStr(inTrans->vqFieldByName(u"Quantity")->GetAsFloat()) + u"/" +
              FloatToStr(inTrans->vqFieldByName(u"CostAmount")->GetAsFloat());
    }
    return rows;
  }

  // A line being inserted is filled as it stands, any other is put into edit first, so one helper
  // serves both the first save and later changes. The cost price is fixed at 100, which makes the
  // expected cost amount 100 times the quantity.
  void SaveCostLine(const char16_t* item, double quantity) {
    if (lines->State() != dsInsert) lines->Edit();
    PjJournalLineObject& line = *lines->Obj();
    line.ItemNumber()->SetAsString(item);
    line.QuantityItem()->SetAsFloat(quantity);
    line.CostPrice()->SetAsFloat(100);
    lines->Post();
  }
};

TEST_F(JournalLineStore, AStockItemsInventoryRowIsRewrittenOnSaveAndGoesWithTheLine) {
  // The inventory row's own rules ask for the line's (default) warehouse.
  AddRow(u"INWHOUSE", {{u"Code", Variant::Str(u"BG1")}});
  AddRow(u"INITMWH", {{u"ItemCode", Variant::Str(u"STOCK")}, {u"Warehouse", Variant::Str(u"BG1")}});
  // The class is given explicitly for the item that is to move stock; SERVICE is added without it
  // and must leave no inventory row.
  AddItem(u"STOCK", {{u"ItemClass", Variant::Integer(0)}});
  AddItem(u"SERVICE");
  OpenJournal(1);
  lines->vqFieldByName(u"MemoText", true)->SetActive(true);
  NewLine();
  // Stock leaves with a negative sign: 3 at 100 becomes -3/-300. The second save must replace that
  // row, not add to it, or the string would hold two entries.
  SaveCostLine(u"STOCK", 3);
  EXPECT_EQ(InventoryRows(), u"-3/-300");
  SaveCostLine(u"STOCK", 2);
  EXPECT_EQ(InventoryRows(), u"-2/-200");
  // Changing the item on the same line takes away the row that the stock item left.
  SaveCostLine(u"SERVICE", 2);
  EXPECT_EQ(InventoryRows(), u"");
  // The memo is set before the helper saves, so the memo and the renewed inventory row are written
  // by the same post.
  lines->Edit();
  lines->vqFieldByName(u"MemoText", true)->SetAsString(u"Steypa");
  SaveCostLine(u"STOCK", 1);
  EXPECT_EQ(InventoryRows(), u"-1/-100");
  EXPECT_EQ(PlainTable(u"GEMEMO")->GetRealRecordCount(), 1);
  String error;
  EXPECT_TRUE(lines->CanDelete(error));
  lines->Delete();
  EXPECT_EQ(InventoryRows(), u"");
  EXPECT_EQ(PlainTable(u"GEMEMO")->GetRealRecordCount(), 0);
}

TEST_F(JournalLineStore, APostedLineIsKeptAndLeavesStockAlone) {
  AddItem(u"STOCK", {{u"ItemClass", Variant::Integer(0)}});
  // The second argument opens a posted journal. Its lines write no inventory row even before the
  // test sets their Posted flag.
  OpenJournal(1, true);
  NewLine();
  SaveCostLine(u"STOCK", 3);
  EXPECT_EQ(InventoryRows(), u"");
  lines->Edit();
  lines->Obj()->Posted()->SetAsBoolean(true);
  lines->Post();
  String error;
  EXPECT_FALSE(lines->CanDelete(error));
  EXPECT_EQ(error, u"Ekki er hægt að fella bókaða færslu");
}

TEST_F(JournalLineStore, AFailedMemoWriteLeavesLineMemoAndInventoryRowAsTheyWere) {
  AddRow(u"INWHOUSE", {{u"Code", Variant::Str(u"BG1")}});
  AddRow(u"INITMWH", {{u"ItemCode", Variant::Str(u"STOCK")}, {u"Warehouse", Variant::Str(u"BG1")}});
  AddItem(u"STOCK", {{u"ItemClass", Variant::Integer(0)}});
  OpenJournal(1);
  TvqField& memo = *lines->vqFieldByName(u"MemoText", true);
  memo.SetActive(true);
  NewLine();
  memo.SetAsString(u"Fyrri texti");
  SaveCostLine(u"STOCK", 3);
  lines->Edit();
  memo.SetAsString(u"Seinni texti");
  TvqTable& memos = tables::GeMemoTable(*database);
  // The exception comes from inside the memo table while the line is being saved, so the save
  // breaks off midway and its parts must be undone together.
  memos.AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
  EXPECT_NE(RaisedMessage([&] { SaveCostLine(u"STOCK", 2); }).find(u"injected"), String::npos);
  // The hook is taken off before anything else is done, or a later memo write could raise the same
  // exception.
  memos.AfterPostDelete = nullptr;
  // The failed post may leave the line in edit state, and that edit must go before the table is
  // refreshed.
  if (lines->State() != dsBrowse) lines->Cancel();
  EXPECT_EQ(InventoryRows(), u"-3/-300");
  // Reading the line again makes the last checks look at the stored quantity and memo, not at
  // values left over from the failed edit.
  lines->Refresh();
  lines->First();
  EXPECT_DOUBLE_EQ(lines->Obj()->QuantityItem()->GetAsFloat(), 3);
  EXPECT_EQ(memo.GetAsString(), u"Fyrri texti");
}

}  // namespace
}  // namespace brennic::test
