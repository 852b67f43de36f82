// A received document's figure that is zero but for rounding noise.
#pragma once

#include <cmath>

namespace brennic {

inline bool IsZero(double value) { return std::fabs(value) <= 1e-12; }

}  // namespace brennic
