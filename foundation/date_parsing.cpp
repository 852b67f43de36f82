/*
 * Turns typed or stored text into packed dates and times. ParseDateRec and the two typed-input
 * parsers stretch a short text step by step into a fixed layout and then cut the parts out by
 * position, so each insertion relies on the length and separators the one before it left.
 * StrToDateRecLocale instead consumes its text from the front through the Take functions, and the
 * identification-number functions read fixed digit pairs. Only some routines check that the packed
 * result is a real date or time.
 */
#include "foundation/date_parsing.h"

#include <algorithm>

#include "foundation/date_mask_texts.h"
#include "foundation/date_texts.h"
#include "foundation/id_numbers.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The run time's 1-based string operations: a position past the end reads as no character,
// Copy past the end is empty and Insert past the end appends.
class Text {
 public:
  explicit Text(String s) : fS(std::move(s)) {}
  size_t Length() const { return fS.size(); }
  char16_t At(size_t pos) const { return pos >= 1 && pos <= fS.size() ? fS[pos - 1] : u'\0'; }
  String Copy(size_t pos, size_t count) const {
    return pos >= 1 && pos <= fS.size() ? fS.substr(pos - 1, count) : String();
  }
  // The position must be 1 or more: pos - 1 is unsigned, so 0 would wrap round and append.
  void Insert(const String& what, size_t pos) { fS.insert(std::min(pos - 1, fS.size()), what); }
  void Prepend(const String& what) { fS.insert(0, what); }
  void Append(const String& what) { fS += what; }
  bool Contains(char16_t c) const { return fS.find(c) != String::npos; }
  // Step 2.5 and 3.6: a two-digit year from position 7 gets its century.
  void ExpandTwoDigitYear() {
    // Copy takes up to four characters, so only a year of exactly two is expanded: "05.03.24"
    // becomes "05.03.2024" and "05.03.75" becomes "05.03.1975". For two digits the text comparison
    // orders as numbers do.
    const String year = Copy(7, 4);
    if (year.size() == 2) Insert(year < u"50" ? u"20" : u"19", 7);
  }

 private:
  String fS;
};

int IntOr(const String& text, int fallback) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

// Limits the year to 16 bits and month and day to 8 before packing. Whether such a day exists is
// left to the caller.
uint32_t PackIfInRange(int year, int month, int day) {
  if (year < 0 || year > 0xFFFF || month < 0 || month > 0xFF || day < 0 || day > 0xFF) return 0;
  return PackDateRec(year, month, day);
}

// The century that the tenth digit of an identification number stands for; -1 for none.
int CenturyOf(char digit10) {
  switch (digit10) {
    case '0':
      return 2000;
    case '8':
      return 1800;
    case '9':
      return 1900;
    default:
      return -1;
  }
}

// The character after the digits is dropped unseen, so "5.3.2024" gives 5 and leaves "3.2024". A
// text that starts with a non-digit loses just that character: ".3.2024" gives the fallback and
// leaves "3.2024".
int TakeTwoDigitPart(AnsiStr& text, int fallback) {
  if (text.empty()) return fallback;
  if (text.size() >= 2 && IsDigit(text[0]) && IsDigit(text[1])) {
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    text.erase(0, std::min<size_t>(3, text.size()));  // the digits and one separator
    return value;
  }
  if (IsDigit(text[0])) {
    const int value = text[0] - '0';
    text.erase(0, std::min<size_t>(2, text.size()));
    return value;
  }
  text.erase(0, 1);
  return fallback;
}

// The separator a user typed, as the UTF-16 unit of the byte DateSeparatorOfText gives.
char16_t TypedDateSeparator(const String& text) {
  // The step through uint8_t matters where char is signed: a byte from 0x80 up would otherwise
  // widen to 0xFFxx and match nothing in the text.
  return static_cast<char16_t>(static_cast<uint8_t>(DateSeparatorOfText(text)));
}

[[noreturn]] void ThrowBadTime(const String& text, int32_t id) {
  throw Exception(FormatCatalogMessage(u"Tíminn %s er ekki á réttu formi.", {text}, id));
}

}  // namespace

int TakeDayPart(AnsiStr& text) { return TakeTwoDigitPart(text, DateRecParts(UtcTodayRec()).Day); }

int TakeMonthPart(AnsiStr& text) {
  return TakeTwoDigitPart(text, DateRecParts(UtcTodayRec()).Month);
}

