// FormatFloat: the run time's picture sections ("#,##0.00;(#,##0.00);zero").
#include <cmath>
#include <string>
#include <vector>

#include "platform/float_text.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Digits asked of the conversion before the picture's own rounding is applied.
constexpr int kSignificant = 15;

bool IsQuote(char16_t c) { return c == u'\'' || c == u'"'; }

// Quotes stay in the sections because Scan and Render skip or unwrap them themselves; a ";" inside
// quotes does not split. There is at least one section, even for an empty format, so sections[0]
// can be read unchecked.
std::vector<String> SplitSections(const String& format) {
  std::vector<String> sections(1);
  char16_t quote = 0;
  for (char16_t c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == u';') {
      // A third unquoted ";" ends the split and the rest of the format is dropped.
      if (sections.size() == 3) break;
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

// What a section asks for, read before it is rendered.
struct Picture {
  int integerPlaces = 0;  // '0' and '#' before the point
  int firstZero = -1;     // index of the first '0' among them
  int minDecimals = 0;    // '0' after the point
  int maxDecimals = 0;    // '0' and '#' after the point
  bool thousands = false;
  bool scientific = false;
  int exponentDigits = 0;
};

// Scientific marker at s[i]: "E+", "E-", "e+", "e-".
bool IsExponentAt(const String& s, size_t i) {
  return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() &&
         (s[i + 1] == u'+' || s[i + 1] == u'-');
}

Picture Scan(const String& s) {
  Picture p;
  bool afterPoint = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsQuote(c)) {
      const size_t close = s.find(c, i + 1);
      // An unclosed quote takes the rest of the section.
      i = close == String::npos ? s.size() : close;
    } else if (p.scientific) {
      // Zeros behind the marker belong to the exponent and must not count as places of the number.
      continue;
    } else if (c == u'0' || c == u'#') {
      if (afterPoint) {
        ++p.maxDecimals;
        // The last '0' sets the minimum, with any '#' before it included: "0.0#" asks for 1 to 2
        // decimals, "0.#0" for exactly 2.
        if (c == u'0') p.minDecimals = p.maxDecimals;
      } else {
        if (c == u'0' && p.firstZero < 0) p.firstZero = p.integerPlaces;
        ++p.integerPlaces;
      }
    } else if (c == u'.') {
      afterPoint = true;
    } else if (c == u',') {
      // One comma, wherever it stands, turns on grouping for the whole integer part.
      p.thousands = true;
    } else if (IsExponentAt(s, i)) {
      p.scientific = true;
      for (size_t j = i + 2; j < s.size() && s[j] == u'0'; ++j) ++p.exponentDigits;
    }
  }
  return p;
}

// The digits to place: integer digits (no leading zeros) and decimals, plus the exponent.
struct Digits {
  std::string integer;
  std::string decimals;
  int exponent = 0;
  bool zero = true;
};

Digits Prepare(double value, const Picture& p) {
  Digits out;
  // The exponent is the number of digits before the point: 123.45 is digits "12345" with exponent
  // 3.
  FloatDecimal d = ToFloatDecimal(value, kSignificant);
  if (p.scientific && !d.digits.empty()) {
    const int lead = p.integerPlaces > 0 ? p.integerPlaces : 1;
    // Moves the point so that lead digits stand before it. For 1234.5 and "0.00E+00" the exponent
    // 4 splits into 3 to show and 1 integer digit. This must come before the rounding, which
    // counts decimals from the point.
    out.exponent = d.exponent - lead;
    d.exponent = lead;
  }
  RoundFloatDecimal(d, p.maxDecimals);
  if (p.scientific && d.exponent > (p.integerPlaces > 0 ? p.integerPlaces : 1)) {
    // Rounding carried into a new digit ("9.99" -> "10.0"): shift it back into the exponent.
    --d.exponent;
    ++out.exponent;
  }
  // Read after rounding, so a value whose digits all round away counts as zero too.
  out.zero = d.digits.empty();
  // Places beyond the known digits are filled with '0'. An exponent of 0 or less leaves the
  // integer part empty.
  for (int i = 0; i < d.exponent; ++i)
    out.integer += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
  for (int i = 0; i < p.maxDecimals; ++i) {
    // Negative positions are the zeros right behind the point: 0.05 has digits "5" and exponent
    // -1, so its decimals are '0' (at -1) and '5' (at 0).
    const int at = d.exponent + i;
    out.decimals += at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[at] : '0';
  }
  while (static_cast<int>(out.decimals.size()) > p.minDecimals && out.decimals.back() == '0')
    out.decimals.pop_back();
  return out;
}

