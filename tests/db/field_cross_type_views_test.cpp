// The typed views of a field that cross its group: 64-bit numbers into and out of every group,
// dates, times and stamps into the codes that hold a date-time in another form, Null into the
// number, text and memo codes, and the conversions a group refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include <nlohmann/json.hpp>

#include "db/field/field.h"
#include "db/field/field_json.h"
#include "db/field_type_codes.h"
#include "foundation/packed_dates.h"
#include "foundation/time_stamp.h"
#include "platform/datetime.h"
#include "fake_field_table.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace field_cross_type_views_test {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

// Lays out the low bytes of value first: Le(0x2A, 4) gives 2A 00 00 00. A size below 8 cuts off
// the high bytes, a larger one leaves zeros behind them.
Bytes Le(uint64_t value, size_t size) {
  Bytes bytes(size, 0);
  // The bound of 8 keeps the shift below 64 bits, beyond which it would be undefined.
  for (size_t i = 0; i < size && i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

// Text as a field stores it, padded with zeros to size. With a length prefix the count takes byte
// 0 and the text starts at byte 1, so Chars("42", 6, true) gives 02 '4' '2' 00 00 00. The text and
// its prefix must fit into size, as the copy checks no bounds.
Bytes Chars(const std::string& text, size_t size, bool lengthPrefixed) {
  Bytes bytes(size, 0);
  size_t at = 0;
  if (lengthPrefixed) bytes[at++] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + at);
  return bytes;
}

// Works on the bit pattern, so expected doubles are compared bit for bit and not within a
// tolerance.
Bytes Dbl(double value) { return Le(std::bit_cast<uint64_t>(value), 8); }

// A stamp's 8 bytes: the time of day in milliseconds, then the day number (1 January of year 1
// is day 1).
Bytes Stamp(int32_t date, int32_t time) {
  // Both halves go through uint32_t before they are widened. A negative time such as the -1 of
  // Stamp(5, -1) would otherwise extend its sign into the upper half and overwrite the date.
  return Le(static_cast<uint32_t>(time) | (uint64_t{static_cast<uint32_t>(date)} << 32), 8);
}

// Day numbers of a stamp, counted independently of the code under test.
constexpr int32_t kStampDay2024_03_05 = 738950;
// The two stamp days differ by 738950 - 693594 = 45356, which is kDateTime2024_03_05: a stamp's
// day is the whole days of a date-time plus 693594.
constexpr int32_t kStampDay1899_12_30 = 693594;  // the day of date-time 0
constexpr double kDateTime2024_03_05 = 45356;
constexpr int32_t kMsAt14_07_09 = ((14 * 60 + 7) * 60 + 9) * 1000;

// Gives each test the same date format and decimal comma, whatever was set in the global
// FormatSettings before it.
class FieldCrossTypeViews : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
    FormatSettings.DateSeparator = u'.';
    FormatSettings.DecimalSeparator = u',';
  }
  // As a member, the guard is built before SetUp changes the settings and destroyed after the test
  // body has ended.
  test_support::FormatSettingsGuard guard;
};

// One write and the exact bytes it must leave in the record. The size must equal stored.size(),
// because the check reads size bytes from the record and compares them with the whole of stored.
struct WriteCase {
  const char* what;
  int32_t code;
  int32_t size;
  std::function<void(TvqField&)> write;
  Bytes stored;
};

