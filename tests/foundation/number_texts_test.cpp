/*
 * Checks the conversions between numbers and their texts: fixed-width columns, free-length texts,
 * the plain dot syntax, locale-aware parsing, classification, and counting up or down in a digit
 * string. The fixture sets the Icelandic conventions, and a test that needs another country opens
 * a scope of its own on top. The functions differ in how they fail: some fill the field with a
 * substitute, some return zero, and some raise EConvertError, so the tests pin the failure as well
 * as the value.
 */
#include "foundation/number_texts.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/exception.h"
#include "support/scoped_country.h"

namespace brennic {
namespace {

using test_support::ScopedCountry;

// Under these conventions the dot groups thousands and the comma marks the decimals.
class NumberTexts : public testing::Test {
 protected:
  ScopedCountry fIceland{u"IS"};
};

// The last column is kept for the sign, blank when positive. With trailingSign false a minus
// stands before the digits instead and the text uses that column too. A field too narrow for the
// decimals is filled with question marks: width 5 leaves 5 - 3 = 2, less than the 3 decimals asked
// for. A number that is merely too long keeps its separators and sign: "1.234.567,89 " cut to its
// last 8 characters is ".567,89 ", shown as ".***,** ".
TEST_F(NumberTexts, FormatFloatFixedLayouts) {
  struct Case {
    int width, decimals;
    bool trailingSign;
    double x;
    const char* expected;
  } cases[] = {
      {15, 2, true, 1234567.891, "  1.234.567,89 "},
      {15, 2, true, -1234567.891, "  1.234.567,89-"},
      {15, 2, false, -1234.5, "      -1.234,50"},
      {15, 2, false, 1234.5, "      1.234,50 "},  // a positive number keeps its trailing blank
      {10, 2, true, 2.345, "     2,35 "},
      {10, 2, true, -0.001, "     0,00 "},  // rounds to zero: no minus sign
      {10, 2, false, -0.001, "     0,00 "},
      {10, 0, true, -0.4, "        0 "},
      {6, 0, true, 999, "  999 "},
      {10, 0, true, -1234567, "1.234.567-"},
      {10, 3, true, 0, "    0,000 "},
      {6, 3, true, 1.5, "1,500 "},  // width - 3 == decimals still formats
      {5, 3, true, 1.5, "?????"},
      {0, 0, true, 1, ""},
      // Too long for the width: the rightmost characters, digits as asterisks.
      {8, 2, true, 1234567.891, ".***,** "},
      {8, 2, true, -1234567.891, ".***,**-"},
      {8, 2, false, -1234567.891, "-.***,**"},
      {4, 0, true, 12345, "*** "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " w" << c.width << " d" << c.decimals);
    const AnsiStr text = FormatFloatFixed(c.width, c.decimals, c.trailingSign, c.x);
    EXPECT_EQ(text, c.expected);
  }
}

TEST_F(NumberTexts, FormatFloatFixedNeverFails) {
  // Infinity and NaN fill the whole width with asterisks, so a column keeps its alignment.
  EXPECT_EQ(FormatFloatFixed(6, 2, true, std::numeric_limits<double>::infinity()), "******");
  EXPECT_EQ(FormatFloatFixed(6, 2, true, std::numeric_limits<double>::quiet_NaN()), "******");
  EXPECT_EQ(FormatFloatFixed(40, 2, true, 1e300).size(), 40u);
}

TEST_F(NumberTexts, FixedLayoutUsesTheLocaleSeparators) {
  ScopedCountry england(u"GB");
  EXPECT_EQ(FormatFloatFixed(15, 2, true, 1234567.891), "  1,234,567.89 ");
  // The dot form is the same as under the Icelandic conventions: a decimal dot and no grouping.
  EXPECT_EQ(FloatToDotStr(2, 1234567.891), "1234567.89");
}

TEST_F(NumberTexts, TextForms) {
  // These texts have no width, so nothing is padded; the second argument puts the minus after the
  // number or before it.
  EXPECT_EQ(FormatFloatText(2, true, true, -1234.5), "1.234,50-");
  EXPECT_EQ(FormatFloatText(2, true, true, 1234.5), "1.234,50");
  EXPECT_EQ(FormatFloatText(2, false, false, -1234.5), "-1.234,50");
  EXPECT_EQ(FormatFloatTextTrim(0, false, -7), "-7");
  EXPECT_EQ(FormatFloatTextTrim(1, true, 0.04), "0,0");
}

TEST_F(NumberTexts, TextFormWithoutTrimDropsBlankThousandSeparators) {
  ScopedCountry sweden(u"SE");
  EXPECT_EQ(FormatFloatText(2, true, true, 1234567.5), "1 234 567,50");
  // Without the trim flag the blanks between digit groups go too, so the Swedish grouping is lost
  // while the decimal comma stays.
  EXPECT_EQ(FormatFloatText(2, true, false, 1234567.5), "1234567,50");
}

// The result holds at most 14 characters: 12345678901.00 just fits, and one more digit or a minus
// turns the whole result into "0". Halves round away from zero (42.5 gives 43), and a negative
// value that rounds to zero keeps its minus, unlike in FormatFloatFixed.
TEST_F(NumberTexts, FloatToDotStr) {
  struct Case {
    int decimals;
    double x;
    const char* expected;
  } cases[] = {
      {2, 1234567.891, "1234567.89"}, {2, -1234.5, "-1234.50"},
      {2, -0.004, "-0.00"},           {0, 42.5, "43"},
      {3, 0.0005, "0.001"},           {2, 12345678901.0, "12345678901.00"},
      {2, 123456789012.0, "0"},  // 15 characters
      {2, -12345678901.0, "0"},  // the minus counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(FloatToDotStr(c.decimals, c.x), c.expected);
  }
}

// The length counts the comma and the sign: "12,5" has 4 characters and gets 2 zeros to reach 6.
// Longer texts are not cut, and the zeros go in front of a minus.
TEST_F(NumberTexts, FloatToZeroPadded) {
  EXPECT_EQ(FloatToZeroPadded(6, 12.5), "0012,5");
  EXPECT_EQ(FloatToZeroPadded(2, 1234), "1234");
  EXPECT_EQ(FloatToZeroPadded(5, -5), "000-5");
}

// The decimal sign is a dot even under Icelandic conventions, and blanks are ignored even between
// digits, so " -1 2.25 " reads as -12.25. An empty or blank text is 0.
TEST_F(NumberTexts, StrDoubleReadsThePlainSyntax) {
  struct Case {
    const char* text;
    long double expected;
  } cases[] = {
      {"", 0},   {"   ", 0},    {"12.5", 12.5L},   {" -1 2.25 ", -12.25L},
      {"+3", 3}, {"1e3", 1000}, {"2.5E-1", 0.25L}, {".5", 0.5L},
      {"5.", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(static_cast<double>(StrDouble(c.text)), static_cast<double>(c.expected));
  }
}

TEST_F(NumberTexts, StrDoubleReportsATextThatIsNotANumber) {
  for (const char* text : {"12,5", "1.234.5", "abc", "1e", "--1", "0x10", "inf", "1e99999"}) {
    SCOPED_TRACE(text);
    // GoogleTest allows one stderr capture at a time, so it is opened and collected within each
    // pass.
    testing::internal::CaptureStderr();
    EXPECT_EQ(StrDouble(text), 0);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        shown.find("Villa í StrDouble. Reynt var að breyta " + std::string(text) + " í tölu."),
        std::string::npos)
        << shown;
  }
}

TEST_F(NumberTexts, StrToFloatLocale) {
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloatLocale("1.234,5")), 1234.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloatLocale("12,5-")), -12.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloatLocale("-12,5")), -12.5);
  EXPECT_THROW(StrToFloatLocale("12.5x"), EConvertError);
  // The installation's separators, whatever the run-time conversion expects.
  FormatSettings.DecimalSeparator = u'.';
  FormatSettings.ThousandSeparator = u',';
  // Read through the swapped settings, the dot would be the decimal sign; 1234.5 shows that they
  // are not consulted.
  EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloatLocale("1.234,5")), 1234.5);
  EXPECT_EQ(FormatFloatFixed(10, 2, true, 1234.5), " 1.234,50 ");
  // An empty text is an error here, whereas StrDouble reads it as 0.
  EXPECT_THROW(StrToFloatLocale(""), EConvertError);
}

