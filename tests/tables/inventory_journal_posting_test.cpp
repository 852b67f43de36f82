// The inventory journal's guards, checks, numbers and transactions over real files: delete
// refusals with their status texts, the checks of transfer, count and cost-adjustment lines, the
// transaction a line becomes, the BulkId a head draws, and what deleting a posted line removes.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace {

// The control number that the transfer cases use: with 0 the shortage warning is given, with 1 it
// is left out.
constexpr int32_t kSkipWarningOnNegativeItem = 50;

class InventoryJournalPosting : public InventoryJournalTest {
 protected:
  // What the line's check says: the raised text, else the first warning, else nothing raised.
  String Checked() {
    // A raised text takes precedence over warnings, and only the first warning is reported, with a
    // prefix that keeps it apart from a refusal with the same words.
    StringList warnings;
    const String raised = RaisedMessage([&] { lines->Validate(&warnings); });
    if (raised != kNothingRaised || warnings.Count() == 0) return raised;
    return u"warning: " + warnings[0];
  }
  // A posted transfer line of the item from A to B with its two transactions.
  void PostTransferLine(double quantity) {
    InJournalLineObject& line = NewLine(u"I1");
    line.ToWarehouse()->SetAsString(u"B");
    line.Qantity()->SetAsFloat(quantity);
    // Stored first, because the transactions below take their numbers from the line's sequence
    // number.
    lines->Post();
    // The outgoing row takes the line's own number and the incoming row the next one. With lines
    // numbered 1 and 2, the first line has rows 1 and 2 and the second has rows 2 and 3, so number
    // 2 occurs in both warehouses. The delete test is built on that overlap.
    for (const auto& [warehouse, sign, offset] :
         {std::tuple{u"A", -1.0, 0}, std::tuple{u"B", 1.0, 1}}) {
      TTableINTrans trans;
      trans.SetDatabase(database.get());
      trans.Open();
      trans.Insert();
      // Fills the row from the line, so the warehouse, the signed quantity and the number have to
      // be set after it or they would be overwritten.
      lines->AssignTo(*trans.Obj(), &trans);
      trans.Obj()->Warehouse()->SetAsString(warehouse);
      trans.Obj()->Quantity()->SetAsFloat(sign * quantity);
      trans.Obj()->SequenceNumber()->SetAsInteger(line.SequenceNumber()->GetAsInteger() + offset);
      trans.Post();
    }
  }
  double Stock(const char16_t* item, const char16_t* warehouse) {
    std::unique_ptr<TvqTable> stock = Plain(IDTABLEINITEMWAREHOUSE);
    stock->SetIndexNumber(1);
    // A missing row gives -999, so it can't be mistaken for a real stock of 0, which the delete
    // test expects at its end.
    if (!stock->Findkey({Variant::Str(item), Variant::Str(warehouse)})) return -999;
    return stock->vqFieldByName(u"Quantity")->GetAsFloat();
  }
};

// Three refusals one after another: an open head by its status, a line by its own status, and a
// posted head for being posted. The quoted status words come from the vocabulary that the fixture
// installs.
TEST_F(InventoryJournalPosting, DeletesAreRefusedWithTheStatusTextsOfTheirLists) {
  AddItem(u"I1");
  OpenJournal(injkMovement, false, {{u"TransferStatus", Variant::Integer(1)}});
  String refusal;
  EXPECT_FALSE(heads->CanDelete(refusal));
  EXPECT_EQ(refusal, u"Aðeins má fella dagbækur með stöðu \"Enginn\". Þessi dagbók er með stöðu \"Í vinnslu\".");
  // The line gets status 2 while its head has 1, so the refusal has to quote the line's own
  // status.
  NewLine(u"I1").TransferStatus()->SetAsInteger(2);
  lines->Post();
  EXPECT_FALSE(lines->CanDelete(refusal));
  EXPECT_EQ(refusal, u"Einungis má fella línur með stöðu \"Engin\". Þessi lína er með stöðu \"Skráð inn\"");
  // The posted head is opened with no status set, so the refusal can't come from the status rule.
  OpenJournal(injkMovement, true);
  EXPECT_FALSE(heads->CanDelete(refusal));
  EXPECT_EQ(refusal, u"Ekki má eyða uppfærðri birgðadagbók");
}

