// The item classes as an item's ItemClass field holds them, and the value list that shows them.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::inventory {

// PERSISTENT: TComboBox_ItemClass values.
inline constexpr int32_t kStockItem = static_cast<int32_t>(TComboBox_ItemClass::_cbStockItem);
inline constexpr int32_t kServiceItem = static_cast<int32_t>(TComboBox_ItemClass::_cbServiceItem);
inline constexpr int32_t kBillOfMaterialItem =
    static_cast<int32_t>(TComboBox_ItemClass::_cbBOMItem);
inline constexpr int32_t kHotelStayItem =
    static_cast<int32_t>(TComboBox_ItemClass::_cbHotelStayItem);

// PERSISTENT: the value list of the item classes.
inline constexpr int32_t kItemClassCombo = 31;

}  // namespace brennic::inventory
