// A sales line of a bill produced at sale over real fabrication, transaction and stock files:
// what its fabrication writes, how a change of the line scales, replaces or removes it, and that
// a failing scale leaves everything as it was.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// Runs a sales line's fabrication against stored rows and reads the result back from the tables it
// writes. The fixture stores the warehouses, items and opening stock. A test then adds KIT's bill,
// builds a line and calls FabricateLine directly or lets Post do so. Afterwards it opens the
// fabrication rows, transactions and warehouse stock anew and compares them, so a change held just
// in the line's memory would not pass. The bill must exist before the line fabricates, and a line
// left in insert or edit state ends with Cancel or is dropped with its table.
constexpr int32_t kHeadId = 5;
// Later than the opening stock, which AddStock dates 1 March 2024, so the components are on hand
// at the invoice date.
const uint32_t kDate = PackDateRec(2024, 5, 2);

class SalesLineFabrication : public PlannedTablesTest {
 protected:
  // The costs make one KIT come to 12: one C1 at 10 plus two C2 at 1. KIT itself starts at cost 0,
  // so a cost found on it later was written by the fabrication. NOBILL has KIT's class but gets no
  // bill. KIT's own bill is left to the tests, as they differ in the amount it produces.
  SalesLineFabrication()
      : PlannedTablesTest(
            {u"INBMHEAD", u"INBMLINE", u"INITEMS",  u"INITMWH",  u"INWHOUSE", u"INTRANS",
             u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"GEMEMO",   u"INBARCOD", u"INGROUPS",
             u"USERS",    u"GEDEFREC", u"CURHEADS", u"CURLINES", u"INSLCODE", u"INPLCODE",
             u"GETAX",    u"INCPWH",   u"GENUMBER", u"INBATCH",  u"INITBHWH", u"INTOTALS",
             u"INSERIAL", u"INSERLTR", u"INVATRAN", u"INVAITWH", u"GETAXOLD", u"GEDIM1",
             u"INBMFITM", u"GEPERIOD", u"INUCLINK", u"INUNITS",  u"SOLINE",   u"SOPLINE",
             u"SOHEAD",   u"GETASKS",  u"SOHMISC",  u"GESPERSN", u"SOPHEAD",  u"ARCUST",
             u"GEEMPL",   u"SOTOTALS", u"PJTRANS",  u"PJPJLINE", u"PJJLINE",  u"PJJOB",
             u"PJJBAL",   u"PJTAXCOD", u"SOLINEX",  u"GELINKS",  u"INPRTRAN"}) {
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"A")}});
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"B")}});
    AddItem(u"KIT", 4, 0);
    AddItem(u"C1", 0, 10);
    AddItem(u"C2", 0, 1);
    AddItem(u"NOBILL", 4, 0);
    // Both warehouses start alike, so a line moved from A to B finds the same stock there. A line
    // of 8 takes C1 from 10 to 2 and C2 from 100 to 84.
    for (const char16_t* warehouse : {u"A", u"B"}) {
      AddStock(u"C1", warehouse, 10);
      AddStock(u"C2", warehouse, 100);
      AddStock(u"KIT", warehouse, 0);
    }
  }

  void AddItem(const char16_t* code, int32_t itemClass, double cost) {
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                                 {u"ItemClass", Variant::Integer(itemClass)},
                                 {u"CostPrice", Variant::Double(cost)}});
  }
  // Writes the balance and a transaction of the same quantity, so the two agree from the start.
  // Origin 26 keeps these rows out of Transactions(), which reads origin 16.
  void AddStock(const char16_t* item, const char16_t* warehouse, double quantity) {
    AddPlainRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(item)},
                                         {u"Warehouse", Variant::Str(warehouse)},
                                         {u"Quantity", Variant::Double(quantity)}});
    AddPlainRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(26)},
                                        {u"ItemCode", Variant::Str(item)},
                                        {u"Warehouse", Variant::Str(warehouse)},
                                        {u"JournalDate", Variant::UInt32(PackDateRec(2024, 3, 1))},
                                        {u"Quantity", Variant::Double(quantity)}});
  }
  // KIT's bill: one C1 and two C2 per run.
  void AddKitBill(double amountProduced) {
    const int32_t bill =
        AddPlainRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"KITBILL")},
                                       {u"ItemCode", Variant::Str(u"KIT")},
                                       {u"BOMType", Variant::Integer(1)},
                                       {u"AmountProduced", Variant::Double(amountProduced)}});
    // Incremented before use: C1 gets sequence 1 and C2 sequence 2, the order in which the
    // expected rows list them.
    int32_t sequence = 0;
    // The first element spells out std::pair so that the loop can deduce its element type; the
    // bare braces of the second are then converted to it.
    for (const auto& [item, quantity] : {std::pair{u"C1", 1.0}, {u"C2", 2.0}}) {
      AddPlainRow(IDTABLEINBOMLINE, {{u"HeadId", Variant::Integer(bill)},
                                     {u"SequenceNumber", Variant::Integer(++sequence)},
                                     {u"ItemCode", Variant::Str(item)},
                                     {u"Quantity", Variant::Double(quantity)}});
    }
  }

  // A new line of quantity KIT in warehouse A, in insert state.
  std::unique_ptr<TTableSoLine> NewLine(double quantity, int32_t salesType = 0,
                                        const char16_t* item = u"KIT") {
    auto lines = Open<TTableSoLine>();
    // Set before the first field, so that no assignment below starts the sales calculation and the
    // quantity and net amount stay as given.
    lines->NoCalc = true;
    lines->Append();
    SOLineObject& line = *lines->Obj();
    line.HeadId()->SetAsInteger(kHeadId);
    // Together with kHeadId this is the origin the fabrication rows carry. Tests with a second
    // line give it 2000 or 3000 to tell the rows apart.
    line.SequenceNumber()->SetAsInteger(1000);
    line.LineIdentifier()->SetAsInteger(21);
    line.ItemCode()->SetAsString(item);
    line.Warehouse()->SetAsString(u"A");
    line.SalesType()->SetAsInteger(salesType);
    line.InvoiceDate()->SetAsInteger(static_cast<int32_t>(kDate));
    line.Quantity()->SetAsFloat(quantity);
    line.NetAmount()->SetAsFloat(100 * quantity);
    return lines;
  }
  // A fabricated line of 8 stored and put in edit state.
  std::unique_ptr<TTableSoLine> StoredLine() {
    AddKitBill(0);
    // The line's own post fabricates.
    auto lines = NewLine(8);
    // The bill has to be stored by now. Afterwards warehouse A holds 10 - 8 = 2 of C1 and 100 - 16
    // = 84 of C2, the figures the later steps start from.
    lines->Post();
    lines->First();
    lines->Edit();
    return lines;
  }

  // The line in edit state written as it stands, past its own post (which would fabricate
  // again what the test has just fabricated directly), and put in edit state again.
  void StoreAsRow(TTableSoLine& lines) {
    auto rows = database->Factory(IDTABLESOLINE, u"COMPANY");
    // Takes the first row as the line's own, so this works while a single sales line is stored.
    rows->First();
    rows->Edit();
    // Goes through the stored table's fields and finds each by name in the line, so the order of
    // fields in the two tables need not agree.
    for (int32_t i = 0; i < rows->vqFieldCount(); ++i) {
      TvqField* field = rows->vqFields(i);
      field->SetAsVariant(lines.vqFieldByName(field->FieldName())->GetAsVariant());
    }
    rows->Post();
    // Cancel comes after the copy because it drops the edited values the loop reads. First then
    // reads the row just stored, and the tests call Edit before their next change.
    lines.Cancel();
    lines.First();
  }

  // The generated comparison is exact for the used quantity too, which suits the whole numbers
  // these tests work with.
  struct FabricationRow {
    int32_t number, sequence;
    double used;
    int32_t salesType, originHead, originSequence;
    bool operator==(const FabricationRow&) const = default;
  };
  // Opens the table on each call, so the result is what is stored at that moment. Rows come in the
  // table's default order, and the expected lists count on it: by fabrication number, then by
  // sequence.
  std::vector<FabricationRow> Rows() {
    std::vector<FabricationRow> rows;
    auto t = database->Factory(IDTABLEINBOMFABRICATEITEMS, u"COMPANY");
    for (t->First(); !t->Eof(); t->Next()) {
      rows.push_back({t->vqFieldByName(u"FabricationNumber")->GetAsInteger(),
                      t->vqFieldByName(u"FabricationSequenceNumber")->GetAsInteger(),
                      t->vqFieldByName(u"UsedQuantity")->GetAsFloat(),
                      t->vqFieldByName(u"SalesType")->GetAsInteger(),
                      t->vqFieldByName(u"OriginHeadId")->GetAsInteger(),
                      t->vqFieldByName(u"OriginSequenceNumber")->GetAsInteger()});
    }
    return rows;
  }
  // The fabrication transactions as "head/sequence:item quantity ".
  String Transactions() {
    // Quantities keep their sign: what is produced is positive, what is used negative, as in
    // "N/0:KIT 8 N/1:C1 -8 ". The space after each entry lets a search for "KIT 2 " pass over a
    // quantity such as 20.
    String text;
    auto t = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    t->SetIndexNumber(1);
    for (t->First(); !t->Eof(); t->Next()) {
      // Leaves out the opening stock, which lies in the same table under origin 26.
      if (t->vqFieldByName(u"Origin")->GetAsInteger() != 16) continue;
      text += t->vqFieldByName(u"HeadId")->GetAsString() + u"/" +
              t->vqFieldByName(u"SequenceNumber")->GetAsString() + u":" +
              t->vqFieldByName(u"ItemCode")->GetAsString() + u" " +
              t->vqFieldByName(u"Quantity")->GetAsString() + u" ";
    }
    return text;
  }
  // A pair without a stock row gives -999, which no test expects, so it shows up as a failed
  // comparison and is not taken for an empty stock of 0.
  double Stock(const char16_t* item, const char16_t* warehouse) {
    auto stock = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    stock->SetIndexNumber(1);
    if (!stock->Findkey({Variant::Str(item), Variant::Str(warehouse)})) return -999;
    return stock->vqFieldByName(u"Quantity")->GetAsFloat();
  }
};

