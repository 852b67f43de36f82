// -SO and -CO through the program on real table files: the owner names (the seed, the names made
// from it and the probe name) never reach the console, standard error or the run log, neither
// when the owner changes nor when the change fails.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/database.h"
#include "db/database_helper.h"
#include "db/owned_table.h"
#include "db/owner_name_hash.h"
#include "db/table_registry.h"
#include "foundation/installation_secrets.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "support/dictionary_fixture.h"
#include "support/table_fixture.h"
#include "upgrade/program_fixture.h"
#include "upgrade/single_table_ops.h"

namespace brennic::test {
namespace {

constexpr const char16_t* kProbeName = u"PROBEXYZ";

// The registry's ids and owned set; no owner-control file.
class RegistryHelper : public TDatabaseHelperClass {
 public:
  std::unique_ptr<TDatabaseHelperClass> NewOfSameClass() const override {
    return std::make_unique<RegistryHelper>();
  }
  bool SkipTranslate(int32_t) const override { return false; }
  String TableIdToFilename(int32_t id) const override { return IdTableConsToFileName(id, u".DAT"); }
  int32_t FileNameToTableId(const String& name) const override {
    return brennic::FileNameToTableId(name);
  }
  String OwnerControlFileName() const override { return u"NOSUCH.DAT"; }
  KeyBufferType OwnerKey() const override { return KeyBufferType(); }
  int8_t OwnerKeyNumber() const override { return 0; }
  bool IsOwnerRecord(const uint8_t*) const override { return false; }
  String OwnerFromBuffer(const uint8_t*) const override { return String(); }
  bool UseTableOwner(int32_t tableId) const override { return IsOwnedTable(tableId); }
  void FlaggTableOwner(bool, uint8_t*) const override {}
  bool LogTableChanges(int32_t) const override { return false; }
};

// The fake company, but its owner operations work on the real files through database.
class OwnerCompany : public FakeCompany {
 public:
  OwnerCompany(FakeCompanyData& data, TvqDatabase& database)
      : FakeCompany(u"ABC", data), fDatabase(database) {}
  bool SetTableOwner(const String& fileName) override {
    return brennic::SetTableOwner(fileName, fDatabase);
  }
  bool ClearTableOwner(const String& fileName) override {
    return brennic::ClearTableOwner(fileName, fDatabase);
  }

 private:
  TvqDatabase& fDatabase;
};

class OwnerServices : public TUpgradeServices {
 public:
  OwnerServices(FakeCompanyData& data, TvqDatabase& database) : fData(data), fDatabase(database) {}
  std::unique_ptr<TUpgradeCompany> OpenCompany(const TCompanyOpenParams&) override {
    return std::make_unique<OwnerCompany>(fData, fDatabase);
  }
  void MakeWritesDurable() override {}

 private:
  FakeCompanyData& fData;
  TvqDatabase& fDatabase;
};

class OwnerNames : public ::testing::Test {
 protected:
  OwnerNames() {
    SetFixedSalt(u"_Test_");
    SetInstallationSecret(kProbeOwnerNameSetting, kProbeName);
    data = &f.AddCompany(u"ABC");
    f.Dictionary();
    for (const char16_t* file : {u"ARCUST.DAT", u"APVEND.DAT"}) {
      CreateSampleTable(f.CompanyFolder(u"ABC"), file, {{1, "A", 0, 0, 0}});
    }
    ForceDirectories(f.dir.File(u"defs"));
    WriteTabFile(f.dir.File(u"defs/ARCUST.TAB"), SampleFields());
    WriteTabFile(f.dir.File(u"defs/APVEND.TAB"), SampleFields());
  }
  ~OwnerNames() override { SetInstallationSecret(kProbeOwnerNameSetting, String()); }

  // Runs the program with a company database whose owner seed is seed; collects what it printed.
  int32_t Run(const std::vector<String>& switches, const String& seed) {
    TvqDatabase db{std::make_unique<RegistryHelper>()};
    db.SetDirectory(f.dir.File(u"Data/"));
    db.SetTableDefPath(f.dir.File(u"defs/"));
    db.SetCompany(u"ABC");
    db.SetConnected(true);
    db.SetTableOwner(seed);
    if (!seed.empty()) names.push_back(db.TableOwner());
    names.push_back(seed);
    OwnerServices services(*data, db);
    std::vector<String> args{u"-U:" + f.Ini(), u"-O:ABC"};
    args.insert(args.end(), switches.begin(), switches.end());
    f.console.out.clear();
    f.console.err.clear();
    int32_t result = 0;
    {
      TBrennicProgram program(args, services, f.console, u"brennic");
      result = program.BrennicMain();
    }
    console = f.console.out + f.console.err;
    printed = console;
    for (const String& line : f.LogLines()) printed += line + u"\n";
    db.SetConnected(false);
    return result;
  }

  bool Owned(const String& file, const String& seed) {
    TvqDatabase db{std::make_unique<RegistryHelper>()};
    db.SetDirectory(f.dir.File(u"Data/"));
    db.SetTableDefPath(f.dir.File(u"defs/"));
    db.SetCompany(u"ABC");
    db.SetConnected(true);
    db.SetTableOwner(seed);
    const bool owned = HasTableOwner(file, db);
    db.SetConnected(false);
    return owned;
  }

  void ExpectNoOwnerNamePrinted() {
    const String upper = UpperCase(printed);
    for (const String& name : names) {
      if (name.empty()) continue;
      EXPECT_EQ(upper.find(UpperCase(name)), String::npos) << ToUtf8(name) << " in\n"
                                                           << ToUtf8(printed);
    }
    EXPECT_EQ(upper.find(kProbeName), String::npos) << ToUtf8(printed);
  }

  ProgramFixture f;
  FakeCompanyData* data = nullptr;
  std::vector<String> names;  // every owner name and seed used in the test
  String console;             // of the last run
  String printed;             // that and the whole run log
};

TEST_F(OwnerNames, NeverPrintedWhenOwnersAreSetClearedOrRefused) {
  const String seed = u"company seed 7Q";
  EXPECT_EQ(Run({u"-SO"}, seed), 0);
  EXPECT_NE(console.find(u" Update:ARCUST.DAT OK. "), String::npos) << ToUtf8(console);
  EXPECT_TRUE(Owned(u"ARCUST.DAT", seed));
  EXPECT_TRUE(Owned(u"APVEND.DAT", seed));
  ExpectNoOwnerNamePrinted();

  // Clearing with another company's seed: the file refuses the open and the company fails.
  EXPECT_EQ(Run({u"-CO"}, u"other seed 3X"), -1);
  EXPECT_NE(console.find(u"Error:"), String::npos) << ToUtf8(console);
  EXPECT_TRUE(Owned(u"ARCUST.DAT", seed));
  ExpectNoOwnerNamePrinted();

  EXPECT_EQ(Run({u"-CO"}, seed), 0);
  EXPECT_FALSE(Owned(u"ARCUST.DAT", seed));
  EXPECT_FALSE(Owned(u"APVEND.DAT", seed));
  ExpectNoOwnerNamePrinted();

  // Setting without an owner name of the database: refused, nothing printed of the seed.
  EXPECT_EQ(Run({u"-SO"}, String()), -1);
  EXPECT_NE(console.find(u"Error:"), String::npos) << ToUtf8(console);
  EXPECT_FALSE(Owned(u"ARCUST.DAT", seed));
  ExpectNoOwnerNamePrinted();
}

}  // namespace
}  // namespace brennic::test
