/*
 * Turns numbers into texts and back. FormatFloatFixed does the layout, and the other float writers
 * except FloatToZeroPadded call it at width 30 and strip what they do not want. The parsers come
 * in two kinds: StrDouble reads "." notation whatever the locale, while StrToFloatLocale and
 * IsNumberShort follow the locale's separators. Separators are fetched from TheLocaleManager on
 * each call, so a change of locale takes effect at once.
 */
#include "foundation/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/amounts.h"
#include "foundation/locale_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int kTextWidth = 30;
constexpr size_t kDotStrMax = 14;

char AnsiOf(char16_t unit) {
  // Starts as a question mark, which is the result if the conversion stores nothing.
  uint8_t byte = '?';
  WideCharToAnsi(unit, byte);
  return static_cast<char>(byte);
}
char DecimalSeparator() { return AnsiOf(TheLocaleManager.vqDecimalSeparator()); }
char ThousandSeparator() { return AnsiOf(TheLocaleManager.vqThousandSeparator()); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

AnsiStr PadLeft(const AnsiStr& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return AnsiStr(width - text.size(), ' ') + text;
}

AnsiStr ShortCut(AnsiStr text) {
  if (text.size() > kShortStringMax) text.resize(kShortStringMax);
  return text;
}

// Plain fixed notation with "." as the point, whatever the locale.
AnsiStr FixedText(double x, int decimals) {
  // The largest double has 309 digits before the point, so 400 plus the decimals leaves room for
  // sign and point and to_chars cannot run short.
  std::string buffer(400 + decimals, '\0');
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                               std::chars_format::fixed, decimals);
  buffer.resize(r.ptr - buffer.data());
  return buffer;
}

AnsiStr GroupThousands(const AnsiStr& digits, char separator) {
  AnsiStr out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A separator goes in wherever a multiple of three digits is left: in "1234567" before the 2
    // and before the 5. The caller passes digits only, since a sign would be counted as one.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(separator);
    out.push_back(digits[i]);
  }
  return out;
}

// Optional sign, digits with at most one ".", at least one digit, optional exponent.
bool IsPlainNumber(const AnsiStr& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A sign or a point alone is not a number.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // "1e" and "1e+" end here; in "1ex" the x is left over and fails the last test.
    if (i >= s.size()) return false;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  return i == s.size();
}

int64_t Int64Of(const AnsiStr& text) { return StrToInt64(FromAnsi(text)); }

}  // namespace

AnsiStr FormatFloatFixed(int width, int decimals, bool trailingSign, double x) {
  width = std::clamp(width, 0, 255);
  decimals = std::max(decimals, 0);
  // The shortest text is a zero, the separator, the decimals and the sign place, thus decimals + 3
  // characters: two decimals need a width of at least 5.
  if (width - 3 < decimals) return AnsiStr(width, '?');
  const char dec = DecimalSeparator();
  AnsiStr zero(1, '0');
  if (decimals > 0) {
    zero += dec;
    zero.append(decimals, '0');
  }

  // Infinity and NaN need more than any width.
  if (!std::isfinite(x)) return AnsiStr(width, '*');
  // Rounding is done by RoundToDecimals beforehand, so FixedText only has to print the rounded
  // value.
  const AnsiStr s = FixedText(RoundToDecimals(static_cast<int16_t>(decimals), x), decimals);
  const char sign = !s.empty() && s[0] == '-' ? '-' : ' ';
  AnsiStr fraction(1, sign);
  AnsiStr integer = s.substr(sign == '-' ? 1 : 0);
  // With "." for thousands and "," for decimals, -1234.5 at two decimals is "-1234.50" here. The
  // fraction becomes ",50-", the integer part "1234", and the joined text "1.234,50-".
  if (decimals > 0) {
    fraction.assign(1, dec);
    fraction.append(s, s.size() - decimals);
    fraction += sign;
    integer = integer.substr(0, integer.size() - decimals - 1);
  }
  AnsiStr text = GroupThousands(integer, ThousandSeparator()) + fraction;

  if (static_cast<int>(text.size()) > width) {
    // Separators and sign survive the masking: "1.234,50-" in width 6 is cut to "34,50-" and shown
    // as "**,**-".
    text = text.substr(text.size() - width);
    std::replace_if(text.begin(), text.end(), IsDigit, '*');
  } else {
    // A value that rounds to zero never shows a minus sign.
    if (text.compare(0, text.size() - 1, zero) == 0) text.back() = ' ';
    text = PadLeft(text, width);
  }
  // The minus moves to the front of the digits, not of the padding, so the blanks are dropped and
  // the text padded anew. A number without a minus keeps the blank in its sign place.
  if (!trailingSign && !text.empty() && text.back() == '-') {
    text.pop_back();
    AnsiStr negative(1, '-');
    negative += text.substr(std::min(text.find_first_not_of(' '), text.size()));
    text = PadLeft(negative, width);
  }
  return text;
}

