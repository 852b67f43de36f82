// Whether the unit prices that sales orders show carry VAT.
#pragma once

#include <cstdint>

namespace brennic {

enum class TSOSalesOrdersUnitPrice : uint8_t {
  _ctSalesOrdersUnitPriceWithoutTax,
  _ctSalesOrdersUnitPriceWithTax,
};

}  // namespace brennic
