// The password reset, the hashed-password flag and the users-file rebuild over the sample
// installation's own users file; the rebuild's failures leave the live file as it was.
#include "upgrade/password_crypto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "foundation/password_helper.h"
#include "platform/filesystem.h"
#include "support/raised_message.h"
#include "support/sample/held_resource.h"
#include "tables/system/users_table.h"
#include "upgrade/repairs_fixture.h"

namespace brennic {
namespace {

constexpr int32_t kVqCrypto = 28675;

struct UserRow {
  String userId, name, hash, salt;
  bool operator==(const UserRow&) const = default;
};

class PasswordCrypto : public test::RepairsTest {
 protected:
  String LiveFolder() const { return DataDir() + u"SYSTEM/"; }
  String WorkFolder() const { return LiveFolder() + u"_DATACH_/"; }
  String TemplateFile() const { return dir.File(u"EmptyDB/System/USERS.DAT"); }

  std::vector<UserRow> Users() {
    std::vector<UserRow> rows;
    auto users = Open<TTableUsers>();
    users->SetIndexNumber(1);
    for (users->First(); !users->Eof(); users->Next()) {
      rows.push_back({users->vqFieldByName(u"UserId")->GetAsString(),
                      users->vqFieldByName(u"Name")->GetAsString(),
                      users->vqFieldByName(u"HashedPassword")->GetAsString(),
                      users->vqFieldByName(u"HashedPasswordSalt")->GetAsString()});
    }
    return rows;
  }
  // Users with hashes of their own, so that a rebuild that loses a field shows.
  std::vector<UserRow> HashedUsers() {
    TvqPasswordCrypto::HashUserPasswords(*database);
    database->CloseDataSets(false);
    return Users();
  }
  void Rebuild() {
    database->CloseDataSets(false);
    TvqPasswordCrypto::HashAndEncryptPasswordsOnNewUserTable(*database);
  }
  bool WorkFolderHasUsersFile() {
    return !ListDirectory(WorkFolder(), u"USERS.*", EntryKind::Files).empty();
  }
};

TEST_F(PasswordCrypto, ResetGivesAKnownUserANewHashedPasswordAndAnUnknownOneNothing) {
  const std::vector<UserRow> before = HashedUsers();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(TvqPasswordCrypto::ResetUserPassword(*database, u"NOBODY"), u"");
  EXPECT_EQ(Users(), before);

  const String password = TvqPasswordCrypto::ResetUserPassword(*database, u"Admin");
  ASSERT_EQ(password.size(), 8u);
  for (char16_t c : password) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
  auto users = Open<TTableUsers>();
  users->SetIndexNumber(1);
  ASSERT_TRUE(users->Findkey({Variant::Str(u"Admin")}));
  const String salt = users->vqFieldByName(u"HashedPasswordSalt")->GetAsString();
  EXPECT_NE(salt, before[0].salt);
  EXPECT_EQ(users->vqFieldByName(u"HashedPassword")->GetAsString(),
            TPasswordHelper::GetHashedPasswordString(password, salt, u"Admin",
                                                     database->GetVqSystemId()));
  // The plain column gets a filler, never the password.
  const String filler = users->vqFieldByName(u"Password")->GetAsString();
  EXPECT_EQ(filler.size(), 8u);
  EXPECT_NE(filler, password);
}

TEST_F(PasswordCrypto, HashedPasswordsAreUsedOnceTheMarkerIsAboveZero) {
  const std::pair<int32_t, bool> cases[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& [marker, expected] : cases) {
    database->SetSystemCtrlIntNumber(kVqCrypto, marker);
    EXPECT_EQ(MustUseHashedPassword(), expected) << marker;
  }
  // Unreadable control values count as no hashing.
  database->CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(LiveFolder() + u"CTRLVALU.DAT"));
  ASSERT_ANY_THROW(database->GetSystemCtrlIntNumber(kVqCrypto));
  EXPECT_FALSE(MustUseHashedPassword());
}

TEST_F(PasswordCrypto, RebuildKeepsEveryUserAndReplacesTheLiveFilesOnce) {
  const std::vector<UserRow> before = HashedUsers();
  {
    std::ofstream stale(NativePath(LiveFolder() + u"USERS.OLD"));
    stale << "left by an old release";
  }
  Rebuild();
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kVqCrypto), 2);
  EXPECT_EQ(Users(), before);
  EXPECT_FALSE(WorkFolderHasUsersFile());
  EXPECT_FALSE(FileExists(LiveFolder() + u"USERS.OLD"));

  // Done already: not even a missing template is looked at.
  ASSERT_TRUE(DeleteFileAt(TemplateFile()));
  EXPECT_NO_THROW(Rebuild());
  EXPECT_EQ(Users(), before);
}

TEST_F(PasswordCrypto, AFailedRebuildLeavesTheLiveUsersFileAndTheMarkerAsTheyWere) {
  const std::vector<UserRow> before = HashedUsers();
  // A template the record manager cannot open: the copy fails.
  {
    std::ofstream bad(NativePath(TemplateFile()), std::ios::trunc);
    bad << "not a table";
  }
  const String copyError = test::RaisedMessage([&] { Rebuild(); });
  EXPECT_TRUE(copyError.starts_with(u"[Sync] ")) << ToUtf8(copyError);
  EXPECT_EQ(Users(), before);
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kVqCrypto), 1);
  EXPECT_FALSE(WorkFolderHasUsersFile());
}

TEST_F(PasswordCrypto, ALiveFileOpenElsewhereIsNotReplacedAndTheCopyIsRemoved) {
  const std::vector<UserRow> before = HashedUsers();
  database->CloseDataSets(false);
  {
    test::HeldResource held = test::HoldOpenFile(LiveFolder() + u"USERS.DAT");
    const String error = test::RaisedMessage([&] { Rebuild(); });
    EXPECT_NE(error.find(u"is open in other process"), String::npos) << ToUtf8(error);
  }
  EXPECT_EQ(Users(), before);
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kVqCrypto), 1);
  EXPECT_FALSE(WorkFolderHasUsersFile());
  // With the file free again the next run succeeds.
  Rebuild();
  EXPECT_EQ(Users(), before);
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kVqCrypto), 2);
}

TEST_F(PasswordCrypto, ACopyLeftInTheWorkFolderIsRefusedAndKept) {
  const std::vector<UserRow> before = HashedUsers();
  ASSERT_TRUE(ForceDirectories(WorkFolder()));
  ASSERT_TRUE(CopyFileAt(TemplateFile(), WorkFolder() + u"USERS.DAT", true));
  EXPECT_NE(test::RaisedMessage([&] { Rebuild(); }), test::kNothingRaised);
  EXPECT_TRUE(FileExists(WorkFolder() + u"USERS.DAT"));
  EXPECT_EQ(Users(), before);
  EXPECT_EQ(database->GetSystemCtrlIntNumber(kVqCrypto), 1);
}

}  // namespace
}  // namespace brennic
