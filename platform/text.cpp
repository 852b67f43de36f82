/*
 * Converts UTF-16 text to and from Windows-1252 and UTF-8. The cp1252 side goes unit by unit:
 * AnsiCharToWide indexes kHighControls and WideCharToAnsi searches it. The UTF-8 side goes by code
 * point: ToUtf8 joins surrogate pairs before AppendUtf8, while FromUtf8 and IsValidUtf8 share
 * DecodeUtf8 and so agree on what is valid.
 */
#include "platform/text.h"

#include <array>

namespace brennic {
namespace {

// 0x80..0x9F of Windows-1252. The five undefined bytes (81 8D 8F 90 9D) map to the C1 control of
// the same value so that the codec stays a bijection.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Expects a code point up to 0x10FFFF that is no surrogate; ToUtf8 sees to both. U+00E9 takes the
// two-byte form C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at i; returns false (and advances one byte) when it is invalid.
bool DecodeUtf8(std::string_view s, size_t& i, char32_t& cp) {
  const auto b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    ++i;
    return true;
  }
  int extra;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return false;
  }
  // The last continuation byte sits at i + extra, so a three-byte lead with one byte after it is
  // refused before any read past the end.
  if (i + extra >= s.size()) {
    ++i;
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Steps over the lead byte alone, so the byte that broke the sequence is decoded in its own
      // right.
      ++i;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // min refuses overlong forms: C0 80 would decode to 0, below 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += extra + 1;
  return true;
}

}  // namespace

char16_t AnsiCharToWide(uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

bool WideCharToAnsi(char16_t unit, uint8_t& byte) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    byte = static_cast<uint8_t>(unit);
    return true;
  }
  // Units 0x80..0x9F are looked up as well: U+0081 is in the table and gives 81, U+0080 is not and
  // has no byte.
  for (size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == unit) {
      byte = static_cast<uint8_t>(0x80 + k);
      return true;
    }
  }
  return false;
}

// Every field read and written as text passes here: the result is sized once and filled in
// place, one unit for one byte.
AnsiStr ToAnsi(std::u16string_view text) {
  AnsiStr out(text.size(), '\0');
  char* to = out.data();
  for (char16_t unit : text) {
    uint8_t byte;
    *to++ = WideCharToAnsi(unit, byte) ? static_cast<char>(byte) : '?';
  }
  return out;
}

String FromAnsi(std::string_view bytes) {
  String out(bytes.size(), u'\0');
  char16_t* to = out.data();
  for (char c : bytes) *to++ = AnsiCharToWide(static_cast<uint8_t>(c));
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra ++i skips the low half,
      // which would otherwise come out again as U+FFFD.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

String FromUtf8(std::string_view utf8) {
  String out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp;
    // A failed decode may leave a partial value in cp, so it is overwritten; i has already moved
    // on, which keeps the loop going forward.
    if (!DecodeUtf8(utf8, i, cp)) cp = 0xFFFD;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      // The inverse of the joining in ToUtf8: U+1F600 less 0x10000 is 0xF600, split into D83D and
      // DE00.
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    char32_t cp;
    // Stops at the first bad sequence; an empty input is valid.
    if (!DecodeUtf8(bytes, i, cp)) return false;
  }
  return true;
}

}  // namespace brennic
