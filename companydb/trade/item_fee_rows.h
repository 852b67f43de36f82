// The customs-tariff reads of the item fee services: the item's fee fields, the fee codes and the
// rate rows of a customs code, all through the database's shared lookup tables.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

namespace fees {

struct ItemFeeFields {
  int32_t itemClass = 0;
  String extraFeeItemCode, importCode;
  double unitPrice1 = 0, netWeight = 0, liters = 0, alcoholPercent = 0;
  int32_t customPPCode = 0, customPLCode = 0;
  double customPPWeight = 0, customPLWeight = 0;
};

// The item's fields (ItemCodeExists positions the items table); false for no item.
bool ReadItem(TvqDefaultDatabase& database, const String& itemCode, ItemFeeFields& item);

struct FeeCode {
  int32_t gjaldstofn = 0;
  int32_t paymentType = 0;
  bool IsFee() const { return gjaldstofn >= 3 && gjaldstofn <= 5; }
};
// False when the code is no fee code.
bool FindFeeCode(TvqDefaultDatabase& database, const String& code, FeeCode& feeCode);

struct RateRow {
  String custCode;
  double rateAmount = 0;
};
// Each rate row of the customs code in key order until visit answers false.
void ForEachRateRow(TvqDefaultDatabase& database, const String& customsCode,
                    const std::function<bool(const RateRow&)>& visit);

}  // namespace fees
}  // namespace brennic
