/*
 * Checks the functions that turn packed dates, packed times, date-times and durations into text,
 * in numeric form and in Icelandic words. The fixture sets the country to IS; tests that need the
 * year-first layout switch to SE within a scope of their own. Zero needs care when callers are
 * changed, since it gives an empty text in some functions and a row of zeros in others. Functions
 * that return single-byte text are passed through FromAnsi where the expected value is a wide
 * literal.
 */
#include "foundation/date_texts.h"

#include <gtest/gtest.h>

#include "foundation/messages.h"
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

class DateTexts : public testing::Test {
 protected:
  ScopedCountry fIceland{u"IS"};
};

TEST_F(DateTexts, DateRecToStrFollowsTheLocaleOrder) {
  EXPECT_EQ(DateRecToStr(0), "");
  EXPECT_EQ(DateRecToStr(D(2024, 3, 5)), "05.03.2024");
  // The year is padded to four digits.
  EXPECT_EQ(DateRecToStr(D(5, 3, 5)), "05.03.0005");
  EXPECT_EQ(DateRecToStr(D(2024, 4, 31)), "31.04.2024");  // no validation
  EXPECT_EQ(DateTimeToDateStr(At(2024, 3, 5, 23, 59)), "05.03.2024");
  EXPECT_EQ(DateTimeToDateStr(0), "");
  // The record lists day, month and year in that order.
  EXPECT_EQ(DateRecFieldToStr(TDateTypeRec{5, 3, 2024}), u"05.03.2024");
  {
    ScopedCountry sweden(u"SE");
    EXPECT_EQ(DateRecToStr(D(2024, 3, 5)), "2024-03-05");
  }
}

