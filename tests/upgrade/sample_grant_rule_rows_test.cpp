// The old company's grant rule with its two lines and accumulated right, and the member's paid
// application under it, through the upgrade: no step converts them, so every row keeps its
// bytes; and accepting a further application of the member asks the rule, which leaves him what
// the paid one did not take.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/or_records.h"
#include "support/pinned_clock.h"
#include "tables/or/application_head_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleGrantRuleRows, TheUpgradeKeepsTheRuleItsLinesAndItsRightByteEqual) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"ORGRRUHE", 1}, {u"ORGRRULI", 2}, {u"ORGRRUAR", 1}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
}

TEST(SampleGrantRuleRows, AFurtherApplicationIsWarnedOfWhatTheRuleLeaves) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  const test_support::PinnedClock clock(EncodeDate(2024, 1, 20) + 0.5);
  auto heads = forn.Factory<TTableORApplicationHead>();
  heads->Insert();
  const ORApplicationHeadObject& h = *heads->Obj();
  h.Member()->SetAsString(sample::kSampleGrantRuleMember);
  h.FundCode()->SetAsString(sample::kSampleGrantRuleFund);
  h.Grant()->SetAsString(sample::kSampleGrantRuleOtherGrant);
  h.Status()->SetAsInteger(1);
  h.ApplicationDate()->SetAsDate(PackDateRec(2024, 1, 15));
  // The rule of 50 000 within a rolling year judged on the application's date counts the
  // paid 30 000 of the other grant it covers: 40 000 is too much, the 20 000 left is not.
  const struct {
    double amount;
    const char* warning;
  } cases[] = {{40000,
                "Styrkþegi Félagi getur ekki sótt um styrk að upphæð 40.000.\nHámarks úthlutun "
                "á tímabilinu 15.01.2023 - 15.01.2024 er 50.000 kr., en áður er búið að úthluta "
                "30.000 kr"},
               {20000, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    h.TotalAmount()->SetAsFloat(c.amount);
    String error, warning;
    EXPECT_TRUE(forn.ORCanAcceptApplication(h, error, warning)) << ToUtf8(error);
    EXPECT_EQ(ToUtf8(warning), c.warning);
  }
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
