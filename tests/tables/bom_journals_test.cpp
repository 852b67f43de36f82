// BOM journals over real files: what a new line and a chosen bill fill in, the figures a line
// reads back from its fabrication and final products, what deleting a line keeps, the checks of
// a line, and final-product tables that follow one line table.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/bom_fixture.h"
#include "tables/in/bom_final_product_table.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"

namespace brennic::test {
namespace {

constexpr int32_t kFabricationNumber = 41;

class BomJournals : public BomTest {
 protected:
  BomJournals() {
    AddItem(u"KIT", 4, 0, 0, {{u"UnitVolume", Variant::Double(2)}});
    AddItem(u"BOTTLE", 0, 0, 0, {{u"UnitVolume", Variant::Double(0.5)}});
    AddStock(u"KIT", u"A", 0);
    AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U1")}, {u"Description", Variant::Str(u"Saft")},
                              {u"ItemCode", Variant::Str(u"KIT")}, {u"AmountProduced", Variant::Double(0)},
                              {u"OptimalProducedQuantity", Variant::Double(40)}, {u"Warehouse", Variant::Str(u"A")}});
    OpenBomJournal(heads, lines);
    lines->ActivateAllCalcFields(false, true);
  }
  ~BomJournals() override { heads->ActiveDetail(nullptr); }
  void AddLine(int32_t lineId, int32_t fabrication) {
    lines->Insert();
    lines->Obj()->LineId()->SetAsInteger(lineId);
    lines->Obj()->BOMNumber()->SetAsString(u"U1");
    lines->Obj()->FabricationNumber()->SetAsInteger(fabrication);
    lines->Post();
  }
  void AddProduct(int32_t lineId, int32_t sequence, double quantity, double produced) {
    AddRow(IDTABLEINBOMJOURNALLINEFINALPRODUCT,
           {{u"LineId", Variant::Integer(lineId)}, {u"SequenceNumber", Variant::Integer(sequence)},
            {u"ItemCode", Variant::Str(u"BOTTLE")}, {u"Quantity", Variant::Double(quantity)},
            {u"ProducedQuantity", Variant::Double(produced)}});
  }
  double Figure(const char16_t* name) { return lines->vqFieldByName(name, true)->GetAsFloat(); }

  std::unique_ptr<TTableInBOMJournalHead> heads;
  std::unique_ptr<TTableInBOMJournalLine> lines;
};

TEST_F(BomJournals, ANewLineAndAChosenBillFillTheLine) {
  lines->Insert();
  EXPECT_EQ(static_cast<uint32_t>(lines->Obj()->CreatedDate()->GetAsInteger()), UtcTodayRec());
  EXPECT_EQ(static_cast<uint32_t>(lines->Obj()->BOMProductionDate()->GetAsInteger()), UtcTodayRec());
  EXPECT_DOUBLE_EQ(lines->Obj()->UnitQuantity()->GetAsFloat(), 1);
  EXPECT_EQ(lines->Obj()->Warehouse()->GetAsString(), database->GetDefaultWareHouse());
  lines->Obj()->BOMNumber()->SetAsString(u"U1");
  EXPECT_EQ(lines->Obj()->Text()->GetAsString(), u"Saft");
  EXPECT_EQ(lines->Obj()->Warehouse()->GetAsString(), u"A");
  EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), 40);
  EXPECT_DOUBLE_EQ(lines->Obj()->UnitQuantity()->GetAsFloat(), 40);
  lines->Post();
  lines->Refresh();
  // A bill producing "nothing" a run counts as one.
  EXPECT_DOUBLE_EQ(Figure(u"AmountProduced"), 1);
  EXPECT_DOUBLE_EQ(Figure(u"ProductionQuantity"), 40);
}

