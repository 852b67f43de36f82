// Typed views of a field by type code: what each write stores, what each read gives, the
// refusals and the wrapped errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <set>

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
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

// Builds the stored image of a text: an optional length byte, the characters, then zeros up to
// size. Text("ab", 4, true) gives 02 61 62 00. The text and its length byte must fit in size,
// because the copy is not bounded.
Bytes Text(const std::string& text, size_t size, bool lengthPrefixed) {
  Bytes bytes(size, 0);
  size_t at = 0;
  if (lengthPrefixed) bytes[at++] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + at);
  return bytes;
}

// Little-endian bytes of a number. A negative argument arrives in two's complement, so Le(-2, 4)
// gives FE FF FF FF.
Bytes Le(uint64_t value, size_t size) {
  Bytes bytes(size, 0);
  // The limit of 8 keeps the shift below 64, beyond which it would be undefined; bytes past the
  // eighth stay zero.
  for (size_t i = 0; i < size && i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

// Works on the bit pattern of the double, so comparisons with it are exact and allow no rounding
// tolerance.
Bytes Dbl(double value) { return Le(std::bit_cast<uint64_t>(value), 8); }

// A stamp's 8 bytes: the time of day in milliseconds, then the day number (1 January of year 1
// is day 1).
Bytes Stamp(int32_t date, int32_t time) {
  // Both halves pass through uint32_t before they are joined. Without that, a negative time such
  // as the -1 in Stamp(5, -1) would be sign-extended and overwrite the date half.
  return Le(static_cast<uint32_t>(time) | (uint64_t{static_cast<uint32_t>(date)} << 32), 8);
}

// Day numbers of a stamp, counted independently of the code under test.
constexpr int32_t kStampDay2024_03_05 = 738950;
// The three day constants hang together: 693594 + 45356 = 738950, the stamp day of date-time 0
// plus the date-time's day count.
constexpr int32_t kStampDay1899_12_30 = 693594;  // the day of date-time 0
constexpr double kDateTime2024_03_05 = 45356;
// 14:07:09 is 50829 seconds, so 50829000 milliseconds.
constexpr int32_t kMsAt14_07_09 = ((14 * 60 + 7) * 60 + 9) * 1000;

// Expected texts such as 05.03.2024 and 2,5 depend on the global format settings, so these are set
// before each test.
class FieldConversions : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatSettings.ShortDateFormat = u"dd.mm.yyyy";
    FormatSettings.DateSeparator = u'.';
    FormatSettings.DecimalSeparator = u',';
  }
  test_support::FormatSettingsGuard guard;
};

// One write and the exact bytes it must leave. The length of stored has to equal size, since the
// check compares that many bytes of the record.
struct WriteCase {
  const char* what;
  int32_t code;
  int32_t size;
  std::function<void(TvqField&)> write;
  Bytes stored;
};

