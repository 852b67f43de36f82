// A text made of one unit over and over, for the texts that must run past a page or a field.
#pragma once

#include <cstddef>

#include "platform/text.h"

namespace brennic::test {

inline String Repeat(const String& unit, size_t count) {
  String text;
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

}  // namespace brennic::test