TEST_F(DateTexts, CompactForms) {
  EXPECT_EQ(DateTypeRecMonthText(TDateTypeRec{5, 3, 2024}), u"03");
  EXPECT_EQ(DateTypeRecYearText(TDateTypeRec{5, 3, 2024}), u"2024");
  // The year is not padded here, unlike in DateRecToStr.
  EXPECT_EQ(DateTypeRecYearText(TDateTypeRec{5, 3, 5}), u"5");
  EXPECT_EQ(DateRecToYYMMDD(D(2024, 3, 5)), "240305");
  EXPECT_EQ(DateRecToYYMMDD(D(1999, 12, 31)), "991231");
  EXPECT_EQ(DateRecToYYMMDD(D(5, 3, 5)), "050305");
  // A zero date gives digits in this form, while DateRecToYearFirstStr returns an empty text for
  // it.
  EXPECT_EQ(DateRecToYYMMDD(0), "000000");

  struct Case {
    // drop removes the separators, twoDigit shortens the year and omitDay ends the text after the
    // month. The order is year first in either country; only the separator comes from the locale.
    bool drop, twoDigit, omitDay;
    const char16_t* expected;
  } cases[] = {
      {true, true, true, u"2403"},       {false, false, false, u"2024.03.05"},
      {false, true, false, u"24.03.05"}, {false, false, true, u"2024.03"},
      {true, false, false, u"20240305"}, {true, true, false, u"240305"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateRecToYearFirstStr(D(2024, 3, 5), c.drop, c.twoDigit, c.omitDay), c.expected);
  EXPECT_EQ(DateRecToYearFirstStr(0, false, false, false), u"");
  ScopedCountry sweden(u"SE");
  EXPECT_EQ(DateRecToYearFirstStr(D(2024, 3, 5), false, false, false), u"2024-03-05");
}

TEST_F(DateTexts, DateTimeToLocaleStr) {
  const TDateTime value = At(2024, 3, 5, 14, 7, 9, 999);
  EXPECT_EQ(DateTimeToLocaleStr(true, value), "05.03.2024 14:07");
  // The 999 milliseconds are cut off, not rounded up, so the seconds stay at 09.
  EXPECT_EQ(DateTimeToLocaleStr(false, value), "05.03.2024 14:07:09");
  {
    ScopedCountry sweden(u"SE");
    EXPECT_EQ(DateTimeToLocaleStr(false, value), "2024-03-05 14:07:09");
  }
}

TEST_F(DateTexts, ClockTextsUseLocalTimeAndNowStringUtc) {
  // 00:30:05.045 on 1 January 2025 in UTC+1: still 2024 in UTC.
  PinnedClock clock(At(2025, 1, 1, 0, 30, 5, 45), 60, "CET-1");
  EXPECT_EQ(NowStampText(), u"20250101_003005045");
  EXPECT_EQ(CurrentMonthText(), u"01");
  EXPECT_EQ(CurrentYearText(), u"2025");
  // One hour behind the three texts above, which read the local clock: 00:30:05 less 60 minutes is
  // 23:30:05 on the day before.
  EXPECT_EQ(TTimeTypeRec::NowString(), u"23:30:05");
}

TEST_F(DateTexts, WeekPlaceholders) {
  EXPECT_EQ(ReplaceWeekPlaceholder(u"yyvv-VV-vv", At(2024, 1, 5)), u"yy01-VV-01");
  // The scan runs from the left and takes the first pair, which leaves the third letter. Capital
  // VV is not a placeholder.
  EXPECT_EQ(ReplaceWeekPlaceholder(u"vvv", At(2024, 1, 5)), u"01v");
  // The numbers are not ISO 8601 weeks, which put both this day and 31 December 2024 in week 1;
  // here both give 53.
  EXPECT_EQ(ReplaceWeekPlaceholder(u"vv", At(2015, 1, 1)), u"53");
  EXPECT_EQ(ReplaceWeekPlaceholder(u"abc", At(2015, 1, 1)), u"abc");
  // The second argument is appended as it stands, and with an empty format it is the whole result.
  EXPECT_EQ(FormatDateTimeWithWeek(u"", u"1001", At(2024, 12, 31)), u"1001");
  EXPECT_EQ(FormatDateTimeWithWeek(u"yyyyvv", u"-1001", At(2024, 12, 31)), u"202453-1001");
}

TEST_F(DateTexts, TimeTexts) {
  EXPECT_EQ(FormatTimeRec(0, ":"), "00:00:00");
  // TimeRecText returns an empty text for 0, so midnight shows only through FormatTimeRec.
  EXPECT_EQ(TimeRecText(0), "");
  EXPECT_EQ(TimeRecText(T(9, 5, 3, 77)), "09:05:03");  // hSec is not shown
  EXPECT_EQ(FormatTimeRec(T(23, 59, 59), ""), "235959");
  EXPECT_EQ(FormatTimeRec(T(7, 8, 9), "."), "07.08.09");
}

TEST_F(DateTexts, MillisecondsToText) {
  struct Case {
    bool omitMs, omitSec;
    int64_t ms;
    const char16_t* expected;
  } cases[] = {
      {false, false, 0, u"0 ms."},
      {true, true, 0, u"0 ms."},
      {false, false, 90061001, u"1 degi 1 klst. 1 min. 1 sek. 1 ms."},
      {true, false, 90061001, u"1 degi 1 klst. 1 min. 1 sek."},
      {true, true, 90061001, u"1 degi 1 klst. 1 min."},
      {true, false, 500, u"0 sek"},
      {false, false, 500, u"500 ms."},
      {false, false, 172800000, u"2 dögum"},
      {false, true, 61000, u"1 min."},
      {false, false, 3600000, u"1 klst."},
      {false, false, 1500, u"1 sek. 500 ms."},
      {false, false, 3 * 86400000LL + 5, u"3 dögum 5 ms."},
      {false, false, 400 * 86400000LL, u"400 dögum"},
      {false, false, -1500, u"-1 sek. -500 ms."},  // truncating division
  };
  // Units that are zero are skipped: 90061001 is 86400000 + 3600000 + 60000 + 1000 + 1, one of
  // each. If the omitted units held the whole value, as with 500 ms, "0 sek" is left, without a
  // full stop. A true zero gives "0 ms." whatever the flags say. Days read "degi" for 1 and
  // "dögum" for more.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(MillisecondsToText(c.omitMs, c.omitSec, c.ms), c.expected);
  }
}

TEST_F(DateTexts, DurationBetweenText) {
  const TDateTime earlier = At(2024, 12, 5, 8);
  // The later time is passed first. A TDateTime counts days, so adding 1 moves it by exactly one
  // day.
  EXPECT_EQ(FromAnsi(DurationBetweenText(false, false, earlier + 1, earlier)), u"1 degi");
  EXPECT_EQ(FromAnsi(DurationBetweenText(false, false, At(2024, 12, 5, 9, 30, 0, 250), earlier)),
            u"1 klst. 30 min. 250 ms.");
  EXPECT_EQ(FromAnsi(DurationBetweenText(true, true, earlier, earlier)), u"0 ms.");
}