TEST_F(SalesLineFabrication, ANewLineFabricatesTheRunsItsQuantityMakes) {
  // N stands for the fabrication number, which is known only after the line has fabricated. The
  // bill's produced amount shows in the product's entry alone: 8 / 4 = 2 for a bill producing
  // four, 8 for one stating nothing. The component entries are 8 and 16 in both cases.
  const struct {
    const char* name;
    double amountProduced;
    int32_t salesType;
    const char16_t* transactions;
  } cases[] = {
      {"eight runs of a bill producing nothing stated", 0, 0, u"N/0:KIT 8 N/1:C1 -8 N/2:C2 -16 "},
      {"two runs of a bill producing four", 4, 0, u"N/0:KIT 2 N/1:C1 -8 N/2:C2 -16 "},
      {"a point-of-sale invoice as an invoice", 0, 5, u"N/0:KIT 8 N/1:C1 -8 N/2:C2 -16 "},
      {"a sales order only reserves its components", 0, 1, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the case's rows at the end of the loop body; the next case adds the bill again and
    // expects no fabrication but its own. It is declared before the line, so the line's table is
    // destroyed first.
    TransactionScope transaction(*database);
    AddKitBill(c.amountProduced);
    auto lines = NewLine(8, c.salesType);
    lines->FabricateLine();
    // Sales type 5 is written to the rows as 0; the other types here are written as they are.
    const int32_t fabricatedAs = c.salesType == 5 ? 0 : c.salesType;
    const int32_t number = lines->Obj()->FabricationNumber()->GetAsInteger();
    // Holds for the sales order too: it gets a number and component rows, and differs by having no
    // transactions.
    EXPECT_GT(number, 0);
    // Component rows only: the produced quantity stands in the transaction of sequence 0.
    EXPECT_EQ(Rows(), (std::vector<FabricationRow>{{number, 1, 8, fabricatedAs, kHeadId, 1000},
                                                   {number, 2, 16, fabricatedAs, kHeadId, 1000}}));
    String expected = c.transactions;
    // Puts the real number in place of each N. The search goes on from the replaced spot, where
    // digits now stand, and no item code here contains an N, so the loop ends after the last
    // entry.
    for (size_t at = 0; (at = expected.find(u'N', at)) != String::npos;)
      expected.replace(at, 1, IntToStr(number));
    EXPECT_EQ(Transactions(), expected);
    // 8 of C1 at 10 and 16 of C2 at 1 over the line's 8.
    EXPECT_DOUBLE_EQ(lines->Obj()->CostPrice()->GetAsFloat(), 12);
    // The mark that a fabrication is running must be off again after the call; the tests of
    // failing calls ask the same.
    EXPECT_FALSE(lines->Fabricating());
    lines->Cancel();
  }
}

// The produced item's new cost goes in as the item's own table stores a cost: with its cost with
// VAT, and not at all where the company keeps its cost prices fixed.
TEST_F(SalesLineFabrication, TheProducedItemTakesItsCostAsItsOwnTableStoresIt) {
  constexpr int32_t kFixedCostPrices = 25781;
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed cost prices" : "cost prices follow");
    // Both steps come before the line is opened, so the fabrication works with the new setting.
    // The setting is written outside the transaction below, and the second pass overwrites it.
    database->SetGeCtrlNumber(kFixedCostPrices, fixed ? 1 : 0);
    database->ClearStoreValue();
    TransactionScope transaction(*database);
    AddKitBill(0);
    auto lines = NewLine(8);
    lines->FabricateLine();
    const auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    items->SetIndexNumber(1);
    ASSERT_TRUE(items->Findkey({Variant::Str(u"KIT")}));
    // 12 is (8 * 10 + 16 * 1) / 8. With fixed cost prices the 0 that AddItem stored must still be
    // there.
    EXPECT_DOUBLE_EQ(items->vqFieldByName(u"CostPrice")->GetAsFloat(), fixed ? 0 : 12);
    // AddItem gives KIT no tax, so its cost with VAT equals its plain cost.
    EXPECT_DOUBLE_EQ(items->vqFieldByName(u"CostPriceWTax")->GetAsFloat(), fixed ? 0 : 12);
    lines->Cancel();
  }
}

