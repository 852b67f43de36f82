// A typed item number that is a bar code, a scale's weight or price code or an alias becomes the
// line's item, and the scanned bar code's row gives the line its unit, quantity and variation.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "foundation/product_codes.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/items_table.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// Index numbers of the items table. The second is only compared with the index a lookup has left
// set, to tell an alias hit from a bar code hit.
constexpr int32_t kItemsByCode = 1, kItemsByAlias = 8;
constexpr int32_t kCostPriceOfQuotations = 24970, kPostScannedLine = 24998;
constexpr double kWeightScale = 1000;

}  // namespace

// A weighed code stands for the weight item whose bar code is its item part.
bool TTableSoLine::TakeWeightBarcode(const String& typed) {
  if (!IsPriceBarcode(typed) && !IsWeightBarcode(typed)) return false;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const String part = BarcodeItemPart(typed);
  if (!company.BarCodeExists(part, false)) return false;
  // Reads the current row of the company's bar code table, so nothing may move that table between
  // the check above and this read.
  const Variant item = tables::InBarCodeTable(company).vqFieldByName(u"ItemCode")->GetAsVariant();
  auto& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  items.SetIndexNumber(kItemsByCode);
  if (!items.Findkey({item}) || !items.Obj()->IsWeightItem()->GetAsBoolean()) return false;
  // The full code is kept because ItemCode is about to shrink to the item part;
  // ApplyScannedBarcode later reads the weight or price out of fScannedCode.
  fScannedCode = typed;
  AssignValueNoChangeEvent(fObj->ItemCode(), Variant::Str(part));
  fWeightBarcodeEntered = true;
  return true;
}

// Runs before ApplyScannedBarcode and leaves it two flags: fBarcodeEntered when the typed text led
// to an item under another code, and fWeightBarcodeEntered when the text was a weight or price
// code. Both are cleared first, so a flag from an earlier item cannot reach this one.
void TTableSoLine::ResolveTypedItemCode() {
  fBarcodeEntered = false;
  fWeightBarcodeEntered = false;
  SOLineObject& line = *fObj;
  // The result is not needed here: on success ItemCode already holds the item part, and the lookup
  // below resolves that like a typed bar code.
  TakeWeightBarcode(line.ItemCode()->GetAsString());
  auto& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  const bool searching = State() == dsEdit || State() == dsInsert || State() == dsSetKey;
  // The lookup table is a registered one and not this method's own, so the bar code search is
  // switched off again on the normal and the throwing path alike.
  if (searching) items.SetLookupInBarcode(true);
  InItemObject* item = nullptr;
  try {
    item = &Initemsobj();
  } catch (...) {
    if (searching) items.SetLookupInBarcode(false);
    throw;
  }
  if (searching) items.SetLookupInBarcode(false);
  const String found = item->ItemCode()->GetAsString();
  const String code = line.ItemCode()->GetAsString();
  // No item was found, so the typed text and the line's BarCode stay as they are.
  if (found.empty()) return;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  if (CompareTextIcelandic(found, code) != 0) {
    // An alias names the item without being one of its bar codes.
    if (items.IndexNumber() != kItemsByAlias) {
      AssignValueNoChangeEvent(line.BarCode(), Variant::Str(code));
      fBarcodeEntered = true;
    }
    AssignValueNoChangeEvent(line.ItemCode(), Variant::Str(found));
    return;
  }
  if (IsValidBarcode(code) && company.BarCodeExists(found, code, false)) {
    AssignValueNoChangeEvent(line.BarCode(), Variant::Str(code));
    return;
  }
  // The item's own code was typed, so the line gets the item's newest bar code, cut to its item
  // part if it is a price code.
  String newest = company.NewestBarcode(found);
  if (IsPriceBarcode(newest)) newest = BarcodeItemPart(newest);
  AssignValueNoChangeEvent(line.BarCode(), Variant::Str(newest));
}

// Returns whether the country rule applies, not whether a bar code was kept: true also comes back
// after clearing a bar code that does not belong to the line's item.
bool TTableSoLine::KeepItemBarCode() {
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  if (!company.SystemCountryIsIceLand()) return false;
  const String barCode = fObj->BarCode()->GetAsString();
  if (!barCode.empty() && !company.BarCodeExists(fObj->ItemCode()->GetAsString(), barCode, false)) {
    AssignValueNoChangeEvent(fObj->BarCode(), Variant::Str(String()));
  }
  return true;
}