// Each case breaks one rule, or shows that a rule doesn't apply to its kind. The line is checked
// while still in insert state and then cancelled, so stock and batches stay as they were set up.
TEST_F(InventoryJournalPosting, LinesAreCheckedByTheRulesOfTheirKind) {
  AddItem(u"I1");
  AddItem(u"VAR", {{u"Variation", Variant::Str(u"STÆRÐ")}});
  AddItem(u"NEG", {{u"NegativeInventory", Variant::Boolean(true)}});
  AddItem(u"LOT", {{u"UseBatchStock", Variant::Boolean(true)}});
  // Both items have 3 in A, so a transfer of 5 is short for both. They differ only in whether
  // negative stock is allowed, which turns the refusal into a warning.
  for (const char16_t* item : {u"I1", u"NEG"}) AddStock(item, u"A", 3);
  AddRow(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(u"LOT")}, {u"BatchNumber", Variant::Str(u"L1")},
                                 {u"Closed", Variant::Boolean(true)}});
  // The batch expired on 1 January 2024, before the fixture's line date of 4 March. A count in it
  // passes, while a movement is refused.
  AddRow(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(u"LOT")}, {u"BatchNumber", Variant::Str(u"L2")},
                                 {u"ExpiryDate", Variant::UInt32(PackDateRec(2024, 1, 1))}});
  database->SetGeCtrlNumber(kUseBatches, 1);
  database->ClearStoreValue();
  using Line = InJournalLineObject;
  const String same = u"Birgðageymsla frá og til sú sama";
  const String shortOf = u"Ekki til nægt magn í birgðageymslu frá til millifærslu";
  // LOT has no stock, which lets its cost adjustment get past the stock rule and reach the check
  // of the total cost; I1 with its 3 pieces is stopped at the stock. The "a" in the first case
  // must be taken as the same warehouse as "A".
  const struct {
    const char* name;
    int32_t kind;
    const char16_t* item;
    int32_t skipWarning;
    std::function<void(Line&)> enter;
    String expected;
  } cases[] = {
      {"a transfer into the same warehouse in other letters", injkTransfer, u"I1", 0,
       [](Line& l) {
         l.ToWarehouse()->SetAsString(u"a");
         l.Qantity()->SetAsFloat(1);
       },
       same},
      {"a variation item may be transferred with no quantity", injkTransfer, u"VAR", 0,
       [](Line& l) { l.ToWarehouse()->SetAsString(u"B"); }, kNothingRaised},
      {"a transfer of 5 out of 3 without negative stock", injkTransfer, u"I1", 0,
       [](Line& l) {
         l.ToWarehouse()->SetAsString(u"B");
         l.Qantity()->SetAsFloat(5);
       },
       shortOf},
      {"the same with negative stock allowed only warns", injkTransfer, u"NEG", 0,
       [](Line& l) {
         l.ToWarehouse()->SetAsString(u"B");
         l.Qantity()->SetAsFloat(5);
       },
       u"warning: " + shortOf},
      {"and says nothing when the warning is switched off", injkTransfer, u"NEG", 1,
       [](Line& l) {
         l.ToWarehouse()->SetAsString(u"B");
         l.Qantity()->SetAsFloat(5);
       },
       kNothingRaised},
      {"a cost adjustment of an item with stock", injkCostAdjustment, u"I1", 0,
       [](Line& l) { l.TotalCostPrice()->SetAsFloat(10); }, u"Magn á lager er ekki 0 á þessum degi!"},
      {"a cost adjustment without a total cost", injkCostAdjustment, u"LOT", 0, [](Line&) {},
       u"Skrá þarf inn heildarkostnað"},
      {"a count in a closed batch", injkCount, u"LOT", 0,
       [](Line& l) { l.BatchNumber()->SetAsString(u"L1"); }, u"Lota er lokuð"},
      {"a count in an expired batch", injkCount, u"LOT", 0,
       [](Line& l) { l.BatchNumber()->SetAsString(u"L2"); }, kNothingRaised},
      {"a movement in an expired batch", injkMovement, u"LOT", 0,
       [](Line& l) { l.BatchNumber()->SetAsString(u"L2"); }, u"Lota er komin fram yfir fyrningardag"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for each case, so the 1 of one case doesn't carry over to the next.
    database->SetGeCtrlNumber(kSkipWarningOnNegativeItem, c.skipWarning);
    OpenJournal(c.kind, false, {{u"Warehouse", Variant::Str(u"A")}});
    InJournalLineObject& line = NewLine(c.item);
    c.enter(line);
    const String said = Checked();
    // Warnings and the absence of any text are compared exactly, because Checked gives them in a
    // known form. A raised text is only searched for, as it may hold more than the expected words.
    // The rfind from position 0 tests for the prefix.
    if (c.expected == kNothingRaised || c.expected.rfind(u"warning: ", 0) == 0) {
      EXPECT_EQ(said, c.expected);
    } else {
      EXPECT_NE(said.find(c.expected), String::npos) << ToUtf8(said);
    }
    lines->Cancel();
  }
}

