// The sample installation upgraded by the program, at the level of its rows: the run goes
// through, every company ends at the last sub-version, and every table holds what the steps made
// of it and nothing else.
#include <gtest/gtest.h>

#include "support/sample/table_file_reader.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleUpgradeData, TheRunUpgradesEveryCompany) {
  const UpgradedSample& sample = SharedUpgradedSample();
  EXPECT_EQ(sample.exitCode, 0) << sample.output;
  for (const char* company : {"ALFA", "BETA", "FORN"}) {
    EXPECT_NE(sample.output.find(std::string(" Update:") + company), std::string::npos)
        << sample.output;
  }
  for (const sample::CompanyPlan& company : sample.after.Plan().companies) {
    EXPECT_EQ(ControlNumbers(sample.after, company.id).at(u"GE-DATAVERSIONCONTROL"), 505)
        << ToUtf8(company.id);
  }
}

// What the steps' data-level tests register, table by table; nothing else.
TEST(SampleUpgradeData, EveryTableHoldsWhatTheStepsMadeOfItAndNothingElse) {
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    ExpectOnly(ExpectedChanges(table.tableName));
  }
}

}  // namespace
}  // namespace brennic::test
