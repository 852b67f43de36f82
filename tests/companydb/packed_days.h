// A day as the packed date the date fields and services take: Day as it is packed, P as the
// integer a field holds.
#pragma once

#include <cstdint>

#include "foundation/packed_dates.h"

namespace brennic::test {

constexpr uint32_t Day(int year, int month, int day) { return PackDateRec(year, month, day); }
inline int32_t P(int year, int month, int day) {
  return static_cast<int32_t>(PackDateRec(year, month, day));
}

}  // namespace brennic::test