// A line is turned into a transaction without storing either of them, and each case reads only the
// fields that its rule decides.
TEST_F(InventoryJournalPosting, ALineBecomesATransactionOfItsKind) {
  AddItem(u"I1");
  using Trans = InTransObject;
  // An outgoing movement gets type 1, but a transfer gets 0 even when its line says 4. For the
  // amount, 3 x 1.005 = 3.015 has to round up to 3,02, although 1.005 has no exact binary form.
  // The cost adjustment ignores its quantity of 3 and cost of 1 and carries the 50 as both price
  // and amount.
  const struct {
    const char* name;
    int32_t kind;
    double quantity, costPrice, totalCost;
    int32_t typeOfLine;
    std::function<String(Trans&)> result;
    const char16_t* expected;
  } cases[] = {
      {"an outgoing movement is a sale out of stock", injkMovement, -2, 1, 0, 0,
       [](Trans& t) { return IntToStr(t.TypeOfInTransaction()->GetAsInteger()); }, u"1"},
      {"an incoming movement is ordinary", injkMovement, 2, 1, 0, 0,
       [](Trans& t) { return IntToStr(t.TypeOfInTransaction()->GetAsInteger()); }, u"0"},
      {"an outgoing transfer of type 4 is ordinary", injkTransfer, -2, 1, 0, 4,
       [](Trans& t) { return IntToStr(t.TypeOfInTransaction()->GetAsInteger()); }, u"0"},
      {"3 at 1.005 cost 3.02", injkMovement, 3, 1.005, 0, 0,
       [](Trans& t) { return t.CostAmount()->GetAsString(); }, u"3,02"},
      {"a cost adjustment carries its total as price and amount", injkCostAdjustment, 3, 1, 50, 0,
       [](Trans& t) {
         return IntToStr(t.TransactionCode()->GetAsInteger()) + u" " + t.CostPrice()->GetAsString() + u" " +
                t.CostAmount()->GetAsString();
       },
       u"9 50 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenJournal(c.kind);
    InJournalLineObject& line = NewLine(u"I1");
    // Set without change rules, so that entering the quantity or the cost can't recalculate the
    // other figures of the case.
    for (auto [field, value] : {std::pair{line.Qantity(), c.quantity}, {line.CostPrice(), c.costPrice},
                                {line.TotalCostPrice(), c.totalCost}})
      lines->AssignValueNoChangeEvent(field, Variant::Double(value));
    line.TypeOfInTransaction()->SetAsInteger(c.typeOfLine);
    TTableINTrans transactions;
    transactions.SetDatabase(database.get());
    transactions.Open();
    transactions.Insert();
    InTransObject& trans = *transactions.Obj();
    lines->AssignTo(trans, nullptr);
    // The origin is the same for each kind tried here; the kind shows in the other fields.
    EXPECT_EQ(trans.Origin()->GetAsInteger(), 5);
    EXPECT_EQ(c.result(trans), c.expected);
    transactions.Cancel();
    lines->Cancel();
  }
}

TEST_F(InventoryJournalPosting, AHeadDrawsItsBulkIdFromTheSeriesOfItsKind) {
  // The series stands at 41 as the last number used, so the next movement head gets 42.
  database->SetGeNumbers(70, 41);
  OpenJournal(injkMovement);
  EXPECT_EQ(heads->Obj()->BulkId()->GetAsInteger(), 42);
  // Storing a head a second time must not draw again, or an edited journal would change its
  // number.
  heads->Edit();
  heads->Obj()->Description()->SetAsString(u"Önnur");
  heads->Post();
  EXPECT_EQ(heads->Obj()->BulkId()->GetAsInteger(), 42) << "drawn once";
  // A bill of material journal draws no number and stays at 0.
  OpenJournal(injkBillOfMaterial);
  EXPECT_EQ(heads->Obj()->BulkId()->GetAsInteger(), 0);
  // Series 89 has no key: it counts in the number row of the empty key.
  OpenJournal(injkPrescription);
  EXPECT_EQ(heads->Obj()->BulkId()->GetAsInteger(), 1);
  OpenJournal(injkPrescription);
  EXPECT_EQ(heads->Obj()->BulkId()->GetAsInteger(), 2);
  // The same kind drew 42 above, so the 0 here is due to the head being posted.
  OpenJournal(injkMovement, true);
  EXPECT_EQ(heads->Obj()->BulkId()->GetAsInteger(), 0) << "posted heads never draw";
}

// The transfers of 2 and 3 take A from 10 to 5 and bring B to 5. Together with the opening stock
// there are five transactions, and each delete must take exactly the two rows of its own line.
// Matching by sequence number alone would take too much, since the two lines share a number.
TEST_F(InventoryJournalPosting, DeletingAPostedTransferLineTakesOnlyItsOwnRows) {
  AddItem(u"I1");
  AddStock(u"I1", u"A", 10);
  OpenJournal(injkTransfer, true, {{u"Warehouse", Variant::Str(u"A")}});
  PostTransferLine(2);
  PostTransferLine(3);
  // Asserted before any delete, so a wrong starting stock isn't blamed on the delete.
  ASSERT_DOUBLE_EQ(Stock(u"I1", u"A"), 5);
  ASSERT_DOUBLE_EQ(Stock(u"I1", u"B"), 5);
  lines->First();
  lines->Delete();
  // The first line's two rows are gone; the second keeps its outgoing row at the number they share.
  EXPECT_EQ(Count(IDTABLEINTRANSACTIONS), 3);
  // Taking back the transfer of 2 gives A 5 + 2 = 7 and leaves B with 5 - 2 = 3.
  EXPECT_DOUBLE_EQ(Stock(u"I1", u"A"), 7);
  EXPECT_DOUBLE_EQ(Stock(u"I1", u"B"), 3);
  lines->First();
  lines->Delete();
  // What remains is the opening stock's own transaction, with A back at 10 and B at 0.
  EXPECT_EQ(Count(IDTABLEINTRANSACTIONS), 1);
  EXPECT_DOUBLE_EQ(Stock(u"I1", u"A"), 10);
  EXPECT_DOUBLE_EQ(Stock(u"I1", u"B"), 0);
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

TEST_F(InventoryJournalPosting, AHeadNeedsADescriptionAndAnOpenPeriod) {
  // A period that exists but is closed, to tell that refusal apart from the one for 1999, which is
  // not on file.
  AddRow(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2023")}, {u"PeriodClosed", Variant::Boolean(true)}});
  // The first case is valid and the others spoil one field each, so only one rule can answer.
  // Blanks count as missing for both the description and the period.
  const struct {
    const char16_t *description, *period, *expected;
  } cases[] = {
      {u"Dagbók", u"2024", kNothingRaised},
      {u" ", u"2024", u"Lýsingu má ekki vanta"},
      {u"Dagbók", u" ", u"Bókhaldstímabil má ekki vanta"},
      {u"Dagbók", u"1999", u"Innslegið bókhaldstímabil er ekki til"},
      {u"Dagbók", u"2023", u"Bókhaldstímabil er lokað"},
  };
  OpenJournal(injkMovement);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.expected));
    // One stored head serves all the cases: it is edited, checked and cancelled, so the next case
    // starts from the stored values again.
    heads->Edit();
    heads->Obj()->Description()->SetAsString(c.description);
    heads->Obj()->AccountPeriod()->SetAsString(c.period);
    const String said = RaisedMessage([&] { heads->Validate(nullptr); });
    // The same search serves the valid case, since RaisedMessage returns kNothingRaised when
    // nothing is raised.
    EXPECT_NE(said.find(c.expected), String::npos) << ToUtf8(said);
    heads->Cancel();
  }
}