TEST_F(FieldConversions, WritesStoreTheCodesForm) {
  // The same day in two forms: march5 is a date-time that includes 14:07:09, while march5Rec is
  // the packed 32-bit date without a time.
  const double march5 = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
  const uint32_t march5Rec = PackDateRec(2024, 3, 5);
  const uint32_t at1407 = PackTimeRec(14, 7, 9, 0);
  // Shared by the Null cases further down, which capture it by reference and call it after storing
  // something else.
  const auto null = [](TvqField& f) { f.SetAsVariant(Variant::Null()); };
  // Narrow targets keep the low bits: 300 is 0x12C, so one byte holds 0x2C, or 44. A single has 24
  // bits of precision, so 16777217 becomes 16777216. For stamps, all zeros mean empty; date-time
  // 0, Null and the large number 0 are therefore stored as time 1, date 1, while empty text stores
  // zeros. A packed time alone lands on day 693594, the day of date-time 0.
  const WriteCase cases[] = {
      {"float 2.9 truncates", 1004, 4, [](TvqField& f) { f.SetAsFloat(2.9); }, Le(2, 4)},
      {"float -2.9 truncates", 1004, 4, [](TvqField& f) { f.SetAsFloat(-2.9); }, Le(-2, 4)},
      {"float 300 keeps the low byte", 1006, 1, [](TvqField& f) { f.SetAsFloat(300); }, Le(44, 1)},
      {"float 0 is false", 1023, 1, [](TvqField& f) { f.SetAsFloat(0); }, Le(0, 1)},
      {"float 0.5 is true", 1023, 1, [](TvqField& f) { f.SetAsFloat(0.5); }, Le(1, 1)},
      {"true in 32 bits", 1034, 4, [](TvqField& f) { f.SetAsBoolean(true); }, Le(0xFFFFFFFF, 4)},
      {"true in 8 bits", 1023, 1, [](TvqField& f) { f.SetAsBoolean(true); }, Le(1, 1)},
      {"Nei is false", 1023, 1, [](TvqField& f) { f.SetAsString(u"Nei"); }, Le(0, 1)},
      {"Já is true", 1035, 4, [](TvqField& f) { f.SetAsString(u"Já"); }, Le(0xFFFFFFFF, 4)},
      {"stamp of 0", 1026, 8, [](TvqField& f) { f.SetAsDateTime(0); }, Le(0x100000001, 8)},
      {"stamp of empty text", 1026, 8, [](TvqField& f) { f.SetAsString(u""); }, Le(0, 8)},
      {"stamp of Null", 1026, 8, [](TvqField& f) { f.SetAsVariant(Variant::Null()); },
       Le(0x100000001, 8)},
      {"stamp of true", 1026, 8, [](TvqField& f) { f.SetAsBoolean(true); }, Le(1, 8)},
      {"ISO text as UTC", 1040, 8,
       [](TvqField& f) { f.SetAsString(u"2024-03-05T14:07:09Z"); },
       Le(std::bit_cast<uint64_t>(march5), 8)},
      {"identity number without its dash", 1024, 11,
       [](TvqField& f) { f.SetAsString(u"120345-6789"); }, Text("1203456789", 11, true)},
      {"text cut to its room", 1018, 4, [](TvqField& f) { f.SetAsString(u"abcdef"); },
       Text("abc", 4, false)},
      {"trailing blanks dropped", 1018, 8, [](TvqField& f) { f.SetAsString(u"ab  "); },
       Text("ab", 8, false)},
      {"blank text stores zeros", 1018, 8, [](TvqField& f) { f.SetAsString(u"   "); },
       Text("", 8, false)},
      {"identity number as text", 1025, 12, [](TvqField& f) { f.SetAsString(u" 120345-6789"); },
       Text("1203456789", 12, false)},
      {"right-justified to MaxInputLength", 1018, 21,
       [](TvqField& f) {
         // Both settings must be in place before the write. The blank in front of 42 is dropped
         // and the text is padded to MaxInputLength, giving four blanks and 42, although the field
         // has room for 21 bytes.
         f.StringRJust = true;
         f.MaxInputLength = 6;
         f.SetAsString(u" 42");
       },
       Text("    42", 21, false)},
      {"short text in code page bytes", 1017, 6, [](TvqField& f) { f.SetAsString(u"Þór"); },
       Bytes{3, 0xDE, 0xF3, 'r', 0, 0}},
      {"integer text sign-extended into 64 bits", 1005, 8,
       [](TvqField& f) { f.SetAsString(u"-1"); }, Le(~uint64_t{0}, 8)},
      {"integer text into one byte", 1000, 1, [](TvqField& f) { f.SetAsString(u"300"); },
       Le(44, 1)},
      {"64-bit cut to 16 bits", 1003, 2,
       [](TvqField& f) { f.SetAsLargeInt(0x12345); }, Le(0x2345, 2)},
      {"character of text", 1016, 1, [](TvqField& f) { f.SetAsString(u"Xy"); }, Le('X', 1)},
      {"character of true", 1042, 1, [](TvqField& f) { f.SetAsBoolean(true); }, Le('T', 1)},
      {"integer into text", 1018, 6, [](TvqField& f) { f.SetAsInteger(-12); },
       Text("-12", 6, false)},
      {"boolean into short text", 1020, 3, [](TvqField& f) { f.SetAsBoolean(false); },
       Text("F", 3, true)},
      {"date of a date-time", 1022, 4, [&](TvqField& f) { f.SetAsDateTime(march5); },
       Le(PackDateRec(2024, 3, 5), 4)},
      {"date of two dots", 1046, 4, [](TvqField& f) { f.SetAsString(u" .. "); }, Le(0, 4)},
      {"time of a date-time", 1036, 4,
       [](TvqField& f) { f.SetAsDateTime(EncodeTime(14, 7, 9, 0)); },
       Le(PackTimeRec(14, 7, 9, 0), 4)},
      {"float into single", 1010, 4, [](TvqField& f) { f.SetAsString(u" 2,5 "); },
       Le(std::bit_cast<uint32_t>(2.5f), 4)},
      {"combo text through value list 48", 1029, 4,
       [](TvqField& f) {
         // The list must be chosen before the text is written, because the text is translated to
         // its number through that list.
         f.SetComboKey(48);
         f.SetAsString(u"já");
       },
       Le(1, 4)},
      {"combo text of its own list", 1029, 4,
       [](TvqField& f) {
         // Positions count from zero, so the second entry is stored as 1. The field takes
         // ownership of the list.
         auto list = std::make_unique<StringList>();
         list->Add(u"Rauður");
         list->Add(u"Grænn");
         f.SetComboStringList(std::move(list));
         f.SetAsString(u"Grænn");
       },
       Le(1, 4)},
      {"Null leaves a character code", 1016, 1,
       [](TvqField& f) {
         // Null keeps the earlier character here, in contrast to the number, text and memo codes
         // below, which it sets to zeros.
         f.SetAsString(u"A");
         f.SetAsVariant(Variant::Null());
       },
       Le('A', 1)},
      {"memo text", 1021, 6, [](TvqField& f) { f.SetAsString(u"abcdefgh"); },
       Bytes{'a', 'b', 'c', 'd', 'e', 'f'}},
      // 64-bit numbers.
      {"large into single rounds to single precision", 1010, 4,
       [](TvqField& f) { f.SetAsLargeInt(16777217); },
       Le(std::bit_cast<uint32_t>(16777216.0f), 4)},
      {"large into double", 1011, 8, [](TvqField& f) { f.SetAsLargeInt(-5000000000); },
       Dbl(-5000000000.0)},
      {"large into text keeps all 64 bits", 1018, 14,
       [](TvqField& f) { f.SetAsLargeInt(-12345678901); }, Text("-12345678901", 14, false)},
      {"large into short text", 1017, 12, [](TvqField& f) { f.SetAsLargeInt(4294967296); },
       Text("4294967296", 12, true)},
      {"large into memo as its text", 1021, 12, [](TvqField& f) { f.SetAsLargeInt(9876543210); },
       Text("9876543210", 12, false)},
      {"integer into memo as its text", 1021, 6, [](TvqField& f) { f.SetAsInteger(-42); },
       Text("-42", 6, false)},
      {"large into date keeps the low 32 bits", 1022, 4,
       [&](TvqField& f) { f.SetAsLargeInt((int64_t{3} << 32) + march5Rec); }, Le(march5Rec, 4)},
      {"large into time keeps the low 32 bits", 1036, 4,
       [&](TvqField& f) { f.SetAsLargeInt((int64_t{1} << 32) + at1407); }, Le(at1407, 4)},
      {"large 0 into stamp is not empty", 1026, 8, [](TvqField& f) { f.SetAsLargeInt(0); },
       Stamp(1, 1)},
      {"large into stamp: low half time, high half date", 1026, 8,
       [](TvqField& f) {
         // The date is shifted into the high 32 bits and the milliseconds fill the low 32, the
         // same layout that Stamp builds.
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
         // A non-zero number goes in first, so the zeros expected can only come from writing
         // false.
         f.SetAsFloat(7);
         f.SetAsBoolean(false);
       },
       Dbl(0)},
      {"float into date takes its day", 1046, 4,
       [](TvqField& f) { f.SetAsFloat(kDateTime2024_03_05 + 0.75); }, Le(march5Rec, 4)},
      {"float into time takes its time of day", 1036, 4,
       [](TvqField& f) { f.SetAsFloat(kDateTime2024_03_05 + EncodeTime(14, 7, 9, 0)); },
       Le(at1407, 4)},
      // Packed dates, times and stamps into the codes of another form.
      {"date into 1000", 1000, 4, [&](TvqField& f) { f.SetAsDate(march5Rec); }, Le(march5Rec, 4)},
      {"date into 1004", 1004, 4, [&](TvqField& f) { f.SetAsDate(0xFFFFFFFEu); },
       Le(0xFFFFFFFEu, 4)},
      {"date into stamp", 1026, 8, [&](TvqField& f) { f.SetAsDate(march5Rec); },
       Stamp(kStampDay2024_03_05, 0)},
      {"time into stamp lies on the day of date-time 0", 1026, 8,
       [&](TvqField& f) { f.SetAsTime(at1407); }, Stamp(kStampDay1899_12_30, kMsAt14_07_09)},
      {"date into date-time", 1040, 8, [&](TvqField& f) { f.SetAsDate(march5Rec); },
       Dbl(kDateTime2024_03_05)},
      {"time into date-time", 1040, 8,
       [](TvqField& f) { f.SetAsTime(PackTimeRec(12, 0, 0, 0)); }, Dbl(0.5)},
      {"stamp into date-time", 1040, 8,
       [](TvqField& f) { f.SetAsTimeStamp({43200000, kStampDay2024_03_05}); },
       Dbl(kDateTime2024_03_05 + 0.5)},
      // Null into the number, text and memo codes.
      {"Null into 32-bit integer", 1004, 4,
       [&](TvqField& f) {
         // Each of these Null cases stores a value first and so shows that Null replaces it,
         // unlike the character code above.
         f.SetAsInteger(77);
         null(f);
       },
       Le(0, 4)},
      {"Null into 64-bit integer", 1005, 8,
       [&](TvqField& f) {
         // -1 sets all 64 bits, so Null has to clear all eight bytes and not just the low four.
         f.SetAsLargeInt(-1);
         null(f);
       },
       Le(0, 8)},
      {"Null into text", 1018, 6,
       [&](TvqField& f) {
         // The stored text must vanish entirely: all six bytes are expected to be zero, not merely
         // the first.
         f.SetAsString(u"abc");
         null(f);
       },
       Le(0, 6)},
      {"Null into memo", 1021, 6,
       [&](TvqField& f) {
         // A memo also keeps a size apart from its bytes; NullIntoMemoLeavesNoMemoText checks that
         // part.
         f.SetAsString(u"abc");
         null(f);
       },
       Le(0, 6)},
      // JSON boolean.
      {"JSON true", 1034, 4, [](TvqField& f) { SetAsJsonBoolean(f, nlohmann::json(true)); },
       Le(0xFFFFFFFF, 4)},
      {"JSON text is no truth", 1023, 1,
       [](TvqField& f) {
         // The field starts true because a JSON string, even "true", must be stored as false and
         // not simply ignored.
         f.SetAsBoolean(true);
         SetAsJsonBoolean(f, nlohmann::json("true"));
       },
       Le(0, 1)},
  };
  for (const WriteCase& c : cases) {
    FakeFieldTable table;
    // The record is filled with a non-zero pattern, so a byte the write should have zeroed but
    // skipped shows up as EE.
    std::fill(table.record.begin(), table.record.end(), 0xEE);
    TvqField& field = table.AddDataField(u"Value", c.code, c.size);
    // An exception is reported under the name of its case, and the loop goes on, so one failing
    // conversion does not hide the others.
    try {
      c.write(field);
    } catch (const Exception& e) {
      ADD_FAILURE() << c.what << ": " << ToUtf8(e.Message());
    }
    // Only the field's own bytes are compared; what lies behind them in the record is not checked
    // here.
    EXPECT_EQ(Bytes(table.record.begin(), table.record.begin() + c.size), c.stored) << c.what;
  }
}