TEST_F(SalesLineFabrication, AChangedLineScalesReplacesOrRemovesItsFabrication) {
  auto lines = StoredLine();
  const int32_t first = lines->Obj()->FabricationNumber()->GetAsInteger();
  ASSERT_GT(first, 0);
  // A new quantity scales the components and keeps the number.
  lines->Obj()->Quantity()->SetAsFloat(6);
  lines->FabricateLine();
  EXPECT_EQ(lines->Obj()->FabricationNumber()->GetAsInteger(), first);
  EXPECT_EQ(Rows(), (std::vector<FabricationRow>{{first, 1, 6, 0, kHeadId, 1000},
                                                 {first, 2, 12, 0, kHeadId, 1000}}));
  // 10 - 6 = 4: the change from 8 to 6 gave two of the C1 back.
  EXPECT_DOUBLE_EQ(Stock(u"C1", u"A"), 4);
  // Makes quantity 6 the stored one, so that the warehouse is the one difference in the next step.
  StoreAsRow(*lines);
  // Another warehouse makes a new fabrication, and the old one goes: the components are used once.
  lines->Edit();
  lines->Obj()->Warehouse()->SetAsString(u"B");
  lines->FabricateLine();
  const int32_t second = lines->Obj()->FabricationNumber()->GetAsInteger();
  EXPECT_NE(second, first);
  EXPECT_EQ(Rows(), (std::vector<FabricationRow>{{second, 1, 6, 0, kHeadId, 1000},
                                                 {second, 2, 12, 0, kHeadId, 1000}}));
  EXPECT_EQ(Transactions().find(IntToStr(first) + u"/"), String::npos);
  // A has its 6 back, 4 + 6 = 10, while B now supplies them, 10 - 6 = 4. If the old fabrication
  // stayed, A would still show 4.
  EXPECT_DOUBLE_EQ(Stock(u"C1", u"A"), 10);
  EXPECT_DOUBLE_EQ(Stock(u"C1", u"B"), 4);
  StoreAsRow(*lines);
  // Nothing to produce: the fabrication and its product transaction go.
  lines->Edit();
  lines->Obj()->Quantity()->SetAsFloat(0);
  lines->FabricateLine();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Transactions(), u"");
  EXPECT_DOUBLE_EQ(Stock(u"C1", u"B"), 10);
}

