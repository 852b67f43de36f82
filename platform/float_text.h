// The run time's float-to-text core shared by Format, FloatToStr and FormatFloat (not a public
// interface of the layer: other layers use those three).
#pragma once

#include <string>

#include "platform/text.h"

namespace brennic {

// A number as decimal digits: value = 0.digits * 10^exponent. Digits carry no trailing zeros;
// empty digits mean zero.
struct FloatDecimal {
  bool negative = false;
  bool nan = false;
  bool infinite = false;
  std::string digits;
  int exponent = 0;
};

// The value rounded to `precision` significant digits (1..17). A double holds about 15 decimal
// digits, so the run time's texts take 15: this is what makes 2.345 (stored as 2.34499999...)
// round to "2.35" at two decimals, as the extended-precision original does.
FloatDecimal ToFloatDecimal(double value, int precision);

// Rounds half away from zero to `decimals` digits after the point, on the decimal digits.
void RoundFloatDecimal(FloatDecimal& number, int decimals);

enum class FloatFormat { General, Exponent, Fixed, Number, Currency };

// The run time's FloatToText: `precision` significant digits; `digits` is the minimum exponent
// digits for General/Exponent and the decimals for Fixed/Number/Currency. Uses FormatSettings.
String FloatToText(double value, FloatFormat format, int precision, int digits);

// "1,234,567" with FormatSettings.ThousandSeparator.
String GroupThousands(const std::string& integerDigits);

}  // namespace brennic
