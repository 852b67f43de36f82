// The period a pay run covers: its first payment frequency that qualifies for its calculation
// type, in the order of the frequency table.
#pragma once

#include <cstdint>
#include <optional>

namespace brennic {

class TvqTable;

struct PayRunPeriod {
  int32_t paymentFrequency = 0;  // PERSISTENT: 0 monthly .. 4 irregular
  uint32_t dateFrom = 0;
  uint32_t dateTo = 0;
};

// For the pay run the table stands on: the AP pair of the first set frequency flag under
// calculation 0 or 2, its BP pair under calculation 1; other calculation types make a flag
// pass. None when no flag qualifies.
std::optional<PayRunPeriod> ChoosePayRunPeriod(const TvqTable& payRun);

// The run's ten period ends in the order PrPayRunNumberListInMonth compares them: AP then BP of
// each frequency.
bool AnyPeriodEndInMonth(const TvqTable& payRun, int32_t month);

}  // namespace brennic
