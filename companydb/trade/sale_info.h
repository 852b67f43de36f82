// What one item has sold: the caller names the item, the customer and the date; the sales-history
// members of the company database fill the quantities of the month and of the last 3, 12 and 36
// months, in total and to that customer, with the latest sale.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

struct TvqSaleInfo {
  String iCustomer;
  String iItemCode;
  int32_t iDate = 0;  // packed
  uint8_t iType = 0;
  double vCustLastPrice = 0;
  int32_t vCustLastDate = 0;  // packed
  double vCustLast = 0;
  double vCustMonth = 0, vCust3Month = 0, vCust12Month = 0, vCust36Month = 0;
  double vItemLastPrice = 0;
  int32_t vItemLastDate = 0;  // packed
  double vItemLast = 0;
  double vItemMonth = 0, vItem3Month = 0, vItem12Month = 0, vItem36Month = 0;
};

}  // namespace brennic
