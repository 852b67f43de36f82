// The small general tables of the upgraded sample: -O's read test of each file of ALFA goes
// through its class and leaves its rows as they are, and the rows read back through the classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/text_has.h"
#include "tables/table_classes.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// One table of the sample with a value its single row must hold. The file is a base name without
// its extension: the tests append .DAT to get the table's name and pass the bare name to the
// program after the company.
struct SampleTableCase {
  const char16_t* file;
  const char16_t* className;
  const char16_t* field;  // of the sample's one row
  const char16_t* value;
};
const SampleTableCase kTables[] = {
    {u"GEREFR", u"_TTableGeReference", u"Description", u"Húsaleiga"},
    {u"GEDIMRAT", u"_TTableGeDim1Ratio", u"MixedBuisnessTaxRatio", u"60"},
    {u"GETRTYP", u"_TTableGeTransType", u"Description", u"Vinna"},
    {u"GEMESSHE", u"_TTableGeMessageHead", u"MessageTo", u"          E2"},
    {u"GEMESSLI", u"_TTableGeMessageLine", u"HeadId", u"1"},
    {u"GEEQWTSTP", u"_TTableGeEqualPayAnalysisWeightAndSteps", u"Name", u"Menntun"},
    {u"GEACCLNK", u"_TTableGeAccontLinks", u"SumList", u"1,3..5,12"},
};

TEST(GeneralTablesSample, TheReadTestOfEachFileLeavesItsRowAsItIs) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  for (const SampleTableCase& c : kTables) {
    SCOPED_TRACE(ToUtf8(c.file));
    const String file = copy.CompanyTableFile(u"ALFA", c.file);
    // Read before the program runs, since it works on this same copy. Comparing whole files also
    // catches a rewrite that keeps the row's values but changes any other byte.
    const std::string before = ReadBytes(file);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA\\" + String(c.file), u"-RT"}, output),
              0)
        << output;
    EXPECT_TRUE(Has(output, " Readtest:" + ToUtf8(c.file) + ".DAT OK.")) << output;
    EXPECT_EQ(ReadBytes(file), before);
  }
  // The nine-character base name is the file's whole name.
  const String weights = copy.CompanyTableFile(u"ALFA", u"GEEQWTSTP");
  EXPECT_TRUE(weights.ends_with(u"/GEEQWTSTP.DAT")) << ToUtf8(weights);
  EXPECT_TRUE(FileExists(weights));
}

TEST(GeneralTablesSample, TheRowsReadBackThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  EnsureTableClassesRegistered();
  // Held by pointer so that the test can destroy it before the registry is shut down.
  auto database = std::make_unique<TvqDefaultDatabase>();
  database->SetDirectory(copy.DataFolder());
  database->SetTableDefPath(copy.TableDefinitionFolder());
  database->SetCompany(u"ALFA");
  database->SetCountryDependentCode(u"IS");
  database->UserId = u"Admin";
  database->SetConnected(true);
  for (const SampleTableCase& c : kTables) {
    SCOPED_TRACE(ToUtf8(c.file));
    const TableClassInfo* info = FindTableClassByName(c.className);
    // Fatal, because the factory call below dereferences the pointer.
    ASSERT_NE(info, nullptr);
    auto table = database->Factory(info->create);
    EXPECT_EQ(table->TableName(), String(c.file) + u".DAT");
    table->First();
    ASSERT_FALSE(table->Eof());
    // Compared untrimmed: the leading blanks before E2 in GEMESSHE are part of the value.
    EXPECT_EQ(table->vqFieldByName(c.field)->GetAsString(), c.value);
    // One move past the first row has to reach the end, which shows that the table holds exactly
    // one row.
    table->Next();
    EXPECT_TRUE(table->Eof());
  }
  // The tables made in the loop are already gone here, so the order is tables, database, registry.
  database.reset();
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
