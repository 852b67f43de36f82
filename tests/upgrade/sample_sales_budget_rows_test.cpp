// The old company's sales budget through the upgrade: its head and lines keep their bytes and read
// through their classes, which find their fields where the definition puts them.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "tables/so/sales_budget_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleSalesBudgetRows, TheUpgradeKeepsTheBudgetHeadAndLines) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"SOBUDGH", 1}, {u"SOBUDGL", 2}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
}

TEST(SampleSalesBudgetRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto heads = forn.Factory<TTableSOBudgetHead>();
  heads->First();
  ASSERT_FALSE(heads->Eof());
  EXPECT_EQ(heads->BudgetCode()->GetAsString(), u"SALA24");
  EXPECT_EQ(heads->BreakOn(2), 3);
  auto lines = forn.Factory<TTableSOBudgetLine>();
  lines->First();
  ASSERT_FALSE(lines->Eof());
  EXPECT_EQ(Trim(lines->Customer()->GetAsString()), u"C10");
  EXPECT_DOUBLE_EQ(lines->AmountYear()->GetAsFloat(), 1200);
  EXPECT_DOUBLE_EQ(lines->getAmount(12), 100);
  EXPECT_DOUBLE_EQ(lines->getMarginRatioPercent(3), 10);
}

}  // namespace
}  // namespace brennic::test
