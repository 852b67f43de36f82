// The fund, grant, application, fee and election lookups over a small company: funds by record
// id and kind, applications that share a number, ballots named by text, a member's valid fee,
// the last payment of a member's fees (a paid claim that was dropped does not count) and the
// members whose fees a member pays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/answers.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// Writes a handful of rows for each test and compares the database's answers with record ids,
// texts and raised messages. The constructor names the table files, the helpers below write rows
// that several steps need, and record ids returned by the inserts serve as expected answers or as
// links from later rows. Two tests pin the clock to this date before they write, and two look for
// a range left on the table a lookup went through.
constexpr uint32_t kToday = PackDateRec(2024, 5, 15);
// Origin of the posting that marks a member fee claim as dropped; its HeadId holds the record id
// of the paid claim, not the claim number.
constexpr int32_t kOriginMemberFeeClaimDrop = 35;

using test_support::S;
using test_support::I;
Variant U(uint32_t date) { return Variant::UInt32(date); }
String KindText(int32_t kind) {
  String text;
  EnumValueText(417, kind, false, text, true);
  return text;
}

class FundFeeLookups : public PlannedCompanyTest {
 protected:
  FundFeeLookups()
      : PlannedCompanyTest({u"DOFUNDS", u"ORGRANT", u"ORAPHEAD", u"ORMEMFEE", u"ORMEMFTR",
                            u"ARBSPCLM", u"ARTRANS", u"ORELBALL", u"ORELHEAD", u"ORELVOTR",
                            u"CURHEADS", u"ARCBAL", u"GEPERIOD", u"ARCUST", u"GEMEMO",
                            u"GEPERLNK", u"GEPERSON", u"ORFEEHEA", u"DOFUNDGR",
                            u"GENUMBER", u"NATION", u"ARGROUPS", u"CRATTRHE", u"CRATTRLI",
                            u"CRATLNK"}) {}

  // Returns the new fee's record id, which the lookups hand back as their answer. A DateTo of 0
  // leaves the fee without an end.
  int32_t Fee(const char16_t* member, const char16_t* payer, uint32_t from, uint32_t to,
              bool disabled = false, double interval = 1) {
    return InsertRowInto(tables::ORMemberFeeTable(*database),
                         {{u"Member", S(member)},
                          {u"Payer", S(payer)},
                          {u"DateFrom", U(from)},
                          {u"DateTo", U(to)},
                          {u"IsDisabled", Variant::Boolean(disabled)},
                          {u"RateIntervalType", Variant::Double(interval)}});
  }
  // Head, member and item are the same on each row, so the tests vary the date and the claim.
  // Claim 0 is a transaction without a claim, whose own date counts.
  void FeeTrans(int32_t sequence, uint32_t date, int32_t claim) {
    InsertRowInto(tables::ORMemberFeeTransTable(*database), {{u"HeadId", I(1)},
                                                             {u"SequenceNumber", I(sequence)},
                                                             {u"Member", S(u"M1")},
                                                             {u"ItemNumber", S(u"I1")},
                                                             {u"ADate", U(date)},
                                                             {u"ClaimNumber", I(claim)}});
  }
  int32_t PaidClaim(int32_t claim, TDateTime paid) {
    return InsertRowInto(tables::ARBankServicePayedClaimsTable(*database),
                         {{u"ClaimNumber", I(claim)},
                          {u"CSSNumber", S(u"M1")},
                          {u"PaymentDate", Variant::Double(paid)}});
  }
};

