// A value copied by variant between date, time, date-and-time and time-stamp fields, the way
// table rows and calculated fields are copied: each field keeps what it can hold of the value,
// an empty value stays empty, and a stored number that is no date or time survives a copy into
// a field of its own code.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "db/field/field.h"
#include "fake_field_table.h"
#include "foundation/packed_dates.h"
#include "foundation/time_stamp.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {
namespace date_variants {  // the test programs are built in unity files

enum class Kind { kDate, kTime, kDateTime, kStamp };

struct Code {
  const char* name;
  int32_t code;
  int32_t size;
  Kind kind;
};

constexpr Code kCodes[] = {{"date", 1022, 4, Kind::kDate},
                           {"date 1046", 1046, 4, Kind::kDate},
                           {"time", 1036, 4, Kind::kTime},
                           {"date-and-time", 1040, 8, Kind::kDateTime},
                           {"time stamp", 1026, 8, Kind::kStamp}};

// Milliseconds apart, so that a stamp's rounding cannot hide a lost part.
TTimeStamp Ms(double value) { return DateTimeToTimeStamp(value); }

class FieldDateVariants : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
    FormatSettings.DateSeparator = u'.';
  }
  test_support::FormatSettingsGuard guard;
};

TEST_F(FieldDateVariants, EachFieldKeepsWhatItCanHoldOfAValueCopiedByVariant) {
  const double day = EncodeDate(2024, 3, 5);
  const double time = EncodeTime(14, 7, 9, 123);
  // What each kind of field holds of a value: a date its day, a time its time of day, the others
  // all of it; 0 is empty.
  const struct {
    const char* name;
    double value;
    double date, time, whole;
  } values[] = {{"a day and a time", day + time, day, time, day + time},
                {"a day at midnight", day, day, 0, day},
                {"a time of day alone", time, 0, time, time},
                {"nothing", 0, 0, 0, 0}};
  for (const Code& from : kCodes) {
    for (const auto& v : values) {
      // A date field holds no time of day, a time field no day.
      if ((from.kind == Kind::kDate && v.time != 0) || (from.kind == Kind::kTime && v.date != 0)) {
        continue;
      }
      for (const Code& to : kCodes) {
        SCOPED_TRACE(std::string(from.name) + " to " + to.name + ": " + v.name);
        FakeFieldTable table;
        TvqField& source = table.AddDataField(u"From", from.code, from.size, 0);
        TvqField& target = table.AddDataField(u"To", to.code, to.size, 8);
        source.SetAsDateTime(v.value);
        if (v.value == 0) source.SetAsString(u"");  // a time stamp's written 0 is a date
        // A value the copy must replace.
        target.SetAsDateTime(EncodeDate(1999, 9, 9) + EncodeTime(9, 9, 9, 9));
        target.SetAsVariant(source.GetAsVariant());
        const double held = to.kind == Kind::kDate   ? v.date
                            : to.kind == Kind::kTime ? v.time
                                                     : v.whole;
        EXPECT_EQ(target.GetAsString().empty(), held == 0) << ToUtf8(target.GetAsString());
        const TTimeStamp got = Ms(target.GetAsDateTime()), want = Ms(held);
        EXPECT_EQ(got.Date, want.Date);
        EXPECT_EQ(got.Time, want.Time);
        if (to.kind == Kind::kStamp && held == 0) {
          EXPECT_EQ(target.GetAsTimeStamp().Date, 0);
          EXPECT_EQ(target.GetAsTimeStamp().Time, 0);
        }
      }
    }
  }
}

TEST_F(FieldDateVariants, AStoredNumberThatIsNoDateOrTimeIsCopiedAsItIs) {
  const struct {
    const char* name;
    int32_t code;
    int32_t size;
    uint32_t bytes;
  } cases[] = {{"a date of month 13", 1022, 4, PackDateRec(2024, 13, 5)},
               {"a date of day 0", 1046, 4, PackDateRec(2024, 3, 0)},
               {"30 December 1899, the day of date-time 0", 1022, 4, PackDateRec(1899, 12, 30)},
               {"a time of hour 25", 1036, 4, PackTimeRec(25, 0, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFieldTable table;
    TvqField& source = table.AddDataField(u"From", c.code, c.size, 0);
    TvqField& target = table.AddDataField(u"To", c.code, c.size, 8);
    std::memcpy(table.record.data(), &c.bytes, static_cast<size_t>(c.size));
    target.SetAsVariant(source.GetAsVariant());
    EXPECT_EQ(target.ReadValueBytes(), source.ReadValueBytes());
  }
}

// A date variant written into a number or boolean field, or compared with one, or handed to a
// key of one, stands for the packed number its field held before it gave date variants: a time
// of day its packed time, any other its packed date (a date-and-time keeps only its day).
TEST_F(FieldDateVariants, ANumberFieldTakesThePackedNumberOfADateVariant) {
  const double day = EncodeDate(2024, 3, 5);
  const double time = EncodeTime(14, 7, 9, 123);
  const uint32_t packedDay = DateTimeToDateRec(day);
  const uint32_t packedTime = TimeToTimeRec(time);
  const struct {
    const char* name;
    int32_t code;
    int32_t size;
    double value;
    uint32_t packed;
  } sources[] = {{"a date", 1022, 4, day, packedDay},
                 {"a time", 1036, 4, time, packedTime},
                 {"a date-and-time", 1040, 8, day + time, packedDay},
                 {"a date-and-time of a time alone", 1040, 8, time, packedTime},
                 {"a time stamp", 1026, 8, day + time, packedDay},
                 {"an empty date", 1022, 4, 0, 0},
                 {"an empty time", 1036, 4, 0, 0},
                 {"an empty date-and-time", 1040, 8, 0, 0},
                 {"an empty time stamp", 1026, 8, 0, 0}};
  const struct {
    const char* name;
    int32_t code;
    int32_t size;
    bool boolean;
  } targets[] = {{"integer", 1004, 4, false},        {"integer 1000", 1000, 4, false},
                 {"64-bit integer", 1005, 8, false}, {"double", 1011, 8, false},
                 {"boolean 8", 1023, 1, true},       {"boolean 32", 1034, 4, true}};
  for (const auto& from : sources) {
    for (const auto& to : targets) {
      SCOPED_TRACE(std::string(from.name) + " to " + to.name);
      FakeFieldTable table;
      TvqField& source = table.AddDataField(u"From", from.code, from.size, 0);
      TvqField& target = table.AddDataField(u"To", to.code, to.size, 8);
      source.SetAsDateTime(from.value);
      if (from.value == 0) source.SetAsString(u"");  // a time stamp's written 0 is a date
      const Variant value = source.GetAsVariant();
      target.SetAsInteger(7);  // a value the write must replace
      target.SetAsVariant(value);
      if (to.boolean) {
        EXPECT_EQ(target.GetAsBoolean(), from.packed != 0);
        continue;
      }
      EXPECT_EQ(target.GetAsLargeInt(), from.packed);
      EXPECT_EQ(target.Compare(value), 0);
      target.SetAsInteger(static_cast<int32_t>(from.packed) + 1);
      EXPECT_LT(target.Compare(value), 0);
      std::vector<uint8_t> key(static_cast<size_t>(to.size), 0xFF);
      target.SetVariantToBuffer(value, key.data());
      target.SetAsInteger(static_cast<int32_t>(from.packed));
      EXPECT_EQ(key, target.ReadValueBytes());
    }
  }
}

}  // namespace date_variants
}  // namespace
}  // namespace brennic
