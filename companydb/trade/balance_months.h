// How a balance from one date to another splits into whole calendar months, which the monthly
// balances give, and the partial months at either end, whose transactions are summed. Dates are
// packed.
#pragma once

#include <cstdint>
#include <vector>

namespace brennic {

struct DateSpan {
  uint32_t from = 0, to = 0;
  bool operator==(const DateSpan&) const = default;
};

struct BalanceSplit {
  std::vector<DateSpan> transactionSpans;  // in date order
  std::vector<uint32_t> wholeMonths;       // the first day of each month, in order
};

BalanceSplit SplitBalanceRange(uint32_t from, uint32_t to);

}  // namespace brennic
