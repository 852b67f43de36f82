// Trimming, padding and alignment of fixed-width values, in a UTF-16 form and a short-string form
// (cp1252 bytes, results cut at 255 characters).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

String RemoveChar(const String& text, char16_t ch);
String TrimRightChar(const String& text, char16_t ch);
String TrimLeftChar(const String& text, char16_t ch);
// Without its leading blanks and control characters (every unit up to ' ').
String TrimLeftControls(const String& text);
String TrimChar(const String& text, char16_t ch);

AnsiStr RemoveCharShort(std::string_view text, char ch);
AnsiStr TrimRightCharShort(std::string_view text, char ch);
AnsiStr TrimLeftCharShort(std::string_view text, char ch);
AnsiStr TrimCharShort(std::string_view text, char ch);

// Every space removed, then '0' in front (behind for the Right form) up to width; a longer text
// comes back without its spaces.
AnsiStr ZeroPadShort(std::string_view text, int width);
AnsiStr ZeroPad(std::string_view text, int width);
AnsiStr ZeroPadRightShort(std::string_view text, int width);
// The minus sign stays where the decimal text has it: -5 in width 4 is "00-5".
AnsiStr IntToZeroPadded(int32_t value, int width);
AnsiStr IntToZeroPad(int32_t value, int width);

// Exactly width characters: cut on the right or filled on the right.
AnsiStr LeftAlignShort(std::string_view text, int width);
AnsiStr PadRightCharShort(std::string_view text, int width, char fill);
// Trailing spaces removed, the rightmost width characters kept, spaces in front up to width.
AnsiStr RightAlignShort(std::string_view text, int width);
AnsiStr StringOfCharShort(char ch, int count);
AnsiStr ReverseShort(std::string_view text);

String RightStr(const String& text, int n);
int CountChar(const String& text, char16_t ch);
bool ContainsDigit(const String& text);
AnsiStr IfThenShortStr(bool condition, std::string_view a, std::string_view b);
int IfThenInt(bool condition, int a, int b);
AnsiStr BoolToShortStr(bool flag);  // "true" / "false"
// After trimming spaces: what follows the last "," or "."; the whole text when it holds neither.
AnsiStr ExtractDecimalPart(std::string_view text);
// Up to and including the last folder delimiter ("\" or "/"); empty when there is none.
AnsiStr ExtractFilePathShort(std::string_view text);

// Zero-fills size bytes, then copies at most size - 1 characters: the buffer always ends with 0.
void ShortToCharArray(std::string_view text, char* buffer, size_t size);
AnsiStr CharArrayToShort(const char* text);
void AnsiStringToBytes(std::string_view text, std::vector<uint8_t>& bytes);

}  // namespace brennic
