// The receipt head's figures over real files: the totals its lines keep, the cost invoices'
// amount, the landed cost and the cost-price rate, and the two-pass calculation, whose failure
// leaves head and lines as they were.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// Works on the fixture's heads and lines. The helpers turn head fields into short texts, so that a
// case can be compared as one string, and add the cost types and cost invoices the head sums up.
class GoodsReceiptHead : public GoodsReceiptTest {
 protected:
  // Switches TotalCost on and reads the head again, so that rows AddRow put in the files after the
  // head was opened count too. Figures are joined by a comma, which is also the decimal sign:
  // "2,5" is one figure and "100,0" is two, so read an expected text beside its field list.
  String Figures(std::initializer_list<const char16_t*> fields) {
    heads->TotalCost()->SetActive(true);
    heads->Refresh();
    String text;
    for (const char16_t* field : fields) {
      if (!text.empty()) text += u",";
      text += FloatToStr(RoundToFour(HeadFloat(field)));
    }
    return text;
  }
  // Rounds half away from zero: the 0.5 takes the sign of x because the cast cuts towards zero.
  // 1.23456 becomes 12346.1, then 12346, then 1.2346; -1.23456 gives -1.2346. The product with
  // 10000 has to fit in int64_t.
  static double RoundToFour(double x) { return static_cast<double>(static_cast<int64_t>(x * 10000 + (x < 0 ? -0.5 : 0.5))) / 10000; }
  String Flag(const char16_t* field) {
    return heads->vqFieldByName(field)->GetAsBoolean() ? u"yes" : u"no";
  }
  // Last sequence number given to a cost invoice. It counts on through the whole test, so two
  // invoices of one head never share a number.
  int32_t fInvoices = 0;
  void CostType(const String& code, bool inPrice) {
    AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(code)},
                             {u"IncludeInPriceCalc", Variant::Boolean(inPrice)}});
  }
  // The row goes straight to the file, past the open head, which takes it in at its next Refresh.
  // The price flag is stored on the invoice as well as on its type, so the test gives both the
  // same value.
  void CostInvoice(int32_t headId, const String& type, double amount, bool inPrice) {
    AddRow(IDTABLEPOJLINEAPINVOICE, {{u"HeadId", Variant::Integer(headId)},
                                     {u"SequenceNumber", Variant::Integer(++fInvoices)},
                                     {u"POType", Variant::Str(type)},
                                     {u"Amount", Variant::Double(amount)},
                                     {u"IncludeInPriceCalc", Variant::Boolean(inPrice)}});
  }
};

// The cases share one database and run in order: rows of earlier cases stay in the files, and each
// case judges a head of its own.
TEST_F(GoodsReceiptHead, FiguresFollowTheLinesCostsAndCostInvoices) {
  struct Case {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"an item amount times rate of 0.00009 counts as zero: the rate is the exchange rate",
       [this] {
         NewHead({{u"Exchange", Variant::Double(0.0001)}});
         EditHead({{u"TotalAmountItems", Variant::Double(0.9)}});
         return Figures({u"CostPriceRate"});
       },
       u"0,0001"},
      {"without costs the rate is exchange x (1 + cost lines / items)",
       [this] {
         NewHead({{u"Exchange", Variant::Double(2)}});
         // 2 x (1 + 25 / 100) = 2.5: the cost lines raise the rate by their share of the items.
         EditHead({{u"TotalAmountItems", Variant::Double(100)},
                   {u"LineAmountInCost", Variant::Double(25)}});
         return Figures({u"CostPriceRate"});
       },
       u"2,5"},
      {"a zero or tiny bank percent adds nothing to the total cost; the bank cost is still shown",
       [this] {
         NewHead({{u"InvoiceCurAmountInput", Variant::Double(1000)},
                  {u"CustomsCost", Variant::Double(100)}});
         // Two figures: total 100 and bank cost 0. The last call gives 122 and 22, the 22 being 2
         // % of 1000 + 100, customs included. For the tiny percent, 0.00005 % of 1100 is 0.00055,
         // which would show behind the decimal comma if it were added.
         const String zero = Figures({u"TotalCost", u"TotalBankCost"});
         EditHead({{u"PercentBank", Variant::Double(0.00005)}});
         const String tiny = Figures({u"TotalCost"});
         EditHead({{u"PercentBank", Variant::Double(2)}});
         return zero + u"|" + tiny + u"|" + Figures({u"TotalCost", u"TotalBankCost"});
       },
       u"100,0|100|122,22"},
      {"a cost invoice left out of the price is counted but adds nothing",
       [this] {
         CostType(u"FR", true);
         CostType(u"XX", false);
         const int32_t head = NewHead({});
         CostInvoice(head, u"FR", 500, true);
         CostInvoice(head, u"XX", 300, false);
         const String figures = Figures({u"APInvoicesAmount", u"TotalCost"});
         // TagLink of the amount field carries the number of invoices: 2, although only the 500
         // reaches the amount and the total cost.
         return figures + u"|" + IntToStr(heads->APInvoicesAmount()->TagLink);
       },
       u"500,500|2"},
      {"lines: an edit changes the head by the difference, a delete takes the line off, a cost "
       "line never counts as items",
       [this] {
         NewHead({});
         Line(kItemLine, u"I1", u"A", 2, 100, {{u"TotalPurchasePrice", Variant::Double(100)}});
         Line(kCostLine, u"FR", u"A", 1, 40, {{u"TotalPurchasePrice", Variant::Double(40)}});
         const String added = Figures({u"LineAmount", u"TotalAmountItems"});
         // The first line is the item line. Raising it from 100 to 130 moves the head from 140 and
         // 100 to 170 and 130; adding the new amount without taking the old one off would give 270
         // and 230. Deleting it leaves the cost line's 40, no items and a line count of 1.
         lines->First();
         lines->Edit();
         Set(*lines, u"TotalPurchasePrice", Variant::Double(130));
         Set(*lines, u"TotalAmountInput", Variant::Double(130));
         lines->Post();
         const String edited = Figures({u"LineAmount", u"TotalAmountItems"});
         lines->First();
         lines->Delete();
         const String deleted = Figures({u"LineAmount", u"TotalAmountItems"});
         return added + u"|" + edited + u"|" + deleted + u"|" +
                IntToStr(heads->LineCounter()->GetAsInteger());
       },
       u"140,100|170,130|40,0|1"},
      {"the tax switch twice gives WithTax back; a cleared WithTax clears InputWithTax",
       [this] {
         NewHead({{u"WithTax", Variant::Boolean(true)}, {u"InputWithTax", Variant::Boolean(true)}});
         heads->Calculate(true);
         const String once = Flag(u"WithTax") + u"," +
                             Flag(u"InputWithTax");
         heads->Calculate(true);
         return once + u"|" + Flag(u"WithTax");
       },
       u"no,no|yes"},
      {"without attached lines Calculate changes nothing",
       [this] {
         // Opened here and not through NewHead, so that no lines table is attached. The tax flag
         // then stays set and the calculation method stays 0.
         heads = Open<TTablePOrderJournalHead>();
         InsertRowInto(*heads, {{u"WithTax", Variant::Boolean(true)}});
         heads->Calculate(true);
         return Flag(u"WithTax") + u"," +
                heads->Obj()->POJournalCalcMethod()->GetAsString();
       },
       u"yes,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the resets a case would go on with the tables of the case before it.
    heads.reset();
    lines.reset();
    EXPECT_EQ(c.run(), c.expected);
  }
}

