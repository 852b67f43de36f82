// The steps of the sales-line calculation that consult the item, the price rules, the
// customer's discounts and the stock.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/sales_line_calculation.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/business_rules.h"
#include "foundation/product_codes.h"
#include "records/base/base_raw_line_table.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

constexpr int32_t kOriginNoPriceLookup = 5;
constexpr int32_t kHotelStayItem = 6;        // _cbHotelStayItem
constexpr int32_t kHotelStayOrigin = 6;      // head HeadOriginType
constexpr int32_t kFeeInForeignPrice = 20482;  // SO-HOTELSTAYFEEINCLINFOREIGNPRICE

// Both values are rounded to the field's own number of decimals first, so on a field with 2
// decimals 10.001 and 10.004 count as the same price.
bool SameToDecimals(const TvqField& field, double a, double b) {
  const auto decimals = static_cast<int16_t>(field.Decimals);
  return RoundToDecimals(decimals, a) == RoundToDecimals(decimals, b);
}

}  // namespace

// The line's present values go into SOGetPricesOrDiscount, which overwrites them in place;
// afterwards price, discount and payer share are written back only where they differ, so an
// unchanged value does not set off the dependent recalculations. A fixed price, or a caller that
// asked for no new price, leaves the line untouched.
void TSalesLineCalculation::LookUpPrice() {
  if (!fFindNewPrice || fLine.KeepPriceFixed()->GetAsBoolean() ||
      HeadOrigin() == kOriginNoPriceLookup) {
    return;
  }
  double price = Get(fLine.UnitPrice());
  double priceWithTax = Get(fLine.UnitPriceWithTax());
  double payerShare = Get(fLine.PayerPercentAmount());
  bool payerShareIsAmount = fLine.PayerShareAmountUsed()->GetAsBoolean();
  // With advanced discounts visible the lookup starts from 0, because the line's percent may
  // already hold the customer's percentages from an earlier lookup and would otherwise be
  // compounded twice. A line whose stored origin skips discounts passes its percent unchanged.
  double discount =
      CombineDiscount(Get(fLine.DiscountPercent()), true, fLine.PriceOrigin()->GetAsInteger());
  const double headExchange = Get(fHead.Exchange());
  const TComboBox_PriceFromType origin = fDatabase.SOGetPricesOrDiscount(
      fLine.Customer()->GetAsString(), fLine.ItemCode()->GetAsString(), headExchange,
      Get(fHead.DiscountPercent()), fLine.InvoiceDate()->GetAsInteger(), Get(fLine.Quantity()),
      price, priceWithTax, discount, payerShare, payerShareIsAmount,
      static_cast<TComboBox_PriceGroup>(fHead.PriceGroup()->GetAsInteger()));
  // The stored origin is also what the next lookup hands to CombineDiscount when it picks its
  // starting discount.
  fLine.PriceOrigin()->SetAsInteger(static_cast<int32_t>(origin));
  discount = CombineDiscount(discount, false, static_cast<int32_t>(origin));
  fLine.PayerShareAmountUsed()->SetAsBoolean(payerShareIsAmount);
  TvqField& unitPrice = *fLine.UnitPrice();
  // The prices are left alone only when the head's exchange rate is 1 and the price is equal at
  // the field's decimals; with another rate they are derived again even for an equal price.
  if (!(IsZeroAmount(headExchange - 1) && SameToDecimals(unitPrice, price, Get(&unitPrice)))) {
    // A found price that rounds to 0 does not overwrite the line's price; the dependent prices
    // below are then derived from the price already there.
    if (!SameToDecimals(unitPrice, price, 0)) Set(&unitPrice, price);
    Set(fLine.UnitPriceWithTax(), Get(&unitPrice) * TaxFactor());
    ForeignPriceFromLocal();
    UnitCodePrices(true);
  }
  // Changes below 0.01 are ignored: going from 10 to 10.005 percent keeps the old percent and does
  // not run DiscountFromPercent.
  if (std::fabs(discount - Get(fLine.DiscountPercent())) >= 0.01) {
    Set(fLine.DiscountPercent(), discount);
    DiscountFromPercent();
  }
  if (std::fabs(payerShare - Get(fLine.PayerPercentAmount())) >= 0.01) {
    Set(fLine.PayerPercentAmount(), payerShare);
  }
}

