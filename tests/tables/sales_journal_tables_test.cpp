// Sales journals: deleting a journal line takes the ledger marks off its invoices (and, for a
// posted line, deletes the ledger journal once), heads take their lines, batch rows and link with
// them in one transaction, and a line shows its invoice's head fields.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "support/raised_message.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/sales_journal_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Invoice 500 is the one the tests act on and has two posted heads. Invoice 501 has one and shows
// that other invoices are left alone.
constexpr int32_t kInvoice = 500, kOtherInvoice = 501;

// Fixture with three posted invoice heads that all refer to one ledger journal. Deleting journal
// lines should change the heads of the line's invoice, so the tests read the heads back from the
// file and count the rows left in the other tables.
class SalesJournals : public PlannedTablesTest {
 protected:
  SalesJournals()
      : PlannedTablesTest({u"SOJHEAD",  u"SOPJHEAD", u"SOJLINE",  u"SOPJLINE", u"SOBATCH",
                           u"SOPHEAD",  u"GLPJHEAD", u"GLPJLINE", u"GLJLINEX", u"GLPJLINX",
                           u"GEMEMO",   u"GEFILELI", u"GELINKS",  u"GLJTEXT",  u"GEPERIOD",
                           u"GLBNKACC", u"GLACCNTS", u"GLDIMACC", u"CURHEADS", u"USERS",
                           u"USERCOMP", u"GECTRLN",  u"GECTRLS",  u"GEDEFREC", u"GEMD5HAS",
                           u"ARCUST",   u"GESPERSN", u"SOHMISC", u"GETASKS"}) {
    // The ledger journal comes before the invoices, because AddInvoice writes its id into each
    // head.
    ledgerJournal = AddRaw(IDTABLEGLPOSTEDJOURNALHEAD, {{u"Code", u"SO"}});
    // A head is stored only for a known customer.
    for (const char16_t* customer : {u"100", u"200", u"300"}) {
      AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(customer)}});
    }
    // Two posted heads of one invoice number on one ledger journal, and one of another number.
    for (const char16_t* customer : {u"100", u"200"}) AddInvoice(kInvoice, customer);
    AddInvoice(kOtherInvoice, u"300");
  }

  // Posts one row and returns its record id, read after the Post; for a table without a RecordId
  // field it returns 0.
  int32_t AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  // The last three fields are the marks of an invoice posted to the ledger: the flag, the
  // journal's id and the voucher. Each invoice is on the same ledger journal.
  void AddInvoice(int32_t number, const char16_t* customer) {
    AddRaw(IDTABLESOPOSTEDHEAD, {{u"SalesType", u"0"},
                                 {u"InvoiceNumber", IntToStr(number)},
                                 {u"Customer", customer},
                                 {u"CName", u"Jón"},
                                 {u"PostedToGeneralLedger", u"1"},
                                 {u"GLPostedJournalId", IntToStr(ledgerJournal)},
                                 {u"LedgerVoucher", u"F1"}});
  }
  // Counts through a new table object, so the result does not depend on the position or state of a
  // table the test has open.
  int32_t Count(int32_t tableId) { return database->Factory(tableId, u"COMPANY")->GetRecordCount(); }
  // The ledger journal ids the invoice's posted heads still hold.
  std::vector<int32_t> InvoiceJournals(int32_t number) {
    std::vector<int32_t> ids;
    auto heads = database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY");
    for (heads->First(); !heads->Eof(); heads->Next()) {
      // The search goes by invoice number, so an invoice with two heads gives two ids; a head
      // whose mark was taken off gives 0.
      if (heads->vqFieldByName(u"InvoiceNumber")->GetAsInteger() != number) continue;
      ids.push_back(heads->vqFieldByName(u"GLPostedJournalId")->GetAsInteger());
    }
    return ids;
  }
  // Makes one line of the kind given and returns the table still open after the Post, so that the
  // caller can delete the line at once. The head id need not belong to a stored head.
  template <class Lines>
  std::unique_ptr<Lines> LineOf(int32_t headId, int32_t invoice) {
    auto lines = Open<Lines>();
    lines->Insert();
    Fill(*lines, {{u"HeadId", IntToStr(headId)}, {u"SequenceNumber", u"1"},
                  {u"InvoiceNumber", IntToStr(invoice)}});
    lines->Post();
    return lines;
  }

  int32_t ledgerJournal = 0;
};

