// What a changed field of a purchase-order line does to the others: an item code entered as a
// bar code, a vendor item code or an alias, the item's and the vendor link's defaults, both
// pairs of quantities, the prices and the amounts. Nothing here is rounded.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/product_codes.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

// The factor between the two pairs of quantities: Cascade multiplies a purchase-unit quantity by
// it to get Quantity and divides Quantity by it to get back.
double TTablePOLine::UnitRatio() { return ToLineUnits(1); }

// With unit codes visible the company maps the value from the item's unit to the unit on the line,
// so the result follows the line's UnitCode. Otherwise the item's PurchaseUnitQuantity is the
// factor and 0 counts as 1: a factor of 12 turns 3 into 36, an unset factor leaves 3.
double TTablePOLine::ToLineUnits(double value) {
  InItemObject& item = *Initemsobj();
  TvqDefaultDatabase& company = Company();
  if (company.InItemUnitCodesVisible()) {
    return company.MapItemUnitFromTo(item.ItemCode()->GetAsString(),
                                     item.UnitCode()->GetAsString(),
                                     fObj->UnitCode()->GetAsString(), value, u"UnitCode");
  }
  const double perPurchaseUnit = item.PurchaseUnitQuantity()->GetAsFloat();
  return value * (perPurchaseUnit == 0 ? 1 : perPurchaseUnit);
}

// Maps a price from the item's purchase unit to the line's unit. Without unit codes there is
// nothing to map between and the price comes back unchanged.
double TTablePOLine::FromVendorUnit(double price) {
  TvqDefaultDatabase& company = Company();
  if (!company.InItemUnitCodesVisible()) return price;
  InItemObject& item = *Initemsobj();
  return company.MapItemUnitFromTo(item.ItemCode()->GetAsString(),
                                   item.PurchaseUnitCode()->GetAsString(),
                                   fObj->UnitCode()->GetAsString(), price, u"UnitCode");
}

PurchaseOrderHeadObject* TTablePOLine::HeadObj() {
  TTablePOHead* head = GetHeadTable();
  return head != nullptr ? head->Obj() : nullptr;
}

// A line without a head, or a head whose rate is 0, counts as rate 1, so callers can multiply or
// divide by the result without a check of their own.
double TTablePOLine::Exchange() {
  PurchaseOrderHeadObject* head = HeadObj();
  const double exchange = head != nullptr ? head->Exchange()->GetAsFloat() : 0;
  return exchange == 0 ? 1 : exchange;
}

// ForeignPrice is the list price less the discount percent: 200 with 15 percent gives 200 * 0.85 =
// 170. ReversePriceRule is the way back.
void TTablePOLine::NetPriceRule() {
  PurchaseOrderLineObject& line = *fObj;
  line.ForeignPrice()->SetAsFloat(line.VendorListPrice()->GetAsFloat() *
                                  (1 - line.VendorDiscount()->GetAsFloat() / 100));
}

void TTablePOLine::ReversePriceRule() {
  PurchaseOrderLineObject& line = *fObj;
  const double discount = line.VendorDiscount()->GetAsFloat();
  const double price = line.ForeignPrice()->GetAsFloat();
  // A discount of 100 percent would divide by zero, so the net price is then taken as the list
  // price. Otherwise 170 at 15 percent gives 170 / 0.85 = 200.
  line.VendorListPrice()->SetAsFloat(IsNonZeroAmount(100 - discount) ? price / (1 - discount / 100)
                                                                     : price);
}

