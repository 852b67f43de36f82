#include "db/owner_name_hash.h"

#include <mutex>

#include "foundation/installation_secrets.h"
#include "foundation/password_helper.h"
#include "platform/exception.h"

namespace brennic {
namespace {

std::mutex gSaltLock;
String gSalt;

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool HasSaltForm(const String& s) {
  return s.size() == 6 && s.front() == u'_' && s.back() == u'_' && IsAsciiLetter(s[1]) &&
         IsAsciiLetter(s[2]) && IsAsciiLetter(s[3]) && IsAsciiLetter(s[4]);
}

}  // namespace

void SetFixedSalt(const String& salt) {
  // The value itself never goes into the message.
  if (!HasSaltForm(salt)) throw Exception(u"The owner-name salt setting has not the salt's form.");
  std::lock_guard<std::mutex> lock(gSaltLock);
  gSalt = salt;
}

void LoadFixedSaltSetting(const String& settingsFile) {
  SetFixedSalt(ReadSecretSetting(settingsFile, u"OwnerNameSalt"));
}

bool FixedSaltLoaded() {
  std::lock_guard<std::mutex> lock(gSaltLock);
  return !gSalt.empty();
}

String HashWithFixedSalt(const String& text) {
  String salt;
  {
    std::lock_guard<std::mutex> lock(gSaltLock);
    salt = gSalt;
  }
  if (salt.empty()) throw Exception(u"The owner-name salt is not set.");
  // The password digest with neither user id nor system id: SHA-256 of text + salt.
  return TPasswordHelper::GetHashedPasswordString(text, salt, String(), String());
}

}  // namespace brennic
