// The sample's production rows through the upgrade (tools/sample/step_rows_bills_of_material.cpp):
// no step converts bills, fabrications, BOM journals or plans, so every row comes out byte-equal,
// and on the upgraded company the classes read and post them: the bill's totals follow today's
// prices, the journal line reads what its fabrication produced, the plan line's need counts what
// is in production and on order, and a component deleted from the sale's fabrication takes the
// transactions of both its batches back into stock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/production_plan_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using namespace sample;

TEST(SampleBillOfMaterialRows, TheProductionRowsComeOutAsTheyWentIn) {
  for (const char16_t* table : {u"INBMHEAD", u"INBMLINE", u"INBMFITM", u"INBOMJHE", u"INBOMJLI",
                                u"INBOMJLF", u"INBOMPPH", u"INBOMPPL"}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    // An empty change set would also fit a table without rows, so at least one row must have been
    // compared and found equal.
    EXPECT_GT(changes.unchanged, 0u);
  }
  // Files other groups of the sample share.
  const struct {
    const char16_t* table;
    const char16_t* field;
    // Numeric keys such as the fabrication numbers are turned into text, so one column serves text
    // and integer fields alike.
    String value;
    size_t rows;
  } kept[] = {
      {u"INITEMS", u"ItemCode", kSampleBomItem, 1},
      {u"INITEMS", u"ItemCode", kSampleBomSugar, 1},
      {u"INITMWH", u"ItemCode", kSampleBomItem, 1},
      {u"INITMWH", u"ItemCode", kSampleBomSugar, 1},
      {u"INBATCH", u"ItemCode", kSampleBomSugar, 2},
      {u"INTRANS", u"FabricationNumber", IntToStr(kSampleSaleFabrication), 4},
      {u"INTRANS", u"FabricationNumber", IntToStr(kSampleJournalFabrication), 3},
      {u"GEMEMO", u"TableId", IntToStr(IDTABLEINBOMHEAD), 2},
      {u"GECTRLS", u"Key", u"IN-BOMHEADOPTIONFIELD1", 1},
  };
  // These checks are narrowed to the rows holding one value in one field, and the count must match
  // exactly. The two INTRANS counts agree with the lists the last test reads: four transactions
  // for the sale's fabrication, three for the journal's.
  for (const auto& k : kept) {
    SCOPED_TRACE(ToUtf8(k.table) + " " + ToUtf8(k.value));
    ExpectRowsKept(k.table, k.field, k.value, k.rows);
  }
}

// gtest builds a new fixture for each test, so what a test posts or deletes stays in the copy made
// for it and the expected figures do not depend on the order of the tests.
class UpgradedProduction : public ::testing::Test {
 protected:
  UpgradedProduction() { ConnectToCompany(forn, copy, u"FORN"); }

  // The origin-16 transactions of a fabrication as "sequence quantity;" in key order.
  String Transactions(int32_t fabrication) {
    auto trans = forn.Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    trans->SetIndexNumber(1);
    // Only origin and fabrication number are given, so the range holds the fabrication's
    // transactions whatever their sequence. Quantities are written with a decimal comma: sequence
    // 1 with -1.5 becomes "1 -1,5;".
    trans->SetRange({Variant::Integer(16), Variant::Integer(fabrication)});
    String text;
    for (trans->First(); !trans->Eof(); trans->Next()) {
      text += trans->vqFieldByName(u"SequenceNumber")->GetAsString() + u" " +
              trans->vqFieldByName(u"Quantity")->GetAsString() + u";";
    }
    return text;
  }

  // Declared before the database, so the copied files exist before the constructor connects to
  // them and are released only after the database is destroyed.
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
};

