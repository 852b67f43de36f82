// The sample's open purchase invoices on the upgraded company, through the invoice classes: each
// head and its lines validated for booking give the messages worked out by hand; a head whose
// text is edited keeps its lines, one whose due date changes rewrites them; the head from a UBL
// message goes with its lines and puts the message back to received; and a head becomes a
// vendor ledger row and a journal line on the account of its vendor's ledger code.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gl_records.h"
#include "support/collected_validation.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/gl/journal_line_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using sample::kSampleOpenInvoiceHead;

// The year fixes follow the company's period 2024 with 2025; the invoices' other rows stay.
const bool kNextPeriod = RegisterExpectedChanges({
    {.table = u"GEPERIOD",
     .changed = {},
     .added = {{{u"PeriodId", u"2025"}, {u"FromDate", u"01.01.2025"}, {u"ToDate", u"31.12.2025"}}},
     .removed = {}},
});

// Each entry names rows by one field value and the number of them that must come through. Codes
// are given as stored, right-justified to twelve characters: "       MINNI" is seven blanks and
// five letters. The two last entries are the vendor's six heads and their eleven lines, which the
// tests below read.
TEST(SampleInvoiceHeadData, TheRowsTheInvoicesReadComeThroughTheUpgrade) {
  const struct {
    const char16_t *table, *field, *value;
    size_t rows;
  } kept[] = {
      {u"GLACCNTS", u"Number", u"2410", 1},        {u"GLACCNTS", u"Number", u"4090", 1},
      {u"APVEND", u"Number", u"      SAMTHR", 1},  {u"GEEMPL", u"Name", u"Samthykkjandi reikninga", 3},
      {u"PJJOB", u"Number", u"RVERK1", 1},         {u"GEPERIOD", u"PeriodId", u"2024", 1},
      {u"GECTRLN", u"Key", u"AP-APPROVEDBYCOUNT", 1}, {u"GEUBLHE", u"RecordId", u"15821", 1},
      {u"GEUBLLN", u"HeadId", u"15821", 1},        {u"APPIHEAD", u"RecordId", u"15811", 1},
      {u"APIHEAD", u"Vendor", u"       MINNI", 6}, {u"APILINE", u"Vendor", u"       MINNI", 11},
  };
  for (const auto& k : kept) {
    SCOPED_TRACE(ToUtf8(k.table));
    ExpectRowsKept(k.table, k.field, k.value, k.rows);
  }
}

// What a table's Validate reports: each message without the value it names, and the warnings.
struct Reported {
  std::vector<String> messages, warnings;
};

// Works for heads and lines alike, as both are passed as a TvqTable. Messages arrive through the
// table's event and warnings through the list given to Validate; neither makes the test fail here,
// so the caller compares both.
Reported ValidateForBooking(TvqDatabase& database, TvqTable& table) {
  Reported reported;
  // An empty handler takes the place of showing the error, so a row that fails validation is only
  // reported back.
  database.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
    // The assignment replaces what an earlier call left, so the result holds the messages of the
    // last text thrown, split by CollectedMessages.
    reported.messages = CollectedMessages(text);
  };
  StringList warnings;
  table.Validate(&warnings);
  // The handler captures the local result by reference. It must be taken off before the function
  // returns, or a later Validate on the same table would write to a variable that is gone.
  table.OnThrowValidateMessage = nullptr;
  database.OnShowValidateErrorEvent = nullptr;
  for (int i = 0; i < warnings.Count(); ++i) reported.warnings.push_back(warnings[i]);
  return reported;
}

// Makes one string of a list so that a failed comparison prints readable text. The bar follows
// every text: two messages give "a|b|", no message gives "", and a single empty message still
// shows as "|".
std::string Joined(const std::vector<String>& texts) {
  std::string joined;
  for (const String& text : texts) joined += ToUtf8(text) + "|";
  return joined;
}

// Texts without the blanks of right-justified codes.
String Text(TvqField* field) { return Trim(field->GetAsString()); }

