/*
 * Fills in and checks a customer's deposit row. Creating the fields gives the code fields their
 * view ids and hides the currency fields when the company does not show currency. Changing the
 * payment mode, currency or date copies dependent values into the row, and the exchange rate is
 * taken with change events locked. Validate walks a list of rules in order and raises the gathered
 * messages at the end.
 */
#include "tables/so/deposit_table.h"

#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "tables/ge/hidden_field.h"
#include "tables/so/register_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The index has to be chosen before Findkey, which searches by the register id on index 1.
bool RegisterExists(TvqDatabase& database, const String& registerId) {
  auto& registers = database.ReturnTable<TTableSORegister>();
  registers.SetIndexNumber(1);
  return registers.Findkey({Variant::Str(registerId)});
}

// One deposit rule: when broken, its message goes up with its field. The rules run in order and
// each field is reported once, by its first broken rule.
struct DepositCheck {
  // Returns true when the row breaks the rule, so the rules below are written as the faulty
  // condition.
  std::function<bool()> broken;
  const char16_t* text;
  // A callback, so that the message arguments are worked out only for a rule that fails.
  std::function<FormatArgs()> args;
  int32_t id;
  // Besides receiving the message, the field groups the rules: Validate skips a rule whose field
  // has just failed.
  TvqField* field;
};

}  // namespace

TTableSODeposits::TTableSODeposits() : TBoundTable(u"SODEPOS.DAT", u"COMPANY", IDTABLESODEPOSITS) {}

void TTableSODeposits::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SODepositsObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.SalesPerson()->Viewid = IDTABLEGESALESPERSONS;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  row.RegisterID()->Viewid = IDTABLESOREGISTER;
  row.DepositedItemCode()->Viewid = IDTABLEINITEMS;
  row.PaymentTypeId()->Viewid = IDTABLESORUPAYMENTMODE;
  row.CurrencyCode()->Viewid = IDTABLECURRENCYHEADS;
  // The pointer can be null, so DoOnCalcFields tests it before use.
  fPaymentModeDescription = vqFieldByName(u"PaymentModeDescription", true);
  if (!DefaultDatabase(*this).CurrencyVisible()) {
    HideFromDisplay(*row.CurrencyCode());
    HideFromDisplay(*row.Exchange());
    HideFromDisplay(*row.CurAmount());
  }
}

void TTableSODeposits::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The name must stay the same as the one DoCreateFields looks up, or the description is never
  // filled.
  AddLookupField(u"PaymentModeDescription", FormatCatalogMessage(u"Nafn greiðslumáta", {}, 3031979),
                 ftString, 31, nullptr, false, 0, 0);
}

void TTableSODeposits::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->DepositDate()->SetAsDate(UtcTodayRec());
}

void TTableSODeposits::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  SODepositsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (&field == row.PaymentTypeId()) {
    // The existence test must come first: the type and card issuer are then read from the row the
    // payment mode table stands on. An unknown mode leaves both values as they were, and Validate
    // reports it.
    if (company.SORUPaymentModeExists(row.PaymentTypeId()->GetAsInteger(), false)) {
      TvqTable& modes = tables::SORUPaymentModeTable(company);
      row.PaymentType()->SetAsInteger(modes.vqFieldByName(u"PaymentType")->GetAsInteger());
      row.CardIssuerType()->SetAsInteger(modes.vqFieldByName(u"CardIssuerType")->GetAsInteger());
    }
  } else if (&field == row.CurrencyCode()) {
    const String code = field.GetAsString();
    const String upper = UpperCase(code);
    // The code is written back only when its case differs, so a change event caused by the write
    // cannot repeat without end: "usd" becomes "USD", and a second pass finds nothing to change.
    if (upper != code) field.SetAsString(upper);
  }
  // This is a separate test and not a further branch, because a currency change needs both the
  // upper-casing above and a new rate.
  if (&field == row.DepositDate() || &field == row.CurrencyCode()) TakeCurrencyRate();
}

void TTableSODeposits::TakeCurrencyRate() {
  SODepositsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The lines below write CurrencyCode, a field whose change makes DoFieldChange call this method
  // again; the lock prevents that loop.
  LockDatachangeEvent();
  try {
    // With the currency hidden the user cannot choose one, so the local currency is put in before
    // the rate is looked up.
    if (!company.CurrencyVisible()) row.CurrencyCode()->SetAsString(company.LocalCurrency());
    const String code = row.CurrencyCode()->GetAsString();
    row.Exchange()->SetAsFloat(company.CurrencyRateBuy(code, row.DepositDate()->GetAsDate()));
    // The local currency gets the rate 1 whatever the lookup returned, and its code is rewritten
    // in the form LocalCurrency gives.
    if (company.IsLocalCurrency(code)) {
      row.CurrencyCode()->SetAsString(company.LocalCurrency());
      row.Exchange()->SetAsFloat(1);
    }
  } catch (...) {
    // The lock must be released on the failing path as well, or the table would stop reacting to
    // field changes after an error in the rate lookup.
    UnLockDatachangeEvent();
    throw;
  }
  UnLockDatachangeEvent();
}

