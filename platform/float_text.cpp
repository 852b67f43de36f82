#include "platform/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/format.h"

namespace brennic {
namespace {

// The digits a double really holds; more would show binary noise the original never shows.
constexpr int kFixedSignificant = 15;

String Ascii(const std::string& s) { return String(s.begin(), s.end()); }

String PadNumber(int value, int minDigits) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, minDigits - s.size(), '0');
  return Ascii(s);
}

String ExponentText(const FloatDecimal& d, int precision, int expDigits, bool trimDigits,
                    bool plusSign) {
  std::string mantissa = d.digits.empty() ? "0" : d.digits;
  if (!trimDigits && static_cast<int>(mantissa.size()) < precision)
    mantissa.append(precision - mantissa.size(), '0');
  const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
  String out;
  if (d.negative && !d.digits.empty()) out += u'-';
  out += static_cast<char16_t>(mantissa[0]);
  if (mantissa.size() > 1) {
    out += FormatSettings.DecimalSeparator;
    out += Ascii(mantissa.substr(1));
  }
  out += u'E';
  if (exponent < 0)
    out += u'-';
  else if (plusSign)
    out += u'+';
  out += PadNumber(std::abs(exponent), std::clamp(expDigits, 0, 4));
  return out;
}

String GeneralText(const FloatDecimal& d, int precision, int expDigits) {
  if (d.digits.empty()) return u"0";
  if (d.exponent > precision || d.exponent < -3)
    return ExponentText(d, precision, expDigits, true, false);
  String out;
  if (d.negative) out += u'-';
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    out += u'0';
    out += FormatSettings.DecimalSeparator;
    out += String(-d.exponent, u'0');
    out += Ascii(d.digits);
    return out;
  }
  for (int i = 0; i < d.exponent; ++i) out += i < n ? d.digits[i] : u'0';
  if (n > d.exponent) {
    out += FormatSettings.DecimalSeparator;
    out += Ascii(d.digits.substr(d.exponent));
  }
  return out;
}

// The sixteen negative layouts of the run time, "$" standing for CurrencyString and "1" for the
// number.
constexpr const char* kNegativeCurrency[16] = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                               "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                               "$ -1", "1- $", "($ 1)", "(1 $)"};
constexpr const char* kPositiveCurrency[4] = {"$1", "1$", "$ 1", "1 $"};

String CurrencyLayout(const String& body, bool negative) {
  const TFormatSettings& fs = FormatSettings;
  const char* layout = negative ? kNegativeCurrency[std::clamp(fs.NegCurrFormat, 0, 15)]
                                : kPositiveCurrency[std::clamp(fs.CurrencyFormat, 0, 3)];
  String out;
  for (const char* p = layout; *p; ++p) {
    if (*p == '$')
      out += fs.CurrencyString;
    else if (*p == '1')
      out += body;
    else
      out += static_cast<char16_t>(*p);
  }
  return out;
}

}  // namespace

FloatDecimal ToFloatDecimal(double value, int precision) {
  FloatDecimal d;
  d.negative = std::signbit(value);
  if (std::isnan(value)) {
    d.nan = true;
    return d;
  }
  if (std::isinf(value)) {
    d.infinite = true;
    return d;
  }
  precision = std::clamp(precision, 1, 17);
  char buf[64];
  // "%e" rounds the exact binary value correctly to the requested significant digits.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.exponent = digits.empty() ? 0 : exponent + 1;
  return d;
}

void RoundFloatDecimal(FloatDecimal& number, int decimals) {
  std::string& digits = number.digits;
  const int keep = number.exponent + decimals;
  if (keep >= static_cast<int>(digits.size())) return;
  if (keep < 0) {
    digits.clear();
  } else {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++number.exponent;
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  if (digits.empty()) number.exponent = 0;
}

String GroupThousands(const std::string& integerDigits) {
  const char16_t sep = FormatSettings.ThousandSeparator;
  String out;
  const size_t n = integerDigits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0 && sep != 0) out += sep;
    out += static_cast<char16_t>(integerDigits[i]);
  }
  return out;
}

String FloatToText(double value, FloatFormat format, int precision, int digits) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  switch (format) {
    case FloatFormat::General:
      return GeneralText(ToFloatDecimal(value, precision), std::clamp(precision, 1, 17), digits);
    case FloatFormat::Exponent:
      return ExponentText(ToFloatDecimal(value, precision), std::clamp(precision, 1, 17), digits,
                          false, true);
    default:
      break;
  }
  FloatDecimal d = ToFloatDecimal(value, std::min(precision, kFixedSignificant));
  // More integer digits than the precision: the run time switches to the exponent form.
  if (d.exponent > precision)
    return ExponentText(ToFloatDecimal(value, kFixedSignificant), kFixedSignificant, 3, false,
                        true);
  digits = std::clamp(digits, 0, 18);
  RoundFloatDecimal(d, digits);
  std::string integer;
  for (int i = 0; i < d.exponent; ++i)
    integer += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
  if (integer.empty()) integer.push_back('0');
  String body = format == FloatFormat::Fixed ? Ascii(integer) : GroupThousands(integer);
  if (digits > 0) {
    body += FormatSettings.DecimalSeparator;
    for (int i = 0; i < digits; ++i) {
      const int at = d.exponent + i;
      body += at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[at] : u'0';
    }
  }
  // A value that rounds to zero shows no sign.
  const bool negative = d.negative && !d.digits.empty();
  if (format == FloatFormat::Currency) return CurrencyLayout(body, negative);
  return negative ? u"-" + body : body;
}

}  // namespace brennic
