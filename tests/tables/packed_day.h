// A day as the tables store dates, packed from its year, month and day.
#pragma once

#include <cstdint>

#include "foundation/packed_dates.h"

namespace brennic::test {

constexpr uint32_t Day(int year, int month, int day) { return PackDateRec(year, month, day); }

}  // namespace brennic::test
