// A table whose unique secondary index lost a record because another record has its key, as an
// administrator finds it: the single-table rebuild and the synchronisation's conversion both stop
// on the index, naming the table as the company folder holds it (not its staging copy), the index
// and the positions of the two records, and leave the file as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/damaged_file.h"
#include "platform/exception.h"
#include "support/file_bytes.h"
#include "upgrade/brennic_program.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kRecords = 10;
// ARCUST's Number (index 1, unique): after the record id, the filler and the four stamps.
constexpr const char* kSecondRecordTakesTheFirstsNumber =
    "DELETE FROM key_1 WHERE pos = (SELECT max(pos) FROM records);"
    "UPDATE records SET data = substr(data, 1, 102) || (SELECT substr(data, 103, 41) FROM records "
    "WHERE pos = (SELECT min(pos) FROM records)) || substr(data, 144) "
    "WHERE pos = (SELECT max(pos) FROM records)";

class SharedUniqueKey : public RealCompanies {
 protected:
  // ALFA at 494 with kRecords customers, the last with the first one's number; extra: more damage.
  void InstallDamaged(const std::string& extra = std::string()) {
    sample::CompanyPlan alfa = Company(u"ALFA", 494);
    alfa.rows = {{u"ARCUST", sample::NumberedRows(sample::SampleTable(u"ARCUST"), kRecords)}};
    sample::InstallationPlan plan = RepairedPlan({alfa});
    plan.tables.push_back(u"ARCUST");
    Install(plan);
    file = installation->CompanyTableFile(u"ALFA", u"ARCUST");
    Damage(ToUtf8(file), kSecondRecordTakesTheFirstsNumber + extra);
    bytes = ReadBytes(file);
  }

  std::string Named() const {
    const std::string path = ToUtf8(file);
    return "Index 1 of table \"" + path + "\" is unique, but the records at positions " +
           std::to_string(StoredValue(path, "SELECT min(pos) FROM records")) + " and " +
           std::to_string(StoredValue(path, "SELECT max(pos) FROM records")) +
           " have the same value of its key";
  }

  String file;
  std::string bytes;
};

TEST_F(SharedUniqueKey, TheSingleTableRebuildNamesTheIndexAndBothRecords) {
  InstallDamaged();
  const int32_t code = Run({u"-O:ALFA/ARCUST.DAT"});
  const std::string out = ToUtf8(console.out);
  EXPECT_EQ(code, -1) << out;
  EXPECT_THAT(out, HasSubstr(Named()));
  EXPECT_THAT(out, Not(HasSubstr("_DATACH_")));
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
}

TEST_F(SharedUniqueKey, TheSynchronisationsConversionNamesTheIndexAndBothRecords) {
  // An older file format: the full upgrade converts the table through its staging copy.
  InstallDamaged(";UPDATE meta SET file_version = 112");
  const bool marker = std::exchange(FullUpgradeMarker, true);
  String failure;
  {
    std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
    try {
      company->SyncDatabaseTables(u"ARCUST.DAT", {});
    } catch (const Exception& error) {
      failure = error.Message();
    }
  }
  FullUpgradeMarker = marker;
  EXPECT_THAT(ToUtf8(failure), HasSubstr(Named()));
  EXPECT_THAT(ToUtf8(failure), Not(HasSubstr("_DATACH_")));
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
}

// A full run reads the keys of every table a step opens before the step writes anything: FORN,
// whose steps walk the customers, stops naming the index, both records and their value, and a
// remedy that works: a rebuild cannot place both records.
TEST(SharedUniqueKeyOfTheProgram, AFullRunStopsTheCompanyNamingTheIndexAndBothRecords) {
  const TestInstallation installation(SampleOfCompanies({u"FORN"}));
  const String file = installation.CompanyTableFile(u"FORN", u"ARCUST");
  const std::string path = ToUtf8(file);
  Damage(path, kSecondRecordTakesTheFirstsNumber);
  const std::string bytes = ReadBytes(file);
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile()}, output), 255) << output;
  EXPECT_THAT(output, HasSubstr("Read test failed: index 1 of ARCUST.DAT has"));
  const std::string first = std::to_string(StoredValue(path, "SELECT min(pos) FROM records"));
  const std::string last = std::to_string(StoredValue(path, "SELECT max(pos) FROM records"));
  EXPECT_THAT(output, HasSubstr("Index 1 of table \"" + path + "\" is unique, but the records at "
                                "positions " + first + " and " + last +
                                " have the same value of its key (\""));
  EXPECT_THAT(output, HasSubstr("change or remove one of the two records in the suite, then run "
                                "the upgrade again."));
  EXPECT_THAT(output, Not(HasSubstr("-O:")));
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
  EXPECT_LT(ControlNumbers(installation, u"FORN").at(u"GE-DATAVERSIONCONTROL"), 258);
}

}  // namespace
}  // namespace brennic::test
