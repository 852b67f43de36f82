/*
 * Adds the project rules to the base table: which fields show, and that number, name and bank
 * account hold up when a row is validated. The country decides how the bank account is read, and
 * the lookup view and Validate both ask InEngland so that they agree.
 */
#include "tables/ge/dim2_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The bank accounts' lookup in England shows them by number.
constexpr int32_t kBankAccountByNumberSubView = 1;

bool InEngland(TvqDefaultDatabase& company) { return company.SystemCountry() == _scEngland; }

}  // namespace

void TTableGEDim2::DoCreateFields() {
  TBaseTableGEDim2::DoCreateFields();
  // The pointer is tested before InEngland, which takes a reference; without a company database
  // the default lookup view stays.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company != nullptr && InEngland(*company)) {
    Obj()->BankAccount()->SubViewid = kBankAccountByNumberSubView;
  }
}

void TTableGEDim2::InternalOpen() {
  TBaseTableGEDim2::InternalOpen();
  HideField(Obj()->GLCompanyAccount());
  HideField(Obj()->CompanyID());
  HideField(Obj()->GLKIAccount());
}

void TTableGEDim2::Validate(StringList* warningMessage) {
  TBaseTableGEDim2::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GeDim2Object* obj = Obj();
  TValidationMessages messages(*this);
  if (Trim(obj->Number()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn númer verkefnis.", 3015503, obj->Number());
  }
  if (Trim(obj->Name()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn heiti verkefnis", 3037435, obj->Name());
  }
  const String bankAccount = obj->BankAccount()->GetAsString();
  if (!bankAccount.empty()) {
    bool found = false;
    if (InEngland(company)) {
      found = company.GLBankaccountExits(bankAccount, false);
    } else {
      int32_t recordId = 0;
      // The argument's type picks the lookup: text searches by account number, an integer by
      // RecordId. Outside England "12a" does not parse, so no lookup is made and the account is
      // reported as not existing.
      found = TryStrToInt(bankAccount, recordId) && company.GLBankaccountExits(recordId, false);
    }
    if (!found) {
      messages.Fail(u"Bankareikningurinn %s er ekki til", {FormatArg(bankAccount)}, 3044076,
                    obj->BankAccount());
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
