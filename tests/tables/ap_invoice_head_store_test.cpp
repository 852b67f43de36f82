// Storing and deleting a purchase invoice head with its memo, lines, links and e-document
// message, the goods-receipt delete guard, and the ledger records posting makes of a head.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "companydb/generated/ge_tables.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "records/definitions/generated/gl_records.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap_invoice_heads_fixture.h"
#include "tables/gl/journal_line_table.h"

namespace brennic::test {
namespace {

// Checks what storing, deleting and converting a purchase invoice head does to the data around it.
// The fixture keeps one head table open for the whole test, and StoreHead leaves it on the row
// just stored, so a case can edit, delete or convert that row directly. Results are read through
// separate table objects, which see what reached the files and do not move the head cursor. Cases
// in a table share one database and one head table, so a case that switches on a control or a mode
// has to switch it off again.
constexpr int32_t kCtrlBookAllTheWayToFinance = 17985;
constexpr int32_t kDescriptionMemo = 401;
// Two different days, so a line that took over the changed due date can be told from one that did
// not.
const int32_t kJune = static_cast<int32_t>(PackDateRec(2024, 6, 1));
const int32_t kJuly = static_cast<int32_t>(PackDateRec(2024, 7, 1));

// Prepares two vendors: V1 with ledger code L1, which leads to account 2000 and dimension D3, and
// V2 without a ledger code, for the case where no payables account can be found. The heads are
// opened last, when vendors and codes are in place.
class APInvoiceHeadStore : public APInvoiceHeadsTest {
 protected:
  APInvoiceHeadStore() {
    Add(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", S(u"L1")},
                               {u"LedgerAccount", S(u"2000")},
                               {u"LedgerDim1", S(u"D3")}});
    AddVendor(u"V1", {{u"LedgerCode", S(u"L1")}});
    AddVendor(u"V2", {});
    heads = OpenHeads();
  }

  // A stored head of the vendor with the values (no reactions), and its lines' amounts.
  int32_t StoreHead(const char16_t* vendor, const Row& values,
                    std::initializer_list<double> lineAmounts = {}) {
    heads->Insert();
    heads->AssignValueNoChangeEvent(heads->Obj()->Vendor(), Variant::Str(Right12(vendor)));
    for (const auto& [field, value] : values) {
      // Without reactions the head holds just the values listed, and what differs afterwards is
      // the work of Post.
      heads->AssignValueNoChangeEvent(heads->vqFieldByName(field), value);
    }
    heads->Post();
    // Read after Post, when the head is stored, because the lines need its id as their key.
    const int32_t id = heads->Obj()->RecordId()->GetAsInteger();
    auto lines = database->Factory(IDTABLEAPINVOICELINE, u"COMPANY");
    for (double amount : lineAmounts) {
      // The amount doubles as the sequence number, so the lines of one head need different
      // amounts, such as 10 and 20.
      InsertRowInto(*lines, {{u"HeadId", I(id)}, {u"SequenceNumber", D(amount)},
                             {u"CurAmount", D(amount)}, {u"Text", S(u"Lína")}});
    }
    return id;
  }
  int32_t CountRows(int32_t tableId, int32_t index, const std::vector<Variant>& key) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(index);
    // The same key as both ends of the range keeps the rows that match it. It may be just the
    // leading part of the index, as with the head id for lines.
    table->SetRange(key, key);
    int32_t count = 0;
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }
  int32_t Lines(int32_t headId) { return CountRows(IDTABLEAPINVOICELINE, 0, {I(headId)}); }
  String FirstLineDueDate(int32_t headId) {
    auto lines = database->Factory(IDTABLEAPINVOICELINE, u"COMPANY");
    lines->SetIndexNumber(0);
    lines->SetRange({I(headId)}, {I(headId)});
    // Reads the row without an end check, so the head must have at least one line.
    lines->First();
    return Value(*lines->vqFieldByName(u"DueDate"));
  }
  // Edits a stored head with one line (its due date 0) while its lines are attached; the line's
  // due date afterwards.
  String EditWithLines(const std::function<void()>& edit) {
    const int32_t id = StoreHead(u"V1", {{u"DueDate", I(kJune)}}, {100});
    auto lines = database->Factory<TTableAPInvoiceLine>();
    // The lines must be attached before the head is edited, since Post rewrites them through this
    // link. The head is then looked up again, so the edit starts from the stored row.
    heads->ActiveDetail(lines.get());
    FindHead(id);
    heads->Edit();
    edit();
    heads->Post();
    // The line table is local while heads lives on, so the pointer has to be taken back before
    // this function returns.
    heads->ActiveDetail(nullptr);
    return FirstLineDueDate(id);
  }
  bool FindHead(int32_t id) {
    heads->SetIndexNumber(0);
    return heads->Findkey({I(id)});
  }
  // The caller gets the record id, which it puts in OriginRecordId to tie a head to the message.
  int32_t AddMessage(int32_t status) {
    return InsertRowInto(*database->Factory(IDTABLEGEUBLHEAD,
                                            u"COMPANY"),
                         {{u"MessageProcessStatus", I(status)}, {u"MessageDestination", I(2)}});
  }
  String MessageStatus(int32_t id) {
    auto messages = database->Factory(IDTABLEGEUBLHEAD, u"COMPANY");
    messages->SetIndexNumber(0);
    // A missing message gives a word no status can produce, so a deleted message is not mistaken
    // for an unchanged one.
    if (!messages->Findkey({I(id)})) return u"none";
    return Value(*messages->vqFieldByName(u"MessageProcessStatus"));
  }

