// Item variations of document lines: the key they are stored under, what a post writes, the
// counting lines that start from stock, the stock per variation, and the failures.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/base/base_head_table.h"
#include "support/raised_message.h"
#include "tables/variation_lines_fixture.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

using Layout = VariationLineLayout;
using Stock = std::vector<std::tuple<String, String, double>>;

class LineVariationsTest : public VariationLinesTest {};

// A minimal head over a table file that the test creates itself. It names no detail class, so a
// line table has to be attached to it by hand through ActiveMaster.
class TestHead : public BaseHeadTable {
 public:
  TestHead() {
    SetTableName(u"VHEAD.DAT");
    SetDatapath(u"COMPANY");
    UseCompany = true;
  }
  const TableClassInfo* DetailTableClass() const override { return nullptr; }
};

// The variations of the collection as (sub-group 1, sub-group 2, quantity, on hand).
std::vector<std::tuple<std::string, std::string, double, double>> Items(
    const TVariationCollection& variations) {
  // The items keep the order of the collection, so a comparison with this list checks the order as
  // well as the values.
  std::vector<std::tuple<std::string, std::string, double, double>> items;
  for (int32_t i = 0; i < variations.Count(); ++i) {
    const TVariationItem& item = variations.GetVariationItems(i);
    items.emplace_back(Narrow(item.SubGroup1), Narrow(item.SubGroup2), item.Quantity,
                       item.InventOnHand);
  }
  return items;
}

TEST_F(LineVariationsTest, ALineWithARecordIdStoresItsVariationsWithLineIdZero) {
  auto lines = OpenLines(Layout::kRecordId, false);
  lines->Insert();
  lines->Set(u"ItemCode", u"SHIRT");
  lines->Set(u"Quantity", 5.0);
  lines->AddVariation(u"S", u"red", 3, 0);
  lines->AddVariation(u"M", u"", 2, 0);
  lines->AddVariation(u"L", u"", 0, 0);  // nothing to keep
  lines->Post();
  const int32_t id = lines->RecordId()->GetAsInteger();
  // A stored row is the master's table id, the record id, the line id, both sub-groups and the
  // quantity. With a record id of its own the line needs no further number, so the line id is 0.
  // The L with quantity 0 has left no row.
  EXPECT_EQ(VariationRows(), (std::vector<StoredVariation>{{IDTABLESOHEAD, id, 0, "S", "red", 3},
                                                           {IDTABLESOHEAD, id, 0, "M", "", 2}}));
  // A second table object has to read the variations from the file, so the checks do not merely
  // see what the first one still holds in memory. The total is switched on before First so that it
  // is there for the row: 3 + 2 = 5, equal to the line's Quantity, hence no mismatch.
  auto reader = OpenLines(Layout::kRecordId, false);
  reader->VariationTotalQuantity()->SetActive(true);
  reader->First();
  EXPECT_DOUBLE_EQ(reader->VariationTotalQuantity()->GetAsFloat(), 5);
  EXPECT_FALSE(reader->VariationQuantityMismatch()->GetAsBoolean());
  // M comes before S here although S was entered first: reading back does not keep the order of
  // entry.
  EXPECT_EQ(Items(reader->Variations()),
            (std::vector<std::tuple<std::string, std::string, double, double>>{
                {"M", "", 2, 0}, {"S", "red", 3, 0}}));
}

TEST_F(LineVariationsTest, ALineWithoutRecordIdKeepsItsVariationsOverARenumbering) {
  auto lines = OpenLines(Layout::kHeadId, false);
  lines->Insert();
  lines->vqFieldByName(u"HeadId")->SetAsInteger(40);
  lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(10000);
  // Without a record id the rows are stored under HeadId 40 and this fixed number 3. The sequence
  // number is not part of that key.
  lines->SetFixedNumber(3);
  lines->Set(u"ItemCode", u"SHIRT");
  lines->AddVariation(u"S", u"", 1, 0);
  lines->Post();
  EXPECT_EQ(VariationRows(), (std::vector<StoredVariation>{{IDTABLESOHEAD, 40, 3, "S", "", 1}}));

  lines->Edit();
  // Renumbering from 10000 to 20000 must leave the variation within reach of the line. If the
  // sequence number were part of the key, the reader would find nothing, or a second row would
  // appear.
  lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(20000);
  lines->Post();
  auto reader = OpenLines(Layout::kHeadId, false);
  reader->VariationString()->SetActive(true);
  reader->First();
  EXPECT_EQ(Items(reader->Variations()),
            (std::vector<std::tuple<std::string, std::string, double, double>>{{"S", "", 1, 0}}));
  EXPECT_EQ(reader->VariationString()->GetAsString(), reader->Variations().AsString());
  EXPECT_EQ(VariationRows().size(), 1u);
}

