// Register payments over real files: the head's currency and the amounts that follow each other,
// the checks in their order, the shown amounts and texts, the memos of a post, and a delete that
// takes the card authorisations, their claim data, its own memos and a credit note's use with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/payment_authorisation_table.h"
#include "tables/so/payment_mode_table.h"
#include "tables/so/payment_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Drives the payment table through its fields the way a register would: setting a mode, amount,
// rate or currency makes the row recompute the others, and a post or delete carries the dependent
// rows along. The fixture keeps one payment table open for the whole test, and Pay stores rows
// through it. The head link is set before an insert, because the new row takes its head id, rate
// and currency from there. Refusals are read as texts, while memos, authorisations and credit
// notes are checked in their own tables after the post or delete.
constexpr int32_t kCash = 1, kChangeBack = 2, kCreditNoteMode = 3, kRegisterCard = 4;
// The kinds under which memos are filed. The claim memo hangs on an authorisation, the other two
// on the payment itself.
constexpr int32_t kClaimMemo = 200, kGiftCardMemo = 201, kWalletMemo = 202;

class RegisterPayments : public PlannedTablesTest {
 protected:
  RegisterPayments()
      : PlannedTablesTest({u"SORUPAY", u"SORUPPAY", u"SORUPM", u"SOHEAD", u"SOPHEAD", u"SOPAAUTH",
                           u"GEMEMO", u"SOPAPERS", u"GECTRLN", u"GECTRLS", u"GEDEFREC",
                           u"CURHEADS", u"USERS", u"GETASKS", u"ARCUST", u"GESPERSN",
                           u"SOHMISC"}) {
    // Just the card mode is tied to a register, K1; the empty register id of the others makes them
    // valid at every register. The card is also the one with an issuer, which lets a test see the
    // issuer being cleared again.
    const struct {
      int32_t id, type, issuer;
      const char16_t* name;
      const char16_t* registerId;
    } modes[] = {{kCash, 0, 0, u"Peningar", u""},
                 {kChangeBack, 6, 0, u"Til baka", u""},
                 {kCreditNoteMode, 8, 0, u"Innleggsnóta", u""},
                 {kRegisterCard, 2, 3, u"Kort", u"K1"}};
    for (const auto& mode : modes) {
      AddPlainRow(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", Variant::Integer(mode.id)},
                                           {u"PaymentType", Variant::Integer(mode.type)},
                                           {u"CardIssuerType", Variant::Integer(mode.issuer)},
                                           {u"Description", Variant::Str(mode.name)},
                                           {u"RegisterId", Variant::Str(mode.registerId)}});
    }
    // The sales head and the posted head have different rates and currencies, so a payment that
    // read the wrong kind of head would show it in its amounts.
    foreignHead = AddPlainRow(IDTABLESOHEAD, {{u"Exchange", Variant::Double(150.5)},
                                              {u"CurrencyCode", Variant::Str(u"USD")}});
    postedHead = AddPlainRow(IDTABLESOPOSTEDHEAD, {{u"Exchange", Variant::Double(7.25)},
                                                   {u"CurrencyCode", Variant::Str(u"DKK")}});
    payments = Open<TTableSORUPayment>();
    // The shown fields are switched on once here, since the tests read them from this table. A
    // table opened later for such a field, like the reader of the memos, has to do the same.
    for (const char16_t* shown : {u"CalcAmount", u"CalcLocalCurAmount", u"PaymentModeDescription",
                                  u"PaperNumber", u"GiftCardTransactionIdMemo", u"GTWPaperNumber"}) {
      payments->vqFieldByName(shown, true)->SetActive(true);
    }
  }

  // A stored payment of the head; the table stays on it.
  int32_t Pay(int32_t head, int32_t mode, double amount, int32_t paper = 0) {
    // Has to come before the insert, which copies the head's id, rate and currency into the new
    // row.
    payments->LinkToHeadId = head;
    payments->Insert();
    SORUPaymentObject& row = *payments->Obj();
    row.PaymentTypeId()->SetAsInteger(mode);
    row.Amount()->SetAsFloat(amount);
    // Paper 0 means that no credit note is used.
    row.PaperRecordId()->SetAsInteger(paper);
    payments->Post();
    return payments->RecordId()->GetAsInteger();
  }
  // Parent type 2 ties the authorisation to a register payment and 3 to a deposit, so the same
  // head and payment id can occur under both.
  int32_t Authorise(int32_t parentType, int32_t head, int32_t payment) {
    const int32_t id = AddPlainRow(IDTABLESOPAYMENTAUTHORISATIONS,
                                   {{u"AuthParentType", Variant::Integer(parentType)},
                                    {u"ParentHeadID", Variant::Integer(head)},
                                    {u"ParentRecID", Variant::Integer(payment)}});
    // Two claim memos of one kind are filed, numbered 0 and 1, so a delete that took just the
    // first would leave HasMemo true.
    database->InsertUpdateGeMemo(IDTABLESOPAYMENTAUTHORISATIONS, id, kClaimMemo, 0, u"claim", 0,
                                 nullptr);
    database->InsertUpdateGeMemo(IDTABLESOPAYMENTAUTHORISATIONS, id, kClaimMemo, 1, u"more", 0,
                                 nullptr);
    return id;
  }
  bool HasMemo(int32_t tableId, int32_t recordId, int32_t kind) {
    return database->GeMemoCount(tableId, recordId, kind) > 0;
  }
  double Field(const char16_t* name) { return payments->vqFieldByName(name, true)->GetAsFloat(); }

  int32_t foreignHead = 0, postedHead = 0;
  std::unique_ptr<TTableSORUPayment> payments;
};