  // Shared by the cases of a test. A case must leave it outside insert and edit, ready for the
  // next StoreHead.
  std::unique_ptr<TTableAPInvoiceHead> heads;
};

// Each case acts on a head and tells what came of it.
TEST_F(APInvoiceHeadStore, StoringDeletingAndTheLedgerRecordsOfAHead) {
  const struct {
    const char* name;
    std::function<String()> act;
    String expected;
  } cases[] = {
      {"only the text changed: the lines keep what they carry",
       [&] { return EditWithLines([&] { heads->Obj()->Text()->SetAsString(u"Nýr texti"); }); },
       u"0"},
      {"the due date changed: the lines are rewritten with it",
       [&] {
         // The date is written without reactions, so the line's new date can come only from
         // storing the head.
         return EditWithLines(
             [&] { heads->AssignValueNoChangeEvent(heads->Obj()->DueDate(), I(kJuly)); });
       },
       IntToStr(kJuly)},
      {"a new local head gets its amount as currency amount and rate 1",
       [&] {
         // Currency amount and rate are stored as 0 and no currency is given. Post has to fill in
         // 500, 1 and ISK.
         StoreHead(u"V1", {{u"Amount", D(500)}, {u"CurAmount", D(0)}, {u"Exchange", D(0)}});
         return Value(*heads->Obj()->CurAmount()) + u" " + Value(*heads->Obj()->Exchange()) +
                u" " + Value(*heads->Obj()->CurrencyCode());
       },
       u"500 1 ISK"},
      {"a head from a message puts it back to received",
       [&] {
         // Status 2 differs from the 0 that a delete puts back, so the result shows whether the
         // message was touched.
         const int32_t message = AddMessage(2);
         StoreHead(u"V1", {{u"InvoiceOrigin", I(1)}, {u"OriginRecordId", I(message)}});
         heads->Delete();
         return MessageStatus(message);
       },
       u"0"},
      {"while posting the message keeps its status",
       [&] {
         const int32_t message = AddMessage(2);
         StoreHead(u"V1", {{u"InvoiceOrigin", I(1)}, {u"OriginRecordId", I(message)}});
         // The flag lives on the shared table. Left on, it would change the deletes in the cases
         // that follow.
         heads->SetInPosting(true);
         heads->Delete();
         heads->SetInPosting(false);
         return MessageStatus(message);
       },
       u"2"},
      {"a delete takes the memo and the lines",
       [&] {
         const int32_t id = StoreHead(u"V1", {}, {10, 20});
         database->InsertUpdateGeMemo(IDTABLEAPINVOICEHEAD, id, kDescriptionMemo, 0, u"Minnismiði",
                                      0, database.get());
         heads->Delete();
         // No lines and an empty memo together read "0 []".
         return IntToStr(Lines(id)) + u" [" +
                database->GetGeMemo(IDTABLEAPINVOICEHEAD, id, kDescriptionMemo, 0) + u"]";
       },
       u"0 []"},
      {"a goods-receipt invoice with lines may not go while booked all the way to finance",
       [&] {
         database->SetGeCtrlNumber(kCtrlBookAllTheWayToFinance, 1);
         const int32_t id = StoreHead(u"V1", {{u"POJournalFixedNumber", S(u"57")}}, {10});
         String text;
         // Asked twice, with and without the line. The first call fills the reason with receipt
         // number 57, and the second gets a string of its own so that this reason survives for the
         // comparison.
         const bool first = heads->CanDelete(text);
         auto lines = database->Factory(IDTABLEAPINVOICELINE, u"COMPANY");
         lines->SetIndexNumber(0);
         lines->SetRange({I(id)}, {I(id)});
         lines->First();
         // The head stays; its only line goes, and with it what blocked the delete.
         lines->Delete();
         String none;
         const bool second = heads->CanDelete(none);
         // Back to 0, since the control belongs to the database the cases share.
         database->SetGeCtrlNumber(kCtrlBookAllTheWayToFinance, 0);
         return String(first ? u"yes" : u"no") + u" " + (second ? u"yes" : u"no") + u" " + text;
       },
       u"no yes Þessi reikningur tengist vörumótt0ku 57 og því má ekki fella hann."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.act(), c.expected);
  }
}

