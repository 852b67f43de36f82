// Production plans over real files: the figures a plan line and its final products show, what
// entering an item fills in, the checks, the deletes, and final products that follow a plan line.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/bom_fixture.h"
#include "tables/in/production_plan_tables.h"

namespace brennic::test {
namespace {

// Enters plan lines and final products under one stored plan and compares the figures they
// calculate. The constructor stores items, bills and stock, posts the plan head and links the line
// table to it, so lines typed later belong to that plan. Final product tables are linked to the
// line table in turn and follow the line it stands on. Most figures are read after Post and
// Refresh, from the stored row.
class ProductionPlans : public BomTest {
 protected:
  ProductionPlans() {
    // KIT has a volume and a bill with a quantity of 4; NOVOL has neither a volume nor a bill
    // quantity, so it shows what the figures do with zero.
    AddItem(u"KIT", 4, 0, 0, {{u"UnitVolume", Variant::Double(1)}});
    AddItem(u"NOVOL", 4);
    AddBill(u"U1", u"KIT", 0, 4);
    AddBill(u"U2", u"NOVOL", 0, 0);
    AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"KIT")}, {u"Warehouse", Variant::Str(u"A")},
                                    {u"Quantity", Variant::Double(6)},
                                    {u"QuantityOnBackOrders", Variant::Double(4)},
                                    {u"QuantityPoOrders", Variant::Double(8)}});
    // Dated before the plan's period ends on 31 May, so its 6 pieces are the stock a line takes
    // over when KIT is entered.
    AddRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(26)}, {u"ItemCode", Variant::Str(u"KIT")},
                                   {u"Warehouse", Variant::Str(u"A")},
                                   {u"JournalDate", Variant::UInt32(PackDateRec(2024, 3, 1))},
                                   {u"Quantity", Variant::Double(6)}});
    heads = Open<TTableINProductionPlanHead>();
    lines = Open<TTableINProductionPlanLine>();
    heads->Insert();
    heads->Obj()->ProductionPlan()->SetAsString(u"P-MAI");
    heads->Obj()->Description()->SetAsString(u"Maí");
    heads->Obj()->PeriodTo()->SetAsInteger(static_cast<int32_t>(PackDateRec(2024, 5, 31)));
    heads->Post();
    // The head is posted first, so the lines are linked to a stored plan.
    heads->ActiveDetail(lines.get());
    lines->ActivateAllCalcFields(false, true);
  }
  // Members are destroyed in reverse order, the lines before the heads. Without this the heads
  // would still point at a line table that is gone.
  ~ProductionPlans() override { heads->ActiveDetail(nullptr); }
  // The line stays current after Post, so a test can go on to read, link or delete it.
  void AddLine(int32_t lineId, const char16_t* item, double planQuantity) {
    lines->Insert();
    lines->Obj()->LineId()->SetAsInteger(lineId);
    lines->Obj()->ItemCode()->SetAsString(item);
    lines->Obj()->PlanQuantity()->SetAsFloat(planQuantity);
    lines->Post();
  }
  double Figure(TvqTable& table, const char16_t* name) { return table.vqFieldByName(name, true)->GetAsFloat(); }

  std::unique_ptr<TTableINProductionPlanHead> heads;
  std::unique_ptr<TTableINProductionPlanLine> lines;
};

TEST_F(ProductionPlans, APlanLineShowsItsRatioAndANeedThatIsNeverNegative) {
  const struct {
    const char16_t* item;
    double plan, ratio, need, inStock;
  } cases[] = {
      {u"KIT", 20, 5, 8, 6},
      {u"KIT", 10, 2.5, 0, 6},
      {u"NOVOL", 3, 0, 3, 0},
  };
  int32_t lineId = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    AddLine(++lineId, c.item, c.plan);
    // Reads the posted row back before the calculated figures are compared.
    lines->Refresh();
    // The ratio is the planned quantity over the bill's: 20 by 4 is 5, and 10 by 4 is 2.5. NOVOL's
    // bill has 0, and the ratio is then 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(Figure(*lines, u"UnitRatio"), c.ratio);
    // For KIT, 12 come off the planned 20 and leave 8. The same 12 off 10 would give -2, which is
    // shown as 0.
    EXPECT_DOUBLE_EQ(Figure(*lines, u"Need"), c.need);
    // Entering the item took its stock at the end of the plan's period.
    EXPECT_DOUBLE_EQ(lines->Obj()->QuantityInStock()->GetAsFloat(), c.inStock);
  }
}