TEST_F(FundFeeLookups, EachAnswersAsThePartSays) {
  TvqDefaultDatabase& db = *database;
  const test_support::PinnedClock clock(DateRecToDate(kToday) + 0.5);
  // XMLFundID is the kind that the lookup by kind compares, so 5 finds this fund and 6 finds none.
  const int32_t fund = InsertRowInto(
      tables::DoFundTable(db),
      {{u"FundCode", S(u"F1")}, {u"XMLFundID", I(5)}, {u"FundvqCompany", S(u"BETA")}});
  // Stored with blanks around the member, yet found as plain M1. The date is the edge for the last
  // two cases: after 1 January finds the application, after 1 February does not, since the given
  // day is left out.
  const int32_t own = InsertRowInto(tables::ORApplicationHeadTable(db),
                                    {{u"ApplicationNumber", I(40)},
                                     {u"Member", S(u" M1 ")},
                                     {u"FundCode", S(u"F1")},
                                     {u"ApplicationDate", U(PackDateRec(2024, 2, 1))}});
  // Two applications share number 41. Given the record id of M3's row, the lookup passes over that
  // row and still finds M2's, so it says yes; number 40 has one row, and passing over it gives no.
  InsertRowInto(tables::ORApplicationHeadTable(db),
                {{u"ApplicationNumber", I(41)}, {u"Member", S(u"M2")}, {u"FundCode", S(u"F2")}});
  const int32_t other41 = InsertRowInto(tables::ORApplicationHeadTable(db),
                                        {{u"ApplicationNumber", I(41)}, {u"Member", S(u"M3")}});
  const int32_t ballot = InsertRowInto(tables::ORElectionBallotTable(db), {{u"Title", S(u"K")}});
  // The item and the voter carry B1 as text, and no ballot row is written under that name, so
  // their lookups rest on BallotId alone.
  const int32_t item = InsertRowInto(tables::ORElectionHeadTable(db), {{u"BallotId", S(u"B1")}});
  InsertRowInto(tables::ORElectionVoterTable(db),
                {{u"VoterType", I(11)}, {u"Number", S(u"M1")}, {u"BallotId", S(u"B1")}});
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // Argument types pick the overload. A plain 7 asks ORFundExists for a record id, while the cast
  // asks for a kind; without it, 5 would be taken as a record id. ORApplicationExists is told
  // apart the same way.
  const Case cases[] = {
      {"a missing fund by record id raises its own message without the frame",
       [&] { return raised([&] { db.ORFundExists(7, true); }); },
       u"Sjóður með auðkennið 7 er ekki til"},
      {"a fund's code by record id", [&] { return db.GetORFundCode(fund); }, u"F1"},
      {"a fund's company", [&] { return db.ORFundCompany(u"F1"); }, u"BETA"},
      {"a fund of the kind",
       [&] { return Yes(db.ORFundExists(static_cast<TComboBox_PrFundSALTypeType>(5), true)); },
       u"yes"},
      {"no fund of a kind raises naming the kind",
       [&] {
         return raised([&] { db.ORFundExists(static_cast<TComboBox_PrFundSALTypeType>(6), true); });
       },
       u"Sjóður af tegundinni " + KindText(6) + u" er ekki til"},
      {"a ballot named by a text that is no number is never searched",
       [&] { return raised([&] { db.ORElectionBallotExists(u"abc", true); }); },
       u"Kosning \"abc\" er ekki til."},
      {"a ballot by its number as text",
       [&] { return Yes(db.ORElectionBallotExists(IntToStr(ballot), true)); }, u"yes"},
      {"an election item of another ballot",
       [&] { return raised([&] { db.ORElectionHeadInBallot(item, u"B2", true); }); },
       u"Kosningaliður í kosningu \"" + IntToStr(item) + u"\" er ekki til."},
      {"an election item of its ballot, letter case aside",
       [&] { return Yes(db.ORElectionHeadInBallot(item, u"b1", false)); }, u"yes"},
      {"a voter in a ballot",
       [&] { return Yes(db.ORElectionVoterExistsInBallot(u"M1", u"B1", false)); }, u"yes"},
      {"a voter missing from a ballot",
       [&] { return raised([&] { db.ORElectionVoterExistsInBallot(u"M1", u"B2", true); }); },
       u"Kjósandi / kosning \"M1/B2\" er ekki til."},
      {"the only application of a number is the caller's own",
       [&] { return Yes(db.ORApplicationExists(own, 40, false)); }, u"no"},
      {"another application of the same number",
       [&] { return Yes(db.ORApplicationExists(other41, 41, false)); }, u"yes"},
      {"an application of the member, blanks aside",
       [&] { return Yes(db.ORApplicationExists(40, u"M1", false)); }, u"yes"},
      {"an application of another member raises its own message",
       [&] { return raised([&] { db.ORApplicationExists(41, u"  M9", true); }); },
       u"Umsókn nr. 41 fyrir félagsmanninn M9 finnst ekki"},
      {"an application of the number in the fund",
       [&] { return Yes(db.ORApplicationExists(u"f2", 41, false)); }, u"yes"},
      {"no application of the number in the fund raises",
       [&] { return raised([&] { db.ORApplicationExists(u"F1", 41, true); }); },
       u"Umsókn \"41\" er ekki til."},
      {"a member's application after a date",
       [&] { return Yes(db.MemberHasORApplication(u" M1 ", u"F1", PackDateRec(2024, 1, 1))); },
       u"yes"},
      {"none after a later date",
       [&] { return Yes(db.MemberHasORApplication(u" M1 ", u"F1", PackDateRec(2024, 2, 1))); },
       u"no"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// Going back from the latest start, the fee of 1 March is disabled and that of 1 February ends
// today, which already counts as ended. The one of 1 January, with no end, is left.
TEST_F(FundFeeLookups, TheValidFeeIsTheLatestStartingOneInForceToday) {
  TvqDefaultDatabase& db = *database;
  const test_support::PinnedClock clock(DateRecToDate(kToday) + 0.5);
  const int32_t open = Fee(u"M1", u"M1", PackDateRec(2024, 1, 1), 0);
  Fee(u"M1", u"M1", PackDateRec(2024, 2, 1), PackDateRec(2024, 5, 15));  // ended today
  Fee(u"M1", u"M1", PackDateRec(2024, 3, 1), 0, true);                   // disabled
  // The date given is the earliest start that counts. From 1 January 2023 on, the open fee is
  // found; from 2 January 2024 on, it starts a day too early and the lookup raises.
  EXPECT_EQ(db.ORMemberFeeValidExists(u"M1", PackDateRec(2023, 1, 1), false), open);
  EXPECT_EQ(RaisedMessage([&] { db.ORMemberFeeValidExists(u"M1", PackDateRec(2024, 1, 2), true); }),
            u"Greisluskrá \"M1 [" + FromAnsi(DateRecToStr(PackDateRec(2024, 1, 2))) +
                u"]\" er ekki til.");
  // A range left behind would hide rows from the next code that reads through the same table
  // object.
  EXPECT_FALSE(tables::ORMemberFeeTable(db).RangeStartActive());
}

TEST_F(FundFeeLookups, ADroppedClaimIsNoPayment) {
  TvqDefaultDatabase& db = *database;
  // Without transactions the answer is 0 and nothing is raised. An empty item number asks for any
  // of the member's items.
  EXPECT_EQ(db.ORMemberfeeLastPaymentDate(u"M1", u""), 0);
  FeeTrans(1, PackDateRec(2024, 1, 10), 0);
  FeeTrans(2, PackDateRec(2024, 2, 10), 501);
  FeeTrans(3, PackDateRec(2024, 3, 10), 502);  // claim not paid
  // Paid ten days after the transaction's own date of 10 February, so the last date check shows
  // that the payment date is the one used.
  const int32_t dropped = PaidClaim(501, EncodeDate(2024, 2, 20));
  InsertRowInto(tables::ARTransTable(db),
                {{u"Origin", I(kOriginMemberFeeClaimDrop)}, {u"HeadId", I(0)}});
  // The insert leaves the shared table on the new row, so Edit points that posting at the paid
  // claim and Delete further down removes it again.
  TvqTable& trans = tables::ARTransTable(db);
  trans.Edit();
  trans.vqFieldByName(u"HeadId")->SetAsInteger(dropped);
  trans.Post();
  // Claim 501 is paid but dropped and claim 502 has no payment, so the claimless transaction of 10
  // January is the latest that counts, with or without the item.
  EXPECT_EQ(db.ORMemberfeeLastPaymentDate(u"M1", u"I1"), EncodeDate(2024, 1, 10));
  EXPECT_EQ(db.ORMemberfeeLastPaymentDate(u"M1", u""), EncodeDate(2024, 1, 10));
  // Paid and not dropped, the claim's payment date counts.
  trans.Delete();
  EXPECT_EQ(db.ORMemberfeeLastPaymentDate(u"M1", u""), EncodeDate(2024, 2, 20));
  EXPECT_FALSE(tables::ORMemberFeeTransTable(db).RangeStartActive());
}

// The result has three forms: null for a member who pays no fee, an empty list for one who pays
// just their own, and otherwise a list of the others.
TEST_F(FundFeeLookups, APayerForOthersGetsAListANonPayerNone) {
  TvqDefaultDatabase& db = *database;
  Fee(u"M1", u"M1", PackDateRec(2024, 1, 1), 0);
  EXPECT_EQ(db.ORMemberIsPayerForAnother(u"M2"), nullptr);
  const std::unique_ptr<StringList> own = db.ORMemberIsPayerForAnother(u"M1");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Count(), 0);
  // Of the three fees P1 pays, C2's is disabled and C3's has interval 0, which leaves C1's for the
  // list.
  const int32_t child = Fee(u"C1", u"P1", PackDateRec(2024, 1, 1), 0);
  Fee(u"C2", u"P1", PackDateRec(2024, 1, 1), 0, true);
  Fee(u"C3", u"P1", PackDateRec(2024, 1, 1), 0, false, 0);
  // The blank inside the number is dropped before the search, so this finds the fees of P1.
  const std::unique_ptr<StringList> paid = db.ORMemberIsPayerForAnother(u"P 1");
  ASSERT_NE(paid, nullptr);
  ASSERT_EQ(paid->Count(), 1);
  // The member as the fee class stores it, right-justified in 12.
  EXPECT_EQ((*paid)[0], u"          C1");
  // Beside the member's text, the entry carries the record id of the fee.
  EXPECT_EQ(paid->Objects(0), child);
}

TEST_F(FundFeeLookups, AFeeBelongsToTheFeeHeadOfItsPersonLink) {
  TvqDefaultDatabase& db = *database;
  InsertRowInto(tables::ORFeeHeadTable(db), {{u"Number", S(u"H1")}, {u"Name", S(u"Áskrift")}});
  // The link ties fee 12 to head H1 through ExtraLinkNumber, and the name is then read from the
  // head. No fee row is written, so the link is enough.
  InsertRowInto(tables::GePersonLinkTable(db),
                {{u"ORMemFeeRecordId", I(12)}, {u"ExtraLinkNumber", S(u"H1")}});
  EXPECT_EQ(db.ORFeeHeadIdFromFeeRecordId(12), u"H1");
  EXPECT_EQ(db.ORFeeHeadNameFromFeeRecordId(12), u"Áskrift");
  // Ids 11 and 13 lie on either side of the stored 12. Taking the nearest row without comparing
  // its id would give H1 for 11.
  EXPECT_EQ(db.ORFeeHeadIdFromFeeRecordId(11), u"");
  EXPECT_EQ(db.ORFeeHeadIdFromFeeRecordId(13), u"");
}

}  // namespace
}  // namespace brennic::test