// The change is first traced back to the data field it stands for: a known vendor item code
// becomes the item code, an input field becomes its source. Cascade then applies the rules of that
// one field, and at the end the input fields are filled again from their sources.
void TTablePOLine::DoFieldChange(TvqField& changed) {
  BaseLineTable::DoFieldChange(changed);
  // Changes can arrive before the record object and the item table exist; the rules need both.
  if (fObj == nullptr || fItems == nullptr) return;
  PurchaseOrderLineObject& line = *fObj;
  fBarCodeFound = false;
  fRememberedBarCode.clear();
  // The flag is down again on every way out.
  const RestoreOnExit clearFlag([this] { fBarCodeFound = false; });
  TvqField* field = &changed;
  if (field == line.VendorItemCode() && APINItemCodesExists(ictVendorItemCode)) {
    // From here the change is handled as an entered item code, so Cascade takes its ItemCode
    // branch. Its VendorItemCode branch is reached when the code was not found.
    line.ItemCode()->SetAsString(fItemVendors->Obj()->ItemCode()->GetAsString());
    field = line.ItemCode();
  }
  if (field == line.ItemCode()) ItemCodeEntered();
  for (int i = 0; i < kInputCount; ++i) {
    // DisplayAmount is left out because the amount is a result: a value typed there is not written
    // to its source and is overwritten by the refresh at the end.
    if (field == fInput[i] && fInputSource[i] != nullptr && i != kDisplayAmount) {
      fInputSource[i]->SetAsVariant(fInput[i]->GetAsVariant());
      field = fInputSource[i];
      break;
    }
  }
  CopyToInputField(*field);
  // Calculated fields, such as an input field without a source, have no rules to run.
  if (field->FieldKind() == fkData) Cascade(*field);
  if (fBarCodeFound) BarCodeFollowUp();
  // The rules may have changed several data fields, so each linked input field is refreshed and
  // not just the one that was edited.
  for (TvqField* source : fInputSource) {
    if (source != nullptr) CopyToInputField(*source);
  }
}

// The item code as entered: a weight or price bar code's item part, a bar code or an alias found
// through the item table, or the code itself.
void TTablePOLine::ItemCodeEntered() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  const String entered = line.ItemCode()->GetAsString();
  // The code is replaced by its item part when that part is known as a bar code and as an item,
  // and the item is marked IsWeightItem. Otherwise the code stays as entered and goes through the
  // ordinary search below.
  if (IsPriceBarcode(entered) || IsWeightBarcode(entered)) {
    const String itemPart = BarcodeItemPart(entered);
    // The existence check leaves the company's item table on the item.
    if (company.BarCodeExists(itemPart, false) && company.ItemCodeExists(itemPart, false) &&
        tables::InItemsTable(company).vqFieldByName(u"IsWeightItem")->GetAsBoolean()) {
      line.ItemCode()->SetAsString(itemPart);
      fRememberedBarCode = entered;
    }
  }
  // Read again, because the item part may have replaced the entered code above.
  const String code = line.ItemCode()->GetAsString();
  InItemObject* item = nullptr;
  {
    const bool before = fItems->LookupInBarcode();
    // The search through bar codes is turned on just for a line being edited or inserted, and the
    // earlier setting comes back at the end of the block, so other searches in the shared item
    // table are not affected.
    fItems->SetLookupInBarcode(State() == dsEdit || State() == dsInsert);
    const RestoreOnExit restore([&] { fItems->SetLookupInBarcode(before); });
    item = Initemsobj();
  }
  const String found = item->ItemCode()->GetAsString();
  // No item was found: the code stays as entered and neither bar code nor packaging is touched.
  if (found.empty()) return;
  // A different code means that the entry was a bar code or an alias. An entry found through the
  // alias index is not kept as the line's BarCode; in both cases the item's own code replaces it.
  if (CompareTextIcelandic(found, code) != 0) {
    if (fItems->IndexNumber() != inventory::kItemsByAlias) {
      line.BarCode()->SetAsString(code);
      fBarCodeFound = true;
    }
    line.ItemCode()->SetAsString(found);
  } else if (IsValidBarcode(code) && company.BarCodeExists(found, code, false)) {
    line.BarCode()->SetAsString(code);
  } else {
    // The plain item code was entered, so the line gets the item's newest bar code. Of a price bar
    // code just the item part is kept, since the rest belongs to one weighed or priced package.
    String newest = company.NewestBarcode(found);
    if (IsPriceBarcode(newest)) newest = BarcodeItemPart(newest);
    line.BarCode()->SetAsString(newest);
  }
  if (!item->MainPackaging()->GetAsString().empty()) {
    line.MainPackaging()->SetAsString(item->MainPackaging()->GetAsString());
    line.CustomPPCode()->SetAsVariant(item->CustomPPCode()->GetAsVariant());
  }
}

