// The days of the booking tests' hotel bookings, all in January 2016.
#pragma once

#include "platform/datetime.h"

namespace brennic::test {

inline TDateTime January(int day, int hour = 0) {
  return EncodeDate(2016, 1, day) + EncodeTime(hour, 0, 0, 0);
}

}  // namespace brennic::test
