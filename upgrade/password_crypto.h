// The one-time conversion of the installation's stored user passwords into salted hashes.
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
};

}  // namespace brennic