TEST_F(SalesLineFabrication, SkippingFabricationStillAppliesAChangeOfAnExistingOne) {
  // Leaves two component rows in the table, so a fabrication of the second line would show as more
  // than two.
  auto lines = StoredLine();
  auto fresh = NewLine(2);
  fresh->SkipFabricateOnPost = true;
  fresh->FabricateLine();
  // With no fabrication to change, the flag stops the call before a number is taken or a row
  // written.
  EXPECT_EQ(fresh->Obj()->FabricationNumber()->GetAsInteger(), 0);
  EXPECT_EQ(Rows().size(), 2u);
  fresh->Cancel();
  lines->SkipFabricateOnPost = true;
  // This line has a fabrication already, so in spite of the flag its rows must follow the
  // quantity: C1 goes from 8 to 4.
  lines->Obj()->Quantity()->SetAsFloat(4);
  lines->FabricateLine();
  // An assertion that ends the test, because the next line reads the first element.
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_DOUBLE_EQ(Rows()[0].used, 4);
}

TEST_F(SalesLineFabrication, AnItemWithoutItsBillIsRefused) {
  auto lines = NewLine(1, 0, u"NOBILL");
  EXPECT_NE(RaisedMessage([&] {
              lines->FabricateLine();
            }).find(u"Finn ekki uppskrift fyrir vörunúmer \"NOBILL\"."),
            String::npos);
  // The refusal leaves the function by an exception, and the mark must be cleared on that way out
  // as well.
  EXPECT_FALSE(lines->Fabricating());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(SalesLineFabrication, AScaleThatFailsHalfwayLeavesEverythingAsItWas) {
  auto lines = StoredLine();
  // Rows, transactions and cost are taken before the failing call, so the comparison covers all
  // their columns and entries and not just the ones that were scaled.
  const auto rows = Rows();
  const String transactions = Transactions();
  const double costPrice = lines->Obj()->CostPrice()->GetAsFloat();
  // C1 goes inactive: C2's row, the last, is scaled first and must be taken back.
  auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  items->SetIndexNumber(1);
  ASSERT_TRUE(items->Findkey({Variant::Str(u"C1")}));
  items->Edit();
  items->vqFieldByName(u"Inactive")->SetAsBoolean(true);
  items->Post();
  lines->Obj()->Quantity()->SetAsFloat(4);
  EXPECT_NE(RaisedMessage([&] { lines->FabricateLine(); }).find(u"Vörunúmer \"C1\" er óvirkt."),
            String::npos);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Transactions(), transactions);
  // 100 - 16 = 84. Had C2's scaling to 8 been kept, this would be 92.
  EXPECT_DOUBLE_EQ(Stock(u"C2", u"A"), 84);
  EXPECT_DOUBLE_EQ(Stock(u"C1", u"A"), 2);
  EXPECT_DOUBLE_EQ(lines->Obj()->CostPrice()->GetAsFloat(), costPrice);
  EXPECT_FALSE(lines->Fabricating());
}

