// The texts the member-group tables show by group type: each a catalogue message, or a plain
// text where the catalogue has none (message id 0).
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

struct GroupTypeText {
  const char16_t* text;
  int32_t messageId;
};

String GroupTypeTextOf(const GroupTypeText& text);

}  // namespace brennic
