#include "foundation/amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brennic {
namespace {

TEST(AmountPredicates, ToleranceBoundaries) {
  struct Case {
    double x;
    bool zero, positive, positiveOrEqual, negative, notNegative, notPositive, atLeastCent;
  } cases[] = {
      //  x             zero   pos    pos=   neg    !neg   !pos   cent
      {0.0, true, false, false, false, true, true, false},
      {0.0001, false, false, true, false, true, false, false},
      {0.00009999, true, false, false, false, true, true, false},
      {0.00010001, false, true, true, false, true, false, false},
      {-0.0001, false, false, false, true, false, true, false},
      {-0.00009999, true, false, false, false, true, true, false},
      {0.01, false, true, true, false, true, false, true},
      {-0.01, false, false, false, true, false, true, true},
      {0.0099999, false, true, true, false, true, false, false},
      {-1234.5, false, false, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(IsZeroAmount(c.x), c.zero);
    EXPECT_EQ(IsNonZeroAmount(c.x), !c.zero);
    EXPECT_EQ(IsPositiveAmount(c.x), c.positive);
    EXPECT_EQ(IsPositiveOrEqualAmount(c.x), c.positiveOrEqual);
    EXPECT_EQ(IsNegativeAmount(c.x), c.negative);
    EXPECT_EQ(IsNotNegativeAmount(c.x), c.notNegative);
    EXPECT_EQ(IsNotPositiveAmount(c.x), c.notPositive);
    EXPECT_EQ(IsAtLeastCent(c.x), c.atLeastCent);
  }
}

TEST(AmountPredicates, ComparisonsWithNaNAreFalse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(IsZeroAmount(nan));
  EXPECT_FALSE(IsPositiveAmount(nan));
  EXPECT_FALSE(IsNegativeAmount(nan));
  EXPECT_FALSE(IsBelowZero(nan));
  EXPECT_FALSE(AmountsEqual(nan, nan));
  EXPECT_FALSE(IsAmountGreater(nan, 0));
  EXPECT_FALSE(FloatInRange(nan, -1, 1));
}

TEST(AmountPredicates, EqualityAndOrderUseTheTolerance) {
  EXPECT_TRUE(AmountsEqual(1.00005, 1.0));
  EXPECT_FALSE(IsAmountGreater(1.00005, 1.0));
  EXPECT_TRUE(IsAmountGreater(1.0002, 1.0));
  EXPECT_FALSE(IsAmountGreater(1.0, 1.0002));
  // Amounts built by summing tenths are not exact in binary but are equal as amounts.
  double sum = 0;
  for (int i = 0; i < 10; ++i) AddToFloat(sum, 0.1);
  EXPECT_NE(sum, 1.0);
  EXPECT_TRUE(AmountsEqual(sum, 1.0));
  SubtractFromFloat(sum, 1.0);
  EXPECT_TRUE(IsZeroAmount(sum));
  EXPECT_TRUE(IsBelowZero(-1e-12));  // without tolerance
  EXPECT_TRUE(FloatInRange(5, 5, 5));
  EXPECT_FALSE(FloatInRange(5.0000001, 1, 5));
}

TEST(Power10, ExactStepsAndReciprocals) {
  EXPECT_EQ(Power10(0), 1.0);
  EXPECT_EQ(Power10(2), 100.0);
  EXPECT_EQ(Power10(15), 1e15);
  EXPECT_EQ(Power10(-4), 1.0 / 10000.0);
  EXPECT_TRUE(std::isinf(Power10(400)));
  EXPECT_EQ(Power10(-400), 0.0);
  EXPECT_TRUE(IsZeroWithin(-2, 0.009));
  EXPECT_FALSE(IsZeroWithin(-2, 0.01));
  EXPECT_TRUE(IsZeroWithin(0, -0.5));
}

TEST(RoundToDecimals, HalfAwayFromZero) {
  struct Case {
    int16_t decimals;
    double x, expected;
  } cases[] = {
      {2, 2.345, 2.35},    {2, -2.345, -2.35}, {2, 1.005, 1.01}, {0, 0.5, 1.0},
      {0, 1.5, 2.0},       {0, 2.5, 3.0},      {0, -2.5, -3.0},  {2, 0.004, 0.0},
      {2, 2.3449, 2.34},   {3, 1.0005, 1.001}, {1, 0.05, 0.1},   {2, 1234567.891, 1234567.89},
      {0, 0.4999989, 0.0}, {-2, 1250, 1300},   {2, 0.0, 0.0},    {4, 0.00005, 0.0001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " to " << c.decimals);
    EXPECT_DOUBLE_EQ(RoundToDecimals(c.decimals, c.x), c.expected);
  }
  EXPECT_EQ(RoundToDecimals(2, 2.345), 2.35);  // the stored double itself, not only nearly
}

TEST(IsBitSet, BitTakenModulo32) {
  EXPECT_TRUE(IsBitSet(1, 0));
  EXPECT_FALSE(IsBitSet(1, 1));
  EXPECT_TRUE(IsBitSet(0x80000000u, 31));
  EXPECT_TRUE(IsBitSet(2, 33));
  EXPECT_FALSE(IsBitSet(2, 32));
}

}  // namespace
}  // namespace brennic