// Works only on a quotation line whose item has a bill of materials, and only when the control
// number is 1; the cost is calculated for a quantity of 1.
void TTableSoLine::CostPriceOfQuotation() {
  SOLineObject& line = *fObj;
  const String item = line.ItemCode()->GetAsString();
  if (line.SalesType()->GetAsInteger() != kSoQuotation || item.empty()) return;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  if (company.GetGeCtrlNumber(kCostPriceOfQuotations) != 1 ||
      !company.InBOMItemCodeExists(item, false)) {
    return;
  }
  AssignValueNoChangeEvent(line.CostPrice(), Variant::Double(company.CalculateCostPrice(item, 1)));
}

// The steps build on each other: the unit comes first because the quantity is converted to it,
// then the variation takes that quantity, and last a weight or price code or the posting setting
// may replace it.
void TTableSoLine::ApplyScannedBarcode(SOHeadObject& head) {
  auto& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  if (!fBarcodeEntered || items.InBarCodeTable() == nullptr) {
    fBarcodeEntered = false;
    return;
  }
  fDoPostBarcodeScannedLine = false;
  SOLineObject& line = *fObj;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const InBarCodeObject& row = BarcodeObj();
  // The assignments here raise no change event, so each is followed by an explicit recalculation
  // that names the changed field as sender.
  auto recalc = [&](TvqField* sender) {
    Recalculate(head, sender, FindNewPrices, TCalcLineType::_cltBasic);
  };
  const String unitCode = row.UnitCode()->GetAsString();
  if (!unitCode.empty()) {
    AssignValueNoChangeEvent(line.UnitCode(), Variant::Str(unitCode));
    recalc(line.UnitCode());
  }
  const double perUnit = row.ItemsPerUOM()->GetAsFloat();
  if (perUnit != 0) {
    const String item = line.ItemCode()->GetAsString();
    AssignValueNoChangeEvent(
        line.Quantity(),
        Variant::Double(company.GetInItemUnitCodeQuantity(
            item, Initemsobj().UnitCode()->GetAsString(), line.UnitCode()->GetAsString(), perUnit)));
    recalc(line.Quantity());
  }
  if (!row.SubGroup1()->GetAsString().empty()) {
    AddVariation(row.SubGroup1()->GetAsString(), row.SubGroup2()->GetAsString(),
                 line.Quantity()->GetAsFloat(), line.QuantityDelivered()->GetAsFloat());
  }
  auto setQuantity = [&](double quantity) {
    AssignValueNoChangeEvent(line.Quantity(), Variant::Double(quantity));
    AssignValueNoChangeEvent(line.QuantityDelivered(), Variant::Double(quantity));
    recalc(line.UnitQuantity());
  };
  if (fWeightBarcodeEntered) {
    const double unitQuantity = line.UnitQuantity()->GetAsFloat();
    const double priceWithTax = line.UnitPriceWithTax()->GetAsFloat();
    if (IsWeightBarcode(fScannedCode)) {
      // A weight value of 1250 becomes a quantity of 1.25.
      setQuantity(BarcodeWeightValue(fScannedCode) / kWeightScale);
    } else if (unitQuantity != 0 && priceWithTax != 0) {
      // The quantity is worked back from the price: a code worth 998 with a unit quantity of 1 and
      // a price with tax of 499 gives 2. If either figure is zero the quantity is left alone.
      setQuantity(BarcodePriceValue(fScannedCode) * unitQuantity / priceWithTax);
    }
  } else if (company.GetGeCtrlNumber(kPostScannedLine) == 1) {
    const double quantity = line.Quantity()->GetAsFloat();
    // A scan without a quantity counts as one piece. Weighed lines do not come here, so for them
    // fDoPostBarcodeScannedLine stays false.
    setQuantity(quantity == 0 ? 1 : quantity);
    fDoPostBarcodeScannedLine = true;
  }
  // The scan is used up; another call without a new scan stops at the guard at the top.
  fBarcodeEntered = false;
}

}  // namespace brennic
