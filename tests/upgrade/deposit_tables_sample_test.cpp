// The container-deposit tables of the sample through an upgrade: no step touches them, the
// receptions are synchronised without losing a row, and -O's read test reads the reception heads
// and the report sums through their classes, leaving the rows as they were.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(DepositTablesSample, TheUpgradeKeepsTheRowsAndTheReadTestReadsThemThroughTheirClasses) {
  for (const char16_t* table :
       {u"GEREHEAD", u"GERELINE", u"REBARCOD", u"REBCMAT", u"REDMHEAD", u"REDMLINE", u"REDMSUM"}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table, u"ALFA");
    EXPECT_TRUE(changes.Empty());
    EXPECT_GT(changes.unchanged, 0u);
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  for (const char16_t* table : {u"GEREHEAD", u"REDMSUM"}) {
    SCOPED_TRACE(ToUtf8(table));
    const String file = copy.CompanyTableFile(u"ALFA", table);
    const std::string before = ReadBytes(file);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA\\" + String(table), u"-RT"}, output),
              0)
        << output;
    EXPECT_NE(output.find(" Readtest:" + ToUtf8(table) + ".DAT OK."), std::string::npos) << output;
    EXPECT_EQ(ReadBytes(file), before);
  }
}

}  // namespace
}  // namespace brennic::test
