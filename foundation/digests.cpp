#include "foundation/digests.h"

#include <openssl/evp.h>

#include "platform/exception.h"

namespace brennic {
namespace {

String DigestHex(std::string_view bytes, const EVP_MD* algorithm) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr) != 1) {
    throw Exception(u"The digest could not be computed.");
  }
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  String text;
  for (unsigned int i = 0; i < length; ++i) {
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0x0F]);
  }
  return text;
}

}  // namespace

String Sha256Hex(std::string_view bytes) { return DigestHex(bytes, EVP_sha256()); }

String Md5Hex(std::string_view bytes) { return DigestHex(bytes, EVP_md5()); }

}  // namespace brennic