TEST_F(LineVariationsTest, AHeadRewritingItsLinesLeavesTheirSerialAndVariationRows) {
  sample::SampleTableDef headFile;
  headFile.tableName = u"VHEAD";
  // The head's file and its table definition both have to exist before TestHead opens, and the
  // file name must be the one TestHead sets as its table name.
  headFile.fields = {{u"RecordId", 1004, 4, 0}, {u"FixedFiller", 1006, 14, 4}};
  headFile.indexes = {{0, {u"RecordId"}, sample::IndexKind::kAutoIncrement}};
  sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"VHEAD.DAT", headFile);
  sample::WriteTableTab(installation.TableDefinitionFolder(), headFile);
  auto head = std::make_unique<TestHead>();
  head->SetDatabase(database.get());
  head->Open();
  head->Insert();
  head->Post();
  auto lines = OpenLines(Layout::kHeadId);
  lines->ActiveMaster(head.get(), true);
  lines->Insert();
  lines->Set(u"ItemCode", u"SHIRT");
  lines->AddSerial(u"A1");
  lines->AddVariation(u"S", u"", 1, 0);
  lines->Post();
  // The rows are copied before anything changes, and the size checks below make sure there is
  // something to compare, as two empty lists would be equal too.
  const std::vector<StoredSerialLink> links = SerialLinks();
  const std::vector<StoredVariation> variations = VariationRows();
  ASSERT_EQ(links.size(), 1u);
  ASSERT_EQ(variations.size(), 1u);
  // A write of the rows now would show the new status and master.
  lines->SetIntransStatus(TComboBox_INJLineTransferStatus::_cbINJLineOut);
  // The changed status and master id act as a trace: if the refresh wrote the serial links or
  // variations again, the rows would carry the new values and differ from the copies.
  lines->SetMasterVariationTableId(IDTABLEPOHEAD);
  head->RefreshDetail();
  EXPECT_EQ(SerialLinks(), links);
  EXPECT_EQ(VariationRows(), variations);
  // The lines are detached from the head while both objects still exist.
  lines->ActiveMaster(nullptr, false);
}

TEST_F(LineVariationsTest, ADeleteRemovesTheLinesVariationsOnly) {
  auto lines = OpenLines(Layout::kRecordId, false);
  for (const char16_t* size : {u"S", u"M"}) {
    lines->Insert();
    lines->Set(u"ItemCode", u"SHIRT");
    lines->AddVariation(size, u"", 1, 0);
    lines->Post();
  }
  // After the loop the table stands on the row posted last, the M line, so that one is deleted and
  // S must remain.
  lines->Delete();
  ASSERT_EQ(VariationRows().size(), 1u);
  EXPECT_EQ(std::get<3>(VariationRows()[0]), "S");
}

TEST_F(LineVariationsTest, AFailureWhileTheVariationsAreWrittenRollsTheLineBack) {
  auto lines = OpenLines(Layout::kRecordId, true);
  // A master table id of 0 lets the insert and the field changes through and makes Post raise. The
  // line, the serial, its link and the variations are then all checked, since a partial rollback
  // could leave rows in one of them.
  lines->SetMasterVariationTableId(0);
  lines->Insert();
  lines->Set(u"ItemCode", u"SHIRT");
  lines->AddSerial(u"A1");
  lines->AddVariation(u"S", u"", 1, 0);
  EXPECT_EQ(RaisedMessage([&] { lines->Post(); }),
            u"[VLINEID.DAT] Need MasterVariationTableId for _TBaseVariationTable");
  EXPECT_EQ(LineCount(Layout::kRecordId), 0);
  EXPECT_TRUE(Serials().empty());
  EXPECT_TRUE(SerialLinks().empty());
  EXPECT_TRUE(VariationRows().empty());
}

