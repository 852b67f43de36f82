// The claim queries, the invoice links of claims and the claim payment modes.
#include <gtest/gtest.h>

#include "companydb/packed_days.h"
#include "support/bare_customer.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

using test::InsertRowInto;
using Type = TComboBox_ORMemberFeeType;

using test::Day;

// Each test starts from empty claim tables and inserts its own rows through the two helpers, so an
// expected id or count depends on nothing but the test's own inserts.
class ClaimQueries : public test::PlannedCompanyTest {
 protected:
  ClaimQueries()
      : PlannedCompanyTest({u"ARBSHEAD", u"ARPBSHEA", u"ARBSPCLM", u"SOPHEAD", u"ARPMODE",
                            u"ARCUST", u"GESPERSN", u"SOHMISC", u"GETASKS", u"USERS", u"INCPWH", u"ARPTERM", u"ARDLVRER",
                            u"ARBSLINE", u"ARPBSLIN", u"ARTRANS", u"ARCBAL", u"GEPERIOD",
                            u"CURHEADS", u"ARSETTLE"}) {}

  // Returns the new row's record id, which is what GetClaim answers with. Bank 0101 and amount 250
  // are the same for each head, so a test tells claims apart by number, date and social security
  // number alone.
  int32_t PostedHead(int32_t number, uint32_t date, const String& ssNumber) {
    return InsertRowInto(tables::ARPostedBankServiceHeadTable(*database),
                         {{u"ClaimNumber", Variant::Integer(number)},
                          {u"ClaimDate", Variant::UInt32(date)},
                          {u"BankNumber", Variant::Str(u"0101")},
                          {u"CSSNumber", Variant::Str(ssNumber)},
                          {u"Amount", Variant::Double(250)}});
  }
  void Mode(const String& code, int32_t type) {
    InsertRowInto(tables::ARPaymentModesTable(*database),
                  {{u"Code", Variant::Str(code)}, {u"PaymentModeType", Variant::Integer(type)}});
  }
};

// The 28th and 29th of February count as the same claim date, in both directions: claim 1 is dated
// the 29th and found under the 28th, claim 2 is dated the 28th and found under the 29th. A leap
// year is needed, since both days must exist.
TEST_F(ClaimQueries, AClaimOfTheEndOfFebruaryIsFoundUnderEitherLastDay) {
  const int32_t leap = PostedHead(1, Day(2024, 2, 29), u"1234567890");
  const int32_t plain = PostedHead(2, Day(2024, 2, 28), u"1234567890");
  const int32_t march = PostedHead(3, Day(2024, 3, 1), u"1234567890");
  struct Case {
    int32_t number;
    uint32_t asked;
    const char16_t* ssNumber;
    int32_t expected;
  };
  // Claim 3 asked for one day late gives 0, so the leniency does not reach ordinary days. In the
  // last case number and date match exactly and one digit of the social security number differs,
  // which is enough for 0.
  const Case cases[] = {
      {1, Day(2024, 2, 28), u"1234567890", leap}, {2, Day(2024, 2, 29), u"1234567890", plain},
      {1, Day(2024, 2, 29), u"1234567890", leap}, {3, Day(2024, 3, 1), u"1234567890", march},
      {3, Day(2024, 3, 2), u"1234567890", 0},     {1, Day(2024, 2, 29), u"1234567891", 0},
  };
  for (const Case& c : cases) {
    // The first and third cases differ in the date alone, while the third and the last share
    // number and date and so print the same trace. The expected value, leap or 0, tells those two
    // apart in a failure.
    SCOPED_TRACE(c.number * 100 + static_cast<int>(c.asked & 0xFF));
    EXPECT_EQ(database->GetClaim(c.number, c.asked, u"0101", c.ssNumber), c.expected);
  }
  // This overload answers yes or no by amount instead of bank and social security number. One
  // hundredth of difference is already another claim.
  EXPECT_TRUE(database->GetClaim(3, Day(2024, 3, 1), 250.0));
  EXPECT_FALSE(database->GetClaim(3, Day(2024, 3, 1), 250.01));
  EXPECT_EQ(database->GetPostedClaimNumber(march), 3);
  // A miss looks different from query to query: GetClaim gives 0, the number and record id lookups
  // give -1, and the bank number is an empty string. Callers cannot share one test for "not
  // found".
  EXPECT_EQ(database->GetPostedClaimNumber(march + 10), -1);
  EXPECT_EQ(database->GetPostedClaimRecID(9), -1);
  EXPECT_EQ(database->GetClaimBankNumber(3), u"0101");
  EXPECT_EQ(database->GetClaimBankNumber(9), u"");
}

