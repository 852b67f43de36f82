// The checks of an item before it is stored, in the order the messages appear: number and class,
// search numbers, VAT codes, the sales and purchase ledger codes with the accounts behind them,
// codes that must exist elsewhere, ranges, changes stock movements forbid, rounding rules, serial
// and batch settings, attached items. Every rule runs; the refusal points at the last failing
// field.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_validation_rules.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// PERSISTENT ids and values.
constexpr int32_t kAliasItemCodeUnique = 24792;  // control number "IN-ALIASITEMCODEUNIQUE"
// The highest class and cost method accepted, these values included.
constexpr int32_t kLastItemClass = 9;
constexpr int32_t kLastCostMethod = 3;
// The two classes that SettingRules allows to use serial and batch numbers.
constexpr int32_t kStockItem = 0, kBomItem = 4;
constexpr int32_t kTransactionsByItem = 2;

String ItemText(const TvqField* field) { return field->GetAsString(); }
bool Filled(const TvqField* field) { return !ItemText(field).empty(); }
// Filled once the blanks are taken out.
bool ItemFilledWithoutBlanks(const TvqField* field) {
  return !RemoveChar(ItemText(field), u' ').empty();
}
bool Same(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

}  // namespace

// The database must not be null, and the cast throws std::bad_cast when it is not a
// TvqDefaultDatabase. Since country is read through company, company must stay declared before it
// in the class: members are initialised in the order of declaration.
TItemValidation::TItemValidation(TTableINItems& items)
    : table(items),
      company(dynamic_cast<TvqDefaultDatabase&>(*items.Database())),
      item(*items.Obj()),
      messages(items),
      country(company.SystemCountry()) {}

// The record id of the row the shared items table stands on differs from this item's.
bool TItemValidation::FoundAnotherItem() {
  // Relies on the look-up made just before, ItemCodeExists or AliasItemCodeExists, having left the
  // shared table on the row it found. With another item look-up in between, the wrong row would be
  // compared.
  TvqTable& shared = tables::InItemsTable(company);
  return shared.RecordId()->GetAsInteger() != table.RecordId()->GetAsInteger();
}

// Item numbers and search numbers must differ between items only when the control number is 1. If
// one item then has the search number 77, another can take 77 neither as its number nor as its
// search number. An item that finds itself is not refused, since the record ids match.
void TItemValidation::NumberRules() {
  TvqField* focus = nullptr;
  const String selection = table.ValidateForSelection(*item.ItemCode(), focus);
  if (!selection.empty()) messages.FailFormatted(selection, item.ItemCode());
  const bool aliasUnique = company.GetGeCtrlNumber(kAliasItemCodeUnique) == 1;
  const String code = ItemText(item.ItemCode());
  if (code.empty()) {
    messages.Fail(u"Slá verður inn vörunúmer.", 3006403, item.ItemCode());
  } else {
    if (aliasUnique && company.AliasItemCodeExists(code, false) && FoundAnotherItem()) {
      messages.Fail(u"Vörunúmerið %s er til sem leitarnúmer á annarri vöru.", {code}, 3038578,
                    item.ItemCode());
    }
    if (item.ItemClass()->GetAsInteger() > kLastItemClass) {
      messages.Fail(u"Röng tegund vöru.", 3006404, item.ItemClass());
    }
  }
  const String alias = ItemText(item.AliasItemCode());
  if (!aliasUnique || alias.empty()) return;
  // An item whose search number equals its own number finds itself here, so it is not refused and
  // goes on to the search number check below.
  if (company.ItemCodeExists(alias, false) && FoundAnotherItem()) {
    messages.Fail(u"Leitarnúmerið %s er til sem vörunúmer á annarri vöru.", {alias}, 3038579,
                  item.AliasItemCode());
  } else if (company.AliasItemCodeExists(alias, false) && FoundAnotherItem()) {
    messages.Fail(u"Leitarnúmerið %s er til sem leitarnúmer á annarri vöru.", {alias}, 3038782,
                  item.ItemCode());
  }
}

// The code's row on the shared tax-code table; null when it does not exist.
TvqTable* TItemValidation::TaxCode(const String& code) {
  // The result is the shared table itself, not a copy of the row, so the caller must read what it
  // needs before another tax code look-up moves it.
  if (!company.TaxCodeExists(code, false)) return nullptr;
  return &tables::GeTaxCodesTable(company);
}

