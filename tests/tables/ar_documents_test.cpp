// The receivables documents over a small sample installation: the statement delete (the
// transactions that still carry its number get it back, the lines and totals go) and when a
// printed statement may go, the giro lines that follow their head's customer and date, the
// interest-note delete of posted lines only, the collection delete and the transaction a
// collection line names.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/ar_records.h"
#include "support/raised_message.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/collection_tables.h"
#include "tables/ar/interest_giro_tables.h"
#include "tables/ar/statement_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Builds receivables documents row by row and checks what deleting, editing or copying one does to
// the rows around it. Rows are mostly added through AddClassRow, whose returned record id ties
// lines, totals and memos to their heads. The action then runs on the typed table, placed on its
// row by OnRecord, and the outcome is read through newly opened tables. Deletes are set up beside
// a neighbouring document that must survive, so a delete reaching too far shows as clearly as one
// that leaves rows behind. Two derived fixtures add a giro with lines and a check of currency
// columns.
Variant I(int32_t value) { return Variant::Integer(value); }
Variant S(const String& value) { return Variant::Str(value); }

class ARDocuments : public PlannedTablesTest {
 protected:
  ARDocuments()
      : PlannedTablesTest({u"ARSTHEAD", u"ARSTLINE", u"ARSTHEXT", u"ARCOLLEC", u"ARCOLLIN",
                           u"ARPCOLLE", u"ARPCOLLI", u"ARIHEAD", u"ARILINE", u"ARPIHEAD",
                           u"ARPILINE", u"ARGHEAD", u"ARGLINE", u"ARTRANS", u"ARCBAL",
                           u"ARSETTLE", u"ARCUST", u"GEMEMO", u"GECTRLN", u"GECTRLS", u"GEPERIOD",
                           u"CURHEADS", u"GECURHE", u"USERS"}) {}

  // Returns the record id, which is what a statement or collection line stores to name its
  // transaction.
  int32_t AddTransaction(int32_t statementNumber) {
    return AddClassRow(IDTABLEARTRANSACTIONS,
                       {{u"Customer", S(u"C1")}, {u"StatementNumber", I(statementNumber)}});
  }
  int32_t StatementNumberOf(int32_t transactionId) {
    auto transactions = Open<TTableARTrans>();
    EXPECT_TRUE(transactions->Findkey({I(transactionId)}));
    // The default of -1 keeps a blank or unreadable number apart from 0, the value a transaction
    // has once its statement number is given back.
    return StrToIntDef(transactions->vqFieldByName(u"StatementNumber")->GetAsString(), -1);
  }
  // A printed date of 0 stands for a statement not yet printed.
  int32_t AddStatement(int32_t number, int32_t printedDate) {
    return AddClassRow(IDTABLEARSTATEMENTHEAD, {{u"Customer", S(u"C1")},
                                                {u"StatementNumber", I(number)},
                                                {u"PrintedDate", I(printedDate)}});
  }
  // Refreshes before counting, so that changes made through other tables are taken in.
  int32_t Rows(TvqTable& table) {
    table.Refresh();
    return table.GetRealRecordCount();
  }
  template <class T>
  int32_t RowsOf() {
    auto table = Open<T>();
    return Rows(*table);
  }
  // Index 0 is searched by record id. The caller owns the returned table, which stands on the
  // found row; a miss records a failure but still returns the table.
  template <class T>
  std::unique_ptr<T> OnRecord(int32_t recordId) {
    auto table = Open<T>();
    table->SetIndexNumber(0);
    EXPECT_TRUE(table->Findkey({I(recordId)}));
    return table;
  }
};

