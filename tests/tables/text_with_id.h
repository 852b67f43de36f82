// A message text with its catalogue id after it, for message hooks that let a test see which
// text was given.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

namespace brennic::test {

inline String WithId(const String& text, int32_t id) {
  return text + u" #" + FromUtf8(std::to_string(id));
}

}  // namespace brennic::test