TEST_F(UpgradedProduction, TheBillReadsItsOptionMemosAndItsTotalsFollowTodaysPrices) {
  auto heads = forn.Factory<TTableInBOMHead>();
  heads->ActivateAllCalcFields(false, true);
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({Variant::Str(kSampleBomNumber)}));
  EXPECT_EQ(ToUtf8(heads->OptionTextMemo_Field(1, false)->DisplayLabel()), "Sykurmagn");
  // With true as the second argument the field is the option's memo: its label carries the
  // "Ath.s." prefix, and for option 1 it holds the text looked for below.
  EXPECT_EQ(ToUtf8(heads->OptionTextMemo_Field(2, true)->DisplayLabel()), "Ath.s. Geymsla");
  EXPECT_NE(heads->OptionTextMemo_Field(1, true)->GetAsString().find(u"Sykur eftir smekk"),
            String::npos);
  EXPECT_FALSE(heads->OptionTextMemo_Field(3, false)->VisibleSystemState());
  // Read before the recalculation to show that the upgrade left the stored 500 alone; the 600
  // below can then only come from UpdateTotals.
  EXPECT_DOUBLE_EQ(heads->Obj()->CostPrice()->GetAsFloat(), 500);

  heads->UpdateTotals(kSampleBomNumber);
  // The head is looked up again because the totals were rewritten by bill number, and the fields
  // must show the new row.
  ASSERT_TRUE(heads->Findkey({Variant::Str(kSampleBomNumber)}));
  EXPECT_DOUBLE_EQ(heads->Obj()->CostPrice()->GetAsFloat(), 600);
  EXPECT_DOUBLE_EQ(heads->Obj()->SaleAmount()->GetAsFloat(), 1100);
  auto lines = forn.Factory(IDTABLEINBOMLINE, u"COMPANY");
  lines->SetRange({Variant::Integer(kSampleBomHead)});
  const struct {
    // The last two values are each line's share of the sale amount in per cent and its stock: 600
    // of 1100 is about 54.55 and 500 of 1100 about 45.45, together 100.
    double costPrice, valuePros, onHand;
  } expected[] = {{200, 600.0 / 1100 * 100, 4}, {20, 500.0 / 1100 * 100, 70}};
  lines->First();
  for (const auto& e : expected) {
    ASSERT_FALSE(lines->Eof());
    EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"CostPrice")->GetAsFloat(), e.costPrice);
    // The shares have no exact binary form, so they are compared within a small tolerance.
    EXPECT_NEAR(lines->vqFieldByName(u"ValuePros")->GetAsFloat(), e.valuePros, 1e-9);
    EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"QuantityOnHand")->GetAsFloat(), e.onHand);
    lines->Next();
  }
}

TEST_F(UpgradedProduction, TheJournalLineReadsItsFabricationAndCompletesWithItsLastFinalProduct) {
  auto lines = forn.Factory<TTableInBOMJournalLine>();
  lines->ActivateAllCalcFields(false, true);
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(kSampleBomJournalHead), Variant::Integer(1)}));
  // Looks the field up and reads it at each call, so the same lambda gives the new figures once
  // the line has been refreshed.
  const auto figure = [&](const char16_t* name) {
    return lines->vqFieldByName(name, true)->GetAsFloat();
  };
  EXPECT_DOUBLE_EQ(figure(u"QuantityProduced"), kSampleJournalProduced);
  EXPECT_DOUBLE_EQ(figure(u"ProductionQuantity"), 2 * kSampleBomAmountProduced);
  // 14 bottles of 1 litre packed; the box of 6 not made.
  EXPECT_DOUBLE_EQ(figure(u"AmountPacked"), 14);
  EXPECT_DOUBLE_EQ(figure(u"AmountUnPackedInLitres"), kSampleJournalProduced - 14);
  EXPECT_FALSE(lines->vqFieldByName(u"FabricationCompleted", true)->GetAsBoolean());

  auto products = forn.Factory(IDTABLEINBOMJOURNALLINEFINALPRODUCT, u"COMPANY");
  products->SetIndexNumber(0);
  // The second final product is the box of 6, the one not yet made; recording one box is what
  // completes the line.
  ASSERT_TRUE(products->Findkey({Variant::Integer(kSampleBomJournalLineId), Variant::Integer(2)}));
  products->Edit();
  products->vqFieldByName(u"ProducedQuantity")->SetAsFloat(1);
  products->Post();
  // The product was posted through another table object, so the line must be read again before its
  // calculated fields take in the box.
  lines->Refresh();
  EXPECT_TRUE(lines->vqFieldByName(u"FabricationCompleted", true)->GetAsBoolean());
  // The 14 litres in bottles plus one box of 6 make 20.
  EXPECT_DOUBLE_EQ(figure(u"AmountPacked"), 20);
}

