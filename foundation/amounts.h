// Amounts: 64-bit floats tested only through these predicates, with the tolerance 0.0001, and
// rounded half away from zero. Never compare an amount with 0 or with another amount directly.
#pragma once

#include <cstdint>

namespace brennic {

// The tolerance is compared as a 64-bit value, so that an amount of exactly 0.0001 is neither
// zero nor above the tolerance (it is "positive or equal").
constexpr double kAmountTolerance = 0.0001;
constexpr double kCentLimit = 0.01;

// 1 multiplied by 10 |n| times (each product a double); the reciprocal of that for negative n.
double Power10(int16_t n);

// Comparisons with NaN are false.
bool IsZeroWithin(int16_t exponent, double x);  // |x| < 10^exponent
bool IsZeroAmount(double x);                    // |x| < 0.0001
bool IsNonZeroAmount(double x);
bool IsAtLeastCent(double x);            // |x| >= 0.01
bool IsPositiveAmount(double x);         // x > 0.0001
bool IsPositiveOrEqualAmount(double x);  // x >= 0.0001
bool IsNegativeAmount(double x);         // x <= -0.0001
bool IsBelowZero(double x);              // x < 0, no tolerance
bool IsNotNegativeAmount(double x);
bool IsNotPositiveAmount(double x);
bool AmountsEqual(double a, double b);
bool IsAmountGreater(double a, double b);              // a > b and not AmountsEqual
bool FloatInRange(double x, double low, double high);  // low <= x <= high, no tolerance

// Int(10^d * |x| + 0.500001) * 10^-d in extended precision, with the sign of x: half away from
// zero with a small upward bias, so that 2.345 becomes 2.35 although 234.5 is not exact in binary.
double RoundToDecimals(int16_t decimals, double x);

void AddToFloat(double& x, double d);
void SubtractFromFloat(double& x, double d);

// Bit (bit mod 32) of value.
bool IsBitSet(uint32_t value, int bit);

}  // namespace brennic
