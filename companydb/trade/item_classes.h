// The item classes (an item's ItemClass, TComboBox_ItemClass) the cost services tell apart.
#pragma once

#include <cstdint>

namespace brennic::stock {

// PERSISTENT
inline constexpr int32_t kStockItem = 0, kBOMItem = 4, kExtraFeeItem = 5, kHotelStayFeeItem = 7;

}  // namespace brennic::stock
