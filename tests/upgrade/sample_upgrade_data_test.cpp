// The sample installation upgraded by the program, at the level of its rows: the run goes
// through, and every table whose rows no step test checks comes out byte-equal.
#include <gtest/gtest.h>

#include "support/sample/table_file_reader.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

bool IsChecked(const String& table) {
  for (const String& name : CheckedTables()) {
    if (name == table) return true;
  }
  return false;
}

TEST(SampleUpgradeData, TheRunUpgradesEveryCompany) {
  const UpgradedSample& sample = SharedUpgradedSample();
  EXPECT_EQ(sample.exitCode, 0) << sample.output;
  for (const char* company : {"ALFA", "BETA", "FORN"}) {
    EXPECT_NE(sample.output.find(std::string(" Update:") + company), std::string::npos)
        << sample.output;
  }
}

TEST(SampleUpgradeData, EveryTableNoStepTestChecksKeepsItsRows) {
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    if (IsChecked(table.tableName)) continue;
    SCOPED_TRACE(ToUtf8(table.tableName));
    const TableChanges changes = ChangesOf(table.tableName);
    EXPECT_TRUE(changes.Empty()) << changes.changed.size() << " changed, " << changes.added.size()
                                 << " added, " << changes.removed.size() << " removed";
  }
}

}  // namespace
}  // namespace brennic::test
