// The sample's variations and batches through the upgrade: step 410 deletes the sales-order line
// whose head is gone through a plain table, so its back-order variation row and the variation
// stock it holds stay byte-equal, as does every other variation and batch row. The variation
// class would have taken the back order back: deleting the row through it afterwards does.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/variation_trans_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using sample::kSampleOrphanOrderHead;

constexpr int32_t kSalesHeads = 8960;

const bool kOrphanVariationLine = RegisterExpectedChanges({
    {.table = u"SOLINE",
     .removed = {{{u"HeadId", u"15711"}, {u"SequenceNumber", u"1"}, {u"ItemCode", u"PEYSA"}}},
     .steps = {410}},
});

// The variation stock rows of the item as "colour size quantity backorders;".
String VariationStock(TvqDefaultDatabase& database) {
  const auto stock = database.Factory(IDTABLEINVARIATIONITEMWAREHOUSE, u"COMPANY");
  String rows;
  for (stock->First(); !stock->Eof(); stock->Next()) {
    const int32_t stockRow = stock->vqFieldByName(u"ItemWareHouseRecordId")->GetAsInteger();
    if (stockRow != sample::kSampleVariationStockRow) continue;
    for (const char16_t* name : {u"SubGroup1", u"SubGroup2", u"Quantity"}) {
      rows += stock->vqFieldByName(name)->GetAsString() + u" ";
    }
    rows += stock->vqFieldByName(u"QuantityOnBackOrders")->GetAsString() + u";";
  }
  return rows;
}

TEST(SampleVariationRows, TheOrphanLineGoesAndLeavesItsVariationRowsAndStockAsTheyWere) {
  for (const char16_t* table : {u"SOLINE", u"INVATRAN", u"INVAITWH", u"INVATEXT", u"INVAHEAD",
                                u"INVALINE", u"INVAGR", u"INBATCH", u"INITMWH"}) {
    SCOPED_TRACE(ToUtf8(table));
    ExpectOnly(ExpectedChanges(table));
  }

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  EXPECT_EQ(ToUtf8(VariationStock(forn)), "RED L 5 2;BLUE M 3 0;");
  auto variations = forn.Factory<TTableINVariationTrans>();
  variations->SetIndexNumber(1);
  ASSERT_TRUE(
      variations->Findkey({Variant::Integer(kSalesHeads), Variant::Integer(kSampleOrphanOrderHead),
                           Variant::Integer(1), Variant::Str(u"RED"), Variant::Str(u"L")}));
  EXPECT_EQ(variations->vqFieldByName(u"TransType")->GetAsInteger(), 2);
  variations->Delete();
  EXPECT_EQ(ToUtf8(VariationStock(forn)), "RED L 5 0;BLUE M 3 0;");
}

}  // namespace
}  // namespace brennic::test
