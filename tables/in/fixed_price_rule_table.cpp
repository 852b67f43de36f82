/*
 * Holds the rule table for special prices, where a price without VAT is stored and the price with
 * VAT, the cost price and the margin are worked out for display. The user may type either price:
 * DoFieldChange derives the other one, and fSyncing keeps the two from setting each other in turn.
 * Reading a row fills the shown values under the same flag. Checks, memo handling, posting and
 * deleting run largely through helpers shared with other price rules, which get this table's
 * message numbers in kSpecialPriceTexts.
 */
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/base/scope_guards.h"
#include "tables/in/price_rule_sides.h"
#include "tables/in/price_rule_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the look-up view of the currencies.
constexpr int32_t kViewCurrencies = 12046;

// Filled by position: the catalogue numbers have to stay in the order of the TPriceRuleTexts
// members, or a check would show another check's message.
const TPriceRuleTexts kSpecialPriceTexts = {
    3029909, 3029910, 3029911, 3029912, 3047570, 3047571, 3029913, 3029914, 3029915,
    3029916, 3029917, 3029918, 3011162, 3029889, 3029890, 3029891, 3030969, 3029892,
    3029893, 3051650, 3052400, 3038587, 3038588};

// The item of the rule when it exists; the items table then stands on it.
TvqTable* ExistingItem(TvqTable& rule, const String& itemCode) {
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  // An empty code is turned away before the database is asked.
  if (itemCode.empty() || !company.ItemExists(itemCode, false)) return nullptr;
  return &tables::InItemsTable(company);
}

}  // namespace

void TTableInSpecialPrice::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetPriceRuleViews(*this);
  InSpecialPriceObject* obj = Obj();
  obj->CurrencyCode()->Viewid = kViewCurrencies;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  company.SetUnitPriceDecimals(obj->Price(), false);
  TvqField* withTax = vqFieldByName(u"PriceWithTax", true);
  company.SetAmountDecimals(withTax, false);
  // PriceWithTax is a calculated field, so typing in it would not by itself mark the row as
  // changed. Without this flag a price entered with VAT could be lost when the row is left.
  withTax->RecordModifiedOnChange = true;
}

void TTableInSpecialPrice::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddPriceRuleCalcFields(*this, kSpecialPriceTexts);
  AddLookupField(u"CostPrice", FormatCatalogMessage(u"Kostnaðarverð", {}, 3032151), ftFloat, 8,
                 nullptr, false, 0, 0);
  AddLookupField(u"MarginPercent", FormatCatalogMessage(u"Framlegð (%%)", {}, 3032152), ftFloat,
                 8, nullptr, false, 0, 0);
  AddLookupField(u"PriceWithTax", FormatCatalogMessage(u"Verð m. VSK", {}, 3038905), ftFloat, 8,
                 nullptr, false, 0, 0);
}

// PriceWithTax := Price with the VAT of an existing item's sales tax code today, else Price.
void TTableInSpecialPrice::ShowPriceWithTax() {
  TvqField* withTax = vqFieldByName(u"PriceWithTax", true);
  const double price = Obj()->Price()->GetAsFloat();
  TvqTable* item = ExistingItem(*this, Obj()->Item()->GetAsString());
  withTax->SetAsFloat(item == nullptr
                          ? price
                          : DefaultDatabase(*this).ItemUnitPriceWithTax(
                                price, item->vqFieldByName(u"SalesTaxCode")->GetAsString(),
                                static_cast<int32_t>(UtcTodayRec())));
}

// Keeps Price and PriceWithTax in step. A change of Price or Item, or a return to item price type
// 0, works out the price with VAT; a change of PriceWithTax works out Price. At a VAT of 24%, for
// example, a Price of 100 shows 124, and typing 124 gives 100 back.
void TTableInSpecialPrice::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  ClearUnusedPriceRuleSide(*this, field);
  // The side clearing above stands before this test, so it also sees the changes that the code
  // below makes itself.
  if (fSyncing) return;
  fSyncing = true;
  // Resets the flag on each way out, including the early return below and an exception; left set,
  // it would stop the two prices from following each other.
  RestoreOnExit done([this] { fSyncing = false; });
  InSpecialPriceObject* obj = Obj();
  TvqField* withTax = vqFieldByName(u"PriceWithTax", true);
  if (!withTax->Active()) return;  // nothing shows the price with VAT
  const bool typeChanged = &field == obj->ItemPriceType();
  const int32_t type = obj->ItemPriceType()->GetAsInteger();
  if ((typeChanged && type == 0) || &field == obj->Price() || &field == obj->Item()) {
    ShowPriceWithTax();
  } else if (typeChanged && (type == 1 || type == 2)) {
    // For types 1 and 2 no single item gives a sales tax code, so the price is shown without VAT
    // added.
    withTax->SetAsFloat(obj->Price()->GetAsFloat());
  } else if (&field == withTax) {
    TvqTable* item = ExistingItem(*this, obj->Item()->GetAsString());
    const double entered = withTax->GetAsFloat();
    // Without an existing item there is no tax code to take off, so the entered amount becomes the
    // price as it is.
    obj->Price()->SetAsFloat(item == nullptr
                                 ? entered
                                 : DefaultDatabase(*this).ItemUnitPrice(
                                       entered, item->vqFieldByName(u"SalesTaxCode")->GetAsString(),
                                       static_cast<int32_t>(UtcTodayRec())));
  }
}