// One stored value and what a view makes of it. The length of bytes becomes the size of the field,
// which matters for codes that read differently by width.
struct ReadCase {
  const char* what;
  int32_t code;
  Bytes bytes;
  std::function<String(TvqField&)> read;
  String expected;
};

// Numbers are turned into text so that numeric, boolean and text views fit one result type and one
// comparison.
String Num(int64_t n) { return FromAnsi(std::to_string(n)); }

TEST_F(FieldConversions, ReadsByCode) {
  const auto asInt = [](TvqField& f) { return Num(f.GetAsInteger()); };
  const auto asLarge = [](TvqField& f) { return Num(f.GetAsLargeInt()); };
  const auto asBool = [](TvqField& f) { return String(f.GetAsBoolean() ? u"true" : u"false"); };
  const auto asText = [](TvqField& f) { return f.GetAsString(); };
  const auto asDate = [](TvqField& f) { return Num(f.GetAsDate()); };
  const auto asTime = [](TvqField& f) { return Num(f.GetAsTime()); };
  const auto asStampDate = [](TvqField& f) { return Num(f.GetAsTimeStamp().Date); };
  const auto asStampTime = [](TvqField& f) { return Num(f.GetAsTimeStamp().Time); };
  // Sets the option on the field before reading, since the read depends on it.
  const auto asColoredLarge = [](TvqField& f) {
    f.FieldOptions = foColorCombox;
    return Num(f.GetAsLargeInt());
  };
  const uint32_t march5 = PackDateRec(2024, 3, 5);
  const uint32_t at1407 = PackTimeRec(14, 7, 9, 0);
  // The same moment, 5 March 2024 at 14:07:09, as a stamp and as a date-time. The date and time
  // views of both must give the packed values march5 and at1407.
  const Bytes stamp = Stamp(kStampDay2024_03_05, kMsAt14_07_09);
  const Bytes moment = Dbl(kDateTime2024_03_05 + EncodeTime(14, 7, 9, 0));
  // Width and code decide the sign: code 1003 reads FE FF as -2 in two bytes but FE as 254 in one,
  // while 1002 reads FE as -2. Texts differ too: "No" is true in short text 1017 and false in text
  // 1018. A length byte of 9 with three bytes behind it yields those three characters.
  const ReadCase cases[] = {
      {"64-bit low half", 1005, Le((uint64_t{1} << 32) + 7, 8), asInt, u"7"},
      {"64-bit whole", 1005, Le((uint64_t{1} << 32) + 7, 8), asLarge, u"4294967303"},
      {"unsigned 32 as text", 1008, Le(4294967295u, 4), asText, u"4294967295"},
      {"unsigned 32 as integer", 1008, Le(4294967295u, 4), asInt, u"-1"},
      {"signed 16", 1003, Le(0xFFFE, 2), asInt, u"-2"},
      {"one-byte 1003 is unsigned", 1003, Le(0xFE, 1), asInt, u"254"},
      {"signed 8", 1002, Le(0xFE, 1), asInt, u"-2"},
      {"32-bit true as integer", 1034, Le(0xFFFFFFFF, 4), asInt, u"-1"},
      {"8-bit true as integer", 1027, Le(1, 1), asInt, u"1"},
      {"any non-zero byte is true", 1028, Le(7, 1), asText, u"Já"},
      {"false text", 1023, Le(0, 1), asText, u"Nei"},
      {"short text No", 1017, Text("No", 5, true), asBool, u"true"},
      {"short text n", 1017, Text("n", 5, true), asBool, u"false"},
      {"short text empty", 1020, Text("", 5, true), asBool, u"false"},
      {"text No", 1018, Text("No", 5, false), asBool, u"false"},
      {"text ófært", 1018, Text("\xF3" "f", 5, false), asBool, u"true"},
      {"text fæst", 1030, Text("f", 5, false), asBool, u"false"},
      {"text Yes", 1018, Text("Yes", 5, false), asBool, u"true"},
      {"text up to the zero", 1018, Text("ab\0cd", 6, false), asText, u"ab"},
      {"short text length beyond the field", 1017, Bytes{9, 'a', 'b', 'c'}, asText, u"abc"},
      {"text as integer", 1033, Text("-17", 5, false), asInt, u"-17"},
      {"character", 1016, Le('Q', 1), asText, u"Q"},
      {"character n is false", 1042, Le('n', 1), asBool, u"false"},
      {"double", 1011, Le(std::bit_cast<uint64_t>(-2.75), 8), asInt, u"-2"},
      {"double text", 1011, Le(std::bit_cast<uint64_t>(2.5), 8), asText, u"2,5"},
      {"date text", 1022, Le(PackDateRec(2024, 3, 5), 4), asText, u"05.03.2024"},
      {"empty date text", 1046, Le(0, 4), asText, u""},
      {"date number", 1046, Le(PackDateRec(2024, 3, 5), 4), asInt, Num(PackDateRec(2024, 3, 5))},
      {"time text", 1036, Le(PackTimeRec(9, 5, 0, 0), 4), asText, u"09:05:00"},
      {"stamp of Time 1, Date 1", 1026, Le(0x100000001, 8),
       [](TvqField& f) {
         // Goes to date-time and back to a stamp, so the pair 1/1 that stands for date-time 0 has
         // to survive the round trip.
         const TTimeStamp s = DateTimeToTimeStamp(f.GetAsDateTime());
         return Num(s.Date) + u"/" + Num(s.Time);
       },
       u"1/1"},
      {"empty stamp", 1026, Le(0, 8), [](TvqField& f) { return Num(f.GetAsFloat() == 0); }, u"1"},
      {"date-time of a whole day", 1040, Le(std::bit_cast<uint64_t>(EncodeDate(2024, 3, 5)), 8),
       asText, u"05.03.2024"},
      {"memo size 0 reads 0", 1021, Text("12", 4, false), asInt, u"0"},
      {"color combo text", 1018, Text("red", 6, false),
       [](TvqField& f) {
         // With this option the integer view answers 16777215 for a text that is no number. The
         // 64-bit view has no such fallback and fails, as the refusal cases show.
         f.FieldOptions = foColorCombox;
         return Num(f.GetAsInteger());
       },
       u"16777215"},
      // 64-bit reads.
      {"double truncated toward zero in 64 bits", 1011, Dbl(-27500000000.75), asLarge,
       u"-27500000000"},
      {"single truncated toward zero", 1010, Le(std::bit_cast<uint32_t>(-2.5f), 4), asLarge, u"-2"},
      {"date as its number", 1022, Le(march5, 4), asLarge, Num(march5)},
      {"time as its number", 1036, Le(at1407, 4), asLarge, Num(at1407)},
      {"memo as a number", 1021, Text("123", 8, false),
       [](TvqField& f) {
         // The bytes alone do not tell how long a memo is. With size 3 they read as 123; without a
         // size the same bytes read as 0.
         f.SetMemoSize(3);
         return Num(f.GetAsLargeInt());
       },
       u"123"},
      {"memo without a size is 0", 1021, Text("123", 8, false), asLarge, u"0"},
      {"text as a number", 1018, Text("-17", 6, false), asLarge, u"-17"},
      {"short text as a number", 1017, Text("42", 6, true), asLarge, u"42"},
      {"color text that is a number", 1018, Text("255", 6, false), asColoredLarge, u"255"},
      {"empty stamp as a large number", 1026, Stamp(0, 0), asLarge, u"0"},
      {"stamp as its date number", 1026, stamp, asLarge, Num(march5)},
      {"date-time truncated toward zero", 1040, Dbl(-0.5), asLarge, u"0"},
      {"date-time as its day", 1040, moment, asLarge, u"45356"},
      {"32-bit true", 1034, Le(0xFFFFFFFF, 4), asLarge, u"-1"},
      {"8-bit true", 1023, Le(5, 1), asLarge, u"1"},
      // Truth, whole numbers, dates and times of a stamp and a date-time.
      {"empty stamp is false", 1026, Stamp(0, 0), asBool, u"false"},
      {"a stamp of time only is true", 1026, Stamp(0, 1), asBool, u"true"},
      {"stamp as integer", 1026, stamp, asInt, Num(march5)},
      {"empty stamp as integer", 1026, Stamp(0, 0), asInt, u"0"},
      {"date of a stamp", 1026, stamp, asDate, Num(march5)},
      {"date of an empty stamp", 1026, Stamp(0, 0), asDate, u"0"},
      {"time of a stamp", 1026, stamp, asTime, Num(at1407)},
      {"time of an empty stamp", 1026, Stamp(0, 0), asTime, u"0"},
      {"date-time 0 is false", 1040, Dbl(0), asBool, u"false"},
      {"date-time within day 0 is true", 1040, Dbl(0.25), asBool, u"true"},
      {"date-time as integer", 1040, Dbl(-3.9), asInt, u"-3"},
      {"date of a date-time", 1040, moment, asDate, Num(march5)},
      {"time of a date-time", 1040, moment, asTime, Num(at1407)},
      {"stamp date of a date-time", 1040, moment, asStampDate, Num(kStampDay2024_03_05)},
      {"stamp time of a date-time", 1040, moment, asStampTime, Num(kMsAt14_07_09)},
      {"date of 1000", 1000, Le(march5, 4), asDate, Num(march5)},
  };
  for (const ReadCase& c : cases) {
    // A field with its own buffer is enough for reading, so no table or record is involved.
    auto field = MakeBufferField(c.code, static_cast<int32_t>(c.bytes.size()));
    field->SetInternalBufferValue(c.bytes.data());
    try {
      // Compared as UTF-8 so that a mismatch prints as readable text.
      EXPECT_EQ(ToUtf8(c.read(*field)), ToUtf8(c.expected)) << c.what;
    } catch (const Exception& e) {
      ADD_FAILURE() << c.what << ": " << ToUtf8(e.Message());
    }
  }
}

