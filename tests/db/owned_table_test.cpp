// The owner name of company table files: the probe that tells an owned file from a free one, and
// setting and clearing the owner through a plain table in the company's folder.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/database_helper.h"
#include "db/owned_table.h"
#include "db/owner_name_hash.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"
#include "support/table_fixture.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::ErrorOf;

// OWNED.DAT is owner-protected, every other file is not.
class OwnedFileHelper : public TDatabaseHelperClass {
 public:
  std::unique_ptr<TDatabaseHelperClass> NewOfSameClass() const override {
    return std::make_unique<OwnedFileHelper>();
  }
  bool SkipTranslate(int32_t) const override { return false; }
  String TableIdToFilename(int32_t) const override { return String(); }
  // Maps the name OWNED.DAT to id 1 and other names to 2. UseTableOwner accepts only id 1, so
  // these two methods together decide which file can be given an owner.
  int32_t FileNameToTableId(const String& name) const override {
    return name == u"OWNED.DAT" ? 1 : 2;
  }
  String OwnerControlFileName() const override { return String(); }
  KeyBufferType OwnerKey() const override { return KeyBufferType(); }
  int8_t OwnerKeyNumber() const override { return 0; }
  bool IsOwnerRecord(const uint8_t*) const override { return false; }
  String OwnerFromBuffer(const uint8_t*) const override { return String(); }
  bool UseTableOwner(int32_t tableId) const override { return tableId == 1; }
  void FlaggTableOwner(bool, uint8_t*) const override {}
  bool LogTableChanges(int32_t) const override { return false; }
};

// Keeps two connected databases over one folder, db for company 0001 and other for company 0002,
// so a test can tell a change in one company from a change in the other.
class OwnedTable : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFixedSalt(u"_Test_");
    // The probe needs a name of eight capital letters, and ProbeOwnerName raises while the setting
    // is empty, so it is set before a test can call HasTableOwner.
    SetInstallationSecret(kProbeOwnerNameSetting, u"PROBEXYZ");
    // Both companies get both files with one record each. The same file name then exists twice,
    // and a result depends on the company looked in.
    for (const char16_t* company : {u"0001", u"0002"}) {
      for (const char16_t* file : {u"OWNED.DAT", u"FREE.DAT"}) {
        test::CreateSampleTable(CompanyDir(company), file, {{1, "A", 0, 0, 0}});
      }
    }
    // The definitions are found in the definition folder, not beside the data.
    test::WriteTabFile(dir.File(u"OWNED.TAB"), test::SampleFields());
    test::WriteTabFile(dir.File(u"FREE.TAB"), test::SampleFields());
    Connect(db, u"0001");
    Connect(other, u"0002");
  }
  void TearDown() override {
    db.SetConnected(false);
    other.SetConnected(false);
    // The setting outlives the fixture, so it is emptied again for the tests that follow.
    SetInstallationSecret(kProbeOwnerNameSetting, String());
  }
  void Connect(TvqDatabase& d, const String& company) {
    d.SetDirectory(dir.File(u""));
    d.SetTableDefPath(dir.File(u""));
    d.SetCompany(company);
    d.SetConnected(true);
    d.SetTableOwner(u"company seed");
  }
  String CompanyDir(const String& company) {
    const String path = dir.File(u"COMPANY/" + company + u"/");
    EXPECT_TRUE(ForceDirectories(path));
    return path;
  }
  // Opens the file of the company with the owner name; the error number (0: opened).
  int32_t OpenWith(const String& file, const String& owner, const String& company = u"0001") {
    TvqTable table(&db);
    table.SetTableName(file);
    // The folder is given explicitly, so the table opens the file of the named company although it
    // belongs to db, which is connected to 0001.
    table.SetDirectory(CompanyDir(company));
    table.SetTableOwner(owner);
    return ErrorOf([&] { table.Open(); }).first;
  }

  // Declared before the databases because members are destroyed in reverse order: the databases go
  // first, the folder last.
  test::TempDir dir;
  TvqDatabase db{std::make_unique<OwnedFileHelper>()};
  TvqDatabase other{std::make_unique<OwnedFileHelper>()};  // of company 0002
};