TEST_F(RegisterPayments, AmountsFollowTheRateAndTheRateFollowsTheHead) {
  payments->LinkToHeadId = foreignHead;
  payments->Insert();
  SORUPaymentObject& row = *payments->Obj();
  EXPECT_EQ(row.HeadId()->GetAsInteger(), foreignHead);
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 150.5);
  EXPECT_EQ(row.CurrencyCode()->GetAsString(), u"USD");
  // The local amount follows as amount times rate: 100 at 150.5 is 15050.
  row.Amount()->SetAsFloat(100);
  EXPECT_DOUBLE_EQ(row.LocalCurAmount()->GetAsFloat(), 15050);
  // A rate of 1 counts as unset: the head's comes back before the amount is converted.
  row.Exchange()->SetAsFloat(1);
  EXPECT_DOUBLE_EQ(row.LocalCurAmount()->GetAsFloat(), 100);
  // Writing the local amount works the other way round: the rate is first restored to 150.5, and
  // 301 / 150.5 gives an amount of 2.
  row.LocalCurAmount()->SetAsFloat(301);
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 150.5);
  EXPECT_DOUBLE_EQ(row.Amount()->GetAsFloat(), 2);
  // 3 at 0.335 is 1.005, a value exactly between two cents, which shows the direction of rounding.
  row.Exchange()->SetAsFloat(0.335);
  row.Amount()->SetAsFloat(3);
  EXPECT_DOUBLE_EQ(row.LocalCurAmount()->GetAsFloat(), 1.01);  // half away from zero
  // A rate of 0 becomes 1.
  row.Exchange()->SetAsFloat(0);
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(row.LocalCurAmount()->GetAsFloat(), 3);
  // A new currency fetches the rate from the head again and not one for EUR, so 3 becomes 451.5 at
  // the head's 150.5.
  row.CurrencyCode()->SetAsString(u"EUR");
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 150.5);
  EXPECT_DOUBLE_EQ(row.LocalCurAmount()->GetAsFloat(), 451.5);
  EXPECT_FALSE(row.OrgAmountSet()->GetAsBoolean());
  // Writing the original amount also raises its flag, which tells a given amount from one never
  // entered.
  row.OrgAmount()->SetAsFloat(5);
  EXPECT_TRUE(row.OrgAmountSet()->GetAsBoolean());
  payments->Cancel();

  // Without a head the local amount is the amount at rate 1.
  payments->LinkToHeadId = 999;
  payments->Insert();
  // No head has the id 999, so the rate stays 0 after the insert until an amount calls for one.
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 0);
  row.LocalCurAmount()->SetAsFloat(250);
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(row.Amount()->GetAsFloat(), 250);
  payments->Cancel();
}

