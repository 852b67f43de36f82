// The sample's two items without modified stamps through the upgrade: step 437 stamps them
// through a plain table and changes nothing else of them or of the stock rows (the data test
// holds every other byte), so the stale cost price with VAT stays and no stock row is made.
// The item's own post afterwards sets both right.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/items_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using sample::kSampleStockedItem;
using sample::kSampleUnstockedItem;

constexpr int32_t kMainWarehouse = 58;  // control string "IN-MAINWAREHOUSE"

const Fields kItemStampFromCreation = {{u"RecordModified", u"733896/43200000"},
                                       {u"RecordModifier", u"Gudrun"}};

const bool kUnstampedItems = RegisterExpectedChanges({
    {.table = u"INITEMS",
     .changed = {{.which = {{u"ItemCode", kSampleUnstockedItem}}, .after = kItemStampFromCreation},
                 {.which = {{u"ItemCode", kSampleStockedItem}}, .after = kItemStampFromCreation}},
     .steps = {437}},
});

// The item's stock rows as "warehouse quantity" pairs.
String StockRows(TvqDefaultDatabase& database, const String& item) {
  const auto stock = database.Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  String rows;
  for (stock->First(); !stock->Eof(); stock->Next()) {
    if (stock->vqFieldByName(u"ItemCode")->GetAsString() != item) continue;
    rows += stock->vqFieldByName(u"Warehouse")->GetAsString() + u" " +
            stock->vqFieldByName(u"Quantity")->GetAsString() + u";";
  }
  return rows;
}

TEST(SampleUnstampedItems, TheStampStepLeavesThemAsTheyStandAndTheItemsPostSetsThemRight) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  EXPECT_EQ(StockRows(forn, kSampleUnstockedItem), u"");
  EXPECT_EQ(StockRows(forn, kSampleStockedItem), u"AP 3;");

  // The company keeps warehouses; the item's post makes the missing row in the main one.
  forn.SetGeCtrlString(kMainWarehouse, u"BR");
  forn.ClearStoreValue();
  auto items = forn.Factory<TTableINItems>();
  items->SetIndexNumber(1);
  ASSERT_TRUE(items->Findkey({Variant::Str(kSampleUnstockedItem)}));
  EXPECT_EQ(items->Obj()->CostPriceWTax()->GetAsFloat(), sample::kSampleUnstockedItemStaleCostWTax);
  items->Edit();
  items->Obj()->Description()->SetAsString(u"Stimplud");
  items->Post();

  ASSERT_TRUE(items->Findkey({Variant::Str(kSampleUnstockedItem)}));
  EXPECT_EQ(items->Obj()->CostPriceWTax()->GetAsFloat(),
            forn.ItemUnitPriceWithTax(sample::kSampleUnstockedItemCost, sample::kSampleItemTaxCode,
                                      static_cast<int32_t>(UtcTodayRec())));
  EXPECT_EQ(items->Obj()->CostPriceWTax()->GetAsFloat(), 1240);
  EXPECT_EQ(StockRows(forn, kSampleUnstockedItem), u"BR 0;");
  EXPECT_EQ(StockRows(forn, kSampleStockedItem), u"AP 3;");
}

}  // namespace
}  // namespace brennic::test
