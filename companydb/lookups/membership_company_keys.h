// The key of the membership companies that both the member history and the sub-group lookups
// search.
#pragma once

#include <cstdint>

namespace brennic::lookups {

// PERSISTENT: the index of the membership-company table by labour union.
inline constexpr int32_t kMembershipCompanyByLabourUnion = 4;

}  // namespace brennic::lookups
