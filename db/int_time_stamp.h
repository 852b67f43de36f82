// Engine time stamps (seconds since 1970-01-01) as the system's date-time.
#pragma once

#include <cstdint>

#include "platform/datetime.h"

namespace brennic {

// No time-zone conversion. A negative remainder (negative hour, minute or second) raises error
// 10031 "IntTimeStampToDateTime error hour %d min %d sec %d".
TDateTime IntTimeStampToDateTime(int32_t seconds);

}  // namespace brennic
