// The installation's batches over the sample installation: the users' passwords hashed and the
// users file rebuilt, the course links, the standard menu stored, and a second run.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/password_helper.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"
#include "tables/system/action_tables.h"
#include "tables/system/record_definition_tables.h"
#include "tables/system/users_table.h"
#include "upgrade/repairs_fixture.h"
#include "upgrade/run_notices.h"

namespace brennic {
namespace {

constexpr int32_t kVqCrypto = 28675;

// Runs that are expected to throw call RunSystemUpgrades directly: an exception would pass the
// line that ends the capture, and Google Test allows only one capture of a stream at a time.
class SystemUpgrades : public test::RepairsTest {
 protected:
  String RunCapturingStderr() {
    testing::internal::CaptureStderr();
    RunSystemUpgrades(Settings());
    return FromUtf8(testing::internal::GetCapturedStderr());
  }
};

TEST_F(SystemUpgrades, AFreshInstallationHashesItsUsersAndAddsTheCourseLinksInOneRun) {
  const String stderrText = RunCapturingStderr();
  // The counter stands at 6 once the last batch has succeeded. Tests below set it to 2 or 4 to
  // make a run start at a later batch.
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kRepairCounterId), 6);
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kVqCrypto), 1);

  auto users = Open<TTableUsers>();
  // Findkey searches the selected index, so index 1 has to be chosen before the user is looked up.
  users->SetIndexNumber(1);
  ASSERT_TRUE(users->Findkey({Variant::Str(u"Admin")}));
  // The salt is read back from the row because the expected hash is computed from it. A hash made
  // with another salt, user or system id would not match.
  const String salt = users->vqFieldByName(u"HashedPasswordSalt")->GetAsString();
  EXPECT_EQ(salt.size(), 32u);
  // The password of the sample is "sample-admin"; it is hashed lower-cased and then gone.
  EXPECT_EQ(users->vqFieldByName(u"HashedPassword")->GetAsString(),
            TPasswordHelper::GetHashedPasswordString(u"sample-admin", salt, u"Admin",
                                                     database->GetVqSystemId()));
  // The old field is not emptied: it ends with ten characters, while the sample password has
  // twelve.
  EXPECT_NE(users->vqFieldByName(u"Password")->GetAsString(), u"sample-admin");
  EXPECT_EQ(users->vqFieldByName(u"Password")->GetAsString().size(), 10u);
  // A field that the hashing does not concern must come through the rebuild of the users file
  // unchanged.
  EXPECT_EQ(users->vqFieldByName(u"Name")->GetAsString(), u"Kerfisstjori");

  auto websites = Open<TTableWebsites>();
  EXPECT_EQ(Values(*websites, u"URL"),
            (std::vector<String>{
                u"https://one.example/p/grunnnamskeid", u"https://one.example/p/fjarhagsbokhald",
                u"https://one.example/p/gjaldmidlar", u"https://one.example/p/launabokhald",
                u"https://one.example/p/verkbokhald", u"https://two.example/p/skuldunautar",
                u"https://two.example/p/birgdakerfi"}));
  // The description keeps its Icelandic letter, while the address of the same link is spelled with
  // plain letters.
  EXPECT_EQ(Values(*websites, u"MenuDescription")[6], u"Birgðakerfi");
  EXPECT_EQ(Values(*websites, u"Distributor"), std::vector<String>(7, u"006"));
  // The standard menu is the installation's "vqMain" template.
  EXPECT_EQ(stderrText.find(u"menu"), String::npos);
  auto heads = Open<TTableActionTemplate>();
  ASSERT_EQ(heads->GetRecordCount(), 1);
  heads->First();
  EXPECT_EQ(heads->vqFieldByName(u"MenuId")->GetAsString(), u"vqMain");
  EXPECT_EQ(Open<TTableActionTemplateLink>()->GetRecordCount(), 2084);
  EXPECT_FALSE(FileExists(DataDir() + u"SYSTEM/USERS.DAT.$$$"));
}

// The row inserted first has the country, distributor and display order of a link that the batch
// writes. The batch must find it and replace its address, which leaves seven rows and not eight.
TEST_F(SystemUpgrades, AnExistingCourseLinkOfTheSameOrderIsUpdatedNotDuplicated) {
  {
    auto websites = Open<TTableWebsites>();
    websites->Insert();
    websites->vqFieldByName(u"CountryCode")->SetAsString(u"IS");
    websites->vqFieldByName(u"Distributor")->SetAsString(u"006");
    websites->vqFieldByName(u"DisplayOrder")->SetAsString(u"3");
    websites->vqFieldByName(u"URL")->SetAsString(u"http://old.example/");
    // The batch writes no hint of its own here, so a kept hint shows that the row was updated and
    // not deleted and inserted again.
    websites->vqFieldByName(u"HintText")->SetAsString(u"hint kept");
    websites->Post();
  }
  RunCapturingStderr();
  auto websites = Open<TTableWebsites>();
  EXPECT_EQ(Values(*websites, u"URL", u"DisplayOrder", u"3"),
            std::vector<String>{u"https://one.example/p/launabokhald"});
  EXPECT_EQ(Values(*websites, u"HintText", u"DisplayOrder", u"3"),
            std::vector<String>{u"hint kept"});
  EXPECT_EQ(Values(*websites, u"URL").size(), 7u);
}