TEST_F(GoodsReceiptHead, CalculateRunsTheCostPassOnEveryLineBeforeTheCostPricePass) {
  // Without costs the rate is 1: the second pass gives each line its purchase price as cost.
  NewHead({{u"Exchange", Variant::Double(1)}});
  Line(kItemLine, u"I1", u"A", 2, 100, {{u"CostPrice", Variant::Double(10)},
                                        {u"PurchasePrice", Variant::Double(10)},
                                        {u"PUnitQuantity", Variant::Double(3)}});
  Line(kItemLine, u"I2", u"A", 1, 50, {{u"CostPrice", Variant::Double(4)},
                                       {u"PurchasePrice", Variant::Double(4)},
                                       {u"PUnitQuantity", Variant::Double(1)}});
  String order;
  // BeforePost runs ahead of each stored line, so the text shows which pass stores which line. The
  // first pass runs as phase 0, the value the head also has at rest.
  lines->BeforePost = [&](DataSetCore&) {
    order += IntToStr(heads->CalcPhase()) + u":" + lines->Obj()->InputCode()->GetAsString() + u" ";
  };
  heads->Calculate(false);
  // Taking one line through both passes before the next would read 0:I1 1:I1 0:I2 1:I2. The
  // cost-price rate builds on the totals of all lines, so these have to be complete before a cost
  // price is set.
  EXPECT_EQ(order, u"0:I1 0:I2 1:I1 1:I2 ");
  EXPECT_EQ(heads->Obj()->POJournalCalcMethod()->GetAsInteger(), 1);
  // 10 x 3 + 4 x 1 = 34: the cost price is multiplied by PUnitQuantity. With I1's Quantity of 2 it
  // would be 24.
  EXPECT_DOUBLE_EQ(HeadFloat(u"LineCostPrice"), 34);
}

