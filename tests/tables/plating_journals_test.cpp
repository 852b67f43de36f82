// The plating journals over real files: the out transaction of an open line and the WOP quantity
// it keeps, by the line's transaction model and status, a line moved to another warehouse, the
// head's number and its weight totals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/format_settings_guard.h"
#include "support/raised_message.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/plating_journal_tables.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace {

// Checks what posting, editing and deleting a plating journal line does to the stock rows, the
// transaction file and the head's totals. The constructor posts one head that sends from warehouse
// A and links the line table to it, so each line added afterwards belongs to that head. Tests
// change lines through AddLine and Edit, which both post, and then compare the whole stored state
// as one string from State. The later tests look at the field rules alone and cancel or validate
// instead of posting.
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
  // The lines are destroyed before the head, being declared after it, so the head's pointer to
  // them is cleared while both tables still exist.
  ~PlatingJournals() override { platingHeads->ActiveDetail(nullptr); }

  // Posts a line of I1 that takes its warehouse from the head: no test sets A on a line, yet the
  // stock of A changes. The reference is to the table's own record object, so it follows the table
  // when that moves to another row.
  INPlatingLineObject& AddLine(int32_t lineId, double quantity, int32_t model = 0, double weight = 0) {
    platingLines->Insert();
    INPlatingLineObject& line = *platingLines->Obj();
    line.LineId()->SetAsInteger(lineId);
    line.ItemCodeOut()->SetAsString(u"I1");
    // The weight rule sets the quantities from the weight: the base quantity is written after it.
    line.WeightOut()->SetAsFloat(weight);
    line.BaseQuantityOut()->SetAsFloat(quantity);
    line.INTransModel()->SetAsInteger(model);
    platingLines->Post();
    return line;
  }
  // "warehouse:WOP" of I1 in A and B, then each transaction as "origin/head/sequence=quantity".
  String State() {
    // Each part ends in a space, so the expected strings do too. Stock rows are listed even at 0,
    // whereas a removed transaction leaves nothing behind "B:0 ", which tells an emptied quantity
    // from a deleted row.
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
  // Works on the current row of the line table, so a test with several lines must move to the
  // right one first.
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
  // The head part of the key is 501, the line's own LineId and not the record id of the journal
  // head. The 10 going out is stored as -10 in the transaction and as +10 in the WOP quantity of
  // A.
  EXPECT_EQ(State(), u"A:10 B:0 42/501/0=-10 ");
  Edit([](INPlatingLineObject& l) { l.BaseQuantityOut()->SetAsFloat(12); });
  // The row is replaced and not added to: 12 in both places, where a second booking would have
  // shown 22 in A.
  EXPECT_EQ(State(), u"A:12 B:0 42/501/0=-12 ");
  // Moved to another warehouse: each stock row keeps what its own transaction carries out.
  Edit([](INPlatingLineObject& l) { l.WarehouseOut()->SetAsString(u"B"); });
  EXPECT_EQ(State(), u"A:0 B:12 42/501/0=-12 ");
  platingLines->Delete();
  EXPECT_EQ(State(), u"A:0 B:0 ");
}

