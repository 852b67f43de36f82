// FormatDateTime with the run time's pattern rules.
//
// Tokens are runs of one letter, case-insensitive. "m" right after an "h" token (only letters
// count as tokens, so separators and quoted text in between do not matter) means minutes.
// "h" shows the 12-hour clock when the next "a" before the next "h" starts am/pm, a/p or ampm.
// ddddd, dddddd, t, tt and c expand to the FormatSettings formats, at most two levels deep.
#include <string>

#include "platform/datetime.h"
#include "platform/format.h"

namespace brennic {
namespace {

// Folds ASCII letters and leaves other units as they are.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

// Only the text is folded, so the word must be given in upper case. Text that ends before the word
// does is no match.
bool StartsWithNoCase(const String& s, size_t at, const char* word) {
  for (size_t k = 0; word[k]; ++k)
    if (at + k >= s.size() || Upper(s[at + k]) != static_cast<char16_t>(word[k])) return false;
  return true;
}

// The value is decoded once, in the constructor; Append then walks a format and adds to fOut. A
// token that stands for a FormatSettings format calls Append again, so nested formats write into
// the same fOut.
class DateTimeWriter {
 public:
  explicit DateTimeWriter(TDateTime value) : fValue(value) {
    DecodeDate(value, fYear, fMonth, fDay);
    DecodeTime(value, fHour, fMin, fSec, fMSec);
  }

  void Append(const String& format, int level) {
    // The caller's format runs at level 0 and a format it expands at level 1. An expansion asked
    // for there arrives at level 2 and adds nothing, so a ShortDateFormat that contains "ddddd"
    // cannot recurse without end.
    if (level >= 2) return;
    const TFormatSettings& fs = FormatSettings;
    // Local to the call: an "h" in the outer format does not turn an "m" inside an expanded format
    // into minutes.
    char16_t last = 0;
    size_t i = 0;
    while (i < format.size()) {
      const char16_t starter = format[i];
      char16_t token = Upper(starter);
      if (token >= u'A' && token <= u'Z') {
        // In "h:m m" the first "m" becomes minutes and leaves 'N' in last, so the second one is
        // the month again.
        if (token == u'M' && last == u'H') token = u'N';
        last = token;
      }
      // Each case must leave here the number of format units it used, since i moves on by count
      // after the switch.
      size_t count = 1;
      auto takeRun = [&] {
        while (i + count < format.size() && format[i + count] == starter) ++count;
      };
      switch (token) {
        case u'Y':
          takeRun();
          // For 2024, "yy" gives 24 and "yyy" or longer gives 2024.
          count <= 2 ? Number(fYear % 100, 2) : Number(fYear, 4);
          break;
        case u'M':
          takeRun();
          if (count <= 2)
            Number(fMonth, static_cast<int>(count));
          else if (fMonth >= 1)
            fOut += count == 3 ? fs.ShortMonthNames[fMonth - 1] : fs.LongMonthNames[fMonth - 1];
          break;
        case u'D':
          takeRun();
          if (count <= 2)
            Number(fDay, static_cast<int>(count));
          else if (count == 3)
            fOut += fs.ShortDayNames[DayOfWeek(fValue) - 1];
          else if (count == 4)
            fOut += fs.LongDayNames[DayOfWeek(fValue) - 1];
          else
            Append(count == 5 ? fs.ShortDateFormat : fs.LongDateFormat, level + 1);
          break;
        case u'H':
          takeRun();
          // Hours 0 and 12 both show as 12 on the 12-hour clock, and 15 shows as 3. The search
          // starts behind this run of "h", or the run itself would end it.
          Number(TwelveHourAhead(format, i + count) ? (fHour % 12 == 0 ? 12 : fHour % 12) : fHour,
                 count == 1 ? 1 : 2);
          break;
        case u'N':
          takeRun();
          Number(fMin, count == 1 ? 1 : 2);
          break;
        case u'S':
          takeRun();
          Number(fSec, count == 1 ? 1 : 2);
          break;
        case u'Z':
          takeRun();
          Number(fMSec, count == 1 ? 1 : 3);
          break;
        case u'T':
          takeRun();
          Append(count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, level + 1);
          break;
        case u'C':
          takeRun();
          Append(fs.ShortDateFormat, level + 1);
          // A value at exactly midnight shows its date alone.
          if (fHour || fMin || fSec || fMSec) {
            fOut += u' ';
            Append(fs.LongTimeFormat, level + 1);
          }
          break;
        case u'A':
          count = AmPm(format, i);
          break;
        case u'/':
          if (fs.DateSeparator) fOut += fs.DateSeparator;
          break;
        case u':':
          if (fs.TimeSeparator) fOut += fs.TimeSeparator;
          break;
        case u'\'':
        case u'"': {
          // Without a closing quote the text runs to the end of the format, and count leaves out
          // the quote that is not there.
          const size_t close = format.find(starter, i + 1);
          const size_t end = close == String::npos ? format.size() : close;
          fOut += format.substr(i + 1, end - i - 1);
          count = end - i + (close == String::npos ? 0 : 1);
          break;
        }
        default:
          fOut += starter;
      }
      i += count;
    }
  }

  const String& Text() const { return fOut; }

 private:
  // The digits are a minimum: 7 with 2 becomes "07", while a longer number is never cut.
  void Number(int value, int digits) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
    fOut.append(s.begin(), s.end());
  }

  // Quoted text is skipped. The first "a" outside quotes decides, even when it starts no marker,
  // and another "h" ends the search, so in "h h am/pm" only the second hour uses the 12-hour
  // clock.
  static bool TwelveHourAhead(const String& format, size_t from) {
    char16_t quote = 0;
    for (size_t k = from; k < format.size(); ++k) {
      const char16_t c = format[k];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == u'\'' || c == u'"') {
        quote = c;
      } else if (Upper(c) == u'A') {
        return StartsWithNoCase(format, k, "AM/PM") || StartsWithNoCase(format, k, "A/P") ||
               StartsWithNoCase(format, k, "AMPM");
      } else if (Upper(c) == u'H') {
        return false;
      }
    }
    return false;
  }

  // am/pm and a/p keep the case written in the format; ampm takes the FormatSettings texts.
  size_t AmPm(const String& format, size_t at) {
    const bool pm = fHour >= 12;
    if (StartsWithNoCase(format, at, "AM/PM")) {
      // "pm" starts 3 units into "am/pm".
      fOut += format.substr(at + (pm ? 3 : 0), 2);
      return 5;
    }
    if (StartsWithNoCase(format, at, "A/P")) {
      fOut += format[at + (pm ? 2 : 0)];
      return 3;
    }
    if (StartsWithNoCase(format, at, "AMPM")) {
      fOut += pm ? FormatSettings.TimePMString : FormatSettings.TimeAMString;
      return 4;
    }
    // A lone "a" is plain text.
    fOut += format[at];
    return 1;
  }

  TDateTime fValue;
  int fYear, fMonth, fDay, fHour, fMin, fSec, fMSec;
  String fOut;
};

}  // namespace

String FormatDateTime(const String& format, TDateTime value) {
  DateTimeWriter writer(value);
  writer.Append(format.empty() ? String(u"c") : format, 0);
  return writer.Text();
}

// The setting runs at level 0 here, so it may expand another format; reached through "c" it runs
// at level 1 and may not.
String DateToStr(TDateTime value) { return FormatDateTime(FormatSettings.ShortDateFormat, value); }
String TimeToStr(TDateTime value) { return FormatDateTime(FormatSettings.LongTimeFormat, value); }
String DateTimeToStr(TDateTime value) { return FormatDateTime(u"c", value); }

}  // namespace brennic