// Walks the section again and puts the prepared digits in place of its placeholders. The picture
// and digits must come from this same section, as the positions are counted from p.integerPlaces.
String Render(const String& s, const Picture& p, const Digits& d) {
  const TFormatSettings& fs = FormatSettings;
  const int n = p.integerPlaces;
  const int len = static_cast<int>(d.integer.size());
  // The '0' placeholders force digits from the first of them on.
  const int shown = std::max(len, p.firstZero < 0 ? 0 : n - p.firstZero);
  String out;
  auto putDigit = [&](int position) {  // position counted from the right, 0 = units
    out += position < len ? static_cast<char16_t>(d.integer[len - 1 - position]) : u'0';
    // The separator follows the digits at positions 3, 6 and so on, which gives "1,234,567".
    if (p.thousands && position > 0 && position % 3 == 0 && fs.ThousandSeparator != 0)
      out += fs.ThousandSeparator;
  };
  int place = 0;    // integer placeholders seen
  int decimal = 0;  // decimal placeholders seen
  bool afterPoint = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsQuote(c)) {
      const size_t close = s.find(c, i + 1);
      const size_t end = close == String::npos ? s.size() : close;
      out += s.substr(i + 1, end - i - 1);
      i = end;
    } else if ((c == u'0' || c == u'#') && !afterPoint) {
      const int position = n - 1 - place;
      // With "0-00" and 1234 the first placeholder is position 2, so the '1' at position 3 goes
      // out before it and the result is "12-34".
      if (place == 0)  // digits beyond the placeholders go in front
        for (int q = shown - 1; q > position; --q) putDigit(q);
      // A '#' to the left of the number prints nothing.
      if (position < shown) putDigit(position);
      ++place;
    } else if ((c == u'0' || c == u'#') && afterPoint) {
      if (decimal < static_cast<int>(d.decimals.size())) out += d.decimals[decimal];
      ++decimal;
    } else if (c == u'.') {
      if (afterPoint) continue;
      afterPoint = true;
      // A picture such as ".00" has no integer placeholder to bring out the digits, so they are
      // put before the point.
      if (n == 0)
        for (int q = shown - 1; q >= 0; --q) putDigit(q);
      // With no decimals left the point goes too: 5 under "0.##" is "5".
      if (!d.decimals.empty()) out += fs.DecimalSeparator;
    } else if (c == u',') {
      continue;
    } else if (IsExponentAt(s, i)) {
      // The marker keeps its case. A negative exponent shows its sign after "E+" and "E-" alike, a
      // positive one only after "E+".
      out += c;
      if (d.exponent < 0)
        out += u'-';
      else if (s[i + 1] == u'+')
        out += u'+';
      std::string e = std::to_string(std::abs(d.exponent));
      if (static_cast<int>(e.size()) < p.exponentDigits)
        e.insert(0, p.exponentDigits - e.size(), '0');
      out += String(e.begin(), e.end());
      // Skips the sign and the zeros that Scan counted as exponentDigits, or they would print as
      // placeholders.
      i += 1;
      while (i + 1 < s.size() && s[i + 1] == u'0') ++i;
    } else {
      out += c;
    }
  }
  // With neither integer placeholders nor a point, the digits follow the section's text. Zero has
  // no integer digits, so a zero section of plain text prints as that text alone.
  if (n == 0 && !afterPoint)
    for (int q = shown - 1; q >= 0; --q) putDigit(q);
  return out;
}

}  // namespace

String FormatFloat(const String& format, double value) {
  if (format.empty() || std::isnan(value) || std::isinf(value)) return FloatToStr(value);
  const std::vector<String> sections = SplitSections(format);
  const String& positive = sections[0];
  String section = positive;
  bool minus = false;
  if (value < 0) {
    // A negative section brings its own sign: -2.5 is "(2.5)" under "0.0;(0.0)" but "-2.5" under
    // "0.0". The digits are made from the absolute value in both cases.
    if (sections.size() >= 2 && !sections[1].empty())
      section = sections[1];
    else
      minus = true;
  }
  Picture picture = Scan(section);
  Digits digits = Prepare(std::fabs(value), picture);
  if (digits.zero) {
    // A value that shows as zero takes the zero section, or the first one, and no sign.
    minus = false;
    section = sections.size() >= 3 && !sections[2].empty() ? sections[2] : positive;
    // The new section may have other places, so the picture and digits are made anew for it.
    picture = Scan(section);
    digits = Prepare(0, picture);
  }
  const String text = Render(section, picture, digits);
  // The sign goes before literal text as well: -5 under "$0" is "-$5".
  return minus ? u"-" + text : text;
}

}  // namespace brennic