TEST_F(RegisterPayments, TheModeGivesItsKindAndCardIssuer) {
  payments->Insert();
  SORUPaymentObject& row = *payments->Obj();
  const struct {
    // The order matters: each mode follows one with other values, so the card's issuer 3 has to
    // return to 0, and the unknown mode 77 has to clear the type 6 left by the mode before it.
    int32_t mode, type, issuer;
  } cases[] = {{kRegisterCard, 2, 3}, {kChangeBack, 6, 0}, {77, 0, 0}};
  for (const auto& c : cases) {
    row.PaymentTypeId()->SetAsInteger(c.mode);
    EXPECT_EQ(row.PaymentType()->GetAsInteger(), c.type) << c.mode;
    EXPECT_EQ(row.CardIssuerType()->GetAsInteger(), c.issuer) << c.mode;
  }
  payments->Cancel();
}

TEST_F(RegisterPayments, APaymentIsCheckedRuleByRule) {
  // No register is in use yet, so the card mode bound to K1 is accepted here. An amount that is
  // not filled counts as 0 and is refused.
  ExpectRefusals(*payments,
                 {
                     {"accepted", {{u"PaymentTypeId", u"1"}, {u"Amount", u"10"}}, u""},
                     {"unknown mode", {{u"PaymentTypeId", u"77"}, {u"Amount", u"10"}},
                      u"er ekki til."},
                     {"zero amount", {{u"PaymentTypeId", u"1"}}, u"Upphæð má ekki vera 0"},
                     {"register mode without a register in use",
                      {{u"PaymentTypeId", u"4"}, {u"Amount", u"10"}},
                      u""},
                 });
  // With K2 in use the card mode of K1 is refused. Its row has no amount either, yet the register
  // is what gets reported, while the cash mode belongs to every register and passes.
  payments->LinkToRegisterId = u"K2";
  ExpectRefusals(*payments,
                 {
                     {"mode of another register, amount not checked",
                      {{u"PaymentTypeId", u"4"}},
                      u"Þessi greiðslumáti er ekki tengdur þessum kassa: K2"},
                     {"mode of every register", {{u"PaymentTypeId", u"1"}, {u"Amount", u"1"}}, u""},
                 });
  payments->LinkToRegisterId = u"K1";
  ExpectRefusals(*payments, {{"mode of this register",
                              {{u"PaymentTypeId", u"4"}, {u"Amount", u"1"}}, u""}});
  // Both the mode and the amount fail: the amount is reported.
  payments->Insert();
  Fill(*payments, {{u"PaymentTypeId", u"77"}});
  // Compares the field the refusal points at, not its text, which would not tell where the user is
  // sent.
  EXPECT_EQ(NamedField(*payments), payments->Obj()->Amount());
  payments->Cancel();
}

TEST_F(RegisterPayments, ShownAmountsTurnForChangeGivenBackAndTextsComeFromTheirRows) {
  const int32_t paper = AddPlainRow(IDTABLESOPAPERS, {{u"PaperType", Variant::Integer(1)},
                                                      {u"Number", Variant::Str(u"IN-17")}});
  // Change is entered as a positive 500 and shown as -500, and the local amount turns with it: 500
  // at 150.5 is shown as -75250.
  Pay(foreignHead, kChangeBack, 500);
  EXPECT_DOUBLE_EQ(Field(u"CalcAmount"), -500);
  EXPECT_DOUBLE_EQ(Field(u"CalcLocalCurAmount"), -75250);
  EXPECT_EQ(payments->vqFieldByName(u"PaymentModeDescription", true)->GetAsString(), u"Til baka");
  // A credit note keeps its sign, and its number comes from the paper row that the payment's paper
  // id points to.
  Pay(foreignHead, kCreditNoteMode, 20, paper);
  EXPECT_DOUBLE_EQ(Field(u"CalcAmount"), 20);
  EXPECT_EQ(payments->vqFieldByName(u"PaperNumber", true)->GetAsString(), u"IN-17");
}

