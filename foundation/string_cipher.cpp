/*
 * Encrypts texts to Base64 and back with AES-256 in CBC mode, and tells cipher text from plain
 * text. Text passes through cp1252 bytes in both directions. The key comes from the caller,
 * normally by way of PasswordCryptKey, while the vector is read from the installation secrets for
 * each operation. Both sides must use the same key, vector and padding choice.
 */
#include "foundation/string_cipher.h"

#include "foundation/aes_enc_dec.h"
#include "foundation/base64.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr int kKeySizeBits = 256;

// Blanks and control characters are refused too. As the accepted characters are ASCII, each
// becomes one byte, so the length in characters is also the length in bytes.
bool IsAsciiOfLength(const String& text, size_t length) {
  if (text.size() != length) return false;
  for (char16_t c : text) {
    if (c <= u' ' || c > u'~') return false;
  }
  return true;
}

TCipherBytes BytesOf(std::string_view text) { return TCipherBytes(text.begin(), text.end()); }

TCipherBytes KeyBytes(const String& key) {
  const AnsiStr bytes = ToAnsi(key);
  // The length is tested after conversion because the cipher needs exactly 256 / 8 = 32 bytes.
  if (bytes.size() != kKeySizeBits / 8) throw Exception(u"The cipher key must be 32 characters.");
  return BytesOf(bytes);
}

TCipherBytes VectorBytes() {
  const String vector = InstallationSecret(kStringCipherIVSetting);
  // CBC needs a vector of one AES block, 16 bytes.
  if (!IsAsciiOfLength(vector, 16)) {
    throw Exception(u"The installation setting " + String(kStringCipherIVSetting) +
                    u" must be 16 ASCII characters.");
  }
  return BytesOf(ToAnsi(vector));
}

}  // namespace

String PasswordCryptKey() {
  const String key = InstallationSecret(kStringCipherKeySetting);
  if (!IsAsciiOfLength(key, 32)) {
    throw Exception(u"The installation setting " + String(kStringCipherKeySetting) +
                    u" must be 32 ASCII characters.");
  }
  return key;
}

String AESEncryptToBase64(const String& text, const String& key, bool zeroPadding) {
  // PKCS #7 always adds at least one byte: a text of 5 bytes gives one block of 16, and a text of
  // 16 bytes gives 32.
  const TCipherBytes crypt =
      TAESEncDec::EncryptAES(BytesOf(ToAnsi(text)), KeyBytes(key), kKeySizeBits, VectorBytes(),
                             cmCBC, zeroPadding ? pmZeroPadding : pmPKCS7);
  return EncodeBase64Lines(
      std::string_view(reinterpret_cast<const char*>(crypt.data()), crypt.size()));
}

String AESDecryptFromBase64(const String& base64, const String& key, bool zeroPadding) {
  TCipherBytes data;
  TAESEncDec::DecryptAES(BytesOf(DecodeBase64(base64)), data, KeyBytes(key), kKeySizeBits,
                         VectorBytes(), cmCBC, zeroPadding ? pmZeroPadding : pmPKCS7);
  return FromAnsi(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool IsCipherText(const String& text, const String& key) {
  AnsiStr bytes;
  // Cheap tests come first, so ordinary plain text is turned down before the key or the vector is
  // looked at. A single block of 16 bytes is 24 Base64 characters.
  if (!TryDecodeBase64(text, bytes) || bytes.empty() || bytes.size() % 16 != 0) return false;
  // A missing or malformed key or vector is a setup error, not a verdict on the text.
  const TCipherBytes keyBytes = KeyBytes(key);
  const TCipherBytes vector = VectorBytes();
  TCipherBytes data;
  // Only the decryption is inside the try, so a failure there means the text is no cipher text,
  // while key and vector errors reach the caller.
  try {
    // The test always asks for PKCS #7 padding, the kind EncryptToBase64 writes.
    TAESEncDec::DecryptAES(BytesOf(bytes), data, keyBytes, kKeySizeBits, vector, cmCBC, pmPKCS7);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

String TAESCipherDCPCrypt::EncryptToBase64(const String& input, const String& key) {
  return AESEncryptToBase64(input, key, false);
}

String TAESCipherDCPCrypt::DecryptFromBase64(const String& input, const String& key) {
  return AESDecryptFromBase64(input, key, false);
}

String TAESCipherDCPCrypt::EncryptToBase64Deterministic(const String& input, const String& key) {
  return AESEncryptToBase64(input, key, true);
}

String TAESCipherDCPCrypt::DecryptFromBase64Deterministic(const String& input, const String& key) {
  // Zero padding carries no length, so the padding is trimmed off as characters; blanks at either
  // end of the original text go with it.
  return Trim(AESDecryptFromBase64(input, key, true));
}

}  // namespace brennic
