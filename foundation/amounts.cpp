/*
 * Tests, rounds and scales amounts held as doubles. The zero test goes through Power10, and the
 * equality, greater, not-negative and not-positive tests build on it, while the signed tests
 * compare with kAmountTolerance, so the two tolerances must be kept in step.
 */
#include "foundation/amounts.h"

#include <cmath>
#include <cstdlib>

namespace brennic {

double Power10(int16_t n) {
  const int count = std::abs(static_cast<int>(n));
  double result = 1.0;
  // Each product is stored as a double so that the steps round as the stored tables expect.
  for (int i = 0; i < count && !std::isinf(result); ++i) result = result * 10.0;
  return n < 0 ? 1.0 / result : result;
}

bool IsZeroWithin(int16_t exponent, double x) { return std::fabs(x) < Power10(exponent); }
bool IsZeroAmount(double x) { return IsZeroWithin(-4, x); }
bool IsNonZeroAmount(double x) { return !IsZeroAmount(x); }
bool IsAtLeastCent(double x) { return std::fabs(x) >= kCentLimit; }
bool IsPositiveAmount(double x) { return x > kAmountTolerance; }
bool IsPositiveOrEqualAmount(double x) { return x >= kAmountTolerance; }
bool IsNegativeAmount(double x) { return x <= -kAmountTolerance; }
bool IsBelowZero(double x) { return x < 0; }
bool IsNotNegativeAmount(double x) { return IsPositiveOrEqualAmount(x) || IsZeroAmount(x); }
bool IsNotPositiveAmount(double x) { return IsNegativeAmount(x) || IsZeroAmount(x); }
bool AmountsEqual(double a, double b) { return IsZeroAmount(a - b); }
bool IsAmountGreater(double a, double b) { return a > b && !AmountsEqual(a, b); }
bool FloatInRange(double x, double low, double high) { return low <= x && x <= high; }

double RoundToDecimals(int16_t decimals, double x) {
  const long double scaled =
      static_cast<long double>(Power10(decimals)) * std::fabs(static_cast<long double>(x));
  // With decimals -2, 1250 scales to 12.5, truncates to 13 after the addition and returns as 1300.
  const long double r = std::trunc(scaled + 0.500001L) *
                        static_cast<long double>(Power10(static_cast<int16_t>(-decimals)));
  const double result = static_cast<double>(r);
  return x < 0 ? -result : result;
}

void AddToFloat(double& x, double d) { x = x + d; }
void SubtractFromFloat(double& x, double d) { x = x - d; }

bool IsBitSet(uint32_t value, int bit) {
  // The mask keeps the shift within 0 to 31, since shifting by 32 or more is undefined; bit 33
  // tests bit 1.
  return ((value >> (static_cast<unsigned>(bit) & 31u)) & 1u) != 0;
}

}  // namespace brennic
