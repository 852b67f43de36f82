// The number of the database error an action throws, for tests that check only the number.
#pragma once

#include <cstdint>
#include <functional>

#include "db/database_error.h"

namespace brennic::test {

// 0 when action throws no database error.
inline int32_t ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EvqDatabaseError& e) {
    return e.ErrorNumber();
  }
  return 0;
}

}  // namespace brennic::test
