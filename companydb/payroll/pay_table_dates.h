// The dates the pay-table services search with.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// PERSISTENT: the largest 32-bit integer, the search date that stands for no limit and selects
// the newest version of a pay table.
inline constexpr uint32_t kNoDateLimit = 2147483647;

// The date as the pay-table messages show it: empty for kNoDateLimit.
String PayTableDateText(uint32_t date);

}  // namespace brennic
