// The message of the Exception a call raises, for tests that check what an error text says (and
// what it must not say).
#pragma once

#include <functional>

#include "platform/exception.h"

namespace brennic::test {

inline constexpr char16_t kNothingRaised[] = u"(nothing raised)";

inline String RaisedMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return kNothingRaised;
}

}  // namespace brennic::test