TEST_F(ARDocuments, AStatementDeleteGivesBackOnlyItsOwnNumbersAndTakesItsLinesAndTotals) {
  const int32_t statement = AddStatement(7, 0);
  const int32_t other = AddStatement(8, 0);
  struct Line {
    int32_t transactionNumber;  // the number the transaction carries; -1: no transaction
    int32_t numberAfter;
  };
  // Three lines for three situations. The delete must compare the number on the transaction with
  // its own before clearing it: 7 becomes 0, 8 stays 8.
  const Line kLines[] = {
      {7, 0},   // on this statement: given back
      {8, 8},   // claimed by the later statement since: kept
      {-1, 0},  // the transaction is gone: the line still goes
  };
  std::vector<int32_t> transactionIds;
  int32_t sequence = 0;
  for (const Line& line : kLines) {
    // Only two transactions are stored, so id 999 matches none and leaves the line pointing at
    // nothing.
    const int32_t id = line.transactionNumber < 0 ? 999 : AddTransaction(line.transactionNumber);
    transactionIds.push_back(id);
    AddClassRow(IDTABLEARSTATEMENTLINE, {{u"HeadId", I(statement)},
                                         {u"SequenceNumber", I(++sequence)},
                                         {u"ARTransactionRecordId", I(id)}});
  }
  // A line and, further down, a total on the other statement, there to show that the delete stops
  // at its own head id.
  AddClassRow(IDTABLEARSTATEMENTLINE, {{u"HeadId", I(other)}, {u"SequenceNumber", I(1)}});
  for (const char16_t* currency : {u"ISK", u"USD"}) {
    AddClassRow(IDTABLEARSTATEMENTHEADEXTRA,
                {{u"ARSRHeadRecId", I(statement)}, {u"CurrencyCode", S(currency)}});
  }
  AddClassRow(IDTABLEARSTATEMENTHEADEXTRA, {{u"ARSRHeadRecId", I(other)}});

  // Deletes through a head table that has no line table attached; the returned table lives until
  // the end of this statement.
  OnRecord<TTableARStatementHead>(statement)->Delete();

  // Skips the line without a transaction, as there is no number to read back for it.
  for (size_t i = 0; i < std::size(kLines); ++i) {
    if (kLines[i].transactionNumber < 0) continue;
    EXPECT_EQ(StatementNumberOf(transactionIds[i]), kLines[i].numberAfter) << i;
  }
  // What remains belongs to the other statement: one of 2 heads, one of 4 lines and one of 3
  // totals.
  EXPECT_EQ(RowsOf<TTableARStatementHead>(), 1);
  EXPECT_EQ(RowsOf<TTableARStatementLine>(), 1);
  EXPECT_EQ(RowsOf<TTableARStatementHeadExtra>(), 1);
}

TEST_F(ARDocuments, APrintedStatementGoesOnlyWhileItIsTheCustomersNewest) {
  const int32_t unprinted = AddStatement(1, 0);
  const int32_t printedOlder = AddStatement(2, 45000);
  const int32_t printedNewest = AddStatement(3, 45010);
  struct Case {
    int32_t recordId;
    bool allowed;
  };
  // CanDelete only asks, so all three cases meet the same rows. Statement 1 may go although newer
  // ones exist, because it is unprinted; 2 is held back by 3; 3 is the newest.
  for (const Case& c : {Case{unprinted, true}, Case{printedOlder, false}, Case{printedNewest, true}}) {
    auto heads = OnRecord<TTableARStatementHead>(c.recordId);
    String errorText;
    EXPECT_EQ(heads->CanDelete(errorText), c.allowed) << c.recordId;
    // An allowed delete must also leave the error text empty.
    EXPECT_EQ(errorText, c.allowed ? String()
                                   : String(u"Þegar fella þarf reikningsyfirlit sem eru prentuð, "
                                            u"verður að fella fyrst\nnýjasta reikningsyfirlitið "
                                            u"fyrir viðkomandi skuldunaut."));
  }
}

