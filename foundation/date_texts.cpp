/*
 * Renders packed dates, times and durations as text, in figures or in Icelandic words. The numeric
 * forms unpack the value and pad each field; LocaleDateText is the core that several of them
 * share, taking order and separator from TheLocaleManager. The worded forms look up Icelandic text
 * and pass it with a numeric id to FormatCatalogMessage or TranslateByIdHook, so tables and ids
 * must stay aligned. A packed 0 stands for no value and mostly gives an empty text.
 */
#include "foundation/date_texts.h"

#include <string>

#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Decimal digits zero-padded on the left to width; longer values stay whole.
AnsiStr Digits(int value, int width) { return IntToZeroPadded(value, width); }

char DateSeparator() {
  uint8_t byte = '?';
  WideCharToAnsi(TheLocaleManager.vqDateSeparator(), byte);
  return static_cast<char>(byte);
}

// Cuts without notice at kShortStringMax bytes; month names and the duration between two times
// pass through here.
AnsiStr ShortCut(AnsiStr text) {
  if (text.size() > kShortStringMax) text.resize(kShortStringMax);
  return text;
}

// The calendar day of a date-time; the empty date-time 0 is 30 December 1899 here.
TDateTypeRec DayOf(TDateTime value) {
  // DateTimeToLocaleStr therefore shows a value of 0 with a full date, such as 30.12.1899 00:00,
  // whereas DateTimeToDateStr does not come through here.
  return DateRecParts(value == 0 ? PackDateRec(1899, 12, 30) : DateTimeToDateRec(value));
}

AnsiStr LocaleDateText(const TDateTypeRec& r) {
  const AnsiStr sep(1, DateSeparator());
  switch (TheLocaleManager.vqShortDateFormat()) {
    case _sdfDDMMYYYY:
      return Digits(r.Day, 2) + sep + Digits(r.Month, 2) + sep + Digits(r.Year, 4);
    case _sdfYYYYMMDD:
      return Digits(r.Year, 4) + sep + Digits(r.Month, 2) + sep + Digits(r.Day, 2);
    default:
      return {};
  }
}

// The arrays forms and formIds share one index, the grammatical case: 0 nominative, 1 accusative,
// 2 dative, 3 genitive.
struct DayNames {
  const char16_t* shortName;
  int32_t shortId;
  const char16_t* forms[4];
  int32_t formIds[4];
};

// Starts with Sunday at index 0, so a day number from 1 to 7 is lowered by one before the lookup.
constexpr DayNames kDayNames[7] = {
    {u"Sun.",
     3013080,
     {u"Sunnudagur", u"Sunnudag", u"Sunnudegi", u"Sunnudags"},
     {3013081, 3030632, 3030640, 3030648}},
    {u"Mán.",
     3013082,
     {u"Mánudagur", u"Mánudag", u"Mánudegi", u"Mánudags"},
     {3013083, 3030633, 3030641, 3030649}},
    {u"Þri.",
     3013084,
     {u"Þriðjudagur", u"Þriðjudag", u"Þriðjudegi", u"Þriðjudags"},
     {3013085, 3030634, 3030642, 3030650}},
    {u"Mið.",
     3013086,
     {u"Miðvikudagur", u"Miðvikudag", u"Miðvikudegi", u"Miðvikudags"},
     {3013087, 3030635, 3030643, 3030651}},
    {u"Fim.",
     3013088,
     {u"Fimmtudagur", u"Fimmtudag", u"Fimmtudegi", u"Fimmtudags"},
     {3013089, 3030636, 3030644, 3030652}},
    {u"Fös.",
     3013090,
     {u"Föstudagur", u"Föstudag", u"Föstudegi", u"Föstudags"},
     {3013091, 3030637, 3030645, 3030653}},
    {u"Lau.",
     3013092,
     {u"Laugardagur", u"Laugardag", u"Laugardegi", u"Laugardags"},
     {3013093, 3030638, 3030646, 3030654}},
};

struct Suffix {
  const char16_t* text;
  int32_t id;
};
// Indexed by the same case as the day forms: "Sunnudegi" takes "num", "Sunnudags" takes "ins". The
// first two share a text but not an id, so a translation can tell them apart.
constexpr Suffix kDefiniteSuffixes[4] = {
    {u"inn", 3030631}, {u"inn", 3030639}, {u"num", 3030647}, {u"ins", 3030655}};

