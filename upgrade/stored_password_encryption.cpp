// The string-cipher conversions of TvqPasswordCrypto.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/string_cipher.h"
#include "tables/pr/collector_tables.h"
#include "tables/system/users_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/password_crypto.h"

namespace brennic {
namespace {

// Persistent markers.
constexpr int32_t kMailPasswordsEncrypted = 28676;       // system value "VQ-CRYPTO2"
// This slot is no flag like its neighbours: it holds the password itself, so its content alone
// tells whether the conversion has run.
constexpr int32_t kCompanyEmailPassword = 16851;         // control string "EMAIL-PASSWORD"
constexpr int32_t kCollectionPasswordsEncrypted = 28711;  // "PR-COLLECTIONENITYPASSWORDSENCYPTED"

constexpr int32_t kUserIdIndex = 1;
constexpr int32_t kEntityCodeIndex = 1;

// Moves a plain password field into its cipher field and empties it; false when it was empty.
bool EncryptField(TvqTable& table, const char16_t* plainField, const char16_t* cipherField,
                  const String& key) {
  const String plain = table.vqFieldByName(plainField)->GetAsString();
  if (plain.empty()) return false;
  const String cipherText = TAESCipherDCPCrypt::EncryptToBase64(plain, key);
  TvqField& cipher = *table.vqFieldByName(cipherField);
  // The cipher text is stored and read back before the plain text is emptied, because a field may
  // keep less than it is given: 44 characters put into a field that keeps 40 no longer compare
  // equal.
  cipher.SetAsString(cipherText);
  // A cut cipher text could never be decrypted again, and the plain text goes.
  if (cipher.GetAsString() != cipherText) {
    // Leaves before the plain field is emptied and before the caller posts, so this record's plain
    // password stays on file.
    throw Exception(String(u"The field ") + cipherField + u" of " + table.TableName() +
                    u" is too short for the encrypted password.");
  }
  table.vqFieldByName(plainField)->SetAsString(String());
  return true;
}

int32_t EncryptUserMailPasswords(TvqDefaultDatabase& database, const String& key) {
  if (database.GetSystemCtrlIntNumber(kMailPasswordsEncrypted) != 0) return 0;
  const std::unique_ptr<TTableUsers> users = database.Factory<TTableUsers>();
  users->SetIndexNumber(kUserIdIndex);
  int32_t count = 0;
  for (users->First(); !users->Eof(); users->Next()) {
    // Counts each user visited, with or without a password: three users of whom one has a password
    // give 3.
    ++count;
    users->Edit();
    EncryptField(*users, u"SMTPPassword", u"EncryptedSMTPPassword", key);
    users->Post();
  }
  // Set after the last user is posted, so an exception in the loop leaves the marker unset and the
  // next call walks the users again.
  database.SetSystemCtrlIntNumber(kMailPasswordsEncrypted, 1);
  return count;
}

void EncryptCompanyEmailPassword(TvqDefaultDatabase& database, const String& key) {
  const String stored = database.GetGeCtrlString(kCompanyEmailPassword);
  // The slot serves plain and cipher text alike; without the IsCipherText test a second run would
  // encrypt the cipher text again.
  if (stored.empty() || IsCipherText(stored, key)) return;
  database.SetGeCtrlString(kCompanyEmailPassword, TAESCipherDCPCrypt::EncryptToBase64(stored, key));
}

}  // namespace

int32_t TvqPasswordCrypto::EncryptEmailPasswords() {
  TvqDefaultDatabase& database = ThreadDatabase();
  const String key = PasswordCryptKey();
  return RunInTransaction(database, [&] {
    const int32_t count = EncryptUserMailPasswords(database, key);
    EncryptCompanyEmailPassword(database, key);
    return count;
  });
}

int32_t TvqPasswordCrypto::EncryptPRCollectionEntityPasswords(TvqDefaultDatabase& database) {
  try {
    const std::unique_ptr<TTablePrCollectorEntity> entities =
        database.Factory<TTablePrCollectorEntity>();
    if (database.GetGeCtrlString(kCollectionPasswordsEncrypted) == u"true") return 0;
    const String key = PasswordCryptKey();
    entities->SetIndexNumber(kEntityCodeIndex);
    int32_t count = 0;
    for (entities->First(); !entities->Eof(); entities->Next()) {
      // An empty plain field means no password or one already moved, so a repeated walk passes
      // over it and counts just what is left.
      if (entities->vqFieldByName(u"WebServicePassword")->GetAsString().empty()) continue;
      ++count;
      entities->Edit();
      EncryptField(*entities, u"WebServicePassword", u"EncryptedPassword", key);
      entities->Post();
    }
    database.SetGeCtrlString(kCollectionPasswordsEncrypted, u"true");
    return count;
  } catch (const EStepCannotRun&) {
    // Must stand before the general handler, which would replace the exception with a plain one
    // that keeps the message but not the type.
    throw;
  } catch (const Exception& error) {
    if (IsDeviceFailure(error)) throw;  // the books' storage failed: no failure of the step's own
    throw Exception(error.Message());
  }
}

}  // namespace brennic