class GiroLines : public ARDocuments {
 protected:
  // The lines are attached as the head's detail before anything is inserted, and the head is
  // posted before its lines, so they are added under a stored head. The attachment passes a plain
  // pointer; the fixture keeps ownership of both tables.
  GiroLines() {
    head = Open<TTableARGiroHead>();
    lines = Open<TTableARGiroLine>();
    head->ActiveDetail(lines.get());
    head->Insert();
    head->Obj()->Customer()->SetAsString(u"C1");
    head->Obj()->GiroDate()->SetAsInteger(45000);
    head->Post();
    for (int i = 0; i < 2; ++i) {
      lines->Insert();
      lines->Obj()->Description()->SetAsString(u"Lína");
      lines->Post();
    }
  }
  // The lines' customers and dates, one text, as stored.
  String StoredLines() {
    auto stored = Open<TTableARGiroLine>();
    String text;
    for (stored->First(); !stored->Eof(); stored->Next()) {
      text += stored->Obj()->Customer()->GetText(true) + u"/" +
              stored->Obj()->TransDate()->GetText(false) + u";";
    }
    return text;
  }

  std::unique_ptr<TTableARGiroHead> head;
  std::unique_ptr<TTableARGiroLine> lines;
};

TEST_F(GiroLines, ANewGiroAndItsLinesStartFromTheirDefaults) {
  EXPECT_EQ(head->Obj()->JournalType()->GetAsInteger(), 1);
  // The fixture sets no created date, so a value above 0 shows that the head filled it in.
  EXPECT_GT(head->Obj()->CreatedDate()->GetAsDateTime(), 0);
  EXPECT_EQ(lines->Obj()->LineType()->GetAsInteger(), 0);
}