// An invoice and a credit note of 1,000 as vendor ledger rows and journal lines.
TEST_F(APInvoiceHeadStore, AHeadBecomesAVendorLedgerRowAndAJournalLine) {
  // An invoice has DebCred 0 on the head and becomes a credit in the ledger: DebCred 1, amount
  // -1000, record type 2. A credit note turns this round: DebCred 0, amount 1000, record type 3.
  // The journal line takes the same sign and side.
  const struct {
    int32_t debCred;
    const char16_t *ledgerDebCred, *ledgerAmount, *recordType, *journalAmount, *journalDebCred;
  } cases[] = {{0, u"1", u"-1000", u"2", u"-1000", u"1"}, {1, u"0", u"1000", u"3", u"1000", u"0"}};
  auto ledger = database->Factory<TTableAPTrans>();
  auto journal = database->Factory<TTableGLJournalLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.debCred);
    // ApprovedStatus1 is 0, and the ledger row made from such a head is expected to be approved.
    StoreHead(u"V1", {{u"DebCred", I(c.debCred)}, {u"Amount", D(1000)}, {u"CurAmount", D(1000)},
                      {u"Voucher", S(u"77")}, {u"InvoiceDate", I(kJune)},
                      {u"ApprovedStatus1", I(0)}, {u"Dim2", S(u"")}});
    // The target must be in insert before AssignTo can fill it. Both targets are cancelled after
    // the checks, so no ledger or journal row is stored.
    ledger->Insert();
    heads->AssignTo(*ledger->Obj());
    const APTransObject& row = *ledger->Obj();
    EXPECT_EQ(Value(*row.DebCred()), c.ledgerDebCred);
    EXPECT_EQ(Value(*row.CurAmount()), c.ledgerAmount);
    EXPECT_EQ(Value(*row.APRecordType()), c.recordType);
    EXPECT_EQ(Value(*row.Origin()), u"9");
    // The absolute amount is 1000 in both cases, whatever the sign of CurAmount.
    EXPECT_EQ(Value(*row.ABSAmount()), u"1000");
    // Account and dimension are not on the head. They come by way of vendor V1 and its ledger code
    // L1.
    EXPECT_EQ(Value(*row.LedgerAccount()), u"2000");
    EXPECT_EQ(Value(*row.Dim1()), u"D3");
    EXPECT_EQ(Value(*row.Voucher()), u"77");
    EXPECT_TRUE(row.Approved()->GetAsBoolean());
    ledger->Cancel();
    journal->Insert();
    heads->AssignTo(*journal->Obj());
    const GLJournalLineObject& line = *journal->Obj();
    EXPECT_EQ(Value(*line.Account()), u"2000");
    EXPECT_EQ(Value(*line.SubAccount()), u"V1");
    EXPECT_EQ(Value(*line.CurAmount()), c.journalAmount);
    EXPECT_EQ(Value(*line.DebCred()), c.journalDebCred);
    EXPECT_EQ(Value(*line.PostOriginCode()), u"1");
    // The journal line keeps the head's record id, which leads back from the journal to the
    // invoice.
    EXPECT_EQ(line.MiscTransRecordId()->GetAsInteger(), heads->Obj()->RecordId()->GetAsInteger());
    journal->Cancel();
  }
  // Without a ledger code there is no payables account: the ledger row is refused by name,
  // the journal line keeps its account empty.
  StoreHead(u"V2", {{u"CurAmount", D(1000)}, {u"InvoiceNumber", S(u"R-2")}});
  ledger->Insert();
  try {
    // The message must name the vendor and the invoice number, here V2 and R-2. The added failure
    // catches the case where nothing is thrown.
    heads->AssignTo(*ledger->Obj());
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              u"Lánardrottinn V2 hefur engan bókunarflokk: reikningur R-2 fær ekki "
              u"lánardrottnafærslu.");
  }
  // The failed assignment leaves the table in insert, so the row is dropped here.
  ledger->Cancel();
  journal->Insert();
  heads->AssignTo(*journal->Obj());
  EXPECT_EQ(Value(*journal->Obj()->Account()), u"");
  journal->Cancel();
}

