// A company with the member-organisation tables the career and membership-period managers read
// and write, members M1 and M2 and employers C1 and C2 with workplaces, and a pinned clock.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "foundation/packed_dates.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"

namespace brennic::test {

inline constexpr uint32_t HistoryDay(int year, int month, int day) {
  return PackDateRec(year, month, day);
}
// "2020-01-01" for a packed date, "open" for 0.
std::string DayText(int32_t date);

// By index 1 from the first row, each row as its fields' texts (right-aligned numbers without
// their leading spaces) and then "2020-01-01 open" for its DateFrom and DateTo.
std::vector<std::string> RowsByMemberAndStart(TvqTable& rows,
                                              std::initializer_list<const char16_t*> fields);

class MemberHistoryManagersTest : public PlannedCompanyTest {
 protected:
  MemberHistoryManagersTest();

  test_support::PinnedClock clock{EncodeDate(2024, 3, 5) + 0.5};
};

}  // namespace brennic::test
