/*
 * Checks the parsers that turn typed dates, typed times and national id numbers into packed
 * values, mostly through tables of text and expected result. Country and clock are fixed by the
 * fixture, because missing parts are completed from today and the order of the parts depends on
 * the country. The parsers differ in how they treat bad input: some return 0, some throw, and some
 * let an impossible date through. They also differ in the century given to two-digit years and in
 * whether today means the UTC day or the local one.
 */
#include "foundation/date_parsing.h"

#include <gtest/gtest.h>

#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "support/packed_values.h"
#include "support/pinned_clock.h"
#include "support/scoped_country.h"

namespace brennic {
namespace {

using test_support::PinnedClock;
using test_support::ScopedCountry;

using test_support::At;
using test_support::D;
using test_support::T;

// "Today" is Thursday 5 December 2024, 14:07:09.045 local time in UTC+1.
// A text and the packed value it gives.
struct TextCase {
  const char16_t* text;
  uint32_t expected;
};

class DateParsing : public testing::Test {
 protected:
  ScopedCountry fIceland{u"IS"};
  // One hour ahead of UTC, so between 00:00 and 01:00 local time the two calendars show different
  // days. Tests move the clock there to tell them apart.
  PinnedClock fClock{At(2024, 12, 5, 14, 7, 9, 45), 60, "CET-1"};
};

TEST_F(DateParsing, TakePartsInDayFirstOrder) {
  struct Case {
    // Takes the text by reference: day and month are cut off together with their separator, so the
    // calls can be chained.
    int (*take)(AnsiStr&);
    const char* text;
    int value;
    const char* rest;
  } cases[] = {
      {TakeDayPart, "05.03.2024", 5, "03.2024"},
      {TakeDayPart, "5.3.2024", 5, "3.2024"},
      {TakeDayPart, "12", 12, ""},
      {TakeDayPart, "7", 7, ""},
      {TakeDayPart, "", 5, ""},
      {TakeDayPart, ".3", 5, "3"},
      {TakeMonthPart, "3.2024", 3, "2024"},
      {TakeMonthPart, "x", 12, ""},
      {TakeYearPart, "50", 2050, "50"},
      {TakeYearPart, "51", 1951, "51"},
      {TakeYearPart, "5", 2005, "5"},
      {TakeYearPart, "123", 2123, "123"},
      {TakeYearPart, "2024", 2024, "2024"},
      {TakeYearPart, "00", 2000, "00"},
      {TakeYearPart, "99", 1999, "99"},
      {TakeYearPart, "", 2024, ""},
      {TakeYearPart, "20x4", 2024, "20x4"},
  };
  // An empty or unreadable part falls back to today's: day 5, month 12, year 2024. In this order
  // the year is last and its text is left in place. Two digits up to 50 count from 2000 and the
  // others from 1900, so "50" gives 2050 and "51" gives 1951.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnsiStr text = c.text;
    EXPECT_EQ(c.take(text), c.value);
    EXPECT_EQ(text, c.rest);
  }
}

// Here the year comes first, so it is cut off like the other parts, but only when a separator
// follows. Without one the text stays whole and the year is today's.
TEST_F(DateParsing, TakeYearPartInYearFirstOrder) {
  ScopedCountry sweden(u"SE");
  struct Case {
    const char* text;
    int value;
    const char* rest;
  } cases[] = {
      {"2024-03-05", 2024, "03-05"}, {"24-3-5", 24, "3-5"},   // no century in this order
      {"-03-05", 2024, "-03-05"},    {"2024", 2024, "2024"},  // no separator: the default
      {"20x4-03", 20, "4-03"},  // the first character that is not a digit separates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnsiStr text = c.text;
    EXPECT_EQ(TakeYearPart(text), c.value);
    EXPECT_EQ(text, c.rest);
  }
}

TEST_F(DateParsing, StrToDateRecLocale) {
  struct Case {
    const char* text;
    uint32_t expected;
  } cases[] = {
      {"31.04.2024", 0},  // not a calendar date
      {"5.3.2024", D(2024, 3, 5)},
      {"05.03.24", D(2024, 3, 5)},
      {"5.3.51", D(1951, 3, 5)},
      {" 5 . 3 . 2024 ", D(2024, 3, 5)},
      {"5.3", D(2024, 3, 5)},
      {"5", D(2024, 12, 5)},
      {"", D(2024, 12, 5)},
      {"29.02.2023", 0},
      {"29.02.2024", D(2024, 2, 29)},
      {"01.01.1898", 0},
      {"1.1.99999999999", 0},  // unreadable year
      {"1.1.62000", 0},
  };
  // Blanks are ignored and missing parts completed, but the finished date has to exist in the
  // calendar: 31 April gives 0, and so does 29 February in 2023 but not in 2024.
  for (const Case& c : cases) EXPECT_EQ(StrToDateRecLocale(c.text), c.expected) << c.text;
  {
    ScopedCountry sweden(u"SE");
    EXPECT_EQ(StrToDateRecLocale("2024-03-05"), D(2024, 3, 5));
    EXPECT_EQ(StrToDateRecLocale("2024-3-5"), D(2024, 3, 5));
    EXPECT_EQ(StrToDateRecLocale("2024-04-31"), 0u);
  }
}

TEST_F(DateParsing, MissingPartsAreTodayInUtc) {
  fClock.Set(At(2025, 1, 1, 0, 30));  // 31 December 2024 23:30 in UTC
  // Each missing part comes from the UTC date: day 31, month 12 and year 2024, although the local
  // clock already shows 2025.
  EXPECT_EQ(StrToDateRecLocale(""), D(2024, 12, 31));
  EXPECT_EQ(StrToDateRecLocale("5"), D(2024, 12, 5));
  EXPECT_EQ(StrToDateRecLocale("5.1"), D(2024, 1, 5));
}

TEST_F(DateParsing, ParseDateRec) {
  const TextCase cases[] = {
      {u"", 0},
      {u"5.3.24", D(2024, 3, 5)},
      {u"05.03.2024", D(2024, 3, 5)},
      {u"5/3/2024", D(2024, 3, 5)},
      {u"5-3-2024", D(2024, 3, 5)},
      {u"30.02.2024", 0},
      {u"29.02.2023", D(2023, 2, 29)},  // only a February day of 30 or more is refused
      {u"31.04.2024", D(2024, 4, 31)},  // passes without complaint
      {u"010150", D(1950, 1, 1)},
      {u"010149", D(2049, 1, 1)},
      {u"311299", D(1999, 12, 31)},
      {u"01012024", D(2024, 1, 1)},
      {u"1.1.49", D(2049, 1, 1)},
      {u"1.1.50", D(1950, 1, 1)},
      {u"1.1.51", D(1951, 1, 1)},
      {u"05.13.2024", 0},
      {u"05.00.2024", 0},
      {u"05.03.2024 12:00", D(2024, 3, 5)},
      {u"05.xx.2024", D(2024, 0, 5)},
  };
  // Empty text gives 0 here, not today. The century also turns one year earlier than in
  // StrToDateRecLocale: "1.1.50" is 1950 and "1.1.49" is 2049. Text without separators is split by
  // position, so 010150 is day 01, month 01, year 50.
  for (const TextCase& c : cases) EXPECT_EQ(ParseDateRec(c.text), c.expected) << ToUtf8(c.text);
  EXPECT_EQ(StrToDateRec(u"5.3.24"), D(2024, 3, 5));
}

TEST_F(DateParsing, ParseDateInputCompletesFromToday) {
  const TextCase cases[] = {
      {u"", 0},
      {u"0", 0},
      {u"5", D(2024, 12, 5)},
      {u"05", D(2024, 12, 5)},
      {u"0503", D(2024, 3, 5)},
      {u"503", D(2024, 3, 5)},
      {u"050324", D(2024, 3, 5)},
      {u"05031999", D(1999, 3, 5)},
      {u"101299", D(1999, 12, 10)},
      {u"010150", D(1950, 1, 1)},
      {u"010149", D(2049, 1, 1)},
      {u"5.3.2024", D(2024, 3, 5)},
      {u"5.3.49", D(2049, 3, 5)},
      {u"310424", D(2024, 4, 31)},  // not validated
      {u"t", D(2024, 12, 5)},
      {u"T", D(2024, 12, 5)},
      {u"d", D(2024, 12, 5)},
      {u"N", D(2024, 12, 5)},
      {u"dagurinn", D(2024, 12, 5)},
  };
  // The number of digits picks the layout: one or two are a day, three or four a day and month,
  // six or eight a full date. With three digits the day has only one, so 503 is 5 March. Words
  // such as t or dagurinn give today.
  for (const TextCase& c : cases) EXPECT_EQ(ParseDateInput(c.text), c.expected) << ToUtf8(c.text);
  // A separated text needs its year: "05.03" throws, while "0503" is completed with the current
  // one.
  for (const char16_t* bad : {u"ab", u"5x", u"05.03"}) {
    EXPECT_THROW(ParseDateInput(bad), EConvertError) << ToUtf8(bad);
  }
}

TEST_F(DateParsing, ParseDateInputUsesTheLocalDay) {
  fClock.Set(At(2025, 1, 1, 0, 30));  // 31 December 2024 in UTC
  // Parts are completed from the local day, so at the same instant an empty text in
  // StrToDateRecLocale gives 31 December 2024 and "t" gives 1 January 2025 here.
  EXPECT_EQ(ParseDateInput(u"t"), D(2025, 1, 1));
  EXPECT_EQ(ParseDateInput(u"15"), D(2025, 1, 15));
  EXPECT_EQ(ParseDateInput(u"1512"), D(2025, 12, 15));
}

TEST_F(DateParsing, ParseTimeInput) {
  const TextCase cases[] = {
      {u"", 0},
      {u"0", 0},
      {u"9", T(9, 0, 0)},
      {u"09", T(9, 0, 0)},
      {u"930", T(9, 30, 0)},
      {u"1415", T(14, 15, 0)},
      {u"141530", T(14, 15, 30)},
      {u"14153012", T(14, 15, 30)},
      {u"12:30", T(12, 30, 0)},
      {u"9:30", T(9, 30, 0)},
      {u"9:30:5", T(9, 30, 5)},
      {u"2575", T(25, 75, 0)},  // no range check
      {u"n", T(14, 7, 9, 45)},
      {u"T", T(14, 7, 9, 45)},
  };
  // Digits are split in the same way as for dates: 9 and 09 are hours, and 930 is 9:30. Of eight
  // digits the last two are dropped, so 14153012 gives 14:15:30.
  for (const TextCase& c : cases) EXPECT_EQ(ParseTimeInput(c.text), c.expected) << ToUtf8(c.text);
  EXPECT_THROW(ParseTimeInput(u"ab"), EConvertError);
  EXPECT_THROW(ParseTimeInput(u"d"), EConvertError);  // d is today only for dates
}

TEST_F(DateParsing, ParseTimeRec) {
  const TextCase cases[] = {
      {u"12:30", T(12, 30, 0)},
      {u"1230", T(12, 30, 0)},
      {u"12:30:45", T(12, 30, 45)},
      {u"12304599", T(12, 30, 45, 99)},
      {u"1", 0},
      {u"24:00", T(24, 0, 0)},
      {u"12:60:60", T(12, 60, 60)},
      {u"123", T(12, 0, 0)},
      {u"09", T(9, 0, 0)},
  };
  // The upper limits are inclusive: 24 hours and 60 minutes or seconds pass, 25 and 61 do not. A
  // leftover single digit is ignored, so "123" gives 12:00. Unlike ParseTimeInput, eight digits
  // keep their last two: 12304599 stores 99.
  for (const TextCase& c : cases) EXPECT_EQ(ParseTimeRec(c.text), c.expected) << ToUtf8(c.text);

  struct Bad {
    const char16_t* text;
    const char16_t* message;
  } bad[] = {
      {u"", u"Tíminn er tómur."},
      {u"25:00", u"Tíminn 25:00 er ekki á réttu formi."},
      {u"12:61", u"Tíminn 12:61 er ekki á réttu formi."},
      {u"12a", u"Tíminn 12a er ekki á réttu formi."},
      {u"::", u"Tíminn :: er ekki á réttu formi."},
      {u"12345678901", u"Tíminn 12345678901 er ekki á réttu formi."},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(ToUtf8(b.text));
    // The EConvertError handler has to stand first, since one for Exception ahead of it would take
    // conversion errors as well.
    try {
      ParseTimeRec(b.text);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError&) {
      ADD_FAILURE() << "a conversion error instead of the message";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), b.message);
    }
  }
}