// An access that must fail: operation is the function name expected in the message and inner is a
// part of the underlying reason.
struct RefusalCase {
  int32_t code;
  int32_t size;
  std::function<void(TvqField&)> access;
  const char* operation;
  const char* inner;
  Bytes bytes{};  // the value before the access; none: 0x2A written as a 32-bit integer
};

TEST_F(FieldConversions, RefusalsAndFailuresAreWrappedWithTheOperation) {
  // Two kinds of failure share the table: codes that refuse a view outright, and values that do
  // not convert. Among the latter, 1e30 exceeds any 32-bit or 64-bit integer, a stamp time of -1
  // is negative, and 90000000 milliseconds is more than the 86400000 of a day.
  const RefusalCase cases[] = {
      {1001, 4, [](TvqField& f) { f.GetAsInteger(); }, "GetINT", "as Integer"},
      {1019, 4, [](TvqField& f) { f.GetAsString(); }, "GetSTRING", "as String"},
      {1004, 4, [](TvqField& f) { f.GetAsDateTime(); }, "GetAsDATETime", "as Datetime"},
      {1023, 1, [](TvqField& f) { f.SetAsDateTime(1); }, "SetDATE", "as Datetime"},
      {1016, 1, [](TvqField& f) { f.SetAsInteger(1); }, "SetINT", "as Integer"},
      {1015, 8, [](TvqField& f) { f.SetAsLargeInt(1); }, "SetLargeINT", "as LargeInteger"},
      {1016, 1, [](TvqField& f) { f.GetAsLargeInt(); }, "GetLargeINT", "as LargeInt"},
      {1021, 8, [](TvqField& f) { f.GetAsFloat(); }, "GetFLOAT", "as Float"},
      {1021, 8, [](TvqField& f) { f.SetAsBoolean(true); }, "SetasBoolean", "as Boolean"},
      {1036, 4, [](TvqField& f) { f.GetAsDate(); }, "GetDATE", "as Date"},
      {1022, 4, [](TvqField& f) { f.SetAsTime(1); }, "SetTIME", "as Time"},
      {1036, 4, [](TvqField& f) { f.SetAsTimeStamp(TTimeStamp{}); }, "SetTimeStamp",
       "as Timestamp"},
      {1011, 8, [](TvqField& f) { f.GetAsTimeStamp(); }, "GetTimeStamp", "as Timestamp"},
      {1009, 4, [](TvqField& f) { f.GetAsVariant(); }, "GetVARIANT", "as Variant"},
      {1016, 1, [](TvqField& f) {
         // The refusal comes from the code, whatever the variant holds; the one-byte buffer just
         // matches the field's size.
         uint8_t b[1] = {};
         f.SetVariantToBuffer(Variant::Integer(1), b);
       },
       "SetVariantToBuffer", "as SetVariantToBuffer"},
      {1042, 1, [](TvqField& f) {
         // The opposite direction is refused for character codes as well, although the byte is an
         // ordinary letter.
         const uint8_t b[1] = {'a'};
         f.SetBufferToVariant(b);
       },
       "SetBufferToVariant", "as SetBufferToVariant"},
      {1023, 1, [](TvqField& f) { f.SetAsString(u"X"); }, "SetSTRING", "not a valid boolean"},
      {1004, 4, [](TvqField& f) { f.SetAsString(u"12a"); }, "SetSTRING", "not a valid integer"},
      {1018, 6, [](TvqField& f) { f.GetAsInteger(); }, "GetINT", "not a valid integer"},
      {1017, 6, [](TvqField& f) { f.GetAsDateTime(); }, "GetAsDATETime", "not a valid date"},
      {1004, 4, [](TvqField& f) { f.SetAsVariant(Variant::Str(u"x")); }, "SetVARIANT",
       "not a valid integer"},
      {1004, 4, [](TvqField& f) { f.SetAsFloat(1e30); }, "SetFLOAT", "floating point"},
      {1029, 4, [](TvqField& f) { f.SetAsDate(PackDateRec(2024, 3, 5)); }, "SetDATE", "as Date"},
      {1029, 4, [](TvqField& f) { f.GetAsDate(); }, "GetDATE", "as Date"},
      {1003, 2, [](TvqField& f) { f.SetAsDate(1); }, "SetDATE", "as Date"},
      {1016, 1, [](TvqField& f) { f.SetAsDate(1); }, "SetDATE", "as Date"},
      {1022, 4, [](TvqField& f) { f.SetAsTimeStamp({1, kStampDay2024_03_05}); }, "SetTimeStamp",
       "as Timestamp"},
      {1021, 4, [](TvqField& f) { f.SetAsFloat(1); }, "SetFLOAT", "as Float"},
      {1042, 1, [](TvqField& f) { f.SetAsFloat(1); }, "SetFLOAT", "as Float"},
      {1021, 4, [](TvqField& f) { f.GetAsBoolean(); }, "GetasBoolean", "as Boolean"},
      {1021, 4, [](TvqField& f) { f.GetAsTime(); }, "GetTIME", "as Time"},
      {1046, 4, [](TvqField& f) { f.GetAsTime(); }, "GetTIME", "as Time"},
      {1019, 4, [](TvqField& f) { f.SetAsString(u"1"); }, "SetSTRING", "as String"},
      {1018, 6,
       [](TvqField& f) {
         // The 64-bit view treats the text as a number even with this option, so "red" fails here
         // while GetAsInteger answers it.
         f.FieldOptions = foColorCombox;
         f.GetAsLargeInt();
       },
       "GetLargeINT", "not a valid integer", Text("red", 6, false)},
      {1011, 8, [](TvqField& f) { f.GetAsLargeInt(); }, "GetLargeINT", "floating point", Dbl(1e30)},
      {1040, 8, [](TvqField& f) { f.GetAsLargeInt(); }, "GetLargeINT", "floating point",
       Dbl(-1e300)},
      {1026, 8, [](TvqField& f) { f.GetAsDate(); }, "GetDATE", "is not a valid timestamp",
       Stamp(5, -1)},
      {1026, 8, [](TvqField& f) { f.GetAsLargeInt(); }, "GetLargeINT", "is not a valid timestamp",
       Stamp(0, 90000000)},
  };
  for (const RefusalCase& c : cases) {
    FakeFieldTable table;
    // Created as a plain integer because many of the tested codes would refuse the write of the
    // starting value. The code under test is set afterwards.
    TvqField& field = table.AddDataField(u"Value", 1004, c.size);
    field.SetAsInteger(0x2A);
    field.SetInternalDataType(c.code);
    // Replaces the starting value when the case brings its own bytes; an empty list copies nothing
    // and leaves 0x2A in place.
    std::copy(c.bytes.begin(), c.bytes.end(), table.record.begin());
    // Taken after all preparation and just before the access, because a failed access must leave
    // the field's bytes exactly as they were.
    const Bytes before(table.record.begin(), table.record.begin() + c.size);
    try {
      c.access(field);
      // Does not stop the test, so the bytes are still compared for this case and the remaining
      // cases still run.
      ADD_FAILURE() << c.operation << " on " << c.code << " did not fail";
    } catch (const EvqDatabaseError& error) {
      // Conversion errors must carry the same number as refusals: callers see one error type, with
      // the cause in the text.
      EXPECT_EQ(error.ErrorNumber(), kErrFieldError) << c.operation;
      const std::string message = ToUtf8(error.Message());
      // The message joins field and table as Value@/data/GECUST; the table part comes from
      // FieldTableName.
      EXPECT_THAT(message, HasSubstr(std::string("Error in function ") + c.operation +
                                     " for field Value@/data/GECUST ["));
      EXPECT_THAT(message, HasSubstr(c.inner)) << c.operation << " on " << c.code;
    }
    // Checks that writes fail before they store anything, and that reads change nothing.
    EXPECT_EQ(Bytes(table.record.begin(), table.record.begin() + c.size), before)
        << c.operation << " on " << c.code;
  }
}

