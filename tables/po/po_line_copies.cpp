// The lines of other documents filled from a purchase-order line: an inventory journal line, a
// customs declaration line, a goods-receipt line and a sales-order line. Prices go over into the
// item's own unit; only the target's record object is written, and a target that keeps item
// variations takes this line's as delivered.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"
#include "tables/po/purchasing_fields.h"

namespace brennic {
namespace {

// PERSISTENT: control number and codes of the copies.
constexpr int32_t kCtrlPurchaseAndDiscount = 17432;  // "PO-INPUTPURCHASEANDDISCOUNT"
constexpr int32_t kByPercent = 2;                    // PPCode / PLCode: a share of the weight
// The customs head's LineDescription with this value takes the description from the order line;
// any other value takes it from the customs code.
constexpr int32_t kHeadDescriptionOnLines = 1;

using po::CopyWhenNotEmpty;

}  // namespace

// Goes from the line's unit to the item's, the opposite direction to ToLineUnits. The copies below
// use it for prices, so that the target gets them per item unit whatever unit was ordered in.
double TTablePOLine::InItemUnit(double value) {
  return Company().MapItemUnitFromTo(fObj->ItemCode()->GetAsString(),
                                     fObj->UnitCode()->GetAsString(),
                                     Initemsobj()->UnitCode()->GetAsString(), value, u"UnitCode");
}

// The target table is reached through the data set of one of its fields, as the callers hold just
// the record object. A table without variations is passed over, and so is this line itself, which
// would otherwise be handed its own variations.
void TTablePOLine::HandOverVariations(TvqField* targetField) {
  auto* target = dynamic_cast<TBaseVariationTable*>(targetField->DataSet());
  if (target != nullptr && target != this) target->DeliverVariation(&Variations());
}

// Fills a stock journal line from the delivered part of the order line. The date comes from the
// journal head and the currency from the order head.
void TTablePOLine::AssignTo(InJournalLineObject& target, InJournalHeadObject& journalHead) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  TTablePOHead* headTable = GetHeadTable();
  target.ItemCode()->SetAsString(line.ItemCode()->GetAsString());
  target.Text()->SetAsString(FormatCatalogMessage(
      u"Pöntun:%s; %s",
      {line.PurchaseOrderNumber()->GetAsString(), company.VendorName(line.Vendor()->GetAsString())},
      3041821));
  target.Warehouse()->SetAsString(line.Warehouse()->GetAsString());
  // Both warehouse fields get the line's warehouse, so the journal line names no move between two
  // warehouses.
  target.ToWarehouse()->SetAsString(line.Warehouse()->GetAsString());
  target.Dim1()->SetAsString(line.Dim1()->GetAsString());
  target.Dim2()->SetAsString(line.Dim2()->GetAsString());
  target.Dim3()->SetAsString(line.Dim3()->GetAsString());
  target.JournalDate()->SetAsVariant(journalHead.CreatedDate()->GetAsVariant());
  target.Vendor()->SetAsString(line.Vendor()->GetAsString());
  target.Reference()->SetAsString(line.Reference()->GetAsString());
  target.NumberOfPackages()->SetAsFloat(line.QuantityDelivered()->GetAsFloat());
  // Without an order head the target keeps the currency code it already has.
  if (headTable != nullptr && headTable->Obj() != nullptr) {
    target.CurrencyCode()->SetAsString(headTable->Obj()->CurrencyCode()->GetAsString());
  }
  // These two prices go over for each journal; the list price and discount below follow when the
  // control number is on. PurchasePrice is the net ForeignPrice, with the discount already taken
  // off.
  target.PurchasePrice()->SetAsFloat(InItemUnit(line.ForeignPrice()->GetAsFloat()));
  target.CostPrice()->SetAsFloat(InItemUnit(line.CostPrice()->GetAsFloat()));
  if (company.GetGeCtrlNumber(kCtrlPurchaseAndDiscount) != 0) {
    target.VendorPrice()->SetAsFloat(InItemUnit(line.VendorListPrice()->GetAsFloat()));
    target.VendorDiscount()->SetAsFloat(line.VendorDiscount()->GetAsFloat());
  }
  HandOverVariations(target.ItemCode());
}