void TTableInSpecialPrice::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  FillPriceRuleCalcFields(*this, kSpecialPriceTexts);
  TvqField* cost = vqFieldByName(u"CostPrice", true);
  TvqField* margin = vqFieldByName(u"MarginPercent", true);
  // Spares the item lookup on each row when neither field is shown.
  if (!cost->Active() && !margin->Active()) return;
  TvqTable* item = ExistingItem(*this, Obj()->Item()->GetAsString());
  if (item == nullptr) return;
  const double costPrice = item->vqFieldByName(u"CostPrice")->GetAsFloat();
  const double price = Obj()->Price()->GetAsFloat();
  if (cost->Active()) cost->SetAsFloat(costPrice);
  // The margin is a share of the selling price, not of the cost: a price of 200 and a cost of 150
  // give (200 - 150) / 200 * 100 = 25. A cost above the price gives a negative margin. A zero
  // price is skipped, as it would be the divisor.
  if (margin->Active() && IsNonZeroAmount(price)) {
    margin->SetAsFloat((price - costPrice) / price * 100);
  }
}

void TTableInSpecialPrice::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqField* withTax = vqFieldByName(u"PriceWithTax", true);
  if (withTax->Active()) {
    // Filling PriceWithTax is itself a field change. Without the flag DoFieldChange would answer
    // it by working out Price again, and merely reading a row could alter the stored price.
    fSyncing = true;
    RestoreOnExit done([this] { fSyncing = false; });
    ShowPriceWithTax();
    // The value was worked out, not typed, so the field must not count as edited.
    withTax->SetModified(false);
  }
  ReadPriceRuleMemo(*this);
}

void TTableInSpecialPrice::InternalPost() {
  PostPriceRuleWithMemo(*this, [this] { TBoundTable::InternalPost(); });
}

void TTableInSpecialPrice::InternalDelete() {
  // The rule kind goes along so that the shared helper can tell special prices from the other
  // rules; the base delete is handed over as the step it runs.
  DeletePriceRule(*this, static_cast<int32_t>(TComboBox_InTypeOfQuantityDiscount::_cbInSpecialPrice),
                  [this] { TBoundTable::InternalDelete(); });
}

void TTableInSpecialPrice::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  InSpecialPriceObject* obj = Obj();
  TValidationMessages messages(*this);
  TvqField* focus = CheckPriceRuleCustomerSide(*this, messages, kSpecialPriceTexts);
  CheckPriceRuleItemSide(*this, messages, kSpecialPriceTexts);
  if (obj->Price()->GetAsFloat() < 0) {
    messages.Fail(u"Verð án VSK má ekki vera negatíft.", 3011161, obj->Price());
  }
  // A date of 0 is an empty one, so a rule without an end date is refused.
  if (obj->ToDate()->GetAsInteger() == 0) {
    messages.Fail(u"Gildir til dagsetningu má ekki vanta.", kSpecialPriceTexts.toDateEmpty,
                  obj->ToDate());
    focus = obj->ToDate();  // named here whatever failed before
  }
  const String currency = obj->CurrencyCode()->GetAsString();
  // An empty currency code is allowed; only one that is filled in has to exist.
  if (!currency.empty() && !DefaultDatabase(*this).CurrencyExists(currency, false)) {
    messages.Fail(u"Gjaldmiðillinn %s er ekki til", {currency}, 3038583, obj->CurrencyCode());
  }
  // The checks above collect their messages, so the user sees all failures at once, with the
  // cursor put on the chosen field.
  messages.RaiseIfAnyOn(focus);
}

}  // namespace brennic
