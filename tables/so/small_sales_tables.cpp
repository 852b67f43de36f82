/*
 * Sets up four small sales tables and checks the rows of two of them. The constructors tie a table
 * to its table id, and DoCreateFields then gives the code fields their view ids. Validate reads
 * the record through Obj(), asks the default database whether the codes exist, gathers the
 * refusals in a TValidationMessages and raises them at the end, so one attempt can report several
 * problems. The table of a salesperson's warehouses also has two name fields, which
 * DoCreateCalcFields declares and DoLookupFields fills.
 */
#include "tables/so/small_sales_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kViewCustomers = 8448;
constexpr int32_t kViewItems = 9216;
constexpr int32_t kViewItemGroups = 9220;
constexpr int32_t kViewWarehouses = 9221;
constexpr int32_t kViewSalesPersons = 10251;
constexpr int32_t kViewExportCustomsCodes = 12134;
// Shared by the two name fields added in DoCreateCalcFields.
constexpr int32_t kLookupNameSize = 31;

// ItemPriceType: which of the three keys a minimum margin row applies to.
constexpr int32_t kPriceTypeItem = 0;
// The values are compared with the stored ItemPriceType, so they must stay as the data has them.
constexpr int32_t kPriceTypeItemGroup = 1;
constexpr int32_t kPriceTypeDiscountGroup = 2;

}  // namespace

// --- minimum margin ratios ---

TTableSOMinMarginRatio::TTableSOMinMarginRatio() : TBoundTable(u"COMPANY", IDTABLESOMINMARGINRATIO) {}

// The base runs first, before the fields reached through Obj() are given their views; the other
// DoCreateFields here keep the same order.
void TTableSOMinMarginRatio::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->SalesPerson()->Viewid = kViewSalesPersons;
  Obj()->ItemCode()->Viewid = kViewItems;
  Obj()->ItemGroup()->Viewid = kViewItemGroups;
}

// The salesperson, the key that the price type calls for, the percentage and the end date are
// checked independently, so a fault in one does not hide a fault in another.
void TTableSOMinMarginRatio::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SoMinMarginRatioObject& obj = *Obj();
  const String salesPerson = obj.SalesPerson()->GetAsString();
  // A blank code is refused as missing and is not looked up, so a field gets at most one of the
  // two messages.
  if (OnlySpaces(salesPerson)) {
    messages.Fail(u"Það verður að fylla út sölumann.", 3039078, obj.SalesPerson());
  } else if (!company.SalesPersonExists(salesPerson, false)) {
    messages.Fail(u"Sölumaður \"%s\" ekki til.", {FormatArg(obj.SalesPerson()->GetText(true))},
                  3039079, obj.SalesPerson());
  }
  // Ties a price type to the field it requires, the messages with their ids, and the database
  // member function that knows whether the key exists. A new price type needs only a constant and
  // a row in rules.
  struct KeyRule {
    int32_t priceType;
    TvqField* field;
    const char16_t* missing;
    int32_t missingId;
    const char16_t* unknown;
    int32_t unknownId;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
  };
  const KeyRule rules[] = {
      {kPriceTypeItem, obj.ItemCode(),
       u"Valin afmörkunartegund er vörunúmer en það vantar að fylla út vörunúmer.", 3039080,
       u"Vörunúmer \"%s\" ekki til.", 3039081, &TvqDefaultDatabase::ItemExists},
      {kPriceTypeItemGroup, obj.ItemGroup(),
       u"Valin afmörkunartegund er vöruflokkur en það vantar að fylla út vöruflokk.", 3039082,
       u"Vöruflokkur \"%s\" ekki til.", 3039083, &TvqDefaultDatabase::ItemGroupExists},
      {kPriceTypeDiscountGroup, obj.DiscountGroupId(),
       u"Valin afmörkunartegund er afsláttarflokkur en það vantar að fylla út afsláttarflokk.",
       3039084, u"Afsláttarflokkur \"%s\" ekki til.", 3039085,
       &TvqDefaultDatabase::DiscountGroupExists},
  };
  const int32_t priceType = obj.ItemPriceType()->GetAsInteger();
  for (const KeyRule& rule : rules) {
    // Only the key of the chosen type is checked. With price type 1 the item group must be filled
    // in and exist, while whatever stands in ItemCode or DiscountGroupId goes unexamined. A type
    // outside 0 to 2 matches no rule and adds no message.
    if (rule.priceType != priceType) continue;
    const String key = rule.field->GetAsString();
    if (OnlySpaces(key)) {
      messages.Fail(rule.missing, rule.missingId, rule.field);
    } else if (!(company.*rule.exists)(key, false)) {
      messages.Fail(rule.unknown, {FormatArg(key)}, rule.unknownId, rule.field);
    }
  }
  // Both limits are allowed values: 0 and 100 pass, -0.5 and 100.5 are refused.
  const double percent = obj.MarginRatioPercent()->GetAsFloat();
  if (percent < 0) {
    messages.Fail(u"Lágmarksframlegðarprósenta má ekki vera negatíf.", 3039086,
                  obj.MarginRatioPercent());
  } else if (percent > 100) {
    messages.Fail(u"Lágmarksframlegðarprósenta má ekki vera stærri en 100.", 3039087,
                  obj.MarginRatioPercent());
  }
  // The date is read as a number, and 0 stands for one that is not filled in.
  if (obj.ToDate()->GetAsFloat() == 0) {
    messages.Fail(u"Gildir til dagsetningu má ekki vanta.", 3039088, obj.ToDate());
  }
  // Has to come last: refusals added after it would not be raised.
  messages.RaiseIfAny();
}

