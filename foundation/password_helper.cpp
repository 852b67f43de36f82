#include "foundation/password_helper.h"

#include "foundation/digests.h"
#include "foundation/installation_secrets.h"
#include "foundation/random_texts.h"
#include "platform/exception.h"
#include "platform/string_functions.h"

namespace brennic {

String TPasswordHelper::GeneratePasswordSalt() {
  return Sha256Hex(ToUtf8(NewGuidText())).substr(0, 32);
}

String TPasswordHelper::GetHashedPasswordString(const String& inputPassword,
                                                const String& passwordSalt, const String& userId,
                                                const String& systemId) {
  return Sha256Hex(ToUtf8(inputPassword + passwordSalt + LowerCase(userId) + systemId));
}

void EncryptTextWithKey(const String&, uint16_t, String&) {}

void DecryptTextWithKey(const String&, uint16_t, String&) {}

String AdminUserId() { return u"Admin"; }

String AdminUserName() { return u"Administrator"; }

String AdminDefaultPassword() {
  const String password = InstallationSecret(kAdminDefaultPasswordSetting);
  const bool valid = password.size() == 2 && password[0] >= u'a' && password[0] <= u'z' &&
                     password[1] >= u'a' && password[1] <= u'z';
  if (!valid) {
    throw Exception(u"The installation setting " + String(kAdminDefaultPasswordSetting) +
                    u" must be two lower-case letters.");
  }
  return password;
}

String MD5HexText(std::string_view bytes) { return Md5Hex(ToAnsi(FromAnsi(bytes))); }

}  // namespace brennic
