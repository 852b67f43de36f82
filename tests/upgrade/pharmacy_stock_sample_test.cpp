// The upgraded sample's medicine in stock while the pharmacy link writes item files
// (tools/sample/step_rows_pharmacy_stock.cpp): 353 posts its stock row through the stock class,
// whose post writes an item file only when the quantity on hand changed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

const String kOrdered = FloatToStr(sample::kSamplePharmacyStockOrdered);

// The confirmed order line raises the undispatched quantity; nothing else of the row changes
// (the data test compares every other field byte for byte).
const bool kMedicineStock = RegisterExpectedChanges({
    {.table = u"INITMWH",
     .changed = {{.which = {{u"ItemCode", sample::kSamplePharmacyStockItem}, {u"Warehouse", u"AP"}},
                  .after = {{u"QuantityUndispatchedSalesOrder", kOrdered}}}},
     .steps = {353}},
});

TEST(SamplePharmacyStock, TheMedicinesRowGainsOnlyItsOrderQuantityAndNoItemFileIsWritten) {
  const TableChanges stock = ChangesOf(u"INITMWH");
  ASSERT_NE(stock.table, nullptr);
  int medicineRows = 0;
  for (const auto& [before, after] : stock.changed) {
    if (FieldText(*stock.table, before, u"ItemCode") != sample::kSamplePharmacyStockItem) continue;
    ++medicineRows;
    EXPECT_EQ(FieldText(*stock.table, after, u"QuantityUndispatchedSalesOrder"), kOrdered);
    EXPECT_EQ(FieldText(*stock.table, after, u"Quantity"),
              FloatToStr(sample::kSamplePharmacyStockOnHand));
  }
  EXPECT_EQ(medicineRows, 1);

  // No item file anywhere under the company, whatever the letter case of its folders.
  const std::filesystem::path company(
      ToUtf8(SharedUpgradedSample().after.CompanyFolder(u"FORN")));
  ASSERT_TRUE(std::filesystem::is_directory(company));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(company)) {
    EXPECT_NE(entry.path().extension(), ".vq") << entry.path();
  }
}

}  // namespace
}  // namespace brennic::test
