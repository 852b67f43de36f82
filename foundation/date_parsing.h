// Dates and times as users type them (0503 for 5 March of this year, d for today, 930 for
// 09:30), as texts in the installation's order, and inside identification numbers. Each routine
// keeps its own completion and two-digit-year rules: callers rely on each. Positions in the
// comments count from 1.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// What IdNumberToDateRec answers for a number it cannot read (all 32 bits set).
constexpr uint32_t kNoIdNumberDate = 0xFFFFFFFFu;

// In the locale's order; blanks ignored; missing parts are today's (UTC). A valid date or 0.
uint32_t StrToDateRecLocale(const AnsiStr& text);
// Take one part off the front of text; an empty or unreadable part is today's (UTC). Two-digit
// years in day-first order: above 50 are 19xx, else 20xx. May throw EConvertError for a run of
// digits too long for an integer.
int TakeDayPart(AnsiStr& text);
int TakeMonthPart(AnsiStr& text);
int TakeYearPart(AnsiStr& text);

// Day first with any one-character separator, or 6/8 digits; two-digit years 00-49 are 20xx,
// 50-99 19xx. 0 for an empty text, a month outside 1-12 or a February day of 30 or more; other
// days pass unchecked (31 April is returned packed).
uint32_t ParseDateRec(const String& text);
inline uint32_t StrToDateRec(const String& text) { return ParseDateRec(text); }

// Typed dates: "" or "0" give 0, D/N/T today (local); 1-4 digits are completed with the current
// month and year. Not validated. Throws EConvertError when a part is not a number.
uint32_t ParseDateInput(const String& text);
// Typed times: "" or "0" give 0, N/T now (local); 9, 930, 1415, 141530. Not range-checked.
// Throws EConvertError when the hour or minute is not a number.
uint32_t ParseTimeInput(const String& text);
// hh[:]mm[:]ss[:]hs; throws Exception with the Icelandic message for an empty, unreadable or
// out-of-range time.
uint32_t ParseTimeRec(const String& text);

// A person's number (first digits below 32): its birth date, the century from the tenth digit;
// 0 when the number is not a valid one.
uint32_t IdNumberToBirthDateRec(const AnsiStr& text);
// A person's or a company's number (a company's day has 40 added); kNoIdNumberDate when it
// cannot be read.
uint32_t IdNumberToDateRec(const AnsiStr& text);

}  // namespace brennic