// Runs the rules for one changed data field. TaxRule comes first on each change, and a line whose
// tax disagreed with its head gets new amounts even when the field itself would not ask for them.
void TTablePOLine::Cascade(TvqField& field) {
  PurchaseOrderLineObject& line = *fObj;
  PurchaseOrderHeadObject* head = HeadObj();
  bool recalculate = TaxRule(head);
  const bool hasItem = !line.ItemCode()->GetAsString().empty();
  if (&field == line.ItemCode()) {
    // ItemRule has to come before VendorPriceRule, which then works on the line with the new
    // item's defaults.
    ItemRule(head);
    recalculate = true;
  }
  if (hasItem && (&field == line.ItemCode() || &field == line.Vendor())) {
    VendorPriceRule();
    recalculate = true;
  } else if (&field == line.Quantity()) {
    line.PUnitQuantity()->SetAsFloat(line.Quantity()->GetAsFloat() / UnitRatio());
    DeliveredRule(false);
    recalculate = true;
  } else if (&field == line.PUnitQuantity() || &field == line.UnitCode()) {
    // On a new unit code the purchase-unit quantity is what stays; UnitRatio already reads the new
    // unit, so Quantity follows it.
    line.Quantity()->SetAsFloat(line.PUnitQuantity()->GetAsFloat() * UnitRatio());
    DeliveredRule(&field == line.UnitCode());
    if (&field == line.UnitCode() && Company().InItemUnitCodesVisible()) VendorPriceRule();
    recalculate = true;
  } else if (&field == line.QuantityDelivered()) {
    // No more can be delivered than was ordered. Absolute values make the limit hold for negative
    // orders too: against -5 ordered, -8 delivered becomes -5.
    if (std::fabs(line.QuantityDelivered()->GetAsFloat()) > std::fabs(line.Quantity()->GetAsFloat())) {
      line.QuantityDelivered()->SetAsFloat(line.Quantity()->GetAsFloat());
    }
    line.PUnitQuantityDelivered()->SetAsFloat(line.QuantityDelivered()->GetAsFloat() / UnitRatio());
  } else if (&field == line.PUnitQuantityDelivered()) {
    // The same limit in purchase units: of 3 ordered, an entered 4 becomes 3, and with a ratio of
    // 12 QuantityDelivered becomes 36.
    if (std::fabs(line.PUnitQuantityDelivered()->GetAsFloat()) >
        std::fabs(line.PUnitQuantity()->GetAsFloat())) {
      line.PUnitQuantityDelivered()->SetAsFloat(line.PUnitQuantity()->GetAsFloat());
    }
    line.QuantityDelivered()->SetAsFloat(line.PUnitQuantityDelivered()->GetAsFloat() * UnitRatio());
  } else if (&field == line.VendorListPrice() || &field == line.VendorDiscount() ||
             &field == line.VendorItemCode()) {
    // VendorPriceRule goes first, so that the net price is worked out from the list price and
    // discount as that rule leaves them.
    if (&field == line.VendorItemCode()) VendorPriceRule();
    NetPriceRule();
    recalculate = true;
  } else if (&field == line.UnitPrice() || &field == line.CostPrice()) {
    recalculate = true;
  } else if (&field == line.ForeignPrice()) {
    ReversePriceRule();
    recalculate = true;
  } else if (&field == line.Warehouse()) {
    DimensionRule(head);
    recalculate = true;
  }
  // A cleared item code still has its amounts worked out again; other fields have no effect on the
  // amounts of a line without an item.
  if (recalculate && (&field == line.ItemCode() || hasItem)) AmountRule();
}

// The tax percent of the item, 0 for a head without tax or a dimension that skips tax; whether
// the line disagreed with its head before.
bool TTablePOLine::TaxRule(PurchaseOrderHeadObject* head) {
  PurchaseOrderLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const bool withTax = head != nullptr && head->WithTax()->GetAsBoolean();
  const bool zeroTax = line.TaxPercent()->GetAsFloat() == 0;
  // True in two cases: the head has tax but the line is at 0 percent, or the head has none and the
  // line has a percent. It is taken before the new percent is stored.
  const bool disagrees = withTax == zeroTax;
  double percent = company.GetVatPercent(Initemsobj()->SalesTaxCode()->GetAsString(),
                                         static_cast<uint32_t>(line.PurchaseOrderDate()->GetAsInteger()));
  if (!withTax) {
    percent = 0;
  } else if (!line.Dim1()->GetAsString().empty()) {
    // The line's own Dim1 decides alone when it is filled; the head's is asked when the line has
    // none. The head pointer needs no check in that branch, because withTax is false without a
    // head.
    if (company.SkipTaxInDim(line.Dim1()->GetAsString())) percent = 0;
  } else if (!head->Dim1()->GetAsString().empty() && company.SkipTaxInDim(head->Dim1()->GetAsString())) {
    percent = 0;
  }
  line.TaxPercent()->SetAsFloat(percent);
  return disagrees;
}

}  // namespace brennic
