// The old company's purchasing code tables through the upgrade: no step converts them, so the
// rows keep their bytes, and the upgraded rows read through their classes.
#include <gtest/gtest.h>

#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/po_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/po/purchasing_code_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SamplePurchasingCodeRows, TheUpgradeKeepsTheRows) {
  const std::pair<const char16_t*, size_t> tables[] = {
      {u"POJTYPES", 2}, {u"POCCOMAP", 1}, {u"POCUSTC", 1}, {u"POITMSHO", 1}};
  for (const auto& [table, rows] : tables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
}

TEST(SamplePurchasingCodeRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  EXPECT_TRUE(forn.POjTypesExists(sample::kSampleFreightCostType, false));
  EXPECT_TRUE(tables::POjTypesTable(forn).vqFieldByName(u"IncludeInPriceCalc")->GetAsBoolean());
  EXPECT_TRUE(forn.POjTypesExists(sample::kSampleUnpricedCostType, false));
  EXPECT_FALSE(tables::POjTypesTable(forn).vqFieldByName(u"IncludeInPriceCalc")->GetAsBoolean());

  auto shortages = forn.Factory<TTablePOItemShortage>();
  shortages->First();
  ASSERT_FALSE(shortages->Eof());
  EXPECT_EQ(shortages->Obj()->HeadId()->GetAsInteger(), 15011);
  EXPECT_EQ(shortages->Obj()->ItemCode()->GetAsString(), u"V100");
  EXPECT_DOUBLE_EQ(shortages->Obj()->ProjectedShortage()->GetAsFloat(), 12.5);

  auto codes = forn.Factory<TTablePOCompanyCustCode>();
  codes->First();
  ASSERT_FALSE(codes->Eof());
  EXPECT_EQ(codes->Obj()->Description()->GetAsString(), u"Ljósritunarpappír");
}

}  // namespace
}  // namespace brennic::test
