// Removing a sales head over real files: its invoice's receivables transactions, the giro slip
// of a posted invoice, what the posting run leaves, and the rollback when a later step fails.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "support/sample/held_resource.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Values of Origin on a receivables transaction: an open head's invoice is looked for under 7 and
// a posted head's under 3, so the same invoice number can stand under both.
constexpr int32_t kOpenInvoice = 7, kPostedInvoice = 3;
constexpr auto kInvoiceDate = static_cast<int32_t>(PackDateRec(2024, 1, 5));

// Each test stores a head with AddHead, positions a table on it with OpenOn, deletes it and then
// counts what is left in the files around it. Cases within one test share those files, so each
// clears its leftovers before the next begins.
class SoHeadDelete : public PlannedTablesTest {
 protected:
  SoHeadDelete()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GEDEFREC", u"GEMEMO", u"SOHEAD",
                           u"SOLINE", u"SOPHEAD", u"SOPLINE", u"ARCUST", u"GESPERSN", u"SOHMISC",
                           u"GETASKS", u"USERS", u"INCPWH", u"GEFILELI", u"SOCLAIM", u"GELINKS",
                           u"ARTRANS", u"SORUPAY", u"SORUPPAY", u"SOPAAUTH", u"GEFILEDA", u"GEFILEPA",
                           u"GEMEMOHE", u"GEMEMOLI", u"ARGHEAD", u"ARGLINE", u"ARBSHEAD", u"ARBSLINE",
                           u"GEEDIOUT", u"ARCBAL", u"ARSETTLE", u"GEPERIOD", u"CURHEADS", u"GECURHE",
                           u"GEMD5HAS", u"INITEMS", u"INITMWH"}) {
    // C1 owns the heads. C2 exists to own a giro slip that carries the same number as C1's.
    AddBareCustomer(*database, u"C1");
    AddBareCustomer(*database, u"C2");
  }

  // An invoice number of 0 makes a head that has not been numbered yet. The date is the same for
  // every head, which lets a giro slip match or miss it by its own date.
  int32_t AddHead(int32_t tableId, int32_t invoiceNumber, int32_t giroNumber = 0) {
    return AddClassRow(tableId, {{u"SalesType", Variant::Integer(0)},
                                 {u"Customer", Variant::Str(u"C1")},
                                 {u"InvoiceNumber", Variant::Integer(invoiceNumber)},
                                 {u"InvoiceDate", Variant::Integer(kInvoiceDate)},
                                 {u"GiroNumber", Variant::Integer(giroNumber)}});
  }

  void AddTransaction(int32_t origin, int32_t invoiceNumber) {
    // As the posting writes them: the invoice's number is the row's head.
    AddPlainRow(IDTABLEARTRANSACTIONS, {{u"Origin", Variant::Integer(origin)},
                                 {u"HeadId", Variant::Integer(invoiceNumber)},
                                 {u"InvoiceNumber", Variant::Integer(invoiceNumber)},
                                 {u"Customer", Variant::Str(u"C1")}});
  }

  // "origin/number" of every receivables transaction, in record order.
  String Transactions() {
    // A new table is opened on each call, so the text shows what is stored and not what the
    // deleting table still holds. Every entry ends in a space, as the expected strings do.
    std::unique_ptr<TvqTable> trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    String text;
    for (trans->First(); !trans->Eof(); trans->Next()) {
      text += IntToStr(trans->vqFieldByName(u"Origin")->GetAsInteger()) + u"/" +
              IntToStr(trans->vqFieldByName(u"InvoiceNumber")->GetAsInteger()) + u" ";
    }
    return text;
  }

  int32_t Count(int32_t tableId) { return database->Factory(tableId, u"COMPANY")->GetRecordCount(); }

  template <class Heads>
  std::unique_ptr<Heads> OpenOn(int32_t recordId) {
    std::unique_ptr<Heads> heads = Open<Heads>();
    heads->SetIndexNumber(0);
    // The key is the bare record id, which is why index 0 is chosen first. EXPECT_TRUE does not
    // stop the test, so after a failed search the table is still returned, without being on the
    // wanted head.
    EXPECT_TRUE(heads->Findkey({Variant::Integer(recordId)}));
    return heads;
  }
};

