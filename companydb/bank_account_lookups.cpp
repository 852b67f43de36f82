// The company's bank accounts by bank code, with their names, currencies and credit cards.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/address_checks.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

constexpr int32_t kMsgBankAccount = 3022719;  // "Bankareikningur"
// Stored account numbers are zero-padded to at most this width.
constexpr size_t kLongestAccountForm = 10;

String DisplayText(const TvqTable& table, const char16_t* fieldName) {
  return table.vqFieldByName(fieldName)->GetText(true);
}

}  // namespace

bool TvqDefaultDatabase::GLBankaccountExits(const String& bankCode, const String& bankAccGroup,
                                            const String& bankAccount, bool raiseIfNot) {
  TvqTable& accounts = tables::GLBankAccountTable(*this);
  String account = TrimLeftChar(bankAccount, u'0');
  do {
    if (lookups::FindExact(
            accounts, 4,
            {Variant::Str(bankCode), Variant::Str(bankAccGroup), Variant::Str(account)})) {
      return true;
    }
    account = u"0" + account;
  } while (account.size() <= kLongestAccountForm);
  return ExistsAnswer(false, raiseIfNot, u"Bankareikningur", kMsgBankAccount,
                      bankCode + u"-" + bankAccGroup + u"-" + TrimLeftChar(account, u' '));
}

String TvqDefaultDatabase::GLBankaccountName(int32_t number) {
  if (!GLBankaccountExits(number, false)) return String();
  const TvqTable& accounts = tables::GLBankAccountTable(*this);
  return lookups::FieldText(accounts, u"BankAccountName") + u" [" +
         DisplayText(accounts, u"BankCode") + u"-" + DisplayText(accounts, u"BankAccGroup") + u"-" +
         DisplayText(accounts, u"BankAccount") + u"]";
}

String TvqDefaultDatabase::GLBankaccountCurrencyCode(const String& bankAccount) {
  const String ledgerAccount = GLBankaccountAccount(bankAccount);
  if (ledgerAccount.empty() || !GLAccountExists(ledgerAccount, false)) return String();
  return lookups::FieldText(tables::GLAccountTable(*this), u"CurrencyCode");
}

bool TvqDefaultDatabase::GLCreditCardaccountExits(int32_t cardID, TvqBankType bankType) {
  TvqTable& accounts = tables::GLBankAccountTable(*this);
  accounts.SetIndexNumber(0);
  for (accounts.First(); !accounts.Eof(); accounts.Next()) {
    if (lookups::FieldBoolean(accounts, u"IsCreditCardAccount") &&
        lookups::FieldInteger(accounts, u"CreditCardID") == cardID &&
        BankLedgerKind(ToAnsi(lookups::FieldText(accounts, u"BankCode"))) ==
            static_cast<int32_t>(bankType)) {
      return true;
    }
  }
  return false;
}

}  // namespace brennic
