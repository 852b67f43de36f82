// The calculated fields of the inventory transactions: the item's fields, the customer's, whether
// the row's invoice is paid and the fabrication number, filled from the shared lookups.
#include <initializer_list>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_classes.h"

namespace brennic {
namespace {

// Adds display-only columns to the inventory transactions and fills them for each row.
// DoCreateCalcFields() declares the columns, and DoLookupFields() then fills them from the item,
// the customer and the invoice behind the row. The item, customer and invoice fillers first ask
// AnyActive() whether one of their columns is in use, so a view without them costs no lookups. The
// customer and invoice parts need a company database, which DoLookupFields() tests before it calls
// them. The constants are values of the row's Origin, which decides whether HeadId leads to an
// invoice or is itself the fabrication number.
constexpr int32_t kSalesInvoice = 3, kProjectInvoice = 11, kFabricated = 16;

using inventory::Label;

// True as soon as one of the named fields exists and is active. A name the table lacks is passed
// over, because the lookup's result is tested for null.
bool AnyActive(TvqTable& table, std::initializer_list<const char16_t*> names) {
  for (const char16_t* name : names) {
    const TvqField* field = table.vqFieldByName(name, true);
    if (field && field->Active()) return true;
  }
  return false;
}

void SetText(TvqTable& table, const char16_t* name, const String& value) {
  table.vqFieldByName(name)->SetAsString(value);
}

}  // namespace

// The names given here are the keys by which the fill methods find the columns, so a name must be
// changed in both places. The base class adds its own columns first.
void TTableINTrans::DoCreateCalcFields() {
  TBaseVariationTable::DoCreateCalcFields();
  AddLookupField(u"ItemDescription2", Label(u"Vöruheiti 2", 3041785), ftString, 41, nullptr,
                 false, 0, 0);
  AddLookupField(u"AliasNumber", u"AliasNumber", ftString, 21, nullptr, false, 0, 0);
  AddLookupField(u"ItemClass", Label(u"Tegund vöru", 3030418), ftInteger, 4, nullptr, false,
                 inventory::kItemClassCombo, 0);
  AddLookupField(u"Group", Label(u"Vöruflokkur", 3038828), ftString, 7, nullptr, false, 0, 0);
  AddLookupField(u"ImportCode", Label(u"Tollnúmer", 3038829), ftString, 9, nullptr, false, 0, 0);
  AddLookupField(u"SubstituteItemCode", Label(u"Varanúmer", 3044102), ftString, 21, nullptr,
                 false, 0, 0);
  AddLookupField(u"PublishDate", Label(u"Útgáfudagur", 3050384), ftDate, 4, nullptr, false, 0, 0);
  AddLookupField(u"CustomerName", Label(u"Nafn skuldunauts", 3040697), ftString, 30, nullptr,
                 false, 0, 0);
  AddLookupField(u"CustomerGroup", Label(u"Skuldunautaflokkur", 3048030), ftString, 7, nullptr,
                 false, 0, 0);
  AddLookupField(u"CustomerMobile", Label(u"Farsími", 3050385), ftString, 21, nullptr, false, 0,
                 0);
  AddLookupField(u"CustomerEMail", Label(u"Netfang", 3050476), ftString, 101, nullptr, false, 0,
                 0);
  AddLookupField(u"IsInvoicePaid", Label(u"Reikn. greiddur", 3045388), ftBoolean, 1, nullptr,
                 false, 0, 0);
  AddLookupField(u"ProductionNumber", Label(u"Framleiðslunúmer", 3045444), ftInteger, 4, nullptr,
                 false, 0, 0);
  AddLookupField(u"QuantityInLitres", Label(u"Magn í ltr.", 3047560), ftFloat, 8, nullptr, false,
                 0, 0);
  AddLookupField(u"ItemLocationInWarehouse", Label(u"Staðsetning", 3047561), ftString, 41,
                 nullptr, false, 0, 0);
  AddLookupField(u"IntegrityErrorMsg", Label(u"Integrity villuboð", 3046170), ftString, 80,
                 nullptr, false, 0, 0);
  AddLookupField(u"DeleteList", Label(u"Aftökulisti", 3046171), ftString, 80, nullptr, false, 0,
                 0);
}

// Called to fill one row's columns, with the base class going first.
void TTableINTrans::DoLookupFields() {
  TBaseVariationTable::DoLookupFields();
  FillItemFields();
  // FillCustomerFields() and FillInvoicePaid() dereference Company() without a test of their own,
  // so this check must stay around both.
  if (Company()) {
    FillCustomerFields();
    FillInvoicePaid();
  }
  // For a fabricated row the head's id is the production number, so no lookup is needed.
  if (fObj->Origin()->GetAsInteger() == kFabricated) {
    vqFieldByName(u"ProductionNumber", true)->SetAsInteger(fObj->HeadId()->GetAsInteger());
  }
  if (IntegrityCheckActive) CheckOriginDocument();
}

// One active column is enough to fill the whole group, since they all come from the same item
// record. A new item column must also be added to this list, or it stays empty whenever it is the
// only one shown.
void TTableINTrans::FillItemFields() {
  if (!AnyActive(*this, {u"ItemClass", u"Group", u"ImportCode", u"ItemDescription2",
                         u"AliasNumber", u"SubstituteItemCode", u"PublishDate",
                         u"QuantityInLitres", u"ItemLocationInWarehouse"})) {
    return;
  }
  // The reference is to the shared items lookup, which moves to another record when an item with a
  // different code is asked for. The values are therefore copied out at once.
  InItemObject& item = Initemsobj();
  vqFieldByName(u"ItemClass")->SetAsInteger(item.ItemClass()->GetAsInteger());
  SetText(*this, u"Group", item.Group()->GetAsString());
  SetText(*this, u"ImportCode", item.ImportCode()->GetAsString());
  SetText(*this, u"ItemDescription2", item.Description2()->GetAsString());
  SetText(*this, u"AliasNumber", item.AliasItemCode()->GetAsString());
  SetText(*this, u"SubstituteItemCode", item.SubstituteItemCode()->GetAsString());
  vqFieldByName(u"PublishDate")->SetAsDate(item.PublishDate()->GetAsDate());
  SetText(*this, u"ItemLocationInWarehouse", item.ItemLocationInWarehouse()->GetAsString());
  const double quantity = fObj->Quantity()->GetAsFloat();
  const double unitVolume = item.UnitVolume()->GetAsFloat();
  // Litres are quantity times the item's unit volume: 10 units of 0.75 give 7.5. An item with no
  // unit volume shows the plain quantity, so 10 gives 10.
  vqFieldByName(u"QuantityInLitres")
      ->SetAsFloat(IsZeroAmount(unitVolume) ? quantity : quantity * unitVolume);
}

void TTableINTrans::FillCustomerFields() {
  const String customer = fObj->Customer()->GetAsString();
  // A row without a customer stops before the company is asked.
  if (customer.empty() || !AnyActive(*this, {u"CustomerName", u"CustomerGroup",
                                             u"CustomerMobile", u"CustomerEMail"})) {
    return;
  }
  TvqDefaultDatabase& company = *Company();
  // The name leaves the customer table on the customer; without one the others stay empty.
  if (!company.CustomerExists(customer, false)) return;
  SetText(*this, u"CustomerName", company.CustomerName(customer));
  // The group, mobile number and e-mail are read from the record that CustomerExists() found, so
  // nothing may move the customer table in between.
  TvqTable& customers = tables::ARCustomerTable(company);
  SetText(*this, u"CustomerGroup", customers.vqFieldByName(u"Group")->GetAsString());
  SetText(*this, u"CustomerMobile", customers.vqFieldByName(u"PhoneMobile")->GetAsString());
  SetText(*this, u"CustomerEMail", customers.vqFieldByName(u"Email")->GetAsString());
}

// Only rows from a sales or project invoice have something to settle; for other origins the column
// is left untouched.
void TTableINTrans::FillInvoicePaid() {
  const int32_t origin = fObj->Origin()->GetAsInteger();
  if (origin != kSalesInvoice && origin != kProjectInvoice) return;
  if (!AnyActive(*this, {u"IsInvoicePaid"})) return;
  TvqDefaultDatabase& company = *Company();
  // HeadId is not the invoice number. It is translated first, and the settlement is then looked up
  // by origin and invoice number together.
  const int32_t invoice = company.SOGetInvoiceNumber(fObj->HeadId()->GetAsInteger());
  vqFieldByName(u"IsInvoicePaid")
      ->SetAsBoolean(company.ARTransactionFullySettled(origin, invoice, false));
}

}  // namespace brennic
