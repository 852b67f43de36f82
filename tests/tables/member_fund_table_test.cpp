// The member organisation's funds over real table files of a company ALFA and a booking company
// BETA: the checks of a fund in their order and the field a refusal points at, the accounts a
// post clears, a booking-company id that would leave the company folder, the older file layout
// and the delete guard.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_tab_filer.h"
#include "engine/record_manager.h"
#include "foundation/file_helpers.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/bare_customer.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/file_bytes.h"
#include "support/row_insert.h"
#include "tables/do/do_transaction_table.h"
#include "tables/member_funds_fixture.h"
#include "tables/or/fund_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The setting that names the group a fund's SubGroup must belong to. The fixture stores H1 there,
// so S1 passes and S9 is refused.
constexpr int32_t kSubGroupParent = 24762;

// Besides the ledger rows of both companies: fund group G1, fund P, member group H1 (type 11)
// with subgroup S1 (the funds' parent group) and customer 1001.
class MemberFunds : public MemberFundsTest {
 protected:
  // The base constructor has already written the ledger rows of ALFA and BETA when this body runs.
  // What is added here goes into ALFA only.
  MemberFunds()
      : MemberFundsTest({u"COMPANY", u"DOFUNDS", u"GLACCNTS", u"GLBNKACC", u"GEDIM1", u"GEDIM2",
                         u"DOTRANS", u"DOFUNDGR", u"ORGRHEAD", u"ORGRLINE", u"ARCUST", u"USERS",
                         u"GEDEFREC"}) {
    TvqDefaultDatabase& alfa = *database;
    Plain(alfa, IDTABLEDOFUNDGROUPS, {{u"GroupId", S(u"G1")}});
    Plain(alfa, IDTABLEDOFUNDS, {{u"FundCode", S(u"P")}});
    // The subgroup line refers to its head by record id, so the head is inserted first and its id
    // kept.
    const int32_t head =
        Plain(alfa, IDTABLEORGROUPHEAD, {{u"Group", S(u"H1")}, {u"GroupType", I(11)}});
    Plain(alfa, IDTABLEORGROUPLINE, {{u"HeadId", I(head)}, {u"SubGroup", S(u"S1")}});
    alfa.SetGeCtrlString(kSubGroupParent, u"H1");
    AddBareCustomer(alfa, u"1001");
  }
  // Each call gives a new table object on the same database, so no open row or chosen index
  // carries over from an earlier one.
  std::unique_ptr<TTableOrFund> Funds() { return database->Factory<TTableOrFund>(); }
};

