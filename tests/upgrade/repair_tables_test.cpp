// The company tables of the repairs: one that a pending batch opens and that is missing from the
// company and from its templates stops the company before any repair writes, naming the file;
// one of a batch already done stops nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "tables/ge/account_period_table.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/repairs_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic {
namespace {

struct MissingTable {
  const char16_t* table;
  int32_t counter;  // the company batch counter before the run
  bool stops;
};

void PrintTo(const MissingTable& c, std::ostream* out) {
  *out << ToUtf8(c.table) << " at " << c.counter;
}

class RepairTables : public test::RepairsTest,
                     public ::testing::WithParamInterface<MissingTable> {};

TEST_P(RepairTables, AreRequiredOnlyOfAPendingBatchAndBeforeAnyBatchWrites) {
  const MissingTable& c = GetParam();
  database->SetGeCtrlNumber(kRepairCounterId, c.counter);
  database->CloseDataSets(false);
  const String file = String(c.table) + u".DAT";
  const String templ = installation.TemplateFolder() + file;
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(templ)));
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"ALFA", c.table))));
  String failure;
  testing::internal::CaptureStderr();
  try {
    RunCompanyRepairs(*database, Settings());
  } catch (const Exception& e) {
    failure = e.Message();
  }
  testing::internal::GetCapturedStderr();
  if (!c.stops) {
    EXPECT_EQ(failure, String());
    EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), 26);
    return;
  }
  EXPECT_NE(failure.find(u"The table " + file + u" is missing from the company and from its "
                         u"templates: " + templ),
            String::npos)
      << ToUtf8(failure);
  EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), c.counter);
  if (c.table != std::u16string_view(u"GEPERIOD")) {
    EXPECT_EQ(Values(*Open<TTableGeAccountPeriod>(), u"PeriodId"),
              (std::vector<String>{u"2023", u"2024"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachBatch, RepairTables,
    ::testing::Values(
        // The farm links run after the year fixes, which would have written the rows of 2025.
        MissingTable{u"IDRLINKS", 0, true}, MissingTable{u"IDALINKS", 25, true},
        MissingTable{u"GEPERIOD", 0, true}, MissingTable{u"PRYEAR", 0, true},
        // Batches already done open nothing.
        MissingTable{u"IDRLINKS", 26, false}, MissingTable{u"GEPERIOD", 25, false},
        MissingTable{u"PRYEAR", 25, false}));

TEST(RepairTablesOfTheProgram, AMissingFarmLinkTableStopsTheCompanyBeforeItsRepairsAndSteps) {
  // FORN alone: the other companies' runs tell nothing of FORN's stop.
  const test::TestInstallation installation(test::SampleOfCompanies({u"FORN"}));
  const std::map<String, int32_t> before = test::ControlNumbers(installation, u"FORN");
  // No counter row is a counter of 0: every company batch is pending.
  const auto counter = before.find(u"DATACHECKER");
  ASSERT_TRUE(counter == before.end() || counter->second < kFarmLinksBatch);
  const String templ = installation.TemplateFolder() + u"IDRLINKS.DAT";
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(templ)));
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"FORN", u"IDRLINKS"))));
  std::string output;
  EXPECT_EQ(test::RunPinned(installation, output), 255) << output;
  EXPECT_THAT(output, ::testing::HasSubstr(" Update:FORN Error:The table IDRLINKS.DAT is missing "
                                           "from the company and from its templates: " +
                                           ToUtf8(templ)));
  EXPECT_EQ(test::ControlNumbers(installation, u"FORN"), before);
}

// A table the company lacks but its templates hold is made from its template before the first
// batch writes, as the synchronisation would make it: one run upgrades the company whole, and
// ends as a clean run does (step 486 puts the update's farm links in place of the company's).
TEST(RepairTablesOfTheProgram, AFarmLinkTableTheCompanyLacksIsMadeFromItsTemplateInTheSameRun) {
  const test::PinnedUpgrades upgrades;
  const test::TestInstallation installation = test::CopyOfSharedSampleInstallation();
  ASSERT_TRUE(std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"FORN", u"IDRLINKS"))));
  std::string output;
  EXPECT_EQ(test::RunPinned(installation, output), 0) << output;
  EXPECT_EQ(test::ControlNumbers(installation, u"FORN").at(u"GE-DATAVERSIONCONTROL"), 505);
  const test::InstallationImage now = test::ImageOf(installation);
  EXPECT_TRUE(now == upgrades.Clean()) << test::Differences(upgrades.Clean(), now);
}

}  // namespace
}  // namespace brennic