// --- the warehouses of a salesperson ---

TTableSOSalesPersonWarehouse::TTableSOSalesPersonWarehouse()
    : TBoundTable(u"COMPANY", IDTABLESOSALESPERSONWAREHOUSE) {}

void TTableSOSalesPersonWarehouse::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->SalesPerson()->Viewid = kViewSalesPersons;
  Obj()->Warehouse()->Viewid = kViewWarehouses;
}

// The two field names here are the ones DoLookupFields searches for, so a renaming must be made in
// both places.
void TTableSOSalesPersonWarehouse::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"SalesPersonName", FormatCatalogMessage(u"Sölumannsheiti", {}, 3040736), ftString,
                 kLookupNameSize, nullptr, false, 0, 0);
  AddLookupField(u"WarehouseName", FormatCatalogMessage(u"Heiti birgðageymslu", {}, 3040737),
                 ftString, kLookupNameSize, nullptr, false, 0, 0);
}

void TTableSOSalesPersonWarehouse::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* salesPersonName = vqFieldByName(u"SalesPersonName", true);
  TvqField* warehouseName = vqFieldByName(u"WarehouseName", true);
  // The name is fetched only if the field is active, which spares a database question for a column
  // not in use.
  if (salesPersonName->Active()) {
    salesPersonName->SetAsString(company.SalesPersonName(Obj()->SalesPerson()->GetAsString()));
  }
  if (warehouseName->Active()) {
    warehouseName->SetAsString(company.WarehouseName(Obj()->Warehouse()->GetAsString()));
  }
}

// Both codes are checked before anything is raised, so a row lacking salesperson and warehouse
// yields both messages.
void TTableSOSalesPersonWarehouse::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* salesPersonField = Obj()->SalesPerson();
  TvqField* warehouseField = Obj()->Warehouse();
  const String salesPerson = salesPersonField->GetAsString();
  if (OnlySpaces(salesPerson)) {
    messages.Fail(u"Það verður að fylla út sölumann.", 3040732, salesPersonField);
  } else if (!company.SalesPersonExists(salesPerson, false)) {
    messages.Fail(u"Sölumaður \"%s\" ekki til.", {FormatArg(salesPerson)}, 3040733,
                  salesPersonField);
  }
  const String warehouse = warehouseField->GetAsString();
  if (OnlySpaces(warehouse)) {
    messages.Fail(u"Það verður að fylla út birgðageymslu.", 3040734, warehouseField);
  } else if (!company.WarehouseExists(warehouse, false)) {
    messages.Fail(u"Birgðageymsla \"%s\" ekki til.", {FormatArg(warehouseField->GetText(true))},
                  3040735, warehouseField);
  }
  messages.RaiseIfAny();
}

// --- payment plans ---

TTableSOPaymentPlanHead::TTableSOPaymentPlanHead()
    : TBoundTable(u"COMPANY", IDTABLESOPAYMENTPLANHEAD) {}

void TTableSOPaymentPlanHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Payer()->Viewid = kViewCustomers;
}

// --- customs codes ---

TTableSOCompanyCustCode::TTableSOCompanyCustCode() {
  // This class does not derive from TBoundTable, so the table id is given through
  // SetUpCompanyTable instead of a base constructor.
  SetUpCompanyTable(*this, IDTABLESOCUSTCODES);
}

void TTableSOCompanyCustCode::DoCreateFields() {
  TTableBaseCompanyCustCode::DoCreateFields();
  Obj()->CustNumber()->Viewid = kViewExportCustomsCodes;
}

}  // namespace brennic
