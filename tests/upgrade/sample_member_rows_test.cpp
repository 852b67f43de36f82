// The old company's members, career rows, membership periods and education rows through the
// upgrade: no step converts them, so every row keeps its bytes, and the upgraded rows read
// through the member classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/career_history_manager.h"
#include "tables/or/career_tables.h"
#include "tables/or/group_head_table.h"
#include "tables/or/group_line_table.h"
#include "tables/or/member_table.h"
#include "tables/or/membership_period_manager.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The row count is checked beside Empty() because a table that lost its rows could otherwise pass
// as unchanged. For ORMEMSHP the three rows must all be found again as they were.
TEST(SampleMemberRows, TheUpgradeKeepsTheMembersAndTheirHistories) {
  for (const auto& [table, rows] :
       {std::pair{u"ORMEMCAH", 2u}, std::pair{u"ORMEMSHP", 3u}, std::pair{u"ORMEMEDU", 2u}}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  // ARCUST is asked by name, one row for each of these two members, so this makes no statement
  // about the table's other rows.
  ExpectRowsKept(u"ARCUST", u"Name", u"Lokaður Félagi", 1);
  ExpectRowsKept(u"ARCUST", u"Name", u"Látinn Félagi", 1);
  // The member and item groups beside the CRM group: heads, sub-groups, links.
  for (const auto& [table, rows] :
       {std::pair{u"ORGRHEAD", 3u}, std::pair{u"ORGRLINE", 2u}, std::pair{u"ORGRLINK", 4u}}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
}

// The parts must add up to the whole: 1 dead, 1 inactive and 0 active make the Count of 2. The
// member that is missing still counts, so a total of 1 would mean it had been dropped.
TEST(SampleMemberRows, TheUpgradedMemberGroupCountsItsDeadAndItsMissingMember) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto lines = forn.Factory<TTableORGroupline>();
  // The count and its breakdown are asked for before Findkey moves to the row whose values are
  // read below.
  lines->vqFieldByName(u"Count", true)->SetActive(true);
  lines->SetShowCountBreakDown(true);
  lines->SetIndexNumber(2);
  auto heads = forn.Factory<TTableORGrouphead>();
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(11), Variant::Str(u"FELAGAR")}));
  // The first part of the line's key is the head's record id, so the head has to be found first; a
  // failed search there stops the test before a wrong id is used.
  ASSERT_TRUE(lines->Findkey({heads->Obj()->RecordId()->GetAsVariant(), Variant::Str(u"A")}));
  EXPECT_EQ(lines->vqFieldByName(u"Count", true)->GetAsInteger(), 2);
  EXPECT_EQ(lines->vqFieldByName(u"DeadCount", true)->GetAsInteger(), 1);
  EXPECT_EQ(lines->vqFieldByName(u"InactiveCount", true)->GetAsInteger(), 1);
  EXPECT_EQ(lines->vqFieldByName(u"ActiveCount", true)->GetAsInteger(), 0);
}

TEST(SampleMemberRows, TheUpgradedRowsReadThroughTheMemberClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto members = forn.Factory<TTableORMember>();
  members->SetIndexNumber(1);
  ASSERT_TRUE(members->Findkey({Variant::Str(u"7102")}));
  EXPECT_TRUE(members->Obj()->Dead()->GetAsBoolean());
  EXPECT_FALSE(members->IsActive()->GetAsBoolean());
  auto careers = forn.Factory<TTableORMemCareer>();
  careers->SetIndexNumber(1);
  // Equal lower and upper limits narrow the loop to the careers of member 7101.
  careers->SetRange({Variant::Str(u"7101")}, {Variant::Str(u"7101")});
  int open = 0;
  for (careers->First(); !careers->Eof(); careers->Next()) {
    // A DateTo of 0 is an empty date, which marks a career that has not ended. Exactly one such
    // row is expected.
    if (careers->Obj()->DateTo()->GetAsDate() == 0) ++open;
  }
  EXPECT_EQ(open, 1);
  // Trim removes any padding around the returned member number, so the comparison is on the number
  // itself.
  EXPECT_EQ(Trim(forn.ORMemberShipExists(u"501")), u"7101");
  // The member-history managers load the blocked member's two careers and two periods.
  TORMemberCareerHistoryTableManager careerHistory(forn);
  careerHistory.LoadData(u"7101", false, false);
  EXPECT_EQ(careerHistory.Count(), 2);
  TORMembershipPeriodTableManager periods(forn);
  periods.LoadData(u"7101");
  EXPECT_EQ(periods.Count(), 2);
}

}  // namespace
}  // namespace brennic::test