// googletest builds a new fixture for each test, so every test asks for its own company copy and
// opens its own tables; edits and deletes here are not carried over through these members.
class SampleInvoiceHeadRows : public testing::Test {
 protected:
  SampleInvoiceHeadRows() {
    ConnectToCompany(forn, copy, u"FORN");
    heads = forn.Factory<TTableAPInvoiceHead>();
    lines = forn.Factory<TTableAPInvoiceLine>();
  }
  // Moves the shared heads table to one record through index 0, which is keyed on the record id.
  // ASSERT_TRUE needs a void function and leaves only this helper, so after a miss the calling
  // test goes on with the failure recorded.
  void FindHead(int32_t recordId) {
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(recordId)})) << recordId;
  }
  // The head's lines as "text due-date;".
  String InvoiceLines(int32_t headId) {
    // A separate plain table reads the stored rows, so the position and range of the fixture's own
    // lines table are left alone, even while it is linked to heads.
    auto plain = forn.Factory(IDTABLEAPINVOICELINE, u"COMPANY");
    plain->SetIndexNumber(0);
    // The same value as both ends limits the walk to one head's lines. A head without lines, or
    // one that has been deleted, gives an empty text.
    plain->SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
    String text;
    for (plain->First(); !plain->Eof(); plain->Next()) {
      // The due date is written as the whole number of its packed date. Expected texts are built
      // with the same cast of PackDateRec, so both sides agree without any date formatting.
      text += plain->vqFieldByName(u"Text")->GetAsString() + u" " +
              IntToStr(static_cast<int32_t>(plain->vqFieldByName(u"DueDate")->GetAsDate())) + u";";
    }
    return text;
  }

  // The order of these members matters: the copy must exist before the database connects to it,
  // and the database before it makes the tables. Destruction runs the other way, so the tables go
  // before the database and the copy last.
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  std::unique_ptr<TTableAPInvoiceHead> heads;
  std::unique_ptr<TTableAPInvoiceLine> lines;
};

TEST_F(SampleInvoiceHeadRows, EachHeadAndItsLinesValidatedForBooking) {
  const std::vector<String> none;
  const String jobNotStarted = u"Óleyfilegt að skrá á verk með stöðu \"Ekki hafið\"";
  const String noCustomerLedger = u"Vantar að tilgreina bókunarflokk fyrir skuldunaut";
  const String closedMonth = u"Mánuður er lokaður samkvæmt bókhaldstímabili";
  // The outer size of lines is also the expected number of lines: {none} is one line without
  // messages, {none, none} two such lines. The countered credit note has three, of which the first
  // gives two messages, the second one and the third none.
  const struct {
    int32_t headId;
    std::vector<String> messages, warnings;
    std::vector<std::vector<String>> lines;  // in sequence order
  } cases[] = {
      {kSampleOpenInvoiceHead, none, none, {none}},
      {sample::kSampleApprovalInvoiceHead,
       {u"Reikningur er ekki samþykktur af samþykkjanda 2", u"Samþykkjandi 2 er ekki til",
        u"Samþykkjanda 3 vantar"},
       {u"Kom úr samþykkt er ekki tilgreint hjá samþykkjanda 2",
        u"Fór í samþykkt er ekki tilgreint hjá samþykkjanda 3",
        u"Kom úr samþykkt er ekki tilgreint hjá samþykkjanda 3"},
       {none, none}},
      // The job request's job has not started; the job line's own job has.
      {sample::kSampleReceiptInvoiceHead, none, none, {none, {jobNotStarted}}},
      {sample::kSampleUblInvoiceHead, none, none, {none, none}},
      {sample::kSampleCounteredCreditNote,
       none,
       none,
       {{u"Skuldajöfnun má ekki bóka með kredit reikningi", noCustomerLedger},
        {noCustomerLedger},
        none}},
      {sample::kSampleOpenCreditNote, {closedMonth}, {u"Mótreikningur er ekki tilgreindur"},
       {{closedMonth}}},
      // 150 krónur short in the ledger (no rounding account) and one euro short in the lines.
      {sample::kSampleForeignInvoiceHead,
       {u"Bókhaldslykil fyrir afrúning má ekki vanta",
        u"Mismunur á erlendri upphæð reiknings og línum sem bókast í fjárhag 1",
        u"Reikningsupphæð sem er skráð í haus reiknings, stemmir ekki við summu reikningslína"},
       none,
       {none, {u"Lokað fyrir bókun á bókhaldslykil"}}},
  };
  // With lines linked as the detail, finding a head also decides which lines the inner loop walks.
  // Both tables need the booking flag, since each is validated on its own.
  heads->ActiveDetail(lines.get());
  heads->SetValidateForInvoiceBooking(true);
  lines->SetValidateForInvoiceBooking(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headId);
    FindHead(c.headId);
    const Reported head = ValidateForBooking(forn, *heads);
    EXPECT_EQ(Joined(head.messages), Joined(c.messages));
    EXPECT_EQ(Joined(head.warnings), Joined(c.warnings));
    size_t line = 0;
    for (lines->First(); !lines->Eof(); lines->Next(), ++line) {
      SCOPED_TRACE(line + 1);
      // Stops the test at a line too many before c.lines is indexed past its end; the check after
      // the loop catches a line too few.
      ASSERT_LT(line, c.lines.size());
      // Only the messages of a line are compared; warnings it gives are dropped.
      EXPECT_EQ(Joined(ValidateForBooking(forn, *lines).messages), Joined(c.lines[line]));
    }
    EXPECT_EQ(line, c.lines.size());
  }
  // Unlinked while both tables exist, because lines is declared after heads and is therefore
  // destroyed first.
  heads->ActiveDetail(nullptr);
}

