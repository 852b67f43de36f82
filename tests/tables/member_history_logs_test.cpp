// The company database's career and membership logs over real table files, through the
// managers it makes itself: the rows a logged remittance and a logged membership leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "tables/member_history_managers_fixture.h"

namespace brennic::test {
namespace {

using MemberHistoryLogs = MemberHistoryManagersTest;

TEST_F(MemberHistoryLogs, ALoggedRemittanceAndMembershipWriteTheirRowsOnce) {
  const auto feb1 = static_cast<int32_t>(HistoryDay(2024, 2, 1));
  EXPECT_EQ(database->ORLoggMemberCareer(u"M1", u"C1", u"W1", u"", feb1, 0, 100, u"", u""), 1);
  EXPECT_EQ(database->ORLoggMemberCareer(u"M1", u"C1", u"W1", u"", feb1, 0, 100, u"", u""), 0);
  // Without remittances the period ends with its month, and is reopened as current on save.
  EXPECT_EQ(RowsByMemberAndStart(tables::ORMemCareerTable(*database), {u"Member", u"Company", u"Workplace"}),
            (std::vector<std::string>{"M1 C1 W1 2024-02-01 open"}));

  database->ORLoggMemberMemberShip(u"M1", feb1, 0, u"F1");
  database->ORLoggMemberMemberShip(u"M1", static_cast<int32_t>(HistoryDay(2024, 3, 1)), 0, u"F2");
  EXPECT_EQ(RowsByMemberAndStart(tables::ORMemberShipTable(*database),
                                 {u"Member", u"MembershipCompany", u"MembershipType"}),
            (std::vector<std::string>{"M1 F1 0 2024-02-01 open"}));
}

}  // namespace
}  // namespace brennic::test
