// The upgraded sample's CRM tables through their classes: -O's read test of an empty code table
// writes none of its system rows, and an ordinary open then writes them once; the read test of
// the activity, its link, its reminder and the forms leaves their rows as they are.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "support/file_bytes.h"
#include "support/text_has.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/ge_event_log_table.h"
#include "tables/table_classes.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Opens company ALFA of an installation copy inside the test process and takes the database
// registry down with it. Two of these should not overlap, since the destructor shuts down the
// registry as a whole.
class AlfaOf {
 public:
  // The reference is bound to what owner points to, so owner has to be declared, and thereby
  // built, before database.
  explicit AlfaOf(const TestInstallation& installation)
      : owner(std::make_unique<TvqDefaultDatabase>()), database(*owner) {
    EnsureTableClassesRegistered();
    database.SetDirectory(installation.DataFolder());
    database.SetTableDefPath(installation.TableDefinitionFolder());
    database.SetCompany(u"ALFA");
    database.SetCountryDependentCode(u"IS");
    database.UserId = u"Admin";
    // Connecting comes last, once the folders, the company, the country code and the user are set.
    database.SetConnected(true);
  }
  // The database goes before the registry, as the registry expects.
  ~AlfaOf() {
    owner.reset();
    ShutdownDatabaseRegistry();
  }
  int Rows(TvqTable& table) {
    int count = 0;
    for (table.First(); !table.Eof(); table.Next()) ++count;
    return count;
  }
  std::unique_ptr<TvqDefaultDatabase> owner;
  TvqDefaultDatabase& database;
};

TEST(CodeTableReadTest, TheReadTestWritesNoSystemRowsAndAnOrdinaryOpenWritesThemOnce) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  std::string output;
  // The program runs before AlfaOf opens the same company, so what the later counts find in the
  // file is what the read test left there.
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA\\GEATYPE", u"-RT"}, output), 0)
      << output;
  EXPECT_TRUE(Has(output, " Readtest:GEATYPE.DAT OK.")) << output;
  EXPECT_FALSE(Has(output, "Error")) << output;
  AlfaOf alfa(copy);
  {
    TTableGeActivityType readOnly;
    readOnly.SetDatabase(&alfa.database);
    // An ordinary open would write the system rows itself and hide what is being checked, so the
    // table is made by hand and opened read-only instead of through Factory.
    readOnly.SetOpenMode(omREADONLY);
    readOnly.Open();
    EXPECT_EQ(alfa.Rows(readOnly), 0) << "the read test wrote rows";
  }
  EXPECT_EQ(alfa.Rows(*alfa.database.Factory<TTableGeActivityType>()), 10);
  // The first ordinary open filled the table with ten rows. A second one must find them and add
  // nothing; writing them again would give 20.
  EXPECT_EQ(alfa.Rows(*alfa.database.Factory<TTableGeActivityType>()), 10);
}

TEST(CodeTableReadTest, TheRegistryUpdateOfTheSampleShowsItsMove) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  AlfaOf alfa(copy);
  auto log = alfa.database.Factory<TTableGeEventLog>();
  log->Close();
  log->Open();
  for (TvqField* f : {log->Kt(), log->ZIPFrom(), log->ZIPTo()}) f->SetActive(true);
  // The checks sit inside the loop and would be skipped if no row of this module existed, so the
  // flag turns a missing row into a failure.
  bool found = false;
  for (log->First(); !log->Eof(); log->Next()) {
    if (log->vqFieldByName(u"SystemModule")->GetAsInteger() != 5) continue;
    found = true;
    EXPECT_EQ(log->Kt()->GetAsString(), u"0101302989");
    EXPECT_EQ(log->ZIPFrom()->GetAsString(), u"101");
    EXPECT_EQ(log->ZIPTo()->GetAsString(), u"105");
  }
  EXPECT_TRUE(found);
}

TEST(CodeTableReadTest, TheActivitiesRemindersAndFormsReadBackUnchanged) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  for (const char16_t* table : {u"GEACT", u"GEACTLNK", u"GEREMIND", u"GEFORMS", u"GETASKS"}) {
    SCOPED_TRACE(ToUtf8(table));
    const String file = copy.CompanyTableFile(u"ALFA", table);
    // The whole file is compared byte for byte, so a change outside the rows would show as well.
    const std::string before = ReadBytes(file);
    // The table is named here with a forward slash and the .DAT ending, while the first test uses
    // a backslash and no ending; -O takes both forms.
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:ALFA/" + String(table) + u".DAT", u"-RT"},
                         output),
              0)
        << output;
    EXPECT_TRUE(Has(output, " Readtest:" + ToUtf8(table) + ".DAT OK.")) << output;
    EXPECT_EQ(ReadBytes(file), before);
  }
}

}  // namespace
}  // namespace brennic::test
