// Storing and deleting journal lines: the VAT, offset and exchange-difference lines that follow
// the line, what a failing companion line leaves, the links of new and renumbered lines, and the
// bank-service claim a deleted line paid.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "support/raised_message.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl_journal_line_store_fixture.h"
#include "tables/variant_short_forms.h"

namespace brennic {
namespace {

using test::D;
using test::I;
using test::LineValues;
using test::RaisedMessage;
using test::S;

class GLJournalLineStore : public test::GLJournalLineStoreTest {};

// Each case stores a line (and edits or deletes it) on a head of its own and lists every line the
// head then has.
TEST_F(GLJournalLineStore, TheCompanionLinesFollowTheLine) {
  const String withVat = u"+0 t0 4000 10000 | +1 t1 2710 2400";
  struct Case {
    const char* name;
    const char16_t* account;
    LineValues line;
    std::function<void()> then;
    String expected;
  } cases[] = {
      {"the account's VAT code splits the VAT off into its own line", u"4000", {}, nullptr, withVat},
      {"a code of 0 % writes no VAT line", u"4100", {}, nullptr, u"+0 t0 4100 12400"},
      {"a line without a VAT code on its account keeps its amount", u"2000",
       {{u"TaxCode", S(u"S")}}, nullptr, u"+0 t0 2000 12400"},
      // The search for 3500 lands on 4000, whose code S is no code of the line's account.
      {"an account without a row has no VAT code", u"3500", {}, nullptr, u"+0 t0 3500 12400"},
      {"an offset account writes the offset line", u"4000", {{u"OffsetAccount", S(u"2000")}},
       nullptr, withVat + u" | +2 t5 2000 -12400"},
      {"the offset account's VAT goes to the offset's own VAT line", u"4000",
       {{u"OffsetAccount", S(u"2001")}}, nullptr,
       withVat + u" | +2 t5 2001 -10000 | +3 t6 2710 -2400"},
      {"an edit recomputes the VAT and the offset line it looked up", u"4000",
       {{u"OffsetAccount", S(u"2000")}},
       [&] { EditLine({{u"CurAmount", D(6200)}, {u"Amount", D(6200)}, {u"InputAmount", D(6200)}}); },
       u"+0 t0 4000 5000 | +1 t1 2710 1200 | +2 t5 2000 -6200"},
      {"clearing the offset account deletes the offset line and its VAT line", u"4000",
       {{u"OffsetAccount", S(u"2001")}}, [&] { EditLine({{u"OffsetAccount", S(u"")}}); },
       withVat},
      {"an amount of 0 takes the VAT line away", u"4000", {},
       [&] { EditLine({{u"CurAmount", D(0)}, {u"Amount", D(0)}, {u"InputAmount", D(0)}}); }, u"+0 t0 4000 0"},
      {"an offset line writes no offset line; its VAT line is of the offset kind", u"4000",
       {{u"LineType", I(5)}, {u"OffsetAccount", S(u"2000")}}, nullptr,
       u"+0 t5 4000 10000 | +1 t6 2710 2400"},
      {"an exchange-difference line keeps its local amount", u"4000",
       {{u"LineType", I(7)}, {u"Amount", D(55)}, {u"CreateVSKRecord", Variant()}}, nullptr,
       u"+0 t7 4000 55"},
      {"deleting the line takes its VAT, offset and offset VAT lines", u"4000",
       {{u"OffsetAccount", S(u"2001")}},
       [&] {
         lines->First();
         lines->Delete();
       },
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead(0);
    LineValues values;
    for (const auto& value : c.line) {
      // An exchange-difference line is written by the store itself, without VAT.
      if (String(value.first) == u"CreateVSKRecord") {
        lines->CreateVSKRecord = false;
      } else {
        values.push_back(value);
      }
    }
    StoreLine(c.account, values);
    if (c.then) c.then();
    EXPECT_EQ(StoredLines(), c.expected);
  }
}

TEST_F(GLJournalLineStore, TheCompanionFlagsTellWhatTheStoreDid) {
  OpenHead(0);
  StoreLine(u"4000", {{u"OffsetAccount", S(u"2000")}});
  EXPECT_TRUE(lines->VSKRecordWasAdded);
  EXPECT_TRUE(lines->ExtraRecordWasAdded);
  EditLine({{u"OffsetAccount", S(u"2001")}});
  EXPECT_FALSE(lines->VSKRecordWasAdded);
  EXPECT_TRUE(lines->VSKRecordWasChanged);
  EXPECT_FALSE(lines->ExtraRecordWasAdded);
  EXPECT_TRUE(lines->ExtraRecordWasChanged);
  EditLine({{u"OffsetAccount", S(u"")}});
  EXPECT_TRUE(lines->ExtraRecordWasDeleted);
  EXPECT_FALSE(lines->ExtraRecordWasChanged);
}

// The VAT line's account 2720 is closed: its validation refuses, and nothing of the
// store stays, the main line included.
TEST_F(GLJournalLineStore, AVatLineThatFailsItsValidationStopsTheWholeStore) {
  OpenHead(0);
  // As an entry screen has them: the VAT line is validated only then.
  lines->EnableControls();
  EXPECT_THROW(StoreLine(u"4200", {{u"Memo", S(u"minnismiði")}}), Exception);
  EXPECT_FALSE(lines->VSKRecordWasAdded);
  lines->Cancel();
  EXPECT_EQ(StoredLines(), u"");
  EXPECT_EQ(Count(IDTABLEGEMEMO), 0);
}

// A sibling whose store of an offset line fails, as a full disk would.
class FailingOffsetLines : public TTableGLJournalLine {
 protected:
  TTableGLJournalLine* NewSiblingTable() const override { return new FailingOffsetLines(); }
  void InternalPost() override {
    if (Obj()->LineType()->GetAsInteger() == 5) throw Exception(u"disk full");
    TTableGLJournalLine::InternalPost();
  }
};

TEST_F(GLJournalLineStore, AFailingOffsetLineRollsBackTheLineItsVatLineAndItsMemo) {
  OpenHead<FailingOffsetLines>(0);
  const String raised = RaisedMessage([&] {
    StoreLine(u"4000", {{u"OffsetAccount", S(u"2000")}, {u"Memo", S(u"minnismiði")}});
  });
  EXPECT_TRUE(raised.ends_with(u"disk full")) << ToUtf8(raised);
  lines->Cancel();
  EXPECT_EQ(StoredLines(), u"");
  EXPECT_EQ(Count(IDTABLEGEMEMO), 0);
  // Without the offset account the same line stores with its VAT line and memo.
  StoreLine(u"4000", {{u"Memo", S(u"minnismiði")}});
  EXPECT_EQ(StoredLines(), u"+0 t0 4000 10000 | +1 t1 2710 2400");
  EXPECT_EQ(Count(IDTABLEGEMEMO), 1);
  // Under the number the new line was given just before its store.
  lines->Refresh();
  lines->First();
  EXPECT_EQ(database->GetGeMemo(IDTABLEGLJOURNALLINE, HeadId(),
                                lines->LineFixedSeqNumber_()->GetAsInteger(), 100),
            u"minnismiði\r\n");
}

// The donation input of a line lives in its extension row, made, changed and deleted with it.
TEST_F(GLJournalLineStore, ADonationLineKeepsItsInputInItsExtensionRow) {
  OpenHead(8);
  // As an entry screen has them: every input field shows its stored value.
  lines->ActivateAllCalcFields(false, true);
  StoreLine(u"2000", {{u"JournalType", I(8)}, {u"Appeal", S(u"A1")}, {u"GiftType", S(u"G1")}});
  auto extension = database->Factory(IDTABLEGLJOURNALLINEEX, u"COMPANY");
  const auto rows = [&] {
    String text;
    for (extension->First(); !extension->Eof(); extension->Next()) {
      text += extension->vqFieldByName(u"Appeal")->GetAsString() + u"/" +
              extension->vqFieldByName(u"GiftType")->GetAsString() + u";";
    }
    return text;
  };
  EXPECT_EQ(rows(), u"A1/G1;");
  EditLine({{u"Appeal", S(u"A2")}});
  EXPECT_EQ(rows(), u"A2/G1;");
  lines->First();
  lines->Delete();
  EXPECT_EQ(rows(), u"");
}

TEST_F(GLJournalLineStore, ACustomerNumberIsStoredRightAlignedInTwelveCharacters) {
  OpenHead(1);
  StoreLine(u"2000", {{u"JournalType", I(1)}, {u"SubAccount", S(u" 1234 ")}});
  EXPECT_EQ(lines->Obj()->SubAccount()->GetAsString(), u"        1234");
}

TEST_F(GLJournalLineStore, ANewLineTakesTheLinksItWasGivenBeforeItHadANumber) {
  OpenHead(1);
  const String waiting = u"Gljline unposted:" + IntToStr(HeadId()) + u"-0";
  for (int32_t tag : {7, 9}) {
    Add(IDTABLEGELINKS, {{u"SystemUnit", I(7)}, {u"KeyFrom", Variant::Str(waiting)},
                         {u"KeyTo", Variant::Str(IntToStr(tag))}, {u"ToTag", I(tag)}});
  }
  StoreLine(u"2000", {{u"JournalType", I(1)}, {u"SubAccount", S(u"C1")}});
  EXPECT_EQ(lines->LinkedTags(), (std::optional<std::vector<int32_t>>{{7, 9}}));
  EXPECT_EQ(lines->LineLinkKey(),
            u"Gljline unposted:" + IntToStr(HeadId()) + u"-" +
                IntToStr(lines->Obj()->SequenceNumber()->GetAsInteger()));
  // A cancelled new line takes the links it was given with it.
  Add(IDTABLEGELINKS, {{u"SystemUnit", I(7)}, {u"KeyFrom", Variant::Str(waiting)},
                       {u"KeyTo", S(u"11")}, {u"ToTag", I(11)}});
  lines->Insert();
  lines->Cancel();
  EXPECT_EQ(Count(IDTABLEGELINKS), 2);
}

// Posted lines keep the posted prefix in their link keys when they are renumbered, and their
// attachments follow them.
TEST_F(GLJournalLineStore, ARenumberedPostedLineKeepsItsLinksAndAttachments) {
  OpenHead<TTableGLPostedJournalLine>(1);
  StoreLine(u"2000");
  StoreLine(u"2000");
  lines->First();
  const int32_t before = lines->Obj()->SequenceNumber()->GetAsInteger();
  const String oldKey = lines->LineLinkKey();
  EXPECT_EQ(oldKey.substr(0, 17), u"Gljline posted  :");
  Add(IDTABLEGELINKS, {{u"SystemUnit", I(7)}, {u"KeyFrom", Variant::Str(oldKey)}, {u"ToTag", I(7)}});
  Add(IDTABLEGEFILELINKS, {{u"TableId", I(IDTABLEGLPOSTEDJOURNALLINE)},
                           {u"TableRecordId", I(HeadId())},
                           {u"MiscId", I(before)}});
  lines->DoRenumberLines(0);
  lines->Refresh();
  lines->First();
  const int32_t after = lines->Obj()->SequenceNumber()->GetAsInteger();
  ASSERT_NE(after, before);
  EXPECT_TRUE(lines->HasLineLinks());
  EXPECT_EQ(lines->LineLinkKey().substr(0, 17), u"Gljline posted  :");
  auto attachments = database->Factory(IDTABLEGEFILELINKS, u"COMPANY");
  attachments->First();
  EXPECT_EQ(attachments->vqFieldByName(u"MiscId")->GetAsInteger(), after);
}

// A deleted line of a customer journal gives back the claim payment it posted: the booked
// payment of the claim on the line's date goes back to not posted, or, in an "IBN" journal, the
// dropped posted claim opens again. A claim number that is no integer touches neither.
TEST_F(GLJournalLineStore, ADeletedCustomerLineGivesBackItsClaimPayment) {
  const uint32_t date = PackDateRec(2024, 5, 10);
  const struct {
    const char* name;
    const char16_t* code;
    const char16_t* claim;
    int32_t paidAfter, statusAfter;
  } cases[] = {
      {"a claim paid in the journal", u"IB", u"55", 0, 7},
      {"a claim of an IBN journal", u"IBN", u"55", 1, 3},
      {"a claim number that is no integer", u"IB", u"5x", 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto paidClaims = database->Factory(IDTABLEARPAIDCLAIMS, u"COMPANY");
    paidClaims->Insert();
    paidClaims->vqFieldByName(u"ClaimNumber")->SetAsInteger(55);
    paidClaims->vqFieldByName(u"PostedToJournal")->SetAsInteger(1);
    paidClaims->vqFieldByName(u"PaymentDate")->SetAsDate(date);
    paidClaims->Post();
    const int32_t paid = paidClaims->vqFieldByName(u"RecordId")->GetAsInteger();
    const int32_t posted =
        Add(IDTABLEARPOSTEDBANKSYSTEMHEAD, {{u"ClaimNumber", I(55)}, {u"ClaimStatus", I(7)}});
    OpenHead(1, c.code);
    StoreLine(u"2000", {{u"JournalType", I(1)}, {u"SubAccount", S(u"C1")},
                        {u"Krofunumer", S(c.claim)}});
    lines->Delete();
    ASSERT_TRUE(paidClaims->Findkey({I(paid)}));
    EXPECT_EQ(paidClaims->vqFieldByName(u"PostedToJournal")->GetAsInteger(), c.paidAfter);
    auto postedHeads = database->Factory(IDTABLEARPOSTEDBANKSYSTEMHEAD, u"COMPANY");
    ASSERT_TRUE(postedHeads->Findkey({I(posted)}));
    EXPECT_EQ(postedHeads->vqFieldByName(u"ClaimStatus")->GetAsInteger(), c.statusAfter);
    paidClaims->Delete();
    postedHeads->Delete();
  }
}

// A posted customer or vendor line takes exactly the ledger rows its posting made, keyed (origin
// 0, head, line): rows of the next line, of another head and of another origin stay.
TEST_F(GLJournalLineStore, ADeletedPostedLineTakesExactlyItsOwnCustomerOrVendorRows) {
  const struct {
    const char* name;
    int32_t journalType, tableId;
    const char16_t* subAccount;
  } cases[] = {
      {"customer line", 1, IDTABLEARTRANSACTIONS, u"C1"},
      {"vendor line", 2, IDTABLEAPTRANSACTIONS, u"V1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead<TTableGLPostedJournalLine>(c.journalType);
    StoreLine(u"2000", {{u"JournalType", I(c.journalType)}, {u"SubAccount", S(c.subAccount)}});
    const int32_t head = HeadId();
    const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
    const struct {
      int32_t origin, head, sequence;
    } rows[] = {{0, head, sequence}, {0, head, sequence + 1}, {0, head + 1, sequence}, {5, head, sequence}};
    for (const auto& row : rows) {
      Add(c.tableId, {{u"Origin", I(row.origin)}, {u"HeadId", I(row.head)},
                      {u"SequenceNumber", I(row.sequence)}, {u"InvoiceNumber", S(u"77")}});
    }
    lines->Delete();
    auto transactions = database->Factory(c.tableId, u"COMPANY");
    String left;
    for (transactions->First(); !transactions->Eof(); transactions->Next()) {
      left += transactions->vqFieldByName(u"Origin")->GetAsString() + u"/" +
              IntToStr(transactions->vqFieldByName(u"HeadId")->GetAsInteger() - head) + u"/" +
              IntToStr(transactions->vqFieldByName(u"SequenceNumber")->GetAsInteger() - sequence) + u";";
    }
    EXPECT_EQ(ToUtf8(left), "0/0/1;0/1/0;5/0/0;");
    while (transactions->First(), !transactions->Eof()) transactions->Delete();
  }
}

}  // namespace
}  // namespace brennic

namespace brennic {
namespace {

constexpr int32_t kAutomaticExchangeCalc = 24676, kExchangeDifferenceAccount = 16880;

// A customer line of 100 EUR at 140 that settles an invoice booked at 150: its exchange
// difference of 1 000 goes to two lines behind it while the switch is on.
TEST_F(GLJournalLineStore, ExchangeDifferencesFollowTheSwitchAndTheRate) {
  test::InsertRowInto(tables::ARCustomerTable(*database),
                      {{u"Number", S(u"C1")}, {u"UseCurrency", Variant::Boolean(true)}});
  auto transactions = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
  test::InsertRowInto(*transactions, {{u"Customer", S(u"          C1")},
                                      {u"InvoiceNumber", S(u"F1")},
                                      {u"CurrencyCode", S(u"EUR")},
                                      {u"Exchange", D(150)},
                                      {u"CurAmount", D(100)},
                                      {u"SettleCurAmount", D(0)}});
  database->SetGeCtrlString(kExchangeDifferenceAccount, u"7900");
  OpenHead(1);
  const auto storeWith = [&](int32_t exchangeSwitch, double exchange) {
    database->SetGeCtrlNumber(kAutomaticExchangeCalc, exchangeSwitch);
    EditLine({{u"Exchange", D(exchange)}});
  };
  StoreLine(u"2000", {{u"JournalType", I(1)}, {u"SubAccount", S(u"C1")},
                      {u"InvoiceNumber", S(u"F1")}, {u"CurrencyCode", S(u"EUR")},
                      {u"Exchange", D(140)}, {u"CurAmount", D(-100)}, {u"InputAmount", D(-100)}});
  const String main = u"+0 t0 2000 -14000";
  EXPECT_EQ(StoredLines(), main);
  storeWith(1, 140);
  EXPECT_TRUE(lines->ExchangeDifferenceAdded);
  const String withDifference = main + u" | +4 t7  -1000 | +5 t7 7900 1000";
  EXPECT_EQ(StoredLines(), withDifference);
  storeWith(0, 150);
  EXPECT_EQ(StoredLines(), u"+0 t0 2000 -15000 | +4 t7  -1000 | +5 t7 7900 1000");
  storeWith(1, 150);
  EXPECT_TRUE(lines->ExchangeDifferenceDeleted);
  EXPECT_EQ(StoredLines(), u"+0 t0 2000 -15000");
  storeWith(1, 140);
  EXPECT_EQ(StoredLines(), withDifference);
  lines->First();
  lines->Delete();
  EXPECT_EQ(StoredLines(), u"");
}

// A posted line takes the GL transaction its posting made with it.
TEST_F(GLJournalLineStore, ADeletedPostedLineTakesItsGLTransaction) {
  OpenHead<TTableGLPostedJournalLine>(0);
  StoreLine(u"2000");
  const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
  for (int32_t line : {sequence, sequence + 1}) {
    Add(IDTABLEGLTRANSACTIONS, {{u"Origin", I(0)}, {u"HeadId", I(HeadId())},
                                {u"SequenceNumber", I(line)}, {u"Account", S(u"2000")}});
  }
  lines->Delete();
  EXPECT_EQ(StoredLines(IDTABLEGLPOSTEDJOURNALLINE), u"");
  auto transactions = database->Factory(IDTABLEGLTRANSACTIONS, u"COMPANY");
  ASSERT_EQ(transactions->GetRecordCount(), 1);
  transactions->First();
  EXPECT_EQ(transactions->vqFieldByName(u"SequenceNumber")->GetAsInteger(), sequence + 1);
}

}  // namespace
}  // namespace brennic
