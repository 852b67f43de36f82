// The default images of actions: indexes into the application's shared image lists.
#pragma once

#include <cstdint>

namespace brennic {

// The default image of an action id, -1 for an id without one.
int32_t ActionImageIndex(int32_t actionId);
// The picture of an action type (a TvqActionType ordinal) in the large list, or with large false
// the same picture in the small list (76 lower); the group's alternate picture with alternate.
// -1 for any other value.
int32_t ActionTypeImageIndex(int32_t actionType, bool alternate, bool large);

}  // namespace brennic