TEST_F(FieldConversions, FieldWithoutATableNamesOnlyTheField) {
  auto field = std::make_unique<TvqField>();  // no type code yet: every view refuses
  field->SetFieldName(u"Loose");
  field->MakeHolder(ifkBuffer, 4);
  // The same missing type code that makes the typed views throw gives a fixed text here.
  EXPECT_EQ(field->ValueTextOfBuffer(Bytes(4, 0).data()), u"UNKNOWN");
  try {
    field->GetAsInteger();
    FAIL();
  } catch (const EvqDatabaseError& error) {
    // With no table the name is followed directly by a full stop, without the @ and table name
    // that the previous test expects.
    EXPECT_THAT(ToUtf8(error.Message()),
                HasSubstr("Error in function GetINT for field Loose. [Database error number: "
                          "10030"));
    EXPECT_THAT(ToUtf8(error.Message()), HasSubstr("Can't access field \"Loose\" as Integer"));
  }
}

TEST_F(FieldConversions, ConvertVariantRoundsSinglesAndDatesBecomeDateVariants) {
  FakeFieldTable table;
  // Offsets 0 and 4 keep the two four-byte fields apart, so writing the date does not disturb the
  // rate.
  TvqField& single = table.AddDataField(u"Rate", 1010, 4, 0);
  TvqField& date = table.AddDataField(u"Day", 1022, 4, 4);
  single.SetAsFloat(2.345);
  date.SetAsDate(PackDateRec(2024, 3, 5));
  EXPECT_EQ(single.GetAsVariant().Type(), varDouble);
  // A single cannot hold 2.345 exactly, and without ConvertVariant the value is passed on
  // unrounded. With the flag set it comes out as 2.35, rounded to two decimals.
  EXPECT_NE(single.GetAsVariant().AsDouble(), 2.35);
  // A date is a date variant either way; only an empty one differs.
  EXPECT_EQ(date.GetAsVariant(), Variant::Date(EncodeDate(2024, 3, 5)));
  single.ConvertVariant = date.ConvertVariant = true;
  EXPECT_EQ(single.GetAsVariant(), Variant::Double(2.35));
  EXPECT_EQ(date.GetAsVariant(), Variant::Date(EncodeDate(2024, 3, 5)));
  // A packed date of 0 is the empty date. It becomes Null with the flag set and a date variant of
  // 0 without it.
  date.SetAsDate(0);
  EXPECT_EQ(date.GetAsVariant().Type(), varNull);
  EXPECT_EQ(GetAsVariantUnconverted(date), Variant::Date(0));
  // The unconverted read must leave the field's flag as it found it, or later reads would change
  // their result.
  EXPECT_TRUE(date.ConvertVariant);
}

