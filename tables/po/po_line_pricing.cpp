// The rules a purchase-order line's field change runs: the item's defaults, the vendor link's
// and the item's prices, the amounts, the delivered quantities, the dimensions and what a bar
// code found for the item brings. Nothing here is rounded.
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/product_codes.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: control number of the delivered rule.
constexpr int32_t kCtrlDeliveredZero = 17436;  // "PO-DELIVEREDQUANTITYZEROONPOORDER"

}  // namespace

// Fills the line from the item Initemsobj finds for the line's code, and changes nothing when that
// record has no code. The head may be null: the warehouse then comes from the company,
// DimensionRule does nothing and the order currency counts as empty.
void TTablePOLine::ItemRule(PurchaseOrderHeadObject* head) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  const String code = item.ItemCode()->GetAsString();
  if (code.empty()) return;
  const String purchaseUnit = item.PurchaseUnitCode()->GetAsString();
  line.UnitCode()->SetAsString(purchaseUnit.empty() ? item.UnitCode()->GetAsString() : purchaseUnit);
  // Only a line without a quantity gets the item's default. With a default of 0 and a UnitRatio of
  // 12, PUnitQuantity becomes 1 and Quantity 12.
  if (line.PUnitQuantity()->GetAsFloat() == 0) {
    const double fallback = item.DefaultPurchaseQuantity()->GetAsFloat();
    line.PUnitQuantity()->SetAsFloat(fallback == 0 ? 1 : fallback);
    line.Quantity()->SetAsFloat(line.PUnitQuantity()->GetAsFloat() * UnitRatio());
    DeliveredRule(false);
  }
  // The item may have been found through its alias, so the line takes the item's own code here.
  // InItemVendorObj and DimensionRule read the code from the line and must run after this.
  line.ItemCode()->SetAsString(code);
  line.CostPrice()->SetAsFloat(item.CostPrice()->GetAsFloat());
  line.UnitVolume()->SetAsFloat(item.UnitVolume()->GetAsFloat());
  line.ItemDescription()->SetAsString(item.Description()->GetAsString());
  line.ItemDescription2()->SetAsString(item.Description2()->GetAsString());
  line.ItemGroup()->SetAsString(item.Group()->GetAsString());
  // A code that carries a price is cut to its item part. This test comes before the general one so
  // that such a code is not stored whole.
  if (IsPriceBarcode(code)) {
    line.BarCode()->SetAsString(BarcodeItemPart(code));
  } else if (IsValidBarcode(code)) {
    line.BarCode()->SetAsString(code);
  }
  InItemVendorObject& link = *InItemVendorObj();
  line.VendorItemCode()->SetAsString(link.VendorItemCode()->GetAsString());
  line.VendorItemDescription()->SetAsString(link.VendorItemDescription()->GetAsString());
  line.VendorDeliveryTime()->SetAsVariant(link.DeliveryTime()->GetAsVariant());
  // The first warehouse that is not empty wins: the line's own, the head's, the company default,
  // then the answer of ItemExistsInOneWarehouse. DimensionRule passes the result on, so it has to
  // be settled first.
  if (line.Warehouse()->GetAsString().empty()) {
    const String headWarehouse = head != nullptr ? head->Warehouse()->GetAsString() : String();
    line.Warehouse()->SetAsString(headWarehouse.empty() ? company.GetDefaultWareHouse()
                                                        : headWarehouse);
    if (line.Warehouse()->GetAsString().empty()) {
      line.Warehouse()->SetAsString(company.ItemExistsInOneWarehouse(code));
    }
  }
  DimensionRule(head);
  TaxRule(head);
  ItemPriceRule(head);
}