void TTableSODeposits::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // The description is looked up only when the field exists and is active.
  if (fPaymentModeDescription == nullptr || !fPaymentModeDescription->Active()) return;
  fPaymentModeDescription->SetAsString(
      DefaultDatabase(*this).SORUPaymentModeDescription(Obj()->PaymentTypeId()->GetAsInteger()));
}

void TTableSODeposits::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SODepositsObject& row = *Obj();
  auto text = [](TvqField* field) { return field->GetAsString(); };
  // The inner function captures the field pointer by value because it is stored in the rule and
  // called after this one has returned.
  auto shown = [](TvqField* field) {
    return [field] { return FormatArgs{FormatArg(field->GetText(true))}; };
  };
  auto none = [] { return FormatArgs{}; };
  auto set = [&](TvqField* field) { return !OnlySpaces(text(field)); };
  // A visible Dim1 must be filled in, while Dim2 and Dim3 may stay blank and are checked only when
  // they hold something. Each Closed rule reads the dimension table after the existence rule
  // before it has searched there, so that order must be kept.
  const bool dim1 = company.Dim1Visible(), dim2 = company.Dim2Visible(),
             dim3 = company.Dim3Visible();
  // Order matters twice: it sets the order of the messages, and it puts the blank test of a field
  // before its existence test. A blank customer gives message 3031980 and skips 3018330.
  const DepositCheck checks[] = {
      {[&] { return set(row.RegisterID()) && !RegisterExists(company, text(row.RegisterID())); },
       u"Kassi %s er ekki til", [&] { return FormatArgs{FormatArg(text(row.RegisterID()))}; },
       3031564, row.RegisterID()},
      {[&] { return !set(row.Customer()); }, u"Það verður að fylla út skuldunaut.", none, 3031980,
       row.Customer()},
      {[&] { return !company.CustomerExists(text(row.Customer()), false); },
       u"Skuldunautur \"%s\" ekki til.", shown(row.Customer()), 3018330, row.Customer()},
      {[&] { return !set(row.SalesPerson()); }, u"Það verður að fylla út sölumann.", none, 3031981,
       row.SalesPerson()},
      {[&] { return !company.SalesPersonExists(text(row.SalesPerson()), false); },
       u"Sölumaður er ekki til", none, 3000826, row.SalesPerson()},
      {[&] { return row.PaymentTypeId()->GetAsInteger() == 0; },
       u"Það verður að velja greiðslumáta.", none, 3031982, row.PaymentTypeId()},
      {[&] { return !company.SORUPaymentModeExists(row.PaymentTypeId()->GetAsInteger(), false); },
       u"Greiðslumátinn %s er ekki til",
       [&] { return FormatArgs{FormatArg(row.PaymentTypeId()->GetAsString())}; }, 3031983,
       row.PaymentTypeId()},
      {[&] {
         // The item is optional, so a blank code passes and only a filled one must exist.
         return set(row.DepositedItemCode()) &&
                !company.ItemExists(text(row.DepositedItemCode()), false);
       },
       u"Vörunúmer \"%s\" ekki til.", shown(row.DepositedItemCode()), 3018332,
       row.DepositedItemCode()},
      {[&] {
         // A blank currency passes this rule too.
         return set(row.CurrencyCode()) && !company.CurrencyExists(text(row.CurrencyCode()), false);
       },
       u"Gjaldmiðillinn \"%s\" ekki til.", shown(row.CurrencyCode()), 3031984, row.CurrencyCode()},
      {[&] { return !set(row.Description()); }, u"Það verður að fylla út lýsingu.", none, 3031985,
       row.Description()},
      {[&] { return dim1 && !set(row.Dim1()); }, u"Deild verður að slá inn.", none, 3031567,
       row.Dim1()},
      {[&] { return dim1 && !company.Dim1Exists(text(row.Dim1()), false); },
       u"Innslegin deild er ekki til.", none, 3031568, row.Dim1()},
      {[&] { return dim1 && so::Closed(tables::GEDim1Table(company)); },
       u"Innslegin deild er lokuð fyrir bókun.", none, 3031569, row.Dim1()},
      {[&] { return dim2 && set(row.Dim2()) && !company.Dim2Exists(text(row.Dim2()), false); },
       u"Innslegið verkefni er ekki til.", none, 3031570, row.Dim2()},
      {[&] { return dim2 && set(row.Dim2()) && so::Closed(tables::GEDim2Table(company)); },
       u"Innslegin verkefni er lokað fyrir bókun.", none, 3031571, row.Dim2()},
      {[&] { return dim3 && set(row.Dim3()) && !company.Dim3Exists(text(row.Dim3()), false); },
       u"Innslegin viðfangsefni er ekki til.", none, 3031572, row.Dim3()},
      {[&] { return dim3 && set(row.Dim3()) && so::Closed(tables::GEDim3Table(company)); },
       u"Innslegin viðfangsefni er lokað fyrir bókun.", none, 3031573, row.Dim3()},
  };
  TValidationMessages messages(*this);
  TvqField* failed = nullptr;
  for (const DepositCheck& check : checks) {
    // A field's later rules assume its earlier ones held.
    if (check.field == failed) continue;
    if (!check.broken()) continue;
    messages.Fail(check.text, check.args(), check.id, check.field);
    // Only the latest failed field is remembered, so the rules for one field must stand next to
    // each other in the list.
    failed = check.field;
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
