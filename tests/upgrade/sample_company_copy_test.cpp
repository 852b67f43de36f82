// A company in the middle of a copy: the program runs the repairs, then refuses the steps and
// leaves every row the steps would convert as it was.
#include <gtest/gtest.h>

#include "tools/sample/sample_variants.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleCompanyCopy, TheRunRefusesTheCompanyAndItsStepsChangeNoRow) {
  const UpgradedSample run(sample::CompanyBeingCopiedPlan());
  EXPECT_NE(run.output.find(
                "Verið er að afrita fyrirtækið FORN eða gögn tengdum því. Ekki er hægt að halda "
                "áfram."),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.exitCode, 0) << run.output;
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    if (table.area != sample::TableArea::kCompany) continue;
    TableExpectation expected{.table = table.tableName};
    // What the repairs write before the refusal: the company batches' counter, at the last
    // batch, the payroll year of 2025 and the account period 2025.
    if (table.tableName == u"GECTRLN") {
      expected.added = {{{u"Key", u"DATACHECKER"}, {u"Number", u"26"}}};
    } else if (table.tableName == u"PRYEAR") {
      expected.added = {{{u"Year", u"2025"}}};
    } else if (table.tableName == u"GEPERIOD") {
      expected.added = {{{u"PeriodId", u"2025"}}};
    }
    ExpectOnly(expected, u"FORN", run);
  }
}

}  // namespace
}  // namespace brennic::test