TEST_F(DateTexts, IcelandicMonthNames) {
  const char16_t* names[13][2] = {
      {u"Saldó", u"Sal."},   {u"Janúar", u"Jan."},    {u"Febrúar", u"Feb."}, {u"Mars", u"Mar."},
      {u"Apríl", u"Apr."},   {u"Maí", u"Maí."},       {u"Júní", u"Jún."},    {u"Júlí", u"Júl."},
      {u"Ágúst", u"Ágú."},   {u"September", u"Sep."}, {u"Október", u"Okt."}, {u"Nóvember", u"Nóv."},
      {u"Desember", u"Des."}};
  // Index 0 is valid and has names of its own. Indexes outside 0 to 12 give an empty text, as
  // checked below.
  for (int month = 0; month <= 12; ++month) {
    EXPECT_EQ(FromAnsi(IcelandicMonthName(month, false)), names[month][0]) << month;
    EXPECT_EQ(FromAnsi(IcelandicMonthName(month, true)), names[month][1]) << month;
  }
  EXPECT_EQ(IcelandicMonthName(13, false), "");
  EXPECT_EQ(IcelandicMonthName(13, true), "");
  EXPECT_EQ(IcelandicMonthName(-1, true), "");
  // The literal is split because a hex escape takes every hex digit that follows: the "a" after
  // \xFA would become part of it.
  EXPECT_EQ(IcelandicMonthName(1, false),
            "Jan\xFA"
            "ar");  // cp1252 bytes
}

TEST_F(DateTexts, MonthNamesGoThroughTheTranslationHook) {
  struct HookReset {
    // Clears the global hook however the test ends, since it refers to locals of this test.
    ~HookReset() { TranslateByIdHook = nullptr; }
  } reset;
  String language;
  int32_t id = 0;
  TranslateByIdHook = [&](const String& code, int32_t textId, const String& text) {
    language = code;
    id = textId;
    return u"[" + text + u"]";
  };
  EXPECT_EQ(FromAnsi(IcelandicMonthName(3, false)), u"[Mars]");
  EXPECT_EQ(language, u"is");
  // The text ids seen here fit 3101 plus the month: 3104 for month 3 and 3101 for month 0.
  EXPECT_EQ(id, 3104);
  EXPECT_EQ(FromAnsi(IcelandicMonthName(0, true)), u"[Sal.]");
  EXPECT_EQ(id, 3101);
  TranslateByIdHook = [](const String&, int32_t, const String&) -> String {
    throw Exception(u"no translation");
  };
  EXPECT_THROW(IcelandicMonthName(1, false), Exception);  // not caught here
}

TEST_F(DateTexts, IcelandicDayNamesAndCases) {
  struct Case {
    int day;
    bool shortName;
    int form;
    bool definite;
    const char16_t* expected;
  } cases[] = {
      {8, false, 0, false, u"Finnst ekki"},
      {0, true, 0, false, u"Finnst ekki"},
      {3, true, 2, true, u"Þri."},
      {1, true, 0, false, u"Sun."},
      {7, true, 0, false, u"Lau."},
      {1, false, 0, false, u"Sunnudagur"},
      {1, false, 0, true, u"Sunnudagurinn"},
      {2, false, 2, true, u"Mánudeginum"},
      {2, false, 1, true, u"Mánudaginn"},
      {5, false, 3, true, u"Fimmtudagsins"},
      {3, false, 3, false, u"Þriðjudags"},
      {4, false, 2, false, u"Miðvikudegi"},
      {6, false, 1, false, u"Föstudag"},
      {7, false, 0, false, u"Laugardagur"},
      {7, false, 4, false, u""},
      {7, false, 4, true, u""},
  };
  // Days run from 1 for Sunday to 7 for Saturday, and the range check comes before the short form.
  // form 0 to 3 selects nominative, accusative, dative and genitive, and definite adds the
  // article; a short name ignores both. An unknown form gives an empty text.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << " " << c.form);
    EXPECT_EQ(IcelandicDayName(c.day, c.shortName, c.form, c.definite), c.expected);
  }
  // 5 December 2024 is a Thursday, which is day 5 in this numbering.
  EXPECT_EQ(DayNameOfDateRec(D(2024, 12, 5), false), u"Fimmtudagur");
  EXPECT_EQ(DayNameOfDateRec(D(2024, 12, 5), true), u"Fim.");
  EXPECT_EQ(DayNameOfDateRec(D(1899, 12, 30), false), u"Laugardagur");
  EXPECT_EQ(DayNameOfDateRec(0, false), u"");
  // An impossible date has no weekday, so the result is empty and not "Finnst ekki".
  EXPECT_EQ(DayNameOfDateRec(D(2024, 4, 31), false), u"");
}

}  // namespace
}  // namespace brennic
