// Date-time texts in the locale's order and the ISO 8601 form.
#include <gtest/gtest.h>

#include "platform/date_time_text.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

// The order of day, month and year is taken from ShortDateFormat. The guard puts the global
// settings back for later tests.
TEST(DateTimeText, LocaleOrderAndParts) {
  test_support::FormatSettingsGuard guard;
  FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
  FormatSettings.DateSeparator = u'.';
  struct Case {
    const char16_t* text;
    double expected;
  };
  // Two-digit years land in either century: 24 means 2024, 99 means 1999. A time alone gives just
  // the fraction of a day, and blanks around the text are ignored.
  const Case cases[] = {
      {u"05.03.2024", EncodeDate(2024, 3, 5)},
      {u" 5.3.24 ", EncodeDate(2024, 3, 5)},
      {u"5.3.99", EncodeDate(1999, 3, 5)},
      {u"05.03.2024 14:07:09", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)},
      {u"05.03.2024 2:07 PM", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0)},
      {u"14:07", EncodeTime(14, 7, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(StrToDateTime(c.text), c.expected);
  // Empty text, impossible dates or hours and a foreign separator all throw; none of them quietly
  // yields a zero date.
  for (const char16_t* bad : {u"", u"31.02.2024", u"5-3-2024", u"05.03.2024 25:00", u"x"}) {
    EXPECT_THROW(StrToDateTime(bad), EConvertError);
  }
  FormatSettings.ShortDateFormat = u"yyyy-mm-dd";
  FormatSettings.DateSeparator = u'-';
  EXPECT_DOUBLE_EQ(StrToDate(u"2024-03-05"), EncodeDate(2024, 3, 5));
}

TEST(DateTimeText, Iso8601AsUtc) {
  const double march5 = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
  TDateTime utc = 0;
  ASSERT_TRUE(TryIso8601ToDateTime(u"2024-03-05T14:07:09Z", utc));
  EXPECT_DOUBLE_EQ(utc, march5);
  // The offset is subtracted to reach UTC: 15:37:09 less 1:30 is 14:07:09.
  ASSERT_TRUE(TryIso8601ToDateTime(u"2024-03-05T15:37:09+01:30", utc));
  EXPECT_NEAR(utc, march5, 1e-9);
  // A text without a zone is taken as UTC, and .5 means 500 milliseconds.
  ASSERT_TRUE(TryIso8601ToDateTime(u"2024-03-05T14:07:09.5", utc));
  EXPECT_NEAR(utc, march5 + 500 / kMSecsPerDay, 1e-9);
  ASSERT_TRUE(TryIso8601ToDateTime(u"2024-03-05", utc));
  EXPECT_DOUBLE_EQ(utc, EncodeDate(2024, 3, 5));
  // The form is strict: two-digit months and days, minutes after the hour, and a T before the
  // time.
  for (const char16_t* bad : {u"2024-3-5", u"2024-02-30", u"2024-03-05T14", u"2024-03-05 14:07"}) {
    EXPECT_FALSE(TryIso8601ToDateTime(bad, utc)) << ToUtf8(bad);
  }
  EXPECT_EQ(DateTimeToIso8601Utc(march5 + 7 / kMSecsPerDay), u"2024-03-05T14:07:09.007Z");
}

TEST(Variant, ConversionsAndTheirFailures) {
  EXPECT_EQ(Variant::Str(u" 42 ").AsInteger(), 42);
  // True converts to -1, not 1.
  EXPECT_EQ(Variant::Boolean(true).AsInteger(), -1);
  EXPECT_EQ(Variant::Double(2.5).AsInteger(), 2);  // banker's rounding
  EXPECT_EQ(Variant::Str(u"true").AsBoolean(), true);
  EXPECT_EQ(Variant().AsString(), u"");
  // Null refuses to become a number, whereas the empty variant above gives an empty string.
  EXPECT_THROW(Variant::Null().AsInteger(), EConvertError);
  // 4294967295 is above the largest 32-bit signed value, 2147483647, and must throw instead of
  // wrapping to -1.
  EXPECT_THROW(Variant::UInt32(4294967295u).AsInteger(), EConvertError);
  EXPECT_THROW(Variant::Str(u"x").AsDouble(), EConvertError);
  // Equality looks at the type as well as the value.
  EXPECT_FALSE(Variant::Integer(1) == Variant::Int64(1));
}

}  // namespace
}  // namespace brennic