TEST_F(FieldCrossTypeViews, WritesStoreTheTargetCodesForm) {
  const uint32_t march5 = PackDateRec(2024, 3, 5);
  const uint32_t at1407 = PackTimeRec(14, 7, 9, 0);
  const auto null = [](TvqField& f) { f.SetAsVariant(Variant::Null()); };
  // Several values are chosen at the edge of the target. 16777217 is 2^24 + 1, which single
  // precision cannot hold, so it becomes 16777216. 4294967296 is 2^32 and would turn into 0 if it
  // were cut to 32 bits on its way to text. The lambdas may capture march5, at1407 and null by
  // reference because the table does not outlive this function.
  const WriteCase cases[] = {
      // 64-bit numbers.
      {"large into single rounds to single precision", 1010, 4,
       [](TvqField& f) { f.SetAsLargeInt(16777217); },
       Le(std::bit_cast<uint32_t>(16777216.0f), 4)},
      {"large into double", 1011, 8, [](TvqField& f) { f.SetAsLargeInt(-5000000000); },
       Dbl(-5000000000.0)},
      {"large into text keeps all 64 bits", 1018, 14,
       [](TvqField& f) { f.SetAsLargeInt(-12345678901); }, Chars("-12345678901", 14, false)},
      {"large into short text", 1017, 12, [](TvqField& f) { f.SetAsLargeInt(4294967296); },
       Chars("4294967296", 12, true)},
      {"large into memo as its text", 1021, 12, [](TvqField& f) { f.SetAsLargeInt(9876543210); },
       Chars("9876543210", 12, false)},
      {"integer into memo as its text", 1021, 6, [](TvqField& f) { f.SetAsInteger(-42); },
       Chars("-42", 6, false)},
      {"large into date keeps the low 32 bits", 1022, 4,
       [&](TvqField& f) { f.SetAsLargeInt((int64_t{3} << 32) + march5); }, Le(march5, 4)},
      {"large into time keeps the low 32 bits", 1036, 4,
       [&](TvqField& f) { f.SetAsLargeInt((int64_t{1} << 32) + at1407); }, Le(at1407, 4)},
      {"large 0 into stamp is not empty", 1026, 8, [](TvqField& f) { f.SetAsLargeInt(0); },
       Stamp(1, 1)},
      {"large into stamp: low half time, high half date", 1026, 8,
       [](TvqField& f) {
         // The number is the stamp's own 8-byte image, day 738950 in the high half and 50829000 ms
         // in the low half, and both halves are stored unchanged. The number 0 in the row above is
         // the exception: it is stored as day 1, millisecond 1, since a stamp of two zeros counts
         // as empty.
         f.SetAsLargeInt(static_cast<int64_t>((uint64_t{kStampDay2024_03_05} << 32) |
                                              kMsAt14_07_09));
       },
       Stamp(kStampDay2024_03_05, kMsAt14_07_09)},
      {"large into date-time as days", 1040, 8, [](TvqField& f) { f.SetAsLargeInt(45356); },
       Dbl(kDateTime2024_03_05)},
      // Booleans and floats into the packed codes.
      {"true into date", 1022, 4, [](TvqField& f) { f.SetAsBoolean(true); }, Le(1, 4)},
      {"true into time", 1036, 4, [](TvqField& f) { f.SetAsBoolean(true); }, Le(1, 4)},
      {"false into date-time", 1040, 8,
       [](TvqField& f) {
         // Starts from a nonzero date-time, so the expected zeros show that false replaces a value
         // already there.
         f.SetAsFloat(7);
         f.SetAsBoolean(false);
       },
       Dbl(0)},
      {"float into date takes its day", 1046, 4,
       [](TvqField& f) { f.SetAsFloat(kDateTime2024_03_05 + 0.75); }, Le(march5, 4)},
      {"float into time takes its time of day", 1036, 4,
       [](TvqField& f) { f.SetAsFloat(kDateTime2024_03_05 + EncodeTime(14, 7, 9, 0)); },
       Le(at1407, 4)},
      // Packed dates, times and stamps into the codes of another form.
      {"date into 1000", 1000, 4, [&](TvqField& f) { f.SetAsDate(march5); }, Le(march5, 4)},
      {"date into 1004", 1004, 4, [&](TvqField& f) { f.SetAsDate(0xFFFFFFFEu); },
       Le(0xFFFFFFFEu, 4)},
      {"date into stamp", 1026, 8, [&](TvqField& f) { f.SetAsDate(march5); },
       Stamp(kStampDay2024_03_05, 0)},
      {"time into stamp lies on the day of date-time 0", 1026, 8,
       [&](TvqField& f) { f.SetAsTime(at1407); }, Stamp(kStampDay1899_12_30, kMsAt14_07_09)},
      {"date into date-time", 1040, 8, [&](TvqField& f) { f.SetAsDate(march5); },
       Dbl(kDateTime2024_03_05)},
      {"time into date-time", 1040, 8,
       [](TvqField& f) { f.SetAsTime(PackTimeRec(12, 0, 0, 0)); }, Dbl(0.5)},
      {"stamp into date-time", 1040, 8,
       [](TvqField& f) { f.SetAsTimeStamp({43200000, kStampDay2024_03_05}); },
       Dbl(kDateTime2024_03_05 + 0.5)},
      // Null into the number, text and memo codes.
      {"Null into 32-bit integer", 1004, 4,
       [&](TvqField& f) {
         f.SetAsInteger(77);
         null(f);
       },
       Le(0, 4)},
      {"Null into 64-bit integer", 1005, 8,
       [&](TvqField& f) {
         // -1 sets all eight bytes to FF, so Null has to clear the upper half too.
         f.SetAsLargeInt(-1);
         null(f);
       },
       Le(0, 8)},
      {"Null into text", 1018, 6,
       [&](TvqField& f) {
         f.SetAsString(u"abc");
         null(f);
       },
       Le(0, 6)},
      {"Null into memo", 1021, 6,
       [&](TvqField& f) {
         // Only the memo's bytes in the record are checked here; its length is checked in
         // NullIntoMemoLeavesNoMemoText.
         f.SetAsString(u"abc");
         null(f);
       },
       Le(0, 6)},
      // JSON boolean.
      {"JSON true", 1034, 4, [](TvqField& f) { SetAsJsonBoolean(f, nlohmann::json(true)); },
       Le(0xFFFFFFFF, 4)},
      {"JSON text is no truth", 1023, 1,
       [](TvqField& f) {
         // With true stored first, the JSON string "true" must actively write 0; skipping the
         // unsuitable value would leave the 1 behind and fail.
         f.SetAsBoolean(true);
         SetAsJsonBoolean(f, nlohmann::json("true"));
       },
       Le(0, 1)},
  };
  for (const WriteCase& c : cases) {
    FakeFieldTable table;
    // The record is filled before the field is added, so that zero padding expected in a stored
    // form is not simply what the record started with.
    std::fill(table.record.begin(), table.record.end(), 0xEE);
    TvqField& field = table.AddDataField(u"Value", c.code, c.size);
    // An exception is reported under the name of its row and the loop goes on, so one failing
    // conversion does not hide the rows after it.
    try {
      c.write(field);
    } catch (const Exception& e) {
      ADD_FAILURE() << c.what << ": " << ToUtf8(e.Message());
    }
    // Relies on the field lying at the start of the record, as it is the only one added.
    EXPECT_EQ(Bytes(table.record.begin(), table.record.begin() + c.size), c.stored) << c.what;
  }
}