TEST_F(InventoryJournalPosting, DeletingAHeadTakesItsLinesAndMemos) {
  AddItem(u"I1");
  OpenJournal(injkMovement);
  // Read before the delete, because the memo has to be looked up by this id after the head is
  // gone.
  const int32_t headId = heads->Obj()->RecordId()->GetAsInteger();
  for (int i = 0; i < 2; ++i) {
    NewLine(u"I1");
    lines->Post();
  }
  database->InsertUpdateGeMemo(IDTABLEINJOURNALHEAD, headId, 0, 0, u"Athugasemd", 0, database.get());
  // The line table is detached first, so the lines that disappear are removed by deleting the head
  // and not through the open line table.
  heads->ActiveDetail(nullptr);
  heads->Delete();
  // The counts are taken through newly opened tables, so they show what is left in the files. The
  // memo is asked for by the old id and must come back empty.
  EXPECT_EQ(Count(IDTABLEINJOURNALHEAD), 0);
  EXPECT_EQ(Count(IDTABLEINJOURNALLINE), 0);
  EXPECT_EQ(database->GetGeMemo(IDTABLEINJOURNALHEAD, headId, 0, 0), u"");
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

TEST_F(InventoryJournalPosting, APostedJournalIsCopiedIntoANewOpenOne) {
  AddItem(u"I1", {{u"CostPrice", Variant::Double(40)}});
  // The flags and the user name are set on the source so that the copy can be seen to drop them:
  // it starts unposted and unchecked, and belongs to the current user.
  OpenJournal(injkMovement, true, {{u"Posted", Variant::Boolean(true)}, {u"Checked", Variant::Boolean(true)},
                                   {u"UserName", Variant::Str(u"Other")}});
  const int32_t source = heads->Obj()->RecordId()->GetAsInteger();
  for (double quantity : {1.0, 2.0, 3.0}) {
    NewLine(u"I1").Qantity()->SetAsFloat(quantity);
    // The line's cost is made 7 while the item's is 40. The copied lines must show 7, which proves
    // that the cost was taken from the source line and not fetched again from the item.
    lines->AssignValueNoChangeEvent(lines->Obj()->CostPrice(), Variant::Double(7));
    lines->Post();
  }
  heads->ActiveDetail(nullptr);
  // The second argument says that the source is in the posted tables; the result is the record id
  // of the new open head.
  const int32_t copy = database->CopyInJHead(source, true);
  ASSERT_GT(copy, 0);
  // Opens the unposted tables, at the price of one more head. Findkey then moves from it to the
  // copy by record id, and the attached line table follows to the copy's lines.
  OpenJournal(injkMovement);
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(copy)}));
  EXPECT_FALSE(heads->Obj()->Posted()->GetAsBoolean());
  EXPECT_FALSE(heads->Obj()->Checked()->GetAsBoolean());
  EXPECT_EQ(heads->Obj()->UserName()->GetAsString(), database->UserId);
  String copied;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    copied += lines->Obj()->Qantity()->GetAsString() + u"x" + lines->Obj()->CostPrice()->GetAsString() + u";";
  }
  EXPECT_EQ(copied, u"1x7;2x7;3x7;");
  EXPECT_EQ(Count(IDTABLEINPOSTEDJOURNALLINE), 3) << "the source stays";
  // A source id that doesn't exist gives -1 and raises nothing.
  EXPECT_EQ(database->CopyInJHead(source + 100, true), -1);
}