TEST_F(BomJournals, ALineIsCompleteWhenProducedAndEveryFinalProductIsReached) {
  AddRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(16)}, {u"HeadId", Variant::Integer(kFabricationNumber)},
                                 {u"SequenceNumber", Variant::Double(0)}, {u"ItemCode", Variant::Str(u"KIT")},
                                 {u"Quantity", Variant::Double(12)}});
  AddProduct(2, 1, 10, 10);
  AddProduct(2, 2, 4, 3);
  AddProduct(3, 1, 4, 4);
  const struct {
    const char* name;
    int32_t lineId, fabrication;
    bool completed;
    double produced, packed;
  } cases[] = {
      {"produced without final products", 1, kFabricationNumber, true, 12, 0},
      {"one final product short", 2, kFabricationNumber, false, 12, 6.5},
      {"final products reached but nothing produced", 3, 0, false, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AddLine(c.lineId, c.fabrication);
    lines->Refresh();
    EXPECT_EQ(lines->vqFieldByName(u"FabricationCompleted", true)->GetAsBoolean(), c.completed);
    EXPECT_DOUBLE_EQ(Figure(u"QuantityProduced"), c.produced);
    EXPECT_DOUBLE_EQ(Figure(u"AmountPacked"), c.packed);
    EXPECT_DOUBLE_EQ(Figure(u"AmountUnPackedInLitres"), c.produced - c.packed);
  }
}

TEST_F(BomJournals, DeletingALineKeepsOnlyTheFabricationRowsThatReachedTheStock) {
  AddLine(7, kFabricationNumber);
  AddProduct(7, 1, 1, 0);
  for (const int32_t sequence : {1, 2}) {
    AddRow(IDTABLEINBOMFABRICATEITEMS,
           {{u"FabricationNumber", Variant::Integer(kFabricationNumber)},
            {u"FabricationSequenceNumber", Variant::Integer(sequence)},
            {u"ItemCode", Variant::Str(u"BOTTLE")},
            {u"UsedQuantity", Variant::Double(1)}});
  }
  AddRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(16)}, {u"HeadId", Variant::Integer(kFabricationNumber)},
                                 {u"SequenceNumber", Variant::Double(1)}, {u"ItemCode", Variant::Str(u"BOTTLE")}});
  database->InsertUpdateGeMemo(IDTABLEINBOMJOURNALLINE, 7, 100, 0, u"Athugið", 1, database.get());
  String refusal;
  EXPECT_FALSE(heads->CanDelete(refusal));
  EXPECT_EQ(refusal, u"Dagbók er með línur og því má ekki fella hana!");
  lines->Delete();
  const std::unique_ptr<TvqTable> rows = Plain(IDTABLEINBOMFABRICATEITEMS);
  ASSERT_EQ(rows->GetRecordCount(), 1);
  rows->First();
  EXPECT_EQ(rows->vqFieldByName(u"FabricationSequenceNumber")->GetAsInteger(), 1);
  EXPECT_EQ(Plain(IDTABLEINBOMJOURNALLINEFINALPRODUCT)->GetRecordCount(), 0);
  EXPECT_EQ(database->GetGeMemo(IDTABLEINBOMJOURNALLINE, 7, 100, 0), u"");
  EXPECT_EQ(Plain(IDTABLEINBOMJOURNALLINE)->GetRecordCount(), 0);
  EXPECT_TRUE(heads->CanDelete(refusal));
}