TEST_F(FieldCrossTypeViews, NullIntoMemoLeavesNoMemoText) {
  FakeFieldTable table;
  TvqField& memo = table.AddDataField(u"Note", 1021, 8);
  memo.SetAsString(u"abc");
  // Stops the test if the text never gave the memo a length, since a size of 0 after Null would
  // then prove nothing.
  ASSERT_EQ(memo.MemoSize(), 3);
  memo.SetAsVariant(Variant::Null());
  EXPECT_EQ(memo.MemoSize(), 0);
  EXPECT_EQ(memo.GetAsString(), u"");
}

// The three characters would fit into the four bytes, so the zeros are not a matter of space: a
// memo's text does not go into a buffer filled from a variant. The buffer starts with nonzero
// bytes to show that it is written at all.
TEST_F(FieldCrossTypeViews, TheBufferFormOfAMemoIsZeros) {
  auto memo = MakeBufferField(1021, 4);
  uint8_t buffer[4] = {1, 2, 3, 4};
  memo->SetVariantToBuffer(Variant::Str(u"abc"), buffer);
  EXPECT_EQ(Bytes(buffer, buffer + 4), Bytes(4, 0));
}

// The moment cannot be known beforehand, so the stored value is enclosed between two readings of
// the clock. Both bounds are inclusive because the clock may not advance between the calls.
TEST_F(FieldCrossTypeViews, TrueIntoADateTimeIsTheCurrentMoment) {
  FakeFieldTable table;
  TvqField& field = table.AddDataField(u"At", 1040, 8);
  const double before = Now();
  field.SetAsBoolean(true);
  const double stored = field.GetAsDateTime();
  EXPECT_GE(stored, before);
  EXPECT_LE(stored, Now());
}

// One stored form and the number a view must give for it. All views are widened to int64_t, so
// that truths, packed dates and stamp halves share one table.
struct ReadCase {
  const char* what;
  int32_t code;
  Bytes bytes;
  std::function<int64_t(TvqField&)> read;
  int64_t expected;
  // The length of a memo, given only by rows that need one; 0 leaves the new field's length as it
  // is.
  uint16_t memoSize = 0;
};

