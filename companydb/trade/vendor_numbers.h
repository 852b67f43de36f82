// The form vendor numbers are kept in by the purchase and item-vendor rows.
#pragma once

#include <cstdint>

namespace brennic {

// PERSISTENT: a vendor number stands right-aligned in this many characters.
inline constexpr int32_t kVendorWidth = 12;

}  // namespace brennic
