// The company settings that more than one inventory table reads.
#pragma once

#include <cstdint>

namespace brennic::inventory {

// PERSISTENT: control numbers.
inline constexpr int32_t kInventoryHandling = 109;         // "IN-INVENTORYHANDLING"
inline constexpr int32_t kBatchUseOnlyInPurchase = 24645;  // "IN-BATCHUSEONLYINPURCHASEINGGOODS"
inline constexpr int32_t kUseLocation = 25788;
// PERSISTENT: the control strings from this number on caption the options of a bill.
inline constexpr int32_t kOptionCaptionBase = 20688;

}  // namespace brennic::inventory
