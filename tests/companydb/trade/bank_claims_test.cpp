// The life cycle of bank-collection claims: posting, drop claims, the claim status of the
// receivable transactions, the duplicate checks, the agency of a payment mode and the holidays.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "tables/ar/bank_claim_tables.h"

namespace brennic {
namespace {

using test::InsertRowInto;

using test::Day;

// A posted claim line table whose second post fails.
class FailingPostedLines : public TTableARPostedBankServiceLine {
 public:
  // Shared by all objects of the class, since posting a claim creates its own table. Set it to 0
  // before each use.
  static inline int posts = 0;

 protected:
  void InternalPost() override {
    // Throws before the base class is called, so the second row is not written while the first one
    // is.
    if (++posts == 2) throw Exception(u"injected");
    TTableARPostedBankServiceLine::InternalPost();
  }
};

// Works on the database's own claim tables, both unposted and posted, instead of private copies.
// Lookups in the database therefore move the cursor that the tests read from, and several tests
// depend on that.
class BankClaims : public test::PlannedCompanyTest {
 protected:
  BankClaims()
      : PlannedCompanyTest({u"ARBSHEAD", u"ARBSLINE", u"ARPBSHEA", u"ARPBSLIN", u"ARTRANS",
                            u"CURHEADS", u"ARCBAL", u"GEPERIOD", u"ARCUST", u"ORMEMFTR",
                            u"ARBSPCLM", u"ARBSFINC", u"GEMEMO", u"SOPHEAD", u"HOLIDAYS",
                            u"GESPERSN", u"SOHMISC", u"GETASKS", u"USERS"}) {}

  TvqTable& Heads() { return tables::ARBankServiceHeadTable(*database); }
  TvqTable& Lines() { return tables::ARBankServiceLineTable(*database); }
  TvqTable& PostedHeads() { return tables::ARPostedBankServiceHeadTable(*database); }
  TvqTable& PostedLines() { return tables::ARPostedBankServiceLineTable(*database); }

