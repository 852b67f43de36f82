// Small text helpers the payables tables' files share.
#pragma once

#include "foundation/text_helpers.h"
#include "platform/text.h"

namespace brennic::ap {

// Trailing blanks off, the rightmost width characters, blanks on the left up to width.
inline String RightAligned(const String& text, int width) {
  return FromAnsi(RightAlignShort(ToAnsi(text), width));
}

}  // namespace brennic::ap
