// Below this the variation level counts a quantity as zero.
#pragma once

namespace brennic {

constexpr double kVariationQuantityEpsilon = 0.0001;

}  // namespace brennic
