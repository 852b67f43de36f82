// The checks the member's dated rows (membership periods, movements) share: the member exists,
// the start date is given, the end date is not before it, and no other row of the member starts
// on the same day.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TvqField;
class TvqTable;
class TValidationMessages;

struct TMemberDatedRow {
  TvqField* member;
  TvqField* dateFrom;
  TvqField* dateTo;
};

// The record id of the member's row that starts on the date; 0 when none.
using TMemberRowStartingOn = std::function<int32_t(const String& member, int32_t dateFrom)>;

// Adds the failures to messages. When the member does not exist that is the only check, and the
// answer is false (the caller then raises what was collected and checks no further).
bool CheckMemberDatedRow(TvqTable& table, TValidationMessages& messages, const TMemberDatedRow& row,
                         const TMemberRowStartingOn& rowStartingOn);

}  // namespace brennic