TEST_F(PlatingJournals, TheTransactionModelAndTheStatusDecideWhenTheRowIsWritten) {
  AddLine(601, 5, 1);
  // Model 1 holds the row back at the post; the same line with model 0 would have shown A:5 here.
  EXPECT_EQ(State(), u"A:0 B:0 ") << "written only at the out-posting step";
  // The out-posting step is called directly on the current line, and writes the row that the post
  // left out.
  platingLines->InternalUpdateInTrans(false, true);
  EXPECT_EQ(State(), u"A:5 B:0 42/601/0=-5 ");
  // Back at model 0 this post would write -9 if the status were still 0. Status 1 goes in with the
  // same edit, so the row and the WOP quantity keep the 5 of the earlier step.
  Edit([](INPlatingLineObject& l) {
    l.INTransModel()->SetAsInteger(0);
    l.TransferStatus()->SetAsInteger(1);
    l.BaseQuantityOut()->SetAsFloat(9);
  });
  EXPECT_EQ(State(), u"A:5 B:0 42/601/0=-5 ") << "a line past its status 0 keeps its row";
  // The status freezes the row against edits only: a delete still takes the transaction and gives
  // back the 5.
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
  // A head of the posted journal goes through the same insert and post but gets no number of its
  // own.
  auto posted = Open<TTableInPostedPlatingJournalHead>();
  posted->Insert();
  posted->Post();
  EXPECT_EQ(posted->Obj()->BulkCode()->GetAsString(), u"");
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

TEST_F(PlatingJournals, WeightsQuantitiesAndTheWorkCostFollowWhatIsEntered) {
  AddItem(u"HEAVY", {{u"NetWeight", Variant::Double(2.5)}});
  using Line = INPlatingLineObject;
  // Each case enters fields on a fresh line and joins what the rules derived into one string. 50 /
  // 2.5 = 20 pieces leaves the cost base at 0; I1 has no net weight to divide by, so the quantity
  // stays 0 and the cost base turns to 1, a total.
  const struct {
    const char* name;
    const char16_t* item;
    std::function<void(Line&, TvqField&)> enter;
    std::function<String(Line&)> result;
    const char16_t* expected;
  } cases[] = {
      {"50 weight units of 2.5 each are 20", u"HEAVY", [](Line& l, TvqField&) { l.WeightOut()->SetAsFloat(50); },
       [](Line& l) { return l.QuantityOut()->GetAsString() + u" " + l.CostBaseType()->GetAsString(); }, u"20 0"},
      {"an item without a weight: no quantity, the cost as a total", u"I1",
       [](Line& l, TvqField&) { l.WeightOut()->SetAsFloat(50); },
       [](Line& l) { return l.QuantityOut()->GetAsString() + u" " + l.CostBaseType()->GetAsString(); }, u"0 1"},
      {"a total work cost of 300 over 10", u"I1",
       [](Line& l, TvqField& input) {
         // The quantity and the cost base must be in place before the input, since the base
         // decides how the 300 is read: as a total it gives 300 / 10 = 30 per unit. No weight was
         // entered, so the cost by weight stays 0.
         l.BaseQuantityOut()->SetAsFloat(10);
         l.CostBaseType()->SetAsFloat(1);
         input.SetAsFloat(300);
       },
       [](Line& l) {
         return l.WOPCostAmount()->GetAsString() + u" " + l.WOPCost()->GetAsString() + u" " +
                l.WOPCostWeight()->GetAsString();
       },
       u"300 30 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platingLines->Insert();
    INPlatingLineObject& line = *platingLines->Obj();
    line.ItemCodeOut()->SetAsString(c.item);
    c.enter(line, *platingLines->vqFieldByName(u"CostBaseTypeInput", true));
    EXPECT_EQ(c.result(line), c.expected);
    platingLines->Cancel();
  }
}

TEST_F(PlatingJournals, AReturnCannotComeBackBeforeItLeft) {
  // A date of 0 means no return date yet and passes; five days after leaving passes too, and only
  // the date before 5 March is refused.
  const struct {
    uint32_t dateIn;
    const char16_t* expected;
  } cases[] = {
      {0, kNothingRaised},
      {PackDateRec(2024, 3, 10), kNothingRaised},
      {PackDateRec(2024, 3, 1), u"Date in 01.03.2024 can not be less than date out 05.03.2024."},
  };
  // The message prints its dates by the current format settings, so these are fixed to the
  // Icelandic form under a guard for the length of the test.
  test_support::FormatSettingsGuard formats;
  test_support::UseIcelandicSeparators();
  for (const auto& c : cases) {
    platingLines->Insert();
    INPlatingLineObject& line = *platingLines->Obj();
    // Both items, the warehouse and the date out are alike in the three cases, so the outcome
    // depends on the date in alone.
    for (TvqField* item : {line.ItemCodeOut(), line.ItemCodeIn()}) item->SetAsString(u"I1");
    line.WarehouseIn()->SetAsString(u"B");
    line.DateOut()->SetAsDate(PackDateRec(2024, 3, 5));
    line.DateIn()->SetAsDate(c.dateIn);
    // Validate is run by itself, so the rule is seen without a post, and the cancel below leaves
    // no line behind.
    const String said = RaisedMessage([&] { platingLines->Validate(nullptr); });
    EXPECT_NE(said.find(c.expected), String::npos) << ToUtf8(said);
    platingLines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