TEST_F(GiroLines, OnlyANewCustomerOrGiroDateRewritesTheLines) {
  // The lines are made to differ from the head, so that a rewrite shows.
  auto behind = Open<TTableARGiroLine>();
  // Changed through a second table, not through the one attached to the head. With "X" on both
  // lines, any rewrite from the head's C1 or C2 becomes visible.
  for (behind->First(); !behind->Eof(); behind->Next()) {
    behind->Edit();
    behind->Obj()->Customer()->SetAsString(u"X");
    behind->Post();
  }
  const String untouched = StoredLines();
  struct Case {
    const char16_t* field;
    Variant value;
    bool rewrites;
  };
  // The order matters: Reference has to come first, since it compares with the text taken before
  // any rewrite. The customer case shows as X turning into C2, the date case as 45000 turning into
  // 45001.
  const Case kCases[] = {
      {u"Reference", S(u"Tilvísun"), false},
      {u"Customer", S(u"C2"), true},
      {u"GiroDate", I(45001), true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(ToUtf8(c.field));
    head->Edit();
    head->vqFieldByName(c.field)->SetAsVariant(c.value);
    head->Post();
    if (!c.rewrites) {
      EXPECT_EQ(StoredLines(), untouched);
      continue;
    }
    // Built with the same GetText flags as StoredLines, so that both sides are formatted alike.
    const String expected = head->Obj()->Customer()->GetText(true) + u"/" +
                            head->Obj()->GiroDate()->GetText(false) + u";";
    // The fixture made two lines, so the head's pair must appear twice and nothing else may.
    EXPECT_EQ(StoredLines(), expected + expected);
  }
}

TEST_F(ARDocuments, APostedInterestNoteTakesItsPostedLinesAndMemosOnly) {
  const int32_t open = AddClassRow(IDTABLEARINTERESTHEAD, {{u"Customer", S(u"C1")}});
  const int32_t posted = AddClassRow(IDTABLEARPOSTEDINTERESTHEAD, {{u"Customer", S(u"C1")}});
  ASSERT_EQ(open, posted);  // both files number from 1: the same head id
  // Both lines carry the same head id, so only the table they lie in tells them apart. A delete
  // that went to the wrong line table would be caught here.
  for (int32_t tableId : {IDTABLEARINTERESTLINE, IDTABLEARPOSTEDINTERESTLINE}) {
    AddClassRow(tableId, {{u"HeadId", I(open)}, {u"SequenceNumber", I(1)}});
  }
  // The two memos differ only in their table id; the record id is the same, so the delete has to
  // match both.
  database->InsertUpdateGeMemo(IDTABLEARPOSTEDINTERESTHEAD, posted, 100, 0, u"Athugasemd", 0,
                               nullptr);
  database->InsertUpdateGeMemo(IDTABLEARINTERESTHEAD, open, 100, 0, u"Athugasemd", 0, nullptr);
  OnRecord<TTableARPostedInterestHead>(posted)->Delete();
  EXPECT_EQ(RowsOf<TTableARPostedInterestLine>(), 0);
  EXPECT_EQ(RowsOf<TTableARInterestLine>(), 1);
  EXPECT_EQ(RowsOf<TTableARInterestHead>(), 1);
  EXPECT_EQ(database->GeMemoCount(IDTABLEARPOSTEDINTERESTHEAD, posted, 100), 0);
  EXPECT_EQ(database->GeMemoCount(IDTABLEARINTERESTHEAD, open, 100), 1);
}

TEST_F(ARDocuments, ACollectionDeleteTakesItsLinesWhenNoLineTableIsAttached) {
  const int32_t collection = AddClassRow(IDTABLEARCOLLECTION, {{u"Customer", S(u"C1")}});
  const int32_t other = AddClassRow(IDTABLEARCOLLECTION, {{u"Customer", S(u"C1")}});
  // Two lines for the collection to be deleted and one for its neighbour, which must be the single
  // line left.
  for (int32_t headId : {collection, collection, other}) {
    auto lines = Open<TTableARCollectionLine>();
    lines->Insert();
    lines->Obj()->HeadId()->SetAsInteger(headId);
    lines->Post();
  }
  // This head has no detail attached, so the delete must find the lines by itself.
  OnRecord<TTableARCollection>(collection)->Delete();
  EXPECT_EQ(RowsOf<TTableARCollection>(), 1);
  EXPECT_EQ(RowsOf<TTableARCollectionLine>(), 1);
}

// Tests one bit of the system state, so other bits may be set without changing the answer.
bool Hidden(const TvqField& field) {
  return (field.SystemState() & SystemStateBit(sfsNOTVisible)) != 0;
}

// The currency columns of a collection follow the company's currency switch ("GE-CURRENCY"),
// which is read once per log-on: each case sets it before anything asks.
class CollectionCurrencies : public ARDocuments {
 protected:
  void ExpectCurrencyColumnsHidden(int32_t currencySwitch, bool hidden) {
    // Set before the two tables are opened, because their fields take their visibility from it.
    database->SetGeCtrlNumber(5, currencySwitch);
    auto heads = Open<TTableARCollection>();
    auto lines = Open<TTableARCollectionLine>();
    for (const TvqField* field : {heads->Obj()->CurAmountTotal(), heads->Obj()->CurAmountTotalDue(),
                                  lines->Obj()->CurAmount(), lines->Obj()->SettleCurAmount(),
                                  lines->Obj()->CurAmountDue()}) {
      EXPECT_EQ(Hidden(*field), hidden) << ToUtf8(field->FieldName());
    }
    // The plain amounts stay visible in both cases, so hiding must be limited to the currency
    // columns.
    EXPECT_FALSE(Hidden(*heads->Obj()->AmountTotal()));
    EXPECT_FALSE(Hidden(*lines->Obj()->Amount()));
  }
};

// Kept as a separate test from the one below: the switch is read once per log-on, so a second
// value in the same test would not take effect.
TEST_F(CollectionCurrencies, AreHiddenWhileTheCompanyHasNoCurrencies) {
  ExpectCurrencyColumnsHidden(0, true);
}

TEST_F(CollectionCurrencies, AreShownWhenTheCompanyUsesCurrencies) {
  ExpectCurrencyColumnsHidden(1, false);
}

// A collection copied with its lines: the copy starts as a new head with no lines, and each line
// copied into it takes the new head's id and customer.
TEST_F(ARDocuments, ACopiedCollectionStartsAfreshAndItsCopiedLinesJoinIt) {
  const int32_t original = AddClassRow(IDTABLEARCOLLECTION, {{u"Customer", S(u"C1")}});
  // This table stays on the posted line and serves as the source of the line copy further down.
  auto lines = Open<TTableARCollectionLine>();
  lines->Insert();
  lines->Obj()->HeadId()->SetAsInteger(original);
  lines->Obj()->Text()->SetAsString(u"Reikningur 12");
  lines->Post();
  auto source = OnRecord<TTableARCollection>(original);
  auto copies = Open<TTableARCollection>();
  copies->Insert();
  copies->AssignValues(*source, 0);
  // Given a value other than 0, so that the reset below is seen to do something.
  copies->Obj()->LineCounter()->SetAsInteger(3);
  // Follows AssignValues, which brings over the original's values. Clearing sets the record id and
  // line counter to 0 and the next line sequence back to 1, so that Post stores a new head instead
  // of reusing the original's identity.
  copies->ClearHeadForInsertLines();
  EXPECT_EQ(copies->Obj()->RecordId()->GetAsInteger(), 0);
  EXPECT_EQ(copies->Obj()->LineCounter()->GetAsInteger(), 0);
  EXPECT_EQ(HeadLineNextSeqNumber(*copies->Obj()->FixedFiller()), 1u);
  // A customer other than the original's C1, so that the copied line shows which head it took its
  // customer from.
  copies->Obj()->Customer()->SetAsString(u"C2");
  copies->Post();
  // The line check below means nothing if the copy shares the original's id, so the test stops
  // here in that case.
  ASSERT_NE(copies->Obj()->RecordId()->GetAsInteger(), original);

  auto copiedLines = Open<TTableARCollectionLine>();
  copiedLines->Insert();
  // Takes the text from the source line but the head id and customer from the new head. The head
  // must be posted by now, or it would have no id to hand on.
  copiedLines->AssignObjValues(*lines->Obj(), *copies->Obj());
  EXPECT_EQ(copiedLines->Obj()->HeadId()->GetAsInteger(), copies->Obj()->RecordId()->GetAsInteger());
  EXPECT_EQ(copiedLines->Obj()->Customer()->GetText(true), u"C2");
  EXPECT_EQ(copiedLines->Obj()->Text()->GetAsString(), u"Reikningur 12");
  copiedLines->Cancel();
}

TEST_F(ARDocuments, ACollectionLineGivesItsTransactionOrAnEmptyOne) {
  const int32_t first = AddTransaction(0);
  const int32_t second = AddTransaction(5);
  // Has a database but is never opened, and asking it for a transaction must raise an error
  // instead of giving an empty object.
  TTableARCollectionLine closed;
  closed.SetDatabase(database.get());
  EXPECT_EQ(RaisedMessage([&] { closed.ARTransObj(); }), u"Error _TTableARCollectionLine.GetARTransObj");
  auto lines = Open<TTableARCollectionLine>();
  struct Case {
    int32_t wanted;
    int32_t recordId;
    const char16_t* statementNumber;
  };
  // A missing id after a found one: the empty object, not the row the view stands on.
  for (const Case& c : {Case{second, second, u"5"}, Case{first, first, u"0"}, Case{999, 0, u""},
                        Case{first, first, u"0"}}) {
    lines->Insert();
    lines->Obj()->ARTransactionRecordId()->SetAsInteger(c.wanted);
    // The line table hands out a pointer that the test only reads and does not free.
    ARTransObject* transaction = lines->ARTransObj();
    EXPECT_EQ(transaction->RecordId()->GetAsInteger(), c.recordId);
    EXPECT_EQ(transaction->StatementNumber()->GetAsString(), c.statementNumber);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
