/*
 * Keeps the rules of a company's bank accounts: what may be saved, what may be deleted, and what
 * follows from choosing a bank. Bank codes are checked, and given a lookup view, only in Iceland;
 * two further fields are hidden elsewhere. Transactions and balances are tied to the record id
 * rather than to the account number, and an account with transactions can be neither renumbered
 * nor deleted.
 */
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/address_checks.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kViewUrl = 1030;
constexpr int32_t kViewEmail = 1031;
constexpr int32_t kBalancesByAccount = 1;  // GLBSMEB (BankAccount, AccountPeriod)

// Asks the global locale manager, so the answer does not depend on which company is open.
bool InIceland() { return TheLocaleManager.SystemCountry() == _scIceland; }

}  // namespace

TTableGLBankAccount::TTableGLBankAccount() : TBoundTable(u"COMPANY", IDTABLEGLBANKACCOUNTS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGLBankAccount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLBankAccountObject& row = *Obj();
  row.AccountNumber()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  if (InIceland()) row.BankCode()->Viewid = IDTABLEBANKS;
  row.URL()->Viewid = kViewUrl;
  row.Email()->Viewid = kViewEmail;
}

void TTableGLBankAccount::InternalOpen() {
  TBoundTable::InternalOpen();
  // Hiding comes after the base open, when the row's fields are there to be hidden.
  if (InIceland()) return;
  HideField(Obj()->BankAccGroup());
  HideField(Obj()->SSNumber());
}

// The stored row's number, read through a table of its own so that this row's buffer stays.
bool TTableGLBankAccount::BankAccountChangedOnStoredRow() {
  // Only an edited row has a stored number to differ from; a new row counts as unchanged.
  if (State() != dsEdit) return false;
  auto stored = DefaultDatabase(*this).Factory<TTableGLBankAccount>();
  stored->SetIndexNumber(0);
  // Index 0 is searched by record id, which stays the same when the number is edited. If the
  // stored row is not found, there is nothing to compare and the number counts as unchanged.
  if (!stored->Findkey({Variant::Integer(RecordId()->GetAsInteger())})) return false;
  return CompareTextIcelandic(stored->Obj()->BankAccount()->GetAsString(),
                              Obj()->BankAccount()->GetAsString()) != 0;
}

void TTableGLBankAccount::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLBankAccountObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.BankAccount()->GetAsString())) {
    messages.Fail(u"Bankareikning má ekki vanta", 3016796, row.BankAccount());
  }
  // Its own step: a number emptied on an account with movements is refused for both.
  if (BankAccountChangedOnStoredRow() &&
      company.GLBankAccountHasTransactions(RecordId()->GetAsInteger())) {
    messages.Fail(
        u"Númer bankareiknings má ekki breyta, því hreyfingar eru til á þeim bankareikningi.",
        3013828, row.BankAccount());
  }
  // Also used further down to work out the card's bank type, so it is read in every country
  // although the lookup is made only in Iceland.
  const String bankCode = row.BankCode()->GetAsString();
  if (InIceland() && !bankCode.empty() && !company.BankExists(bankCode, false)) {
    messages.Fail(u"Bankinn %s er ekki til.", {row.BankCode()->DisplayLabel()}, 3039846,
                  row.BankCode());
  }
  const String account = row.AccountNumber()->GetAsString();
  if (!account.empty() && !company.AccountExists(account, false)) {
    messages.Fail(u"Bókhaldslykillinn %s er ekki til.", {row.AccountNumber()->DisplayLabel()},
                  3039847, row.AccountNumber());
  }
  if (row.IsCreditCardAccount()->GetAsBoolean()) {
    // Card id 0 means no card is linked. Otherwise the card is looked up together with a bank type
    // derived from the first two characters of the bank code, for example "01" from "0123". A
    // match with another record id is a duplicate; the account's own row is not.
    const int32_t card = row.CreditCardID()->GetAsInteger();
    if (card == 0) {
      messages.FailFormatted(
          u"Það þarf að stofna kort til þess að hægt sé að tengja kreditkort "
          u"við bankareikning.",
          row.CreditCardID());
    } else if (company.GLCreditCardaccountExits(
                   card, static_cast<TvqBankType>(BankLedgerKind(ToAnsi(bankCode.substr(0, 2))))) &&
               tables::GLBankAccountTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
                   RecordId()->GetAsInteger()) {
      messages.FailFormatted(u"Þetta kortanúmer er núþegar til.", row.CreditCardID());
    }
  }
  messages.RaiseIfAny();
}

bool TTableGLBankAccount::CanDelete(String& errorText) {
  // Searches by record id, as the renumbering check in Validate does.
  if (DefaultDatabase(*this).GLBankAccountHasTransactions(RecordId()->GetAsInteger())) {
    errorText = FormatCatalogMessage(u"Bankareikningur á sér hreyfingar og því má ekki fella hann!",
                                     {}, 3013829);
    return false;
  }
  return TBoundTable::CanDelete(errorText);
}

void TTableGLBankAccount::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field != Obj()->BankCode()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The lookup must come first, since the name and office are then read from the company's shared
  // bank table. An unknown code leaves the earlier name and office in place.
  if (!company.BankExists(field.GetAsString(), false)) return;
  TvqTable& banks = tables::BankTable(company);
  Obj()->BankName()->SetAsString(banks.vqFieldByName(u"Name")->GetAsString());
  Obj()->BankOffice()->SetAsString(banks.vqFieldByName(u"Office")->GetAsString());
}

void TTableGLBankAccount::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The balance rows hold the record id as text in their key, so it is converted here, before the
  // row is deleted.
  const String recordId = IntToStr(RecordId()->GetAsInteger());
  // Balances go first and the account last, in one transaction, so neither is removed without the
  // other.
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(&NewTable<TTableGLBankStatementBalance>, kBalancesByAccount,
                                    {Variant::Str(recordId)});
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
