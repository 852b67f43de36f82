// The plating journals over real files: the out transaction of an open line and the WOP quantity
// it keeps, by the line's transaction model and status, a line moved to another warehouse, the
// head's number and its weight totals.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/plating_journal_tables.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace {

class PlatingJournals : public InventoryJournalTest {
 protected:
  PlatingJournals() {
    AddItem(u"I1");
    platingHeads = Open<TTableInPlatingJournalHead>();
    platingLines = Open<TTableInPlatingJournalLine>();
    platingHeads->Insert();
    platingHeads->Obj()->WarehouseOut()->SetAsString(u"A");
    platingHeads->Post();
    platingHeads->ActiveDetail(platingLines.get());
  }
  ~PlatingJournals() override { platingHeads->ActiveDetail(nullptr); }

  INPlatingLineObject& AddLine(int32_t lineId, double quantity, int32_t model = 0, double weight = 0) {
    platingLines->Insert();
    INPlatingLineObject& line = *platingLines->Obj();
    line.LineId()->SetAsInteger(lineId);
    line.ItemCodeOut()->SetAsString(u"I1");
    line.BaseQuantityOut()->SetAsFloat(quantity);
    line.WeightOut()->SetAsFloat(weight);
    line.INTransModel()->SetAsInteger(model);
    platingLines->Post();
    return line;
  }
  // "warehouse:WOP" of I1 in A and B, then each transaction as "origin/head/sequence=quantity".
  String State() {
    String text;
    std::unique_ptr<TvqTable> stock = Plain(IDTABLEINITEMWAREHOUSE);
    for (stock->First(); !stock->Eof(); stock->Next()) {
      text += stock->vqFieldByName(u"Warehouse")->GetAsString() + u":" +
              stock->vqFieldByName(u"QuantityWOP")->GetAsString() + u" ";
    }
    std::unique_ptr<TvqTable> trans = Plain(IDTABLEINTRANSACTIONS);
    for (trans->First(); !trans->Eof(); trans->Next()) {
      text += IntToStr(trans->vqFieldByName(u"Origin")->GetAsInteger()) + u"/" +
              IntToStr(trans->vqFieldByName(u"HeadId")->GetAsInteger()) + u"/" +
              IntToStr(trans->vqFieldByName(u"SequenceNumber")->GetAsInteger()) + u"=" +
              trans->vqFieldByName(u"Quantity")->GetAsString() + u" ";
    }
    return text;
  }
  void Edit(const std::function<void(INPlatingLineObject&)>& change) {
    platingLines->Edit();
    change(*platingLines->Obj());
    platingLines->Post();
  }

  std::unique_ptr<TTableInPlatingJournalHead> platingHeads;
  std::unique_ptr<TTableInPlatingJournalLine> platingLines;
};

TEST_F(PlatingJournals, AnOpenLineKeepsOneOutTransactionAndItsWopQuantity) {
  AddLine(501, 10);
  EXPECT_EQ(State(), u"A:10 B:0 42/501/0=-10 ");
  Edit([](INPlatingLineObject& l) { l.BaseQuantityOut()->SetAsFloat(12); });
  EXPECT_EQ(State(), u"A:12 B:0 42/501/0=-12 ");
  // Moved to another warehouse: each stock row keeps what its own transaction carries out.
  Edit([](INPlatingLineObject& l) { l.WarehouseOut()->SetAsString(u"B"); });
  EXPECT_EQ(State(), u"A:0 B:12 42/501/0=-12 ");
  platingLines->Delete();
  EXPECT_EQ(State(), u"A:0 B:0 ");
}

TEST_F(PlatingJournals, TheTransactionModelAndTheStatusDecideWhenTheRowIsWritten) {
  AddLine(601, 5, 1);
  EXPECT_EQ(State(), u"A:0 B:0 ") << "written only at the out-posting step";
  platingLines->InternalUpdateInTrans(false, true);
  EXPECT_EQ(State(), u"A:5 B:0 42/601/0=-5 ");
  Edit([](INPlatingLineObject& l) {
    l.INTransModel()->SetAsInteger(0);
    l.TransferStatus()->SetAsInteger(1);
    l.BaseQuantityOut()->SetAsFloat(9);
  });
  EXPECT_EQ(State(), u"A:5 B:0 42/601/0=-5 ") << "a line past its status 0 keeps its row";
  platingLines->Delete();
  EXPECT_EQ(State(), u"A:0 B:0 ");
}

TEST_F(PlatingJournals, TheHeadIsNumberedAndKeepsTheWeightTotals) {
  EXPECT_EQ(platingHeads->Obj()->BulkCode()->GetAsString(), u"WOP-000001");
  AddLine(701, 1, 0, 10);
  AddLine(702, 1, 0, 15);
  EXPECT_DOUBLE_EQ(platingHeads->Obj()->WeightOut()->GetAsFloat(), 25);
  platingLines->First();
  Edit([](INPlatingLineObject& l) { l.WeightOut()->SetAsFloat(12); });
  EXPECT_DOUBLE_EQ(platingHeads->Obj()->WeightOut()->GetAsFloat(), 27);
  platingLines->First();
  platingLines->Delete();
  EXPECT_DOUBLE_EQ(platingHeads->Obj()->WeightOut()->GetAsFloat(), 15);
  EXPECT_DOUBLE_EQ(platingHeads->Obj()->WeightDiff()->GetAsFloat(), 15);
  auto posted = Open<TTableInPostedPlatingJournalHead>();
  posted->Insert();
  posted->Post();
  EXPECT_EQ(posted->Obj()->BulkCode()->GetAsString(), u"");
}

}  // namespace
}  // namespace brennic::test