TEST_F(DateParsing, IdNumberToBirthDateRec) {
  struct Case {
    const char* id;
    uint32_t expected;
  } cases[] = {
      {"0101902319", D(1990, 1, 1)},
      {"1503052170", D(2005, 3, 15)},
      {"2412803308", D(1880, 12, 24)},
      {"0101902315", D(90, 1, 1)},  // any other tenth digit leaves the two-digit year
      {"0101902329", 0},            // check digit wrong
      {"4505881219", 0},            // a company
      {"010190231", 0},
      {"01019023199", 0},
      {"", 0},
  };
  // The first six digits are day, month and year, and the tenth gives the century: 9 for 1900, 0
  // for 2000, 8 for 1800. So 010190 ending in 9 is 1 January 1990. The ninth is the check digit,
  // and the length has to be exactly ten.
  for (const Case& c : cases) EXPECT_EQ(IdNumberToBirthDateRec(c.id), c.expected) << c.id;
}

TEST_F(DateParsing, IdNumberToDateRec) {
  struct Case {
    const char* id;
    uint32_t expected;
  } cases[] = {
      {"0101902319", D(1990, 1, 1)},
      {"010190-2319", kNoIdNumberDate},  // the dash is not removed
      {"010190 2319", D(1990, 1, 1)},    // blanks are
      {"4505881219", D(1988, 5, 5)},     // a company: founding day + 40
      {"7112991140", D(2099, 12, 31)},
      {"7505881239", kNoIdNumberDate},  // 75 - 40 is still above 31
      {"3505881249", kNoIdNumberDate},  // 32 to 39 are neither kind
      {"0101902315", kNoIdNumberDate},  // no century
      {"0101902329", kNoIdNumberDate},
      {"", kNoIdNumberDate},
  };
  // Failure is kNoIdNumberDate here, not 0. Companies are accepted too, with 40 taken off the day:
  // 45 becomes 5 and 71 becomes 31, the highest that passes. An unknown century digit is refused,
  // where IdNumberToBirthDateRec returns the bare two-digit year.
  for (const Case& c : cases) EXPECT_EQ(IdNumberToDateRec(c.id), c.expected) << c.id;
}

}  // namespace
}  // namespace brennic