TEST_F(FieldConversions, ValueTextOfABufferNeverFails) {
  auto boolean = MakeBufferField(1034, 4);
  auto refused = MakeBufferField(1019, 4);
  auto text = MakeBufferField(1018, 4);
  // As a 32-bit boolean these bytes are non-zero and therefore true; as text they end at the first
  // zero and give "ab".
  const uint8_t bytes[4] = {'a', 'b', 0, 0};
  const uint8_t zero[4] = {};
  EXPECT_EQ(boolean->ValueTextOfBuffer(bytes), u"Já");
  EXPECT_EQ(boolean->ValueTextOfBuffer(zero), u"Nei");
  // A code that refuses the string view yields a fixed text in place of an exception.
  EXPECT_EQ(refused->ValueTextOfBuffer(bytes), u"UNKNOWN");
  EXPECT_EQ(text->ValueTextOfBuffer(bytes), u"ab");
}

// Each code's value, written through one field, read back through another field from its buffer
// form in both directions (stored bytes -> variant, variant -> stored bytes).
TEST_F(FieldConversions, ValuesSurviveTheBufferFormOfEveryCode) {
  // Has 123 milliseconds, so a transfer that drops fractions of a second changes the stored bytes.
  const double stamp = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 123);
  // Refused codes, characters and memo have no buffer transfer.
  const std::set<int32_t> skipped = {1001, 1009, 1012, 1013, 1014, 1015, 1016, 1019, 1021, 1042};
  for (int32_t code = kFirstFieldTypeCode; code <= kLastFieldTypeCode; ++code) {
    if (skipped.count(code)) continue;
    const TFieldType type = FieldTypeCodeToDataType(code);
    // Twelve bytes hold the ten digits of the identity number plus a length byte. The other types
    // get eight, enough for the widest of them.
    const int32_t size = type == ftString ? 12 : 8;
    auto source = MakeBufferField(code, size);
    switch (type) {
      case ftFloat: source->SetAsFloat(-2.5); break;
      // Code 1024 gets digits because it stores identity numbers; the other texts use letters
      // outside ASCII, to exercise the code page conversion both ways.
      case ftString: source->SetAsString(code == 1024 ? u"1203456789" : u"Þór á"); break;
      case ftDate: source->SetAsDate(PackDateRec(2024, 3, 5)); break;
      case ftTime: source->SetAsTime(PackTimeRec(14, 7, 9, 12)); break;
      case ftBoolean: source->SetAsBoolean(true); break;
      case ftTimeStamp: case ftDateTime: source->SetAsDateTime(stamp); break;
      // 100 fits in a signed byte and 1234 does not, so the two codes with one-byte values get the
      // smaller number.
      default: source->SetAsInteger(code == 1006 || code == 1002 ? 100 : 1234); break;
    }
    const Bytes stored = source->ReadValueBytes();
    auto target = MakeBufferField(code, size);
    // First direction: raw stored bytes go into a second field, which must end up with identical
    // bytes.
    target->SetBufferToVariant(stored.data());
    EXPECT_EQ(target->ReadValueBytes(), stored) << code;

    Bytes buffer(static_cast<size_t>(size), 0);
    // Second direction: the value leaves as a variant, is turned into the buffer form and is
    // loaded by a third field. Here the texts are compared, so the value must agree as a reader
    // sees it.
    source->SetVariantToBuffer(source->GetAsVariant(), buffer.data());
    auto back = MakeBufferField(code, size);
    back->SetBufferToVariant(buffer.data());
    EXPECT_EQ(ToUtf8(back->GetAsString()), ToUtf8(source->GetAsString())) << code;
  }
}