TEST_F(OwnedTable, SettingProtectsTheFileWithTheDatabaseOwnerAndClearingFreesIt) {
  EXPECT_FALSE(HasTableOwner(u"OWNED.DAT", db));
  // The text passed when setting plays no part in the protection: the file opens below with
  // db.TableOwner().
  EXPECT_TRUE(OpenOwnedTable(u"OWNED.DAT", db, true, u"ignored"));
  EXPECT_TRUE(HasTableOwner(u"OWNED.DAT", db));
  // A wrong name is refused while the file is owned. The same name opens it at the end of the
  // test, once the owner is cleared.
  EXPECT_EQ(OpenWith(u"OWNED.DAT", u"OTHERNAM"), engine::kStatusInvalidOwner);
  EXPECT_EQ(OpenWith(u"OWNED.DAT", db.TableOwner()), 0);
  // Only the database's company folder was touched.
  EXPECT_FALSE(HasTableOwner(u"OWNED.DAT", db, u"0002"));
  // Set again on an owned file: the engine refuses and the failure is raised.
  EXPECT_EQ(ErrorOf([&] { OpenOwnedTable(u"OWNED.DAT", db, true, u""); }).first,
            engine::kStatusOwnerAlreadySet);

  EXPECT_TRUE(OpenOwnedTable(u"OWNED.DAT", db, false, u"company seed"));
  EXPECT_FALSE(HasTableOwner(u"OWNED.DAT", db));
  EXPECT_EQ(OpenWith(u"OWNED.DAT", u"OTHERNAM"), 0);
}

TEST_F(OwnedTable, AFileThatIsNotOwnerProtectedIsLeftAsItIs) {
  // The helper gives FREE.DAT id 2, for which UseTableOwner is false. The answer is then false,
  // not an error, and the file stays free.
  EXPECT_FALSE(OpenOwnedTable(u"FREE.DAT", db, true, u""));
  EXPECT_FALSE(HasTableOwner(u"FREE.DAT", db));
}

TEST_F(OwnedTable, TheProbeLooksInTheGivenCompanyAndRaisesWhatIsNotAnOwnerRefusal) {
  // The owner is set through the database of company 0002. The checks below mean nothing without
  // it, hence ASSERT.
  ASSERT_TRUE(OpenOwnedTable(u"OWNED.DAT", other, true, u""));
  EXPECT_TRUE(HasTableOwner(u"OWNED.DAT", db, u"0002"));
  // Without a company argument the probe looks in the database's own company, 0001, where the file
  // of the same name is still free.
  EXPECT_FALSE(HasTableOwner(u"OWNED.DAT", db));
  // Only a refused owner name is turned into an answer. A missing file raises its own status, so
  // it is not mistaken for a free one.
  EXPECT_EQ(ErrorOf([&] { HasTableOwner(u"MISSING.DAT", db); }).first, engine::kStatusFileNotFound);
}

TEST(ProbeOwnerName, IsAnInstallationSettingOfEightCapitalLetters) {
  SetInstallationSecret(kProbeOwnerNameSetting, String());
  EXPECT_THROW(ProbeOwnerName(), Exception);
  // Each value breaks the form in one way: small letters, seven letters, nine letters, a digit,
  // and a letter outside A to Z.
  for (const char16_t* bad : {u"probexyz", u"PROBEXY", u"PROBEXYZW", u"PROBE1YZ", u"PRÓBEXYZ"}) {
    SetInstallationSecret(kProbeOwnerNameSetting, bad);
    try {
      ProbeOwnerName();
      ADD_FAILURE() << ToUtf8(bad);
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(kProbeOwnerNameSetting), String::npos);
      EXPECT_EQ(e.Message().find(bad), String::npos);  // the value is never shown
    }
  }
  SetInstallationSecret(kProbeOwnerNameSetting, u"PROBEXYZ");
  EXPECT_EQ(ProbeOwnerName(), u"PROBEXYZ");
  SetInstallationSecret(kProbeOwnerNameSetting, String());
}

}  // namespace
}  // namespace brennic
