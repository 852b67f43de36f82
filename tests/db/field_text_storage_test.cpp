// What a text write leaves in the record, byte for byte, for every text code: the trims that differ
// between short and zero-terminated texts, the cuts, the justifications, the identity-number
// codes and the memo that stores its text as it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/field/field.h"
#include "fake_field_table.h"

namespace brennic {
namespace {

using Bytes = std::vector<uint8_t>;

// All three codes keep a length byte ahead of the text. 1024 also drops leading blanks and dashes
// by itself, so rows where that changes the result name it alone or use kPlainShortCodes.
const std::vector<int32_t> kShortCodes = {1017, 1020, 1024};
const std::vector<int32_t> kPlainShortCodes = {1017, 1020};
const std::vector<int32_t> kTextCodes = {1018, 1025, 1030, 1031, 1032, 1033, 1037, 1038, 1039,
                                         1041, 1043, 1044, 1045, 1047, 1048, 1049, 1050, 1051};
const std::vector<int32_t> kMemoCode = {1021};

// Rows about leading blanks or dashes use this to leave out 1025, which strips both even when no
// setting is on.
std::vector<int32_t> TextCodesBut(int32_t code) {
  std::vector<int32_t> codes;
  for (int32_t c : kTextCodes) {
    if (c != code) codes.push_back(c);
  }
  return codes;
}

// The whole field: length byte, text, zeros.
Bytes Short(const std::string& text, size_t size) {
  // The vector has its final size before the copy and does not grow, so the text must be at least
  // one byte shorter than size, and size at least 1. Short("ab", 8) gives the byte 2, then a and
  // b, then five zeros.
  Bytes bytes(size, 0);
  bytes[0] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  return bytes;
}

// The whole field: text, zeros (the terminator among them).
Bytes Zeroed(const std::string& text, size_t size) {
  // The text may fill the whole size, in which case no zero is left to end it. Zeroed("ab", 8)
  // gives a, b and six zeros.
  Bytes bytes(size, 0);
  std::copy(text.begin(), text.end(), bytes.begin());
  return bytes;
}

// The defaults mean no setting at all, so a row writes {} or names just what it turns on.
// Designated initializers must follow the order of these members. With maxInputLength left at 0,
// RJust pads to 12 when the field is large enough.
struct Settings {
  bool noRTrim = false;
  bool lJust = false;
  bool rJust = false;
  uint8_t maxInputLength = 0;
};

// One row is run for every code in codes. The stored bytes and the text read back are separate
// expectations because they can differ: a zero-terminated field keeps a, NUL and b but reads back
// only a.
struct StoreCase {
  const char* what;
  std::vector<int32_t> codes;
  int32_t size;
  Settings settings;
  String value;
  // Must hold exactly size bytes, since the whole field is compared, fill included.
  Bytes stored;
  String readBack;
};

// The length 3 is passed explicitly, as a constructor that looks for the end of the literal would
// stop at the NUL and leave only a.
const String kInnerNul(u"a\0b", 3);
const std::string kInnerNulBytes("a\0b", 3);
// One byte per letter, in the order of the letters þæðöáéíóúý used in the rows. Ten letters need a
// field of 11: the eleventh byte is the length byte or the terminator.
const std::string kLowerCp1252 = "\xFE\xE6\xF0\xF6\xE1\xE9\xED\xF3\xFA\xFD";
const std::string kUpperCp1252 = "\xDE\xC6\xD0\xD6\xC1\xC9\xCD\xD3\xDA\xDD";

// One byte goes to the length, so a field of 8 holds 7 characters and the h of abcdefgh is cut.
// The length byte sets a second limit: 300 characters in a field of 300 would leave room for 299,
// but 255 are stored and the last 44 bytes stay zero. For these codes NoRTrim turns the right trim
// on, the reverse of its effect on the zero-terminated ones.
const StoreCase kShortCases[] = {
    {"trailing blanks stay without NoRTrim", kShortCodes, 8, {}, u"ab  ", Short("ab  ", 8),
     u"ab  "},
    {"a trailing line end stays without NoRTrim", kShortCodes, 8, {}, u"ab\r\n",
     Short("ab\r\n", 8), u"ab\r\n"},
    {"NoRTrim drops trailing blanks", kPlainShortCodes, 8, {.noRTrim = true}, u"ab  ",
     Short("ab", 8), u"ab"},
    {"NoRTrim drops a trailing line end", kPlainShortCodes, 8, {.noRTrim = true}, u"ab\r\n",
     Short("ab", 8), u"ab"},
    {"1024 starts again from the value, so NoRTrim trims nothing", {1024}, 8,
     {.noRTrim = true}, u" ab \r\n", Short("ab \r\n", 8), u"ab \r\n"},
    {"LJust starts again from the value, so NoRTrim trims nothing", kPlainShortCodes, 8,
     {.noRTrim = true, .lJust = true}, u"  ab  ", Short("ab  ", 8), u"ab  "},
    {"leading blanks stay", kPlainShortCodes, 8, {}, u"  ab", Short("  ab", 8), u"  ab"},
    {"1024 drops leading blanks and dashes", {1024}, 12, {}, u" 120345-6789",
     Short("1203456789", 12), u"1203456789"},
    {"dashes stay", kPlainShortCodes, 8, {}, u"12-34", Short("12-34", 8), u"12-34"},
    {"RJust drops the dashes but does not justify", kPlainShortCodes, 8, {.rJust = true},
     u"12-34", Short("1234", 8), u"1234"},
    {"an inner NUL is stored and read back", kShortCodes, 8, {}, kInnerNul,
     Short(kInnerNulBytes, 8), kInnerNul},
    {"DataSize - 1 characters fit", kShortCodes, 8, {}, u"abcdefg", Short("abcdefg", 8),
     u"abcdefg"},
    {"one more is cut", kShortCodes, 8, {}, u"abcdefgh", Short("abcdefg", 8), u"abcdefg"},
    {"Icelandic letters in cp1252", kShortCodes, 11, {}, u"þæðöáéíóúý",
     Short(kLowerCp1252, 11), u"þæðöáéíóúý"},
    {"Icelandic capitals in cp1252", kShortCodes, 11, {}, u"ÞÆÐÖÁÉÍÓÚÝ",
     Short(kUpperCp1252, 11), u"ÞÆÐÖÁÉÍÓÚÝ"},
    {"never more than 255 characters", kShortCodes, 300, {}, String(300, u'x'),
     Short(std::string(255, 'x'), 300), String(255, u'x')},
    {"a one-byte field holds only its length", kShortCodes, 1, {}, u"a", Short("", 1), u""},
    {"the empty text", kShortCodes, 8, {}, u"", Short("", 8), u""},
};

// Trimming comes before padding: "42 " loses its blank and then gets ten blanks in front to reach
// 12, while NoRTrim keeps both blanks of "42  " and leaves room for eight. The width is 12, or
// MaxInputLength when that is set, but no more than DataSize - 1: a field of 8 with MaxInputLength
// 10 pads to 7, so 42 gets five blanks. The width cuts as well as pads, so 16 letters become 12
// although a field of 21 could hold them.
const StoreCase kTextCases[] = {
    {"trailing blanks go", kTextCodes, 8, {}, u"ab  ", Zeroed("ab", 8), u"ab"},
    {"a trailing line end goes", kTextCodes, 8, {}, u"ab\r\n", Zeroed("ab", 8), u"ab"},
    {"NoRTrim keeps trailing blanks and line end", kTextCodes, 8, {.noRTrim = true},
     u"ab \r\n", Zeroed("ab \r\n", 8), u"ab \r\n"},
    {"a blank text stores nothing, also with NoRTrim", kTextCodes, 8, {.noRTrim = true},
     u" \r\n ", Zeroed("", 8), u""},
    {"an inner NUL is stored and ends the read", kTextCodes, 8, {}, kInnerNul,
     Zeroed(kInnerNulBytes, 8), u"a"},
    {"DataSize - 1 characters fit", kTextCodes, 8, {}, u"abcdefg", Zeroed("abcdefg", 8),
     u"abcdefg"},
    {"one more is cut", kTextCodes, 8, {}, u"abcdefgh", Zeroed("abcdefg", 8), u"abcdefg"},
    {"Icelandic letters in cp1252", kTextCodes, 11, {}, u"þæðöáéíóúý",
     Zeroed(kLowerCp1252, 11), u"þæðöáéíóúý"},
    {"Icelandic capitals in cp1252", kTextCodes, 11, {}, u"ÞÆÐÖÁÉÍÓÚÝ",
     Zeroed(kUpperCp1252, 11), u"ÞÆÐÖÁÉÍÓÚÝ"},
    {"leading blanks stay", TextCodesBut(1025), 8, {}, u"  ab", Zeroed("  ab", 8), u"  ab"},
    {"LJust drops leading blanks", TextCodesBut(1025), 8, {.lJust = true}, u"  ab  ",
     Zeroed("ab", 8), u"ab"},
    {"dashes stay", TextCodesBut(1025), 8, {}, u"12-34", Zeroed("12-34", 8), u"12-34"},
    {"1025 drops leading blanks and dashes", {1025}, 12, {}, u"  12-34-5 ", Zeroed("12345", 12),
     u"12345"},
    {"RJust pads to 12", kTextCodes, 21, {.rJust = true}, u"42 ", Zeroed("          42", 21),
     u"          42"},
    {"RJust pads to MaxInputLength", kTextCodes, 21, {.rJust = true, .maxInputLength = 6},
     u"42", Zeroed("    42", 21), u"    42"},
    {"RJust pads to DataSize - 1 below 12, over MaxInputLength", kTextCodes, 8,
     {.rJust = true, .maxInputLength = 10}, u"42", Zeroed("     42", 8), u"     42"},
    {"RJust keeps the first 12 characters", kTextCodes, 21, {.rJust = true},
     u"abcdefghijklmnop", Zeroed("abcdefghijkl", 21), u"abcdefghijkl"},
    {"RJust with NoRTrim pads the trailing blanks too", kTextCodes, 21,
     {.noRTrim = true, .rJust = true}, u"42  ", Zeroed("        42  ", 21), u"        42  "},
    {"RJust wins over LJust", kTextCodes, 21, {.lJust = true, .rJust = true}, u" 42",
     Zeroed("          42", 21), u"          42"},
    {"1025 is right-justified without its dashes", {1025}, 21, {.rJust = true}, u" 12-34",
     Zeroed("        1234", 21), u"        1234"},
    {"a one-byte field stores nothing", kTextCodes, 1, {}, u"a", Zeroed("", 1), u""},
};

// A memo has neither length byte nor terminator, so all 16 bytes can be text: 17 letters ð leave
// sixteen bytes 0xF0 and no zero. Its read therefore has to stop at the field's size, and an inner
// NUL does not end it.
const StoreCase kMemoCases[] = {
    {"lines, blanks and line ends stay", kMemoCode, 16, {}, u"a  \r\nþÆ\r\n ",
     Zeroed("a  \r\n\xFE\xC6\r\n ", 16), u"a  \r\nþÆ\r\n "},
    {"trims and justification play no part", kMemoCode, 16,
     {.noRTrim = true, .lJust = true, .rJust = true}, u" -a \r\n", Zeroed(" -a \r\n", 16),
     u" -a \r\n"},
    {"an inner NUL is part of the text", kMemoCode, 16, {}, kInnerNul, Zeroed(kInnerNulBytes, 16),
     kInnerNul},
    {"DataSize characters fit", kMemoCode, 16, {}, String(16, u'ð'), Bytes(16, 0xF0),
     String(16, u'ð')},
    {"more are cut", kMemoCode, 16, {}, String(17, u'ð'), Bytes(16, 0xF0), String(16, u'ð')},
};

constexpr uint16_t kAt = 2;     // the field's offset in the record
// Not zero, so that even a fill or terminator written one byte too far shows up.
constexpr uint8_t kAround = 0xEE;  // what the record holds outside the field

// Each code gets a table of its own, so nothing stored for one code can carry over to the next.
void Check(const StoreCase& c) {
  for (int32_t code : c.codes) {
    SCOPED_TRACE(::testing::Message() << c.what << ", code " << code);
    // Two guard bytes lie on each side of the field: a field of 8 makes a record of 12, with the
    // field at bytes 2 to 9.
    FakeFieldTable table(static_cast<size_t>(c.size) + 2 * kAt);
    // Has to come before the write, as it would otherwise overwrite the stored text.
    std::fill(table.record.begin(), table.record.end(), kAround);
    TvqField& field = table.AddDataField(u"Value", code, c.size, kAt);
    // The settings act when the text is written, so they are in place before SetAsString.
    field.NoRTrim = c.settings.noRTrim;
    field.StringLJust = c.settings.lJust;
    field.StringRJust = c.settings.rJust;
    field.MaxInputLength = c.settings.maxInputLength;
    field.SetAsString(c.value);
    const auto begin = table.record.begin();
    EXPECT_EQ(Bytes(begin + kAt, begin + kAt + c.size), c.stored);
    // The bytes before and after the field must still hold the fill, which catches a write that
    // starts too early or runs too long.
    EXPECT_EQ(Bytes(begin, begin + kAt), Bytes(kAt, kAround));
    EXPECT_EQ(Bytes(begin + kAt + c.size, table.record.end()), Bytes(kAt, kAround));
    EXPECT_EQ(ToUtf8(field.GetAsString()), ToUtf8(c.readBack));
  }
}

TEST(TextStorage, ShortTextsTrimOnlyWithNoRTrim) {
  for (const StoreCase& c : kShortCases) Check(c);
}

TEST(TextStorage, ZeroTerminatedTextsTrimUnlessNoRTrim) {
  for (const StoreCase& c : kTextCases) Check(c);
}

TEST(TextStorage, MemosStoreTheirTextAsItStands) {
  for (const StoreCase& c : kMemoCases) Check(c);
}

}  // namespace
}  // namespace brennic
