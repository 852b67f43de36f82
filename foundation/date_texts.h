// Texts of packed dates, times and date-times: the installation's short date order and
// separator, compact forms for keys and file names, durations in Icelandic words, and the
// Icelandic month and day names. Icelandic words go through the message formatter with their
// message ids. AnsiStr results are short strings; day and month parts have two digits, years four.
#pragma once

#include <cstdint>

#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// --- Dates ---
// Empty for 0 and when the locale's order is neither day first nor year first.
AnsiStr DateRecToStr(uint32_t date);
AnsiStr DateTimeToDateStr(TDateTime value);
String DateRecFieldToStr(const TDateTypeRec& date);
String DateTypeRecMonthText(const TDateTypeRec& date);  // two digits
String DateTypeRecYearText(const TDateTypeRec& date);   // no leading zeros
// "000000" for 0.
AnsiStr DateRecToYYMMDD(uint32_t date);
// Always year first with the locale's separator; empty for 0.
String DateRecToYearFirstStr(uint32_t date, bool dropSeparators, bool twoDigitYear, bool omitDay);
// The date in the locale's order, a blank, then hh:nn[:ss].
AnsiStr DateTimeToLocaleStr(bool withoutSeconds, TDateTime value);
// The current local time as "yyyymmdd_hhnnsszzz".
String NowStampText();
String CurrentMonthText();  // local, two digits
String CurrentYearText();   // local
// Every "vv" (case-sensitive) becomes the two-digit week number of value.
String ReplaceWeekPlaceholder(const String& format, TDateTime value);
// Number-series prefixes: text alone for an empty format, else the date-time formatted with the
// week placeholder filled, followed by text.
String FormatDateTimeWithWeek(const String& format, const String& text, TDateTime value);

// --- Times ---
AnsiStr FormatTimeRec(uint32_t time, const AnsiStr& separator);  // hSec is not shown
AnsiStr TimeRecText(uint32_t time);                              // empty for 0

// --- Durations ---
// Days, hours, minutes, seconds and milliseconds in Icelandic words; "0 ms." for 0.
String MillisecondsToText(bool omitMilliseconds, bool omitSeconds, int64_t milliseconds);
AnsiStr DurationBetweenText(bool omitMilliseconds, bool omitSeconds, TDateTime later,
                            TDateTime earlier);

// --- Names ---
// Month 0 is the opening-balance period; above 12 gives an empty text. The translation hook,
// when assigned, replaces the name (text id 3101 + month) and its errors reach the caller.
AnsiStr IcelandicMonthName(int month, bool shortName);
// dayOfWeek 1 = Sunday; form 0 nominative, 1 accusative, 2 dative, 3 genitive; definite appends
// the form's definite suffix. A day outside 1 to 7 gives "Finnst ekki", a form above 3 "".
String IcelandicDayName(int dayOfWeek, bool shortName, int form, bool definite);
// Empty when the date is 0 or not a calendar date.
String DayNameOfDateRec(uint32_t date, bool shortName);

}  // namespace brennic