TEST_F(InventoryJournalPosting, ACopyThatFailsAtItsThirdLineLeavesNoNewJournal) {
  AddItem(u"I1");
  OpenJournal(injkMovement);
  const int32_t source = heads->Obj()->RecordId()->GetAsInteger();
  int32_t third = 0;
  for (int i = 0; i < 3; ++i) {
    NewLine(u"I1");
    lines->Post();
    // Read after each Post, so the loop ends with the number of the third line.
    third = lines->Obj()->SequenceNumber()->GetAsInteger();
  }
  heads->ActiveDetail(nullptr);
  // A stray line where the copy's third line must go: its store fails on the unique key.
  AddRow(IDTABLEINJOURNALLINE, {{u"HeadId", Variant::Integer(source + 1)}, {u"SequenceNumber", Variant::Integer(third)}});
  // The error has to reach the caller and not be swallowed by the copy.
  EXPECT_NE(RaisedMessage([&] { database->CopyInJHead(source, false); }), kNothingRaised);
  // Only the source head is left, and the 4 lines are its own 3 and the stray one. The new head
  // and the two lines that were already copied have been rolled back.
  EXPECT_EQ(Count(IDTABLEINJOURNALHEAD), 1);
  EXPECT_EQ(Count(IDTABLEINJOURNALLINE), 4);
  // A transaction left open after the failure would take in whatever the database is asked to
  // write next.
  EXPECT_FALSE(database->TransactionActive());
}

}  // namespace
}  // namespace brennic::test