// LookUpPrice calls this on both sides of the price search: with reset for the starting percent,
// without it to add the customer's two percentages to the outcome. Where advanced discounts are
// hidden or the origin skips discounts, both calls return percent as given.
double TSalesLineCalculation::CombineDiscount(double percent, bool reset, int32_t priceOrigin) {
  if (!fDatabase.AdvancedDiscountVisible() || PriceOriginSkipsDiscount(priceOrigin)) {
    return percent;
  }
  if (reset) return 0;
  const double standard = Get(fCustomer.StandardDicountPercent());
  const double maximum = Get(fCustomer.MaximumDicountPercent());
  // The percentages are applied one after the other, not summed: 10, 5 and 2 leave 0.9 * 0.95 *
  // 0.98 = 0.8379 of the price, a discount of 16.21. The cap holds the result at 100 when one of
  // them exceeds 100.
  return std::min(100.0,
                  (1 - (1 - percent / 100) * (1 - standard / 100) * (1 - maximum / 100)) * 100);
}

// The local price of the head's price group is written first and the foreign price derived from
// it. For a foreign line, a usable row in the currency price table then reverses the direction:
// its price becomes the foreign price and the local one follows from it.
void TSalesLineCalculation::ItemBasePrice() {
  if (fLine.KeepPriceFixed()->GetAsBoolean()) return;
  const int32_t group = fHead.PriceGroup()->GetAsInteger();
  TvqField* price = fItem.UnitPrice1();
  TvqField* priceWithTax = fItem.UnitPrice1WithTax();
  if (group == 1) {
    price = fItem.UnitPrice2();
    priceWithTax = fItem.UnitPrice2WithTax();
  } else if (group == 2) {
    price = fItem.UnitPrice3();
    priceWithTax = fItem.UnitPrice3WithTax();
  } else if (fHead.SalesType()->GetAsInteger() == kRecurringOrder && ZeroField(price)) {
    // A recurring order whose item has no first price keeps the prices already on the line; price
    // groups 1 and 2 do not get this exception.
    return;
  }
  Set(fLine.UnitPrice(), Get(price));
  Set(fLine.UnitPriceWithTax(), Get(priceWithTax));
  ForeignPriceFromLocal();
  UnitCodePrices(true);
  if (!IsForeign()) return;
  TvqTable& currencyPrices = tables::InCurrencyPriceTable(fDatabase);
  currencyPrices.SetIndexNumber(1);
  if (!currencyPrices.Findkey({Variant::Integer(fItem.RecordId()->GetAsInteger()),
                               Variant::Str(fLine.CurrencyCode()->GetAsString())})) {
    return;
  }
  const char16_t* column = group == 1 ? u"Price2" : group == 2 ? u"Price3" : u"Price1";
  const double foreignPrice = currencyPrices.vqFieldByName(column)->GetAsFloat();
  // A zero in the group's column counts as no currency price, so the foreign price converted from
  // the local one stays.
  if (IsZeroAmount(foreignPrice)) return;
  Set(fLine.UnitPriceForeign(), foreignPrice);
  Set(fLine.UnitPriceForeignWithTax(), foreignPrice * TaxFactor());
  // The fee has to come off before the local price is derived, or the local price would still
  // contain it.
  DeductHotelStayFee();
  LocalPriceFromForeign();
  UnitCodePrices(false);
}

