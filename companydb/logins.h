// Types of the company database's log-in services (logins.cpp).
#pragma once

#include <memory>
#include <vector>

namespace brennic {

struct LoggedInHistoryLineValueObject;

// The lines of a user's log-in history, newest first; the caller owns them.
using LoggedInHistoryList = std::vector<std::unique_ptr<LoggedInHistoryLineValueObject>>;

}  // namespace brennic