TEST_F(ClaimQueries, AnInvoiceWithoutClaimDateGivesItsInvoiceDate) {
  test::AddBareCustomer(*database, u"C1");
  InsertRowInto(tables::SoHeadPostedTable(*database),
                {{u"SalesType", Variant::Integer(0)}, {u"InvoiceNumber", Variant::Integer(500)},
                 {u"Customer", Variant::Str(u"C1")},
                 {u"InvoiceDate", Variant::UInt32(Day(2024, 5, 2))},
                 {u"ClaimNumber", Variant::Integer(77)}});
  // Starts at -1, a value neither call below is expected to leave, so the checks prove that the
  // out parameter was written. The row has no InvoiceClaimDate, and the invoice date comes back in
  // its place.
  int32_t claimDate = -1;
  EXPECT_EQ(database->GetClaimNumberForInvoice(500, claimDate), 77);
  EXPECT_EQ(claimDate, static_cast<int32_t>(Day(2024, 5, 2)));
  // claimDate still holds the date from the call above. An unknown invoice must reset it to 0, or
  // a caller would take over the date of the invoice asked for before.
  EXPECT_EQ(database->GetClaimNumberForInvoice(501, claimDate), 0);
  EXPECT_EQ(claimDate, 0);
}

// A claim's number (and date) goes onto the posted invoices its lines stand for: a line whose
// receivable transaction is gone stands for no invoice, and no other invoice takes its claim.
TEST_F(ClaimQueries, AClaimsNumberGoesOnlyOnTheInvoicesOfItsLines) {
  test::AddBareCustomer(*database, u"C1");
  TvqTable& invoices = tables::SoHeadPostedTable(*database);
  // Each invoice begins with claim number 5 and no claim date, so one that was left alone reads
  // back as {5, 0} and a cleared one would show up as well.
  const auto invoice = [&](int32_t number) {
    return InsertRowInto(invoices, {{u"SalesType", Variant::Integer(0)},
                                    {u"InvoiceNumber", Variant::Integer(number)},
                                    {u"Customer", Variant::Str(u"C1")},
                                    {u"ClaimNumber", Variant::Integer(5)}});
  };
  // The invoice numbered 0 is the one a careless lookup would hit when a missing transaction
  // yields the number 0. Invoice 501 stands for ordinary invoices outside the claim.
  const int32_t claimed = invoice(500), unnumbered = invoice(0), other = invoice(501);
  const int32_t transaction = InsertRowInto(
      tables::ARTransTable(*database),
      {{u"HeadId", Variant::Integer(claimed)}, {u"InvoiceNumber", Variant::Str(u"500")}});
  // Open and posted lines live in separate tables, and both get the same two lines under head 1:
  // one pointing at the real transaction and one at an id 100 higher, which no transaction has.
  for (const bool posted : {false, true}) {
    TvqTable& lines = posted ? tables::ARPostedBankServiceLineTable(*database)
                             : tables::ARBankServiceLineTable(*database);
    for (const int32_t id : {transaction, transaction + 100}) {
      InsertRowInto(lines, {{u"HeadId", Variant::Integer(1)},
                            {u"ARTransactionRecordId", Variant::Integer(id)}});
    }
  }
  // The call under test may leave a range or another index on the shared invoice table. Both are
  // reset first so that Findkey searches by record id over all rows. The pairs come back in the
  // order claimed, unnumbered, other.
  const auto claims = [&] {
    std::vector<std::pair<int32_t, int32_t>> values;
    invoices.CancelRange();
    invoices.SetIndexNumber(0);
    for (const int32_t id : {claimed, unnumbered, other}) {
      EXPECT_TRUE(invoices.Findkey({Variant::Integer(id)}));
      values.emplace_back(invoices.vqFieldByName(u"ClaimNumber")->GetAsInteger(),
                          invoices.vqFieldByName(u"InvoiceClaimDate")->GetAsInteger());
    }
    return values;
  };
  using Claims = std::vector<std::pair<int32_t, int32_t>>;
  // The second pass uses 42 where the first used 41. With the same number twice, a posted pass
  // that wrote nothing would still seem to succeed.
  for (const bool posted : {false, true}) {
    SCOPED_TRACE(posted ? "posted lines" : "open lines");
    EXPECT_TRUE(database->SetClaimNumberToInvoices(1, posted ? 42 : 41, posted));
    EXPECT_EQ(claims(), (Claims{{posted ? 42 : 41, 0}, {5, 0}, {5, 0}}));
  }
  const int32_t claimDate = static_cast<int32_t>(Day(2024, 6, 3));
  // Only this call takes a date, so InvoiceClaimDate was still 0 after the two calls above and
  // changes here together with the number.
  EXPECT_TRUE(database->SetClaimNumberAndDateToInvoices(1, 43, claimDate, true));
  EXPECT_EQ(claims(), (Claims{{43, claimDate}, {5, 0}, {5, 0}}));
}