TEST_F(RegisterPayments, APostWritesTheChangedMemosWithTheRow) {
  payments->LinkToHeadId = foreignHead;
  payments->Insert();
  payments->Obj()->PaymentTypeId()->SetAsInteger(kCash);
  payments->Obj()->Amount()->SetAsFloat(10);
  // The field belongs to the payment table but its text is kept as a memo under the payment's
  // record id, so it can be stored only together with the row's post.
  payments->vqFieldByName(u"GiftCardTransactionIdMemo", true)->SetAsString(u"GC-1");
  payments->Post();
  const int32_t id = payments->RecordId()->GetAsInteger();
  // The stored memo ends in a line break that the field does not show: the reader below gets GC-1
  // without it.
  EXPECT_EQ(database->GetGeMemo(IDTABLESORUPAYMENT, id, kGiftCardMemo, 0), u"GC-1\r\n");
  // The wallet text was not touched, so the post leaves no empty memo for it.
  EXPECT_FALSE(HasMemo(IDTABLESORUPAYMENT, id, kWalletMemo));
  // A changed memo alone is still written.
  payments->Edit();
  // No other field is changed between the edit and the post, so the post has to notice the memo by
  // itself.
  payments->vqFieldByName(u"GTWPaperNumber", true)->SetAsString(u"W-9");
  payments->Post();
  EXPECT_EQ(database->GetGeMemo(IDTABLESORUPAYMENT, id, kWalletMemo, 0), u"W-9\r\n");
  // Another table shows the stored memos.
  auto reader = Open<TTableSORUPayment>();
  reader->vqFieldByName(u"GiftCardTransactionIdMemo", true)->SetActive(true);
  // Moving to the row is what loads the memo here; this table never had the text written to it.
  ASSERT_TRUE(reader->Findkey({Variant::Integer(id)}));
  EXPECT_EQ(reader->vqFieldByName(u"GiftCardTransactionIdMemo", true)->GetAsString(), u"GC-1");
}

TEST_F(RegisterPayments, ADeleteTakesItsAuthorisationsTheirClaimDataAndItsOwnMemos) {
  const int32_t other = Pay(foreignHead, kCash, 5);
  const int32_t paid = Pay(foreignHead, kCash, 10);
  database->InsertUpdateGeMemo(IDTABLESORUPAYMENT, paid, kGiftCardMemo, 0, u"GC", 0, nullptr);
  database->InsertUpdateGeMemo(IDTABLESORUPAYMENT, paid, kWalletMemo, 0, u"W", 0, nullptr);
  // The three authorisations differ in one thing each from the one to be deleted: ofOther has the
  // same head but another payment, and ofDeposit has the same head and payment id but parent type
  // 3. Matching on the head or on the id alone would take too many.
  const int32_t own = Authorise(2, foreignHead, paid);
  const int32_t ofOther = Authorise(2, foreignHead, other);
  const int32_t ofDeposit = Authorise(3, foreignHead, paid);
  // The table has to stand on the payment, as Delete removes the current row.
  ASSERT_TRUE(payments->Findkey({Variant::Integer(paid)}));
  payments->Delete();

  auto authorisations = database->Factory(IDTABLESOPAYMENTAUTHORISATIONS, u"COMPANY");
  authorisations->SetIndexNumber(0);
  EXPECT_FALSE(authorisations->Findkey({Variant::Integer(own)}));
  EXPECT_TRUE(authorisations->Findkey({Variant::Integer(ofOther)}));
  EXPECT_TRUE(authorisations->Findkey({Variant::Integer(ofDeposit)}));
  // The claim memos are filed under the authorisation's id and not the payment's, so they have to
  // be removed for each authorisation that goes.
  EXPECT_FALSE(HasMemo(IDTABLESOPAYMENTAUTHORISATIONS, own, kClaimMemo));
  EXPECT_TRUE(HasMemo(IDTABLESOPAYMENTAUTHORISATIONS, ofOther, kClaimMemo));
  EXPECT_FALSE(HasMemo(IDTABLESORUPAYMENT, paid, kGiftCardMemo));
  EXPECT_FALSE(HasMemo(IDTABLESORUPAYMENT, paid, kWalletMemo));
  EXPECT_EQ(payments->GetRealRecordCount(), 1);
}

