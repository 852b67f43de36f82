// Joining a member's career periods of one job (employer, workplace, division and salary group)
// that overlap or adjoin, as the career-history manager holds them in its key order.
#pragma once

#include <memory>
#include <vector>

#include "records/values/generated/value_objects.h"

namespace brennic {

// The period that starts first stays and ends with the later end; the other is marked deleted.
// The key order puts the work percentage before the start date, so the result must not depend
// on it: every month of every period is kept, whichever of two periods sorts first. Deleted
// items and items without a start take no part.
void MergeCareerPeriods(std::vector<std::unique_ptr<ORMemberCareerHistoryValueObject>>& items);

}  // namespace brennic