TEST_F(SoHeadDelete, TakesOnlyTheReceivablesOfItsOwnInvoiceAndTable) {
  // Four transactions are stored each time: 7/5, 3/5, 7/6 and 7/0. Deleting open head 5 takes 7/5
  // and leaves "3/5 7/6 7/0 ", while posted head 5 takes 3/5 instead.
  const struct {
    const char* what;
    bool posted;
    int32_t invoiceNumber;
    const char16_t* left;
  } cases[] = {
      {"open head: origin 7 of its number", false, 5, u"3/5 7/6 7/0 "},
      {"posted head: origin 3 of its number", true, 5, u"7/5 7/6 7/0 "},
      {"open head without a number takes none", false, 0, u"7/5 3/5 7/6 7/0 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t origin : {kOpenInvoice, kPostedInvoice}) AddTransaction(origin, 5);
    AddTransaction(kOpenInvoice, 6);
    // A transaction numbered 0 would match an unnumbered head if its 0 were used as a search key.
    // It has to survive the third case.
    AddTransaction(kOpenInvoice, 0);
    if (c.posted) {
      // The table is a temporary and is closed at the end of this statement, before the counts
      // below open the file again.
      OpenOn<TTableSoPostedHead>(AddHead(IDTABLESOPOSTEDHEAD, c.invoiceNumber))->Delete();
      EXPECT_EQ(Count(IDTABLESOPOSTEDHEAD), 0);
    } else {
      OpenOn<TTableSoHead>(AddHead(IDTABLESOHEAD, c.invoiceNumber))->Delete();
      EXPECT_EQ(Count(IDTABLESOHEAD), 0);
    }
    EXPECT_EQ(Transactions(), c.left);
    std::unique_ptr<TvqTable> trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    // There is no Next in the loop, because Delete leaves the table on the following row; stepping
    // as well would skip every other row.
    for (trans->First(); !trans->Eof();) trans->Delete();
  }
}

TEST_F(SoHeadDelete, APostedInvoiceTakesItsGiroSlipOnlyWhenCustomerAndDateAreItsOwn) {
  // The giro number is 11 in every case and equals the head's, so the number alone is not enough.
  // One case changes the customer, another the date, and either difference keeps the slip together
  // with its line.
  const struct {
    const char* what;
    const char16_t* customer;
    int32_t date;
    int32_t heads, lines;  // giro rows left
  } cases[] = {
      {"its own slip goes with its lines", u"C1", kInvoiceDate, 0, 0},
      {"another customer's slip of that number stays", u"C2", kInvoiceDate, 1, 1},
      {"a slip of another date stays", u"C1", kInvoiceDate + 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t giro = AddClassRow(IDTABLEARGIROHEAD, {{u"Customer", Variant::Str(c.customer)},
                                                         {u"GiroNumber", Variant::Integer(11)},
                                                         {u"GiroDate", Variant::Integer(c.date)}});
    AddPlainRow(IDTABLEARGIROLINE, {{u"HeadId", Variant::Integer(giro)},
                                    {u"SequenceNumber", Variant::Integer(1)}});
    OpenOn<TTableSoPostedHead>(AddHead(IDTABLESOPOSTEDHEAD, 5, 11))->Delete();
    EXPECT_EQ(Count(IDTABLEARGIROHEAD), c.heads);
    EXPECT_EQ(Count(IDTABLEARGIROLINE), c.lines);
    // A slip that stayed would otherwise be counted again in the next case, giving 2 where 1 is
    // expected.
    for (int32_t id : {IDTABLEARGIROLINE, IDTABLEARGIROHEAD}) {
      std::unique_ptr<TvqTable> rows = database->Factory(id, u"COMPANY");
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
  }
}

// The EDI log names an invoice by its number as text; only a posted invoice's delete takes it.
TEST_F(SoHeadDelete, APostedInvoiceTakesItsEdiLogRowAndNoOther) {
  const struct {
    const char* what;
    bool posted;
    const char16_t* left;  // record numbers of the log rows after the delete
  } cases[] = {
      {"a posted invoice's row goes", true, u"6|15|"},
      {"an open invoice leaves its row", false, u"5|6|15|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 15 contains the digit 5, so a search that matched part of the text would take that row along
    // with the right one.
    for (const char16_t* number : {u"5", u"6", u"15"}) {
      AddClassRow(IDTABLEGEEDILOGOUT, {{u"TypeOfEDI", Variant::Integer(1)},
                                       {u"RecordNumber", Variant::Str(number)}});
    }
    if (c.posted) {
      OpenOn<TTableSoPostedHead>(AddHead(IDTABLESOPOSTEDHEAD, 5))->Delete();
    } else {
      OpenOn<TTableSoHead>(AddHead(IDTABLESOHEAD, 5))->Delete();
    }
    std::unique_ptr<TvqTable> log = database->Factory(IDTABLEGEEDILOGOUT, u"COMPANY");
    String left;
    for (log->First(); !log->Eof(); log->Next()) {
      // Trimmed so that padding in the text field does not enter the comparison.
      left += Trim(log->vqFieldByName(u"RecordNumber")->GetAsString()) + u"|";
    }
    EXPECT_EQ(left, c.left);
    for (log->First(); !log->Eof();) log->Delete();
  }
}

TEST_F(SoHeadDelete, AFailureWhileTheLinesGoLeavesTheReceivablesAndTheHead) {
  // The transaction carries the head's own origin and number, so a delete that succeeded would
  // take it. Finding it afterwards shows that the failure undid or prevented that step.
  AddTransaction(kOpenInvoice, 5);
  const int32_t head = AddHead(IDTABLESOHEAD, 5);
  AddPlainRow(IDTABLESOLINE, {{u"HeadId", Variant::Integer(head)},
                              {u"SequenceNumber", Variant::Integer(1)}});
  // The head is found before the line file is held, so the failure arises inside Delete and not
  // while the test prepares.
  std::unique_ptr<TTableSoHead> heads = OpenOn<TTableSoHead>(head);
  {
    // Another process has the line file to itself: the lines cannot be opened for the delete.
    HeldResource held =
        HoldOpenFile(installation.CompanyTableFile(u"ALFA", u"SOLINE"), HoldMode::kExclusive);
    EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
    // Released before the checks, because counting the lines opens the same file that is held
    // exclusively here.
    held.Release();
  }
  EXPECT_EQ(Transactions(), u"7/5 ");
  EXPECT_EQ(Count(IDTABLESOHEAD), 1);
  EXPECT_EQ(Count(IDTABLESOLINE), 1);
}

TEST_F(SoHeadDelete, ThePostingRunLeavesClaimsMiscRowsMemosAndFileLinksToItself) {
  const struct {
    const char* what;
    bool inPosting;
    int32_t left;  // claim, misc, memo and file-link rows of the head after its delete
  } cases[] = {{"an ordinary delete takes them", false, 0}, {"the posting run's keeps them", true, 4}};
  // The head gets one row in each of these four tables, so the sum after the delete is 0 when they
  // are taken and 4 when they are kept. A number in between would mean that the tables are not
  // treated alike.
  constexpr int32_t kSideTables[] = {IDTABLESOCLAIM, IDTABLESOHEADMISC, IDTABLEGEMEMO,
                                     IDTABLEGEFILELINKS};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t head = AddHead(IDTABLESOHEAD, 0);
    AddPlainRow(IDTABLESOCLAIM, {{u"HeadId", Variant::Integer(head)}});
    AddPlainRow(IDTABLESOHEADMISC, {{u"TableId", Variant::Integer(IDTABLESOHEAD)},
                                {u"HeadRecordId", Variant::Integer(head)},
                                {u"SequenceNumber", Variant::Integer(1)}});
    database->InsertUpdateGeMemo(IDTABLESOHEAD, head, 300, 0, u"Texti", 0, nullptr);
    AddPlainRow(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLESOHEAD)},
                                     {u"TableRecordId", Variant::Integer(head)}});
    std::unique_ptr<TTableSoHead> heads = OpenOn<TTableSoHead>(head);
    // Set on the table before Delete, which decides by it whether these rows go with the head.
    heads->InPosting = c.inPosting;
    heads->Delete();
    EXPECT_EQ(Count(IDTABLESOHEAD), 0);
    int32_t left = 0;
    for (int32_t id : kSideTables) left += Count(id);
    EXPECT_EQ(left, c.left);
    for (int32_t id : kSideTables) {
      std::unique_ptr<TvqTable> rows = database->Factory(id, u"COMPANY");
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
  }
}

// A ledger row's file is copied onto other heads as links pointing at the head's own link: the
// head's delete keeps the rows those copies read, and the last copy takes them with it.
TEST_F(SoHeadDelete, ItsFileLinksGoButTheContentACopyStillReadsStays) {
  const int32_t head = AddHead(IDTABLESOHEAD, 0);
  // Both links belong to the head and have content of their own. The copy below points at the
  // first, and nothing but the head uses the second.
  const int32_t shared =
      database->CreateGeFileLinkUrl(u"reikningur", u"https://skjol/r-1.pdf", IDTABLESOHEAD, head, 0);
  const int32_t alone =
      database->CreateGeFileLinkUrl(u"fylgiskjal", u"https://skjol/f-2.pdf", IDTABLESOHEAD, head, 0);
  // The copy is filed under another table's record and holds no content itself: FileDataLink leads
  // to the head's link, whose id the content is found by.
  const int32_t copy = AddPlainRow(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLEAPINVOICEHEAD)},
                                                        {u"TableRecordId", Variant::Integer(9)},
                                                        {u"FileId", Variant::Integer(1)},
                                                        {u"FileDataLink", Variant::Integer(shared)}});
  ASSERT_EQ(database->LoadFileLinkData(shared), u"https://skjol/r-1.pdf");

  OpenOn<TTableSoHead>(head)->Delete();
  EXPECT_EQ(Count(IDTABLEGEFILELINKS), 1);  // the copy's link alone
  // The link with this id is gone by now, yet its content can still be loaded by that id, which is
  // what keeps the copy readable.
  EXPECT_EQ(database->LoadFileLinkData(shared), u"https://skjol/r-1.pdf");
  // No other link points at this one, so its content went with the head.
  EXPECT_EQ(database->LoadFileLinkData(alone), u"");

  // The last link that reads the shared content is removed, and the data file has to end up empty,
  // with no content left that nothing refers to.
  database->DeleteGeFileLink(copy);
  EXPECT_EQ(Count(IDTABLEGEFILELINKS), 0);
  EXPECT_EQ(Count(IDTABLEGEFILEDATA), 0);
}

}  // namespace
}  // namespace brennic::test