void TSalesLineCalculation::DeductHotelStayFee() {
  const String feeItem = fItem.ExtraFeeItemCode()->GetAsString();
  if (fItem.ItemClass()->GetAsInteger() != kHotelStayItem || feeItem.empty() ||
      !fDatabase.InHotelStayFeeVisible() || fDatabase.GetGeCtrlNumber(kFeeInForeignPrice) != 1 ||
      fHead.HeadOriginType()->GetAsInteger() == kHotelStayOrigin) {
    return;
  }
  double fee = 0;
  double feeWithTax = 0;
  fDatabase.GetEMHotelStayFeePrices(feeItem, fee, feeWithTax);
  const String local = fDatabase.LocalCurrency();
  const String currency = fLine.CurrencyCode()->GetAsString();
  // The fee is held in local currency and is converted to the line's currency before it is
  // subtracted: a foreign price of 100 and a fee that converts to 8 leave 92.
  Set(fLine.UnitPriceForeign(),
      Get(fLine.UnitPriceForeign()) - fDatabase.ConvertCurrencyBuy(fee, local, currency, 0));
  Set(fLine.UnitPriceForeignWithTax(),
      Get(fLine.UnitPriceForeignWithTax()) -
          fDatabase.ConvertCurrencyBuy(feeWithTax, local, currency, 0));
}

void TSalesLineCalculation::ChangeItem() {
  const String itemCode = fLine.ItemCode()->GetAsString();
  const String saleUnit = fItem.SaleUnitCode()->GetAsString();
  // The unit code is settled before the quantity, because the default sale quantity below is
  // looked up by item and unit code.
  fLine.UnitCode()->SetAsString(saleUnit.empty() ? fItem.UnitCode()->GetAsString() : saleUnit);
  fLine.INItemUnitCode()->SetAsString(fItem.UnitCode()->GetAsString());
  fLine.INItemPriceUnitCode()->SetAsString(fItem.InputPriceUnitCode()->GetAsString());
  Set(fLine.Quantity(),
      fDatabase.GetInItemUnitCodeDefaultSaleQuantity(itemCode, fLine.UnitCode()->GetAsString()));
  fLine.BatchNumber()->SetAsString(u"");
  fLine.BatchExpiryDate()->SetAsInteger(0);
  // The quantity falls back from the unit's default to the item's default and then to 1, so it is
  // not left at zero before the unit factor is applied. A default of 2 with an entered unit
  // quantity of 12 gives 24.
  if (ZeroField(fLine.Quantity())) Set(fLine.Quantity(), Get(fItem.DefaultSaleQuantity()));
  if (ZeroField(fLine.Quantity())) Set(fLine.Quantity(), 1);
  if (UnitCodesInUse()) Set(fLine.Quantity(), Get(fLine.Quantity()) * EnteredUnitQuantity());
  Set(fLine.UnitQuantity(), Get(fItem.UnitQuantity()));
  Set(fLine.CostPrice(), Get(fItem.CostPrice()));
  RefreshItemBaseFields();
  // A warehouse already on the line wins, then the head's, then the company default;
  // ItemExistsInOneWarehouse is asked only when all of these are empty. This precedes
  // RefreshDimensions, which passes the warehouse on.
  if (fLine.Warehouse()->GetAsString().empty()) {
    const String headWarehouse = fHead.Warehouse()->GetAsString();
    fLine.Warehouse()->SetAsString(headWarehouse.empty() ? fDatabase.GetDefaultWareHouse()
                                                         : headWarehouse);
  }
  if (fLine.Warehouse()->GetAsString().empty()) {
    fLine.Warehouse()->SetAsString(fDatabase.ItemExistsInOneWarehouse(itemCode));
  }
  RefreshDimensions();
  fLine.TaxCode()->SetAsString(PurchaseSide() ? fItem.PurchaseTaxCode()->GetAsString()
                                              : fItem.SalesTaxCode()->GetAsString());
  TaxRefresh(false);
  ItemBasePrice();
  const int32_t type = fHead.TypeOfSalesOrder()->GetAsInteger();
  // Order types 1, 2 and 4 carry the opposite sign, so 3 becomes -3. The quantity was set afresh
  // above, so choosing an item again does not flip an earlier negative quantity back.
  if (type == 1 || type == 2 || type == 4) Set(fLine.Quantity(), -Get(fLine.Quantity()));
  if (fFindNewPrice && !fLine.KeepPriceFixed()->GetAsBoolean()) {
    Set(fLine.DiscountPercent(),
        fItem.AllowDiscount()->GetAsBoolean() ? Get(fHead.DiscountPercent()) : 0);
    DiscountFromPercent();
  }
  fLine.FabricationNumber()->SetAsInteger(0);
}