// Values that a repeated batch would disturb are noted or changed between the two runs, then
// compared after the second.
TEST_F(SystemUpgrades, ASecondRunChangesNothing) {
  RunCapturingStderr();
  String hash;
  {
    auto users = Open<TTableUsers>();
    users->SetIndexNumber(1);
    ASSERT_TRUE(users->Findkey({Variant::Str(u"Admin")}));
    // The Password field no longer holds the original text after the first run, so hashing it once
    // more would give another hash.
    hash = users->vqFieldByName(u"HashedPassword")->GetAsString();
    auto websites = Open<TTableWebsites>();
    websites->First();
    websites->Edit();
    // A course batch that ran again would put its own address back, as it does with the existing
    // row in the test above.
    websites->vqFieldByName(u"URL")->SetAsString(u"https://changed.example/");
    websites->Post();
  }
  // The record id is compared as well as the count, since one head replaced by another would still
  // count as one.
  const int32_t menuHead = [&] {
    auto heads = Open<TTableActionTemplate>();
    heads->First();
    return heads->RecordId()->GetAsInteger();
  }();
  RunCapturingStderr();
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kRepairCounterId), 6);
  {
    auto heads = Open<TTableActionTemplate>();
    ASSERT_EQ(heads->GetRecordCount(), 1);
    heads->First();
    EXPECT_EQ(heads->RecordId()->GetAsInteger(), menuHead);
  }
  auto users = Open<TTableUsers>();
  users->SetIndexNumber(1);
  ASSERT_TRUE(users->Findkey({Variant::Str(u"Admin")}));
  EXPECT_EQ(users->vqFieldByName(u"HashedPassword")->GetAsString(), hash);
  auto websites = Open<TTableWebsites>();
  EXPECT_EQ(Values(*websites, u"URL")[0], u"https://changed.example/");
}

TEST_F(SystemUpgrades, AFailingMenuBatchStoresNoTemplateAndKeepsItsCounter) {
  // Counter 4 lets the run begin at the menu batch. The tables are closed before the file is
  // deleted, so that the run has to open it anew and meets its absence.
  database->SetSystemCtrlIntNumber(kRepairCounterId, 4);
  database->CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(DataDir() + u"SYSTEM/ACTELINK.DAT"));
  EXPECT_ANY_THROW(RunSystemUpgrades(Settings()));
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kRepairCounterId), 4);
  // The files of these two tables are still there, so their zero rows show that nothing was stored
  // before the failure or that it was taken back.
  EXPECT_EQ(Open<TTableActionTemplate>()->GetRecordCount(), 0);
  EXPECT_EQ(Open<TTableActions>()->GetRecordCount(), 0);
}

TEST_F(SystemUpgrades, AFailingCourseBatchRollsBackAndKeepsItsCounter) {
  // Counter 2 makes the course batch the next one, and its table is the one deleted. A counter
  // that stays at 2 lets a later run try the batch again.
  database->SetSystemCtrlIntNumber(kRepairCounterId, 2);
  database->CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(DataDir() + u"SYSTEM/WEBSITES.DAT"));
  EXPECT_ANY_THROW(RunSystemUpgrades(Settings()));
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kRepairCounterId), 2);
}

TEST(CourseHosts, ComeFromTheIniFileOnly) {
  test::TempDir dir;
  const String ini = dir.File(u"vq.ini");
  // The file does not exist yet at this first read; missing settings come back as empty texts and
  // not as an error.
  EXPECT_EQ(ReadRepairSettings(ini, u"/m/").CourseHosts[1], u"");
  IniFile(ini).WriteString(u"COURSEHOSTS", u"Host2", u"local.example");
  const TRepairSettings settings = ReadRepairSettings(ini, u"/m/");
  EXPECT_EQ(settings.CourseHosts[0], u"");
  // The keys in the file count from 1 and the array from 0, so Host2 lands in CourseHosts[1].
  EXPECT_EQ(settings.CourseHosts[1], u"local.example");
  EXPECT_EQ(settings.MenuPath, u"/m/");
}

// Without both hosts the batch writes no link and keeps its counter for a run that has them, and
// says so once however many companies the run visits.
TEST_F(SystemUpgrades, WithoutCourseHostsTheBatchWaitsAndSaysSoOnce) {
  StartRunNotices();
  database->SetSystemCtrlIntNumber(kRepairCounterId, 2);
  // Two settings, no host and only the first, are run twice each. All four runs must leave the
  // counter at 2, yet they give one notice together.
  for (const TRepairSettings& hosts : {TRepairSettings{}, [] {
                                         TRepairSettings one;
                                         one.CourseHosts[0] = u"one.example";
                                         return one;
                                       }()}) {
    RunSystemUpgrades(hosts);
    RunSystemUpgrades(hosts);
    EXPECT_EQ(database->GetSystemCtrlIntNumber(kRepairCounterId), 2);
    EXPECT_TRUE(Values(*Open<TTableWebsites>(), u"URL").empty());
  }
  const std::vector<String> notices = TakeRunNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(u"[COURSEHOSTS]"), String::npos);
  // The same installation then gets both hosts, and the waiting batch and those after it complete
  // in one run, from 2 to 6.
  RunSystemUpgrades(Settings());
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kRepairCounterId), 6);
  EXPECT_EQ(Values(*Open<TTableWebsites>(), u"URL").size(), 7u);
}

}  // namespace
}  // namespace brennic