TEST_F(FieldCrossTypeViews, ReadsGiveTheViewOfTheStoredForm) {
  const auto large = [](TvqField& f) { return f.GetAsLargeInt(); };
  const auto integer = [](TvqField& f) { return int64_t{f.GetAsInteger()}; };
  const auto truth = [](TvqField& f) { return int64_t{f.GetAsBoolean()}; };
  const auto date = [](TvqField& f) { return int64_t{f.GetAsDate()}; };
  const auto time = [](TvqField& f) { return int64_t{f.GetAsTime()}; };
  const auto stampDate = [](TvqField& f) { return int64_t{f.GetAsTimeStamp().Date}; };
  const auto stampTime = [](TvqField& f) { return int64_t{f.GetAsTimeStamp().Time}; };
  // Switches the field to the color option before reading. Each row makes its own field, so the
  // option does not carry over to the next one.
  const auto colored = [](TvqField& f) {
    f.FieldOptions = foColorCombox;
    return f.GetAsLargeInt();
  };
  const uint32_t march5 = PackDateRec(2024, 3, 5);
  const uint32_t at1407 = PackTimeRec(14, 7, 9, 0);
  // The stamp and the date-time below hold the same moment, so the date and time rows of both
  // codes expect the same numbers.
  const Bytes stamp = Stamp(kStampDay2024_03_05, kMsAt14_07_09);
  const Bytes moment = Dbl(kDateTime2024_03_05 + EncodeTime(14, 7, 9, 0));
  // Fractions are dropped toward zero and not rounded down: -0.5 gives 0 and -3.9 gives -3. A
  // stamp read as a large number gives its packed date, not the two halves that SetAsLargeInt
  // takes, so writing and reading a large number through a stamp are not inverse. The two memo
  // rows hold the same bytes and differ only in length: 3 gives 123, 0 gives 0.
  const ReadCase cases[] = {
      // 64-bit reads.
      {"double truncated toward zero in 64 bits", 1011, Dbl(-27500000000.75), large,
       -27500000000},
      {"single truncated toward zero", 1010, Le(std::bit_cast<uint32_t>(-2.5f), 4), large, -2},
      {"date as its number", 1022, Le(march5, 4), large, march5},
      {"time as its number", 1036, Le(at1407, 4), large, at1407},
      {"memo as a number", 1021, Chars("123", 8, false), large, 123, 3},
      {"memo without a size is 0", 1021, Chars("123", 8, false), large, 0, 0},
      {"text as a number", 1018, Chars("-17", 6, false), large, -17},
      {"short text as a number", 1017, Chars("42", 6, true), large, 42},
      {"color text that is a number", 1018, Chars("255", 6, false), colored, 255},
      {"empty stamp", 1026, Stamp(0, 0), large, 0},
      {"stamp as its date number", 1026, stamp, large, march5},
      {"date-time truncated toward zero", 1040, Dbl(-0.5), large, 0},
      {"date-time as its day", 1040, moment, large, 45356},
      {"32-bit true", 1034, Le(0xFFFFFFFF, 4), large, -1},
      {"8-bit true", 1023, Le(5, 1), large, 1},
      // Truth, whole numbers, dates and times of a stamp and a date-time.
      {"empty stamp is false", 1026, Stamp(0, 0), truth, 0},
      {"a stamp of time only is true", 1026, Stamp(0, 1), truth, 1},
      {"stamp as integer", 1026, stamp, integer, march5},
      {"empty stamp as integer", 1026, Stamp(0, 0), integer, 0},
      {"date of a stamp", 1026, stamp, date, march5},
      {"date of an empty stamp", 1026, Stamp(0, 0), date, 0},
      {"time of a stamp", 1026, stamp, time, at1407},
      {"time of an empty stamp", 1026, Stamp(0, 0), time, 0},
      {"date-time 0 is false", 1040, Dbl(0), truth, 0},
      {"date-time within day 0 is true", 1040, Dbl(0.25), truth, 1},
      {"date-time as integer", 1040, Dbl(-3.9), integer, -3},
      {"date of a date-time", 1040, moment, date, march5},
      {"time of a date-time", 1040, moment, time, at1407},
      {"stamp date of a date-time", 1040, moment, stampDate, kStampDay2024_03_05},
      {"stamp time of a date-time", 1040, moment, stampTime, kMsAt14_07_09},
      {"date of 1000", 1000, Le(march5, 4), date, march5},
  };
  for (const ReadCase& c : cases) {
    // The field is made without a table, with a size taken from the row's bytes.
    auto field = MakeBufferField(c.code, static_cast<int32_t>(c.bytes.size()));
    field->SetInternalBufferValue(c.bytes.data());
    if (c.memoSize) field->SetMemoSize(c.memoSize);
    try {
      EXPECT_EQ(c.read(*field), c.expected) << c.what;
    } catch (const Exception& e) {
      ADD_FAILURE() << c.what << ": " << ToUtf8(e.Message());
    }
  }
}

// An access that must fail. The bytes serve twice, as the value put into the record beforehand and
// as the value expected after the failure, so size must equal bytes.size().
struct RefusalCase {
  const char* what;
  int32_t code;
  int32_t size;
  Bytes bytes;
  std::function<void(TvqField&)> access;
  // Matched letter for letter within the message, hence the lower-case "a" in "GetasBoolean".
  const char* operation;
  const char* inner;
};