// What a deleted line takes with it depends on its kind and on whether a posting is running. Both
// heads of the invoice share one ledger journal, so the delete must cope with meeting the same id
// twice.
TEST_F(SalesJournals, DeletingALineClearsItsInvoicesAndAPostedLineTheirLedgerJournalOnce) {
  struct Case {
    const char* name;
    bool posted, inJournalPosting;
    int32_t ledgerJournalsLeft;
    bool invoicesCleared;
  };
  // A posted line clears both heads and deletes the ledger journal, leaving 0. An open line clears
  // the heads but leaves the journal, and during a posting neither is touched.
  const Case cases[] = {
      {"posted line", true, false, 0, true},
      {"open line", false, false, 1, true},
      {"during journal posting", true, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The posted kind is held through a pointer to the open kind, so Delete has to pick the
    // behaviour by the table's real class.
    std::unique_ptr<TTableSOJournalLine> lines;
    if (c.posted) {
      lines = LineOf<TTableSOPostedJournalLine>(1, kInvoice);
    } else {
      lines = LineOf<TTableSOJournalLine>(1, kInvoice);
    }
    // Must be set before the delete, which reads it to decide whether the invoices are left alone.
    lines->InSoJournalPosting = c.inJournalPosting;
    lines->Delete();
    EXPECT_EQ(Count(IDTABLEGLPOSTEDJOURNALHEAD), c.ledgerJournalsLeft);
    const int32_t expected = c.invoicesCleared ? 0 : ledgerJournal;
    EXPECT_EQ(InvoiceJournals(kInvoice), (std::vector<int32_t>{expected, expected}));
    // Invoice 501 keeps its id even when the ledger journal itself has been deleted: the marks are
    // cleared by invoice number, not by journal id.
    EXPECT_EQ(InvoiceJournals(kOtherInvoice), std::vector<int32_t>{ledgerJournal});
    auto heads = database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY");
    if (c.invoicesCleared) {
      EXPECT_EQ(heads->vqFieldByName(u"LedgerVoucher")->GetAsString(), u"");
    }
    // Put the invoices back for the next case.
    for (heads->First(); !heads->Eof(); heads->Next()) {
      heads->Edit();
      heads->vqFieldByName(u"GLPostedJournalId")->SetAsInteger(ledgerJournal);
      heads->Post();
    }
    if (Count(IDTABLEGLPOSTEDJOURNALHEAD) == 0) {
      auto journals = database->Factory(IDTABLEGLPOSTEDJOURNALHEAD, u"COMPANY");
      journals->Insert();
      // The journal is put back under its old id, since the heads refer to that id and the next
      // cases compare with it.
      journals->vqFieldByName(u"RecordId")->SetAsInteger(ledgerJournal);
      journals->Post();
    }
  }
}

TEST_F(SalesJournals, ALineShowsItsInvoicesHeadFieldsAndNoneForAnUnknownInvoice) {
  auto lines = std::make_unique<TTableSOJournalLine>();
  lines->SetDatabase(database.get());
  // Has to come before Open, so the table is built by hand here. Once the table is open the choice
  // is fixed, and the call below that tries to change it is refused.
  lines->SetDoActivateSoHeadFields(true);
  lines->Open();
  EXPECT_EQ(RaisedMessage([&] { lines->SetDoActivateSoHeadFields(false); }),
            u"Error _TTableSOJournalLine.ActivateSoHeadFields");
  lines->Insert();
  Fill(*lines, {{u"HeadId", u"1"}, {u"InvoiceNumber", IntToStr(kOtherInvoice)}});
  lines->Post();
  lines->Insert();
  // No posted head has the number 999, so this line must be stored all the same but show empty
  // head fields.
  Fill(*lines, {{u"HeadId", u"1"}, {u"SequenceNumber", u"2"}, {u"InvoiceNumber", u"999"}});
  lines->Post();

  for (lines->First(); !lines->Eof(); lines->Next()) {
    const bool known = lines->Obj()->InvoiceNumber()->GetAsInteger() == kOtherInvoice;
    SCOPED_TRACE(known ? "known invoice" : "unknown invoice");
    EXPECT_EQ(Trim(lines->vqFieldByName(u"SoHead_Customer", true)->GetAsString()),
              known ? u"300" : u"");
    EXPECT_EQ(lines->vqFieldByName(u"SoHead_CName", true)->GetAsString(), known ? u"Jón" : u"");
    // A record id other than 0 tells that the head was found, which separates an unknown invoice
    // from one with empty fields.
    EXPECT_EQ(lines->SoHeadId()->GetAsInteger() != 0, known);
  }
  // Not every field of the head is shown on the line: the ledger voucher has no counterpart, and
  // the search for it gives null.
  EXPECT_EQ(lines->vqFindField(u"SoHead_LedgerVoucher"), nullptr);
}

TEST_F(SalesJournals, AnOpenHeadTakesItsLinesAndBatchRowsAndNoOtherJournals) {
  auto heads = Open<TTableSOJournalHead>();
  const int32_t kept = AddRaw(IDTABLESOJOURNALHEAD, {{u"Code", u"A"}});
  const int32_t gone = AddRaw(IDTABLESOJOURNALHEAD, {{u"Code", u"B"}});
  // Both journals get a line and a batch row, so the counts of 1 further down show that the delete
  // took one journal's rows and left the other's.
  for (int32_t head : {kept, gone}) {
    AddRaw(IDTABLESOJOURNALLINE, {{u"HeadId", IntToStr(head)}, {u"InvoiceNumber", u"9"}});
    AddRaw(IDTABLESOBATCH, {{u"HeadId", IntToStr(head)}, {u"LedgerCode", u"S"}});
  }
  ASSERT_TRUE(heads->Findkey({Variant::Integer(gone)}));
  heads->Delete();
  EXPECT_EQ(Count(IDTABLESOJOURNALHEAD), 1);
  EXPECT_EQ(Count(IDTABLESOJOURNALLINE), 1);
  EXPECT_EQ(Count(IDTABLESOBATCH), 1);
  String unchanged = u"kept";
  // A refusal from CanDelete does not have to come with a reason: the text passed in must come
  // back as it was.
  EXPECT_FALSE(heads->CanDelete(unchanged));
  EXPECT_EQ(unchanged, u"kept");
}

// Deleting a posted head reaches into several tables. If a later step fails, the earlier ones must
// be undone, or a journal would stay behind without its link or lines.
TEST_F(SalesJournals, APostedHeadTakesItsLinesAndLinkAndAFailedDeleteKeepsThemAll) {
  auto heads = Open<TTableSOPostedJournalHead>();
  heads->Insert();
  Fill(*heads, {{u"Code", u"P"}, {u"GLPostedJournalId", IntToStr(ledgerJournal)}});
  heads->Post();
  heads->CreateOracleLink();
  const int32_t head = heads->Obj()->RecordId()->GetAsInteger();
  AddRaw(IDTABLESOPOSTEDJOURNALLINE, {{u"HeadId", IntToStr(head)},
                                      {u"InvoiceNumber", IntToStr(kInvoice)}});
  // The ledger journal's attachment lies in a file this company lacks: its delete fails after
  // the link is gone.
  AddRaw(IDTABLEGEFILELINKS, {{u"TableId", IntToStr(IDTABLEGLPOSTEDJOURNALHEAD)},
                              {u"TableRecordId", IntToStr(ledgerJournal)}});
  // The delete has to raise an error, and the checks that follow find the link, the head, its
  // line, the ledger journal and the marks on both invoice heads as they were.
  EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
  EXPECT_TRUE(heads->OracleLinkExists());
  EXPECT_EQ(Count(IDTABLESOPOSTEDJOURNALHEAD), 1);
  EXPECT_EQ(Count(IDTABLESOPOSTEDJOURNALLINE), 1);
  EXPECT_EQ(Count(IDTABLEGLPOSTEDJOURNALHEAD), 1);
  EXPECT_EQ(InvoiceJournals(kInvoice), (std::vector<int32_t>{ledgerJournal, ledgerJournal}));

  // With the attachment row gone the obstacle is removed, and the same delete is expected to go
  // through.
  auto attachments = database->Factory(IDTABLEGEFILELINKS, u"COMPANY");
  attachments->First();
  attachments->Delete();
  // The head is looked up again so that the second delete is sure to stand on it after the failed
  // one.
  ASSERT_TRUE(heads->Findkey({Variant::Integer(head)}));
  heads->Delete();
  EXPECT_FALSE(heads->OracleLinkExists());
  EXPECT_EQ(Count(IDTABLESOPOSTEDJOURNALHEAD), 0);
  EXPECT_EQ(Count(IDTABLESOPOSTEDJOURNALLINE), 0);
  EXPECT_EQ(Count(IDTABLEGLPOSTEDJOURNALHEAD), 0);
}

// A new line makes the marks of an open journal out of date, so they are cleared; a posted journal
// keeps them.
TEST_F(SalesJournals, ANewLineClearsTheCheckedAndPrintedMarksOfAnOpenJournalOnly) {
  for (bool posted : {false, true}) {
    SCOPED_TRACE(posted ? "posted" : "open");
    std::unique_ptr<TTableSOJournalHead> heads;
    std::unique_ptr<TTableSOJournalLine> lines;
    if (posted) {
      heads = Open<TTableSOPostedJournalHead>();
      lines = Open<TTableSOPostedJournalLine>();
    } else {
      heads = Open<TTableSOJournalHead>();
      lines = Open<TTableSOJournalLine>();
    }
    heads->Insert();
    Fill(*heads, {{u"Code", u"C"}, {u"Checked", u"True"}, {u"Printed", u"True"}});
    heads->Post();
    lines->ActiveMaster(heads.get(), true);
    // Set for both kinds, so the difference in the result comes from the kind of journal and not
    // from this flag.
    lines->InSoJournalPosting = true;
    lines->Insert();
    lines->Obj()->InvoiceNumber()->SetAsInteger(kInvoice);
    lines->Post();
    // The expected value is the loop variable itself: false for the open journal, whose marks are
    // cleared, and true for the posted one.
    EXPECT_EQ(heads->Obj()->Checked()->GetAsBoolean(), posted);
    EXPECT_EQ(heads->Obj()->Printed()->GetAsBoolean(), posted);
    // The line table lets go of its head table before either of them is destroyed.
    lines->ActiveMaster(nullptr, false);
  }
}

// A journal head copied for new lines keeps the values it was given but not the fixed fields of
// the row it was copied from, and numbers its lines from 1.
TEST_F(SalesJournals, AHeadCopiedForNewLinesStartsItsLineNumbersAgain) {
  auto source = Open<TTableSOJournalHead>();
  source->Insert();
  Fill(*source, {{u"Code", u"A"}, {u"Description", u"Mars"}});
  source->Post();
  auto heads = Open<TTableSOJournalHead>();
  heads->Insert();
  heads->AssignValues(*source, -1);
  // The counter and the creator are given values first, so that the checks below show them being
  // reset and not merely empty from the start.
  SetHeadLineNextSeqNumber(*heads->FixedFiller(), 7);
  heads->RecordCreator()->SetAsString(u"ANNA");
  heads->ClearHeadForInsertLines(true);
  // The counter holds the next number to hand out, so 1 and not 0 is its starting value.
  EXPECT_EQ(HeadLineNextSeqNumber(*heads->FixedFiller()), 1u);
  EXPECT_EQ(heads->RecordCreator()->GetAsString(), u"");
  // The description is an ordinary field copied from the source, and it must survive the clearing
  // that resets the fixed fields.
  EXPECT_EQ(heads->Obj()->Description()->GetAsString(), u"Mars");
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
