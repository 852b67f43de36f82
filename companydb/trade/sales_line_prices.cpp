// The sales line's price conversions, delivered quantity, sign change, price origin and margin.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/trade/sales_line_calculation.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_functions.h"
#include "records/base/base_raw_line_table.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {
namespace {

constexpr int32_t kBackOrderZeroDelivered = 24649;  // SO-BACKORDERDEFAULTZEROINQUANTDEL
constexpr int32_t kDepositItemCode = 26283;         // SO-DEPOSITITEMCODE
constexpr int32_t kBackOrder = 1;                   // head SalesType
constexpr int32_t kSoLineChange = 9;                // _cbSoLineChange

}  // namespace

void TSalesLineCalculation::ForeignPriceFromLocal() {
  // A rate of 0 is read as 1, as everywhere else, so that no price becomes infinite.
  const double exchange = ZeroField(fLine.Exchange()) ? 1 : Get(fLine.Exchange());
  Set(fLine.UnitPriceForeign(), Get(fLine.UnitPrice()) / exchange);
  // Reads back the foreign price written just above, so the two lines cannot change places.
  Set(fLine.UnitPriceForeignWithTax(), Get(fLine.UnitPriceForeign()) * TaxFactor());
}

void TSalesLineCalculation::LocalPriceFromForeign() {
  Set(fLine.UnitPrice(), Get(fLine.Exchange()) * Get(fLine.UnitPriceForeign()));
  Set(fLine.UnitPriceWithTax(), Get(fLine.UnitPrice()) * TaxFactor());
}

String TSalesLineCalculation::PriceUnitCode() const {
  TvqField* priceUnit = fLine.INItemPriceUnitCode();
  // Filled by the field's own test: a definition may hold it as a number.
  const bool filled = priceUnit->IsNumber() ? !ZeroField(priceUnit)
                                            : !Trim(priceUnit->GetAsString()).empty();
  return filled ? priceUnit->GetAsString() : fLine.UnitCode()->GetAsString();
}

// With a ratio of 1.1, a unit of 12 and a price of 100, the unit-code price becomes 1320. Without
// unit codes both factors are 1 and the prices are plain copies. A foreign line takes its foreign
// prices, so these must be current before the call.
void TSalesLineCalculation::UnitCodePrices(bool cascade) {
  double ratio = 1;
  double quantity = 1;
  if (UnitCodesInUse()) {
    const String itemCode = fLine.ItemCode()->GetAsString();
    const String unit = PriceUnitCode();
    ratio = fDatabase.GetInItemUnitCodeUnitPriceRatio(itemCode, unit);
    quantity = fDatabase.GetInItemUnitCodeQuantity(itemCode, fLine.INItemUnitCode()->GetAsString(),
                                                   unit, 1);
  }
  const bool foreign = IsForeign();
  Set(fLine.INItemUNCUnitPrice(),
      ratio * quantity * Get(foreign ? fLine.UnitPriceForeign() : fLine.UnitPrice()));
  Set(fLine.INItemUNCUnitPriceTax(),
      ratio * quantity *
          Get(foreign ? fLine.UnitPriceForeignWithTax() : fLine.UnitPriceWithTax()));
  // Carries the ratio back into the unit price: 1320 / 12 makes it 110. Repeating the call with
  // cascade would apply the ratio again, which is why callers that start from an entered price
  // pass false.
  if (cascade && ratio != 1) PricesFromUnitCodePrice();
}

// Divides by the unit's quantity but not by the price ratio, so a ratio contained in the unit-code
// price stays in the unit price.
void TSalesLineCalculation::PricesFromUnitCodePrice() {
  double quantity = 1;
  if (UnitCodesInUse()) {
    quantity = fDatabase.GetInItemUnitCodeQuantity(
        fLine.ItemCode()->GetAsString(), fLine.INItemUnitCode()->GetAsString(), PriceUnitCode(), 1);
  }
  const double price = Get(fLine.INItemUNCUnitPrice()) / quantity;
  const double priceWithTax = Get(fLine.INItemUNCUnitPriceTax()) / quantity;
  // The unit-code price is in the line's currency, so it goes to that currency's fields first and
  // the other pair is converted from them.
  if (IsForeign()) {
    Set(fLine.UnitPriceForeign(), price);
    Set(fLine.UnitPriceForeignWithTax(), priceWithTax);
    LocalPriceFromForeign();
  } else {
    Set(fLine.UnitPrice(), price);
    Set(fLine.UnitPriceWithTax(), priceWithTax);
    ForeignPriceFromLocal();
  }
}