// A delete that fails on its way rolls back the memo and the lines it had removed already.
TEST_F(APInvoiceHeadStore, AFailedDeleteKeepsTheMemoAndTheLines) {
  // The origin fields make the delete look for a message, which is the step that is made to fail.
  const int32_t id = StoreHead(u"V1", {{u"InvoiceOrigin", I(1)}, {u"OriginRecordId", I(4)}},
                               {10, 20});
  database->InsertUpdateGeMemo(IDTABLEAPINVOICEHEAD, id, kDescriptionMemo, 0, u"Minnismiði", 0,
                               database.get());
  const String memo = database->GetGeMemo(IDTABLEAPINVOICEHEAD, id, kDescriptionMemo, 0);
  // An empty memo here would make the comparison at the end pass without proving anything.
  ASSERT_FALSE(memo.empty());
  // The message file is gone: putting the message back fails after the lines went.
  std::filesystem::remove(ToUtf8(installation.CompanyFolder(u"ALFA") + u"/GEUBLHE.DAT"));
  EXPECT_THROW(heads->Delete(), Exception);
  // Clears what the failed delete left on the table before the head is looked up again.
  heads->Cancel();
  EXPECT_TRUE(FindHead(id));
  // The lines are counted from the file, so 2 means the rollback reached the stored rows.
  EXPECT_EQ(Lines(id), 2);
  EXPECT_EQ(database->GetGeMemo(IDTABLEAPINVOICEHEAD, id, kDescriptionMemo, 0), memo);
}

// The invoice id a failed store drew stays drawn: the failed head is gone and the next head gets
// the number after it, a gap in the series and never a number given twice.
TEST_F(APInvoiceHeadStore, AnInvoiceIdDrawnForAFailedStoreIsNotGivenBack) {
  StoreHead(u"V1", {});
  const int32_t first = heads->Obj()->InvoiceId()->GetAsInteger();
  heads->Insert();
  heads->AssignValueNoChangeEvent(heads->Obj()->Vendor(), Variant::Str(Right12(u"V1")));
  String raised;
  {
    // Inserts are refused only while this object lives. The inner braces end that before the next
    // head is stored.
    const RefusedWrite refusal(0, RefusedWrite::Of::kInserts);
    raised = RaisedMessage([&] { heads->Post(); });
  }
  EXPECT_NE(raised, kNothingRaised);
  // The failed store has moved the series on by one, and the rollback does not move it back.
  EXPECT_EQ(database->GetGeNumbers(ap::kInvoiceIdSeries), first + 1);
  StoreHead(u"V2", {});
  EXPECT_EQ(heads->Obj()->InvoiceId()->GetAsInteger(), first + 2);
  auto stored = database->Factory(IDTABLEAPINVOICEHEAD, u"COMPANY");
  std::vector<int32_t> ids;
  for (stored->First(); !stored->Eof(); stored->Next()) {
    ids.push_back(stored->vqFieldByName(u"InvoiceId")->GetAsInteger());
  }
  // If the first head got 1, the failed one drew 2 and the next gets 3, so the file holds 1 and 3.
  EXPECT_EQ(ids, (std::vector<int32_t>{first, first + 2}));
}

}  // namespace
}  // namespace brennic::test
