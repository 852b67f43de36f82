// Owner names of files (Set Owner 29, Clear Owner 30, and the check at Open).
//
// A file without an owner opens with any name (or none). A file with an owner opens only with
// the exact name, of at most kOwnerNameMax characters; modes 1 and 3 also open without a name,
// read-only. Set Owner on an owned file answers 50. The name is never stored: the meta row keeps
// a PBKDF2-HMAC-SHA256 hash of it with a random salt of the file, and the mode. The modes that
// ask for encrypted data (2, 3) are recorded as given; the data is not encrypted. Neither runs
// inside a transaction (41).
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/operations.h"
#include "engine/write_unit.h"

namespace brennic::engine {
namespace {

constexpr size_t kOwnerNameMax = 24;
constexpr int kOwnerModeMax = 3;
// PERSISTENT: the hash of every owned file depends on these.
constexpr int kHashIterations = 20000;
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;

// The name in a buffer of length bytes: up to its zero, or all of it.
std::string NameOf(const uint8_t* p, uint32_t length) {
  if (!p) return {};
  size_t n = 0;
  while (n < length && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

std::array<uint8_t, kHashSize> Hash(const std::string& name, const uint8_t* salt, size_t saltSize) {
  std::array<uint8_t, kHashSize> out{};
  if (PKCS5_PBKDF2_HMAC(name.data(), static_cast<int>(name.size()), salt,
                        static_cast<int>(saltSize), kHashIterations, EVP_sha256(),
                        static_cast<int>(out.size()), out.data()) != 1) {
    Fail(kStatusIoError);
  }
  return out;
}

bool ModeAllowsReading(int mode) { return mode == 1 || mode == 3; }

}  // namespace

int16_t CheckOwnerAtOpen(FileConnection& f, const uint8_t* name, uint32_t length, bool& readOnly) {
  Statement s(f, Sql::kOwner);
  if (!s.Step()) return kStatusNotAnEngineFile;
  if (!s.Blob(0)) return kStatusSuccess;
  const std::string given = NameOf(name, length);
  if (given.empty() && ModeAllowsReading(static_cast<int>(s.Int(2)))) {
    readOnly = true;
    return kStatusSuccess;
  }
  if (given.empty() || given.size() > kOwnerNameMax || s.Size(0) != kHashSize) {
    return kStatusInvalidOwner;
  }
  const auto hash = Hash(given, s.Blob(1), s.Size(1));
  return CRYPTO_memcmp(hash.data(), s.Blob(0), kHashSize) == 0 ? kStatusSuccess
                                                               : kStatusInvalidOwner;
}

// Data and key buffer both carry the name; the key number is the mode.
int16_t OpSetOwner(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  // The redo log of a transaction carries records, not definitions.
  if (f.InUserTransaction()) return kStatusOperationNotAllowed;
  const std::string name = NameOf(c.data, *c.dataLength);
  const std::string again = NameOf(c.key, c.keyLength);
  if (c.keyNumber < 0 || c.keyNumber > kOwnerModeMax) return kStatusInvalidOwner;
  if (name.empty() || name.size() > kOwnerNameMax || name != again) return kStatusInvalidOwner;
  {
    Statement s(f, Sql::kOwner);
    if (s.Step() && s.Blob(0)) return kStatusOwnerAlreadySet;
  }
  std::array<uint8_t, kSaltSize> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return kStatusIoError;
  const auto hash = Hash(name, salt.data(), salt.size());
  WriteUnit(f, [&] {
    Statement s(f, Sql::kSetOwner);
    s.Bind(1, hash.data(), hash.size());
    s.Bind(2, salt.data(), salt.size());
    s.Bind(3, static_cast<int64_t>(c.keyNumber));
    s.Run();
  });
  f.ReloadMeta();
  return kStatusSuccess;
}

int16_t OpClearOwner(Handle& h, Call& c) {
  (void)c;
  FileConnection& f = *h.file;
  if (f.InUserTransaction()) return kStatusOperationNotAllowed;
  {
    Statement s(f, Sql::kOwner);
    if (!s.Step() || !s.Blob(0)) return kStatusSuccess;
  }
  WriteUnit(f, [&] {
    Statement s(f, Sql::kSetOwner);
    s.Bind(3, int64_t{0});  // hash and salt stay unbound: NULL
    s.Run();
  });
  f.ReloadMeta();
  return kStatusSuccess;
}

}  // namespace brennic::engine
