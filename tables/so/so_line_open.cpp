// How a sales line shows its fields: the views and decimals of its calculated fields, the fields
// hidden by the company's switches and the user's rights, and on open the fields its head's kind
// or its hidden record fields leave without meaning.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_codes.h"
#include "tables/so/so_line_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// Settles how the line's fields are shown, in layers: views and decimals, fields hidden by company
// switches and user rights, then fields hidden on opening. The hiding steps never show a field
// again, so one reason to hide is enough and the order of the tests within a step does not matter.
// DoAfterOpen judges the stored fields by their visibility at that moment, so whatever hides a
// source must run before it. ExtraLineTable gives the line a second table of its own class.
constexpr int32_t kCustomerWarehouseLocations = 25755, kCustomerItemCodes = 24883;
constexpr int32_t kSalesTypeList = 37;
constexpr int32_t kCustomerItemCodeView = 8510;

// A field that does not exist counts as not invisible, so a missing source does not hide the field
// worked out from it.
bool Invisible(const TvqField* field) { return field != nullptr && !field->VisibleSystemState(); }

bool AnyInvisible(std::initializer_list<const TvqField*> fields) {
  for (const TvqField* field : fields) {
    if (Invisible(field)) return true;
  }
  return false;
}

}  // namespace

// Names are looked up one by one and a field the table lacks is passed over. The views apply with
// any database, while the decimals at the end need a company database.
void TTableSoLine::SetUpCalcFieldViews() {
  auto field = [this](const char16_t* name) { return vqFieldByName(name, true); };
  if (TvqField* f = field(u"HeadTypeOfSalesOrder")) f->SetComboKey(35);
  if (TvqField* f = field(u"ItemClass")) f->SetComboKey(31);
  // A sum of prices per package would mean nothing, so the column is totalled as an average. The
  // assignment replaces any options the field had before.
  if (TvqField* f = field(u"CostPerPackage")) f->FieldOptions = foSumKindAVG;
  if (TvqField* f = field(u"BarcodeNewest")) f->Viewid = 9225;
  if (TvqField* f = field(u"TheriakDoctor")) f->Viewid = 8502;
  // The health-insurance share and the doctor are read from the extended row of every line shown.
  for (const char16_t* name : {u"SIAmount", u"TheriakDoctor"}) {
    // UpdateOwnShare also tests whether SIAmount is active before taking it off the customer's
    // share. Switching it off here would change a stored amount, not just the display.
    if (TvqField* f = field(name)) f->SetActive(true);
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  for (const char16_t* name : {u"CostPerPackage", u"CostPerPriceUnit"}) {
    if (TvqField* f = field(name)) company->SetCostPriceDecimals(f, false);
  }
  if (TvqField* f = field(u"INUnitPriceWithDiscount")) company->SetAmountDecimals(f, false);
}

void TTableSoLine::HideUnusedFields() {
  auto hide = [this](std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) HideField(vqFieldByName(name, true));
  };
  hide({u"LineTextPageId", u"CalcNetCurAmountWithTax", u"CalcBruttoCurAmountWithTax",
        u"CalcBruttoCurAmount"});
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  if (company->GetGeCtrlNumber(kCustomerWarehouseLocations) == 0) hide({u"INWHLocationCode"});
  if (company->UserNoCostPriceInfoRights()) {
    hide({u"CostPerPackage", u"CostAmount", u"CostPerPriceUnit"});
  }
  // Two of these fields are also hidden above for users without cost price rights; either reason
  // is enough.
  if (!company->InItemUnitCodesVisible()) {
    hide({u"CostPerPackage", u"INUnitPriceWithDiscount", u"CostPerPriceUnit"});
  }
  if (!company->InItemAcloholFeeVisible()) hide({u"CalcAlcoholUnitPrice", u"CalcAlcoholTotalAmount"});
  TvqField* customerCode = vqFieldByName(u"CustItemCode", true);
  if (company->GetGeCtrlNumber(kCustomerItemCodes) != 0) {
    customerCode->Viewid = kCustomerItemCodeView;
    // Ties the choice of codes to the line's customer, through the index that ARINItemCodesExists
    // uses when it searches by the customer's code.
    customerCode->LinkToField = fObj->Customer();
    customerCode->LinkToFieldRangeIndex = so::kCodesByCustomerCode;
  } else {
    hide({u"CustItemCode", u"EDIOrderNumber", u"UNDOrderNumber"});
  }
}

void TTableSoLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  // The line reads its item, customer and stock row through the database's shared look-ups,
  // registered when it opens.
  if (TvqDatabase* database = Database()) {
    database->RegisterLookupTable<TTableINItemsLookup>();
    database->RegisterLookupTable<TTableARCustomerLookup>();
    database->RegisterLookupTable<TTableInItemWarehouseLookup>();
  }
  const TTableSoHead* head = AttachedHead();
  // Without an attached and active head the kind is unknown, so the label and the delivery fields
  // stay as they are.
  if (head == nullptr || !head->Active()) return;
  const int32_t kind = head->WorkingSalesType();
  if (TvqField* number = vqFieldByName(u"HeadInvoiceNumber", true)) {
    // The column is headed by the text for the head's kind, so its label differs from one kind of
    // head to another.
    number->SetDisplayLabel(ValueListText(kSalesTypeList, kind, false));
  }
  // Orders, quotations, undispatched orders and prescriptions are not delivered in parts.
  if (kind != 0 && kind != 2 && kind != 7 && kind != 8) return;
  SOLineObject& line = *fObj;
  for (TvqField* field : {line.RecurringOrderIndexRatio(), line.RequestedDeliverydate(),
                          line.FinalDeliveryDate(), line.ConfirmedDeliveryDate(),
                          line.DeliveryStatus(), line.QuantityDelivered()}) {
    HideField(field);
  }
  HideField(fInput[1]);
}

void TTableSoLine::DoAfterOpen() {
  BaseLineTable::DoAfterOpen();
  SOLineObject& line = *fObj;
  struct Rule {
    const char16_t* calculated;
    std::initializer_list<const TvqField*> sources;
  };
  // A calculated field is hidden as soon as one of its sources is. Hiding UnitPrice alone takes
  // five with it: INUnitPriceWithDiscount, SumPrice, CalcNetCurAmountWithTax,
  // CalcBruttoCurAmountWithTax and CalcBruttoCurAmount. A new calculated price needs a row here,
  // or it could still reveal a figure whose source is hidden.
  const Rule rules[] = {
      {u"CostPerPackage", {line.CostPrice()}},
      {u"CostAmount", {line.CostPrice()}},
      {u"CostPerPriceUnit", {line.CostPrice()}},
      {u"INUnitPriceWithDiscount", {line.INItemUNCUnitPrice(), line.UnitPrice()}},
      {u"SumPrice", {line.UnitPrice()}},
      {u"CalcNetCurAmountWithTax", {line.NetCurAmount(), line.CurTaxAmount(), line.UnitPrice()}},
      {u"CalcBruttoCurAmountWithTax",
       {line.UnitPriceForeignWithTax(), line.Quantity(), line.UnitPrice()}},
      {u"CalcBruttoCurAmount", {line.UnitPriceForeign(), line.Quantity(), line.UnitPrice()}},
  };
  for (const Rule& rule : rules) {
    if (AnyInvisible(rule.sources)) HideField(vqFieldByName(rule.calculated, true));
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The alcohol amounts follow the unit price too, but matter here only where the company shows
  // the fee; elsewhere HideUnusedFields hides them.
  if (company != nullptr && company->InItemAcloholFeeVisible() && Invisible(line.UnitPrice())) {
    HideField(vqFieldByName(u"CalcAlcoholUnitPrice", true));
    HideField(vqFieldByName(u"CalcAlcoholTotalAmount", true));
  }
}

TTableSoLine& TTableSoLine::ExtraLineTable() {
  if (fExtraLines == nullptr) {
    // The second table is made from this table's own registered class, so a derived line table
    // gets one of its own kind. If the class is not registered, or makes something that is not a
    // TTableSoLine, a plain TTableSoLine takes its place.
    const TableClassInfo* own = FindTableClassByName(ClassName());
    TvqTable* created = own != nullptr ? own->create() : nullptr;
    auto* lines = dynamic_cast<TTableSoLine*>(created);
    if (lines == nullptr) {
      // A table of the wrong class is freed before it is replaced. When no class was found the
      // pointer is null and the delete does nothing.
      delete created;
      lines = new TTableSoLine();
    }
    lines->SetBoolProp(tbpDoNotCalcFields, true);
    fExtraLines = lines;
    // Once the callback has emptied the pointer, the next call creates and sets up a new table.
    LinkTableVariable(fExtraLines, [this] { fExtraLines = nullptr; });
  }
  OpenTableForDatabase(Database(), fExtraLines, false);
  // Opening switches variations on again: the extra line carries none.
  fExtraLines->SetVariationsActive(false);
  return *fExtraLines;
}

}  // namespace brennic