// Fills a customs line in two stages: first what the order line, the item and both heads know,
// then what depends on the item's customs code. A code that is not found ends the copy after the
// first stage.
void TTablePOLine::AssignTo(CustomLineObject& target, CustomHeadObject& customsHead) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  TTablePOHead* headTable = GetHeadTable();
  PurchaseOrderHeadObject* head = headTable != nullptr ? headTable->Obj() : nullptr;
  if (head != nullptr) {
    target.Vendor()->SetAsString(head->Vendor()->GetAsString());
    target.PurchaseOrderNumber()->SetAsVariant(head->PurchaseOrderNumber()->GetAsVariant());
  }
  target.ItemCode()->SetAsString(line.ItemCode()->GetAsString());
  target.CustItemCode()->SetAsString(item.ImportCode()->GetAsString());
  const double units = line.QuantityDelivered()->GetAsFloat();
  target.UnitNumber()->SetAsFloat(units);
  // Rounded to whole units of weight before use: 10 pieces of 0.34 give 3.4, stored as 3. The
  // packaging weights below are shares of this rounded figure.
  const double netWeight = RoundToDecimals(0, item.NetWeight()->GetAsFloat() * units);
  target.NetWeight()->SetAsFloat(netWeight);
  const auto currencyDecimals =
      static_cast<int16_t>(company.CurrencyDecimals(customsHead.CurrencyCode()->GetAsString()));
  // Multiplied first and rounded once, to the decimals of the customs head's currency: 7 * 1.234 =
  // 8.638 becomes 8.64 with two decimals. Rounding the price first would multiply the error by the
  // quantity.
  target.CurrencyFOBPrice()->SetAsFloat(
      RoundToDecimals(currencyDecimals, units * line.ForeignPrice()->GetAsFloat()));
  target.PurchaseOrderLineNumber()->SetAsVariant(line.FixedLineSeqNumber()->GetAsVariant());
  const bool headDescription =
      customsHead.LineDescription()->GetAsInteger() == kHeadDescriptionOnLines;
  if (headDescription) target.ItemDescription()->SetAsString(line.ItemDescription()->GetAsString());
  const String origin = item.OriginCountry()->GetAsString();
  // An origin that is empty or just spaces gives way to the customs head's country.
  target.CountryCode()->SetAsString(Trim(origin).empty() ? customsHead.CountryCode()->GetAsString()
                                                         : origin);
  // Both codes have to be on the target before the percent checks below, which read them back from
  // there.
  target.PPCode()->SetAsVariant(item.CustomPPCode()->GetAsVariant());
  target.PLCode()->SetAsVariant(item.CustomPLCode()->GetAsVariant());
  // The search is also what positions the customs-code table, so it must come before the table is
  // read. The early return hands over the variations itself, as it skips the call at the end.
  if (!company.CustomItemExists(item.ImportCode()->GetAsString(), false)) {
    HandOverVariations(target.ItemCode());
    return;
  }
  // The search left the customs-code table on the item's code.
  TvqTable& codes = tables::CustCodeTable(company);
  const auto number = [&codes](const char16_t* name) {
    return codes.vqFieldByName(name)->GetAsFloat();
  };
  if (target.PPCode()->GetAsInteger() == kByPercent) {
    // A share of the rounded weight: 3 at 5 percent gives 0.15. With any other code the weight
    // field is left as it is.
    target.PPWeight()->SetAsFloat(netWeight * number(u"PPpercent") / 100);
  }
  if (target.PLCode()->GetAsInteger() == kByPercent) {
    target.PLWeight()->SetAsFloat(netWeight * number(u"PLpercent") / 100);
  }
  if (!headDescription) {
    target.ItemDescription()->SetAsString(codes.vqFieldByName(u"Description")->GetAsString());
  }
  if (codes.vqFieldByName(u"GefaUppLitra")->GetAsBoolean()) {
    // A small delivery can have a net weight that rounds to 0, and the litres are then worked out
    // from the unrounded product: 1 piece of 0.3 has a net weight of 0 but gives 0.30 here.
    target.LiterNumber()->SetAsFloat(
        IsNonZeroAmount(netWeight) ? RoundToDecimals(2, netWeight)
                                   : RoundToDecimals(2, units * item.NetWeight()->GetAsFloat()));
  }
  HandOverVariations(target.ItemCode());
}