TEST_F(SampleInvoiceHeadRows, AnEditedHeadKeepsOrRewritesItsLines) {
  const String dueDate = IntToStr(static_cast<int32_t>(PackDateRec(2024, 7, 10)));
  EXPECT_EQ(ToUtf8(InvoiceLines(kSampleOpenInvoiceHead)), ToUtf8(u"Vorur " + dueDate + u";"));
  heads->ActiveDetail(lines.get());
  FindHead(kSampleOpenInvoiceHead);
  heads->Edit();
  heads->Obj()->Text()->SetAsString(u"Kaup breytt");
  heads->Post();
  // The head now reads "Kaup breytt", yet its line still reads "Vorur" with 10 July: a new head
  // text does not reach the lines.
  EXPECT_EQ(ToUtf8(InvoiceLines(kSampleOpenInvoiceHead)), ToUtf8(u"Vorur " + dueDate + u";"));
  // Every line type is rewritten with the head's new due date.
  const String august = IntToStr(static_cast<int32_t>(PackDateRec(2024, 8, 1)));
  const struct {
    int32_t headId;
    String lines;
  } cases[] = {
      {kSampleOpenInvoiceHead, u"Vorur " + august + u";"},
      {sample::kSampleApprovalInvoiceHead, u"Vorur " + august + u";Innborgun " + august + u";"},
      {sample::kSampleReceiptInvoiceHead,
       u"Efni i verk " + august + u";Efni i verkbeidni " + august + u";"},
      {sample::kSampleUblInvoiceHead, u"Taeki " + august + u";Framsal " + august + u";"},
      {sample::kSampleCounteredCreditNote, u"Skuldajofnun " + august + u";Vidskiptavinur " +
                                               august + u";Vorur " + august + u";"},
  };
  // The first case is the head edited above, so its due date goes from 10 July to 1 August on a
  // row that has already been posted once. Line texts stay as they were in every case; only the
  // date differs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headId);
    FindHead(c.headId);
    heads->Edit();
    heads->Obj()->DueDate()->SetAsDate(PackDateRec(2024, 8, 1));
    heads->Post();
    EXPECT_EQ(ToUtf8(InvoiceLines(c.headId)), ToUtf8(c.lines));
  }
  heads->ActiveDetail(nullptr);
}

TEST_F(SampleInvoiceHeadRows, TheUblHeadGoesAndItsMessageIsReceivedAgain) {
  auto messages = forn.Factory(IDTABLEGEUBLHEAD, u"COMPANY");
  messages->SetIndexNumber(0);
  // Findkey runs on each call, so the row is fetched again after the delete, which is made through
  // another table object.
  const auto status = [&] {
    EXPECT_TRUE(messages->Findkey({Variant::Integer(sample::kSampleInvoiceUblMessage)}));
    return messages->vqFieldByName(u"MessageProcessStatus")->GetAsInteger();
  };
  EXPECT_EQ(status(), 1);
  FindHead(sample::kSampleUblInvoiceHead);
  String refusal;
  // The delete goes ahead only if CanDelete agrees; otherwise the refusal text is printed and the
  // test ends. No detail table is linked here, so the removal of the lines rests on the head's own
  // Delete.
  ASSERT_TRUE(heads->CanDelete(refusal)) << ToUtf8(refusal);
  heads->Delete();
  heads->SetIndexNumber(0);
  EXPECT_FALSE(heads->Findkey({Variant::Integer(sample::kSampleUblInvoiceHead)}));
  EXPECT_EQ(ToUtf8(InvoiceLines(sample::kSampleUblInvoiceHead)), "");
  EXPECT_EQ(status(), 0);
  // The other heads and their lines stay.
  EXPECT_EQ(ToUtf8(InvoiceLines(sample::kSampleReceiptInvoiceHead)).empty(), false);
}