// A refused or failing view raises the field error with the operation and leaves the value.
TEST_F(FieldCrossTypeViews, RefusalsNameTheOperationAndKeepTheValue) {
  // The rows mix conversions that a code does not offer with values that cannot be converted. 1e30
  // lies far above the 64-bit limit of about 9.2e18, and 90000000 ms is 25 hours, more than the
  // 86400000 ms of a day.
  const RefusalCase cases[] = {
      {"date into a value-list number", 1029, 4, Le(3, 4),
       [](TvqField& f) { f.SetAsDate(PackDateRec(2024, 3, 5)); }, "SetDATE", "as Date"},
      {"date of a value-list number", 1029, 4, Le(3, 4), [](TvqField& f) { f.GetAsDate(); },
       "GetDATE", "as Date"},
      {"date into a 16-bit number", 1003, 2, Le(3, 2), [](TvqField& f) { f.SetAsDate(1); },
       "SetDATE", "as Date"},
      {"date into a character", 1016, 1, Le('A', 1), [](TvqField& f) { f.SetAsDate(1); },
       "SetDATE", "as Date"},
      {"stamp into a date", 1022, 4, Le(PackDateRec(2024, 3, 5), 4),
       [](TvqField& f) { f.SetAsTimeStamp({1, kStampDay2024_03_05}); }, "SetTimeStamp",
       "as Timestamp"},
      {"float into memo", 1021, 4, Chars("abc", 4, false), [](TvqField& f) { f.SetAsFloat(1); },
       "SetFLOAT", "as Float"},
      {"float into a character", 1042, 1, Le('A', 1), [](TvqField& f) { f.SetAsFloat(1); },
       "SetFLOAT", "as Float"},
      {"truth of memo", 1021, 4, Chars("abc", 4, false), [](TvqField& f) { f.GetAsBoolean(); },
       "GetasBoolean", "as Boolean"},
      {"time of memo", 1021, 4, Chars("abc", 4, false), [](TvqField& f) { f.GetAsTime(); },
       "GetTIME", "as Time"},
      {"time of a date", 1046, 4, Le(PackDateRec(2024, 3, 5), 4),
       [](TvqField& f) { f.GetAsTime(); }, "GetTIME", "as Time"},
      {"text into a refused code", 1019, 4, Le(0x2A, 4),
       [](TvqField& f) { f.SetAsString(u"1"); }, "SetSTRING", "as String"},
      {"color text that is no number", 1018, 6, Chars("red", 6, false),
       [](TvqField& f) {
         f.FieldOptions = foColorCombox;
         f.GetAsLargeInt();
       },
       "GetLargeINT", "not a valid integer"},
      {"double beyond 64 bits", 1011, 8, Dbl(1e30), [](TvqField& f) { f.GetAsLargeInt(); },
       "GetLargeINT", "floating point"},
      {"date-time beyond 64 bits", 1040, 8, Dbl(-1e300), [](TvqField& f) { f.GetAsLargeInt(); },
       "GetLargeINT", "floating point"},
      {"date of a stamp that is none", 1026, 8, Stamp(5, -1), [](TvqField& f) { f.GetAsDate(); },
       "GetDATE", "is not a valid timestamp"},
      {"large number of a stamp that is none", 1026, 8, Stamp(0, 90000000),
       [](TvqField& f) { f.GetAsLargeInt(); }, "GetLargeINT", "is not a valid timestamp"},
  };
  for (const RefusalCase& c : cases) {
    FakeFieldTable table;
    TvqField& field = table.AddDataField(u"Value", c.code, c.size);
    // Puts the bytes straight into the record instead of through a setter, so that invalid stamps
    // and codes that refuse writes can be set up as well.
    std::copy(c.bytes.begin(), c.bytes.end(), table.record.begin());
    try {
      c.access(field);
      // Reached only if the access returned normally; the byte check below still runs for that
      // row.
      ADD_FAILURE() << c.what << ": did not fail";
    } catch (const EvqDatabaseError& error) {
      EXPECT_EQ(error.ErrorNumber(), kErrFieldError) << c.what;
      const std::string message = ToUtf8(error.Message());
      // Checks the operation, the field name and the table path up to the opening bracket; what
      // stands inside the bracket is left open.
      EXPECT_THAT(message, HasSubstr(std::string("Error in function ") + c.operation +
                                     " for field Value@/data/GECUST ["))
          << c.what;
      EXPECT_THAT(message, HasSubstr(c.inner)) << c.what;
    }
    // Applies to reads as well as writes: neither may change the stored bytes when it fails.
    EXPECT_EQ(Bytes(table.record.begin(), table.record.begin() + c.size), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace field_cross_type_views_test
}  // namespace brennic
