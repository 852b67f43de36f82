// FORN's job request in the upgraded sample: the upgrade carries it over as it stands, and -O's
// read test reads it through the work-request class without writing.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(WorkRequestsSample, TheUpgradeKeepsTheJobRequestAndTheReadTestReadsIt) {
  const TableChanges changes = ChangesOf(u"GEREQUES");
  EXPECT_TRUE(changes.Empty());
  EXPECT_EQ(changes.unchanged, 1u);

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  const String file = copy.CompanyTableFile(u"FORN", u"GEREQUES");
  const std::string before = ReadBytes(file);
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:FORN\\GEREQUES", u"-RT"}, output), 0)
      << output;
  EXPECT_NE(output.find(" Readtest:GEREQUES.DAT OK."), std::string::npos) << output;
  EXPECT_EQ(ReadBytes(file), before);
}

}  // namespace
}  // namespace brennic::test
