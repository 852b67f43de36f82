// The sales-line recalculation driven by the field that changed: the sender's own rule, then the
// amounts when something changed.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/trade/sales_line_calculation.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {
namespace {

constexpr int32_t kAllowOverDelivery = 24814;  // SO-ALLOWOVERDELIVERYONBACKORDERS

using C = TSalesLineCalculation;
struct SenderRule {
  TvqField* (SOLineObject::*field)() const;
  void (C::*actions)();
};
// Matching is by field pointer, so the sender must be a field object of this very line. Quantity,
// ItemCode, Customer and InvoiceDate are absent because FieldDrivenRecalculation handles them
// itself; on a line without an item they find no rule here.
constexpr SenderRule kSenderRules[] = {
    {&SOLineObject::QuantityDelivered, &C::OnQuantityDelivered},
    {&SOLineObject::INItemUNCQuantityDel, &C::OnUNCQuantityDelivered},
    {&SOLineObject::NumberOfPackages, &C::OnPackagesOrUnitCode},
    {&SOLineObject::UnitCode, &C::OnPackagesOrUnitCode},
    {&SOLineObject::Discount, &C::OnDiscount},
    {&SOLineObject::DiscountWithTax, &C::OnDiscountWithTax},
    {&SOLineObject::DiscountPercent, &C::OnDiscountPercent},
    {&SOLineObject::UnitPrice, &C::OnUnitPrice},
    {&SOLineObject::UnitPriceWithTax, &C::OnUnitPriceWithTax},
    {&SOLineObject::UnitPriceForeign, &C::OnUnitPriceForeign},
    {&SOLineObject::UnitPriceForeignWithTax, &C::OnUnitPriceForeignWithTax},
    {&SOLineObject::INItemUNCUnitPrice, &C::OnUNCUnitPrice},
    {&SOLineObject::INItemUNCUnitPriceTax, &C::OnUNCUnitPriceTax},
    {&SOLineObject::INItemPriceUnitCode, &C::OnPriceUnitCode},
    {&SOLineObject::MarginRatioPercent, &C::OnMargin},
    {&SOLineObject::MarginRatio, &C::OnMargin},
    {&SOLineObject::CostPrice, &C::OnCostPrice},
    {&SOLineObject::Warehouse, &C::OnWarehouse},
    {&SOLineObject::TaxCode, &C::OnTaxCode},
    {&SOLineObject::PayerPercentAmount, &C::OnPayerShare},
    {&SOLineObject::PayerShareAmountUsed, &C::OnPayerShare},
};

// 100 for a zero gross amount, else the share of the gross the discount takes.
double DiscountPercentOf(double gross, double discount) {
  // A gross of 1000 with a discount of 150 gives 100 - 850 * 100 / 1000 = 15. Gross and discount
  // must both include tax or both exclude it. The zero case avoids a division by zero.
  return IsZeroAmount(gross) ? 100 : 100 - (gross - discount) * 100 / gross;
}

}  // namespace

// Settles which field counts as the sender, then runs either the line-wide steps or that field's
// own rule. fChanged decides at the end whether the amounts are recalculated; rules set it
// directly or through MarkPriceOrigin.
void TSalesLineCalculation::FieldDrivenRecalculation() {
  fChanged = false;
  TaxRefreshWithChangeDetection();
  // Without a sender the run acts as if the unit price had been entered, with or without tax by
  // the company setting and in the line's own currency. The other prices are then derived from
  // that field.
  if (fSender == nullptr) {
    const bool withTax = fDatabase.GetSalesOrdersUnitPrice() ==
                         TSOSalesOrdersUnitPrice::_ctSalesOrdersUnitPriceWithTax;
    if (IsForeign()) {
      fSender = withTax ? fLine.UnitPriceForeignWithTax() : fLine.UnitPriceForeign();
    } else {
      fSender = withTax ? fLine.UnitPriceWithTax() : fLine.UnitPrice();
    }
  }
  if (fSender != fLine.CurrencyCode()) {
    if (fSender == fLine.Exchange()) {
      fChanged = true;
      // A new rate keeps the price in the line's own currency. On a foreign line, 10 at a rate
      // going from 130 to 140 moves the local price from 1300 to 1400; on a local line the foreign
      // price moves instead.
      if (IsForeign()) {
        LocalPriceFromForeign();
      } else {
        ForeignPriceFromLocal();
      }
      UnitCodePrices(false);
    } else if (fSender == fLine.ItemCode()) {
      ChangeItem();
      fChanged = true;
    } else if (fItem.IsSORentItem()->GetAsBoolean() &&
               (fSender == fLine.RentDays() || fSender == fLine.RentQuantity() ||
                (EditingLineTable() != nullptr && (DiffersFromOldValue(fLine.RentDays()) ||
                                                   DiffersFromOldValue(fLine.RentQuantity()))))) {
      // Three rent days of two pieces give a quantity of 6. The sender then becomes Quantity, so
      // the line-wide branch below handles the new quantity. On a stored row this also happens
      // when another field was the sender but the rent fields differ from their old values.
      Set(fLine.Quantity(), Get(fLine.RentDays()) * Get(fLine.RentQuantity()));
      fSender = fLine.Quantity();
    }
  }
  const bool lineWide = fSender == fLine.InvoiceDate() || fSender == fLine.Quantity() ||
                        fSender == fLine.ItemCode() || fSender == fLine.Customer();
  if (HasItem() && lineWide) {
    // Runs before the package count is capped below, since it rewrites the delivered packages from
    // the delivered quantity. A new customer or date does not alter what was delivered.
    if (fSender == fLine.Quantity() || fSender == fLine.ItemCode()) SyncDeliveredQuantity(false);
    if (UnitCodesInUse()) {
      Set(fLine.NumberOfPackages(), Get(fLine.Quantity()) / EnteredUnitQuantity());
      // Compared by magnitude so that negative lines are capped too: -5 delivered against -3
      // packages becomes -3.
      if (std::fabs(Get(fLine.INItemUNCQuantityDel())) > std::fabs(Get(fLine.NumberOfPackages()))) {
        Set(fLine.INItemUNCQuantityDel(), Get(fLine.NumberOfPackages()));
      }
    }
    LookUpPrice();
    RefreshCostPrice();
    fChanged = true;
  } else {
    for (const SenderRule& rule : kSenderRules) {
      if ((fLine.*rule.field)() == fSender) {
        (this->*rule.actions)();
        break;
      }
    }
  }
  // A change of item code recalculates the amounts even when the code is now empty; other senders
  // need an item on the line.
  if (fChanged && (fSender == fLine.ItemCode() || HasItem())) AmountsStep();
}

