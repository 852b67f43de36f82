// The grants of the member organisation's funds over real table files of a company ALFA and a
// booking company BETA: the checks in their order (accounts tested where the fund is booked,
// dimensions here), the description memos written and deleted with the row in one transaction,
// and the purposes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "support/row_insert.h"
#include "tables/member_funds_fixture.h"
#include "tables/or/grant_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Memo ids of two of a grant's description fields: CountDesc is stored under 303 and UnitCountDesc
// under 302. Memo() takes them as its miscId.
constexpr int32_t kCountDescMemo = 303, kUnitCountDescMemo = 302;

// Funds F (booked here) and FB (booked in BETA), and grant G1 of fund F.
class MemberGrants : public MemberFundsTest {
 protected:
  // The base opens the named table files. Beside the grants and funds these include the accounts
  // and both dimensions, which the checks look codes up in, and GEMEMO, where the descriptions end
  // up.
  MemberGrants()
      : MemberFundsTest({u"COMPANY", u"DOFUNDS", u"GLACCNTS", u"GLBNKACC", u"GEDIM1", u"GEDIM2",
                         u"ORGRANT", u"GEMEMO", u"ORAPHEAD", u"ORAPLINE", u"USERS",
                         u"GEDEFREC"}) {
    Plain(*database, IDTABLEDOFUNDS, {{u"FundCode", S(u"F")}, {u"Name", S(u"Sjúkrasjóður")}});
    // FundvqCompany sends the account checks of FB's grants to BETA. F leaves it unset, so its
    // grants are checked against this company's accounts.
    Plain(*database, IDTABLEDOFUNDS, {{u"FundCode", S(u"FB")}, {u"FundvqCompany", S(u"BETA")}});
    // This stored grant is the baseline of the row counts: a test where nothing may be stored
    // expects one row in ORGRANT, not zero.
    Plain(*database, IDTABLEORGRANT, {{u"FundCode", S(u"F")}, {u"Grant", S(u"G1")}});
  }
  std::unique_ptr<TTableORGrant> Grants() { return database->Factory<TTableORGrant>(); }
  // Index 1 is keyed by fund and then grant code. A missing row is reported as a failure, but the
  // table is returned all the same, so the test goes on.
  std::unique_ptr<TTableORGrant> Find(const char16_t* fund, const char16_t* grant) {
    auto grants = Grants();
    grants->SetIndexNumber(1);
    EXPECT_TRUE(grants->Findkey({S(fund), S(grant)}));
    return grants;
  }
  // Reads from the database, not through the grant table under test, so it shows what was stored.
  // A memo that does not exist reads as an empty string.
  String Memo(int32_t recordId, int32_t miscId) {
    return database->GetGeMemo(IDTABLEORGRANT, recordId, miscId, 0);
  }
  int32_t Rows(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRealRecordCount();
  }
};

