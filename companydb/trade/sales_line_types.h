// The kinds of sales-line calculation; the price field a sales user works in comes with them.
#pragma once

#include <cstdint>

#include "companydb/trade/sales_orders_unit_price.h"

namespace brennic {

// PERSISTENT ordinals (a sales-line setting stores one).
enum class TCalcLineType : uint8_t {
  _cltBasic, _cltJustLine, _cltConvert, _cltRefreshPrices, _cltRefreshCostPrice,
  _cltRefreshItemBaseFields, _cltSyncHeadLineFields, _cltRefreshTax, _cltvqPosDiscountFix,
  _cltFixLocalAmounts, _cltDiscount
};

}  // namespace brennic
