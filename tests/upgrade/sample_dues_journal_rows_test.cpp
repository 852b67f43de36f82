// The old company's open dues-remittance journal, its calculation rule, SAL mapping and months
// paid through the upgrade: no step converts them, so every row keeps its bytes, and the
// upgraded rows read through their classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleDuesJournalRows, TheUpgradeKeepsTheJournalItsLinesAndTheRuleTables) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"ORJHEAD", 1}, {u"ORJLINE", 2}, {u"ORJCALC", 1}, {u"ORSALMAP", 1},
                {u"ORMPAYED", 1}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto heads = forn.Factory<TTableORJournalHead>();
  ASSERT_TRUE(heads->Findkey({Variant::Integer(12101)}));
  EXPECT_EQ(heads->FundIndex(u"S10"), 10);
  auto lines = forn.Factory<TTableORJournalLine>();
  lines->LinkMaster(heads.get());
  heads->First();
  double total = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) total += lines->GetFundAmount(u"S3");
  EXPECT_EQ(total, 4500);
  EXPECT_EQ(lines->GetFunds(10)->DisplayLabel(), u"Sjóður 10");
  lines->LinkMaster(nullptr);
}

}  // namespace
}  // namespace brennic::test
