// The two text types of the system and the only conversions between them.
//
// String is UTF-16, indexed by UTF-16 units (positions, widths and lengths of the system count in
// these). AnsiStr holds Windows-1252 bytes: record fields, short strings and 8-bit helper texts.
// The codec is a bijection on the 256 byte values: the five bytes cp1252 leaves undefined map to
// the C1 controls of the same value, so every byte survives AnsiStr -> String -> AnsiStr.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brennic {

using String = std::u16string;
using AnsiStr = std::string;

// The UTF-16 unit of one cp1252 byte.
char16_t AnsiCharToWide(uint8_t byte);
// The cp1252 byte of one UTF-16 unit; false when it has none.
bool WideCharToAnsi(char16_t unit, uint8_t& byte);

// Unmappable units (and unpaired surrogates) become '?'.
AnsiStr ToAnsi(std::u16string_view text);
// Total: every byte has a unit.
String FromAnsi(std::string_view bytes);

// UTF-8 only at the edges (console, logs, JSON, hashing input). Invalid UTF-8 sequences become
// U+FFFD; unpaired surrogates become U+FFFD in the output.
std::string ToUtf8(std::u16string_view text);
String FromUtf8(std::string_view utf8);
bool IsValidUtf8(std::string_view bytes);

// Short strings of the system hold at most 255 characters.
constexpr size_t kShortStringMax = 255;

}  // namespace brennic
