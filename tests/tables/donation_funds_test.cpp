// Donation funds and appeals: the SoFA classes a fund keeps paired, the checks of a fund and of
// an appeal in their order, and what keeps either from being deleted.
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "records/definitions/generated/me_records.h"
#include "tables/do/do_appeal_table.h"
#include "tables/do/do_fund_table.h"
#include "tables/do/do_transaction_table.h"
#include "tables/donation_tables_fixture.h"
#include "tables/ge/location_tables.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/or/fund_code_tables.h"
#include "tables/or/generated/least_tables.h"

namespace brennic::test {
namespace {

// Puts funds and appeals through validation, SoFA class pairing and the question whether they may
// be deleted, and compares the answers with expected texts and fields. SetUp stores the rows the
// cases lean on: classes, a bank account, funds with a child, a transaction or a circular parent,
// and appeals of the same kinds. The validation and pairing tests work on an inserted row that is
// cancelled afterwards, so their cases share the stored rows without adding to them. The delete
// test asks CanDelete and removes nothing.
class DonationFunds : public DonationTablesTest {
 protected:
  DonationFunds()
      : DonationTablesTest({u"DOFUNDS", u"DOAPPEAL", u"DOTRANS", u"DOFUNDGR", u"GESOFACL",
                            u"GLBNKACC", u"GEDEFREC", u"BANKS", u"GECTRLN", u"GECTRLS", u"USERS"}) {}

  void SetUp() override {
    // What is stored here decides which message a case meets. Q9 is left out, so it is reported as
    // not existing, while B2, A1 and E are present and are refused for their kind instead.
    for (const char16_t* code : {u"A1", u"A1b", u"B1b", u"B2", u"E", u"C1"}) {
      Add<TTableGeSOFAClass>({{u"Code", S(code)}});
    }
    Add<TTableOrFundGroup>({{u"GroupId", S(u"G1")}});
    // The id is kept because a fund names its bank account by record id; the text BNK1 in that
    // field is refused.
    fBankAccountId = Add<TTableGLBankAccount>({{u"BankAccount", S(u"BNK1")}});
    // F2 and F3 are each other's parents: a stored circle.
    for (const auto& [fund, parent] : {std::pair{u"F2", u"F3"},
                                       {u"F3", u"F2"},
                                       {u"P1", u""},
                                       {u"C1", u"P1"},
                                       {u"T1", u""}}) {
      // F2 is posted while its parent F3 is not yet stored, and F3 then closes the circle. P1 has
      // the child C1, and T1 stands alone until a transaction names it below.
      Add<TTableDoFund>({{u"FundCode", S(fund)}, {u"ParentFundCode", S(parent)}});
    }
    Add<TTableDoAppeal>({{u"AppealCode", S(u"AP1")}});
    Add<TTableDoAppeal>({{u"AppealCode", S(u"AP2")}, {u"ParentAppealCode", S(u"AP1")}});
    Add<TTableDoAppeal>({{u"AppealCode", S(u"AP3")}});
    // One transaction names both a fund and an appeal, so this single row is what blocks the
    // delete of T1 and of AP3.
    Add<TTableDoTransaction>({{u"Fund", S(u"T1")}, {u"Appeal", S(u"AP3")}});
  }

  // A new unrestricted general fund N1 with the extra values.
  Refusal NewFund(Values extra) {
    std::unique_ptr<TTableDoFund> funds = Open<TTableDoFund>();
    funds->Insert();
    Set(*funds, {{u"FundCode", S(u"N1")}, {u"Name", S(u"Nýr")}, {u"FundType", I(1)},
                 {u"FundSubType", I(2)}});
    // These go in after the basic values so that a case can overwrite them: FundType 2 replaces
    // the 1 set above, and an empty Name takes the name away again.
    Set(*funds, extra);
    Refusal refusal = Validate(*funds);
    // Cancelling keeps N1 out of the table, so the next case can use the same code without being
    // told it is taken.
    funds->Cancel();
    return refusal;
  }

