// -O's read test and owner names through the real program over the sample installation.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "support/file_bytes.h"
#include "support/text_has.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The currency heads and lines of a company that keeps no currency tables of its own live in
// COMMON/IS: the read test of GECURHE and GECURLI reads those, so it fails when they are damaged.
TEST(SingleFileSwitches, TheReadTestOpensEachTableWhereItsDataLives) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA", u"-RT"}, output), 0) << output;
  EXPECT_TRUE(Has(output, " Readtest:GECURHE.DAT OK.")) << output;
  EXPECT_TRUE(Has(output, " Readtest:GECURLI.DAT OK.")) << output;
  EXPECT_FALSE(Has(output, "Error")) << output;

  WriteBytes(copy.CommonFolder() + u"CURHEADS.DAT", "not a table");
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA/GECURHE.DAT", u"-RT"}, output), 255)
      << output;
  EXPECT_TRUE(Has(output, " Readtest:GECURHE.DAT ")) << output;
  EXPECT_FALSE(Has(output, " Readtest:GECURHE.DAT OK.")) << output;
}

// A company without an owner seed cannot give its files owner names: -SO says so and changes
// nothing. With a seed, owner names are set, read through and cleared again.
TEST(SingleFileSwitches, OwnerNamesNeedTheCompanysSeed) {
  {
    const TestInstallation copy = CopyOfSharedSampleInstallation();
    const String file = copy.CompanyTableFile(u"ALFA", u"APIHEAD");
    const std::string before = ReadBytes(file);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA", u"-SO"}, output), 255) << output;
    EXPECT_TRUE(Has(output, "The company has no owner seed")) << output;
    EXPECT_FALSE(Has(output, "INVALID OWNER")) << output;
    EXPECT_EQ(ReadBytes(file), before);
  }
  // The seed goes into a copy of the written sample rather than into a plan of its own: writing
  // the whole sample again for one control string costs more than all the runs below.
  const TestInstallation installation = CopyOfSharedSampleInstallation();
  {
    TvqDefaultDatabase alfa;
    ConnectToCompany(alfa, installation, u"ALFA");
    alfa.SetGeCtrlStringEx(u"LASTUSEDGUIDINSALE", u"alfa test seed");
    ASSERT_EQ(alfa.GetGeCtrlStringEx(u"LASTUSEDGUIDINSALE"), u"alfa test seed");
  }
  ShutdownDatabaseRegistry();
  const String ini = u"-U:" + installation.IniFile();
  std::string output;
  EXPECT_EQ(RunProgram({ini, u"-O:ALFA/APIHEAD.DAT", u"-SO"}, output), 0) << output;
  EXPECT_TRUE(Has(output, " Update:APIHEAD.DAT OK.")) << output;
  EXPECT_EQ(RunProgram({ini, u"-O:ALFA/APIHEAD.DAT", u"-RT"}, output), 0) << output;
  EXPECT_TRUE(Has(output, " Readtest:APIHEAD.DAT OK.")) << output;
  EXPECT_EQ(RunProgram({ini, u"-O:ALFA/APIHEAD.DAT", u"-CO"}, output), 0) << output;
  EXPECT_TRUE(Has(output, " Update:APIHEAD.DAT OK.")) << output;
}

}  // namespace
}  // namespace brennic::test
