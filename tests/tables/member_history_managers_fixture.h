// A company with the member-organisation tables the career and membership-period managers read
// and write, members M1 and M2 and employers C1 and C2 with workplaces, and a pinned clock.
#pragma once

#include <string>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "foundation/packed_dates.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "tables/packed_day.h"

namespace brennic::test {

// "2020-01-01" for a packed date, "open" for 0.
std::string DayText(int32_t date);

class MemberHistoryManagersTest : public PlannedCompanyTest {
 protected:
  MemberHistoryManagersTest();

  test_support::PinnedClock clock{EncodeDate(2024, 3, 5) + 0.5};
};

}  // namespace brennic::test