// Row 0 is "Saldó" and not a month, which lets the month number serve as the index without
// shifting. Column 1 holds the short name.
constexpr const char16_t* kMonthNames[13][2] = {
    {u"Saldó", u"Sal."},   {u"Janúar", u"Jan."},    {u"Febrúar", u"Feb."}, {u"Mars", u"Mar."},
    {u"Apríl", u"Apr."},   {u"Maí", u"Maí."},       {u"Júní", u"Jún."},    {u"Júlí", u"Júl."},
    {u"Ágúst", u"Ágú."},   {u"September", u"Sep."}, {u"Október", u"Okt."}, {u"Nóvember", u"Nóv."},
    {u"Desember", u"Des."}};
// The id is this base plus the row, so March is 3104 and December 3113.
constexpr int32_t kMonthNameIdBase = 3101;

}  // namespace

AnsiStr DateRecToStr(uint32_t date) {
  if (date == 0) return {};
  return LocaleDateText(DateRecParts(date));
}

AnsiStr DateTimeToDateStr(TDateTime value) { return DateRecToStr(DateTimeToDateRec(value)); }

String DateRecFieldToStr(const TDateTypeRec& date) {
  return FromAnsi(DateRecToStr(DateRecOfRecord(date)));
}

String DateTypeRecMonthText(const TDateTypeRec& date) { return FromAnsi(Digits(date.Month, 2)); }
String DateTypeRecYearText(const TDateTypeRec& date) { return IntToStr(date.Year); }

// The order is fixed whatever the locale: 5 March 2024 gives "240305".
AnsiStr DateRecToYYMMDD(uint32_t date) {
  if (date == 0) return "000000";
  const TDateTypeRec r = DateRecParts(date);
  const AnsiStr year = Digits(r.Year, 4);
  return year.substr(year.size() - 2) + Digits(r.Month, 2) + Digits(r.Day, 2);
}

String DateRecToYearFirstStr(uint32_t date, bool dropSeparators, bool twoDigitYear, bool omitDay) {
  if (date == 0) return {};
  const TDateTypeRec r = DateRecParts(date);
  const char sep = DateSeparator();
  AnsiStr year = Digits(r.Year, 4);
  if (twoDigitYear) year = year.substr(year.size() - 2);
  AnsiStr text = year + sep + Digits(r.Month, 2);
  if (!omitDay) text += sep + Digits(r.Day, 2);
  // All other characters are digits, so erasing by value removes just the separators: 5 March 2024
  // gives "20240305", or "2403" with a two-digit year and no day.
  if (dropSeparators) std::erase(text, sep);
  return FromAnsi(text);
}

AnsiStr DateTimeToLocaleStr(bool withoutSeconds, TDateTime value) {
  const AnsiStr date = LocaleDateText(DayOf(value));
  // An order that LocaleDateText does not know drops the time as well, so no text starts with a
  // bare time.
  if (date.empty()) return {};
  const TTimeTypeRec t = TimeRecParts(TimeToTimeRec(value));
  AnsiStr text = date + " " + Digits(t.Hour, 2) + ":" + Digits(t.Min, 2);
  if (!withoutSeconds) {
    text += ':';
    text += Digits(t.Sec, 2);
  }
  return text;
}

String NowStampText() { return FormatDateTime(u"yyyymmdd_hhnnsszzz", Now()); }

String CurrentMonthText() { return FromAnsi(Digits(DayOf(Date()).Month, 2)); }
String CurrentYearText() { return IntToStr(DayOf(Date()).Year); }

String ReplaceWeekPlaceholder(const String& format, TDateTime value) {
  const String week = FromAnsi(Digits(WeekNumberOfDate(value), 2));
  String result = format;
  // The search resumes behind the inserted digits, so each pair is handled once: in week 9
  // "yyyy-vv" becomes "yyyy-09".
  for (size_t at = result.find(u"vv"); at != String::npos;
       at = result.find(u"vv", at + week.size()))
    result.replace(at, 2, week);
  return result;
}

String FormatDateTimeWithWeek(const String& format, const String& text, TDateTime value) {
  if (format.empty()) return text;
  // The week goes in before FormatDateTime reads the format. The text is added afterwards, so
  // letters in it are not taken for format codes.
  return FormatDateTime(ReplaceWeekPlaceholder(format, value), value) + text;
}

AnsiStr FormatTimeRec(uint32_t time, const AnsiStr& separator) {
  const TTimeTypeRec t = TimeRecParts(time);
  return Digits(t.Hour, 2) + separator + Digits(t.Min, 2) + separator + Digits(t.Sec, 2);
}

