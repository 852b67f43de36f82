// The views and memo places the vehicle tables' files share. PERSISTENT: the values stand in the
// company's files.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::so {

inline constexpr int32_t kViewDimension1 = 10242;
inline constexpr int32_t kViewVehicles = 9015;
inline constexpr int32_t kViewInspectionTypes = 9022;
inline constexpr int32_t kViewItems = 9216;

// A memo's page, every memo of a row, and the action a memo page is stored with.
inline constexpr int32_t kMemoPage = 0;
inline constexpr int32_t kAllMemos = -1;
inline constexpr int32_t kMemoNoAction =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone);

}  // namespace brennic::so
