// The table behind ValidationErrorText. Internal to the vocabulary and its tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brennic {

struct ValidationMessage {
  int32_t code;
  int32_t messageId;  // 0: no catalogue id, the pattern goes through the plain format
  std::u16string_view pattern;
};

// Every message in rising code.
std::span<const ValidationMessage> ValidationMessages();

}  // namespace brennic
