// Case folding of file names, ini sections and keys, and string-list lookups: ASCII and the
// Latin-1 letters (À-Þ = à-þ, but × and ÷ are no letters). Characters above Latin-1 do not fold,
// so the result never depends on the C locale or on ICU.
#pragma once

#include <string_view>

#include "platform/text.h"

namespace brennic {

// The upper-case form ("á" -> "Á"); other units unchanged.
constexpr char16_t FoldCaseLatin1(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}

String FoldCaseLatin1(std::u16string_view text);
bool SameTextLatin1(std::u16string_view a, std::u16string_view b);

}  // namespace brennic
