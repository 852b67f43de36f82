// Password digests and the built-in administrator account. Stored digests are one SHA-256 round
// over the lower-cased password, salt, user id and system id: the existing hashes require that
// form, so it is kept as it is.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TPasswordHelper {
 public:
  // 32 lower-case hexadecimal digits: the first half of SHA-256 of a new GUID text.
  static String GeneratePasswordSalt();
  // 64 lower-case hexadecimal digits: SHA-256 of the UTF-8 bytes of password + salt + user id
  // (letters A to Z lowered, others unchanged) + system id. The password is taken as given; the
  // callers lower-case it, so passwords are case-insensitive throughout.
  static String GetHashedPasswordString(const String& inputPassword, const String& passwordSalt,
                                        const String& userId, const String& systemId);
};

// These do nothing: result is left as it was, so a caller passing a fresh result gets an empty
// text. Their callers (card data of payment authorisations, certificate import) rely on that.
void EncryptTextWithKey(const String& text, uint16_t key, String& result);
void DecryptTextWithKey(const String& text, uint16_t key, String& result);

String AdminUserId();    // "Admin"
String AdminUserName();  // "Administrator"
// The installation setting "AdminDefaultPassword" of [Secrets]: two lower-case letters. Throws
// Exception naming the setting when it is missing or not of that form.
String AdminDefaultPassword();

// MD5 of bytes taken as cp1252 text and back (the bytes themselves, as the codec is one to one),
// as 32 lower-case hexadecimal digits.
String MD5HexText(std::string_view bytes);

}  // namespace brennic
