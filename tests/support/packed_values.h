// Short builders for tables of date and time cases: packed dates and times, and date-times.
#pragma once

#include <cstdint>

#include "foundation/packed_dates.h"
#include "platform/datetime.h"

namespace brennic::test_support {

constexpr uint32_t D(int year, int month, int day) { return PackDateRec(year, month, day); }
constexpr uint32_t T(int hour, int min, int sec, int hSec = 0) {
  return PackTimeRec(hour, min, sec, hSec);
}
inline TDateTime At(int year, int month, int day, int hour = 0, int min = 0, int sec = 0,
                    int ms = 0) {
  return EncodeDate(year, month, day) + EncodeTime(hour, min, sec, ms);
}

}  // namespace brennic::test_support
