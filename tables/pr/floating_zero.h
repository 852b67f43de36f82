// The payroll catch-share tables count a floating-point value as zero when its absolute value is
// at most 1e-12 (not the amount tolerance: a quantity or percentage of 0.00001 is given).
#pragma once

#include <cmath>

namespace brennic {

inline bool IsFloatingZero(double value) { return std::fabs(value) <= 1e-12; }

}  // namespace brennic