// Prices the line from the vendor link that matches vendor, vendor item code and item code
// together. APINItemCodesExists leaves fItemVendors on that link, which is why its record is read
// directly afterwards.
void TTablePOLine::VendorPriceRule() {
  PurchaseOrderLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  line.UnitPrice()->SetAsFloat(ToLineUnits(item.UnitPrice1()->GetAsFloat()));
  if (APINItemCodesExists(ictBoth)) {
    InItemVendorObject& link = *fItemVendors->Obj();
    line.VendorListPrice()->SetAsFloat(FromVendorUnit(link.VendorItemPrice()->GetAsFloat()));
    line.VendorDeliveryTime()->SetAsVariant(link.DeliveryTime()->GetAsVariant());
    line.VendorItemDescription()->SetAsString(link.VendorItemDescription()->GetAsString());
    // Without a list price the last purchase price becomes the foreign price and ReversePriceRule
    // works from it. With one, the vendor's discount is set first and NetPriceRule follows.
    if (line.VendorListPrice()->GetAsFloat() == 0) {
      line.ForeignPrice()->SetAsFloat(ToLineUnits(link.LastPurchasePrice()->GetAsFloat()));
      ReversePriceRule();
    } else {
      line.VendorDiscount()->SetAsFloat(link.VendorItemDiscount()->GetAsFloat());
      NetPriceRule();
    }
  }
  // Reached with no link, or with a link that gave no price; a foreign price already on the line
  // is kept.
  if (line.ForeignPrice()->GetAsFloat() == 0) ItemPriceRule(HeadObj());
}

// The item's purchase price in the order's currency: a price in another currency goes over to
// the local currency at that currency's selling rate of today and then to the order's currency
// at the order's rate.
void TTablePOLine::ItemPriceRule(PurchaseOrderHeadObject* head) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  line.UnitPrice()->SetAsFloat(ToLineUnits(item.UnitPrice1()->GetAsFloat()));
  // A vendor list price goes before the item's purchase price, so the currency conversion below is
  // skipped.
  if (line.VendorListPrice()->GetAsFloat() != 0) {
    NetPriceRule();
    return;
  }
  double price = ToLineUnits(item.PurchasePrice()->GetAsFloat());
  const String itemCurrency = item.CurrencyCode()->GetAsString();
  const String orderCurrency = head != nullptr ? head->CurrencyCode()->GetAsString() : String();
  // An item price of 100 with a selling rate of 150 and an order rate of 125 becomes 100 * 150 /
  // 125 = 120. Equal currency codes, two empty ones included, leave the price unconverted.
  if (CompareTextIcelandic(itemCurrency, orderCurrency) != 0) {
    price = price * company.CurrencyRateSell(itemCurrency, UtcTodayRec()) / Exchange();
  }
  line.ForeignPrice()->SetAsFloat(price);
}

// Derives the cost price and the amounts from the prices and quantities now on the line, replacing
// the cost price ItemRule took from the item. A foreign price of 10, a rate of 140 and a factor of
// 1.2 give a cost price of 1680; 3 purchase units then give a CostAmount of 5040 and a
// ForeignAmount of 30.
void TTablePOLine::AmountRule() {
  PurchaseOrderLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  const double foreignPrice = line.ForeignPrice()->GetAsFloat();
  double costPrice = foreignPrice == 0 ? 0 : foreignPrice * Exchange();
  const double factor = item.Purchasefactor()->GetAsFloat();
  // A factor of 0 means none is set; multiplying by it would wipe out the cost price.
  if (factor != 0) costPrice *= factor;
  line.CostPrice()->SetAsFloat(costPrice);
  const double units = line.PUnitQuantity()->GetAsFloat();
  line.UnitAmount()->SetAsFloat(line.UnitPrice()->GetAsFloat() * units);
  line.CostAmount()->SetAsFloat(costPrice * units);
  line.ForeignAmount()->SetAsFloat(foreignPrice * units);
  // Weight follows Quantity, while the amounts above follow PUnitQuantity.
  line.NetWeight()->SetAsFloat(line.Quantity()->GetAsFloat() * item.NetWeight()->GetAsFloat());
}

// An old quantity that cannot be read (a new line) counts as unchanged.
void TTablePOLine::DeliveredRule(bool unitChange) {
  PurchaseOrderLineObject& line = *fObj;
  const double ratio = UnitRatio();
  // After a unit change the delivered count in purchase units stands and QuantityDelivered is
  // worked out again from it: 2 delivered at a new ratio of 12 become 24.
  if (unitChange) {
    line.QuantityDelivered()->SetAsFloat(line.PUnitQuantityDelivered()->GetAsFloat() * ratio);
  }
  const double quantity = line.Quantity()->GetAsFloat();
  // Delivered may not exceed ordered in size. Comparing absolute values covers negative lines too:
  // -8 delivered of -5 ordered becomes -5.
  if (std::fabs(line.QuantityDelivered()->GetAsFloat()) > std::fabs(quantity)) {
    line.QuantityDelivered()->SetAsFloat(quantity);
  }
  // An edited quantity overrides the cap above. When it goes from 10 to 15, delivered becomes 0 if
  // the setting is on and 15 if it is off.
  if (!unitChange && State() == dsEdit && OldValueFloat(*line.Quantity()) != quantity) {
    line.QuantityDelivered()->SetAsFloat(
        Company().GetGeCtrlNumber(kCtrlDeliveredZero) != 0 ? 0 : quantity);
  }
  // Done last so that both delivered fields agree whichever branch ran.
  line.PUnitQuantityDelivered()->SetAsFloat(line.QuantityDelivered()->GetAsFloat() / ratio);
}

