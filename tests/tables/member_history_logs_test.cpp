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
using test_support::S;

// Logs careers and memberships through the company database and reads back the rows they leave.
// The career call returns a count and the rows are compared as texts in index order, so a test
// sees both what was reported and what is stored. The tables belong to the database and are
// shared, so one case's rows stay until they are deleted.
TEST_F(MemberHistoryLogs, ALoggedRemittanceAndMembershipWriteTheirRowsOnce) {
  const auto feb1 = static_cast<int32_t>(HistoryDay(2024, 2, 1));
  EXPECT_EQ(database->ORLoggMemberCareer(u"M1", u"C1", u"W1", u"", feb1, 0, 100, u"", u""), 1);
  // The same remittance again finds its period stored and writes nothing.
  EXPECT_EQ(database->ORLoggMemberCareer(u"M1", u"C1", u"W1", u"", feb1, 0, 100, u"", u""), 0);
  // Without remittances the period ends with its month, and is reopened as current on save.
  EXPECT_EQ(RowsByMemberAndStart(tables::ORMemCareerTable(*database), {u"Member", u"Company", u"Workplace"}),
            (std::vector<std::string>{"M1 C1 W1 2024-02-01 open"}));

  database->ORLoggMemberMemberShip(u"M1", feb1, 0, u"F1");
  // The second call, from March under F2, leaves the stored F1 period alone and adds no row: the
  // member still has one open period.
  database->ORLoggMemberMemberShip(u"M1", static_cast<int32_t>(HistoryDay(2024, 3, 1)), 0, u"F2");
  EXPECT_EQ(RowsByMemberAndStart(tables::ORMemberShipTable(*database),
                                 {u"Member", u"MembershipCompany", u"MembershipType"}),
            (std::vector<std::string>{"M1 F1 0 2024-02-01 open"}));
}

// A logged remittance whose period overlaps a stored one at another work percentage keeps every
// month of both, whichever of the two is the longer.
TEST_F(MemberHistoryLogs, ALoggedPeriodAtAnotherPercentageKeepsEveryMonth) {
  const struct Case {
    const char* what;
    uint32_t storedFrom, storedTo;
    double storedPercentage;
    uint32_t loggedFrom, loggedTo;
    double loggedPercentage;
    // The count the log call returns, not the rows left: a longer period gives 2 although one row
    // remains.
    int32_t written;
    std::string expected;
  } cases[] = {
      {"a shorter period at a lower percentage inside the stored one", HistoryDay(2022, 1, 1),
       HistoryDay(2022, 12, 31), 100, HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30), 50, 0,
       "M1 C1 W1 100 2022-01-01 2022-12-31"},
      {"a shorter period at a higher percentage inside the stored one", HistoryDay(2022, 1, 1),
       HistoryDay(2022, 12, 31), 50, HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30), 100, 0,
       "M1 C1 W1 50 2022-01-01 2022-12-31"},
      {"a longer period at a higher percentage around the stored one", HistoryDay(2022, 4, 1),
       HistoryDay(2022, 6, 30), 50, HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31), 100, 2,
       "M1 C1 W1 100 2022-01-01 2022-12-31"},
      {"a longer period at a lower percentage around the stored one", HistoryDay(2022, 4, 1),
       HistoryDay(2022, 6, 30), 100, HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31), 50, 2,
       "M1 C1 W1 50 2022-01-01 2022-12-31"},
  };
  TvqTable& careers = tables::ORMemCareerTable(*database);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stored period goes in directly, without the manager, so that only the logged one has to
    // be merged.
    InsertRowInto(careers, {{u"Member", S(u"M1")},
                            {u"Company", S(u"C1")},
                            {u"Workplace", S(u"W1")},
                            {u"DateFrom", Variant::UInt32(c.storedFrom)},
                            {u"DateTo", Variant::UInt32(c.storedTo)},
                            {u"WorkPercentage", Variant::Double(c.storedPercentage)}});
    EXPECT_EQ(database->ORLoggMemberCareer(u"M1", u"C1", u"W1", u"",
                                           static_cast<int32_t>(c.loggedFrom),
                                           static_cast<int32_t>(c.loggedTo), c.loggedPercentage,
                                           u"", u""),
              c.written);
    // One row is left, with the longer period's dates and that period's percentage; the shorter
    // one's percentage is gone.
    EXPECT_EQ(RowsByMemberAndStart(careers, {u"Member", u"Company", u"Workplace", u"WorkPercentage"}),
              std::vector<std::string>{c.expected});
    // All four cases use the same member, employer and workplace, so their rows must go before the
    // next one. The loop has no Next because a delete leaves the table on the following row.
    careers.Refresh();
    for (careers.First(); !careers.Eof();) careers.Delete();
  }
}

}  // namespace
}  // namespace brennic::test
