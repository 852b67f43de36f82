/*
 * Checks the conversions between numbers and UTF-16 text in both directions: integers in decimal
 * and hex, floats in their general form or by a picture, and the strict parsers that read them
 * back. Most tests walk a local table of inputs and add the input to a failure, so one run reports
 * every wrong row. Parsing is tested in three styles: a bool with an out value, a default, and an
 * exception whose message quotes the input. All but one of the float tests expect a point for
 * decimals; the separator test changes that through shared format settings, under a guard.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/exception.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

TEST(IntText, IntToStrAndIntToHex) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-123), u"-123");
  EXPECT_EQ(IntToStr(INT64_MIN), u"-9223372036854775808");
  // The second argument is a least width, not a limit: 255 is padded to four digits, while 0x1234
  // keeps its four digits at width 2.
  EXPECT_EQ(IntToHex(255, 4), u"00FF");
  EXPECT_EQ(IntToHex(0x1234, 2), u"1234");
  // A negative value is written as its 64-bit two's complement, so -1 gives sixteen F digits
  // whatever the width.
  EXPECT_EQ(IntToHex(-1, 2), u"FFFFFFFFFFFFFFFF");
}

TEST(IntText, StrToIntAcceptsOnlySignAndDigits) {
  struct Case {
    const char16_t* text;
    // nullopt marks a text the parser must refuse. A row can differ by width: 2147483648 is one
    // past the 32-bit maximum but a plain 64-bit value.
    std::optional<int64_t> as32;
    std::optional<int64_t> as64;
  } cases[] = {
      {u"0", 0, 0},
      {u"+17", 17, 17},
      {u"-17", -17, -17},
      {u"007", 7, 7},
      {u"2147483647", 2147483647, 2147483647},
      {u"-2147483648", -2147483648LL, -2147483648LL},
      {u"2147483648", std::nullopt, 2147483648LL},
      {u"9223372036854775807", std::nullopt, INT64_MAX},
      {u"-9223372036854775808", std::nullopt, INT64_MIN},
      {u"9223372036854775808", std::nullopt, std::nullopt},
      {u"", std::nullopt, std::nullopt},
      {u"-", std::nullopt, std::nullopt},
      {u" 1", std::nullopt, std::nullopt},
      {u"1 ", std::nullopt, std::nullopt},
      {u"$FF", std::nullopt, std::nullopt},
      {u"0x10", std::nullopt, std::nullopt},
      {u"1.0", std::nullopt, std::nullopt},
      {u"+-1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    int32_t v32 = 99;
    int64_t v64 = 99;
    EXPECT_EQ(TryStrToInt(c.text, v32), c.as32.has_value()) << ToUtf8(c.text);
    if (c.as32) {
      EXPECT_EQ(v32, *c.as32);
    }
    EXPECT_EQ(TryStrToInt64(c.text, v64), c.as64.has_value()) << ToUtf8(c.text);
    if (c.as64) {
      EXPECT_EQ(v64, *c.as64);
    }
    // No row parses to -9, so getting it back can only mean that the default was used.
    EXPECT_EQ(StrToIntDef(c.text, -9), c.as32 ? *c.as32 : -9);
  }
}

TEST(IntText, StrToIntThrowsWithTheRunTimeMessage) {
  try {
    StrToInt(u"12a");
    // Reached only if StrToInt returned. An exception of another type is not caught here and fails
    // the test through the framework.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'12a' is not a valid integer value");
  }
  // A number too large for 64 bits is a conversion error as well; it is neither wrapped nor
  // clamped.
  EXPECT_THROW(StrToInt64(u"99999999999999999999"), EConvertError);
}

TEST(FloatText, FloatToStrUsesFifteenDigitsAndTheGeneralForm) {
  struct Case {
    double value;
    const char16_t* expected;
  } cases[] = {
      {0, u"0"},
      {1.5, u"1.5"},
      {-1.5, u"-1.5"},
      {0.1 + 0.2, u"0.3"},
      {1.0 / 3, u"0.333333333333333"},
      {100, u"100"},
      {1e14, u"100000000000000"},
      {1e15, u"1E15"},
      {123456789012345678.0, u"1.23456789012346E17"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {-1.25e-7, u"-1.25E-7"},
      {999999999999999.9, u"1E15"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(FloatToStr(c.value)), ToUtf8(c.expected));
}

// Semicolons part the picture into positive, negative and zero sections. The zero section is
// chosen after rounding, so 0.001 under 0.00 prints "zero". An empty negative section falls back
// on the first one with a minus sign, and an empty picture gives the general form.
TEST(FloatText, FormatFloatPictures) {
  struct Case {
    // In a picture 0 forces a digit and # shows one only if needed: 0.5 under #.## is ".5". Quoted
    // text, in either kind of quotes, is copied as it stands.
    const char16_t* format;
    double value;
    // Exact halves round away from zero: 0.125 gives 0.13 and -2.5 gives -3. A result that rounds
    // to zero loses its minus sign, and a mantissa that rounds up to ten moves the exponent: 9.96
    // becomes 1.0E+1.
    const char16_t* expected;
  } cases[] = {
      {u"#,##0.00", 1234567.891, u"1,234,567.89"},
      {u"#,##0.00", 0, u"0.00"},
      {u"#,##0.00", -1234.5, u"-1,234.50"},
      {u"0.00", 2.345, u"2.35"},
      {u"0.00", 0.125, u"0.13"},
      {u"0", -2.5, u"-3"},
      {u"0", 0.4, u"0"},
      {u"0", -0.4, u"0"},
      {u"#,##0", 999.5, u"1,000"},
      {u"#,##0", 12, u"12"},
      {u"0.####", 1.5, u"1.5"},
      {u"0.####", 2, u"2"},
      {u"0.####", 1.23456, u"1.2346"},
      {u"#.##", 0.5, u".5"},
      {u"000", 7, u"007"},
      {u"000,000", 5, u"000,005"},
      {u"0.00E+00", 1234.5, u"1.23E+03"},
      {u"0.00E-00", 1234.5, u"1.23E03"},
      {u"0.00E+00", 0.000125, u"1.25E-04"},
      {u"0.0E+0", 9.96, u"1.0E+1"},
      {u"0.00 'kr.'", 3, u"3.00 kr."},
      {u"\"#\"0", 3, u"#3"},
      {u"0.00;(0.00)", -3, u"(3.00)"},
      {u"0.00;(0.00);'zero'", 0, u"zero"},
      {u"0.00;(0.00);'zero'", 0.001, u"zero"},
      {u"0.00;;'zero'", -3, u"-3.00"},
      {u"", 1.5, u"1.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(FormatFloat(c.format, c.value)), ToUtf8(c.expected))
        << ToUtf8(c.format) << " " << c.value;
}

TEST(FloatText, SeparatorsComeFromFormatSettings) {
  // Must come before the separators are changed. StrToFloat, declared after this test, expects the
  // point again.
  test_support::FormatSettingsGuard guard;
  test_support::UseIcelandicSeparators();
  EXPECT_EQ(FloatToStr(1.5), u"1,5");
  // The picture itself keeps comma and point as its symbols; the settings decide only which
  // characters are printed for them.
  EXPECT_EQ(FormatFloat(u"#,##0.00", 1234567.891), u"1.234.567,89");
  EXPECT_EQ(StrToFloat(u"1,5"), 1.5);
  double v;
  EXPECT_FALSE(TryStrToFloat(u"1.5", v));
}

TEST(FloatText, StrToFloat) {
  struct Case {
    const char16_t* text;
    // Blanks around a number are accepted here, unlike in the integer parsers, but not inside it.
    // 1e999 is refused because it exceeds the range of a double, rather than read as infinity.
    std::optional<double> value;
  } cases[] = {
      {u"1.5", 1.5},  {u"  -2.25 ", -2.25}, {u"+3", 3},     {u".5", 0.5},  {u"5.", 5},
      {u"1E3", 1000}, {u"1.5e-2", 0.015},   {u"2E+2", 200}, {u"", {}},     {u"abc", {}},
      {u"1.2.3", {}}, {u"1E", {}},          {u"1,5", {}},   {u"0x10", {}}, {u"1e999", {}},
      {u"- 1", {}},   {u"INF", {}},         {u"1 2", {}},
  };
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.value.has_value()) << ToUtf8(c.text);
    if (c.value) {
      EXPECT_DOUBLE_EQ(v, *c.value) << ToUtf8(c.text);
    }
  }
  EXPECT_EQ(StrToFloatDef(u"x", 7.5), 7.5);
  try {
    StrToFloat(u"1,5");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'1,5' is not a valid floating point value");
  }
}

}  // namespace
}  // namespace brennic