// Asks DimForItem for each dimension, giving it the head's value and the line's present one. The
// line's item code and warehouse are part of the question, so both must be set before the call.
void TTablePOLine::DimensionRule(PurchaseOrderHeadObject* head) {
  if (head == nullptr) return;
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  const std::pair<TComboBox_DimensionType, std::pair<TvqField*, TvqField*>> dimensions[] = {
      {TComboBox_DimensionType::_cbDim1, {line.Dim1(), head->Dim1()}},
      {TComboBox_DimensionType::_cbDim2, {line.Dim2(), head->Dim2()}},
      {TComboBox_DimensionType::_cbDim3, {line.Dim3(), head->Dim3()}}};
  for (const auto& [type, fields] : dimensions) {
    fields.first->SetAsString(company.DimForItem(
        type, head->Vendor()->GetAsString(), line.ItemCode()->GetAsString(),
        line.Warehouse()->GetAsString(), String(), fields.second->GetAsString(), false,
        fields.first->GetAsString()));
  }
}

void TTablePOLine::BarCodeFollowUp() {
  TTableInBarCodeLookup* barCodes = fItems->InBarCodeTable();
  // Without a bar code record nothing changes, fBarCodeFound included.
  if (barCodes == nullptr || barCodes->Obj() == nullptr) return;
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  InBarCodeObject& row = *barCodes->Obj();
  if (!row.UnitCode()->GetAsString().empty()) {
    line.UnitCode()->SetAsString(row.UnitCode()->GetAsString());
    Cascade(*line.UnitCode());
  }
  // The conversion reads the line's unit, so the bar code's unit has to be in place already.
  if (row.ItemsPerUOM()->GetAsFloat() != 0) {
    line.Quantity()->SetAsFloat(company.GetInItemUnitCodeQuantity(
        line.ItemCode()->GetAsString(), Initemsobj()->UnitCode()->GetAsString(),
        line.UnitCode()->GetAsString(), row.ItemsPerUOM()->GetAsFloat()));
    Cascade(*line.Quantity());
  }
  // The variation is added with the quantities as they stand here, before a weight or price in the
  // bar code replaces them.
  if (!row.SubGroup1()->GetAsString().empty()) {
    AddVariation(row.SubGroup1()->GetAsString(), row.SubGroup2()->GetAsString(),
                 line.Quantity()->GetAsFloat(), line.QuantityDelivered()->GetAsFloat());
  }
  // The weight in the bar code replaces any quantity set above: a value of 1250 gives 1.25, and
  // all of it counts as delivered.
  if (IsWeightBarcode(fRememberedBarCode)) {
    line.Quantity()->SetAsFloat(BarcodeWeightValue(fRememberedBarCode) / 1000);
    line.QuantityDelivered()->SetAsFloat(line.Quantity()->GetAsFloat());
    Cascade(*line.Quantity());
  } else if (IsPriceBarcode(fRememberedBarCode) && line.Quantity()->GetAsFloat() != 0 &&
             line.UnitPrice()->GetAsFloat() != 0) {
    // The quantity is scaled by the label's price over the unit price: a label of 1500 at a unit
    // price of 2000 and quantity 1 gives 0.75. The condition keeps a unit price of 0 out of the
    // division.
    line.Quantity()->SetAsFloat(BarcodePriceValue(fRememberedBarCode) *
                                line.Quantity()->GetAsFloat() / line.UnitPrice()->GetAsFloat());
    line.QuantityDelivered()->SetAsFloat(line.Quantity()->GetAsFloat());
    Cascade(*line.Quantity());
  }
  fBarCodeFound = false;
}

}  // namespace brennic