TEST_F(LineVariationsTest, TheKeyFieldsTheVariationsNeedAreChecked) {
  struct Case {
    Layout layout;
    const char16_t* message;
  };
  // The check runs during Open, and its text arrives wrapped in the message of the failed open.
  // Which field is missed depends on the layout: FixedFiller when there is a head id without it,
  // RecordId when there is no key at all.
  const Case cases[] = {
      {Layout::kHeadNoFiller,
       u"Open error in table: VLINENF.DAT. Exception: Need FixedFiller-field for "
       u"_TBaseVariationTable"},
      {Layout::kNoKey,
       u"Open error in table: VLINENK.DAT. Exception: Need RecordId-Field for "
       u"_TBaseVariationTable"},
  };
  for (const Case& c : cases) {
    auto* lines = new TestVariationLines(c.layout);
    lines->SetDatabase(database.get());
    EXPECT_EQ(RaisedMessage([&] { lines->Open(); }), c.message);
    // The table is destroyed after an open that failed, so its destructor has to cope with that
    // state too.
    delete lines;
  }
}

TEST_F(LineVariationsTest, SwitchingFieldsOffKeepsTheVariationKeyOn) {
  auto lines = OpenLines(Layout::kHeadId, false);
  // Switching everything off takes ItemCode along but must spare the two key fields, since the
  // variations are looked up by them. Switching HeadId off directly is undone as well.
  lines->SetAllFields(false);
  EXPECT_TRUE(lines->HeadId()->Active());
  EXPECT_TRUE(lines->FixedFiller()->Active());
  EXPECT_FALSE(lines->vqFieldByName(u"ItemCode")->Active());
  lines->HeadId()->SetActive(false);
  EXPECT_TRUE(lines->HeadId()->Active());
}

// A line table builds its fields at its first open and keeps them over a close, so a reopen puts
// no handler on the key field again; fields built anew get the keep-on handler once.
TEST_F(LineVariationsTest, TheKeepOnHandlerIsPutOnWhenTheFieldsAreBuiltOnly) {
  // A caller's handler that counts its copies: a wrap of the field's handler would copy it.
  struct CallersHandler {
    // The counter lives outside the handler, so all copies of it add to the same number.
    int* copies;
    explicit CallersHandler(int* copies) : copies(copies) {}
    // Declaring a copy constructor keeps the compiler from adding a move constructor, so a move of
    // the handler is counted as a copy as well.
    CallersHandler(const CallersHandler& other) : copies(other.copies) { ++*copies; }
    void operator()(TvqField&) const {}
  };
  int copies = 0;
  auto lines = OpenLines(Layout::kHeadId, false);
  TvqField* headId = lines->HeadId();
  headId->OnActivate = CallersHandler(&copies);
  // How many copies the assignment itself makes depends on the standard library, so the count is
  // taken afterwards and used as the starting point.
  const int assigned = copies;
  for (int reopen = 0; reopen < 3; ++reopen) {
    lines->Close();
    lines->Open();
  }
  EXPECT_EQ(lines->HeadId(), headId);
  EXPECT_EQ(copies, assigned);
  headId->SetActive(false);
  EXPECT_FALSE(headId->Active());  // the caller's handler took the keep-on's place

  // This frees the field objects, so the pointer headId must not be used from here on. The field
  // is fetched again through HeadId() after the open.
  lines->CloseAndFreeFields();
  lines->Open();
  lines->HeadId()->SetActive(false);
  EXPECT_TRUE(lines->HeadId()->Active());
}

