// The payroll services on the upgraded sample: the module switches that step 496 set, the
// payroll years the repairs complete, and the ship register that step 477 fills.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "platform/exception.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SamplePayrollServices, SwitchesYearsAndShipsAnswerAfterTheUpgrade) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  {
    TvqDefaultDatabase alfa;
    ConnectToCompany(alfa, copy, u"ALFA");
    // ALFA's fishing trip: the fishermen's payroll, not the seamen's module.
    EXPECT_TRUE(alfa.FishermanPayRollVisible());
    EXPECT_FALSE(alfa.PrSeamensModuleVisible());
    for (const char16_t* year : {u"2023", u"2024", u"2025"}) {
      EXPECT_TRUE(alfa.PrYearExists(year, true)) << ToUtf8(year);
    }
    try {
      alfa.PrYearExists(u"2026", true);
      ADD_FAILURE() << "nothing raised";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), u"Ár \"2026\" er ekki til.");
    }
    EXPECT_TRUE(alfa.ShipExists(u"1010", false));
  }
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    EXPECT_TRUE(forn.ShipExists(u"1010", false));
    EXPECT_EQ(forn.GetLikelyDim1FromShipName(u"1010"), u"D30");
  }
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
