// The wire texts of the scalar values. Numbers and dates never pass through the locale or binary
// floating point except the double kind, which is a double.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "documents/webservices/codec_internal.h"
#include "foundation/base64.h"

namespace brennic {
namespace {

bool IsXmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// XML Schema's whitespace collapse for the non-string types: the ends only, as no such lexical
// form holds a blank inside.
std::string AsciiTrimmed(const String& text, bool& ascii) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsXmlSpace(text[begin])) ++begin;
  while (end > begin && IsXmlSpace(text[end - 1])) --end;
  std::string result;
  // Tells the caller whether the bytes can be relied on. An empty text counts as ASCII.
  ascii = true;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] > 0x7f) ascii = false;
    // The cast drops the upper byte, so U+0131 would turn into the digit 1. The result means
    // nothing until the flag has been looked at.
    result += static_cast<char>(text[i]);
  }
  return result;
}

// Widens byte by byte, which is right for ASCII only; UTF-8 text has to go through FromUtf8.
String Ascii(std::string_view text) { return String(text.begin(), text.end()); }

// Walks once through a text, and each check takes what it recognises. A failed Take leaves the
// position alone, but Digits and Fraction keep what they have consumed, so after their failure the
// caller gives up instead of trying another form. The text must outlive the cursor.
class TCursor {
 public:
  explicit TCursor(std::string_view text) : fText(text) {}
  bool AtEnd() const { return fPos == fText.size(); }
  bool Take(char c) {
    if (fPos < fText.size() && fText[fPos] == c) return ++fPos, true;
    return false;
  }
  // At least 'min' digits (exactly 'min' when 'exact'); their value, or -1.
  int64_t Digits(size_t min, bool exact) {
    const size_t start = fPos;
    int64_t value = 0;
    // An exact count stops at that count and leaves further digits to the next check: in
    // "2024-123-01" the month reads 12, and the "-" expected after it meets the 3.
    while (fPos < fText.size() && fText[fPos] >= '0' && fText[fPos] <= '9' &&
           (!exact || fPos - start < min)) {
      // Stops the value from overflowing. It grows to 12 digits at most; later digits are consumed
      // and counted but no longer change it.
      if (value < 100000000000LL) value = value * 10 + (fText[fPos] - '0');
      ++fPos;
    }
    return fPos - start >= min ? value : -1;
  }
  // One digit or more; whether any is not 0.
  bool Fraction(bool& nonZero) {
    const size_t start = fPos;
    for (; fPos < fText.size() && fText[fPos] >= '0' && fText[fPos] <= '9'; ++fPos) {
      // The flag is only ever raised, never cleared, so the caller has to start it at false.
      nonZero = nonZero || fText[fPos] != '0';
    }
    return fPos > start;
  }

 private:
  std::string_view fText;
  size_t fPos = 0;
};

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool DatePart(TCursor& c) {
  // A minus before the year is accepted but plays no part in the checks that follow.
  c.Take('-');
  // Four digits are the least; longer years are accepted too.
  const int64_t year = c.Digits(4, false);
  if (year < 0 || !c.Take('-')) return false;
  const int64_t month = c.Digits(2, true);
  // The range check must come before the month is used as an index into the table below.
  if (month < 1 || month > 12 || !c.Take('-')) return false;
  const int64_t day = c.Digits(2, true);
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day < 1 || day > kDays[month - 1]) return false;
  // The table gives February 29 days, so that day is taken back here for other years: 2023-02-29
  // fails, 2024-02-29 passes.
  return !(month == 2 && day == 29 && !IsLeapYear(year));
}

// The zone is optional, but nothing may follow it, or follow the value when there is none.
bool ZoneAndEnd(TCursor& c) {
  if (c.Take('Z')) return c.AtEnd();
  if (c.Take('+') || c.Take('-')) {
    const int64_t hours = c.Digits(2, true);
    if (hours < 0 || !c.Take(':')) return false;
    const int64_t minutes = c.Digits(2, true);
    // Offsets reach 14:00 in either direction: "+14:00" passes, "+14:01" does not.
    if (minutes < 0 || minutes > 59 || hours > 14 || (hours == 14 && minutes != 0)) return false;
  }
  return c.AtEnd();
}

bool IsXsDate(std::string_view text) {
  TCursor c(text);
  return DatePart(c) && ZoneAndEnd(c);
}

