// The settlement of a sales-price resolution. A special price keeps its price and gets no
// discount; a price discount escapes the standing discounts and the maximum only under control
// number 170; the offer price competes with every outcome.
#include "companydb/default_database.h"
#include "companydb/trade/sales_price_call.h"
#include "foundation/amounts.h"
#include "foundation/business_rules.h"

namespace brennic {
namespace {

using PF = TComboBox_PriceFromType;

constexpr int32_t kUseDiscountTableIfExists = 170;  // IN-USEDISCOUNTTABLEIFEXISTS

int32_t Code(PF result) { return static_cast<int32_t>(result); }

bool Exceeds(double percent, double other) { return IsPositiveAmount(percent - other); }

void PriceFromCost(TvqDefaultDatabase& database, TSalesPriceCall& call,
                   const TSalesPriceRows& rows) {
  const double cost = database.CostPriceByMethod(rows.itemCode, u"BG1", 0, call.quantity,
                                                 rows.costPrice, false, call.date, nullptr);
  // For a mark-up rule discountPerCent holds the mark-up: a cost of 50 with 20 gives 60. It is
  // cleared below, once used, so that it is not also taken off as a discount.
  call.unitPrice = cost * (1 + call.discountPerCent / 100);
  call.unitPriceWithTax = database.ItemUnitPriceWithTax(call.unitPrice, call.salesTaxCode, call.date);
  call.discountPerCent = 0;
}

void StandingDiscounts(TSalesPriceCall& call, const TSalesPriceRows& rows, double soHeadDiscount) {
  double& discount = call.discountPerCent;
  if (Exceeds(rows.itemDiscount, discount) && call.quantity >= rows.discountQuantity) {
    discount = rows.itemDiscount;
    call.result = PF::_cbItemDiscount;
  } else if (!rows.discountQuantityIsZero && call.quantity < rows.discountQuantity) {
    // Below the item's discount quantity a discount found earlier is dropped too. With a quantity
    // limit of 5, a sale of 3 starts again from 0 before the customer's discount is considered.
    discount = 0;
    call.result = PF::_cbItemItSelf;
  }
  if (!Exceeds(rows.customerDiscount, discount)) return;
  // Kept as the suite has it: with a head discount below the customer's (0 included) the
  // customer's own discount never applies.
  if (Exceeds(rows.customerDiscount, soHeadDiscount)) {
    // With a customer discount of 10 and a head discount of 5 the line gets 5; with a head
    // discount of 12 it gets the customer's 10.
    discount = soHeadDiscount;
    call.result = PF::_cbSoHeadDisNotCustomers;
  } else {
    discount = rows.customerDiscount;
    call.result = PF::_cbCustomerDiscount;
  }
}

bool OfferApplies(const TSalesPriceCall& call, const TSalesPriceRows& rows) {
  // The end date is exclusive and the start date inclusive. A start of 0 means no lower limit,
  // while an end of 0 rules the offer out for any positive date.
  return IsNonZeroAmount(rows.propositionPrice) && rows.propositionDateTo > call.date &&
         (rows.propositionDateFrom == 0 || rows.propositionDateFrom <= call.date);
}

void OfferPrice(TvqDefaultDatabase& database, TSalesPriceCall& call, const TSalesPriceRows& rows) {
  if (!OfferApplies(call, rows)) return;
  const bool standing = call.result == PF::_cbItemDiscount ||
                        call.result == PF::_cbCustomerDiscount ||
                        call.result == PF::_cbSoHeadDisNotCustomers;
  // An outcome from a standing discount gives way to the offer without a comparison. Any other
  // must be dearer: 121 less 10 percent is 108.90, so an offer of 105 wins and one of 110 does
  // not.
  if (!standing &&
      !(database.AmountWithDiscount(call.unitPriceWithTax, call.discountPerCent) >
        rows.propositionPrice)) {
    return;
  }
  call.unitPriceWithTax = rows.propositionPrice;
  call.unitPrice =
      database.ItemUnitPrice(rows.propositionPrice, call.salesTaxCode, call.date);
  call.discountPerCent = 0;
  call.result = PF::_cbItemProposition;
}

}  // namespace

void SettleSalesPrice(TvqDefaultDatabase& database, TSalesPriceCall& call,
                      const TSalesPriceRows& rows, double soHeadDiscount) {
  // Mark-up prices skip the standing discounts, the item's permission and the maximum, leaving
  // only the offer to compete.
  if (call.markUp) {
    PriceFromCost(database, call, rows);
    OfferPrice(database, call, rows);
    return;
  }
  // This is decided before StandingDiscounts runs, because that step may replace the origin being
  // tested.
  const bool ruleKeepsDiscount =
      PriceOriginSkipsDiscount(Code(call.result)) ||
      (database.GetGeCtrlNumber(kUseDiscountTableIfExists) != 0 &&
       PriceOriginIsDiscount(Code(call.result)));
  if (!ruleKeepsDiscount) StandingDiscounts(call, rows, soHeadDiscount);
  if (!call.itemDiscountAllowed) {
    call.discountPerCent = 0;
    // A maximum of 0 means no limit; with a maximum of 15, a discount of 25 is cut to 15.
    if (call.result != PF::_cbSpecial) call.result = PF::_cbItemNoDiscountAllowed;
  } else if (!ruleKeepsDiscount && Exceeds(call.discountPerCent, rows.maxDiscountAllowed) &&
             IsNonZeroAmount(rows.maxDiscountAllowed)) {
    call.discountPerCent = rows.maxDiscountAllowed;
    call.result = PF::_cbItemMaxAllowed;
  }
  if (PriceOriginSkipsDiscount(Code(call.result))) call.discountPerCent = 0;
  // The offer comes last because it is compared with the price after the final discount.
  OfferPrice(database, call, rows);
}

}  // namespace brennic
