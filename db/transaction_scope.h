// Runs writes that belong together inside one (nested) transaction of a database: committed when
// the action returns, rolled back and raised again when it throws. A failing rollback never hides
// the action's own error.
#pragma once

#include <type_traits>
#include <utility>

#include "db/database.h"

namespace brennic {

template <class Action>
auto RunInTransaction(TvqDatabase& database, Action&& action) {
  database.StartTransaction();
  try {
    if constexpr (std::is_void_v<decltype(action())>) {
      std::forward<Action>(action)();
      database.Commit();
    } else {
      auto result = std::forward<Action>(action)();
      database.Commit();
      return result;
    }
  } catch (...) {
    try {
      database.Rollback();
    } catch (...) {
      // The action's failure is the one the caller must see.
    }
    throw;
  }
}

}  // namespace brennic
