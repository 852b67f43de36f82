// What a run leaves of an installation that the suite has used since: a second run changes
// nothing, and neither run takes away an index a table's class added to its file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "tables/so/vehicle_check_tables.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr char kInspections[] = "/forn/soveinhe.dat";
// The template's keys, and the one the class adds on open.
constexpr uint8_t kTemplateKeys = 9;

FileImage& TableOf(InstallationImage& image, const std::string& suffix) {
  for (auto& [path, table] : image.tables) {
    if (path.ends_with(suffix)) return table;
  }
  ADD_FAILURE() << "no " << suffix;
  static FileImage none;
  return none;
}

// Every record of every table file, every file's key count and every other file's bytes: after
// the first run as one clean run leaves them but for the index the class added before it, and
// after a second run just the same.
TEST(SecondRun, LeavesEveryFileAsTheFirstAndKeepsTheIndexAClassAdded) {
  const PinnedUpgrades upgrades;
  InstallationImage expected = upgrades.Clean();
  ASSERT_EQ(TableOf(expected, kInspections).keyCount, kTemplateKeys);
  TableOf(expected, kInspections).keyCount = kTemplateKeys + 1;

  const TestInstallation installation = CopyOfSharedSampleInstallation();
  {
    // As the suite opens its inspections between upgrades.
    TvqDefaultDatabase company;
    ConnectToCompany(company, installation, u"FORN");
    ASSERT_EQ(company.Factory<TTableSOVehicleInspectionHead>()->IndexCount(), kTemplateKeys + 1);
  }
  std::string output;
  for (const char* run : {"first", "second"}) {
    SCOPED_TRACE(run);
    ASSERT_EQ(RunPinned(installation, output), 0) << output;
    const InstallationImage now = ImageOf(installation);
    EXPECT_TRUE(now == expected) << Differences(expected, now);
  }
}

}  // namespace
}  // namespace brennic::test