// Nothing is posted here: each case validates one grant on a table of its own and cancels it, so
// the cases do not depend on their order. The checks go on after a failure. With fund and code
// both empty, two messages are collected and the focus ends on Grant, the later of the two.
TEST_F(MemberGrants, ChecksRefuseInOrderAndPointAtTheLastFailingField) {
  // The bank account field is given these ids, while the other accounts and the dimensions are
  // given by code.
  const String alfaBankId = Id(alfaBank), betaBankId = Id(betaBank);
  struct Case {
    const char* what;
    bool editG1;  // edit the stored grant F/G1 instead of a new grant
    FieldValues values;
    std::vector<const char16_t*> messages;  // each part of the refusal; none: the grant passes
    const char16_t* focus;
  };
  // Each case lists only what differs from a valid grant N of fund F. Account 1000 is found in
  // ALFA but not in BETA, and 5000 the other way round, so these codes show which company was
  // asked; 1900 and 5900 exist but are refused as not bookable. The ratio is tested under
  // restrictions 1 and 2: 100 passes, 100.5 is too large, and 0.00005 is refused as 0. Under
  // restriction 3 a ratio of 0 passes. A maximum of 0 means no limit, so a constant amount of 1500
  // passes there but not against 1000.
  const Case cases[] = {
      {"a plain grant", false, {}, {}, nullptr},
      {"no fund and no code", false, {{u"FundCode", S(u"")}, {u"Grant", S(u"")}},
       {u"má ekki vera tómt.", u"má ekki vera tómt."}, u"Grant"},
      {"an unknown fund", false, {{u"FundCode", S(u"Q")}}, {u"\"Q\" er ekki til."}, u"FundCode"},
      {"a duplicate code in the fund", false, {{u"Grant", S(u"G1")}},
       {u"\"G1\" er þegar til í sjóðnum \"F\"."}, u"Grant"},
      {"the stored grant edited", true, {{u"Description", S(u"Breyttur")}}, {}, nullptr},
      {"the same code in another fund", false, {{u"FundCode", S(u"FB")}, {u"Grant", S(u"G1")}},
       {}, nullptr},
      {"own fund: this company's accounts", false,
       {{u"Account", S(u"1000")}, {u"BankAccount", Variant::Str(alfaBankId)},
        {u"Dim1", S(u"D1")}, {u"Dim2", S(u"K1")}},
       {}, nullptr},
      {"own fund: a missing and a heading account", false,
       {{u"Account", S(u"5000")}, {u"CostAccount", S(u"1900")}},
       {u"\"5000\" er ekki til.", u"\"1900\" er ekki bókunarlykill."}, u"CostAccount"},
      {"booked in BETA: BETA's accounts, this company's dimensions", false,
       {{u"FundCode", S(u"FB")}, {u"Account", S(u"5000")}, {u"PaidinadvanceAccount", S(u"5000")},
        {u"BankAccount", Variant::Str(betaBankId)}, {u"Dim1", S(u"D1")}},
       {}, nullptr},
      {"booked in BETA: this company's accounts are missing there", false,
       {{u"FundCode", S(u"FB")}, {u"Account", S(u"1000")}, {u"CostAccount", S(u"5900")},
        {u"BankAccount", S(u"99")}},
       {u"\"1000\" er ekki til.", u"\"5900\" er ekki bókunarlykill.", u"\"99\" er ekki til."},
       u"BankAccount"},
      {"booked in BETA: BETA's department is not this company's", false,
       {{u"FundCode", S(u"FB")}, {u"Dim1", S(u"B1")}, {u"Dim2", S(u"K9")}},
       {u"\"B1\" er ekki til.", u"\"K9\" er ekki til."}, u"Dim2"},
      {"ratio 100", false,
       {{u"GrantAmountRestrictions", I(1)}, {u"GrantAmountRestrictionRatio", Variant::Double(100)}},
       {}, nullptr},
      {"ratio 100.5", false,
       {{u"GrantAmountRestrictions", I(1)},
        {u"GrantAmountRestrictionRatio", Variant::Double(100.5)}},
       {u"má ekki vera stærra en 100."}, u"GrantAmountRestrictionRatio"},
      {"ratio 0.00005 counts as 0", false,
       {{u"GrantAmountRestrictions", I(2)},
        {u"GrantAmountRestrictionRatio", Variant::Double(0.00005)}},
       {u"má ekki vera 0."}, u"GrantAmountRestrictionRatio"},
      {"a negative ratio and minimum", false,
       {{u"GrantAmountRestrictions", I(2)}, {u"GrantAmountRestrictionRatio", Variant::Double(-5)},
        {u"GrantAmountRestrictionMin", Variant::Double(-1)}},
       {u"má ekki vera minna en 0.", u"má ekki vera minna en 0."}, u"GrantAmountRestrictionMin"},
      {"no restriction: ratio and minimum untested", false,
       {{u"GrantAmountRestrictions", I(0)}, {u"GrantAmountRestrictionRatio", Variant::Double(200)},
        {u"GrantAmountRestrictionMin", Variant::Double(-1)}},
       {}, nullptr},
      {"restriction 3: ratio and minimum untested", false,
       {{u"GrantAmountRestrictions", I(3)}, {u"GrantAmountRestrictionRatio", Variant::Double(0)}},
       {}, nullptr},
      {"no maximum with a constant amount", false,
       {{u"GrantMaxAmount", Variant::Double(0)}, {u"ConstantAmount", Variant::Double(1500)}}, {},
       nullptr},
      {"a constant amount above the maximum", false,
       {{u"GrantMaxAmount", Variant::Double(1000)}, {u"ConstantAmount", Variant::Double(1500)}},
       {u"Föst upphæð styrks má ekki vera hærri en hámarksupphæð styrks"}, u"ConstantAmount"},
      {"a negative maximum and sort index", false,
       {{u"GrantMaxAmount", Variant::Double(-1)}, {u"SortIndex", I(-1)}},
       {u"má ekki vera minna en 0.", u"má ekki vera minna en 0."}, u"SortIndex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The edited grant keeps its key F/G1, which proves that the duplicate check does not take a
    // stored row for its own duplicate.
    auto grants = c.editG1 ? Find(u"F", u"G1") : Grants();
    if (c.editG1) {
      grants->Edit();
    } else {
      grants->Insert();
      grants->Obj()->FundCode()->SetAsString(u"F");
      grants->Obj()->Grant()->SetAsString(u"N");
    }
    // Applied after the defaults, so a case can replace the fund F or the code N, or clear them
    // with an empty string.
    for (const auto& [field, value] : c.values) grants->vqFieldByName(field)->SetAsVariant(value);
    // Validation has to run before Cancel, while the row is still being inserted or edited. The
    // refusal is kept as a value and compared afterwards.
    const CollectedValidation refusal = CollectValidation(*database, *grants);
    grants->Cancel();
    ExpectRefusal(refusal, c.messages, c.focus);
  }
}

// The booking company's id comes from the fund's data: one that leaves the company folder is
// refused, and the grant is not checked against its own company's accounts instead (1000 is one
// of them) nor stored.
TEST_F(MemberGrants, AGrantOfAFundBookedOutsideTheCompanyFolderIsRefusedAndNotStored) {
  // Used as a folder name, "../X" would lead to a sibling of the company folder.
  Plain(*database, IDTABLEDOFUNDS, {{u"FundCode", S(u"FX")}, {u"FundvqCompany", S(u"../X")}});
  auto grants = Grants();
  grants->Insert();
  grants->Obj()->FundCode()->SetAsString(u"FX");
  grants->Obj()->Grant()->SetAsString(u"N");
  grants->Obj()->Account()->SetAsString(u"1000");
  const String raised = RaisedMessage([&] { grants->ValidatePost(); });
  // The message must quote the refused id, which tells this refusal from one about the account or
  // another field.
  EXPECT_NE(raised.find(u"\"../X\""), String::npos) << ToUtf8(raised);
  grants->Cancel();
  EXPECT_EQ(Rows(IDTABLEORGRANT), 1) << "only the fixture's grant";
}

TEST_F(MemberGrants, TheDescriptionsAreMemosOfTheRowWrittenAndDeletedWithIt) {
  auto grants = Grants();
  grants->Insert();
  grants->Obj()->FundCode()->SetAsString(u"F");
  grants->Obj()->Grant()->SetAsString(u"N");
  grants->DescriptionByName(u"CountDesc")->SetAsString(u"Fjöldi skipta á ári");
  grants->Post();
  // Read after Post, because the memos are looked up by the id of the stored row.
  const int32_t id = grants->RecordId()->GetAsInteger();
  // Looks for the text within the memo and not for equality, so the memo may hold more than the
  // words entered.
  EXPECT_NE(Memo(id, kCountDescMemo).find(u"Fjöldi skipta á ári"), String::npos);
  EXPECT_EQ(Memo(id, kUnitCountDescMemo), u"");
  // One memo only: a description left empty writes none.
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 1);

  auto shown = Find(u"F", u"N");
  // The description is switched on after Find has already placed the table, so Refresh is needed
  // to read the row again with its memo.
  shown->DescriptionByName(u"CountDesc")->SetActive(true);
  shown->Refresh();
  EXPECT_NE(shown->DescriptionByName(u"CountDesc")->GetAsString().find(u"Fjöldi skipta á ári"),
            String::npos);
  // One edit both adds and clears: memo 302 is written and 303 deleted, so a single memo is left
  // for the delete below to remove.
  shown->Edit();
  shown->DescriptionByName(u"UnitCountDesc")->SetAsString(u"Einingar");
  shown->DescriptionByName(u"CountDesc")->SetAsString(u"");
  shown->Post();
  EXPECT_EQ(Memo(id, kCountDescMemo), u"") << "a cleared description deletes its memo";
  EXPECT_NE(Memo(id, kUnitCountDescMemo).find(u"Einingar"), String::npos);

  shown->Delete();
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
}