bool IsXsDateTime(std::string_view text) {
  TCursor c(text);
  if (!DatePart(c) || !c.Take('T')) return false;
  const int64_t hours = c.Digits(2, true);
  if (hours < 0 || !c.Take(':')) return false;
  const int64_t minutes = c.Digits(2, true);
  if (minutes < 0 || minutes > 59 || !c.Take(':')) return false;
  const int64_t seconds = c.Digits(2, true);
  // A leap second, written as 60, is refused.
  if (seconds < 0 || seconds > 59) return false;
  bool fractionNonZero = false;
  if (c.Take('.') && !c.Fraction(fractionNonZero)) return false;
  // Hour 24 stands only for the very end of a day: "24:00:00.0" passes, "24:00:00.5" does not.
  // This is why Fraction reports whether a digit was not 0.
  if (hours > 24 || (hours == 24 && (minutes != 0 || seconds != 0 || fractionNonZero)))
    return false;
  return ZoneAndEnd(c);
}

bool IsXsDecimal(std::string_view text) {
  TCursor c(text);
  if (!c.Take('+')) c.Take('-');
  // Digits serves only as a test here, so its capped value sets no limit to the length. Either
  // side of the point may be missing, not both: "5." and ".5" pass, "." fails.
  const bool whole = c.Digits(1, false) >= 0;
  bool fraction = false;
  if (c.Take('.')) fraction = c.Digits(1, false) >= 0;
  return (whole || fraction) && c.AtEnd();
}

template <class T>
bool ParseInteger(std::string_view text, T& value) {
  // from_chars accepts no plus sign, though XML Schema does.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || text[0] == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value outside the range of T is an error, not cut to fit: 70000 fails for uint16_t.
  // Comparing the end refuses a text such as "12a", of which from_chars would read the first part.
  // For unsigned types a minus is refused as well.
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& value) {
  // The special values are matched exactly, case included, and before the filter below, which
  // would refuse their letters.
  if (text == "INF" || text == "+INF") return value = std::numeric_limits<double>::infinity(), true;
  if (text == "-INF") return value = -std::numeric_limits<double>::infinity(), true;
  if (text == "NaN") return value = std::numeric_limits<double>::quiet_NaN(), true;
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  // from_chars would also take "inf" and "nan", which are not XML Schema's.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != text.npos) return false;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // A number too large for a double, such as "1e999", is refused and does not become infinity.
  return error == std::errc() && end == text.data() + text.size();
}

template <class T>
String IntegerText(T value) {
  return Ascii(std::to_string(value));
}

String DoubleText(double value) {
  // NaN and the infinities go first, as to_chars would write them as "nan" and "inf".
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value > 0 ? u"INF" : u"-INF";
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 stays "0.1". That fits the buffer easily.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Ascii(std::string_view(buffer, result.ptr - buffer));
}

// The lexical forms kept as text: valid, or empty for a value never set.
bool KeptText(bool (*valid)(std::string_view), const String& text, String& out) {
  bool ascii = false;
  const std::string trimmed = AsciiTrimmed(text, ascii);
  // Empty passes in both directions, so a value never set survives writing and reading.
  if (!trimmed.empty() && (!ascii || !valid(trimmed))) return false;
  // Only the blanks at the ends go; the form stays as given, and "+01.50" is not shortened to
  // "1.5".
  out = Ascii(trimmed);
  return true;
}

}  // namespace

// Checks UTF-16 units against the characters XML 1.0 allows. Escaping would not help with the
// others, as XML 1.0 forbids them even as character references.
bool IsXmlText(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') return false;
    if (c == 0xfffe || c == 0xffff) return false;
    if (c >= 0xd800 && c <= 0xdbff) {
      if (i + 1 == text.size() || text[i + 1] < 0xdc00 || text[i + 1] > 0xdfff) return false;
      // Steps over the second half of a pair, which would be refused as a lone surrogate in the
      // next round.
      ++i;
    } else if (c >= 0xdc00 && c <= 0xdfff) {
      return false;
    }
  }
  return true;
}