TEST_F(LineVariationsTest, StockPerVariationIsTakenBackToTheDate) {
  const int32_t may1 = static_cast<int32_t>(PackDateRec(2026, 5, 1));
  const int32_t may10 = static_cast<int32_t>(PackDateRec(2026, 5, 10));
  AddStock(u"SHIRT", u"W1", {{u"S", u"", 10}, {u"M", u"", 4}});
  AddStock(u"SHIRT", u"W2", {{u"S", u"", 1}});
  AddMovement(u"SHIRT", u"W1", may1, 7, {{u"S", u"", 5}});    // before the date: stays
  AddMovement(u"SHIRT", u"W1", may10, 8, {{u"S", u"", 3}});   // after it: taken back
  AddMovement(u"SHIRT", u"W1", may10, 9, {{u"M", u"", -1}});  // of the skipped head
  struct Case {
    const char16_t* warehouse;
    int32_t dateTo, skipHead;
    std::vector<std::tuple<std::string, std::string, double, double>> expected;
  };
  // Later movements are subtracted from today's stock. For W1 back to 1 May, S is 10 - 3 = 7, and
  // the movement on 1 May itself stays in. M is 4 while head 9 is skipped and 4 - (-1) = 5 when it
  // is not. An empty warehouse adds up the quantities of all, 10 + 1 = 11 for S.
  const Case cases[] = {
      {u"W1", 0, 0, {{"S", "", 10, 10}, {"M", "", 4, 4}}},
      {u"W1", may1, 9, {{"S", "", 7, 7}, {"M", "", 4, 4}}},
      {u"W1", may1, 0, {{"S", "", 7, 7}, {"M", "", 5, 5}}},
      {u"", 0, 0, {{"S", "", 11, 1}, {"M", "", 4, 4}}},
      {u"W3", 0, 0, {}},
  };
  for (const Case& c : cases) {
    // The result is dereferenced unchecked, so a warehouse without stock such as W3 must give an
    // empty collection and not null.
    EXPECT_EQ(Items(*database->InVentOnHandVariation(u"SHIRT", c.warehouse, c.dateTo, c.skipHead)),
              c.expected)
        << Narrow(c.warehouse) << " " << c.dateTo << " " << c.skipHead;
  }
}

TEST_F(LineVariationsTest, ACountingLineStartsFromTheStockOnHand) {
  AddStock(u"SHIRT", u"W1", {{u"S", u"", 10}, {u"M", u"blue", 4}});
  auto lines = std::make_unique<TestVariationLines>(Layout::kRecordId);
  // The line is built by hand here because the counting flag is set before the table opens.
  lines->counting = true;
  lines->usesSerials = false;
  lines->SetDatabase(database.get());
  lines->SetMasterVariationTableId(IDTABLEINTRANSACTIONS + 1000);
  lines->Open();
  lines->Insert();
  lines->Set(u"Warehouse", u"W1");
  lines->Set(u"ItemCode", u"SHIRT");
  // No variation was added by the test: setting the warehouse and the item has filled the
  // collection, with the counted quantity starting out equal to the stock on hand.
  EXPECT_EQ(Items(lines->Variations()),
            (std::vector<std::tuple<std::string, std::string, double, double>>{
                {"S", "", 10, 10}, {"M", "blue", 4, 4}}));
  // Counted: 8 small, the blue mediums as on hand. Rows keep the count and the difference.
  lines->Variations().GetVariationItems(0).Quantity = 8;
  lines->Post();
  std::vector<std::pair<std::string, double>> written;
  for (const StoredVariation& row : VariationRows()) {
    written.emplace_back(std::get<3>(row), std::get<5>(row));
  }
  // The stored quantity is the count less the stock: 8 - 10 = -2 for S and 4 - 4 = 0 for M. The
  // row with 0 is written too, unlike on an ordinary line, where a variation without a quantity is
  // not kept.
  EXPECT_EQ(written, (std::vector<std::pair<std::string, double>>{{"S", -2}, {"M", 0}}));
  // Going into edit has to bring the collection back as a counting one, with the differences
  // adding up to -2 + 0 = -2.
  lines->Edit();
  EXPECT_TRUE(lines->Variations().IsCountingVariation);
  EXPECT_DOUBLE_EQ(lines->Variations().QuantityFromCountingSum(), -2);
}

}  // namespace
}  // namespace brennic::test
