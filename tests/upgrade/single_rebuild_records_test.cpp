// A rebuild of single tables (-O:<company>) through the program over a copy of the upgraded
// sample: where a table's layout is its template's, every record comes over as it was stored.
#include <gtest/gtest.h>

#include <string>

#include "platform/string_functions.h"
#include "upgrade/installation_image.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {


TEST(UpgradedSampleRebuild, EveryTableInItsTemplatesLayoutKeepsEveryRecordsBytes) {
  const TestInstallation installation = TestInstallation::CopyOf(SharedUpgradedSample().after);
  const InstallationImage before = ImageOf(installation);
  size_t compared = 0;
  for (const sample::CompanyPlan& company : installation.Plan().companies) {
    if (company.id.size() > kLongestCompanyName) continue;
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-O:" + company.id}, output), 0)
        << output;
  }
  const InstallationImage after = ImageOf(installation);
  const std::string companies = "data/company/";
  for (const auto& [file, table] : before.tables) {
    if (!file.starts_with(companies)) continue;
    const std::string name = file.substr(file.rfind('/') + 1);
    const auto templ = before.tables.find("emptydb/company/default/" + name);
    if (templ == before.tables.end() || templ->second.recordLength != table.recordLength ||
        templ->second.keyCount != table.keyCount) {
      continue;
    }
    const auto rebuilt = after.tables.find(file);
    ASSERT_TRUE(rebuilt != after.tables.end()) << file;
    EXPECT_TRUE(rebuilt->second.records == table.records) << file;
    ++compared;
  }
  EXPECT_GT(compared, 100u);  // the sample's tables, not a few left over
}

}  // namespace
}  // namespace brennic::test
