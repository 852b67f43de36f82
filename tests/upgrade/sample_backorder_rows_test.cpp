// The old company's delivered backorder through the upgrade: no step converts its head or lines,
// so they keep their bytes, and the document services find and mark them on the upgraded data.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleBackorderRows, TheUpgradeKeepsTheDeliveredBackorder) {
  const TableChanges lines = ChangesOf(u"SOPLBQ");
  EXPECT_TRUE(lines.Empty());
  EXPECT_EQ(lines.unchanged, 2u);
  EXPECT_TRUE(ChangesOf(u"SOPHBQ").Empty());
}

TEST(SampleBackorderRows, TheServicesReadAndMarkTheUpgradedBackorder) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  EXPECT_EQ(forn.SOHeadRecordId(TComboBox_SalesType::_cbSOBackOrder,
                                sample::kSampleDeliveredBackorderNumber, true),
            sample::kSampleDeliveredBackorder);
  forn.SetSOLineQuantityDelivered(sample::kSampleDeliveredBackorder, -1, true, 0, true);
  forn.SetSOSalesOrderStatus(sample::kSampleDeliveredBackorder,
                             TComboBox_SOHeadStatus::_cbSOHandled, true);
  std::unique_ptr<TvqTable> lines = forn.Factory(IDTABLESOPOSTEDLINEBQ, u"COMPANY");
  std::vector<double> delivered;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    delivered.push_back(lines->vqFieldByName(u"QuantityDelivered")->GetAsFloat());
  }
  EXPECT_EQ(delivered, (std::vector<double>{4, 1.5}));
  std::unique_ptr<TvqTable> heads = forn.Factory(IDTABLESOPOSTEDHEADBQ, u"COMPANY");
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(sample::kSampleDeliveredBackorder)}));
  EXPECT_EQ(heads->vqFieldByName(u"HStatus")->GetAsInteger(), 3);
}

}  // namespace
}  // namespace brennic::test
