// The person register and its links in the upgraded sample: the upgrade carries FORN's rows over
// as they stand, and -O's read test reads them through their classes without writing.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/sample/table_file_reader.h"
#include "support/text_has.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(PersonRegisterSample, TheUpgradeKeepsTheRegisterTheLinksAndTheFeeFlag) {
  // Besides the person that follows a customer's address, which the customer's post in step
  // 315 brings in line (sample_customer_rows_test.cpp).
  const struct {
    const char16_t* table;
    size_t rows, changed;
  // The second fee row is the member's agreement (sample_member_fee_rows_test.cpp).
  } cases[] = {{u"GEPERSON", 3, 1}, {u"GEPERLNK", 3, 0}, {u"ORMEMFEE", 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.table));
    const TableChanges changes = ChangesOf(c.table);
    EXPECT_TRUE(changes.added.empty());
    EXPECT_TRUE(changes.removed.empty());
    EXPECT_EQ(changes.changed.size(), c.changed);
    EXPECT_EQ(changes.unchanged, c.rows);
  }
  TableFileReader fees(SharedUpgradedSample().after.CompanyTableFile(u"FORN", u"ORMEMFEE"));
  const auto rows = fees.Records();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(FieldText(sample::SampleTable(u"ORMEMFEE"), rows[0], u"IsDisabled"), u"false");
}

TEST(PersonRegisterSample, TheReadTestReadsTheRegisterAndItsLinksWithoutWriting) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  for (const char16_t* table : {u"GEPERSON", u"GEPERLNK"}) {
    SCOPED_TRACE(ToUtf8(table));
    const String file = copy.CompanyTableFile(u"FORN", table);
    const std::string before = ReadBytes(file);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:FORN\\" + String(table) + u".DAT", u"-RT"}, output),
              0)
        << output;
    EXPECT_TRUE(Has(output, " Readtest:" + ToUtf8(table) + ".DAT OK.")) << output;
    EXPECT_EQ(ReadBytes(file), before);
  }
}

}  // namespace
}  // namespace brennic::test
