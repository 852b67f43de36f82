/*
 * Keeps three price levels in step with calculated counterparts that include VAT.
 * DoCreateCalcFields adds the counterparts, DoCreateFields sets up both prices of each level, and
 * DoFieldChange carries an edit from one price of a pair to the other. DoLookupFields fills the
 * prices with VAT, and the flag fRecomputing stops one write from setting off the opposite one.
 */
#include "tables/in/currency_price_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the currency table.
constexpr int32_t kViewCurrencies = 12046;
constexpr int kCurrencyPriceLevels = 3;

// Levels count from 1 and these arrays from 0, hence the level - 1 in PriceWithTax.
const char16_t* const kWithTaxNames[kCurrencyPriceLevels] = {
    u"UnitPrice1WithTax", u"UnitPrice2WithTax", u"UnitPrice3WithTax"};
const struct {
  const char16_t* text;
  int32_t id;
} kWithTaxCaptions[kCurrencyPriceLevels] = {
    {u"Verð 1 m/VSK", 3034466}, {u"Verð 2 m/VSK", 3034467}, {u"Verð 3 m/VSK", 3034468}};

using inventory::CompanyOf;

}  // namespace

TvqField* TTableInCurrencyPrice::PriceWithTax(int level) const {
  return vqFieldByName(kWithTaxNames[level - 1], true);
}

TvqField* TTableInCurrencyPrice::PriceWithoutTax(int level) const {
  InCurrencyPriceObject* obj = Obj();
  return level == 1 ? obj->Price1() : level == 2 ? obj->Price2() : obj->Price3();
}

void TTableInCurrencyPrice::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (int i = 0; i < kCurrencyPriceLevels; ++i) {
    AddLookupField(kWithTaxNames[i],
                   FormatCatalogMessage(kWithTaxCaptions[i].text, {}, kWithTaxCaptions[i].id),
                   ftFloat, 8, nullptr, false, 0, 0);
  }
}

void TTableInCurrencyPrice::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->CurrencyCode()->Viewid = kViewCurrencies;
  TvqDefaultDatabase* company = CompanyOf(*this);
  for (int level = 1; level <= kCurrencyPriceLevels; ++level) {
    // PriceWithTax finds its field by name, so the calculated fields must already exist when this
    // runs.
    for (TvqField* field : {PriceWithoutTax(level), PriceWithTax(level)}) {
      if (company != nullptr) company->SetAmountDecimals(field, false);
      field->FieldOptions = foSumKindAVG;
      field->DataChangeEvent = true;  // a price typed with VAT sets the one without
      // Level 1 is not hidden here whatever the company's settings say; a level 2 or 3 that is not
      // visible loses both its fields, with and without VAT.
      if (level > 1 && company != nullptr && !company->GetPriceVisible(level)) HideField(field);
    }
  }
}

// Without a company database the percent is 0, and a price with VAT then equals the one without.
double TTableInCurrencyPrice::ItemVatPercent() {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return 0;
  return company->GetInItemSaleTaxpercent(Obj()->InItemRecordId()->GetAsInteger());
}

void TTableInCurrencyPrice::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  InCurrencyPriceObject* obj = Obj();
  if (&field == obj->CurrencyCode()) {
    field.SetAsString(UpperCase(field.GetAsString()));
    return;
  }
  if (fRecomputing) return;
  for (int level = 1; level <= kCurrencyPriceLevels; ++level) {
    // At 24 percent VAT a typed 124 is divided by 1.24 and gives 100 as the price without VAT; the
    // typed 124 is left as it stands.
    if (&field == PriceWithTax(level)) {
      // The price set here does not compute the shown one again.
      const double price = field.GetAsFloat() / (1 + ItemVatPercent() / 100);
      fRecomputing = true;
      RestoreOnExit clear([this] { fRecomputing = false; });
      PriceWithoutTax(level)->SetAsFloat(price);
      return;
    }
    if (&field == PriceWithoutTax(level)) {
      // Refreshes the shown price of each active level, not just of the edited one.
      DoLookupFields();
      return;
    }
  }
}

void TTableInCurrencyPrice::DoLookupFields() {
  TBoundTable::DoLookupFields();
  fRecomputing = true;
  RestoreOnExit clear([this] { fRecomputing = false; });
  double factor = 0;  // read once, and only for an active field
  for (int level = 1; level <= kCurrencyPriceLevels; ++level) {
    TvqField* withTax = PriceWithTax(level);
    if (!withTax->Active()) continue;
    // A factor of 0 means not read yet. At 24 percent it becomes 1.24, and a price of 100 is shown
    // as 124.
    if (factor == 0) factor = 1 + ItemVatPercent() / 100;
    withTax->SetAsFloat(PriceWithoutTax(level)->GetAsFloat() * factor);
    // The shown price is derived, so writing it must not count as an edit.
    withTax->SetModified(false);
  }
}

void TTableInCurrencyPrice::Validate(StringList*) {
  InCurrencyPriceObject* obj = Obj();
  TvqField* code = obj->CurrencyCode();
  const String currency = code->GetAsString();
  TValidationMessages messages(*this);
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (obj->InItemRecordId()->GetAsInteger() == 0) {
    messages.Fail(u"Erlent verð er ekki tengt við neitt vörunúmer.", 3038581, code);
  }
  // At most one of these currency messages results: blank, then unknown, then duplicate. The
  // duplicate test runs for new rows only, since on an edited row it would find the row itself.
  if (OnlySpaces(currency)) {
    messages.Fail(u"Slá verður inn gjaldmiðil.", 3038582, code);
  } else if (company != nullptr && !company->CurrencyExists(currency, false)) {
    messages.Fail(u"Gjaldmiðillinn %s er ekki til", {currency}, 3038583, code);
  } else if (company != nullptr && State() == dsInsert &&
             company->ItemCurrencyPriceExists(obj->InItemRecordId()->GetAsInteger(), currency,
                                              false)) {
    messages.Fail(u"Til er erlent verð í gjaldmiðlinum %s", {currency}, 3038584, code);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
