/*
 * Runs Format over tables of format strings, arguments and expected texts, covering integers,
 * strings, floats, currency and errors. ExpectAll drives the successful cases, while the error
 * test has its own loop because it compares exception messages. Format takes its separators and
 * currency style from the global FormatSettings, so most tables rely on the default settings and
 * one test changes them under a guard.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

struct FormatCase {
  const char16_t* fmt;
  // The C++ type of an argument matters, not just its value: "%x" of an int -1 gives eight F
  // digits, of an int64_t -1 sixteen.
  FormatArgs args;
  const char16_t* expected;
};

// Compares as UTF-8 so that failures print readable text. EXPECT lets the rest of the table run
// after a mismatch.
void ExpectAll(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases)
    EXPECT_EQ(ToUtf8(Format(c.fmt, c.args)), ToUtf8(c.expected)) << ToUtf8(c.fmt);
}

// Precision on integers is a minimum digit count that leaves out the sign: "%6.3d" of -5 makes
// "-005", then pads to six. On strings it is a maximum length. Each '*' uses up an argument, so
// "%-*.*f" with 8, 1, 2.25 means width 8 and precision 1.
TEST(Format, IntegersAndStrings) {
  ExpectAll({
      {u"%d", {42}, u"42"},
      {u"%d", {-42}, u"-42"},
      {u"%5d|%-5d|", {42, 42}, u"   42|42   |"},
      {u"%.3d", {5}, u"005"},
      {u"%.3d", {-5}, u"-005"},
      {u"%6.3d", {-5}, u"  -005"},
      {u"%d", {int64_t{1234567890123}}, u"1234567890123"},
      {u"%d", {INT64_MIN}, u"-9223372036854775808"},
      {u"%u", {-1}, u"4294967295"},
      {u"%x", {255}, u"FF"},
      {u"%x", {-1}, u"FFFFFFFF"},
      {u"%x", {int64_t{-1}}, u"FFFFFFFFFFFFFFFF"},
      {u"%2.2x", {10}, u"0A"},
      {u"%.4X", {0xbeef}, u"BEEF"},
      {u"%s", {u"abc"}, u"abc"},
      {u"%.2s", {u"abc"}, u"ab"},
      {u"[%5s][%-5s]", {u"ab", u"ab"}, u"[   ab][ab   ]"},
      {u"%s", {u'x'}, u"x"},
      {u"100%%", {}, u"100%"},
      {u"%*d", {4, 7}, u"   7"},
      {u"%*d|", {size_t{3}, 7}, u"  7|"},
      {u"%-*.*f|", {8, 1, 2.25}, u"2.3     |"},
      {u"Villa við %s", {String(u"gagnabreytingu")}, u"Villa við gagnabreytingu"},
  });
}

// An index also sets where the following specifiers continue: in "%1:s %s" the first takes "b" and
// the second goes on to "c", not back to "a".
TEST(Format, ArgumentIndexMovesTheNextArgument) {
  ExpectAll({
      {u"%1:s %0:s", {u"a", u"b"}, u"b a"},
      {u"%1:s %s", {u"a", u"b", u"c"}, u"b c"},
      {u"%0:s-%0:s-%s", {u"a", u"b"}, u"a-a-b"},
      {u"%1:5d|", {1, 2}, u"    2|"},
  });
}

// Halves round away from zero by decimal digits: the double for 1.005 lies slightly below it, yet
// 1.01 is expected. A result that rounds to zero loses its minus sign. For "%e" the precision
// counts significant digits, so "%.3e" gives 1.23E-003.
TEST(Format, Floats) {
  ExpectAll({
      {u"%f", {1.0}, u"1.00"},
      {u"%.2f", {2.345}, u"2.35"},
      {u"%.2f", {1.005}, u"1.01"},
      {u"%.2f", {0.125}, u"0.13"},
      {u"%.0f", {-2.5}, u"-3"},
      {u"%.0f", {0.5}, u"1"},
      {u"%.2f", {-0.001}, u"0.00"},
      {u"%.3f", {1e-10}, u"0.000"},
      {u"%.1f", {9.96}, u"10.0"},
      {u"%f", {1e16}, u"10000000000000000.00"},
      {u"%e", {1000.0}, u"1.00000000000000E+003"},
      {u"%.3e", {-0.0012345}, u"-1.23E-003"},
      {u"%e", {0.0}, u"0.00000000000000E+000"},
      {u"%g", {1.5}, u"1.5"},
      {u"%g", {100.0}, u"100"},
      {u"%g", {1e20}, u"1E020"},
      {u"%g", {0.00001}, u"1E-005"},
      {u"%n", {1234567.891}, u"1,234,567.89"},
      {u"%.0n", {-999.5}, u"-1,000"},
      {u"%14.2n|", {1234.5}, u"      1,234.50|"},
      {u"%m", {1234.5}, u"$1,234.50"},
      {u"%m", {-1234.5}, u"($1,234.50)"},
  });
}

TEST(Format, UsesTheSeparatorsAndCurrencyOfFormatSettings) {
  // Made before the first change, because FormatSettings is shared by whatever else formats text
  // in this process.
  test_support::FormatSettingsGuard guard;
  test_support::UseIcelandicSeparators();
  FormatSettings.CurrencyString = u"kr.";
  // The settings place the currency after the amount with a space between, and with no decimals
  // 1234.5 rounds up to "1.235 kr.".
  FormatSettings.CurrencyFormat = 3;
  FormatSettings.NegCurrFormat = 8;
  FormatSettings.CurrencyDecimals = 0;
  ExpectAll({
      {u"%.2f", {1234.5}, u"1234,50"},
      {u"%n", {1234567.891}, u"1.234.567,89"},
      {u"%g", {0.25}, u"0,25"},
      {u"%m", {1234.5}, u"1.235 kr."},
      {u"%m", {-1234.4}, u"-1.234 kr."},
  });
}

TEST(Format, ThrowsOnBadFormatsAndArguments) {
  // Two failures are told apart: an argument of the wrong kind, and none left to take. Integers
  // and floats are not converted into each other, so "%f" with 1 fails. "%2:s" counts from zero
  // and so asks for a third argument. The message quotes the whole format string, not just the
  // failing specifier.
  struct Case {
    const char16_t* fmt;
    FormatArgs args;
    const char16_t* message;
  } cases[] = {
      {u"%s", {42}, u"Format '%s' invalid or incompatible with argument"},
      {u"%d", {1.5}, u"Format '%d' invalid or incompatible with argument"},
      {u"%d", {u"1"}, u"Format '%d' invalid or incompatible with argument"},
      {u"%f", {1}, u"Format '%f' invalid or incompatible with argument"},
      {u"a %q b", {1}, u"Format 'a %q b' invalid or incompatible with argument"},
      {u"50%", {}, u"Format '50%' invalid or incompatible with argument"},
      {u"%*d", {1.0, 2}, u"Format '%*d' invalid or incompatible with argument"},
      {u"%s %s", {u"a"}, u"No argument for format '%s %s'"},
      {u"%2:s", {u"a", u"b"}, u"No argument for format '%2:s'"},
      {u"%d", {}, u"No argument for format '%d'"},
  };
  for (const Case& c : cases) {
    try {
      Format(c.fmt, c.args);
      // Reached when Format returns normally, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "no exception for " << ToUtf8(c.fmt);
    } catch (const EConvertError& e) {
      EXPECT_EQ(ToUtf8(e.Message()), ToUtf8(c.message));
    }
  }
}

}  // namespace
}  // namespace brennic