void TSalesLineCalculation::RefreshItemBaseFields() {
  fLine.ItemDescription()->SetAsString(fItem.Description()->GetAsString());
  fLine.ItemDescription2()->SetAsString(fItem.Description2()->GetAsString());
  fLine.ItemGroup()->SetAsString(fItem.Group()->GetAsString());
  const String itemCode = fLine.ItemCode()->GetAsString();
  // The bar code is taken from the item code only when that code is itself a bar code; otherwise
  // the line's present bar code stays.
  if (IsValidBarcode(itemCode)) {
    fLine.BarCode()->SetAsString(itemCode);
  } else if (IsPriceBarcode(itemCode)) {
    fLine.BarCode()->SetAsString(BarcodeItemPart(itemCode));
  }
  fLine.SalesLedgerCode()->SetAsString(PurchaseSide() ? fItem.PurchaseLedgerCode()->GetAsString()
                                                      : fItem.SalesLedgerCode()->GetAsString());
}

void TSalesLineCalculation::RefreshDimensions() {
  const std::pair<TvqField*, TvqField*> dims[] = {{fLine.Dim1(), fHead.Dim1()},
                                                  {fLine.Dim2(), fHead.Dim2()},
                                                  {fLine.Dim3(), fHead.Dim3()}};
  // k serves as the dimension type passed to DimForItem, 1 to 3, and, less one, as the index into
  // dims.
  for (int k = 1; k <= 3; ++k) {
    const auto& [lineDim, headDim] = dims[k - 1];
    lineDim->SetAsString(fDatabase.DimForItem(
        static_cast<TComboBox_DimensionType>(k), fHead.Customer()->GetAsString(),
        fLine.ItemCode()->GetAsString(), fLine.Warehouse()->GetAsString(), u"",
        headDim->GetAsString(), true, lineDim->GetAsString()));
  }
}

void TSalesLineCalculation::RefreshCostPrice() {
  if (fItem.CostPriceByReference()->GetAsBoolean() && !fLine.Reference()->GetAsString().empty()) {
    const double cost = fDatabase.CostPriceByReference(fLine);
    // A cost of 0 by reference counts as not found and falls through to the costing method, which
    // then receives that 0 as the line's present cost price.
    Set(fLine.CostPrice(), cost);
    if (cost != 0) return;
  }
  BaseRawLineTable* table = LineTable();
  const auto* salesLines = dynamic_cast<TTableSoLine*>(table);
  const TSerialNumberCollection* serials =
      salesLines != nullptr ? &salesLines->SerialNumbers() : nullptr;
  double oldQuantity = 0;
  const int32_t salesType = fLine.SalesType()->GetAsInteger();
  const bool inserting = table != nullptr && table->State() == dsInsert;
  // The old quantity stays 0 while a row is being inserted, when old values are not checked, and
  // for sales types other than these four.
  if (!inserting && fOldvalueCheck &&
      (salesType == 0 || salesType == 5 || salesType == 7 || salesType == 8)) {
    oldQuantity = OldFloat(fLine.Quantity());
  }
  Set(fLine.CostPrice(),
      fDatabase.CostPriceByMethod(fLine.ItemCode()->GetAsString(),
                                  fLine.Warehouse()->GetAsString(), oldQuantity,
                                  Get(fLine.Quantity()), Get(fLine.CostPrice()), false, 0,
                                  serials));
}

}  // namespace brennic
