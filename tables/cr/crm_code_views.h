// The look-up view of the classification codes the CRM fields show.
#pragma once

#include <cstdint>

namespace brennic::crm {

// PERSISTENT: the view of the classification codes and its sub-view of the sales-history status.
inline constexpr int32_t kCodeView = 10336;
inline constexpr int32_t kStatusSubView = 33;

}  // namespace brennic::crm
