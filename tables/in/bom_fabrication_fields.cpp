// The calculated fields of a fabrication row: the item's figures and stock beside the row's own.
#include <algorithm>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/item_classes.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kRowsByFabrication = 2;  // PERSISTENT: INBMFITM index 2 leads with FabricationNumber

using inventory::Shown;

TvqField* Calc(TvqTable& table, const char16_t* name) { return table.vqFieldByName(name, true); }

// A field that Shown turns down is left untouched, so callers can pass each figure without testing
// first.
void SetIfShown(TvqTable& table, const char16_t* name, double value) {
  if (TvqField* field = Calc(table, name); Shown(field)) field->SetAsFloat(value);
}

}  // namespace

void TTableInBOMFabricateItems::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  // The names are the keys by which the rest of the class finds these fields, so renaming one here
  // means changing each string that refers to it. The text is the default caption and the id its
  // entry in the message catalog.
  const struct {
    const char16_t* name;
    const char16_t* text;
    int32_t id;
    TFieldType type;
    int32_t size;
  } fields[] = {
      {u"ItemClass", u"Tegund vöru", 3047572, ftInteger, 4},
      {u"ItemDescription", u"Lýsing", 3018367, ftString, 40},
      {u"ItemUnitPrice1", u"Ein. verð", 3018368, ftFloat, 8},
      {u"ItemUnitPrice1WithTax", u"Einv. m.VSK", 3018369, ftFloat, 8},
      {u"MarginPercent", u"Framlegð %", 3018370, ftFloat, 8},
      {u"CostPrice", u"Kostn.verð", 3018371, ftFloat, 8},
      {u"InventOnHand", u"Magn á lager", 3018372, ftFloat, 8},
      {u"TotalAmountWithOutTax", u"Heild án VSK", 3021944, ftFloat, 8},
      {u"TotalAmountWithTax", u"Heild m.VSK", 3018373, ftFloat, 8},
      {u"CostAmountWithTax", u"Kostn.m.VSK", 3021945, ftFloat, 8},
      {u"InventToHandle", u"Til ráðstöfunar", 3021946, ftFloat, 8},
      {u"InPurchaseOrder", u"Magn í innkaupapöntun", 3018346, ftFloat, 8},
  };
  // ItemClass is the only integer field, and the type test is what gives it the item class combo.
  // Another ftInteger entry added to the list would get the same combo.
  for (const auto& f : fields) {
    AddLookupField(f.name, FormatCatalogMessage(f.text, {}, f.id), f.type, f.size, nullptr, false,
                   f.type == ftInteger ? inventory::kItemClassCombo : 0, 0);
  }
}

// Runs in two passes: first the company's decimals, then the looks of the items table. For the two
// item prices and CostPrice the second pass replaces the decimals set by the first, so the order
// matters.
void TTableInBOMFabricateItems::SetCalcFieldLooks() {
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (const char16_t* name : {u"ItemUnitPrice1", u"TotalAmountWithOutTax"}) {
    company.SetAmountDecimals(Calc(*this, name), false);
  }
  for (const char16_t* name : {u"ItemUnitPrice1WithTax", u"TotalAmountWithTax", u"CostAmountWithTax"}) {
    company.SetAmountDecimals(Calc(*this, name), true);
  }
  company.SetPercentDecimals(Calc(*this, u"MarginPercent"));
  company.SetCostPriceDecimals(Calc(*this, u"CostPrice"), false);
  for (const char16_t* name : {u"InventOnHand", u"InventToHandle", u"InPurchaseOrder"}) {
    company.SetQuantityDecimals(Calc(*this, name));
  }
  // Without the item lookup the captions from DoCreateCalcFields and the company's decimals stay
  // in force.
  if (fItems == nullptr) return;
  // The item's own columns look as they do in the items table.
  const struct {
    const char16_t* name;
    const char16_t* itemField;
    bool decimals;
  } looks[] = {{u"ItemDescription", u"Description", false},
               {u"ItemUnitPrice1", u"UnitPrice1", true},
               {u"ItemUnitPrice1WithTax", u"UnitPrice1WithTax", true},
               {u"CostPrice", u"CostPrice", true}};
  // Caption and width are copied for each entry, decimals only where the flag is set; the
  // description is text and has none to copy.
  for (const auto& look : looks) {
    TvqField* field = Calc(*this, look.name);
    const TvqField* source = fItems->vqFieldByName(look.itemField);
    field->SetDisplayLabel(source->DisplayLabel());
    field->SetDisplayWidth(source->DisplayWidth());
    if (look.decimals) field->Decimals = source->Decimals;
  }
}

void TTableInBOMFabricateItems::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  if (Database() == nullptr || fItems == nullptr) return;
  // The names below must cover each field that CalcItemFields fills. One left out would stay
  // unfilled whenever it was the only item column shown.
  bool itemShown = false;
  for (const char16_t* name : {u"ItemClass", u"ItemDescription", u"ItemUnitPrice1", u"ItemUnitPrice1WithTax",
                               u"CostPrice", u"TotalAmountWithOutTax", u"TotalAmountWithTax", u"CostAmountWithTax",
                               u"MarginPercent"}) {
    itemShown = itemShown || Shown(Calc(*this, name));
  }
  if (itemShown) CalcItemFields();
  // Stock figures are asked for separately from the item's, and only when a column needs them,
  // because this runs for each calculated row.
  if (Shown(Calc(*this, u"InventToHandle")) || Shown(Calc(*this, u"InPurchaseOrder"))) CalcStockToHandle();
  if (Shown(Calc(*this, u"InventOnHand"))) {
    SetIfShown(*this, u"InventOnHand",
               DefaultDatabase(*this).InVentOnHandTotal(fObj->ItemCode()->GetAsString(), fObj->Warehouse()->GetAsString()));
  }
}