TEST_F(MemberGrants, AFailingMemoWriteLeavesNeitherTheRowNorAnyMemo) {
  auto grants = Grants();
  grants->Insert();
  grants->Obj()->FundCode()->SetAsString(u"F");
  grants->Obj()->Grant()->SetAsString(u"N");
  grants->DescriptionByName(u"AmountDesc")->SetAsString(u"Upphæð");
  // Two descriptions are needed, so that the refused insert comes when one memo has already been
  // written.
  grants->DescriptionByName(u"CountDesc")->SetAsString(u"Fjöldi");
  {
    const RefusedWrite refused(2, RefusedWrite::Of::kInserts);  // the row, one memo, then none
    EXPECT_ANY_THROW(grants->Post());
    // Shows that a write was really refused; without this, a Post stopped by validation would
    // satisfy the test too.
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  grants->Cancel();
  // The row's own insert had succeeded, so a count of 1 means it was rolled back.
  EXPECT_EQ(Rows(IDTABLEORGRANT), 1) << "only the fixture's grant";
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
}

TEST_F(MemberGrants, ANewGrantHasTheFormsCaptionsAndShowsItsFundsName) {
  auto grants = Grants();
  // The captions are there as soon as the insert starts, with no field switched on first. FundName
  // below is looked up from the fund, and needs SetActive and a Refresh.
  grants->Insert();
  EXPECT_EQ(grants->Obj()->CountLabel()->GetAsString(), u"Fjöldi skipta");
  EXPECT_EQ(grants->Obj()->DescriptionLabel()->GetAsString(), u"Skýring");
  grants->Cancel();
  auto stored = Find(u"F", u"G1");
  stored->FundName()->SetActive(true);
  stored->Refresh();
  EXPECT_EQ(stored->FundName()->GetAsString(), u"Sjúkrasjóður");
}

TEST_F(MemberGrants, PurposesCountToTheLastOneFilledIn) {
  auto grants = Grants();
  grants->Insert();
  EXPECT_EQ(grants->PurposeCount(), 0);
  // Only the third purpose is filled, yet the count is 3: it is the number of the last one filled
  // in, and empty ones before it are included. A loop from 1 to PurposeCount() must therefore
  // expect empty purposes.
  grants->Obj()->Purpose3()->SetAsString(u"Gleraugu");
  EXPECT_EQ(grants->PurposeCount(), 3);
  EXPECT_EQ(grants->GetPurpose(3), u"Gleraugu");
  // Asking for a purpose beyond the count gives an empty string, not an error.
  EXPECT_EQ(grants->GetPurpose(9), u"");
  EXPECT_EQ(grants->DescMiscId(grants->DescriptionByName(u"UnitCountDesc")), kUnitCountDescMemo);
  // 0 tells that a field is not a description and has no memo.
  EXPECT_EQ(grants->DescMiscId(grants->Obj()->Purpose3()), 0);
  grants->Cancel();
}

}  // namespace
}  // namespace brennic::test
