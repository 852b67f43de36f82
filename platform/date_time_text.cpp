/*
 * Reads typed date and time texts by the separators and day order of FormatSettings, and reads and
 * writes a fixed ISO 8601 form in UTC. A typed date-time is trimmed and cut at its first blank,
 * and the pieces go to a date reader and a time reader that share one splitter for digit groups.
 * The throwing functions wrap readers that answer false.
 */
#include "platform/date_time_text.h"

#include <cmath>
#include <regex>
#include <vector>

#include "platform/exception.h"
#include "platform/format.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// The order of day, month and year in ShortDateFormat as "dmy", "mdy", "ymd" ...
std::string DateOrder() {
  // A letter counts where it first appears, so "dd/mm/yyyy" gives "dmy"; a format lacking one of
  // the three falls back to "mdy".
  std::string order;
  for (char16_t c : FormatSettings.ShortDateFormat) {
    const char letter = static_cast<char>(c | 0x20);
    if ((letter == 'd' || letter == 'm' || letter == 'y') && order.find(letter) == std::string::npos) {
      order += letter;
    }
  }
  return order.size() == 3 ? order : "mdy";
}

bool SplitNumbers(const String& text, char16_t separator, std::vector<int>& numbers,
                  size_t& firstLength) {
  numbers.clear();
  int value = 0;
  size_t digits = 0;
  // The extra pass at the text's end closes the last group. An empty text fails there for want of
  // digits, so success leaves at least one number.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      if (digits == 0 || digits > 4) return false;
      if (numbers.empty()) firstLength = digits;
      numbers.push_back(value);
      value = 0;
      digits = 0;
    } else if (text[i] >= u'0' && text[i] <= u'9') {
      value = value * 10 + (text[i] - u'0');
      ++digits;
    } else {
      return false;
    }
  }
  return true;
}

bool TryDatePart(const String& text, TDateTime& result) {
  std::vector<int> n;
  size_t firstLength = 0;
  if (!SplitNumbers(text, FormatSettings.DateSeparator, n, firstLength)) return false;
  if (n.size() < 2 || n.size() > 3) return false;
  const std::string order = DateOrder();
  int day = 0, month = 0, year = 0;
  // Today's parts come first, so that a text of two numbers keeps this year.
  DecodeDate(Date(), year, month, day);
  size_t at = 0;
  for (char part : order) {
    // Skips the year without using up a number: under "ymd", 3 and 4 are March 4.
    if (part == 'y' && n.size() == 2) continue;
    const int v = n[at++];
    if (part == 'd') day = v;
    if (part == 'm') month = v;
    if (part == 'y') year = v < 100 ? (v < 50 ? 2000 + v : 1900 + v) : v;
  }
  return TryEncodeDate(year, month, day, result);
}

bool TryTimePart(String text, TDateTime& result) {
  // -1 without a marker, 0 for AM, 1 for PM.
  int pm = -1;
  const String upper = UpperCase(text);
  for (const auto& [marker, isPm] : {std::pair{String(u"AM"), 0}, std::pair{String(u"PM"), 1}}) {
    if (upper.size() > 2 && upper.substr(upper.size() - 2) == marker) {
      pm = isPm;
      text = Trim(text.substr(0, text.size() - 2));
    }
  }
  String milliseconds;
  if (const size_t dot = text.find(FormatSettings.DecimalSeparator); dot != String::npos) {
    milliseconds = text.substr(dot + 1);
    text = text.substr(0, dot);
  }
  std::vector<int> n;
  size_t firstLength = 0;
  if (!SplitNumbers(text, FormatSettings.TimeSeparator, n, firstLength) || n.size() > 3) {
    return false;
  }
  int msec = 0;
  if (!milliseconds.empty()) {
    std::vector<int> z;
    if (!SplitNumbers(milliseconds, u'\0', z, firstLength) || milliseconds.size() > 3) {
      return false;
    }
    // The digits count as whole milliseconds: 5 after the separator is 5 ms, while the ISO reader
    // takes .5 as 500 ms.
    msec = z[0];
  }
  int hour = n[0];
  if (pm >= 0) {
    if (hour > 12 || hour == 0) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    hour = hour % 12 + 12 * pm;
  }
  return TryEncodeTime(hour, n.size() > 1 ? n[1] : 0, n.size() > 2 ? n[2] : 0, msec, result);
}

}  // namespace

TDateTime StrToDate(const String& text) {
  TDateTime result = 0;
  if (!TryDatePart(Trim(text), result)) {
    throw EConvertError(Format(u"'%s' is not a valid date", {text}));
  }
  return result;
}

bool TryStrToDateTime(const String& text, TDateTime& value) {
  const String trimmed = Trim(text);
  const size_t blank = trimmed.find(u' ');
  TDateTime date = 0, time = 0;
  if (blank == String::npos) {
    if (TryDatePart(trimmed, date)) {
      value = date;
      return true;
    }
    if (!TryTimePart(trimmed, time)) return false;
    value = time;
    return true;
  }
  if (!TryDatePart(trimmed.substr(0, blank), date) ||
      !TryTimePart(Trim(trimmed.substr(blank + 1)), time)) {
    return false;
  }
  // Before 1899-12-30 the fraction still counts forwards from midnight, so day -1 at 06:00 is
  // -1.25, not -0.75.
  value = date < 0 ? date - time : date + time;
  return true;
}

TDateTime StrToDateTime(const String& text) {
  TDateTime result = 0;
  if (!TryStrToDateTime(text, result)) {
    throw EConvertError(Format(u"'%s' is not a valid date and time", {text}));
  }
  return result;
}

bool TryIso8601ToDateTime(const String& text, TDateTime& utc) {
  static const std::regex pattern(
      R"(^(\d{4})-(\d{2})-(\d{2})(T(\d{2}):(\d{2})(:(\d{2})(\.(\d{1,3}))?)?(Z|([+-])(\d{2}):(\d{2}))?)?$)");
  std::smatch m;
  const std::string utf8 = ToUtf8(text);
  if (!std::regex_match(utf8, m, pattern)) return false;
  // Optional groups that did not match count as 0, so a date alone means midnight.
  auto number = [&m](int i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
  TDateTime date = 0, time = 0;
  std::string fraction = m[10].matched ? m[10].str() : "0";
  // Pads on the right, as these are decimals of a second: "5" becomes "500".
  fraction.resize(3, '0');
  if (!TryEncodeDate(number(1), number(2), number(3), date) ||
      !TryEncodeTime(number(5), number(6), number(8), std::stoi(fraction), time)) {
    return false;
  }
  utc = date + time;
  if (m[12].matched) {
    // 12:00+02:00 has the offset 120 and becomes 10:00 UTC. A Z leaves the sign group unmatched,
    // so nothing is subtracted.
    const int offset = (number(13) * 60 + number(14)) * (m[12].str() == "-" ? -1 : 1);
    utc -= offset / 1440.0;
  }
  return true;
}

String DateTimeToIso8601Utc(TDateTime utc) {
  // The quotes keep ':' literal; unquoted it would become the locale's time separator.
  return FormatDateTime(u"yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz'Z'", utc);
}

}  // namespace brennic
