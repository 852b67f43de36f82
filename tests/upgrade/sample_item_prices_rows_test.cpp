// The priced items of the old sample company through the upgrade: step 437 stamps them through a
// plain table, so no price rule runs and their prices, margins and ratios keep their bytes; the
// unit-code link and the customs tariff rows then serve the unit and fee services.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kUnitCodes = 25738;  // IN-ITEMUNITCODES
constexpr int32_t kExtraFee = 25736;   // INITEMEXTRAFEE

const Fields kStampedFromCreation = {{u"RecordModified", u"733896/43200000"},
                                     {u"RecordModifier", u"Gudrun"}};

// Every other field of the rows keeps its bytes (the data test checks that).
const bool kPricedItems = RegisterExpectedChanges({
    {.table = u"INITEMS",
     .changed = {{.which = {{u"ItemCode", u"VERD1"}}, .after = kStampedFromCreation},
                 {.which = {{u"ItemCode", u"VERD2"}}, .after = kStampedFromCreation},
                 {.which = {{u"ItemCode", u"VGJALD"}}, .after = kStampedFromCreation}},
     .steps = {437}},
});

TEST(SampleItemPrices, TheUpgradedItemsServeTheUnitAndFeeServices) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  forn.SetGeCtrlNumber(kUnitCodes, 1);
  forn.SetGeCtrlNumber(kExtraFee, 1);
  EXPECT_EQ(forn.GetInItemUnitCodeQuantity(u"VERD1", u"KASSI", 5), 60);
  EXPECT_EQ(forn.UnitNumberOfPackages(u"VERD1", u"KASSI", 60), 5);
  EXPECT_EQ(forn.InExtraFeeAmount(u"VERD1", u"", 0), 40 * 2.5);
  EXPECT_EQ(forn.InExtraFeeAmount(u"VERD2", u"", 0), 0);
  EXPECT_EQ(forn.RoundingRuleDecimals(u"KR10"), 0);
}

}  // namespace
}  // namespace brennic::test