TEST_F(FieldConversions, JsonViews) {
  auto number = MakeBufferField(1004, 4);
  // Zero numbers and empty texts have no JSON value, so the result must be checked for null before
  // it is dereferenced.
  EXPECT_EQ(AsJsonValue(*number), nullptr);
  number->SetAsInteger(5);
  EXPECT_EQ(*AsJsonValue(*number), nlohmann::json(5));
  auto amount = MakeBufferField(1011, 8);
  amount->SetAsFloat(0.004);
  // 0.004 is treated like zero although it is not exactly zero.
  EXPECT_EQ(AsJsonValue(*amount), nullptr);
  auto flag = MakeBufferField(1023, 1);
  // A false boolean still yields a value, unlike a zero number.
  EXPECT_EQ(*AsJsonValue(*flag), nlohmann::json(false));
  auto day = MakeBufferField(1022, 4);
  day->SetAsDate(PackDateRec(2024, 3, 5));
  // A date without a time is written as midnight UTC with milliseconds.
  EXPECT_EQ(*AsJsonValue(*day), nlohmann::json("2024-03-05T00:00:00.000Z"));
  auto name = MakeBufferField(1018, 12);
  EXPECT_EQ(AsJsonValue(*name), nullptr);
  const nlohmann::json text = "Þór";
  SetAsJsonString(*name, &text);
  EXPECT_EQ(*AsJsonString(*name), text);
  // Codes with no JSON form throw instead of returning null, so null always means an empty value
  // in these cases.
  EXPECT_THROW(AsJsonValue(*MakeBufferField(1021, 8)), EvqDatabaseError);
  EXPECT_THROW(AsJsonValue(*MakeBufferField(1019, 8)), EvqDatabaseError);
}