int TakeYearPart(AnsiStr& text) {
  const int fallback = DateRecParts(UtcTodayRec()).Year;
  const TvqShortDateFormat order = TheLocaleManager.vqShortDateFormat();
  // In day-first order the year stands last and is all that remains of the text. In year-first
  // order it ends at the separator, and a missing separator gives -1 and so today's year.
  long count = static_cast<long>(text.size());
  if (order == _sdfYYYYMMDD) {
    const String wide = FromAnsi(text);
    const size_t at = wide.find(TypedDateSeparator(wide));
    count = at == String::npos ? -1 : static_cast<long>(at);
  }
  // The count is tested first because begin() + count must stay a valid range.
  if (count <= 0 || text.empty() ||
      !std::all_of(text.begin(), text.begin() + count, [](char c) { return IsDigit(c); }))
    return fallback;
  const int value = StrToInt(FromAnsi(text.substr(0, count)));
  switch (order) {
    case _sdfDDMMYYYY:
      // Here 50 becomes 2050 and 51 becomes 1951, while ParseDateRec already puts 50 in 1950.
      if (count == 2) return value > 50 ? 1900 + value : 2000 + value;
      return count == 4 ? value : 2000 + value;
    case _sdfYYYYMMDD:
      text.erase(0, std::min<size_t>(count + 1, text.size()));
      return value;
    default:
      return fallback;
  }
}

uint32_t StrToDateRecLocale(const AnsiStr& text) {
  AnsiStr s = text;
  std::erase(s, ' ');
  int day = 0, month = 0, year = 0;
  try {
    // Each call removes its part from the front of s, so the calls must follow the locale's field
    // order.
    switch (TheLocaleManager.vqShortDateFormat()) {
      case _sdfDDMMYYYY:
        day = TakeDayPart(s);
        month = TakeMonthPart(s);
        year = TakeYearPart(s);
        break;
      case _sdfYYYYMMDD:
        year = TakeYearPart(s);
        month = TakeMonthPart(s);
        day = TakeDayPart(s);
        break;
      default:
        break;
    }
  } catch (const EConvertError&) {
    return 0;
  }
  const uint32_t date = PackIfInRange(year, month, day);
  return IsValidDateRec(date) ? date : 0;
}

uint32_t ParseDateRec(const String& text) {
  if (text.empty()) return 0;
  const char16_t sep = TypedDateSeparator(text);
  Text s(text);
  if ((s.Length() == 6 || s.Length() == 8) && !s.Contains(sep)) {
    // The rear separator goes in first, so that position 3 still holds for the other: "050324"
    // becomes "0503.24" and then "05.03.24".
    s.Insert(String(1, sep), 5);
    s.Insert(String(1, sep), 3);
  }
  // The day is padded before the month, whose test needs the day's separator at position 3:
  // "5.3.2024" becomes "05.3.2024" and then "05.03.2024".
  if (s.At(2) == sep) s.Prepend(u"0");
  if (s.At(5) == sep && s.At(4) != sep) s.Insert(u"0", 4);
  s.ExpandTwoDigitYear();
  const int day = IntOr(s.Copy(1, 2), 0);
  int month = 0;
  if (TryStrToInt(s.Copy(4, 2), month)) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && day >= 30) return 0;
  }
  const int year = IntOr(s.Copy(7, 4), 0);
  return PackDateRec(year, month, day);
}

uint32_t ParseDateInput(const String& text) {
  if (text.empty() || text == u"0") return 0;
  // The first letter alone decides, so whole words such as "dag" work as well.
  const char16_t first = text[0];
  if (first == u'D' || first == u'd' || first == u'N' || first == u'n' || first == u'T' ||
      first == u't')
    return DateTimeToDateRec(Date());
  Text s(text);
  // Each step brings the text to a length a later one expects. In March 2024 "5" grows through
  // "05" and "0503" to "05032024"; "503" joins at the third step and ends the same.
  if (s.Length() == 1) s.Prepend(u"0");
  if (s.Length() == 2) s.Append(CurrentMonthText());
  if (s.Length() == 3) s.Prepend(u"0");
  if (s.Length() == 4) s.Append(CurrentYearText());
  if ((s.Length() == 6 || s.Length() == 8) && !s.Contains(u'.')) {
    s.Insert(u".", 5);
    s.Insert(u".", 3);
  }
  // Padding looks for '.' only. Another separator works when day and month have two digits, as in
  // "05/03/2024", because the parts are cut by position.
  if (s.At(2) == u'.') s.Prepend(u"0");
  if (s.At(5) == u'.') s.Insert(u"0", 4);
  s.ExpandTwoDigitYear();
  const int day = StrToInt(s.Copy(1, 2));
  const int month = StrToInt(s.Copy(4, 2));
  const int year = StrToInt(s.Copy(7, 4));
  return PackDateRec(year, month, day);
}

