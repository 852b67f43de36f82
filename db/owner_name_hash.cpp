#include "db/owner_name_hash.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <mutex>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"

namespace brennic {
namespace {

std::mutex gSaltLock;
String gSalt;

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool HasSaltForm(const String& s) {
  return s.size() == 6 && s.front() == u'_' && s.back() == u'_' && IsAsciiLetter(s[1]) &&
         IsAsciiLetter(s[2]) && IsAsciiLetter(s[3]) && IsAsciiLetter(s[4]);
}

String HexOf(const unsigned char* bytes, unsigned length) {
  static const char16_t kDigits[] = u"0123456789abcdef";
  String out;
  for (unsigned i = 0; i < length; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

void SetFixedSalt(const String& salt) {
  // The value itself never goes into the message.
  if (!HasSaltForm(salt)) throw Exception(u"The owner-name salt setting has not the salt's form.");
  std::lock_guard<std::mutex> lock(gSaltLock);
  gSalt = salt;
}

void LoadFixedSaltSetting(const String& settingsFile) {
  struct stat info {};
  if (stat(NativePath(settingsFile).c_str(), &info) != 0) {
    throw Exception(u"Settings file " + settingsFile + u" not found.");
  }
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    throw Exception(u"Settings file " + settingsFile +
                    u" may be read by others; only its owner may read it.");
  }
  SetFixedSalt(IniFile(settingsFile).ReadString(u"Secrets", u"OwnerNameSalt", String()));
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
  const std::string input = ToUtf8(text + salt);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw Exception(u"SHA-256 failed.");
  }
  return HexOf(digest, length);
}

}  // namespace brennic
