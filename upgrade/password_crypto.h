// The one-time conversions of the installation's stored passwords: user passwords become salted
// hashes, and plain texts that must stay readable become cipher text of the string cipher. Each
// runs once; its marker says it is done.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;

class TvqPasswordCrypto {
 public:
  // While system control value 28675 ("VQ-CRYPTO") is 0: in one transaction, every user of the
  // installation's users file gets a new salt, the salted hash of its lower-cased password and a
  // random filler in the plain Password field, and the value becomes 1. Returns the number of
  // users converted (0 when already done). On any error everything is rolled back and raised.
  static int32_t HashUserPasswords(TvqDefaultDatabase& database);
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
};

}  // namespace brennic