TEST_F(BomJournals, ALineIsCheckedAgainstTheItemOfItsBill) {
  AddItem(u"LOTKIT", 4, 0, 0, {{u"UseBatchStock", Variant::Boolean(true)}});
  AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U2")}, {u"ItemCode", Variant::Str(u"LOTKIT")}});
  AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U3")}, {u"ItemCode", Variant::Str(u"BOTTLE")}});
  const struct {
    const char16_t* batch;
    bool closed;
    uint32_t expiry;
  } batches[] = {{u"SHUT", true, 0}, {u"OLD", false, PackDateRec(2020, 1, 1)}, {u"GOOD", false, 0}};
  for (const auto& b : batches) {
    AddRow(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(u"LOTKIT")}, {u"BatchNumber", Variant::Str(b.batch)},
                                   {u"Closed", Variant::Boolean(b.closed)}, {u"ExpiryDate", Variant::UInt32(b.expiry)}});
  }
  AddStock(u"LOTKIT", u"A", 0);
  database->SetGeCtrlNumber(24805, 1);
  database->SetGeCtrlNumber(10, 1);
  database->ClearStoreValue();
  const struct {
    const char16_t* bill;
    const char16_t* batch;
    std::vector<const char16_t*> expected;
    std::vector<const char16_t*> absent;
  } cases[] = {
      {u"NOBILL", u"", {u"NOBILL er ekki til."}, {u"Birgðageymsla", u"uppskrift."}},
      {u"U3", u"", {u"Vörunúmer \"BOTTLE\" er ekki uppskrift."}, {}},
      {u"U2", u"", {u"Vörunúmer \"LOTKIT\" er tengt lotum en ekkert lotunúmer skráð í línunni."}, {}},
      {u"U2", u"<DONT_CHECK>", {u"Lotan \"<DONT_CHECK>\" tengd vörunúmeri \"LOTKIT\" er ekki til í lotunúmeraskrá."},
       {u"Lota finnst ekki"}},
      {u"U2", u"L9", {u"Lota finnst ekki"}, {}},
      {u"U2", u"SHUT", {u"Lota er lokuð"}, {}},
      {u"U2", u"OLD", {u"Lota er komin fram yfir fyrningardag"}, {}},
      {u"U2", u"GOOD", {}, {u"Lota"}},
      {u"U1", u"", {}, {u"Birgðageymsla"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.bill));
    lines->Insert();
    lines->Obj()->BOMNumber()->SetAsString(c.bill);
    lines->Obj()->UnitQuantity()->SetAsFloat(1);
    lines->Obj()->Warehouse()->SetAsString(u"A");
    lines->Obj()->BatchExpiryDate()->SetAsInteger(
        static_cast<int32_t>(String(c.batch) == u"OLD" ? PackDateRec(2020, 1, 1) : 0));
    lines->Obj()->BatchNumber()->SetAsString(c.batch);
    const Collected collected = Collect(*lines);
    for (const char16_t* text : c.expected) EXPECT_NE(collected.text.find(text), String::npos) << ToUtf8(collected.text);
    for (const char16_t* text : c.absent) EXPECT_EQ(collected.text.find(text), String::npos) << ToUtf8(collected.text);
    if (c.expected.empty()) {
      EXPECT_EQ(collected.text, u"");
    }
    lines->Cancel();
  }
  // An entered batch brings its expiry date, and an entered date the first open batch of it.
  lines->Insert();
  lines->Obj()->BOMNumber()->SetAsString(u"U2");
  lines->Obj()->BatchNumber()->SetAsString(u"OLD");
  EXPECT_EQ(static_cast<uint32_t>(lines->Obj()->BatchExpiryDate()->GetAsInteger()), PackDateRec(2020, 1, 1));
  lines->Obj()->BatchExpiryDate()->SetAsInteger(0);
  EXPECT_EQ(lines->Obj()->BatchNumber()->GetAsString(), u"GOOD");
  lines->Cancel();
  // The batch that passed got its stock row in the line's warehouse.
  const std::unique_ptr<TvqTable> batchStock = Plain(IDTABLEINITEMBATCHWAREHOUSE);
  batchStock->SetIndexNumber(1);
  EXPECT_TRUE(batchStock->Findkey({Variant::Str(u"LOTKIT"), Variant::Str(u"GOOD"), Variant::Str(u"A")}));
}

TEST_F(BomJournals, FinalProductsFollowTheirLineAndOneUnboundLeavesTheOtherFollowing) {
  AddLine(1, 0);
  AddLine(2, 0);
  AddProduct(1, 1, 1, 0);
  AddProduct(2, 1, 2, 0);
  AddProduct(2, 2, 3, 0);
  auto first = Open<TTableInBOMJournalLineFinalProduct>();
  auto second = Open<TTableInBOMJournalLineFinalProduct>();
  first->LinkMaster(lines.get());
  second->LinkMaster(lines.get());
  lines->First();
  EXPECT_EQ(second->GetRecordCount(), 1);
  first->LinkMaster(nullptr);
  lines->Last();
  EXPECT_EQ(second->GetRecordCount(), 2);
  EXPECT_EQ(second->Obj()->LineId()->GetAsInteger(), 2);
  second->Insert();
  EXPECT_EQ(second->Obj()->LineId()->GetAsInteger(), 2);
  second->Cancel();
  second->LinkMaster(nullptr);
}

}  // namespace
}  // namespace brennic::test