TEST_F(SalesLineFabrication, TheRowsFollowTheLineToItsNewPlaceAndItsPostedCopy) {
  auto lines = StoredLine();
  const int32_t number = lines->Obj()->FabricationNumber()->GetAsInteger();
  lines->Cancel();
  auto moved = NewLine(8);
  // The number is set by hand and this line never fabricates, so the rows must be found by that
  // number and not by their old origin, sequence 1000.
  moved->Obj()->FabricationNumber()->SetAsInteger(number);
  moved->Obj()->SequenceNumber()->SetAsInteger(2000);
  // Changes the origin columns alone: number, row sequence and used quantities stay as they were.
  moved->RepointFabricationOrigin();
  EXPECT_EQ(Rows(), (std::vector<FabricationRow>{{number, 1, 8, 0, kHeadId, 2000},
                                                 {number, 2, 16, 0, kHeadId, 2000}}));
  auto posted = NewLine(8);
  posted->Obj()->HeadId()->SetAsInteger(77);
  posted->Obj()->SequenceNumber()->SetAsInteger(3000);
  auto heads = Open<TTableSoHead>();
  // The new origin, 77 and 3000, comes from the posted line; the head passed along is a newly
  // opened table on which no field was set.
  moved->ReLinkTo(*posted->Obj(), *heads->Obj());
  EXPECT_EQ(Rows(), (std::vector<FabricationRow>{{number, 1, 8, 0, 77, 3000},
                                                 {number, 2, 16, 0, 77, 3000}}));
}

