/*
 * Converts integers and floating point numbers to text and back. The Try functions do the parsing
 * and report failure as false; the StrTo functions call them and throw EConvertError, while the
 * Def versions return the fallback. Integer parsing runs through one routine that takes the
 * allowed range, and float parsing reads the decimal separator from FormatSettings at each call.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/exception.h"
#include "platform/float_text.h"
#include "platform/format.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Takes an optional sign and decimal digits and nothing else. The value is written only on
// success, and min must be negative.
bool ParseInt64(const String& text, int64_t min, int64_t max, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // Empty text or a sign alone is no number.
  if (i == text.size()) return false;
  // Accumulate as a negative number so that the minimum of the range fits.
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return false;
    const int digit = c - u'0';
    // Tests before multiplying, as signed overflow is undefined. With v at -922337203685477580 a
    // further 8 gives exactly the minimum and passes, while for 9 the limit is ...579 and the
    // number is refused.
    if (v < (std::numeric_limits<int64_t>::min() + digit) / 10) return false;
    v = v * 10 - digit;
  }
  if (!negative) {
    // Also protects the negation: 9223372036854775808 is held as the int64_t minimum, lies below
    // -max and is refused before v = -v could overflow.
    if (v < -max) return false;
    v = -v;
  } else if (v < min) {
    return false;
  }
  value = v;
  return true;
}

[[noreturn]] void ThrowNotInteger(const String& text) {
  throw EConvertError(u"'" + text + u"' is not a valid integer value");
}

}  // namespace

String IntToStr(int64_t value) {
  const std::string s = std::to_string(value);
  return String(s.begin(), s.end());
}

String IntToHex(int64_t value, int digits) {
  // Unsigned, so a negative value shows its two's complement: -1 gives sixteen F.
  uint64_t bits = static_cast<uint64_t>(value);
  std::string s;
  // Runs at least once, so 0 gives "0".
  do {
    s.insert(s.begin(), "0123456789ABCDEF"[bits % 16]);
    bits /= 16;
  } while (bits);
  // Pads to a minimum and never cuts: 255 with 4 digits is "00FF".
  if (digits > static_cast<int>(s.size())) s.insert(0, digits - s.size(), '0');
  return String(s.begin(), s.end());
}

bool TryStrToInt64(const String& text, int64_t& value) {
  return ParseInt64(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                    value);
}

bool TryStrToInt(const String& text, int32_t& value) {
  int64_t v;
  if (!ParseInt64(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                  v))
    return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(const String& text) {
  int32_t v;
  if (!TryStrToInt(text, v)) ThrowNotInteger(text);
  return v;
}

int64_t StrToInt64(const String& text) {
  int64_t v;
  if (!TryStrToInt64(text, v)) ThrowNotInteger(text);
  return v;
}

int32_t StrToIntDef(const String& text, int32_t fallback) {
  int32_t v;
  return TryStrToInt(text, v) ? v : fallback;
}

int64_t StrToInt64Def(const String& text, int64_t fallback) {
  int64_t v;
  return TryStrToInt64(text, v) ? v : fallback;
}

String FloatToStr(double value) { return FloatToText(value, FloatFormat::General, 15, 0); }

bool TryStrToFloat(const String& input, double& value) {
  const String text = Trim(input);
  const size_t b = 0, e = text.size();
  // Rebuild the number in the C form so that the locale of the process never matters.
  std::string ascii;
  size_t i = b;
  if (i < e && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
  bool digits = false, point = false;
  for (; i < e; ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      ascii += static_cast<char>(c);
      // One digit on either side of the point will do: ".5" and "5." pass, "." alone does not.
      digits = true;
    } else if (c == FormatSettings.DecimalSeparator && !point) {
      // With ',' as the separator "1,5" becomes "1.5". A second separator ends the number and
      // fails the check for leftover text below.
      ascii += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < e && (text[i] == u'e' || text[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < e && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
    bool expDigits = false;
    for (; i < e && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      ascii += static_cast<char>(text[i]);
      expDigits = true;
    }
    // An "e" needs digits behind it, so "1e" and "1e+" fail.
    if (!expDigits) return false;
  }
  if (i != e) return false;
  const char* first = ascii.data();
  // std::from_chars takes a leading minus but no leading plus.
  if (*first == '+') ++first;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, ascii.data() + ascii.size(), v);
  // A number out of range for a double, such as "1e999", fails here and leaves value as it was.
  if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

double StrToFloat(const String& text) {
  double v;
  if (!TryStrToFloat(text, v))
    throw EConvertError(u"'" + text + u"' is not a valid floating point value");
  return v;
}

double StrToFloatDef(const String& text, double fallback) {
  double v;
  return TryStrToFloat(text, v) ? v : fallback;
}

}  // namespace brennic
