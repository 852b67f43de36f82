// Hash and equality of texts that ignore the case of ASCII letters (as UpperCase does), for maps
// looked up by a name in any case without making an upper-case copy of it on each call. Both are
// transparent: a map keyed by String finds a std::u16string_view too.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text.h"

namespace brennic {

constexpr char16_t UpperAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
}

struct AsciiCaseBlindHash {
  using is_transparent = void;
  // Not noexcept on purpose: the standard library's unordered containers keep each entry's hash
  // only for a hash that may throw, and without it a look-up hashes again the name of every entry
  // it passes in its bucket to tell where the bucket ends.
  size_t operator()(std::u16string_view text) const {
    // FNV-1a over the upper-cased units.
    size_t hash = 14695981039346656037ull;
    for (char16_t c : text) {
      hash ^= UpperAscii(c);
      hash *= 1099511628211ull;
    }
    return hash;
  }
};

struct AsciiCaseBlindEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
  }
};

}  // namespace brennic
