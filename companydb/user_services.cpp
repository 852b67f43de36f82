// Creating users of the installation and changing their passwords, with salted password hashes.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/password_helper.h"
#include "foundation/random_texts.h"

namespace brennic {
namespace {

constexpr int32_t kVqSystemId = 25963;  // system control string "ZORERARUVQINSTANCEID"
constexpr int32_t kVqCrypto = 28675;    // system control value "VQ-CRYPTO"
constexpr int32_t kPasswordsHashedAndUsersRebuilt = 2;

}  // namespace

String TvqDefaultDatabase::GetVqSystemId() { return GetSystemCtrlString(kVqSystemId); }

// Salt and hash are made before the Insert, so an error there leaves no open row. The hash is
// built from the password, the salt, the user id and the system id; the password checks below must
// pass the same four, and a changed user id or system id makes the stored hash stop matching.
void TvqDefaultDatabase::CreateUser(const String& userId, const String& password,
                                    const String& name, const String& menu, bool hasAdminRights) {
  const String salt = TPasswordHelper::GeneratePasswordSalt();
  const String hash =
      TPasswordHelper::GetHashedPasswordString(password, salt, userId, GetVqSystemId());
  TvqTable& users = tables::UsersTable(*this);
  users.Insert();
  try {
    users.vqFieldByName(u"UserId")->SetAsString(userId);
    users.vqFieldByName(u"Name")->SetAsString(name);
    users.vqFieldByName(u"HasAdminRights")->SetAsBoolean(hasAdminRights);
    users.vqFieldByName(u"HashedPassword")->SetAsString(hash);
    users.vqFieldByName(u"HashedPasswordSalt")->SetAsString(salt);
    // The plain column never holds the password.
    users.vqFieldByName(u"Password")->SetAsString(NewGuidText().substr(0, 10));
    users.vqFieldByName(u"SystemMenuId")->SetAsString(menu);
    users.vqFieldByName(u"ShowWelcomeScreen")->SetAsBoolean(false);
    users.Post();
  } catch (...) {
    users.Cancel();
    throw;
  }
  // Set after the Post, so a failed creation leaves the control value as it was.
  SetSystemCtrlIntNumber(kVqCrypto, kPasswordsHashedAndUsersRebuilt);
}

// False covers three cases the caller can't tell apart: no connection, no such user, and an old
// password that does not match. The row is not edited in any of them.
bool TvqDefaultDatabase::ChangePasswordOnUser(const String& userId, const String& oldPassWord,
                                              const String& newPassWord) {
  if (!Connected() || !SeekUserById(userId)) return false;
  TvqTable& users = tables::UsersTable(*this);
  const String systemId = ThreadDatabase().GetVqSystemId();
  // The old password is hashed with the salt stored in the row; with a new salt the result could
  // not equal the stored hash.
  const String oldHash = TPasswordHelper::GetHashedPasswordString(
      oldPassWord, users.vqFieldByName(u"HashedPasswordSalt")->GetAsString(), userId, systemId);
  if (CompareTextIcelandic(oldHash, users.vqFieldByName(u"HashedPassword")->GetAsString()) != 0) {
    return false;
  }
  // Each change gets its own salt, so setting the same password again still gives a different
  // hash.
  const String salt = TPasswordHelper::GeneratePasswordSalt();
  const String newHash =
      TPasswordHelper::GetHashedPasswordString(newPassWord, salt, userId, systemId);
  users.Edit();
  users.vqFieldByName(u"Password")->SetAsString(String());
  // Hash and salt belong together and go out in the same Post; either one without the other would
  // make the new password fail the next check.
  users.vqFieldByName(u"HashedPassword")->SetAsString(newHash);
  users.vqFieldByName(u"HashedPasswordSalt")->SetAsString(salt);
  users.Post();
  return true;
}

bool TvqDefaultDatabase::isAdmin(const String& userId) { return UserIsAdmin(userId); }

// Checks against the administrator's row, which moves the shared Users table away from the
// logged-on user. Both ways out therefore call GetUser with an empty id to move it back, since the
// flag setters edit the current row. Without an administrator row the answer is false.
bool TvqDefaultDatabase::isAdminPassword(const String& password) {
  bool matches = false;
  try {
    if (GetUser(AdminUserId())) {
      const TvqTable& users = tables::UsersTable(*this);
      // The user id comes from the row, so the hash is built with the id as it is stored.
      const String hash = TPasswordHelper::GetHashedPasswordString(
          password, users.vqFieldByName(u"HashedPasswordSalt")->GetAsString(),
          users.vqFieldByName(u"UserId")->GetAsString(), GetVqSystemId());
      const String stored = users.vqFieldByName(u"HashedPassword")->GetAsString();
      matches = CompareTextIcelandic(hash, stored) == 0;
    }
  } catch (...) {
    GetUser(String());
    throw;
  }
  // The answer is already in matches, so moving the table can't affect it.
  GetUser(String());
  return matches;
}

}  // namespace brennic