// The value must point to the C++ type that belongs to the kind, as the casts check nothing. False
// means that the value has no wire form, and the text is then not to be used.
bool ScalarToText(const TWsType& type, const void* value, String& text) {
  switch (type.Kind) {
    case TWsKind::kText:
    case TWsKind::kGuid:
      text = *static_cast<const String*>(value);
      return IsXmlText(text);
    case TWsKind::kDecimal:
      return KeptText(IsXsDecimal, static_cast<const TXsDecimal*>(value)->Text, text);
    case TWsKind::kDate:
      return KeptText(IsXsDate, static_cast<const TXsDate*>(value)->Text, text);
    case TWsKind::kDateTime:
      return KeptText(IsXsDateTime, static_cast<const TXsDateTime*>(value)->Text, text);
    case TWsKind::kBoolean:
      text = *static_cast<const bool*>(value) ? u"true" : u"false";
      return true;
    case TWsKind::kInt:
      text = IntegerText(*static_cast<const int32_t*>(value));
      return true;
    case TWsKind::kUnsignedInt:
      text = IntegerText(*static_cast<const uint32_t*>(value));
      return true;
    case TWsKind::kLong:
      text = IntegerText(*static_cast<const int64_t*>(value));
      return true;
    case TWsKind::kChar:
      // A character travels as its number: "A" is written as 65.
      text = IntegerText(*static_cast<const uint16_t*>(value));
      return true;
    case TWsKind::kDouble:
      text = DoubleText(*static_cast<const double*>(value));
      return true;
    case TWsKind::kBytes: {
      // One line: the stored-text layout's line breaks mean nothing inside an element.
      String lines = EncodeBase64Lines(*static_cast<const std::string*>(value));
      text.clear();
      for (const char16_t c : lines) {
        if (c != u'\r' && c != u'\n') text += c;
      }
      return true;
    }
    case TWsKind::kEnumeration: {
      const int32_t ordinal = type.Enum->Get(value);
      // A number outside the list of wire texts has nothing to be written as, and must not become
      // an index.
      if (ordinal < 0 || static_cast<size_t>(ordinal) >= type.WireTexts.size()) return false;
      text = String(type.WireTexts[ordinal]);
      return true;
    }
    case TWsKind::kXml:
    case TWsKind::kRecord:
    case TWsKind::kList:
      break;
  }
  return false;
}

bool ScalarFromText(const TWsType& type, const String& text, void* value) {
  // Strings leave before the trimming, so their blanks and characters outside ASCII are kept.
  if (type.Kind == TWsKind::kText || type.Kind == TWsKind::kGuid) {
    *static_cast<String*>(value) = text;
    return true;
  }
  bool ascii = false;
  const std::string word = AsciiTrimmed(text, ascii);
  // From here on, one character outside ASCII refuses the whole text, before the narrowed word is
  // used.
  if (!ascii) return false;
  switch (type.Kind) {
    case TWsKind::kDecimal:
      // KeptText trims the text itself. An empty decimal or date is accepted as never set, while
      // the numeric kinds further down refuse an empty text.
      return KeptText(IsXsDecimal, text, static_cast<TXsDecimal*>(value)->Text);
    case TWsKind::kDate:
      return KeptText(IsXsDate, text, static_cast<TXsDate*>(value)->Text);
    case TWsKind::kDateTime:
      return KeptText(IsXsDateTime, text, static_cast<TXsDateTime*>(value)->Text);
    case TWsKind::kBoolean:
      if (word != "true" && word != "false" && word != "1" && word != "0") return false;
      *static_cast<bool*>(value) = word == "true" || word == "1";
      return true;
    case TWsKind::kInt:
      return ParseInteger(word, *static_cast<int32_t*>(value));
    case TWsKind::kUnsignedInt:
      return ParseInteger(word, *static_cast<uint32_t*>(value));
    case TWsKind::kLong:
      return ParseInteger(word, *static_cast<int64_t*>(value));
    case TWsKind::kChar:
      return ParseInteger(word, *static_cast<uint16_t*>(value));
    case TWsKind::kDouble:
      return ParseDouble(word, *static_cast<double*>(value));
    case TWsKind::kBytes: {
      String compact;
      for (const char16_t c : text) {
        // Blanks are dropped everywhere, not only at the ends, since Base64 may arrive broken into
        // lines.
        if (!IsXmlSpace(c)) compact += c;
      }
      return TryDecodeBase64(compact, *static_cast<std::string*>(value));
    }
    case TWsKind::kEnumeration:
      for (size_t i = 0; i < type.WireTexts.size(); ++i) {
        // The position in the list is the ordinal, the same one that ScalarToText uses as its
        // index, so reordering the wire texts changes the meaning of both. The comparison is
        // exact, case included.
        if (type.WireTexts[i] == Ascii(word)) {
          type.Enum->Set(value, static_cast<int32_t>(i));
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

// Gives the end of a sentence such as "which is not a decimal", so each text carries its own
// article and no full stop.
String ExpectedForm(const TWsType& type) {
  switch (type.Kind) {
    case TWsKind::kDecimal:
      return u"a decimal";
    case TWsKind::kDate:
      return u"a date";
    case TWsKind::kDateTime:
      return u"a date and time";
    case TWsKind::kBoolean:
      return u"a boolean";
    case TWsKind::kInt:
      return u"an int";
    case TWsKind::kUnsignedInt:
      return u"an unsigned int";
    case TWsKind::kLong:
      return u"a long";
    case TWsKind::kChar:
      return u"a character code";
    case TWsKind::kDouble:
      return u"a double";
    case TWsKind::kBytes:
      return u"Base64 text";
    case TWsKind::kEnumeration:
      return u"a value of " + String(type.XmlName);
    case TWsKind::kXml:
      return u"well-formed XML";
    default:
      // For the text kinds this can come up only in writing, as reading accepts any string.
      return u"text XML can carry";
  }
}

}  // namespace brennic