void TTableInBOMFabricateItems::CalcStockToHandle() {
  // One call fills all five figures through its reference parameters, so both columns come from
  // the same reading of the stock.
  double onHand = 0, backOrders = 0, purchaseOrders = 0, journals = 0, journalsInStock = 0;
  DefaultDatabase(*this).InVentOnHand(fObj->ItemCode()->GetAsString(), onHand, backOrders, purchaseOrders, journals,
                                      journalsInStock, fObj->Warehouse()->GetAsString(), true);
  // With 10 on hand, 4 on back orders, 3 in journals and 1 of those figures' in-stock part, the
  // result is 10 - 4 + 3 - 1 = 8. With 15 on back orders the sum is -3, and 0 is shown.
  SetIfShown(*this, u"InventToHandle", std::max(0.0, onHand - backOrders + journals - journalsInStock));
  SetIfShown(*this, u"InPurchaseOrder", purchaseOrders);
}

void TTableInBOMFabricateItems::CalcItemFields() {
  const InBOMFabricateItemsObject& row = *fObj;
  // For an unknown item code this is a cleared record, so the figures below come from empty fields
  // and not from another item.
  const InItemObject& item = Initemsobj();
  const double used = row.UsedQuantity()->GetAsFloat();
  const double price = item.UnitPrice1()->GetAsFloat();
  const double priceWithTax = item.UnitPrice1WithTax()->GetAsFloat();
  // The row's own cost per unit; a row with no quantity gets 0 in place of a division by zero.
  const double costPrice = IsZeroAmount(used) ? 0 : row.CostAmount()->GetAsFloat() / used;
  if (TvqField* field = Calc(*this, u"ItemClass"); Shown(field)) field->SetAsInteger(item.ItemClass()->GetAsInteger());
  if (TvqField* field = Calc(*this, u"ItemDescription"); Shown(field)) {
    field->SetAsString(item.Description()->GetAsString());
  }
  SetIfShown(*this, u"ItemUnitPrice1", price);
  SetIfShown(*this, u"ItemUnitPrice1WithTax", priceWithTax);
  SetIfShown(*this, u"CostPrice", costPrice);
  SetIfShown(*this, u"TotalAmountWithOutTax", price * used);
  SetIfShown(*this, u"TotalAmountWithTax", priceWithTax * used);
  if (IsZeroAmount(price)) return;
  // The margin is measured against the row's own unit cost when the row takes its cost from the
  // line, otherwise against the item's cost price. A price of 200 with a cost of 150 gives 25
  // percent, and a cost of 250 gives -25.
  const double cost = row.UseCostPriceFromLine()->GetAsBoolean() ? costPrice : item.CostPrice()->GetAsFloat();
  SetIfShown(*this, u"MarginPercent", (price - cost) / price * 100);
  if (Shown(Calc(*this, u"CostAmountWithTax"))) {
    // The rate is looked up for the date of the sale and not for today. It is a percentage: a cost
    // of 1000 at a rate of 10 becomes 1100.
    const double vat = DefaultDatabase(*this).GetVatPercent(item.SalesTaxCode()->GetAsString(),
                                                            static_cast<uint32_t>(row.OriginSalesDate()->GetAsInteger()));
    SetIfShown(*this, u"CostAmountWithTax", row.CostAmount()->GetAsFloat() * (1 + vat / 100));
  }
}

void TTableInBOMFabricateItems::GetAmounts(int32_t fabricationNumber, double& costAmount, double& amount,
                                           double& amountWithTax, double& totalItemsAmount,
                                           double& totalItemsAmountWithTax) {
  // A fabrication without rows therefore answers 0 in each sum, whatever the caller's variables
  // held before.
  costAmount = amount = amountWithTax = totalItemsAmount = totalItemsAmountWithTax = 0;
  // The totals are read back from calculated fields in the loop, so these are made active before
  // the first row is fetched. They remain active afterwards.
  for (const char16_t* name : {u"TotalAmountWithOutTax", u"TotalAmountWithTax"}) Calc(*this, name)->SetActive(true);
  const int32_t index = IndexNumber();
  // The guard puts back the index but neither the record the table stood on nor a range set by the
  // caller. Errors are swallowed inside it, since one that escaped while another was on its way
  // out would end the program.
  RestoreOnExit back([this, index] {
    try {
      CancelRange();
      SetIndexNumber(index);
    } catch (...) {
      // The sum's own error is the one to report.
    }
  });
  SetIndexNumber(kRowsByFabrication);
  const Variant key = Variant::Integer(fabricationNumber);
  // The same one-part key at both ends selects all rows whose leading index field is this
  // fabrication number. The index must be chosen first, because the range applies to it.
  SetRange({key}, {key});
  for (First(); !Eof(); Next()) {
    costAmount += fObj->CostAmount()->GetAsFloat();
    amount += Calc(*this, u"ItemUnitPrice1")->GetAsFloat();
    amountWithTax += Calc(*this, u"ItemUnitPrice1WithTax")->GetAsFloat();
    totalItemsAmount += Calc(*this, u"TotalAmountWithOutTax")->GetAsFloat();
    totalItemsAmountWithTax += Calc(*this, u"TotalAmountWithTax")->GetAsFloat();
  }
}

}  // namespace brennic