AnsiStr FormatFloatText(int decimals, bool trailingSign, bool trim, double x) {
  const AnsiStr text = FormatFloatFixed(kTextWidth, decimals, trailingSign, x);
  return trim ? TrimCharShort(text, ' ') : RemoveCharShort(text, ' ');
}

AnsiStr FormatFloatTextTrim(int decimals, bool trailingSign, double x) {
  return TrimCharShort(FormatFloatFixed(kTextWidth, decimals, trailingSign, x), ' ');
}

AnsiStr FloatToDotStr(int decimals, double x) {
  // The absolute value is formatted so that no trailing minus appears; the sign is put in front at
  // the end.
  AnsiStr text = RemoveCharShort(FormatFloatFixed(kTextWidth, decimals, true, std::fabs(x)), ' ');
  // Grouping must go before the decimal separator is replaced: where "." groups thousands, the new
  // decimal point would otherwise be removed with it. -1234.5 at two decimals runs "1.234,50",
  // "1234,50", "1234.50", "-1234.50".
  text = RemoveCharShort(text, ThousandSeparator());
  std::replace(text.begin(), text.end(), DecimalSeparator(), '.');
  if (x < 0) text = "-" + text;
  // The minus counts towards the 14 characters.
  return text.size() > kDotStrMax ? AnsiStr("0") : text;
}

AnsiStr FloatToZeroPadded(int width, double x) {
  return ShortCut(ZeroPadShort(ToAnsi(FloatToStr(x)), width));
}

long double StrDouble(const AnsiStr& text) {
  AnsiStr s = RemoveCharShort(text, ' ');
  if (s.empty()) return 0;
  // The syntax is tested first because from_chars would also take "inf" and "nan".
  if (IsPlainNumber(s)) {
    // from_chars does not accept a leading plus.
    if (s[0] == '+') s.erase(0, 1);
    long double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    // An exponent beyond the range is reported like any other text that is not a number.
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return value;
  }
  ShowErrorText(FormatCatalogMessage(u"Villa í StrDouble. Reynt var að breyta %s í tölu.",
                                     {FromAnsi(text)}, 3013065));
  return 0;
}

long double StrToFloatLocale(const AnsiStr& text) {
  // Grouping goes first, then the locale's decimal separator becomes the one StrToFloat reads.
  AnsiStr s = RemoveCharShort(text, ThousandSeparator());
  const char runtimeDecimal = AnsiOf(FormatSettings.DecimalSeparator);
  if (DecimalSeparator() != runtimeDecimal)
    std::replace(s.begin(), s.end(), DecimalSeparator(), runtimeDecimal);
  // A minus is accepted at the end too, as FormatFloatFixed writes it: "1.234,50-" gives -1234.5
  // where "," is the decimal separator.
  const bool negate = s.find('-') != AnsiStr::npos;
  if (negate) s = RemoveCharShort(s, '-');
  const double value = StrToFloat(FromAnsi(s));
  return negate ? -static_cast<long double>(value) : value;
}

bool IsIntegerShort(const AnsiStr& text) {
  int32_t value = 0;
  return !text.empty() && TryStrToInt(FromAnsi(text), value);
}

bool IsNumberShort(const AnsiStr& text) {
  // Also refuses an empty text, so text[0] below exists.
  if (RemoveCharShort(text, ' ').empty()) return false;
  const char dec = DecimalSeparator();
  const char thousands = ThousandSeparator();
  size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
  bool afterDecimal = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // After the decimal separator only digits may follow. With "," as that separator "1.234,5"
    // passes and "1,234.5" fails.
    if (afterDecimal) {
      if (!IsDigit(c)) return false;
    } else if (c == dec) {
      afterDecimal = true;
    } else if (!IsDigit(c) && c != thousands) {
      return false;
    }
  }
  return true;
}

bool IsNumericShort(const AnsiStr& text) { return IsIntegerShort(text) || IsNumberShort(text); }

void IncNumberText(const AnsiStr& text, AnsiStr& result) {
  const int64_t value = Int64Of(text);
  // Tested before adding, because signed overflow is undefined in C++.
  if (value == std::numeric_limits<int64_t>::max())
    throw EConvertError(u"'" + FromAnsi(text) + u"' is not a valid integer value");
  // The length of text is read before result is assigned, so both may be the same variable.
  result = ZeroPadShort(ToAnsi(IntToStr(value + 1)), static_cast<int>(text.size()));
}

void DecNumberText(const AnsiStr& text, AnsiStr& result) {
  const int64_t value = Int64Of(text);
  // Zero and negative values are copied as they stand: "0000" stays "0000", while "0100" becomes
  // "0099".
  if (value < 1) {
    result = text;
    return;
  }
  result = ZeroPadShort(ToAnsi(IntToStr(value - 1)), static_cast<int>(text.size()));
}

}  // namespace brennic
