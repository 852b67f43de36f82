// Small per-test installations: each option of a plan lands where the program and its checks
// look for it, and a plan that names a file it does not write is refused.
#include "support/sample/test_installation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/sample/table_file_reader.h"

namespace brennic::test {
namespace {

using sample::CompanyPlan;
using sample::InstallationPlan;
using sample::SampleTable;

// Sets nothing but the id, so every other option keeps the plan's default; the tests then change
// just what they are about.
CompanyPlan Company(const String& id) {
  CompanyPlan company;
  company.id = id;
  return company;
}

// Value by key text of a settings file (number or text field).
std::map<String, String> SettingsRows(const String& path, const String& table,
                                      const String& valueField) {
  std::map<String, String> rows;
  TableFileReader file(path);
  EXPECT_EQ(file.OpenStatus(), 0) << ToUtf8(path);
  // The failure is already recorded above; returning early keeps Records from being called on a
  // file that is not open.
  if (file.OpenStatus() != 0) return rows;
  const sample::SampleTableDef& def = SampleTable(table);
  for (const auto& record : file.Records(1)) {
    const String key = TextField(def, record, u"Key");
    // Type code 1018 is read as text and any other as an integer turned into decimal digits, so 22
    // becomes "22" and one kind of map serves both GECTRLN and GECTRLS.
    rows[key] = def.Field(valueField).typeCode == 1018
                    ? TextField(def, record, valueField)
                    : FromUtf8(std::to_string(IntegerField(def, record, valueField)));
  }
  return rows;
}

size_t RecordCount(const String& path) {
  TableFileReader file(path);
  // The 0 returned for a file that does not open is also the count of an empty file. This check
  // tells them apart, so a test that expects 0 records still fails when the file is missing.
  EXPECT_EQ(file.OpenStatus(), 0) << ToUtf8(path);
  return file.OpenStatus() == 0 ? file.Stat().recordCount : 0;
}

TEST(TestInstallation, EachCompanyHasTheVersionRowsAndSettingsOfItsPlan) {
  InstallationPlan plan;
  plan.tables = {u"GECTRLN", u"GECTRLS"};
  plan.companies = {Company(u"OLD"), Company(u"NOVERSION"), Company(u"NOSUB"), Company(u"low")};
  // The indexes below follow the order of the list above: 0 is OLD, 1 NOVERSION, 2 NOSUB and 3
  // low.
  plan.companies[0].dataVersion = 22;
  plan.companies[0].subVersion = 498;
  // A number of 0 is a value like any other and must be written as a row of its own.
  plan.companies[0].controlNumbers = {{u"GE-POSTINGSEMAPHORE", 0}, {u"GE-SAMPLE", 7}};
  plan.companies[0].controlStrings = {{u"GE-NAME", u"Fyrirtæki"}};
  // An empty optional means that the row is left out, not that it holds 0. The expected rows of
  // NOVERSION therefore have only the sub-version, at its default 505.
  plan.companies[1].dataVersion.reset();
  plan.companies[2].subVersion.reset();
  plan.companies[3].lowerCaseNames = true;
  const TestInstallation installation(plan);
  struct Case {
    const char16_t* company;
    std::map<String, String> numbers;
  } cases[] = {
      {u"OLD",
       {{u"GE-DATAVERSION", u"22"},
        {u"GE-DATAVERSIONCONTROL", u"498"},
        {u"GE-POSTINGSEMAPHORE", u"0"},
        {u"GE-SAMPLE", u"7"}}},
      {u"NOVERSION", {{u"GE-DATAVERSIONCONTROL", u"505"}}},
      {u"NOSUB", {{u"GE-DATAVERSION", u"30"}}},
      {u"low", {{u"GE-DATAVERSION", u"30"}, {u"GE-DATAVERSIONCONTROL", u"505"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.company));
    // The maps are compared whole, so a row too many fails just as a missing one does.
    EXPECT_EQ(
        SettingsRows(installation.CompanyTableFile(c.company, u"GECTRLN"), u"GECTRLN", u"Number"),
        c.numbers);
  }
  // The company is found whatever the case of the name asked for, and the path is built from the
  // folder as the plan spells it, with the file name in the company's own lower case.
  EXPECT_EQ(installation.CompanyTableFile(u"LOW", u"GECTRLS"),
            installation.CompanyFolder(u"low") + u"gectrls.dat");
  EXPECT_TRUE(FileExists(installation.CompanyTableFile(u"low", u"GECTRLS")));
  EXPECT_EQ(SettingsRows(installation.CompanyTableFile(u"OLD", u"GECTRLS"), u"GECTRLS", u"Text"),
            (std::map<String, String>{{u"GE-NAME", u"Fyrirtæki"}}));
  // A company the plan does not have is an error, not a path to a file that does not exist.
  EXPECT_THROW(installation.CompanyTableFile(u"NONE", u"GECTRLN"), Exception);
}

TEST(TestInstallation, SystemValuesGoIntoTheInstallationsControlValueFile) {
  InstallationPlan plan;
  plan.tables = {u"CTRLVALU"};
  // Two rows with the same key differ only in the user, and the first leaves it empty. Read along
  // the second key, the row without a user comes before Admin's.
  plan.systemValues = {{.key = u"VQ-VERSION", .intValue = u"520"},
                       {.key = u"VQ-VERSION", .user = u"Admin", .intValue = u"510"}};
  const TestInstallation installation(plan);
  const sample::SampleTableDef& table = SampleTable(u"CTRLVALU");
  TableFileReader file(installation.SystemFolder() + u"CTRLVALU.DAT");
  ASSERT_EQ(file.OpenStatus(), 0);
  const auto records = file.Records(1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(TextField(table, records[0], u"UserId"), u"");
  EXPECT_EQ(TextField(table, records[0], u"IntValue"), u"520");
  EXPECT_EQ(TextField(table, records[1], u"UserId"), u"Admin");
  EXPECT_EQ(TextField(table, records[1], u"IntValue"), u"510");
}

// The leftovers of a company copy and the recovery folder with its restored copies, as the
// upgrade's checks look for them.
TEST(TestInstallation, LeftoversAndRecoveryCopiesAreWrittenWhereTheChecksLook) {
  InstallationPlan plan;
  plan.tables = {u"APVEND", u"ARVCARD"};
  plan.templates = false;
  plan.companies = {Company(u"C1"), Company(u"C2")};
  // The company's own file gets 120 rows and its recovered copy 125, so the counts show which of
  // the two a path leads to.
  plan.companies[0].rows = {{u"APVEND", sample::NumberedRows(SampleTable(u"APVEND"), 120)}};
  plan.companies[0].recovery = {
      {{u"APVEND", sample::NumberedRows(SampleTable(u"APVEND"), 125)}, {u"ARVCARD", {}}}};
  plan.companies[0].leftovers = {u"X.^^^"};
  plan.systemLeftovers = {u"users.^^^"};
  const TestInstallation installation(plan);
  EXPECT_EQ(RecordCount(installation.CompanyTableFile(u"C1", u"APVEND")), 120u);
  EXPECT_EQ(RecordCount(installation.RecoveryFolder(u"C1") + u"Done_APVEND.DAT"), 125u);
  // ARVCARD was given no rows, yet its file must be there: RecordCount records a failure when it
  // cannot open one, so this 0 stands for an existing, empty file.
  EXPECT_EQ(RecordCount(installation.RecoveryFolder(u"C1") + u"Done_ARVCARD.DAT"), 0u);
  struct Case {
    String path;
    bool exists;
  } cases[] = {
      {installation.CompanyFolder(u"C1") + u"X.^^^", true},
      {installation.SystemFolder() + u"users.^^^", true},
      {installation.CompanyFolder(u"C2") + u"X.^^^", false},
      {installation.RecoveryFolder(u"C2"), false},
      {installation.Root() + u"EmptyDB/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << ToUtf8(c.path);
  EXPECT_TRUE(DirectoryExists(installation.RecoveryFolder(u"C1")));
}

TEST(TestInstallation, OnlyThePlansTablesAreWrittenEverywhere) {
  InstallationPlan plan;
  plan.tables = {u"GECTRLN", u"USERS"};
  plan.companies = {Company(u"ALFA")};
  const TestInstallation installation(plan);
  const auto names = [](const String& folder, const String& mask) {
    std::vector<String> found;
    // Only files are listed, so folders do not count as written tables. The names are sorted below
    // because a directory listing has no order to rely on.
    for (const DirEntry& entry : ListDirectory(folder, mask, EntryKind::Files)) {
      found.push_back(entry.name);
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  using Names = std::vector<String>;
  EXPECT_EQ(names(installation.CompanyFolder(u"ALFA"), u"*"), Names{u"GECTRLN.DAT"});
  EXPECT_EQ(names(installation.TemplateFolder(), u"*"), Names{u"GECTRLN.DAT"});
  EXPECT_EQ(names(installation.TableDefinitionFolder(), u"*"),
            (Names{u"GECTRLN.TAB", u"USERS.TAB"}));
  EXPECT_EQ(names(installation.Root() + u"EmptyDB/System/", u"*"), Names{u"USERS.DAT"});
  // Neither GECTRLN nor USERS is a common table, so the folder has to stay without files.
  EXPECT_TRUE(names(installation.CommonFolder(), u"*").empty());
  EXPECT_TRUE(FileExists(installation.SystemFolder() + u"USERS.DAT"));
  // Written although the plan does not name it, unlike CTRLVALU below, which is left out because
  // the plan does not ask for it.
  EXPECT_TRUE(FileExists(installation.SystemFolder() + u"TABLEDEF.DAT"));  // the dictionary
  EXPECT_FALSE(FileExists(installation.SystemFolder() + u"CTRLVALU.DAT"));
}

TEST(TestInstallation, APlanNamingAFileItDoesNotWriteIsRefused) {
  // Builds a small plan with one company and lets the caller change a single thing in it. The
  // change gets the company by reference, so it acts on the plan that is returned.
  const auto alfa = [](auto change) {
    InstallationPlan plan;
    plan.tables = {u"GECTRLN", u"GECOMP"};
    plan.templates = plan.tableDefinitions = false;
    plan.companies = {Company(u"ALFA")};
    change(plan, plan.companies[0]);
    return plan;
  };
  const auto rows = [](const char16_t* table) {
    return sample::TableRows{table, {std::vector<uint8_t>(4, 0)}};
  };
  struct Case {
    const char* what;
    InstallationPlan plan;
  } cases[] = {
      {"rows of a table outside the plan",
       alfa([&](InstallationPlan&, CompanyPlan& c) { c.rows = {rows(u"APVEND")}; })},
      {"rows of a table without definition",
       alfa([&](InstallationPlan&, CompanyPlan& c) { c.rows = {rows(u"NOSUCH")}; })},
      {"rows of the company file it lacks", alfa([&](InstallationPlan&, CompanyPlan& c) {
         // GECOMP is among the plan's tables, but this company is told to go without its file, so
         // the rows have nowhere to go.
         c.withCompanyFile = false;
         c.rows = {rows(u"GECOMP")};
       })},
      {"control strings without GECTRLS", alfa([](InstallationPlan&, CompanyPlan& c) {
         c.controlStrings = {{u"K", u"v"}};
       })},
      {"control values without CTRLVALU",
       alfa([](InstallationPlan& p, CompanyPlan&) { p.systemValues = {{.key = u"K"}}; })},
      {"installation rows of a table outside the plan",
       alfa([&](InstallationPlan& p, CompanyPlan&) { p.rows = {rows(u"USERS")}; })},
      {"installation rows of a company table",
       alfa([&](InstallationPlan& p, CompanyPlan&) { p.rows = {rows(u"GECTRLN")}; })},
  };
  for (const Case& c : cases) {
    // The constructor itself must refuse the plan. The macro catches the exception, so the loop
    // goes on to the remaining cases.
    EXPECT_THROW(TestInstallation installation(c.plan), Exception) << c.what;
  }
}

// The tool's --records N: spread over ALFA's GENUMBER, which the upgrade only reads, and the two
// of its tables that the synchronisation rebuilds; no other company gets any.
TEST(TestInstallation, TheRecordsOptionSpreadsOverAlfasReadAndRebuiltTables) {
  // The 10 records are shared by three tables: each gets 3, and the one left over goes to
  // GENUMBER, which makes 4, 3 and 3.
  InstallationPlan plan = sample::SamplePlan({10});
  plan.tables = {u"GENUMBER", u"ARVCARD", u"GLRS2045"};
  // BETA's own rows (a customer with its e-document profile) are in files this plan leaves out.
  for (CompanyPlan& company : plan.companies) {
    // Rows for a table outside the plan would make the constructor throw, so BETA's have to be
    // cleared before the installation is built. With them gone, BETA's three files must also count
    // 0 records.
    if (company.id != u"BETA") continue;
    company.rows.clear();
    company.controlNumbers.clear();
  }
  const TestInstallation installation(plan);
  const struct {
    const char16_t* table;
    uint32_t alfa;
  } cases[] = {{u"GENUMBER", 4}, {u"ARVCARD", 3}, {u"GLRS2045", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(RecordCount(installation.CompanyTableFile(u"ALFA", c.table)), c.alfa) << ToUtf8(c.table);
    EXPECT_EQ(RecordCount(installation.CompanyTableFile(u"BETA", c.table)), 0u) << ToUtf8(c.table);
  }
}

TEST(TestInstallation, ACopyHasTheFilesButNotTheLocksOfItsOriginal) {
  InstallationPlan plan;
  plan.tables = {u"GECTRLN"};
  plan.companies = {Company(u"ALFA")};
  const TestInstallation original(plan);
  const String file = original.CompanyTableFile(u"ALFA", u"GECTRLN");
  // Counting opens the file through the engine, and that creates the lock folder. The next check
  // makes sure it exists, since its absence from the copy would otherwise prove nothing.
  ASSERT_EQ(RecordCount(file), 2u);  // the engine has its lock folder there now
  ASSERT_TRUE(DirectoryExists(original.CompanyFolder(u"ALFA") + u".brennic/"));
  const TestInstallation copy = TestInstallation::CopyOf(original);
  EXPECT_NE(copy.Root(), original.Root());
  EXPECT_FALSE(DirectoryExists(copy.CompanyFolder(u"ALFA") + u".brennic/"));
  EXPECT_EQ(RecordCount(copy.CompanyTableFile(u"ALFA", u"GECTRLN")), 2u);
  // Deleting from the copy must leave the original's file in place, which shows that the two do
  // not share a folder.
  ASSERT_TRUE(DeleteFileAt(copy.CompanyTableFile(u"ALFA", u"GECTRLN")));
  EXPECT_TRUE(FileExists(file));
}

}  // namespace
}  // namespace brennic::test
