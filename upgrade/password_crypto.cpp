#include "upgrade/password_crypto.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/password_helper.h"
#include "foundation/random_texts.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

constexpr int32_t kVqCrypto = 28675;  // system control value "VQ-CRYPTO"
constexpr int32_t kPasswordsHashed = 1;
constexpr int32_t kUserIdIndex = 1;
constexpr size_t kResetPasswordLength = 8;

// Closes the table however the conversion ends.
struct TCloseOnExit {
  TvqTable& table;
  ~TCloseOnExit() {
    try {
      table.Close();
    } catch (...) {
      // Closing cannot undo anything; the conversion's outcome stands.
    }
  }
};

}  // namespace

int32_t TvqPasswordCrypto::HashUserPasswords(TvqDefaultDatabase& database) {
  if (database.GetSystemCtrlIntNumber(kVqCrypto) > 0) return 0;
  TvqTable users;
  users.SetTableName(u"USERS.DAT");
  users.SetDirectory(IncludeTrailingPathDelimiter(database.Directory()) + u"System" + PathDelim);
  users.UseCompany = false;
  users.SetDatapath(u"SYSTEM");
  users.SetTableID(IDTABLEUSERS);
  users.SetCountryDependent(false);
  users.SetDatabase(&database);
  TCloseOnExit closer{users};
  const String systemId = database.GetVqSystemId();
  return RunInTransaction(database, [&] {
    int32_t count = 0;
    users.Open();
    users.SetIndexNumber(kUserIdIndex);
    for (users.First(); !users.Eof(); users.Next()) {
      ++count;
      users.Edit();
      const String salt = TPasswordHelper::GeneratePasswordSalt();
      const String password = LowerCase(users.vqFieldByName(u"Password")->GetAsString());
      const String userId = users.vqFieldByName(u"UserId")->GetAsString();
      users.vqFieldByName(u"Password")->SetAsString(NewGuidText().substr(0, 10));
      users.vqFieldByName(u"HashedPassword")
          ->SetAsString(TPasswordHelper::GetHashedPasswordString(password, salt, userId, systemId));
      users.vqFieldByName(u"HashedPasswordSalt")->SetAsString(salt);
      users.Post();
    }
    database.SetSystemCtrlIntNumber(kVqCrypto, kPasswordsHashed);
    return count;
  });
}

String TvqPasswordCrypto::ResetUserPassword(TvqDefaultDatabase& database, const String& userId) {
  const std::unique_ptr<TTableUsers> users = database.Factory<TTableUsers>();
  users->SetIndexNumber(kUserIdIndex);
  if (!users->Findkey({Variant::Str(userId)})) return String();
  const String salt = TPasswordHelper::GeneratePasswordSalt();
  const String password = LowerCase(NewGuidText().substr(0, kResetPasswordLength));
  users->Edit();
  users->vqFieldByName(u"HashedPassword")
      ->SetAsString(TPasswordHelper::GetHashedPasswordString(
          password, salt, users->vqFieldByName(u"UserId")->GetAsString(),
          database.GetVqSystemId()));
  users->vqFieldByName(u"HashedPasswordSalt")->SetAsString(salt);
  users->vqFieldByName(u"Password")->SetAsString(NewGuidText().substr(0, kResetPasswordLength));
  users->Post();
  return password;
}

bool MustUseHashedPassword() {
  try {
    return ThreadDatabase().GetSystemCtrlIntNumber(kVqCrypto) > 0;
  } catch (...) {
    return false;
  }
}

}  // namespace brennic