// Control number 1 ties delivered to ordered. Otherwise delivered is cut back only when it exceeds
// the order and over-delivery is not allowed: 12 against 10 becomes 10. The rule does not set
// fChanged, so it does not itself trigger the amounts.
void TSalesLineCalculation::OnQuantityDelivered() {
  const double quantity = Get(fLine.Quantity());
  if (fDatabase.GetGeCtrlNumber(kDontEnterDeliveredQuantity) == 1 ||
      (std::fabs(Get(fLine.QuantityDelivered())) > std::fabs(quantity) &&
       fDatabase.GetGeCtrlNumber(kAllowOverDelivery) == 0)) {
    Set(fLine.QuantityDelivered(), quantity);
  }
  Set(fLine.INItemUNCQuantityDel(), Get(fLine.QuantityDelivered()) / EnteredUnitQuantity());
}

// The reverse of OnQuantityDelivered: the delivered packages are entered and the delivered
// quantity is converted from them, after the cap so that both agree.
void TSalesLineCalculation::OnUNCQuantityDelivered() {
  const double packages = Get(fLine.NumberOfPackages());
  if (fDatabase.GetGeCtrlNumber(kDontEnterDeliveredQuantity) == 1 ||
      std::fabs(Get(fLine.INItemUNCQuantityDel())) > std::fabs(packages)) {
    Set(fLine.INItemUNCQuantityDel(), packages);
  }
  Set(fLine.QuantityDelivered(),
      fDatabase.GetInItemUnitCodeQuantity(
          fLine.ItemCode()->GetAsString(), fLine.INItemUnitCode()->GetAsString(),
          fLine.UnitCode()->GetAsString(), Get(fLine.INItemUNCQuantityDel())));
}

void TSalesLineCalculation::OnPackagesOrUnitCode() {
  const bool byUnitCode = fSender == fLine.UnitCode();
  if (UnitCodesInUse()) {
    Set(fLine.Quantity(),
        fDatabase.GetInItemUnitCodeQuantity(
            fLine.ItemCode()->GetAsString(), fLine.INItemUnitCode()->GetAsString(),
            fLine.UnitCode()->GetAsString(), Get(fLine.NumberOfPackages())));
    ItemBasePrice();
  } else if (!byUnitCode && !ZeroField(fLine.NumberOfPackages())) {
    // Without unit codes the item's own UnitQuantity converts: 6 per package times 4 packages
    // gives 24. If that product is zero, the package count becomes the quantity, but only where no
    // quantity stands yet, so an entered one survives.
    const double quantity = Get(fItem.UnitQuantity()) * Get(fLine.NumberOfPackages());
    if (IsNonZeroAmount(quantity)) {
      Set(fLine.Quantity(), quantity);
    } else if (ZeroField(fLine.Quantity())) {
      Set(fLine.Quantity(), Get(fLine.NumberOfPackages()));
    }
  }
  // Needs the new Quantity, against which it caps. After a change of unit it rebuilds the
  // delivered quantity from the delivered packages, as the same count now stands for another
  // amount.
  SyncDeliveredQuantity(byUnitCode);
  LookUpPrice();
  RefreshCostPrice();
  fChanged = true;
}