void TItemValidation::SalesVatRules() {
  // The VAT code is required only outside the USA; the sales ledger code further down is required
  // everywhere.
  if (country != _scUSA) {
    TvqField* field = item.SalesTaxCode();
    TvqTable* code = Filled(field) ? TaxCode(ItemText(field)) : nullptr;
    if (!Filled(field)) {
      messages.Fail(u"VSK flokk fyrir sölu verður að fylla út.", 3006405, field);
    } else if (code == nullptr) {
      messages.Fail(u"VSK flokkur sölu er ekki til.", 3006406, field);
    } else {
      // Kept for Run, which compares it with the purchase percentage. It is set even when the tax
      // type is then refused.
      salesPercent = code->vqFieldByName(u"Percent")->GetAsFloat();
      if (code->vqFieldByName(u"TaxType")->GetAsInteger() != 1) {
        messages.Fail(u"VSK flokkur sölu verður að vera útskattsflokkur.", 3006407, field);
      }
    }
  }
  if (!Filled(item.SalesLedgerCode())) {
    messages.Fail(u"Vantar að tilgreina bókunarflokk fyrir sölu.", 3006408,
                  item.SalesLedgerCode());
  }
}

// All the conditions are evaluated while the array is built, before a message is added, and the
// rows give the order of the messages. The upper limits are themselves allowed: a discount of 100
// passes and 101 is refused. A new range check needs only a new row.
void TItemValidation::RangeRules() {
  const struct {
    TvqField* field;
    bool failed;
    const char16_t* text;
    int32_t id;
  } rules[] = {
      {item.NetWeight(), IsBelowZero(item.NetWeight()->GetAsFloat()),
       u"Nettó þyngd (kg) má ekki vera negatíf.", 3006444},
      {item.UnitVolume(), IsBelowZero(item.UnitVolume()->GetAsFloat()),
       u"Rúmmál (m3) má ekki vera negatíft.", 3006445},
      {item.DiscountQuantity(), IsBelowZero(item.DiscountQuantity()->GetAsFloat()),
       u"Afsláttarmagn má ekki vera negatíft.", 3006446},
      {item.Discount(), IsBelowZero(item.Discount()->GetAsFloat()),
       u"Afsláttarprósenta má ekki vera negatíf.", 3006447},
      {item.Discount(), item.Discount()->GetAsFloat() > 100,
       u"Afsláttarprósenta má ekki fara yfir 100%%.", 3006448},
      {item.MaxDiscountAllowed(), IsBelowZero(item.MaxDiscountAllowed()->GetAsFloat()),
       u"Hámarksafsláttarprósenta má ekki vera negatíf.", 3006449},
      {item.MaxDiscountAllowed(), item.MaxDiscountAllowed()->GetAsFloat() > 100,
       u"Hámarksafsláttarprósenta má ekki fara yfir 100%%.", 3006450},
      {item.CostMethod(), item.CostMethod()->GetAsInteger() > kLastCostMethod,
       u"Rangt birgðamódel.", 3006451},
      {item.MinInventOnHand(), IsBelowZero(item.MinInventOnHand()->GetAsFloat()),
       u"Lágmarksmagn má ekki vera negatíft.", 3006453},
      {item.MaxInventOnHand(), IsBelowZero(item.MaxInventOnHand()->GetAsFloat()),
       u"Hámarksmagn má ekki vera negatíft.", 3006454},
      {item.DefaultPurchaseQuantity(), IsBelowZero(item.DefaultPurchaseQuantity()->GetAsFloat()),
       u"Pöntunarmagn má ekki vera negatíft.", 3006455},
      {item.DeliveryTime(), item.DeliveryTime()->GetAsInteger() < 0,
       u"Afhendingartími má ekki vera negatífur.", 3006456},
  };
  for (const auto& rule : rules) {
    if (rule.failed) messages.Fail(rule.text, rule.id, rule.field);
  }
}

