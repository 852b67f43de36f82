// The working state of one sales-price resolution, shared by the routine, its rule search and
// its settlement: what came in, the item's fields the rules read, and the outputs written.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqDefaultDatabase;

struct TSalesPriceCall {
  double exchange = 1;  // never 0
  int32_t date = 0;     // packed
  double quantity = 0;
  String salesTaxCode = {};  // of the item
  bool itemDiscountAllowed = false;
  double& unitPrice;
  double& unitPriceWithTax;
  double& discountPerCent;
  TComboBox_PriceFromType result = TComboBox_PriceFromType::_cbItemItSelf;
  bool markUp = false;  // a mark-up rule hit: the settlement prices from cost
};

// The fields of the current item and customer rows the settlement reads.
struct TSalesPriceRows {
  String itemCode = {};
  double itemDiscount = 0;
  double discountQuantity = 0;
  bool discountQuantityIsZero = true;  // by the field's own test
  double maxDiscountAllowed = 0;
  double costPrice = 0;
  double propositionPrice = 0;  // with VAT
  int32_t propositionDateFrom = 0;
  int32_t propositionDateTo = 0;
  double customerDiscount = 0;
};

// The settlement after the rule search: mark-up pricing, the item's and the customer's standing
// discounts against the head's, the item's permission and maximum, and the offer price.
void SettleSalesPrice(TvqDefaultDatabase& database, TSalesPriceCall& call,
                      const TSalesPriceRows& rows, double soHeadDiscount);

}  // namespace brennic