// Only this wrapper turns 0 into an empty text; FormatTimeRec formats it like other values.
AnsiStr TimeRecText(uint32_t time) { return time == 0 ? AnsiStr() : FormatTimeRec(time, ":"); }

String TTimeTypeRec::NowString() { return FromAnsi(TimeRecText(UtcNowTimeRec())); }

String MillisecondsToText(bool omitMilliseconds, bool omitSeconds, int64_t milliseconds) {
  if (milliseconds == 0) return FormatCatalogMessage(u"0 ms.", {}, 3030609);
  const int64_t n = milliseconds;
  // Each unit is the remainder below the next larger one, and days are unlimited: 90061001 ms is 1
  // day, 1 hour, 1 minute, 1 second and 1 ms. Division truncates towards zero, so a negative
  // duration gives negative parts.
  const int64_t ms = n % 1000, seconds = n / 1000 % 60, minutes = n / 60000 % 60,
                hours = n / 3600000 % 24, days = n / 86400000;
  String text;
  if (days != 0) {
    const String word = days == 1 ? FormatCatalogMessage(u"degi", {}, 3030610)
                                  : FormatCatalogMessage(u"dögum", {}, 3030611);
    text += FormatCatalogMessage(u"%s %s ", {IntToStr(days), word}, 3030612);
  }
  if (hours != 0) text += FormatCatalogMessage(u"%s klst. ", {IntToStr(hours)}, 3030613);
  if (minutes != 0) text += FormatCatalogMessage(u"%s min. ", {IntToStr(minutes)}, 3030614);
  if (seconds != 0 && !omitSeconds)
    text += FormatCatalogMessage(u"%s sek. ", {IntToStr(seconds)}, 3030615);
  if (ms != 0 && !omitMilliseconds) text += Format(u"%s ms. ", {IntToStr(ms)});
  text = TrimChar(text, u' ');
  // Nothing is left when the flags drop each part that is not zero, for example 500 ms with
  // omitMilliseconds.
  return text.empty() ? String(u"0 sek") : text;
}

AnsiStr DurationBetweenText(bool omitMilliseconds, bool omitSeconds, TDateTime later,
                            TDateTime earlier) {
  return ShortCut(ToAnsi(
      MillisecondsToText(omitMilliseconds, omitSeconds, MillisecondsBetween(later, earlier))));
}

AnsiStr IcelandicMonthName(int month, bool shortName) {
  // A month outside 0 to 12 gives an empty name, yet a hook that is set is still called with it.
  // Long and short names share an id, so only the name passed along tells them apart.
  String name =
      month >= 0 && month <= 12 ? String(kMonthNames[month][shortName ? 1 : 0]) : String();
  // Errors of the hook reach the caller.
  if (TranslateByIdHook)
    name = TranslateByIdHook(InstallationLanguageCode, kMonthNameIdBase + month, name);
  return ShortCut(ToAnsi(name));
}

String IcelandicDayName(int dayOfWeek, bool shortName, int form, bool definite) {
  if (dayOfWeek < 1 || dayOfWeek > 7) return FormatCatalogMessage(u"Finnst ekki", {}, 3013094);
  const DayNames& names = kDayNames[dayOfWeek - 1];
  // The short name has no cases, so form and definite are ignored here, even a form out of range.
  if (shortName) return FormatCatalogMessage(names.shortName, {}, names.shortId);
  if (form < 0 || form > 3) return {};
  String name = FormatCatalogMessage(names.forms[form], {}, names.formIds[form]);
  if (definite) {
    // The ending is chosen by the same form as the name: form 2 on day 1 gives "Sunnudegi" plus
    // "num".
    const Suffix& suffix = kDefiniteSuffixes[form];
    name += FormatCatalogMessage(suffix.text, {}, suffix.id);
  }
  return name;
}

String DayNameOfDateRec(uint32_t date, bool shortName) {
  const TDateTypeRec r = DateRecParts(date);
  TDateTime unused = 0;
  // The encoding serves as a calendar test and its value is dropped: 31 April gives an empty text
  // instead of a weekday.
  if (date == 0 || !TryEncodeDate(r.Year, r.Month, r.Day, unused)) return {};
  return IcelandicDayName(DayOfWeekRec(date), shortName, 0, false);
}

}  // namespace brennic