TEST_F(MemberFunds, ChecksRefuseInOrderAndPointAtTheLastFailingField) {
  // A fund names a bank account by the record id of its row, not by the account number 111 or 222,
  // so the ids are turned into text here.
  const String alfaBankId = Id(alfaBank), betaBankId = Id(betaBank);
  struct Case {
    const char* what;
    bool editP;  // edit the stored fund P instead of a new fund N1
    FieldValues values;
    std::vector<const char16_t*> messages;  // each part of the refusal; none: the fund passes
    // The field a refusal points at, or null when it is not compared. As a rule the last failing
    // check sets it, but a member-group check leaves a field set earlier: with account 9999 and a
    // group without its head it stays on GLIncomeAccount. A department check does replace it, so
    // it moves from the group to Dim1.
    const char16_t* focus;
  };
  // Accounts are tested in the company they belong to: 1000 exists only in ALFA and is refused for
  // BETA. BETA shows departments, so an empty DimvqCompany is a failure of its own and the BETA
  // cases about other accounts set B1. In a grant period the start must lie before the end. An end
  // left out counts as earlier than any start and is refused, while a missing start passes.
  const Case cases[] = {
      {"a plain fund", false, {}, {}, nullptr},
      {"a code of blanks", false, {{u"FundCode", S(u"   ")}}, {u"Skrá þarf inn númer sjóðs."},
       u"FundCode"},
      {"a duplicate code on insert", false, {{u"FundCode", S(u"P")}},
       {u"Þegar er til sjóður með þessu númeri."}, u"FundCode"},
      {"the stored fund edited", true, {{u"Name", S(u"Breyttur")}}, {}, nullptr},
      {"unknown parent and group", false,
       {{u"ParentFundCode", S(u"Q")}, {u"FundGroup", S(u"G9")}},
       {u"Yfirsjóður \"Q\" er ekki til.", u"Sjóðsflokkur \"G9\" er ekki til."}, u"FundGroup"},
      {"own accounts: missing and heading", false,
       {{u"GLIncomeAccount", S(u"5000")}, {u"GLContraAccount", S(u"1900")}},
       {u"\"5000\" er ekki til.", u"\"1900\" er ekki bókunarlykill."}, u"GLContraAccount"},
      {"own accounts that pass", false,
       {{u"GLIncomeAccount", S(u"1000")}, {u"GLBankAccount", Variant::Str(alfaBankId)},
        {u"Dim1", S(u"D1")}, {u"Dim2", S(u"K1")}, {u"SubGroup", S(u"S1")}},
       {}, nullptr},
      {"another company's bank account here", false,
       {{u"GLBankAccount", S(u"x9")}}, {u"\"x9\" er ekki til."}, u"GLBankAccount"},
      {"a subgroup outside the parent group", false, {{u"SubGroup", S(u"S9")}},
       {u"\"S9\" er ekki til í yfirhóp H1"}, u"SubGroup"},
      {"two customers, one unknown", false, {{u"AllMembersAreActiveCustomer", S(u"1001,1002")}},
       {u"\"1002\" er ekki til."}, u"AllMembersAreActiveCustomer"},
      {"a customer range", false, {{u"AllMembersAreActiveCustomer", S(u"1001-1002")}},
       {u"Einungis er leyfilegt að nota kommu"}, u"AllMembersAreActiveCustomer"},
      {"a customer pattern", false, {{u"AllMembersAreActiveCustomer", S(u"10*")}},
       {u"Einungis er leyfilegt að nota kommu"}, u"AllMembersAreActiveCustomer"},
      {"a single full stop", false, {{u"AllMembersAreActiveCustomer", S(u"1001.")}},
       {u"Einungis er leyfilegt að nota kommu"}, u"AllMembersAreActiveCustomer"},
      {"booked in BETA with its accounts", false,
       {{u"FundvqCompany", S(u"BETA")}, {u"IncomeAccvqCompany", S(u"5000")},
        {u"BankAccvqCompany", Variant::Str(betaBankId)}, {u"DimvqCompany", S(u"B1")},
        {u"GLIncomeAccount", S(u"1000")}},
       {}, nullptr},
      {"BETA's accounts tested there", false,
       {{u"FundvqCompany", S(u"BETA")}, {u"IncomeAccvqCompany", S(u"1000")},
        {u"TaxAccountvqCompany", S(u"5900")}, {u"DimvqCompany", S(u"B1")}},
       {u"\"1000\" er ekki til í \"BETA\".", u"\"5900\" er ekki bókunarlykill."},
       u"TaxAccountvqCompany"},
      {"no department where BETA shows departments", false, {{u"FundvqCompany", S(u"BETA")}},
       {u"\"\" er ekki til í \"BETA\"."}, u"DimvqCompany"},
      {"an unknown booking company", false, {{u"FundvqCompany", S(u"GAMMA")}},
       {u"vq Fjárhagsfyrirtæki \"GAMMA\" er ekki til."}, u"FundvqCompany"},
      {"a member-group head without its group", false, {{u"MembersGroupHead", S(u"H1")}},
       {u"Það verður að skilgreina hóp ef yfirhópur er skilgreindur"}, u"MembersGroupHead"},
      {"a group without its head", false, {{u"MembersGroupLine", S(u"S1")}},
       {u"Það verður að skilgreina yfirhóp ef hópur er skilgreindur"}, u"MembersGroupLine"},
      {"a group outside its head", false,
       {{u"MembersGroupHead", S(u"H1")}, {u"MembersGroupLine", S(u"S9")}},
       {u"Hópurinn \"S9\" er ekki til í yfirhópnum \"H1\""}, u"MembersGroupLine"},
      {"a group check after an account check keeps the account's field", false,
       {{u"GLIncomeAccount", S(u"9999")}, {u"MembersGroupLine", S(u"S1")}},
       {u"\"9999\" er ekki til.", u"Það verður að skilgreina yfirhóp"}, u"GLIncomeAccount"},
      {"a department check after a group check takes the field", false,
       {{u"MembersGroupLine", S(u"S1")}, {u"Dim1", S(u"D9")}},
       {u"Það verður að skilgreina yfirhóp", u"\"D9\" er ekki til."}, u"Dim1"},
      {"unknown dimensions", false, {{u"Dim1", S(u"D9")}, {u"Dim2", S(u"K9")}},
       {u"\"D9\" er ekki til.", u"\"K9\" er ekki til."}, u"Dim2"},
      {"a grant period of one day", false,
       {{u"GrantPeriodFrom", Variant::UInt32(20240101)}, {u"GrantPeriodTo", Variant::UInt32(20240101)}},
       {u"verður að vera á undan"}, u"GrantPeriodFrom"},
      {"a grant period without an end", false, {{u"GrantPeriodFrom", Variant::UInt32(20240101)}},
       {u"verður að vera á undan"}, u"GrantPeriodFrom"},
      {"a grant period without a start", false, {{u"GrantPeriodTo", Variant::UInt32(20240101)}},
       {}, nullptr},
      {"a grant period that runs", false,
       {{u"GrantPeriodFrom", Variant::UInt32(20240101)}, {u"GrantPeriodTo", Variant::UInt32(20240102)}},
       {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table object for each case, so an index chosen for editing P does not affect the next
    // one.
    auto funds = Funds();
    if (c.editP) {
      // Findkey needs the index on the fund code. Editing P itself shows that a stored fund is not
      // taken for its own duplicate.
      funds->SetIndexNumber(1);
      ASSERT_TRUE(funds->Findkey({S(u"P")}));
      funds->Edit();
    } else {
      funds->Insert();
      // Set before the case's own values, so that a case can replace the code with blanks or with
      // the existing P.
      funds->Obj()->FundCode()->SetAsString(u"N1");
    }
    for (const auto& [field, value] : c.values) funds->vqFieldByName(field)->SetAsVariant(value);
    // Collected while the row is still open; the cancel after it keeps N1 out of the table, so the
    // next case can use the code again.
    const CollectedValidation refusal = CollectValidation(*database, *funds);
    funds->Cancel();
    ExpectRefusal(refusal, c.messages, c.focus);
  }
}

TEST_F(MemberFunds, ABookingCompanyOutsideTheCompanyFolderIsNotFoundAndNothingOpens) {
  // Where "../X" leads, a company whose chart holds the fund's account (BETA's): a look-up that
  // reached it would find the account there and refuse nothing, and one that made files would
  // leave them beside it.
  ASSERT_EQ(engine::CommitPendingWrites(), 0);
  // The fixture has put "../X" in the company list, so the refusal cannot come from a missing list
  // entry. Seen from ALFA's own folder the place it leads to is two levels up, and the path is
  // resolved to plain form before the folder is made.
  const String outside = ResolvePath(installation.CompanyFolder(u"ALFA") + u"../../X/");
  ASSERT_TRUE(ForceDirectories(outside));
  CopyFileReplacing(installation.CompanyFolder(u"BETA") + u"GLACCNTS.DAT",
                    outside + u"GLACCNTS.DAT");
  // The content before the check, compared again at the end to show that the file was not written
  // to either.
  const std::string chart = test::ReadBytes(outside + u"GLACCNTS.DAT");
  auto funds = Funds();
  funds->Insert();
  funds->Obj()->FundCode()->SetAsString(u"N1");
  funds->Obj()->FundvqCompany()->SetAsString(u"../X");
  // This account exists in the copied chart. It must add no message of its own, as only the
  // company is reported.
  funds->Obj()->IncomeAccvqCompany()->SetAsString(u"5000");
  const CollectedValidation refusal = CollectValidation(*database, *funds);
  EXPECT_EQ(CollectedMessages(refusal.text),
            std::vector<String>{u"vq Fjárhagsfyrirtæki \"../X\" er ekki til."});
  EXPECT_EQ(refusal.focus, u"FundvqCompany");
  std::vector<String> made;
  // Lists every file in the outside folder, whatever its name. The copied chart has to be the only
  // one.
  for (const DirEntry& e : ListDirectory(outside, u"*", EntryKind::Files)) made.push_back(e.name);
  EXPECT_EQ(made, std::vector<String>{u"GLACCNTS.DAT"}) << "a file was made outside";
  EXPECT_EQ(test::ReadBytes(outside + u"GLACCNTS.DAT"), chart);
}

TEST_F(MemberFunds, APostClearsTheAccountsOfTheCompanyTheFundIsNotBookedIn) {
  // Every account valid where it belongs, so that only the post's clearing empties any.
  const auto post = [&](const char16_t* code, const char16_t* booking) {
    auto funds = Funds();
    funds->Insert();
    DoFundObject& fund = *funds->Obj();
    fund.FundCode()->SetAsString(code);
    fund.FundvqCompany()->SetAsString(booking);
    for (TvqField* f : {fund.GLIncomeAccount(), fund.GLContraAccount()}) f->SetAsString(u"1000");
    for (TvqField* f : {fund.GLBankAccount(), fund.GLBankAccountIncoming()}) {
      // Both bank accounts here are ALFA's, by record id, while the fields for the booking company
      // below get BETA's.
      f->SetAsString(Id(alfaBank));
    }
    for (TvqField* f : {fund.IncomeAccvqCompany(), fund.TaxAccountvqCompany(),
                        fund.UnpaidAccountvqCompany()}) {
      f->SetAsString(u"5000");
    }
    for (TvqField* f : {fund.BankAccvqCompany(), fund.BankAccIncomingvqCompany()}) {
      f->SetAsString(Id(betaBank));
    }
    // BETA shows departments, so without B1 the fund booked there would be refused before anything
    // could be cleared.
    fund.DimvqCompany()->SetAsString(u"B1");
    funds->Post();
    String kept;
    for (TvqField* f : {fund.GLIncomeAccount(), fund.GLContraAccount(), fund.GLBankAccount(),
                        fund.GLBankAccountIncoming(), fund.IncomeAccvqCompany(),
                        fund.TaxAccountvqCompany(), fund.BankAccvqCompany(),
                        fund.UnpaidAccountvqCompany(), fund.DimvqCompany(),
                        fund.BankAccIncomingvqCompany()}) {
      // The names come out in the order of this list, each followed by a space. That is why the
      // expected strings end in one.
      if (!f->GetAsString().empty()) kept += f->FieldName() + u" ";
    }
    return kept;
  };
  // Booked in BETA, the fund loses its four GL accounts and keeps all six fields of the booking
  // company.
  EXPECT_EQ(post(u"N1", u"BETA"),
            u"IncomeAccvqCompany TaxAccountvqCompany BankAccvqCompany UnpaidAccountvqCompany "
            u"DimvqCompany BankAccIncomingvqCompany ");
  // Without a booking company the four GL accounts stay and the booking company's fields are
  // emptied, except BankAccIncomingvqCompany, which keeps its value in both calls.
  EXPECT_EQ(post(u"N2", u""),
            u"GLIncomeAccount GLContraAccount GLBankAccount GLBankAccountIncoming "
            u"BankAccIncomingvqCompany ");
}

TEST_F(MemberFunds, AFundThatATransactionNamesIsNotDeleted) {
  // Only P is named by a transaction. Q is added without one, so the two differ in nothing else
  // the guard could go by.
  InsertRowInto(*database->Factory<TTableDoTransaction>(), {{u"Fund", S(u"P")}});
  Plain(*database, IDTABLEDOFUNDS, {{u"FundCode", S(u"Q")}});
  auto funds = Funds();
  funds->SetIndexNumber(1);
  for (const auto& [code, deletable] : {std::pair{u"P", false}, {u"Q", true}}) {
    ASSERT_TRUE(funds->Findkey({S(code)}));
    String text;
    EXPECT_EQ(funds->CanDelete(text), deletable) << ToUtf8(code);
    // The text is filled in for Q as well, though Q may be deleted. A caller has to go by the
    // returned value and not by whether there is a text.
    EXPECT_EQ(text, u"Á hreyfingar.");
  }
}

TEST_F(MemberFunds, TheDisplayNameIsTheCaptionOfDimensionThree) {
  EXPECT_EQ(Funds()->DisplayName(), u"Viðfangsefni");
  database->SetGeCtrlNumber(24815, 1);
  // Drops the remembered settings, so that the next table object reads the new value instead of
  // the old one.
  database->ClearStoreValue();
  EXPECT_EQ(Funds()->DisplayName(), u"Sjóður");
}

// The definition of a fund file written before the customer-line group existed.
std::unique_ptr<TTableTabFiler> FundDefinitionWithoutCustomerLineGroup(const TTableTabFiler& full) {
  auto filer = std::make_unique<TTableTabFiler>();
  for (int i = 0; i < full.FieldCount(); ++i) {
    if (full.Items(i).FieldName == u"CustomerLineGroup") continue;
    // Each kept definition is copied into a new object that the returned filer owns, so the result
    // does not depend on the full definition, which the caller destroys on return.
    filer->AddDef(std::make_unique<TTableTabFieldDef>(full.Items(i)));
  }
  return filer;
}

TEST_F(MemberFunds, AFileOfTheOlderLayoutOpensWhenTheDataWasLastUpgradedBy440) {
  for (const int32_t version : {440, 441}) {
    SCOPED_TRACE(version);
    // The version decides whether the open tolerates the missing field, so it has to be stored
    // before Open.
    database->SetSystemCtrlIntNumber(kVqVersion, version);
    auto funds = std::make_unique<TTableOrFund>();
    funds->SetDatabase(database.get());
    // The handler must be in place before Open, which is why the table is built here step by step.
    // It reads the complete definition from the path it is given and hands back the one without
    // CustomerLineGroup.
    funds->OnCreateTableDefFile = [&](TvqTable& table, const String& path) {
      const TTableTabFiler full(path, false, table.TableDefRangeValue,
                                database->ThreadTableFieldManager());
      return FundDefinitionWithoutCustomerLineGroup(full);
    };
    // At 441 the data counts as upgraded, so a file that lacks the field is an error and Open
    // throws. At 440 the same file is accepted.
    if (version == 441) {
      EXPECT_ANY_THROW(funds->Open()) << "the record definition is newer than the file";
      continue;
    }
    funds->Open();
    // In the older layout the field is absent altogether, not merely empty, so code that looks it
    // up gets null and has to allow for it.
    EXPECT_EQ(funds->vqFindField(u"CustomerLineGroup"), nullptr);
    funds->Insert();
    funds->Obj()->FundCode()->SetAsString(u"N1");
    // The checks of a fund must also run without the field: a plain new fund passes as it does
    // with the full layout.
    EXPECT_EQ(CollectValidation(*database, *funds).text, u"");
    funds->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
