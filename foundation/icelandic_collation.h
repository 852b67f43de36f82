// Icelandic alphabet order: the program's ordinary test of whether two texts are the same and how
// they sort. Capital and small forms of a letter weigh the same, the letters follow the Icelandic
// alphabet, the six characters after Z in the character table move behind Ö, and every other
// character weighs its own code. The 8-bit twins weigh cp1252 bytes, so characters whose byte and
// UTF-16 code differ (€, Š, Œ ...) sort differently in the two forms.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

uint8_t IcelandicSortWeight(uint8_t ch);
uint16_t IcelandicSortWeightW(char16_t ch);

// -1, 0 or 1 by weight; when one text is a prefix of the other, the shorter sorts first.
int16_t CompareTextIcelandic(std::u16string_view a, std::u16string_view b);
int16_t CompareTextIcelandicShort(std::string_view a, std::string_view b);
// Both texts without their leading and trailing spaces.
int16_t CompareTrimmedShort(std::string_view a, std::string_view b);
// Positions 0 to n of two zero-terminated arrays; a terminator at the same position in both ends
// the comparison as equal. n = 0 compares the first character only.
int16_t StrLCompIcelandic(const char* a, const char* b, int n);

// a-z and the small accented letters that have a capital in cp1252 (á ä å æ é í ð ó ö ø ú ý þ);
// every other byte is unchanged.
uint8_t UpCaseIcelandic(uint8_t ch);
AnsiStr UpperCaseShort(std::string_view text);
// The weights as bytes: a plain byte comparison of two keys gives the Icelandic order.
AnsiStr IcelandicSortKeyShort(std::string_view text);

}  // namespace brennic