// Cost method and class stay as they were once the item has stock movements.
void TItemValidation::MovementRules() {
  // A new item has no stored cost method or class to keep, so only an edit is checked.
  if (table.State() != dsEdit) return;
  const String code = ItemText(item.ItemCode());
  // The movements are looked up only for an item that exists; the call is given a function that
  // makes the table, the index and the key.
  if (!company.ItemExists(code, false) ||
      !company.TableHasTransactions(&NewTable<TTableINTransLookup>, kTransactionsByItem,
                                    {Variant::Str(code)})) {
    return;
  }
  // The two fields are tested separately, so changing both gives two messages.
  if (table.Differs(u"CostMethod")) {
    messages.Fail(u"Ekki má breyta um birgðamódel eftir að búið er að skrá birgðahreyfingar.",
                  3006457, item.CostMethod());
  }
  if (table.Differs(u"ItemClass")) {
    messages.Fail(u"Ekki má breyta um tegund vöru eftir að búið er að skrá birgðahreyfingar.",
                  3006458, item.ItemClass());
  }
}

void TItemValidation::SettingRules() {
  // Rounding rules are optional: a field that is empty or holds only blanks is passed over.
  // Otherwise the text is looked up as entered, blanks included.
  for (TvqField* rule : {item.PriceRoundingRule1(), item.PriceRoundingRule2(),
                         item.PriceRoundingRule3()}) {
    if (ItemFilledWithoutBlanks(rule) && !company.GeRoundingRuleExists(ItemText(rule), false)) {
      messages.Fail(u"Verðafrúningsregla er ekki til.", 3020433, rule);
    }
  }
  const int32_t itemClass = item.ItemClass()->GetAsInteger();
  // Classes 0 and 4 count as stocked, so an item of class 1 with serial numbers is refused. The
  // batch rule below applies only when the company uses batches.
  const bool stocked = itemClass == kStockItem || itemClass == kBomItem;
  if (item.UseSerialNumbers()->GetAsBoolean() && !stocked) {
    messages.Fail(u"Einungis er hægt að nota serialnúmer með lagervöru eða uppskrift.", 3011117,
                  item.UseSerialNumbers());
  }
  if (company.InUseBatch() && item.UseBatchStock()->GetAsBoolean() && !stocked) {
    messages.Fail(u"Einungis er hægt að nota lotunúmer með lagervöru.", 3011118,
                  item.UseBatchStock());
  }
}

// An empty field passes, as an attached item is optional. Existence is tested first, so the
// message about the item's own number is given only for a code that exists, and one field never
// gets both messages.
void TItemValidation::AttachmentRule(TvqField* field, const TCatalogText& unknown,
                                     const TCatalogText& ownNumber) {
  const String attached = ItemText(field);
  if (attached.empty()) return;
  if (!company.ItemCodeExists(attached, false)) {
    messages.Fail(unknown.text, {attached}, unknown.id, field);
  } else if (Same(attached, ItemText(item.ItemCode()))) {
    messages.Fail(ownNumber.text, {attached}, ownNumber.id, field);
  }
}

// The sales and purchase rules come before the comparison because it needs the percentages they
// work with. The collected messages are raised by the last line, so a new rule belongs above it.
void TItemValidation::Run() {
  NumberRules();
  SalesVatRules();
  if (country != _scUSA) {
    SalesLedgerRows();
    PurchaseRules();
    // A zero percentage on either side is not a mismatch: 24 against 11 is refused, 24 against 0
    // passes.
    if (IsNonZeroAmount(salesPercent) && IsNonZeroAmount(purchasePercent) &&
        !AmountsEqual(salesPercent, purchasePercent)) {
      messages.Fail(u"Misræmi er í VSK prósentu sölu annars vegar og VSK prósentu innkaupa hins "
                    u"vegar.",
                    3006438, item.PurchaseTaxCode());
    }
    FeeItemRule();
  }
  UnitLinkRule();
  CodeRules();
  RangeRules();
  MovementRules();
  SettingRules();
  AttachmentRule(item.AttachmentItemCode(),
                 {u"Viðhengisvara %s er ekki til sem vörunúmer.", 3052415},
                 {u"Viðhengisvara %s má ekki vera sama númer og vörunúmer.", 3052416});
  AttachmentRule(item.AttachmentItemCode2(),
                 {u"Aukaviðhengisvara %s er ekki til sem vörunúmer.", 3052417},
                 {u"Aukaviðhengisvara %s má ekki vera sama númer og vörunúmer.", 3052418});
  messages.RaiseIfAnyOnLastField();
}

void TTableINItems::Validate(StringList* warningMessage) {
  // If the base class checks raise, none of the item rules run. The rules object is made for this
  // one call, so messages and percentages do not carry over from an earlier one.
  TTableINItemsLookup::Validate(warningMessage);
  TItemValidation(*this).Run();
}

}  // namespace brennic