TEST_F(GoodsReceiptHead, AFailedCalculationLeavesHeadAndLinesAsTheyWere) {
  NewHead({});
  Line(kItemLine, u"I1", u"A", 2, 100, {{u"CostPrice", Variant::Double(10)},
                                        {u"PUnitQuantity", Variant::Double(3)}});
  Line(kItemLine, u"I2", u"A", 1, 50, {{u"CostPrice", Variant::Double(4)},
                                       {u"PUnitQuantity", Variant::Double(1)}});
  int posts = 0;
  lines->BeforePost = [&](DataSetCore&) {
    // The && stops before posts in phase 0, so only second-pass posts are counted. The error comes
    // at I2, when the whole first pass and I1's second post are done and have to be undone.
    if (heads->CalcPhase() == 1 && ++posts == 2) throw std::runtime_error("disk full");
  };
  EXPECT_THROW(heads->Calculate(false), std::runtime_error);
  lines->BeforePost = nullptr;
  // The objects have to be at rest again as well as the files: a phase, flag or callback left over
  // would still be in force at the next ordinary edit of a line.
  EXPECT_EQ(heads->CalcPhase(), 0);
  EXPECT_FALSE(lines->DoNoUpdateItemPrice);
  EXPECT_FALSE(static_cast<bool>(lines->AfterEditCallback));
  // Read afresh from the files.
  std::unique_ptr<TTablePOrderJournalHead> stored = Open<TTablePOrderJournalHead>();
  stored->First();
  EXPECT_EQ(stored->Obj()->POJournalCalcMethod()->GetAsInteger(), 0);
  EXPECT_DOUBLE_EQ(stored->Obj()->LineCostPrice()->GetAsFloat(), 0);
  std::unique_ptr<TTablePOrderJournalLine> storedLines = Open<TTablePOrderJournalLine>();
  for (storedLines->First(); !storedLines->Eof(); storedLines->Next()) {
    EXPECT_DOUBLE_EQ(storedLines->Obj()->TotalCostAmount()->GetAsFloat(), 0);
  }
  EXPECT_EQ(heads->State(), dsBrowse);
}

TEST_F(GoodsReceiptHead, TheDirectionChangeMovesTheCountersOfEveryOpenItemLineOrNone) {
  for (const bool failAtThird : {true, false}) {
    SCOPED_TRACE(failAtThird ? "error at the third line" : "no error");
    heads.reset();
    lines.reset();
    // Each round has its own warehouse: the first leaves 2 of each item in A, and a second round
    // there would start its counts from that.
    const String warehouse = failAtThird ? u"A" : u"B";
    for (const char16_t* item : {u"I1", u"I2", u"I3"}) StockRow(item, warehouse);
    NewHead({{u"DebCred", Variant::Integer(0)}});
    // Storing the lines counts +2 of each in its stock row.
    for (const char16_t* item : {u"I1", u"I2", u"I3"}) Line(kItemLine, item, warehouse, 2, 10);
    int posts = 0;
    lines->BeforePost = [&](DataSetCore&) {
      // Phase 2 marks the posts of the direction change. Failing at the third of three lines means
      // that two lines have already been handled and must go back.
      if (failAtThird && heads->CalcPhase() == 2 && ++posts == 3) {
        throw std::runtime_error("disk full");
      }
    };
    heads->Edit();
    if (failAtThird) {
      // The lines are moved when DebCred is set, not when the head is stored, so the error comes
      // out of Set and Cancel has only the head's own edit to drop.
      EXPECT_THROW(Set(*heads, u"DebCred", Variant::Integer(1)), std::runtime_error);
      heads->Cancel();
    } else {
      Set(*heads, u"DebCred", Variant::Integer(1));
      heads->Post();
    }
    // The handler refers to this round's posts and failAtThird, so it comes off before they go out
    // of scope.
    lines->BeforePost = nullptr;
    // The stored +2 turns into -2, a move of -4: the old count is taken off and the opposite one
    // put on. After the error all three items still stand at 2.
    const double expected = failAtThird ? 2 : -2;
    for (const char16_t* item : {u"I1", u"I2", u"I3"}) {
      EXPECT_DOUBLE_EQ(InJournals(item, warehouse), expected) << ToUtf8(item);
    }
    EXPECT_EQ(heads->CalcPhase(), 0);
  }
}

TEST_F(GoodsReceiptHead, QualityChecksShowOnlyWithQualityControlAndAreStoredWithTheHead) {
  OpenReceipts();
  EXPECT_FALSE(heads->QualityFields()[0]->VisibleSystemState());
  // The control number is written with no head open; NewHead then opens one, so visibility is
  // judged on a head opened under the new setting.
  heads.reset();
  database->SetGeCtrlNumber(25765, 1);  // "INQUALITYCONTROL"
  NewHead({});
  EXPECT_TRUE(heads->QualityFields()[0]->VisibleSystemState());
  // Quality control does not bring up the whole set: field 5 stays hidden.
  EXPECT_FALSE(heads->QualityFields()[5]->VisibleSystemState());
  heads->Edit();
  heads->QualityFields()[0]->SetAsBoolean(true);
  heads->QualityFields()[7]->SetAsString(u"dented box");
  heads->Notes()->SetAsString(u"late");
  heads->Post();
  std::unique_ptr<TTablePOrderJournalHead> again = Open<TTablePOrderJournalHead>();
  again->Notes()->SetActive(true);
  again->First();
  EXPECT_TRUE(again->QualityFields()[0]->GetAsBoolean());
  EXPECT_FALSE(again->QualityFields()[1]->GetAsBoolean());
  EXPECT_EQ(again->QualityFields()[7]->GetAsString(), u"dented box");
  // Only the four letters entered are compared, as a memo can come back with a line end added.
  EXPECT_EQ(again->Notes()->GetAsString().substr(0, 4), u"late");
}

}  // namespace
}  // namespace brennic::test