TEST_F(SampleInvoiceHeadRows, TheGoodsReceiptHeadWithLinesIsNotDeletedWhenReceiptsBookToFinance) {
  constexpr int32_t kBookAllTheWayToFinance = 17985;
  // The setting must be in place before CanDelete is asked, as the refusal expected below depends
  // on it.
  forn.SetGeCtrlNumber(kBookAllTheWayToFinance, 1);
  forn.ClearStoreValue();
  FindHead(sample::kSampleReceiptInvoiceHead);
  String refusal;
  EXPECT_FALSE(heads->CanDelete(refusal));
  EXPECT_EQ(ToUtf8(refusal), "Þessi reikningur tengist vörumótt0ku 55 og því má ekki fella hann.");
}

TEST_F(SampleInvoiceHeadRows, AnInvoiceAndACreditNoteBecomeLedgerRows) {
  // The two cases mirror each other: the invoice gives -1000 with "1", the credit note 1000 with
  // "0", and the journal line carries the same sign and flag as the ledger row.
  const struct {
    int32_t headId;
    const char *debCred, *curAmount, *recordType, *voucher, *journalDebCred;
  } cases[] = {{kSampleOpenInvoiceHead, "1", "-1000", "2", "88", "1"},
               {sample::kSampleOpenCreditNote, "0", "1000", "3", "93", "0"}};
  auto ledger = forn.Factory<TTableAPTrans>();
  auto journal = forn.Factory<TTableGLJournalLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headId);
    FindHead(c.headId);
    // AssignTo fills a row that is being inserted, so Insert comes first. Cancel then drops the
    // row: nothing is posted, and the next case starts from a new one.
    ledger->Insert();
    heads->AssignTo(*ledger->Obj());
    const APTransObject& row = *ledger->Obj();
    EXPECT_EQ(ToUtf8(Text(row.DebCred())), c.debCred);
    EXPECT_EQ(ToUtf8(Text(row.CurAmount())), c.curAmount);
    EXPECT_EQ(ToUtf8(Text(row.APRecordType())), c.recordType);
    EXPECT_EQ(ToUtf8(Text(row.Origin())), "9");
    EXPECT_EQ(ToUtf8(Text(row.LedgerAccount())), "2410");
    EXPECT_EQ(ToUtf8(Text(row.Voucher())), c.voucher);
    EXPECT_EQ(row.HeadId()->GetAsInteger(), c.headId);
    ledger->Cancel();
    journal->Insert();
    heads->AssignTo(*journal->Obj());
    const GLJournalLineObject& line = *journal->Obj();
    EXPECT_EQ(ToUtf8(Text(line.Account())), "2410");
    // The vendor is stored with leading blanks, which Text trims before the comparison. The vendor
    // goes to the sub-account and the ledger code's account to the account.
    EXPECT_EQ(ToUtf8(Text(line.SubAccount())), "MINNI");
    EXPECT_EQ(ToUtf8(Text(line.CurAmount())), c.curAmount);
    EXPECT_EQ(ToUtf8(Text(line.DebCred())), c.journalDebCred);
    EXPECT_EQ(ToUtf8(Text(line.PostOriginCode())), "1");
    EXPECT_EQ(line.MiscTransRecordId()->GetAsInteger(), c.headId);
    journal->Cancel();
  }
  // The loop ends on the credit note, so the invoice has to be found again before its dimension is
  // checked.
  FindHead(kSampleOpenInvoiceHead);
  ledger->Insert();
  heads->AssignTo(*ledger->Obj());
  EXPECT_EQ(ToUtf8(Text(ledger->Obj()->Dim1())), "D40");
  ledger->Cancel();
}

}  // namespace
}  // namespace brennic::test