TEST_F(UpgradedProduction, ThePlanLineNeedsWhatIsNeitherInProductionNorOnOrder) {
  auto lines = forn.Factory<TTableINProductionPlanLine>();
  lines->ActivateAllCalcFields(false, true);
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(kSampleProductionPlanHead), Variant::Integer(1)}));
  const auto figure = [&](const char16_t* name) {
    return lines->vqFieldByName(name, true)->GetAsFloat();
  };
  EXPECT_DOUBLE_EQ(figure(u"AmountProduced"), kSampleBomAmountProduced);
  // One run of the bill yields kSampleBomAmountProduced, so the ratio is the number of runs the
  // planned quantity takes.
  EXPECT_DOUBLE_EQ(figure(u"UnitRatio"), kSamplePlanQuantity / kSampleBomAmountProduced);
  // The journal's 14 litres of juice still in production and the 5 on back order.
  EXPECT_DOUBLE_EQ(figure(u"Need"), kSamplePlanQuantity - 14 - kSampleBomItemBackOrders);

  lines->Edit();
  lines->Obj()->PlanQuantity()->SetAsFloat(10);
  lines->Post();
  lines->Refresh();
  // A plan of 10 less 14 in production and 5 on back order would be -9; the need stops at zero
  // instead of going negative.
  EXPECT_DOUBLE_EQ(figure(u"Need"), 0);
}

TEST_F(UpgradedProduction, AComponentDeletedFromTheSalesFabricationPutsBothBatchesBack) {
  auto rows = forn.Factory<TTableInBOMFabricateItems>();
  double cost = 0, amount = 0, amountWithTax = 0, items = 0, itemsWithTax = 0;
  // The five figures come back through reference arguments; only the cost is checked here.
  rows->GetAmounts(kSampleSaleFabrication, cost, amount, amountWithTax, items, itemsWithTax);
  EXPECT_DOUBLE_EQ(cost, 600);
  // Sequence 0 is the produced quantity coming in, the negative rows are components going out.
  // Sequences 1 and 1001 are the two batches of component 1, 1.5 and 0.5 taken from stock.
  EXPECT_EQ(ToUtf8(Transactions(kSampleSaleFabrication)), "0 10;1 -1,5;2 -10;1001 -0,5;");
  EXPECT_DOUBLE_EQ(forn.InVentOnHandTotal(kSampleBomSugar, u""), 4);

  rows->SetIndexNumber(2);
  ASSERT_TRUE(rows->Findkey({Variant::Integer(kSampleSaleFabrication), Variant::Integer(1)}));
  // The component must be tied to a stock transaction before the delete, or there would be nothing
  // for the delete to take back.
  EXPECT_GT(rows->IntransRecordId(), 0);
  rows->Delete();
  // Both batch rows are gone while the product and component 2 stay. The 1.5 and 0.5 returned
  // raise the sugar on hand from 4 to 6.
  EXPECT_EQ(ToUtf8(Transactions(kSampleSaleFabrication)), "0 10;2 -10;");
  EXPECT_DOUBLE_EQ(forn.InVentOnHandTotal(kSampleBomSugar, u""), 6);
  // The journal's fabrication also has a sequence 1, so its untouched list shows that the delete
  // kept to its own fabrication number.
  EXPECT_EQ(ToUtf8(Transactions(kSampleJournalFabrication)), "0 20;1 -4;2 -20;");
}

}  // namespace
}  // namespace brennic::test
