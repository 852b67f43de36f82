// The one-time conversions of the installation's stored passwords: user passwords become salted
// hashes, and plain texts that must stay readable become cipher text of the string cipher. Each
// runs once; its marker says it is done.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

class TvqPasswordCrypto {
 public:
  // While system control value 28675 ("VQ-CRYPTO") is 0: in one transaction, every user of the
  // installation's users file gets a new salt, the salted hash of its lower-cased password and a
  // random filler in the plain Password field, and the value becomes 1. Returns the number of
  // users converted (0 when already done). On any error everything is rolled back and raised.
  static int32_t HashUserPasswords(TvqDefaultDatabase& database);
  // The user's new password, 8 lower-case hexadecimal digits, with its salted hash stored and a
  // random filler in the plain Password field; empty (and nothing changed) for an unknown user.
  // No transaction: the one post is the change.
  static String ResetUserPassword(TvqDefaultDatabase& database, const String& userId);
  // On the calling thread's database, in one transaction. While system control value 28676
  // ("VQ-CRYPTO2") is 0: every user's outgoing-mail password moves into its cipher field (an
  // empty one is posted unchanged) and the value becomes 1. Then the company's e-mail password
  // (control string 16851) is encrypted unless it already is cipher text. Returns the users
  // visited (0 when already done). On any error everything is rolled back and raised.
  static int32_t EncryptEmailPasswords();
  // Unless control string 28711 is "true": every collection agency with a plain web-service
  // password gets it encrypted and emptied, posted one by one, and 28711 becomes "true".
  // Returns the agencies converted. Errors are raised as plain errors with the same text; the
  // agencies posted before one stay converted, and a repeated run skips them.
  static int32_t EncryptPRCollectionEntityPasswords(TvqDefaultDatabase& database);
  // While system control value 28675 of the calling thread's database is below 2: the users file
  // is rebuilt from the database's empty template with every record, and the value becomes 2.
  // The new file is made in the "_DATACH_" folder beside the live one and renamed over it only
  // when it is complete and released, so the live file is never without its users; on failure
  // the unfinished copy is removed and the live file stays as it was. Errors of the record copy
  // are raised as "[Sync] " + message. Always returns 0.
  static int32_t HashAndEncryptPasswordsOnNewUserTable(TvqDefaultDatabase& database);
};

// True while system control value 28675 of the calling thread's database is above 0, so
// passwords are checked against their hashes; false when it cannot be read. It lives here, not
// with the digests, because it reads the company database.
bool MustUseHashedPassword();

}  // namespace brennic