TEST_F(NumberTexts, NumericTextClassifiers) {
  struct Case {
    const char* text;
    bool integer, number;
  } cases[] = {
      {"1.234,5", false, true}, {"-12", true, true},         {"+7", true, true},
      {"1,2,3", false, false},  {"12 ", false, false},       {" 12", false, false},
      {"", false, false},       {"   ", false, false},       {"12,", false, true},
      {"1,5a", false, false},   {"2147483648", false, true}, {"2147483647", true, true},
      {"1-2", false, false},    {"x", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An integer must fit 32 signed bits: 2147483647 does, 2147483648 is only a number. Blanks
    // disqualify a text for both, even at its ends.
    EXPECT_EQ(IsIntegerShort(c.text), c.integer);
    EXPECT_EQ(IsNumberShort(c.text), c.number);
    EXPECT_EQ(IsNumericShort(c.text), c.integer || c.number);
  }
}

// Leading zeros keep the length, and the text grows only when the digits need it: "0099" gives
// "0100", "99" gives "100". Counting down stops at zero.
TEST_F(NumberTexts, IncAndDecNumberText) {
  struct Case {
    const char* text;
    const char* inc;
    const char* dec;
  } cases[] = {
      {"0099", "0100", "0098"}, {"99", "100", "98"},
      {"1", "2", "0"},          {"0000", "0001", "0000"},
      {"0", "1", "0"},          {"0999999999999", "1000000000000", "0999999999998"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnsiStr result;
    IncNumberText(c.text, result);
    EXPECT_EQ(result, c.inc);
    DecNumberText(c.text, result);
    EXPECT_EQ(result, c.dec);
  }
  AnsiStr result;
  EXPECT_THROW(IncNumberText("12a", result), EConvertError);
  EXPECT_THROW(DecNumberText("", result), EConvertError);
  // The largest signed 64-bit value raises instead of wrapping round to a negative number.
  EXPECT_THROW(IncNumberText("9223372036854775807", result), EConvertError);
}

}  // namespace
}  // namespace brennic