  int32_t fBankAccountId = 0;
};

TEST_F(DonationFunds, EitherSoFAClassSetsItsPartnerAndThePartnerDoesNotComeBack) {
  const std::pair<const char16_t*, const char16_t*> pairs[] = {
      {u"A1", u"B1"}, {u"A1a", u"B1a"}, {u"A1b", u"B1b"}, {u"A1c", u"B1c"}, {u"A2", u"B2"},
      {u"A3", u"B3"}, {u"C1", u"C1"},   {u"D1", u"D1"},   {u"D2", u"D2"},   {u"D3", u"D3"}};
  std::unique_ptr<TTableDoFund> funds = Open<TTableDoFund>();
  DoFundObject& fund = *funds->Obj();
  funds->Insert();
  for (const auto& [income, expended] : pairs) {
    SCOPED_TRACE(testing::Message() << "pair " << ToUtf8(income));
    // A wrong partner is planted first, so a value left from an earlier step cannot pass for a
    // pairing. In the first round Expended goes from X to B1 when Incoming becomes A1, and then
    // the same is tried the other way.
    fund.SoFAClassCodeExpended()->SetAsString(u"X");
    fund.SoFAClassCodeIncoming()->SetAsString(income);
    EXPECT_EQ(fund.SoFAClassCodeExpended()->GetAsString(), expended);
    fund.SoFAClassCodeIncoming()->SetAsString(u"X");
    fund.SoFAClassCodeExpended()->SetAsString(expended);
    EXPECT_EQ(fund.SoFAClassCodeIncoming()->GetAsString(), income);
  }
  // The loop leaves both fields at D3, so B1b here is a real change. The pair is found whatever
  // the case of the code, and the partner is written in its regular spelling.
  fund.SoFAClassCodeIncoming()->SetAsString(u"a1b");
  EXPECT_EQ(fund.SoFAClassCodeExpended()->GetAsString(), u"B1b");
  // E has no partner, so Expended keeps the B1b of the step before. An empty code below is
  // different: it clears the partner too.
  fund.SoFAClassCodeIncoming()->SetAsString(u"E");
  EXPECT_EQ(fund.SoFAClassCodeExpended()->GetAsString(), u"B1b");
  fund.SoFAClassCodeIncoming()->SetAsString(u"");
  EXPECT_EQ(fund.SoFAClassCodeExpended()->GetAsString(), u"");
  funds->Cancel();
}

TEST_F(DonationFunds, AFundIsCheckedInItsOrderAndPointsAtTheLastFailingField) {
  const String bankId = IntToStr(fBankAccountId);
  struct Case {
    const char* what;
    // An initializer_list does not own its elements. They live as long as the cases array they
    // were written in, so a Case is read in place and its lists must not be kept beyond it.
    Values extra;
    String message;  // empty: the fund passes
    String field;
  };
  // Most cases spoil one thing in a fund that otherwise passes. With an empty code, the empty
  // parent equals it, so the parent check fails as well and the refusal points at ParentFundCode.
  // In the circle case N1 is not part of the circle: the parents run F2, F3, F2 and so on, and the
  // check has to notice the repeat to come to an end. The last case fails on the name and then on
  // the bank account, and the later field is reported.
  const Case cases[] = {
      {"a complete fund", {}, u"", u""},
      {"an empty code is also its own empty parent",
       {{u"FundCode", S(u"")}},
       u"Please enter Fund code.",
       u"ParentFundCode"},
      {"a code taken", {{u"FundCode", S(u"P1")}}, u"Fund with same Fund code already exists.",
       u"FundCode"},
      {"a missing parent", {{u"ParentFundCode", S(u"ZZ")}},
       u"Registered Parent fund does not exist in Fund code table", u"ParentFundCode"},
      {"a parent in a stored circle is refused, not followed for ever",
       {{u"ParentFundCode", S(u"F2")}}, u"Parent fund has a circular reference to itself.",
       u"ParentFundCode"},
      {"a missing fund group", {{u"FundGroup", S(u"G9")}},
       u"Registered Fund group does not exist in Fund group table", u"FundGroup"},
      {"no fund type", {{u"FundType", I(0)}},
       u"Registered Fund group does not exist in Fund group table", u"FundType"},
      {"a restricted fund of subtype 3", {{u"FundType", I(2)}, {u"FundSubType", I(3)}},
       u"Restricted funds must have subtype of Income, Endowment Expendable or Endowment "
       u"Permanent.",
       u"FundSubType"},
      {"a restricted fund of subtype 5", {{u"FundType", I(2)}, {u"FundSubType", I(5)}}, u"", u""},
      {"an unrestricted fund of subtype 4", {{u"FundSubType", I(4)}},
       u"Unrestricted funds must either have subtype of Designated or General.", u"FundSubType"},
      {"an income class that is not a class", {{u"SoFAClassCodeIncoming", S(u"Q9")}},
       u"Registered SoFA class (Incoming) does not exist in SoFA classes table",
       u"SoFAClassCodeIncoming"},
      {"an expenditure class as income", {{u"SoFAClassCodeIncoming", S(u"B2")}},
       u"Registered SoFA class (Incoming) is not allowed.\nPlease note that SoFA classes "
       u"B1,B1a,B1b,B1c,B2 and B3 belong to Expence SoFA class",
       u"SoFAClassCodeIncoming"},
      {"a head class as income", {{u"SoFAClassCodeIncoming", S(u"e")}},
       u"Registered SoFA class (Incoming) is not allowed.\nPlease do not use SoFA classes "
       u"A,B,C,D,E and E1.",
       u"SoFAClassCodeIncoming"},
      {"an income class as expenditure", {{u"SoFAClassCodeExpended", S(u"A1")}},
       u"Registered SoFA class (eXPENDED) is not allowed.\nPlease note that SoFA classes "
       u"A1,A1a,A1b,A1c,A2 and A3 belong to Income SoFA class",
       u"SoFAClassCodeExpended"},
      {"a bank account given by its number, not its record id",
       {{u"GLBankAccount", S(u"BNK1")}},
       u"Registered Bank account does not exist in Bank accounts table", u"GLBankAccount"},
      {"a record id of no bank account", {{u"GLBankAccount", S(u"999")}},
       u"Registered Bank account does not exist in Bank accounts table", u"GLBankAccount"},
      {"a bank account by its record id", {{u"GLBankAccount", Variant::Str(bankId)}}, u"", u""},
      {"two failures point at the last",
       {{u"Name", S(u"")}, {u"GLBankAccount", S(u"BNK1")}},
       u"Name is missing",
       u"GLBankAccount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Refusal refusal = NewFund(c.extra);
    if (c.message.empty()) {
      EXPECT_EQ(refusal.text, u"");
      continue;
    }
    // The message is looked for inside the whole text, since one validation may collect several.
    // The field is compared exactly because it shows which check failed last.
    EXPECT_TRUE(Has(refusal.text, c.message)) << ToUtf8(refusal.text);
    EXPECT_EQ(refusal.field, c.field);
  }
}

TEST_F(DonationFunds, AnIncomeClassTakesTheStoredSpellingAndPairsItsPartner) {
  std::unique_ptr<TTableDoFund> funds = Open<TTableDoFund>();
  funds->Insert();
  Set(*funds, {{u"FundCode", S(u"N1")}, {u"Name", S(u"Nýr")}, {u"FundType", I(1)},
               {u"FundSubType", I(1)}});
  // SetUp stores these classes as A1b and B1b. Codes typed in another case must be accepted, and
  // the row must end up with the stored spelling, so that it matches the class rows exactly.
  funds->Obj()->SoFAClassCodeIncoming()->SetAsString(u"a1B");
  funds->Obj()->SoFAClassCodeExpended()->SetAsString(u"b1b");
  EXPECT_EQ(Validate(*funds).text, u"");
  EXPECT_EQ(funds->Obj()->SoFAClassCodeIncoming()->GetAsString(), u"A1b");
  EXPECT_EQ(funds->Obj()->SoFAClassCodeExpended()->GetAsString(), u"B1b");
  funds->Cancel();
}

TEST_F(DonationFunds, AFundOrAppealInUseIsNotDeleted) {
  struct Case {
    const char16_t* code;
    bool appeal;
    String refusal;  // empty: the delete is allowed
  };
  // A parent does not protect its child: C1 and AP2 have a parent but neither children nor
  // transactions, so they may go. P1 and AP1 are held by those children alone.
  const Case cases[] = {
      {u"T1", false, u"The fund has transactions and cannot be deleted!"},
      {u"P1", false, u"The fund has child funds and cannot be deleted!"},
      {u"C1", false, u""},
      {u"AP3", true, u"The Appeal has transactions and cannot be deleted!"},
      {u"AP1", true, u"The appeal has child appeals and cannot be deleted!"},
      {u"AP2", true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code));
    std::unique_ptr<TvqTable> table;
    if (c.appeal) {
      table = Open<TTableDoAppeal>();
    } else {
      table = Open<TTableDoFund>();
    }
    // Index 1 finds funds and appeals by their code and has to be chosen before the search. The
    // assertion ends the test if the row is missing, because CanDelete answers for the row the
    // table stands on.
    table->SetIndexNumber(1);
    ASSERT_TRUE(table->Findkey({S(c.code)}));
    String text;
    // The answer and the text have to agree: a refusal comes with its reason, and a permitted
    // delete leaves the text empty.
    EXPECT_EQ(table->CanDelete(text), c.refusal.empty());
    EXPECT_EQ(text, c.refusal);
  }
}

TEST_F(DonationFunds, AnAppealIsCheckedInItsOrderAndPointsAtTheFirstFailingField) {
  struct Case {
    const char* what;
    Values values;
    std::initializer_list<const char16_t*> messages;
    String field;
  };
  // Unlike a fund, an appeal keeps the first failing field. The circle case shows it: the new row
  // takes the stored code AP1, whose child AP2 it names as parent, so AP2 leads back to AP1. The
  // code is also taken, and that check comes first, so the refusal points at AppealCode although
  // the message looked for is about the parent.
  const Case cases[] = {
      {"a complete appeal", {{u"AppealCode", S(u"N1")}, {u"Name", S(u"Vor")}}, {}, u""},
      {"an empty code is also its own empty parent",
       {{u"Name", S(u"Vor")}},
       {u"Please enter Appeal code.", u"Parent Appeal code cannot be same as Appeal code."},
       u"AppealCode"},
      {"a code taken and no name",
       {{u"AppealCode", S(u"AP1")}},
       {u"Appeal with same Appeal code already exists.", u"Name is missing"},
       u"AppealCode"},
      {"a missing parent",
       {{u"AppealCode", S(u"N1")}, {u"Name", S(u"Vor")}, {u"ParentAppealCode", S(u"AP9")}},
       {u"Registered Parent Appeal does not exist in Appeal code table"},
       u"ParentAppealCode"},
      {"a parent closing a circle",
       {{u"AppealCode", S(u"AP1")}, {u"Name", S(u"Vor")}, {u"ParentAppealCode", S(u"AP2")}},
       {u"Parent Appeal has a circular reference to itself."},
       u"AppealCode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Refusal refusal = ValidateNew<TTableDoAppeal>(c.values);
    if (c.messages.size() == 0) {
      EXPECT_EQ(refusal.text, u"");
      continue;
    }
    for (const char16_t* message : c.messages) {
      EXPECT_TRUE(Has(refusal.text, message)) << ToUtf8(refusal.text);
    }
    EXPECT_EQ(refusal.field, c.field);
  }
}

}  // namespace
}  // namespace brennic::test
