// The deletion of a company's folder: its refusals leave everything in place, a folder that leads
// outside the company folder is refused, links inside are removed without their targets, and
// this process's tables on the folder's files are closed first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/logins_fixture.h"
#include "db/table/table.h"
#include "platform/filesystem.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kCaller[] = u"- TvqDefaultDatabase.DeleteCompanyDirectory";

class CompanyDirectory : public test::LoginsTest {
 protected:
  // The folder as the company path names it.
  String Folder(const String& company) {
    return IncludeTrailingPathDelimiter(database->DataCompanyPath(company, false));
  }
  fs::path Native(const String& company) { return NativePath(Folder(company)); }
  fs::path CompaniesFolder() { return NativePath(installation.DataFolder() + u"COMPANY"); }
};

TEST_F(CompanyDirectory, AFolderWithoutItsCompanyFileIsRefusedAndKept) {
  fs::create_directories(CompaniesFolder() / "GAMMA");
  std::ofstream(CompaniesFolder() / "GAMMA" / "NOTES.TXT") << "x";
  const String refusal = u"Directory " + Folder(u"GAMMA") + u" is not legal vq company directory.";
  EXPECT_EQ(test::RaisedMessage([&] { database->CheckCompanyDirectoryDeletable(u"GAMMA"); }),
            refusal);
  EXPECT_EQ(test::RaisedMessage([&] { database->DeleteCompanyDirectory(u"GAMMA"); }),
            refusal + kCaller);
  EXPECT_TRUE(fs::exists(CompaniesFolder() / "GAMMA" / "NOTES.TXT"));
}

TEST_F(CompanyDirectory, AMissingFolderIsLeftAlone) {
  EXPECT_EQ(test::RaisedMessage([&] { database->CheckCompanyDirectoryDeletable(u"ZETA"); }),
            test::kNothingRaised);
  EXPECT_EQ(test::RaisedMessage([&] { database->DeleteCompanyDirectory(u"ZETA"); }),
            test::kNothingRaised);
}

TEST_F(CompanyDirectory, ALiveLogInOfAnotherUserKeepsTheFolder) {
  AddLogIn(u"JON", u"BETA");
  AddLogIn(u"GUDA", u"BETA");  // stale
  test::HeldResource jon = HoldLogIn(u"JON");
  const String refusal =
      u"Directory " + Folder(u"BETA") + u" is in use. User: JON Logged in: BETA";
  EXPECT_EQ(test::RaisedMessage([&] { database->CheckCompanyDirectoryDeletable(u"BETA"); }),
            refusal);
  EXPECT_EQ(test::RaisedMessage([&] { database->DeleteCompanyDirectory(u"BETA"); }),
            refusal + kCaller);
  EXPECT_TRUE(fs::exists(Native(u"BETA") / "GECOMP.DAT"));

  jon.Release();  // only the stale row is left
  database->DeleteCompanyDirectory(u"BETA");
  EXPECT_FALSE(fs::exists(Native(u"BETA")));
}

TEST_F(CompanyDirectory, LinksInsideAreRemovedAndTheirTargetsKept) {
  test::TempDir outside;
  const fs::path target = NativePath(outside.Path());
  std::ofstream(target / "KEEP.DAT") << "x";
  fs::create_directory_symlink(target, Native(u"BETA") / "LINKED");
  fs::create_symlink(target / "KEEP.DAT", Native(u"BETA") / "KEEP.DAT");
  database->DeleteCompanyDirectory(u"BETA");
  EXPECT_FALSE(fs::exists(Native(u"BETA")));
  EXPECT_TRUE(fs::exists(target / "KEEP.DAT"));
}

TEST_F(CompanyDirectory, AFolderThatLeadsOutsideTheCompanyFolderIsRefused) {
  // A company folder that is a link to another company's folder elsewhere.
  test::TempDir outside;
  const fs::path elsewhere = fs::path(NativePath(outside.Path())) / "DELTA";
  fs::create_directory(elsewhere);
  std::ofstream(elsewhere / "GECOMP.DAT") << "x";
  fs::create_directory_symlink(elsewhere, CompaniesFolder() / "DELTA");
  EXPECT_EQ(test::RaisedMessage([&] { database->DeleteCompanyDirectory(u"DELTA"); }),
            u"Directory " + Folder(u"DELTA") + u" is not legal vq company directory." + kCaller);
  EXPECT_TRUE(fs::exists(elsewhere / "GECOMP.DAT"));
  // Ids that would leave the folder are refused by the company path before anything is looked at.
  EXPECT_NE(test::RaisedMessage([&] { database->DeleteCompanyDirectory(u"../SYSTEM"); })
                .find(kCaller),
            String::npos);
  EXPECT_TRUE(fs::exists(NativePath(installation.SystemFolder())));
}

TEST_F(CompanyDirectory, TheOpenCompanysTablesAreClosedBeforeTheFolderGoes) {
  LogOn(u"BETA");
  TvqTable& company = tables::GeCompTable(*database);
  ASSERT_TRUE(company.Active());
  TvqTable& system = tables::LoggedInTable(*database);  // a file outside the folder
  ASSERT_TRUE(system.Active());
  database->DeleteCompanyDirectory(u"BETA");
  EXPECT_FALSE(fs::exists(Native(u"BETA")));
  EXPECT_FALSE(company.Active());
  EXPECT_TRUE(system.Active());
}

}  // namespace
}  // namespace brennic
