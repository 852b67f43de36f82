// The kinds of sales-line calculation and the price field a sales user works in.
#pragma once

#include <cstdint>

namespace brennic {

// PERSISTENT ordinals (a sales-line setting stores one).
enum class TCalcLineType : uint8_t {
  _cltBasic, _cltJustLine, _cltConvert, _cltRefreshPrices, _cltRefreshCostPrice,
  _cltRefreshItemBaseFields, _cltSyncHeadLineFields, _cltRefreshTax, _cltvqPosDiscountFix,
  _cltFixLocalAmounts, _cltDiscount
};

enum class TSOSalesOrdersUnitPrice : uint8_t {
  _ctSalesOrdersUnitPriceWithoutTax, _ctSalesOrdersUnitPriceWithTax
};

}  // namespace brennic
