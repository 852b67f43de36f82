// The string cipher of stored passwords: AES-256-CBC under the installation's passphrase and
// vector (installation secrets), the text taken in cp1252, the result Base64 in lines of 76.
#pragma once

#include "platform/text.h"

namespace brennic {

// The passphrase setting: exactly 32 ASCII characters. Throws Exception naming the setting when
// it is missing or not of that form.
String PasswordCryptKey();

// The key text must be 32 cp1252 characters; the vector is the installation's. PKCS #7 padding,
// or zero padding with the flag.
String AESEncryptToBase64(const String& text, const String& key, bool zeroPadding);
// Throws on text that is not strict Base64 of whole blocks and, with PKCS #7, on invalid padding.
String AESDecryptFromBase64(const String& base64, const String& key, bool zeroPadding);

// True when text is strict Base64 of a non-empty multiple of 16 bytes that decrypts under key to
// valid PKCS #7 padding. Stored passwords that fail this are plain text.
bool IsCipherText(const String& text, const String& key);

class TAESCipherDCPCrypt {
 public:
  static String EncryptToBase64(const String& input, const String& key);
  static String DecryptFromBase64(const String& input, const String& key);
  // Zero padding: equal texts give equal cipher texts, and the empty text gives an empty one.
  static String EncryptToBase64Deterministic(const String& input, const String& key);
  // Characters up to U+0020 are trimmed at both ends, which removes the zero padding.
  static String DecryptFromBase64Deterministic(const String& input, const String& key);
};

}  // namespace brennic