// Fills a goods-receipt line. The quantity stays in purchase units and goes over together with the
// line's UnitCode, so the vendor's list price is copied unconverted; the cost price alone is
// turned into the item's unit.
void TTablePOLine::AssignTo(POrderJournalLineObject& target, POrderJournalHeadObject& receiptHead) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  target.LineInputType()->SetAsInteger(0);
  target.InputCode()->SetAsString(line.ItemCode()->GetAsString());
  target.Text()->SetAsString(line.ItemDescription()->GetAsString());
  target.VendorItemCode()->SetAsString(line.VendorItemCode()->GetAsString());
  target.Reference()->SetAsString(line.Reference()->GetAsString());
  target.Warehouse()->SetAsString(line.Warehouse()->GetAsString());
  target.UnitCode()->SetAsString(line.UnitCode()->GetAsString());
  target.PUnitQuantity()->SetAsFloat(line.PUnitQuantityDelivered()->GetAsFloat());
  target.VendorPriceInput()->SetAsFloat(line.VendorListPrice()->GetAsFloat());
  target.VendorDiscount()->SetAsFloat(line.VendorDiscount()->GetAsFloat());
  const double price = line.ForeignPrice()->GetAsFloat();
  // A receipt entered with tax gets the price with tax added, rounded to the decimals of the
  // target's PurchasePrice; otherwise the net price goes over unrounded. The percent is the one on
  // the target line at this moment, not the order line's.
  target.AmountInput()->SetAsFloat(
      receiptHead.InputWithTax()->GetAsBoolean()
          ? RoundToDecimals(static_cast<int16_t>(target.PurchasePrice()->Decimals),
                            company.AmountWithTax(price, target.TaxPercent()->GetAsFloat()))
          : price);
  target.CostPrice()->SetAsFloat(InItemUnit(line.CostPrice()->GetAsFloat()));
  target.ReasonCode()->SetAsString(line.ReasonCode()->GetAsString());
  target.PurchaseOrderNumber()->SetAsVariant(line.PurchaseOrderNumber()->GetAsVariant());
  target.Jobnumber()->SetAsString(line.Jobnumber()->GetAsString());
  // An empty bar code or dimension on the order line leaves what the receipt line already holds.
  CopyWhenNotEmpty(target.BarCode(), line.BarCode());
  CopyWhenNotEmpty(target.Dim1(), line.Dim1());
  CopyWhenNotEmpty(target.Dim2(), line.Dim2());
  CopyWhenNotEmpty(target.Dim3(), line.Dim3());
  HandOverVariations(target.InputCode());
}

// As the copy has always done it: a sales line whose own description is empty keeps it empty,
// one with a description takes this line's, empty or not.
void TTablePOLine::AssignTo(SOLineObject& target, SOHeadObject& /*salesHead*/) {
  PurchaseOrderLineObject& line = *fObj;
  target.ItemCode()->SetAsString(line.ItemCode()->GetAsString());
  CopyWhenNotEmpty(target.Warehouse(), line.Warehouse());
  target.UnitCode()->SetAsString(line.UnitCode()->GetAsString());
  // This is the order line's UnitPrice, not the vendor's ForeignPrice that the journal and receipt
  // copies use. It is converted from the line's unit to the item's, as the cost price below is.
  target.UnitPrice()->SetAsFloat(InItemUnit(line.UnitPrice()->GetAsFloat()));
  // The sales line gets what was delivered, not what was ordered.
  target.Quantity()->SetAsFloat(line.QuantityDelivered()->GetAsFloat());
  target.CostPrice()->SetAsFloat(InItemUnit(line.CostPrice()->GetAsFloat()));
  if (!target.ItemDescription()->GetAsString().empty()) {
    target.ItemDescription()->SetAsString(line.ItemDescription()->GetAsString());
  }
  if (!target.ItemDescription2()->GetAsString().empty()) {
    target.ItemDescription2()->SetAsString(line.ItemDescription2()->GetAsString());
  }
  CopyWhenNotEmpty(target.Dim1(), line.Dim1());
  CopyWhenNotEmpty(target.Dim2(), line.Dim2());
  CopyWhenNotEmpty(target.Dim3(), line.Dim3());
  CopyWhenNotEmpty(target.BarCode(), line.BarCode());
  HandOverVariations(target.ItemCode());
}

}  // namespace brennic