// At 24 percent tax a discount of 100 becomes 124 with tax, and against a gross of 1000 the
// percent becomes 10.
void TSalesLineCalculation::OnDiscount() {
  fLine.DiscountAmountEntered()->SetAsBoolean(fDatabase.GetGeCtrlNumber(kEnterDiscountAmount) != 0);
  const double discount = Get(fLine.Discount());
  Set(fLine.DiscountWithTax(), discount + discount * Get(fLine.TaxPercent()) / 100);
  Set(fLine.DiscountPercent(), DiscountPercentOf(GrossAmount(false), discount));
  MarkPriceOrigin();
}

void TSalesLineCalculation::OnDiscountWithTax() {
  fLine.DiscountAmountEntered()->SetAsBoolean(fDatabase.GetGeCtrlNumber(kEnterDiscountAmount) != 0);
  const double discountWithTax = Get(fLine.DiscountWithTax());
  Set(fLine.Discount(), discountWithTax / TaxFactor());
  // Measured against the gross with tax, because the discount entered here includes it: 124 of
  // 1240 is again 10 percent.
  Set(fLine.DiscountPercent(), DiscountPercentOf(GrossAmount(true), discountWithTax));
  MarkPriceOrigin();
}

void TSalesLineCalculation::OnDiscountPercent() { MarkPriceOrigin(); }

// The foreign price must be updated before UnitCodePrices, which reads it on a foreign line. The
// same order holds in the other price rules.
void TSalesLineCalculation::OnUnitPrice() {
  Set(fLine.UnitPriceWithTax(), Get(fLine.UnitPrice()) * TaxFactor());
  ForeignPriceFromLocal();
  UnitCodePrices(false);
  MarkPriceOrigin();
}

void TSalesLineCalculation::OnUnitPriceWithTax() {
  Set(fLine.UnitPrice(), Get(fLine.UnitPriceWithTax()) / TaxFactor());
  ForeignPriceFromLocal();
  UnitCodePrices(false);
  MarkPriceOrigin();
}

void TSalesLineCalculation::OnUnitPriceForeign() {
  Set(fLine.UnitPriceForeignWithTax(), Get(fLine.UnitPriceForeign()) * TaxFactor());
  // Done before the conversion, so that the local price is taken from the foreign price as this
  // step leaves it.
  if (IsForeign()) DeductHotelStayFee();
  LocalPriceFromForeign();
  UnitCodePrices(false);
  MarkPriceOrigin();
}

// The price with tax is written again from the divided one. fSender stays the field with tax, so
// MarkPriceOrigin compares that field with its old value.
void TSalesLineCalculation::OnUnitPriceForeignWithTax() {
  Set(fLine.UnitPriceForeign(), Get(fLine.UnitPriceForeignWithTax()) / TaxFactor());
  OnUnitPriceForeign();
}

// Works from the unit-code price back to the unit prices. UnitCodePrices is not called directly,
// as it would write over the price just entered.
void TSalesLineCalculation::OnUNCUnitPrice() {
  Set(fLine.INItemUNCUnitPriceTax(), Get(fLine.INItemUNCUnitPrice()) * TaxFactor());
  PricesFromUnitCodePrice();
  MarkPriceOrigin();
}

void TSalesLineCalculation::OnUNCUnitPriceTax() {
  Set(fLine.INItemUNCUnitPrice(), Get(fLine.INItemUNCUnitPriceTax()) / TaxFactor());
  PricesFromUnitCodePrice();
  MarkPriceOrigin();
}

// The entered price stays and the price per base unit moves: 1200 for a box of 12 is 100 each, and
// for a box of 6 it is 200.
void TSalesLineCalculation::OnPriceUnitCode() {
  PricesFromUnitCodePrice();
  MarkPriceOrigin();
}

// Serves both margin fields; the flag tells which of the two was entered. Even when
// PriceFromMargin leaves the price alone, the other prices are derived from it again.
void TSalesLineCalculation::OnMargin() {
  PriceFromMargin(fSender == fLine.MarginRatioPercent());
  Set(fLine.UnitPriceWithTax(), Get(fLine.UnitPrice()) * TaxFactor());
  ForeignPriceFromLocal();
  UnitCodePrices(false);
  MarkPriceOrigin();
}

// Only the margin depends on the cost here; fChanged is not set by this rule.
void TSalesLineCalculation::OnCostPrice() { Margin(); }

void TSalesLineCalculation::OnWarehouse() {
  RefreshCostPrice();
  RefreshDimensions();
  fChanged = true;
}

void TSalesLineCalculation::OnTaxCode() {
  TaxRefresh(false);
  fChanged = true;
}

void TSalesLineCalculation::OnPayerShare() { fChanged = true; }

}  // namespace brennic
