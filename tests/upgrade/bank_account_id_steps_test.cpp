// Donation funds, bank services and bank statement balances: a stored bank account number
// becomes the record id of the ledger bank account it names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "platform/exception.h"
#include "tables/ar/bank_service_table.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/do/do_fund_table.h"
#include "tables/ge/location_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

struct BankAccountStep {
  const char* name;
  int32_t version;
  String file;
  std::function<std::unique_ptr<TvqTable>(TvqDefaultDatabase&)> open;
  const char16_t* field;
  const char16_t* keyField;  // told apart by its key
};

const BankAccountStep kSteps[] = {
    {"donation funds", 254, u"DOFUNDS",
     [](TvqDefaultDatabase& db) -> std::unique_ptr<TvqTable> { return db.Factory<TTableDoFund>(); },
     u"GLBankAccount", u"FundCode"},
    {"bank services", 293, u"ARBSID",
     [](TvqDefaultDatabase& db) -> std::unique_ptr<TvqTable> {
       return db.Factory<TTableARBankServiceID>();
     },
     u"BankAccount", u"ID"},
    {"bank statements", 378, u"GLBSMEB",
     [](TvqDefaultDatabase& db) -> std::unique_ptr<TvqTable> {
       return db.Factory<TTableGLBankStatementBalance>();
     },
     u"BankAccount", u"AccountPeriod"},
};

std::vector<String> Values(TvqTable& table, const char16_t* field) {
  std::vector<String> values;
  table.SetIndexNumber(0);
  for (table.First(); !table.Eof(); table.Next()) {
    values.push_back(table.vqFieldByName(field)->GetAsString());
  }
  return values;
}

// Three bank accounts: "0101-26-1" gets the record id after the first, which is "9"; the third
// is stored zero-padded.
std::vector<String> AddBankAccounts(StepInstallation& alfa) {
  const auto accounts = alfa.database.Factory<TTableGLBankAccount>();
  std::vector<String> ids;
  for (const char16_t* number : {u"9", u"0101-26-1", u"0012345"}) {
    alfa.AddRow(*accounts, {{u"BankAccount", number}});
    ids.push_back(IntToStr(accounts->vqFieldByName(u"RecordId")->GetAsInteger()));
  }
  return ids;
}

TEST(BankAccountIdSteps, KnownNumbersBecomeRecordIdsAndTheRestIsKept) {
  for (const BankAccountStep& step : kSteps) {
    SCOPED_TRACE(step.name);
    StepInstallation alfa(AlfaAt(step.version - 1), {u"GLBNKACC", u"GEDEFREC", step.file});
    const std::vector<String> ids = AddBankAccounts(alfa);
    const auto table = step.open(alfa.database);
    int32_t key = 0;
    for (const char16_t* number : {u"0101-26-1", u"", u"0101-26-2", u"9", u"0012345", u"12345"}) {
      alfa.AddRow(*table, {{step.field, number}, {step.keyField, IntToStr(++key)}});
    }
    alfa.Run(step.version);
    // The number is searched exactly: its zero-padded form only as it is stored.
    EXPECT_EQ(Values(*table, step.field),
              (std::vector<String>{ids[1], u"", u"0101-26-2", ids[0], ids[2], u"12345"}));
  }
}

TEST(BankAccountIdSteps, AFailingRowRollsBackTheRowsBeforeIt) {
  StepInstallation alfa(AlfaAt(377), {u"GLBNKACC", u"GEDEFREC", u"GLBSMEB"});
  const std::vector<String> ids = AddBankAccounts(alfa);
  const auto balances = alfa.database.Factory<TTableGLBankStatementBalance>();
  auto add = [&](const String& number, const String& period) {
    alfa.AddRow(*balances, {{u"BankAccount", number}, {u"AccountPeriod", period}});
  };
  add(u"9", u"2020");
  // Becomes the key of the row after it, which names no bank account.
  add(u"0101-26-1", u"2021");
  add(ids[1], u"2021");
  EXPECT_ANY_THROW(alfa.Run(378));
  EXPECT_EQ(Values(*balances, u"BankAccount"), (std::vector<String>{u"9", u"0101-26-1", ids[1]}));
}

// After step 254 a fund whose bank account was found passes the fund's checks, with its parent
// fund and SoFA pair, while one whose number names no bank account is refused for it.
TEST(BankAccountIdSteps, AConvertedFundPassesItsChecksAndAnUnknownNumberIsRefused) {
  StepInstallation alfa(AlfaAt(253), {u"GLBNKACC", u"GEDEFREC", u"DOFUNDS", u"GESOFACL", u"DOTRANS"});
  AddBankAccounts(alfa);
  const auto sofaClasses = alfa.database.Factory<TTableGeSOFAClass>();
  for (const char16_t* code : {u"A1", u"B1"}) alfa.AddRow(*sofaClasses, {{u"Code", code}});
  const auto funds = alfa.database.Factory<TTableDoFund>();
  for (const auto& [code, bankAccount] :
       {std::pair{u"P", u""}, {u"F1", u"0101-26-1"}, {u"F2", u"0101-26-2"}}) {
    alfa.AddRow(*funds, {{u"FundCode", code},
                         {u"Name", String(u"Sjóður ") + code},
                         {u"FundType", u"1"},
                         {u"FundSubType", u"2"},
                         {u"ParentFundCode", String(code) == u"P" ? u"" : u"P"},
                         {u"SoFAClassCodeIncoming", u"A1"},
                         {u"SoFAClassCodeExpended", u"B1"},
                         {u"GLBankAccount", bankAccount}});
  }
  alfa.Run(254);
  funds->SetIndexNumber(1);
  const struct {
    const char16_t* fund;
    String refusal;
  } cases[] = {{u"F1", u""},
               {u"F2", u"Registered Bank account does not exist in Bank accounts table"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.fund));
    ASSERT_TRUE(funds->Findkey({Variant::Str(c.fund)}));
    funds->Edit();
    String raised;
    try {
      funds->Validate(nullptr);
    } catch (const Exception& e) {
      raised = e.Message();
    }
    funds->Cancel();
    if (c.refusal.empty()) {
      EXPECT_EQ(raised, u"");
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
  }
}

}  // namespace
}  // namespace brennic::test