  // Customer numbers are kept right-justified in the customer transactions.
  String KeptCustomer() {
    // The width comes from the field definition, so the text follows any change of the field's
    // length.
    TvqField& customer = *tables::ARTransTable(*database).vqFieldByName(u"Customer");
    return RightJustified(u"C1", RightJustWidth(customer));
  }
  // And in the claim heads.
  String KeptHeadCustomer() {
    TvqField& customer = *Heads().vqFieldByName(u"Customer");
    return RightJustified(u"C1", RightJustWidth(customer));
  }
  // The table decides whether the claim is unposted or posted. Type 0 is an ordinary claim and 1 a
  // drop; customer C1, the amount of 100 and the date are the same for all, and tests rely on them
  // when they search. Returns the record id.
  int32_t Head(TvqTable& heads, int32_t claimNumber, int32_t type, int32_t status = 0,
               int32_t createdIn = 0, const String& mode = u"IB") {
    return InsertRowInto(heads, {{u"ClaimNumber", Variant::Integer(claimNumber)},
                                 {u"ClaimDate", Variant::UInt32(Day(2024, 3, 1))},
                                 {u"BankNumber", Variant::Str(u"0101")},
                                 {u"Customer", Variant::Str(u"C1")},
                                 {u"Amount", Variant::Double(100)},
                                 {u"TypeOfClaim", Variant::Integer(type)},
                                 {u"ClaimStatus", Variant::Integer(status)},
                                 {u"CreatedIn", Variant::Integer(createdIn)},
                                 {u"PaymentMode", Variant::Str(mode)}});
  }
  // Writes the customer already right-justified, while Head passes plain C1. A transaction id of 0
  // stands for a line without a transaction.
  void Line(TvqTable& lines, int32_t headId, int32_t transactionId, double amount = 100) {
    InsertRowInto(lines, {{u"HeadId", Variant::Integer(headId)},
                          {u"Customer", Variant::Str(KeptCustomer())},
                          {u"ARTransactionRecordId", Variant::Integer(transactionId)},
                          {u"Amount", Variant::Double(amount)}});
  }
  int32_t Transaction(int32_t claimStatus) {
    return InsertRowInto(tables::ARTransTable(*database),
                         {{u"Customer", Variant::Str(u"C1")},
                          {u"ClaimStatus", Variant::Integer(claimStatus)}});
  }
  // Switches the table to index 0 and leaves the cursor on the row found, so a test that needs
  // another position must find it again.
  int32_t ClaimStatusOf(TvqTable& table, int32_t recordId) {
    table.SetIndexNumber(0);
    EXPECT_TRUE(table.Findkey({Variant::Integer(recordId)}));
    return table.vqFieldByName(u"ClaimStatus")->GetAsInteger();
  }
  int32_t Rows(TvqTable& table) { return table.GetRealRecordCount(); }
};

TEST_F(BankClaims, PostingMovesTheClaimAndPrintsItOnlyWhereItsOriginSaysSo) {
  struct Case {
    int32_t createdIn, invoiceType;
    bool printed;
  };
  // Whether the posted claim is printed depends on its origin, and for origin 1 also on the
  // setting: printed with 2, not with 0. Origin 2 is printed even with setting 0, and origin 5 is
  // not even with setting 2.
  const Case cases[] = {{1, 2, true}, {1, 0, false}, {2, 0, true}, {5, 2, false}};
  int32_t claimNumber = 10;
  for (const Case& c : cases) {
    // Origin and setting form one two-digit number, so the first case is traced as 12 and the last
    // as 52.
    SCOPED_TRACE(c.createdIn * 10 + c.invoiceType);
    database->SetGeCtrlNumber(32, c.invoiceType);
    const int32_t transaction = Transaction(2);
    const int32_t head = Head(Heads(), ++claimNumber, 0, 0, c.createdIn);
    Line(Lines(), head, transaction);
    Line(Lines(), head, transaction, 50);
    database->PostBankClaim(head);
    // The lookup leaves the posted head current in the shared table, and the lines below read from
    // it. It must therefore pass before they run, hence ASSERT and not EXPECT.
    ASSERT_TRUE(database->ARPostedBankServiceHeadExist(claimNumber, Day(2024, 3, 1)));
    TvqTable& posted = PostedHeads();
    EXPECT_EQ(posted.vqFieldByName(u"Printed")->GetAsBoolean(), c.printed);
    // The claim was written with status 0, so posting itself sets 3. The outstanding amount
    // likewise starts as the claim's amount, 100.
    EXPECT_EQ(posted.vqFieldByName(u"ClaimStatus")->GetAsInteger(), 3);
    EXPECT_TRUE(posted.vqFieldByName(u"Posted")->GetAsBoolean());
    EXPECT_DOUBLE_EQ(posted.vqFieldByName(u"OutstandingAmount")->GetAsFloat(), 100);
    // The posted head has its own record id, which must be read while the row is still current.
    const int32_t postedId = posted.vqFieldByName(u"RecordId")->GetAsInteger();
    // Removes a range left on the shared table, which would otherwise narrow later reads of it.
    posted.CancelRange();
    EXPECT_EQ(database->GetARBSLineCount(postedId, true), 2);
    EXPECT_FALSE(database->ARBankServiceHeadExist(claimNumber));
    EXPECT_EQ(database->GetARBSLineCount(head, false), 0);
    // The unposted rows went without giving the transaction its status back.
    EXPECT_EQ(ClaimStatusOf(tables::ARTransTable(*database), transaction), 2);
  }
}

TEST_F(BankClaims, APostedDropMarksTheClaimItWithdrawsAndNothingElse) {
  // Same customer, amount and status as the claim to be withdrawn; only the number differs, so it
  // shows whether the drop picks its claim by number.
  const int32_t other = Head(PostedHeads(), 7, 0, 3);
  const int32_t withdrawn = Head(PostedHeads(), 8, 0, 3);
  // Creates an unposted claim of type 1 with the same claim number. The withdrawn claim changes
  // status only when that drop is posted, from 3 to 7.
  database->ARBSSClaimDrop(withdrawn, true);
  ASSERT_TRUE(database->ARBankServiceHeadExist(8));
  const int32_t drop = Heads().vqFieldByName(u"RecordId")->GetAsInteger();
  EXPECT_EQ(Heads().vqFieldByName(u"TypeOfClaim")->GetAsInteger(), 1);
  database->PostBankClaim(drop);
  EXPECT_EQ(ClaimStatusOf(PostedHeads(), withdrawn), 7);
  EXPECT_EQ(ClaimStatusOf(PostedHeads(), other), 3);
  bool isPosted = false;
  // The search needs the customer as the heads store it, and number, customer and amount must all
  // match: 100.01 in place of 100 finds nothing. The last argument tells on which side the drop
  // was found.
  EXPECT_TRUE(database->ARBSSClaimAlreadyDropped(8, KeptHeadCustomer(), 100, isPosted));
  EXPECT_TRUE(isPosted);
  EXPECT_FALSE(database->ARBSSClaimAlreadyDropped(8, KeptHeadCustomer(), 100.01, isPosted));
  // An unposted drop of the number wins over the posted one.
  Head(Heads(), 8, 1);
  EXPECT_TRUE(database->ARBSSClaimAlreadyDropped(8, KeptHeadCustomer(), 100, isPosted));
  EXPECT_FALSE(isPosted);
  // Takes the claim back from 7 to 3, the status it had before the drop was posted.
  database->UpdateClaimStatus(8);
  EXPECT_EQ(ClaimStatusOf(PostedHeads(), withdrawn), 3);
}

TEST_F(BankClaims, AFailedPostLeavesTheUnpostedClaimWholeAndNoPostedRows) {
  const int32_t head = Head(Heads(), 20, 0);
  // Two lines are needed: the first is written, the second fails, and so there is something to
  // undo.
  Line(Lines(), head, 0);
  Line(Lines(), head, 0);
  // Must be in place before PostBankClaim, which gets its line table through the registry. The
  // real class is registered again right after the call, so that the reads below and later tests
  // do not use the failing one.
  RegisterTableClass({u"_TTableARPostedBankServiceLine", IDTABLEARPOSTEDBANKSYSTEMLINE,
                      [] { return static_cast<TvqTable*>(new FailingPostedLines()); }});
  FailingPostedLines::posts = 0;
  EXPECT_THROW(database->PostBankClaim(head), Exception);
  RegisterTableClass({u"_TTableARPostedBankServiceLine", IDTABLEARPOSTEDBANKSYSTEMLINE,
                      &NewTable<TTableARPostedBankServiceLine>});
  // The head and the first line must both be gone, not only the line that failed.
  EXPECT_EQ(Rows(PostedHeads()), 0);
  EXPECT_EQ(Rows(PostedLines()), 0);
  EXPECT_TRUE(database->ARBankServiceHeadExist(20));
  EXPECT_EQ(database->GetARBSLineCount(head, false), 2);
  try {
    // An id without a claim is an error, not a silent return, and the message ends with that id.
    // FAIL is reached only if nothing is thrown.
    database->PostBankClaim(99);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Finn ekki kröfu með auðkennið 99");
  }
}

TEST_F(BankClaims, ADropOfAClaimWithoutPaymentModeTakesIBOrTheCustomersMode) {
  // Two blanks count as no payment mode. With no customer row to ask, the drop falls back to IB.
  const int32_t claim = Head(PostedHeads(), 30, 0, 3, 0, u"  ");
  database->ARBSSClaimDrop(claim, true);
  ASSERT_TRUE(database->ARBankServiceHeadExist(30));
  EXPECT_EQ(Heads().vqFieldByName(u"PaymentMode")->GetAsString(), u"IB");
  // A customer stored without a payment mode (a new row starts with "IB").
  InsertRowInto(tables::ARCustomerTable(*database),
                {{u"Number", Variant::Str(u"C1")}, {u"PaymentMode", Variant::Str(u"")}});
  // The claim can be dropped a second time although an unposted drop exists; this adds a further
  // row. The customer's mode is now used even though it is empty, so the fallback applies only
  // when the customer is missing.
  database->ARBSSClaimDrop(claim, true);
  // In index 0, which is by record id, the last row is the newest and so the second drop.
  Heads().SetIndexNumber(0);
  Heads().Last();
  EXPECT_EQ(Heads().vqFieldByName(u"PaymentMode")->GetAsString(), u"");
  EXPECT_EQ(Heads().vqFieldByName(u"ClaimStatus")->GetAsInteger(), 0);
  EXPECT_FALSE(Heads().vqFieldByName(u"Posted")->GetAsBoolean());
}

TEST_F(BankClaims, ATransactionGetsTheClaimStatusThatTheRemainingClaimsGiveIt) {
  struct Case {
    const char* what;
    bool resetPosted;  // the claim taken away is posted
    int32_t resetType;
    int32_t otherStatus;  // -1: no other posted claim covers the transaction
    int32_t expected;
  };
  // Each transaction starts with status 9, which no outcome sets, so 9 means untouched. Otherwise
  // the remaining posted claims decide: one with status 3 gives 2, while one with status 7, a
  // dropped claim, counts as none and gives 0.
  const Case cases[] = {
      {"an unposted drop changes nothing", false, 1, -1, 9},
      {"another posted claim still covers it", false, 0, 3, 2},
      {"only a dropped claim covers it", false, 0, 7, 0},
      {"no other claim", true, 0, -1, 0},
  };
  int32_t number = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t transaction = Transaction(9);
    TvqTable& heads = c.resetPosted ? PostedHeads() : Heads();
    const int32_t head = Head(heads, ++number, c.resetType);
    Line(c.resetPosted ? PostedLines() : Lines(), head, transaction);
    // The other claim gets its own number and is always posted, whichever table holds the claim
    // being taken away.
    if (c.otherStatus >= 0) Line(PostedLines(), Head(PostedHeads(), ++number, 0, c.otherStatus), transaction);
    database->ResetClaimStatusOnARTransactions(head, c.resetPosted);
    EXPECT_EQ(ClaimStatusOf(tables::ARTransTable(*database), transaction), c.expected);
  }
}

TEST_F(BankClaims, TheAgencyOfAPaymentModeIsTheOneTheSettingChooses) {
  database->SetGeCtrlString(20595, u"PREM");
  database->SetGeCtrlString(20596, u"MOT");
  struct Case {
    int32_t service;
    const char16_t* mode;
    int expected;
  };
  // The service setting picks which of the two stored modes is compared: 0 looks at PREM and
  // answers 1, 1 looks at MOT and answers 2. Mode PREM under service 1 therefore gives 0, and so
  // do an empty mode and service 4.
  const Case cases[] = {{1, u"MOT", 2}, {1, u"PREM", 0}, {0, u"PREM", 1}, {1, u"", 0}, {4, u"MOT", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    database->SetGeCtrlNumber(16650, c.service);
    EXPECT_EQ(static_cast<int>(database->ARBSSClaimLocation(c.mode)), c.expected);
  }
}

TEST_F(BankClaims, SaturdaysAndSundaysAreHolidaysAndAWeekdayIsNot) {
  // Fourteen days in a row cover each weekday twice. The test adds no holiday rows, so only the
  // weekday can decide.
  for (int day = 1; day <= 14; ++day) {
    const uint32_t date = Day(2024, 6, day);
    // Days of the week count from 1 for Sunday to 7 for Saturday. 1 June 2024 is a Saturday, so
    // days 1, 2, 8 and 9 are the holidays.
    const int weekDay = DayOfWeekRec(date);
    EXPECT_EQ(database->IsDateHoliday(static_cast<int32_t>(date)), weekDay == 1 || weekDay == 7)
        << day;
  }
}

TEST_F(BankClaims, TheSecondFinanceChargeComesFromTheBandTheAmountFallsIn) {
  // Each row gives the lowest amount of its band. The bands are 0 up to but not including 1000,
  // with a charge of 100, and 1000 upwards, with 200.
  for (const auto& [from, charge] : {std::pair{0.0, 100.0}, std::pair{1000.0, 200.0}}) {
    InsertRowInto(tables::ARBSFinanceChargeTable(*database),
                  {{u"ClaimAmount", Variant::Double(from)},
                   {u"FinanceChargeAmount", Variant::Double(charge)}});
  }
  // The lower bound belongs to its band: exactly 1000 gives 200, and one hundredth less gives 100.
  EXPECT_DOUBLE_EQ(database->GetSecondFinanceChargeFromTable(1000), 200);
  EXPECT_DOUBLE_EQ(database->GetSecondFinanceChargeFromTable(999.99), 100);
  try {
    // An amount below the lowest band has no charge and raises an error. The message shows it with
    // a point for thousands, a comma for decimals and two places: -1.234,50.
    database->GetSecondFinanceChargeFromTable(-1234.5);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Ekki til seinna vanskilagjald fyrir kröfuupphæð -1.234,50");
  }
}

}  // namespace
}  // namespace brennic