TEST_F(ClaimQueries, UndoingABookingTouchesOnlyBookedPaymentsOfTheDate) {
  TvqTable& paid = tables::ARBankServicePayedClaimsTable(*database);
  struct Row {
    int32_t posted;
    uint32_t paymentDate, bookingDate;
    int32_t expected;
  };
  // All rows belong to claim 5, so only the flag and the dates decide. A flag of 1 falls to 0 when
  // either the payment date or the booking date matches. A flag of 2 stays despite the matching
  // date, and a payment one day later stays at 1.
  const Row rows[] = {{1, Day(2024, 4, 1), 0, 0},
                      {1, 0, Day(2024, 4, 1), 0},
                      {2, Day(2024, 4, 1), 0, 2},
                      {1, Day(2024, 4, 2), 0, 1}};
  std::vector<int32_t> ids;
  for (const Row& r : rows) {
    // PaymentDate is stored as a date-time number and BookingDate as a packed date, hence the
    // conversion for one of them. Zero bypasses it, so that "no payment date" is stored as plain
    // 0.
    ids.push_back(InsertRowInto(paid, {{u"ClaimNumber", Variant::Integer(5)},
                                       {u"PostedToJournal", Variant::Integer(r.posted)},
                                       {u"PaymentDate", Variant::Double(r.paymentDate ? DateRecToDateTime(r.paymentDate) : 0)},
                                       {u"BookingDate", Variant::UInt32(r.bookingDate)}}));
  }
  database->UpdatePaidClaim(5, Day(2024, 4, 1));
  for (size_t i = 0; i < ids.size(); ++i) {
    // The index is chosen anew for each lookup by record id, and ids[i] belongs to rows[i]. The
    // assertion below stops the test before fields of some other row are read.
    paid.SetIndexNumber(0);
    ASSERT_TRUE(paid.Findkey({Variant::Integer(ids[i])}));
    EXPECT_EQ(paid.vqFieldByName(u"PostedToJournal")->GetAsInteger(), rows[i].expected) << i;
  }
}

TEST_F(ClaimQueries, ClaimPaymentModesByTypeAndByTheAgencysString) {
  // The control string names the mode ALSK. That mode is stored with type 0, just like IB, yet it
  // is expected as type 6 and as no claim mode, so the string outranks the stored type.
  database->SetGeCtrlString(20598, u"ALSK");
  Mode(u"IB", 0);
  Mode(u"BANK", 1);
  Mode(u"ALSK", 0);
  Mode(u"IB2", 6);
  struct Case {
    const char16_t* mode;
    bool checkAll;
    bool claim;
    int type;
  };
  // Stored types 0 and 1 both come out as claim modes of type 1. IB2 is refused with checkAll on
  // or off, and an unknown code gives type 0.
  const Case cases[] = {
      {u"IB", false, true, 1},   {u"BANK", false, true, 1}, {u"ALSK", false, false, 6},
      {u"IB2", false, false, 6}, {u"IB2", true, false, 6},  {u"NONE", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.mode).size());
    EXPECT_EQ(database->ARClaimPaymentMode(c.mode, c.checkAll), c.claim);
    EXPECT_EQ(static_cast<int>(database->GetARClaimPaymentModeType(c.mode)), c.type);
  }
  // Asked for this type, IB2 qualifies by its stored type and ALSK by the control string.
  EXPECT_TRUE(database->ARClaimPaymentMode(u"IB2", Type::_cbORMFAlskilClaims));
  EXPECT_TRUE(database->ARClaimPaymentMode(u"ALSK", Type::_cbORMFAlskilClaims));
  EXPECT_FALSE(database->ARClaimPaymentMode(u"BANK", Type::_cbORMFAlskilClaims));
  // The two control numbers are set one after the other with checks in between. Setting both at
  // once would hide that the first switches on ALSK and leaves BANK off until the second is set.
  database->SetGeCtrlNumber(24846, 1);
  EXPECT_TRUE(database->ARClaimPaymentModeUsesWebService(u"ALSK"));
  EXPECT_FALSE(database->ARClaimPaymentModeUsesWebService(u"BANK"));
  database->SetGeCtrlNumber(24836, 1);
  EXPECT_TRUE(database->ARClaimPaymentModeUsesWebService(u"BANK"));
}

}  // namespace
}  // namespace brennic