// The payment and payment-mode cases of the register, one text each.
TEST_F(RegisterPayments, TheRegisterCasesAnswerAsTheirRulesSay) {
  const auto number = [](double value) { return FloatToStr(value); };
  // A used credit note of 2000 paid with, then the payment deleted.
  const auto deleteCreditNotePayment = [&](bool inPosting) {
    // The paper is stored as already used: not valid, with a use date, an invoice and a status.
    // Each of these has to be seen either kept or reset.
    const int32_t paper = AddPlainRow(IDTABLESOPAPERS, {{u"PaperType", Variant::Integer(1)},
                                                        {u"Valid", Variant::Boolean(false)},
                                                        {u"UsedDate", Variant::Integer(20240105)},
                                                        {u"DestinationInvoiceRecordID",
                                                         Variant::Integer(foreignHead)},
                                                        {u"RecordStatus", Variant::Integer(2)}});
    Pay(foreignHead, kCreditNoteMode, 2000, paper);
    // Inside posting the delete leaves the credit note as used, giving 0, the date, the head and
    // 2. Outside it the note is released: valid again and the other three at 0.
    payments->InPosting = inPosting;
    payments->Delete();
    // The payment table is shared by all the cases, so the flag must not stay set for the next
    // one.
    payments->InPosting = false;
    auto papers = database->Factory(IDTABLESOPAPERS, u"COMPANY");
    papers->SetIndexNumber(0);
    // A missing paper gets its own word, so a note that was deleted is told apart from one that
    // was reset.
    if (!papers->Findkey({Variant::Integer(paper)})) return String(u"gone");
    String text = IntToStr(papers->vqFieldByName(u"Valid")->GetAsBoolean()) + u" ";
    for (const char16_t* name : {u"UsedDate", u"DestinationInvoiceRecordID",
                                 u"RecordStatus"}) {
      text += IntToStr(papers->vqFieldByName(name)->GetAsInteger()) + u" ";
    }
    return text;
  };
  // The row has no amount, so the answer shows which check spoke first: the register for K2, the
  // amount when no register is in use. The register id stays on the shared table after the call,
  // and the later case with an empty one takes it off again.
  const auto checkAt = [&](const char16_t* registerId) {
    payments->LinkToRegisterId = registerId;
    payments->Insert();
    payments->Obj()->PaymentTypeId()->SetAsInteger(kRegisterCard);
    const String refusal = Refusal(*payments);
    payments->Cancel();
    return refusal.empty() ? String(u"accepted") : refusal;
  };
  // A loan mode of type 10 must name a payer, while a card mode of type 2 must not have one. The
  // row is cancelled, so the file keeps its four modes.
  const auto checkMode = [&](int32_t type, const char16_t* payer) {
    auto modes = Open<TTableSORUPaymentMode>();
    modes->Insert();
    modes->Obj()->PaymentType()->SetAsInteger(type);
    modes->Obj()->Payer()->SetAsString(payer);
    const String refusal = Refusal(*modes);
    modes->Cancel();
    return refusal;
  };
  const struct {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  } cases[] = {
      {"a foreign head's rate, 100 at 150.5",
       [&] {
         payments->LinkToHeadId = foreignHead;
         payments->Insert();
         payments->Obj()->Amount()->SetAsFloat(100);
         const String local = number(payments->Obj()->LocalCurAmount()->GetAsFloat());
         payments->Cancel();
         return local;
       },
       u"15050"},
      {"a local amount without a head",
       [&] {
         payments->LinkToHeadId = 999;
         payments->Insert();
         payments->Obj()->LocalCurAmount()->SetAsFloat(250);
         const String text = number(payments->Obj()->Exchange()->GetAsFloat()) + u" " +
                             number(payments->Obj()->Amount()->GetAsFloat());
         payments->Cancel();
         return text;
       },
       u"1 250"},
      {"change given back shows negative",
       [&] {
         Pay(foreignHead, kChangeBack, 500);
         return number(Field(u"CalcAmount"));
       },
       u"-500"},
      {"credit note payment deleted inside posting",
       [&] { return deleteCreditNotePayment(true); }, u"0 20240105 %d 2 "},
      {"credit note payment deleted outside posting",
       [&] { return deleteCreditNotePayment(false); }, u"1 0 0 0 "},
      {"mode of another register", [&] { return checkAt(u"K2"); },
       u"Þessi greiðslumáti er ekki tengdur þessum kassa: K2"},
      {"no register in use", [&] { return checkAt(u""); }, u"Upphæð má ekki vera 0"},
      {"loan mode without a payer", [&] { return checkMode(10, u""); }, u"er ekki til!"},
      {"card mode with a payer", [&] { return checkMode(2, u"100"); },
       u"má ekki vera útfylltur á þessari tegund!"},
      {"a mode kept out of the file",
       [&] {
         // With this flag set the post writes nothing and the table stays in insert state. The
         // answer 1 4 means still inserting, with just the fixture's four modes in the file.
         auto modes = Open<TTableSORUPaymentMode>();
         modes->DoNotPostOnPost = true;
         modes->Insert();
         modes->Post();
         const String text = IntToStr(modes->State() == dsInsert) + u" " +
                             IntToStr(modes->GetRealRecordCount());
         modes->Cancel();
         return text;
       },
       u"1 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    String expected = c.expected;
    // The head's id is known only at run time, so the expected text holds a placeholder that is
    // filled in here; texts without one pass through unchanged.
    if (const auto at = expected.find(u"%d"); at != String::npos) {
      expected.replace(at, 2, IntToStr(foreignHead));
    }
    const String answer = c.run();
    // The expected text may be part of the answer, which lets a refusal be named by its telling
    // words alone.
    EXPECT_NE(answer.find(expected), String::npos) << ToUtf8(answer);
  }
}

TEST_F(RegisterPayments, PostedPaymentsLiveInTheirOwnFileAndFollowPostedHeads) {
  auto posted = Open<TTableSOPostedRUPayment>();
  // The link holds the id of a posted head, and the rate 7.25 shows that it is looked up among
  // those: 2 then gives 14.5. The row goes to the posted file, and the fixture's own payment table
  // stays empty.
  posted->LinkToHeadId = postedHead;
  posted->Insert();
  EXPECT_DOUBLE_EQ(posted->Obj()->Exchange()->GetAsFloat(), 7.25);
  posted->Obj()->PaymentTypeId()->SetAsInteger(kCash);
  posted->Obj()->Amount()->SetAsFloat(2);
  EXPECT_DOUBLE_EQ(posted->Obj()->LocalCurAmount()->GetAsFloat(), 14.5);
  posted->Post();
  EXPECT_EQ(posted->GetRealRecordCount(), 1);
  EXPECT_EQ(payments->GetRealRecordCount(), 0);

  EXPECT_NE(dynamic_cast<TTableSORUPayment*>(&tables::SORUPaymentTable(*database)), nullptr);
  EXPECT_NE(dynamic_cast<TTableSOPostedRUPayment*>(&tables::SORUPostedPaymentTable(*database)),
            nullptr);
  // Two getters exist for the authorisations, and both have to give the same class.
  for (TvqTable* table : {&tables::SOPaymentAuthorisationsTable(*database),
                          &tables::SOPaymentAuthorisationsTable2(*database)}) {
    EXPECT_NE(dynamic_cast<TTableSOPaymentAuthorisations*>(table), nullptr);
  }
}

// A payment copied for a new head keeps its values and belongs to the new head.
TEST_F(RegisterPayments, ACopiedPaymentGoesUnderTheNewHead) {
  // Pay leaves the table on the stored row, which is the source of the copy below.
  Pay(foreignHead, kCash, 250);
  const int32_t newHead = AddPlainRow(IDTABLESOHEAD, {{u"Exchange", Variant::Double(1)}});
  auto heads = Open<TTableSoHead>();
  // Walks the heads until the new one is current, as the copy takes its head from the record the
  // table stands on. The assertion after it stops the test if the walk ran off the end.
  for (heads->First(); !heads->Eof() && heads->RecordId()->GetAsInteger() != newHead;) heads->Next();
  ASSERT_FALSE(heads->Eof());
  auto copies = Open<TTableSORUPayment>();
  copies->Insert();
  // The first argument gives the values and the second the owner: mode and amount 250 come from
  // the payment, while the head id is the new head's and not the source's.
  copies->AssignObjValues(*payments->Obj(), *heads->Obj());
  const SORUPaymentObject& copy = *copies->Obj();
  EXPECT_EQ(copy.HeadId()->GetAsInteger(), newHead);
  EXPECT_EQ(copy.PaymentTypeId()->GetAsInteger(), kCash);
  EXPECT_DOUBLE_EQ(copy.Amount()->GetAsFloat(), 250);
  // The copy was checked in the unposted row, so nothing is stored under the new head.
  copies->Cancel();
}

}  // namespace
}  // namespace brennic::test
