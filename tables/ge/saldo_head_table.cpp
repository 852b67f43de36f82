/*
 * Sets up the head and line tables of the opening balances and checks the lines. The balance type
 * chosen before the open decides, when the line fields are created, the account's label, its
 * look-up view and the company function that finds its name. That function then fills in the text
 * whenever the account changes. Validation uses the same type to pick the customer or vendor
 * register.
 */
#include "tables/ge/saldo_head_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewCurrencies = 12046;
constexpr int32_t kViewVendors = 8704;

}  // namespace

TTableGeSaldoHead::TTableGeSaldoHead() {
  SetTableName(u"GESALDOH.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGESALDOHEAD);
}

void TTableGeSaldoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

const TableClassInfo* TTableGeSaldoHead::DetailTableClass() const {
  // The line class is found by its registered name, so this text has to match the ClassName of
  // TTableGeSaldoLine.
  return FindTableClassByName(u"_TTableGeSaldoLine");
}

TTableGeSaldoLine::TTableGeSaldoLine() {
  SetTableName(u"GESALDOL.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGESALDOLINE);
  SetSeqNumberIndexNumber(0);
}

void TTableGeSaldoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // Has to come before the lines below, which reach the fields through fObj.
  BindRecordObject(*this, fObj);
  fObj->Account()->StringRJust = true;
  fObj->Text()->SetDisplayLabel(u"Heiti");
  fObj->CurrencyCode()->Viewid = kViewCurrencies;
  switch (fSaldoType) {
    case TComboBox_GeSaldoType::_cbARSaldo:
      fObj->Account()->SetDisplayLabel(FormatCatalogMessage(u"Skuldunautur", {}, 3045924));
      fObj->Account()->Viewid = ge::kViewCustomers;
      // A pointer to a member function, so DoFieldChange can fetch the name without testing the
      // type again.
      fNameFunction = &TvqDefaultDatabase::CustomerName;
      break;
    case TComboBox_GeSaldoType::_cbAPSaldo:
      fObj->Account()->SetDisplayLabel(FormatCatalogMessage(u"Lánardrottinn", {}, 3045925));
      fObj->Account()->Viewid = kViewVendors;
      fNameFunction = &TvqDefaultDatabase::VendorName;
      break;
    default:
      // Raised while the fields are being created, so no line table opens without a name function
      // and a look-up view.
      throw Exception(
          u"saldoType verður að vera af týpunni(TComboBox_GeSaldoType)._cbARSaldo eða _cbAPSaldo");
  }
}

void TTableGeSaldoLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (&field != fObj->Account()) return;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The name function is still null until the fields are set up, and without a company there is no
  // register to ask; the text is then left as it is.
  if (company == nullptr || fNameFunction == nullptr) return;
  // The account is kept right-justified; the registers are searched by the typed number.
  fObj->Text()->SetAsString((company->*fNameFunction)(Trim(field.GetAsString())));
}

void TTableGeSaldoLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Every blank is removed, so an account of blanks only counts as missing. This form also goes
  // into the messages, while the register is searched with the trimmed text.
  const String account = RemoveChar(fObj->Account()->GetAsString(), u' ');
  if (account.empty()) {
    if (ForVendors()) {
      messages.Fail(u"Slá verður inn númer Launardrottins", 3045929, fObj->Account());
    } else {
      messages.Fail(u"Slá verður inn númer Skuldunautar", 3045926, fObj->Account());
    }
  } else if (company != nullptr) {
    const String typed = Trim(fObj->Account()->GetAsString());
    if (ForVendors() && !company->VendorExists(typed, false)) {
      messages.Fail(u"Lánardrottinn \"%s\" er ekki til.", {account}, 3045930, fObj->Account());
    } else if (!ForVendors() && !company->CustomerExists(typed, false)) {
      messages.Fail(u"Skuldunautur \"%s\" er ekki til.", {account}, 3045927, fObj->Account());
    }
  }
  const String currency = fObj->CurrencyCode()->GetAsString();
  // The currency is optional: an empty code passes, and only one that was entered must exist.
  if (company != nullptr && !currency.empty() && !company->CurrencyExists(currency, false)) {
    messages.Fail(u"Innsleginn gjaldmiðill \"%s\" er ekki til", {currency}, 3045932,
                  fObj->CurrencyCode());
  }
  // Failures are collected up to here, so a wrong account and a wrong currency are reported
  // together.
  messages.RaiseIfAny();
}

}  // namespace brennic
