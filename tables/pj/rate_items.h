// The rate-item check of phases and tasks: the seven rate fields in a fixed order, each empty or
// an existing, active item that is not a stock item. Phases and tasks give the same texts under
// their own catalogue ids.
#pragma once

#include <cstdint>

namespace brennic {

class TValidationMessages;
class TvqDefaultDatabase;
class TvqField;

// The rate fields in the order they are checked: day time, overtime, drive per km, drive per
// trip, special km, off-road km, per diem.
struct RateFields {
  TvqField* fields[7];
};

// The first catalogue id of each group: the not-found, inactive and stock-item messages follow
// each other, and so do the seven rate labels.
struct RateMessageIds {
  int32_t firstMessage;
  int32_t firstLabel;
};

inline constexpr RateMessageIds kPhaseRateIds{3037443, 3037446};
inline constexpr RateMessageIds kTaskRateIds{3037453, 3037456};

void CheckRateItems(TvqDefaultDatabase& company, TValidationMessages& messages,
                    const RateFields& rates, const RateMessageIds& ids);

}  // namespace brennic