// The bill of a line is the one that makes its item, else the one it names by number; the line's
// own bill table follows each line.
TEST_F(ProductionPlans, ALineFindsItsBillByItemElseByNumber) {
  // A single open row gets one item after the other, so a bill remembered from the item before
  // would be caught. KIT comes again after NONE to show that a miss doesn't stick either. U1 is no
  // item, and is found as a bill number.
  lines->Insert();
  const struct {
    const char16_t* item;
    const char16_t* bill;
  } cases[] = {{u"KIT", u"U1"}, {u"NOVOL", u"U2"}, {u"U1", u"U1"}, {u"NONE", nullptr}, {u"KIT", u"U1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    lines->Obj()->ItemCode()->SetAsString(c.item);
    const InBOMHeadObject* bill = lines->InBomHeadobj();
    if (c.bill == nullptr) {
      EXPECT_EQ(bill, nullptr);
    } else {
      ASSERT_NE(bill, nullptr);
      EXPECT_EQ(bill->Number()->GetAsString(), c.bill);
    }
  }
  lines->Cancel();
  // Created without Open, so asking for the bill raises an error instead of returning null as for
  // NONE.
  TTableINProductionPlanLine unopened;
  EXPECT_EQ(RaisedMessage([&] { unopened.InBomHeadobj(); }),
            u"Error _TTableINProductionPlanLine.GetInBomHeadobj");
}

TEST_F(ProductionPlans, FinalProductsCountLitresAndTakeTheFiguresOfTheirLinesPlan) {
  AddLine(1, u"KIT", 5);
  auto products = Open<TTableINProductionPlanFinalProduct>();
  // The master must stand on a line before products are added; here it is the line just posted,
  // whose id 1 each new product takes over.
  products->LinkMaster(lines.get());
  products->ActivateAllCalcFields(false, true);
  const struct {
    const char16_t* item;
    double plan;
    double litres, planned, inStockLitres;
  } cases[] = {
      {u"KIT", 2.5, 1, 3, 6},
      {u"KIT", -2.5, 1, -3, 6},
      {u"NOVOL", 2.4, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    products->Insert();
    EXPECT_EQ(products->Obj()->LineId()->GetAsInteger(), 1);
    products->Obj()->ItemCode()->SetAsString(c.item);
    products->Obj()->PlanQuantity()->SetAsFloat(c.plan);
    // No previous plan: nothing sold or planned before.
    EXPECT_DOUBLE_EQ(products->Obj()->LastPlanQuantity()->GetAsFloat(), 0);
    EXPECT_DOUBLE_EQ(products->Obj()->QuantitySold()->GetAsFloat(), 0);
    products->Post();
    products->Refresh();
    EXPECT_DOUBLE_EQ(Figure(*products, u"Litres"), c.litres);
    // Planned litres are rounded to whole numbers, halves away from zero: 2.5 gives 3, -2.5 gives
    // -3 and 2.4 gives 2. NOVOL keeps its 2 although its litres are 0.
    EXPECT_DOUBLE_EQ(Figure(*products, u"PlannedQuantityInLitres"), c.planned);
    EXPECT_DOUBLE_EQ(Figure(*products, u"InStockInLitres"), c.inStockLitres);
  }
  // The products go at the end of the test while the lines live on in the fixture, so the link is
  // undone first.
  products->LinkMaster(nullptr);
}

TEST_F(ProductionPlans, ChecksAndDeletesCoverTheWholePlan) {
  lines->Insert();
  // Two faults in one row: both must be collected, not just the first.
  lines->Obj()->ItemCode()->SetAsString(u"NONE");
  lines->Obj()->PlanQuantity()->SetAsFloat(-1);
  const Collected collected = Collect(*lines);
  EXPECT_NE(collected.text.find(u"NONE"), String::npos) << ToUtf8(collected.text);
  EXPECT_NE(collected.text.find(u"Áætlað magn má ekki vera minna en 0."), String::npos);
  lines->Cancel();
  heads->Edit();
  // Blanks alone count as a missing description.
  heads->Obj()->Description()->SetAsString(u"  ");
  EXPECT_NE(Collect(*heads).text.find(u"Lýsingu má ekki vanta"), String::npos);
  heads->Cancel();

  AddLine(9, u"KIT", 1);
  // The sales line and the final product hang on the plan line by its LineId 9 alone, and deleting
  // the line must take both.
  AddRow(IDTABLEINPRODUCTIONPLANSALESLINE, {{u"LineId", Variant::Integer(9)}, {u"ItemCode", Variant::Str(u"KIT")}});
  AddRow(IDTABLEINPRODUCTIONPLANFINALPRODUCT, {{u"LineId", Variant::Integer(9)}, {u"ItemCode", Variant::Str(u"KIT")}});
  lines->Delete();
  EXPECT_EQ(Plain(IDTABLEINPRODUCTIONPLANSALESLINE)->GetRecordCount(), 0);
  EXPECT_EQ(Plain(IDTABLEINPRODUCTIONPLANFINALPRODUCT)->GetRecordCount(), 0);
  AddLine(10, u"KIT", 1);
  // Read before the delete, as the memo is looked up by this id afterwards.
  const int32_t headId = heads->Obj()->RecordId()->GetAsInteger();
  database->InsertUpdateGeMemo(IDTABLEINPRODUCTIONPLANHEAD, headId, 1, 0, u"Minnisatriði", 0, database.get());
  // The lines are unlinked before the delete, so the head has to find and delete its stored lines
  // without a linked table.
  heads->ActiveDetail(nullptr);
  heads->Delete();
  heads->ActiveDetail(lines.get());
  EXPECT_EQ(Plain(IDTABLEINPRODUCTIONPLANLINE)->GetRecordCount(), 0);
  EXPECT_EQ(database->GetGeMemo(IDTABLEINPRODUCTIONPLANHEAD, headId, 1, 0), u"");
}

TEST_F(ProductionPlans, TwoFinalProductTablesFollowOneLineAndUnbindingOneKeepsTheOther) {
  AddLine(1, u"KIT", 1);
  AddLine(2, u"KIT", 1);
  for (const auto& [lineId, sequence] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
    AddRow(IDTABLEINPRODUCTIONPLANFINALPRODUCT, {{u"LineId", Variant::Integer(lineId)},
                                                 {u"SequenceNumber", Variant::Integer(sequence)},
                                                 {u"ItemCode", Variant::Str(u"KIT")}});
  }
  auto first = Open<TTableINProductionPlanFinalProduct>();
  auto second = Open<TTableINProductionPlanFinalProduct>();
  first->LinkMaster(lines.get());
  second->LinkMaster(lines.get());
  lines->First();
  EXPECT_EQ(first->GetRecordCount(), 1);
  EXPECT_EQ(second->GetRecordCount(), 1);
  second->LinkMaster(nullptr);
  lines->Last();
  EXPECT_EQ(first->GetRecordCount(), 2);
  first->LinkMaster(nullptr);
}

}  // namespace
}  // namespace brennic::test
