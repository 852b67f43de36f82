// The old company's member fee agreement, its subscription with two issues and the member's
// lottery ticket with a draw through the upgrade: no step converts them, so every row keeps its
// bytes, and the upgraded rows read through their classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/or/fee_head_tables.h"
#include "tables/or/lottery_tables.h"
#include "tables/or/member_fee_table.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleMemberFeeRows, TheUpgradeKeepsTheAgreementTheSubscriptionAndTheLotteryByteEqual) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"ORFEEHEA", 1}, {u"ORFEEHIS", 2}, {u"ORLOTTIC", 1},
                {u"ORLTDRAW", 1}, {u"ORLTTRAN", 1}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
}

TEST(SampleMemberFeeRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto fees = forn.Factory<TTableORMemberFee>();
  ASSERT_TRUE(fees->FindRecord(12301, u"7101"));
  EXPECT_EQ(fees->Obj()->MemberName()->GetAsString(), u"Lokaður Félagi");
  String why;
  EXPECT_TRUE(fees->CanDelete(why)) << ToUtf8(why);
  auto issues = forn.Factory<TTableORFeeHeadIssue>();
  issues->SetIndexNumber(1);
  EXPECT_TRUE(issues->Findkey({Variant::Str(u"FB"), Variant::Str(u"202402")}));
  auto draws = forn.Factory<TTableORLotteryDraw>();
  draws->First();
  ASSERT_FALSE(draws->Eof());
  EXPECT_EQ(draws->YearMonth(), u"202403");
  auto tickets = forn.Factory<TTableORLotteryTickets>();
  tickets->MemberName()->SetActive(true);
  tickets->SetIndexNumber(1);
  ASSERT_TRUE(tickets->Findkey({Variant::Str(u"M100")}));
  EXPECT_EQ(tickets->MemberName()->GetAsString(), u"Lokaður Félagi");
}

}  // namespace
}  // namespace brennic::test
