// Steps 254, 293 and 378: a stored ledger bank account number becomes the record id of the bank
// account it names. A number that names no bank account is kept.
#include <functional>
#include <memory>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ar/bank_service_table.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/do/do_fund_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {
namespace {

using TBankAccountRecordId = std::function<std::optional<int32_t>(const String& number)>;

void ReplaceBankAccountNumbers(TvqTable& table, const char16_t* fieldName,
                               const TBankAccountRecordId& recordIdOf) {
  TvqField& field = *table.vqFieldByName(fieldName);
  table.SetIndexNumber(0);
  for (table.First(); !table.Eof(); table.Next()) {
    const String number = field.GetAsString();
    if (number.empty()) continue;
    const std::optional<int32_t> recordId = recordIdOf(number);
    if (!recordId) continue;
    table.Edit();
    field.SetAsString(IntToStr(*recordId));
    table.Post();
  }
}

// Through the company database's own bank-account table, which the lookup positions.
TBankAccountRecordId CompanyBankAccounts(TvqDefaultDatabase& database) {
  return [&database](const String& number) -> std::optional<int32_t> {
    if (!database.GLBankaccountExits(number, false)) return std::nullopt;
    return tables::GLBankAccountTable(database).vqFieldByName(u"RecordId")->GetAsInteger();
  };
}

template <class Table>
void ReplaceThroughCompanyBankAccounts(TStepContext& context, const char16_t* fieldName) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<Table> table = database.Factory<Table>();
  ReplaceBankAccountNumbers(*table, fieldName, CompanyBankAccounts(database));
}

}  // namespace

void Step254DonationFunds(TStepContext& context) {
  ReplaceThroughCompanyBankAccounts<TTableDoFund>(context, u"GLBankAccount");
}

void Step293BankServices(TStepContext& context) {
  ReplaceThroughCompanyBankAccounts<TTableARBankServiceID>(context, u"BankAccount");
}

void Step378BankStatements(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableGLBankAccount> accounts = database.Factory<TTableGLBankAccount>();
  accounts->SetIndexNumber(1);
  TvqField& recordId = *accounts->vqFieldByName(u"RecordId");
  const std::unique_ptr<TTableGLBankStatementBalance> balances =
      database.Factory<TTableGLBankStatementBalance>();
  ReplaceBankAccountNumbers(*balances, u"BankAccount",
                            [&](const String& number) -> std::optional<int32_t> {
                              if (!accounts->Findkey({Variant::Str(number)})) return std::nullopt;
                              return recordId.GetAsInteger();
                            });
}

}  // namespace brennic