// Solves Margin's formula for the unit price, holding cost, quantity and discount amount fixed.
// With no quantity there is nothing to divide by and the price stays.
void TSalesLineCalculation::PriceFromMargin(bool fromPercent) {
  if (ZeroField(fLine.Quantity())) return;
  const double quantity = Get(fLine.Quantity());
  const double cost = Get(fLine.CostPrice()) * quantity;
  const double discount = Get(fLine.Discount());
  if (fromPercent) {
    const double p = Get(fLine.MarginRatioPercent());
    // No finite price gives a margin of 100 percent on a cost, and the divisor would be zero, so
    // the price is left as it is.
    if (IsZeroAmount(quantity * (p - 100))) return;
    // Cost 60, quantity 2, discount 10 and margin 40 percent give (1000 + 12000 - 400) / 120 =
    // 105. Check: 210 - 10 is net 200, less cost 120 leaves 80, which is 40 percent.
    Set(fLine.UnitPrice(),
        (100 * discount + 100 * cost - p * discount) / (quantity * (100 - p)));
  } else {
    Set(fLine.UnitPrice(), (discount + cost + Get(fLine.MarginRatio())) / quantity);
  }
}

// Order matters: delivered is first rebuilt from packages if asked, then capped at the quantity,
// then possibly reset by a changed quantity; the delivered packages are derived last, from the
// final figure.
void TSalesLineCalculation::SyncDeliveredQuantity(bool fromUnitCode) {
  const double q = EnteredUnitQuantity();
  const double quantity = Get(fLine.Quantity());
  if (fDatabase.GetGeCtrlNumber(kDontEnterDeliveredQuantity) == 1) {
    Set(fLine.QuantityDelivered(), quantity);
  } else {
    if (fromUnitCode) Set(fLine.QuantityDelivered(), Get(fLine.INItemUNCQuantityDel()) * q);
    if (std::fabs(Get(fLine.QuantityDelivered())) > std::fabs(quantity)) {
      Set(fLine.QuantityDelivered(), quantity);
    }
    // With no stored row being edited the quantity counts as changed, so a new line gets its
    // starting delivered quantity here. A figure entered earlier is replaced by the full quantity
    // or by 0.
    if (!fromUnitCode && fOldvalueCheck && DiffersFromOldValue(fLine.Quantity())) {
      const bool depositItem =
          fHead.SalesType()->GetAsInteger() == kBackOrder &&
          CompareTextIcelandic(fLine.ItemCode()->GetAsString(),
                               fDatabase.GetGeCtrlString(kDepositItemCode)) == 0;
      // The deposit item on a back order counts as fully delivered even where the control number
      // makes other lines start at 0.
      const bool takeQuantity =
          fDatabase.GetGeCtrlNumber(kBackOrderZeroDelivered) == 0 || depositItem;
      Set(fLine.QuantityDelivered(), takeQuantity ? quantity : 0);
    }
  }
  Set(fLine.INItemUNCQuantityDel(), Get(fLine.QuantityDelivered()) / q);
  // An item without a weight leaves the line's NetWeight as it stands.
  if (IsNonZeroAmount(Get(fItem.NetWeight()))) {
    Set(fLine.NetWeight(), quantity * Get(fItem.NetWeight()));
  }
}

// Flips the stored figures without recalculating, so a second run restores the first signs.
void TSalesLineCalculation::ChangeSign() {
  for (TvqField* field :
       {fLine.NetWeight(), fLine.NetAmount(), fLine.UnitVolume(), fLine.NetAmountWithTax(),
        fLine.BruttoAmount(), fLine.BruttoAmountWithTax(), fLine.BruttoCurAmount(),
        fLine.Discount(), fLine.DiscountRoundOff(), fLine.DiscountWithTax(),
        fLine.INItemUNCQuantityDel(), fLine.QuantityDelivered(), fLine.Tax(), fLine.TaxRoundOff(),
        fLine.CurTaxRoundOff(), fLine.TaxOnDiscount(), fLine.MarginRatioPercent(),
        fLine.MarginRatio(), fLine.NumberOfPackages(), fLine.NetCurAmount(), fLine.CurDiscount(),
        fLine.CurTaxAmount(), fLine.SelfAmountShare()}) {
    Set(field, -Get(field));
  }
  // PayerPercentAmount changes sign only while PayerShareAmountUsed is set.
  if (fLine.PayerShareAmountUsed()->GetAsBoolean()) {
    Set(fLine.PayerPercentAmount(), -Get(fLine.PayerPercentAmount()));
  }
}

// The origin is rewritten only when the sender differs from the stored row; entering the same
// value again keeps it. The amounts are requested in either case.
void TSalesLineCalculation::MarkPriceOrigin() {
  if (EditingLineTable() != nullptr && fSender != nullptr && DiffersFromOldValue(fSender)) {
    fLine.PriceOrigin()->SetAsInteger(kSoLineChange);
  }
  fChanged = true;
}

void TSalesLineCalculation::Margin() {
  const double net = Get(fLine.NetAmount());
  Set(fLine.MarginRatio(), net - Get(fLine.CostPrice()) * Get(fLine.Quantity()));
  // Dividing by the magnitude keeps the margin's sign: net -200 with margin -80 gives -40, not 40.
  // A zero net amount gives 0 instead of a division by zero.
  Set(fLine.MarginRatioPercent(),
      ZeroField(fLine.NetAmount()) ? 0 : Get(fLine.MarginRatio()) * 100 / std::fabs(net));
}

}  // namespace brennic
