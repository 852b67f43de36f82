// Bank accounts by bank code and in another company, departments against ledger accounts, the
// captions of dimension 3 and the administrator's password, over rows of companies ALFA and BETA.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "companydb/answers.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/password_helper.h"
#include "platform/numbers.h"
#include "records/companies/company_group_tables.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/ge/dim1_tables.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/account_tables.h"
#include "tables/system/users_table.h"

namespace brennic::test {
namespace {

using test_support::S;
String OnRow(bool onRow) { return onRow ? u" on the row" : u" elsewhere"; }

String NotFound(const String& caption, const String& value) {
  return caption + u" \"" + value + u"\" er ekki til.";
}

constexpr int32_t kDim3IsFundCode = 24815;  // "OR-USEJOURNALSINMEMBERSYSTEM"

// ALFA: bank accounts 0101-9 and 0101-26-0012345 on ledger account 7800 (in euros); departments D1,
// D2 and the closed D3; accounts 1000 (Dim1 D1, linked to D1 and D2), 2000 (no Dim1, linked to D2
// and D3), 3000 (Dim1 D1, linked to D2 only). BETA: bank account 0301-26-555 and no links.
class BankAndDimensionLookups : public PlannedCompanyTest {
 protected:
  BankAndDimensionLookups()
      : PlannedCompanyTest({u"GLBNKACC", u"BANKS", u"GLACCNTS", u"GEDIM1", u"GLDIMACC", u"DOFUNDS", u"USERS",
                            u"COGRHEAD", u"COGRLINE", u"COGRLINK", u"GEDEFREC", u"VQMENUS"}) {
    TvqDefaultDatabase& alfa = *database;
    // Another account first, so that ALFA's record ids differ from BETA's.
    InsertRow<TTableGLBankAccount>(alfa, {{u"BankCode", S(u"0101")}, {u"BankAccount", S(u"9")}});
    alfaAccount = InsertRow<TTableGLBankAccount>(alfa, {{u"BankCode", S(u"0101")},
                                                        {u"BankAccGroup", S(u"26")},
                                                        {u"BankAccount", S(u"0012345")},
                                                        {u"BankAccountName", S(u"Aðalreikningur")},
                                                        {u"AccountNumber", S(u"7800")}});
    InsertRow<TTableGLAccount>(alfa, {{u"Number", S(u"7800")}, {u"CurrencyCode", S(u"EUR")}});
    InsertRow<TTableGLAccount>(alfa, {{u"Number", S(u"1000")}, {u"Dim1", S(u"D1")}});
    InsertRow<TTableGLAccount>(alfa, {{u"Number", S(u"2000")}});
    InsertRow<TTableGLAccount>(alfa, {{u"Number", S(u"3000")}, {u"Dim1", S(u"D1")}});
    for (const char16_t* dim : {u"D1", u"D2", u"D3"}) {
      InsertRow<TTableGEDim1>(alfa, {{u"Number", S(dim)},
                                     {u"Name", Variant::Str(u"Deild " + String(dim))},
                                     {u"Closed", Variant::Boolean(String(dim) == u"D3")}});
    }
    for (const auto& [dim, account] : {std::pair{u"D1", u"1000"},
                                       {u"D2", u"1000"},
                                       {u"D2", u"2000"},
                                       {u"D3", u"2000"},
                                       {u"D2", u"3000"}}) {
      InsertRow<TTableGLDimAccount>(alfa, {{u"Dim", S(dim)}, {u"AccountNumber", S(account)}});
    }
    alfa.SetGeCtrlNumber(kGeDim1, 1);
    alfa.ClearStoreValue();  // the tables opened above remembered departments as off
    const auto beta = alfa.Factory(u"BETA", true);
    betaAccount =
        InsertRow<TTableGLBankAccount>(*beta, {{u"BankCode", S(u"0301")},
                                               {u"BankAccGroup", S(u"26")},
                                               {u"BankAccount", S(u"555")},
                                               {u"BankAccountName", S(u"Sparireikningur")}});
    beta->SetGeCtrlNumber(kGeDim1, 1);
    beta->ClearStoreValue();
  }
  int32_t BankTableRecordId() {
    return tables::GLBankAccountTable(*database).vqFieldByName(u"RecordId")->GetAsInteger();
  }
  // The raw record of a bank account of the company, as its table holds it.
  static GLBankAccountRec RowOf(TvqDefaultDatabase& db, int32_t recordId) {
    const auto table = db.Factory<TTableGLBankAccount>();
    table->SetIndexNumber(0);
    EXPECT_TRUE(table->Findkey({Variant::Integer(recordId)}));
    GLBankAccountRec record(table->RecFixedSize(), 0);
    table->GetCurrentRecord(record.data());
    return record;
  }
  int32_t LinksSeen() {
    TvqTable& links = tables::GLDimAccountTable(*database);
    int32_t rows = 0;
    for (links.First(); !links.Eof(); links.Next()) ++rows;
    return rows;
  }
  int32_t alfaAccount = 0, betaAccount = 0;
};

TEST_F(BankAndDimensionLookups, EachLookupAnswersAsItsRuleSays) {
  TvqDefaultDatabase& db = *database;
  GLBankAccountRec record(8, 0xFF);
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"a bank account stored with leading zeros is found without them",
       [&] {
         const bool found = db.GLBankaccountExits(u"0101", u"26", u"12345", true);
         return Answer(found) + OnRow(BankTableRecordId() == alfaAccount);
       },
       u"True on the row"},
      {"and with more zeros than it has",
       [&] { return Answer(db.GLBankaccountExits(u"0101", u"26", u"000000012345", false)); },
       u"True"},
      {"a missing one shows the 11-character form",
       [&] {
         return RaisedMessage([&] { db.GLBankaccountExits(u"0101", u"27", u"12345", true); });
       },
       NotFound(u"Bankareikningur", u"0101-27-00000012345")},
      {"the number overload is an exact search",
       [&] { return Answer(db.GLBankaccountExits(u"12345", false)); }, u"False"},
      {"an empty company searches this one and copies the row",
       [&] {
         const bool found = db.GLBankaccountExitsInCompany(u"", u"0101", u"26", u"12345", &record);
         return Answer(found) + OnRow(record == RowOf(db, alfaAccount));
       },
       u"True on the row"},
      {"another company's row is copied and this company's table stays where it was",
       [&] {
         db.GLBankaccountExits(alfaAccount, true);
         const bool found = db.GLBankaccountExitsInCompany(u"BETA", betaAccount, &record);
         const auto beta = db.Factory(u"BETA", true);
         return Answer(found) +
                OnRow(record == RowOf(*beta, betaAccount) && BankTableRecordId() == alfaAccount);
       },
       u"True on the row"},
      {"a missing row leaves the record cleared",
       [&] {
         const bool found =
             db.GLBankaccountExitsInCompany(u"BETA", u"0101", u"26", u"12345", &record);
         return Answer(found) + (record == GLBankAccountRec(record.size(), 0) ? u" cleared" : u"");
       },
       u"False cleared"},
      {"a name in another company carries the company",
       [&] { return db.GLBankaccountNameInCompany(u"BETA", betaAccount); },
       u"[BETA] Sparireikningur [0301-26-555]"},
      {"a name in this company", [&] { return db.GLBankaccountNameInCompany(u"", alfaAccount); },
       u"Aðalreikningur [0101-26-0012345]"},
      {"a missing bank account in another company has no name",
       [&] { return db.GLBankaccountNameInCompany(u"BETA", alfaAccount + betaAccount + 7); }, u""},
      {"a credit card of a bank told by the first two digits of its code",
       [&] {
         InsertRow<TTableGLBankAccount>(db, {{u"BankCode", S(u"0515")},
                                             {u"BankAccount", S(u"K1")},
                                             {u"IsCreditCardAccount", Variant::Boolean(true)},
                                             {u"CreditCardID", Variant::Integer(7)}});
         return Answer(db.GLCreditCardaccountExits(7, TvqBankType::_btIslandsbanki)) +
                Answer(db.GLCreditCardaccountExits(7, TvqBankType::_btLandsbanki)) +
                Answer(db.GLCreditCardaccountExits(8, TvqBankType::_btIslandsbanki));
       },
       u"TrueFalseFalse"},
      {"a bank account's currency is its ledger account's",
       [&] { return db.GLBankaccountCurrencyCode(u"0012345"); }, u"EUR"},
      {"two links give the account's department", [&] { return db.GLDimAccount(u"1000", u"X"); },
       u"D1"},
      {"two links and no department give the fallback",
       [&] { return db.GLDimAccount(u"2000", u"X"); }, u"X"},
      {"one link wins over the account's department",
       [&] { return db.GLDimAccount(u"3000", u"X") + IntToStr(LinksSeen()); }, u"D25"},
      {"a missing account gives the fallback", [&] { return db.GLDimAccount(u"9999", u"X"); },
       u"X"},
      {"a linked open department may be booked",
       [&] { return Answer(db.GLCanBookDim1OnAccount(u"D2", u"2000", true)); }, u"True"},
      {"a closed department may not",
       [&] { return Answer(db.GLCanBookDim1OnAccount(u"D3", u"2000", true)); }, u"False"},
      {"nor one without a link",
       [&] { return Answer(db.GLCanBookDim1OnAccount(u"D1", u"2000", true)); }, u"False"},
      {"without any link every pair may be booked",
       [&] {
         const auto beta = db.Factory(u"BETA", true);
         return Answer(beta->GLCanBookDim1OnAccount(u"D9", u"9999", true));
       },
       u"True"},
      {"a missing link shows the department and the account",
       [&] { return RaisedMessage([&] { db.GLDimAccountExists(u"D9", u"1000", true); }); },
       NotFound(u"Deild/Reikningslykill", u"D9 1000")},
      {"an empty ledger account is missing",
       [&] { return RaisedMessage([&] { db.GLAccountExists(u"", true); }); },
       NotFound(u"Númer", u"")},
      {"a department by its name, and none",
       [&] { return db.GetDim1ByName(u"Deild D2") + u"/" + db.GetDim1ByName(u"Engin"); }, u"D2/"},
      {"no dimension exists for any number",
       [&] { return Answer(db.DimExists(TComboBox_DimensionType::_cbNoDimensions, u"?")); },
       u"True"},
      {"a department by its dimension",
       [&] { return Answer(db.DimExists(TComboBox_DimensionType::_cbDim1, u"D3")); }, u"True"},
      {"an unknown dimension",
       [&] { return Answer(db.DimExists(static_cast<TComboBox_DimensionType>(9), u"D1")); },
       u"False"},
      {"dimension 3 as the fund code speaks of funds",
       [&] {
         db.SetGeCtrlNumber(kDim3IsFundCode, 1);
         return db.Dim3Caption(true, false) + u"/" + db.Dim3NameCaption(false, true);
       },
       u"sjóður/Heiti sjóða"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// Every read of the record manager whose key names the installation's system id fails while
// it lives: the password's hash cannot be made.
int16_t FailingSystemIdReads(uint16_t operation, void* positionBlock, void* dataBuffer,
                             uint32_t* dataLength, void* keyBuffer, uint8_t keyLength,
                             int8_t keyNumber, void* clientId) {
  const std::string_view key(static_cast<const char*>(keyBuffer),
                             keyBuffer == nullptr ? 0 : keyLength);
  if (key.find("ZORERARUVQINSTANCEID") != std::string_view::npos) return engine::kStatusIoError;
  return BTRCALLID(operation, positionBlock, dataBuffer, dataLength, keyBuffer, keyLength,
                   keyNumber, clientId);
}

class SystemIdUnreadable {
 public:
  SystemIdUnreadable() { SetRecordManagerEntry(&FailingSystemIdReads); }
  ~SystemIdUnreadable() { SetRecordManagerEntry(nullptr); }
};

TEST_F(BankAndDimensionLookups, TheAdministratorPasswordIsComparedByItsHashAndTheUserComesBack) {
  TvqDefaultDatabase& db = *database;
  InsertRow<TTableUsers>(db, {{u"UserId", S(u"jon")}});
  db.UserId = u"jon";
  const auto positionedUser = [&] {
    return tables::UsersTable(db).vqFieldByName(u"UserId")->GetAsString();
  };
  {
    // Without the users' own rules, which would clean up after the administrator.
    const auto users = db.Factory(IDTABLEUSERS, u"SYSTEM");
    users->SetIndexNumber(1);
    ASSERT_TRUE(users->Findkey({S(AdminUserId().c_str())}));
    users->Delete();
  }
  EXPECT_FALSE(db.isAdminPassword(u"ab")) << "no administrator row";
  EXPECT_EQ(positionedUser(), u"jon");
  db.CreateUser(AdminUserId(), u"ab", AdminUserName(), u"", true);
  db.GetUser(String());
  EXPECT_TRUE(db.isAdminPassword(u"ab"));
  EXPECT_EQ(positionedUser(), u"jon");
  EXPECT_FALSE(db.isAdminPassword(u"ac"));
  EXPECT_EQ(positionedUser(), u"jon");
  {
    const SystemIdUnreadable unreadable;
    EXPECT_ANY_THROW(db.isAdminPassword(u"ab"));
  }
  EXPECT_EQ(positionedUser(), u"jon");
}

TEST_F(BankAndDimensionLookups, AnotherCompanyIsOpenedOnlyForAUserWhoMayUseIt) {
  TvqDefaultDatabase& db = *database;
  const int32_t group = InsertRow<TTableCompanyGroupHead>(db, {{u"CompanyGroupId", S(u"G1")}});
  InsertRow<TTableCompanyGroupLine>(db, {{u"HeadId", Variant::Integer(group)},
                                         {u"ItemType", Variant::Integer(0)},
                                         {u"ItemId", S(u"ALFA")}});
  InsertRow<TTableCompanyGroupLink>(db, {{u"CompanyGroupId", S(u"G1")}, {u"ItemId", S(u"jon")}});
  InsertRow<TTableUsers>(db, {{u"UserId", S(u"jon")}});
  db.UserId = u"jon";
  GLBankAccountRec record;
  bool postable = true;
  EXPECT_FALSE(db.GLBankaccountExitsInCompany(u"BETA", betaAccount, &record));
  EXPECT_EQ(db.GLBankaccountNameInCompany(u"BETA", betaAccount), u"");
  EXPECT_FALSE(db.AccountExistsInCompany(u"BETA", u"7800", postable));
  EXPECT_TRUE(db.AccountExistsInCompany(u"ALFA", u"7800", postable));
  EXPECT_TRUE(postable);
  EXPECT_TRUE(db.Dim1ExistsInCompany(u"ALFA", u"D3"));
  EXPECT_FALSE(db.Dim1ExistsInCompany(u"../ALFA", u"D3"));
  db.UserId = AdminUserId();
  EXPECT_ANY_THROW(db.Dim1ExistsInCompany(u"../ALFA", u"D3")) << "a company outside the folder";
}

}  // namespace
}  // namespace brennic::test