TEST_F(SalesLineFabrication, ACopiedLineRepeatsTheEarlierFabricationForItsQuantity) {
  auto lines = StoredLine();
  const int32_t first = lines->Obj()->FabricationNumber()->GetAsInteger();
  lines->Cancel();
  auto copy = NewLine(2);
  copy->Obj()->SequenceNumber()->SetAsInteger(2000);
  // The second argument is the quantity the earlier fabrication was made for. Its rows are scaled
  // by 2 / 8, so C1 goes from 8 to 2 and C2 from 16 to 4.
  copy->FabricateFromNumber(first, 8);
  const int32_t second = copy->Obj()->FabricationNumber()->GetAsInteger();
  EXPECT_NE(second, first);
  EXPECT_EQ(Rows(), (std::vector<FabricationRow>{{first, 1, 8, 0, kHeadId, 1000},
                                                 {first, 2, 16, 0, kHeadId, 1000},
                                                 {second, 1, 2, 0, kHeadId, 2000},
                                                 {second, 2, 4, 0, kHeadId, 2000}}));
  EXPECT_NE(Transactions().find(IntToStr(second) + u"/0:KIT 2 "), String::npos);
  // (2 * 10 + 4 * 1) / 2 = 12, the same cost per piece as the original's.
  EXPECT_DOUBLE_EQ(copy->Obj()->CostPrice()->GetAsFloat(), 12);
  EXPECT_FALSE(copy->Fabricating());
}

TEST_F(SalesLineFabrication, TheLinesBatchGoesToTheRowsOnlyWhenTheCompanyAsks) {
  // Stored outside the loop's transactions, so both passes use the same bill.
  AddKitBill(0);
  for (const int32_t asked : {0, 1}) {
    SCOPED_TRACE(asked);
    TransactionScope transaction(*database);
    database->SetGeCtrlNumber(24687, asked);
    database->ClearStoreValue();
    auto lines = NewLine(2);
    lines->Obj()->BatchNumber()->SetAsString(u"L9");
    lines->FabricateLine();
    auto rows = database->Factory(IDTABLEINBOMFABRICATEITEMS, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      EXPECT_EQ(rows->vqFieldByName(u"FabricationBatch")->GetAsString(), asked == 1 ? u"L9" : u"");
    }
    // The next fabrication of a line without a batch takes none from this one.
    auto plain = NewLine(1);
    // Sets this line's rows apart from the first line's, which have the same head and sequence
    // 1000.
    plain->Obj()->SequenceNumber()->SetAsInteger(2000);
    plain->FabricateLine();
    // First starts the same table over, and this pass takes in the rows the second line has just
    // written.
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"OriginSequenceNumber")->GetAsInteger() != 2000) continue;
      EXPECT_EQ(rows->vqFieldByName(u"FabricationBatch")->GetAsString(), u"");
    }
    plain->Cancel();
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