TEST_F(FieldConversions, NullIntoMemoLeavesNoMemoText) {
  FakeFieldTable table;
  TvqField& memo = table.AddDataField(u"Note", 1021, 8);
  memo.SetAsString(u"abc");
  // Confirms that the memo really had a size before Null is written; otherwise the check for 0
  // below would prove nothing.
  ASSERT_EQ(memo.MemoSize(), 3);
  memo.SetAsVariant(Variant::Null());
  EXPECT_EQ(memo.MemoSize(), 0);
  EXPECT_EQ(memo.GetAsString(), u"");
}

TEST_F(FieldConversions, TheBufferFormOfAMemoIsZeros) {
  auto memo = MakeBufferField(1021, 4);
  // The buffer starts with non-zero bytes, so the expected zeros must have been written. The text
  // itself does not reach the buffer.
  uint8_t buffer[4] = {1, 2, 3, 4};
  memo->SetVariantToBuffer(Variant::Str(u"abc"), buffer);
  EXPECT_EQ(Bytes(buffer, buffer + 4), Bytes(4, 0));
}

TEST_F(FieldConversions, TrueIntoADateTimeIsTheCurrentMoment) {
  FakeFieldTable table;
  TvqField& field = table.AddDataField(u"At", 1040, 8);
  // The current time is read before and after the write, and the stored moment must lie between
  // the two. This avoids a fixed tolerance but relies on the clock not being set back during the
  // test.
  const double before = Now();
  field.SetAsBoolean(true);
  const double stored = field.GetAsDateTime();
  EXPECT_GE(stored, before);
  EXPECT_LE(stored, Now());
}

}  // namespace
}  // namespace brennic