uint32_t ParseTimeInput(const String& text) {
  if (text.empty() || text == u"0") return 0;
  const char16_t first = text[0];
  if (first == u'N' || first == u'n' || first == u'T' || first == u't') return TimeToTimeRec(Now());
  Text s(text);
  // The same ladder as for dates: "930" becomes "0930" and then "093000", and "9" ends as
  // "090000".
  if (s.Length() == 1) s.Prepend(u"0");
  if (s.Length() == 2) s.Append(u"00");
  if (s.Length() == 3) s.Prepend(u"0");
  if (s.Length() == 4) s.Append(u"00");
  // A typed colon skips this step: "9:30" has four characters, so it has become "9:3000" and is
  // padded to "09:3000" below, which still reads as 9, 30 and 0.
  if (s.Length() > 5 && !s.Contains(u':')) {
    // For six digits the first insertion lands at the end, giving "09:30:00:"; the last colon is
    // not read, as the seconds are two characters from position 7.
    s.Insert(u":", 7);
    s.Insert(u":", 5);
    s.Insert(u":", 3);
  }
  if (s.At(2) == u':') s.Prepend(u"0");
  if (s.At(5) == u':') s.Insert(u"0", 4);
  if (s.At(8) == u':') s.Insert(u"0", 7);
  const int hour = StrToInt(s.Copy(1, 2));
  const int minute = StrToInt(s.Copy(4, 2));
  const int second = IntOr(s.Copy(7, 2), 0);
  return PackTimeRec(hour, minute, second, 0);
}

uint32_t ParseTimeRec(const String& text) {
  if (text.empty()) throw Exception(FormatCatalogMessage(u"Tíminn er tómur.", {}, 3030658));
  String rest = text;
  std::erase(rest, u':');
  int32_t whole = 0;
  // The value itself is not used; the conversion proves that the text without colons is one number
  // before it is cut into pairs.
  if (!TryStrToInt(rest, whole)) ThrowBadTime(text, 3030659);
  // A part counts only when both its digits are there: "0930" gives 9, 30, 0 and 0.
  auto part = [&](size_t index) {
    return rest.size() > index * 2 + 1 ? StrToInt(rest.substr(index * 2, 2)) : 0;
  };
  const uint32_t time = PackTimeRec(part(0), part(1), part(2), part(3));
  if (!IsValidTimeRec(time)) ThrowBadTime(text, 3030660);
  return time;
}

uint32_t IdNumberToBirthDateRec(const AnsiStr& text) {
  // The text comparison orders digits as numbers do and admits first pairs up to 31, which keeps
  // company numbers out.
  if (!IsValidIdNumber(text) || !(text < "3200000000") || text.size() != 10) return 0;
  const int day = StrToInt(FromAnsi(text.substr(0, 2)));
  const int month = StrToInt(FromAnsi(text.substr(2, 2)));
  int year = StrToInt(FromAnsi(text.substr(4, 2)));
  const int century = CenturyOf(text[9]);
  if (century > 0) year += century;
  return PackDateRec(year, month, day);
}

uint32_t IdNumberToDateRec(const AnsiStr& text) {
  AnsiStr s = text;
  std::erase(s, ' ');
  if (s.size() > 20) s.resize(20);
  if (!IsValidIdNumber(s) || s.size() != 10) return kNoIdNumberDate;
  AnsiStr dayText = s.substr(0, 2);
  if (dayText > "31") {
    // A company's number carries its founding day plus 40; 32 to 39 are neither kind.
    const int founded = StrToInt(FromAnsi(dayText)) - 40;
    if (founded < 0) return kNoIdNumberDate;
    // Written back as two digits so that the test below judges both kinds alike: "45" becomes "05"
    // and passes, "72" becomes "32" and is refused.
    dayText =
        AnsiStr(1, static_cast<char>('0' + founded / 10)) + static_cast<char>('0' + founded % 10);
  }
  if (dayText > "31") return kNoIdNumberDate;
  const int century = CenturyOf(s[9]);
  if (century < 0) return kNoIdNumberDate;
  const int day = StrToInt(FromAnsi(dayText));
  const int month = StrToInt(FromAnsi(s.substr(2, 2)));
  const int year = century + StrToInt(FromAnsi(s.substr(4, 2)));
  return PackDateRec(year, month, day);
}

}  // namespace brennic
