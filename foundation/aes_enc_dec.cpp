/*
 * Encrypts and decrypts byte vectors with OpenSSL's AES and adds or strips the block padding
 * itself. EncryptAES pads a copy and hands it to Run; DecryptAES calls Run first and strips
 * afterwards. Run checks key, vector and length, takes the cipher from CipherOf and switches
 * OpenSSL's own padding off, so BytePadding and RemovePadding must agree on each layout. No state
 * is kept between calls.
 */
#include "foundation/aes_enc_dec.h"

#include <openssl/evp.h>

#include <memory>

#include "foundation/random_texts.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr size_t kBlockBytes = 16;

const EVP_CIPHER* CipherOf(int keySizeBits, TChainingMode chaining) {
  const int size = keySizeBits == 128 ? 0 : keySizeBits == 192 ? 1 : keySizeBits == 256 ? 2 : -1;
  if (size < 0) throw Exception(u"AES key size must be 128, 192 or 256 bits.");
  using Factory = const EVP_CIPHER* (*)();
  // Rows follow the order of TChainingMode and columns the key sizes 128, 192 and 256, so a new
  // mode needs its row at the matching position: cmCTR with 256 bits reads row 4, column 2.
  static const Factory kCiphers[6][3] = {
      {EVP_aes_128_cbc, EVP_aes_192_cbc, EVP_aes_256_cbc},
      {EVP_aes_128_cfb8, EVP_aes_192_cfb8, EVP_aes_256_cfb8},
      {EVP_aes_128_cfb128, EVP_aes_192_cfb128, EVP_aes_256_cfb128},
      {EVP_aes_128_ofb, EVP_aes_192_ofb, EVP_aes_256_ofb},
      {EVP_aes_128_ctr, EVP_aes_192_ctr, EVP_aes_256_ctr},
      {EVP_aes_128_ecb, EVP_aes_192_ecb, EVP_aes_256_ecb},
  };
  if (chaining > cmECB) throw Exception(u"Unknown AES chaining mode.");
  return kCiphers[chaining][size]();
}

bool IsBlockMode(TChainingMode chaining) { return chaining == cmCBC || chaining == cmECB; }

TCipherBytes Run(const TCipherBytes& input, const TCipherBytes& key, int keySizeBits,
                 const TCipherBytes& initVector, TChainingMode chaining, bool encrypt) {
  const EVP_CIPHER* cipher = CipherOf(keySizeBits, chaining);
  if (key.size() * 8 < static_cast<size_t>(keySizeBits)) {
    throw Exception(u"The AES key is shorter than its key size.");
  }
  if (initVector.size() != kBlockBytes) throw Exception(u"The AES vector must be 16 bytes.");
  if (IsBlockMode(chaining) && input.size() % kBlockBytes != 0) {
    throw Exception(u"AES data is not a whole number of blocks.");
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          EVP_CIPHER_CTX_free);
  // OpenSSL may write up to a block more than it was given, hence the spare block; the resize at
  // the end cuts to the bytes really written.
  TCipherBytes output(input.size() + kBlockBytes);
  int written = 0, tail = 0;
  // The order matters: padding is switched off after the init and before any data, and a null
  // context or a failed step stops the chain. With OpenSSL's padding left on, 16 bytes would
  // encrypt to 32.
  const bool ok = context &&
                  EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), initVector.data(),
                                    encrypt ? 1 : 0) == 1 &&
                  EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                  EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                   static_cast<int>(input.size())) == 1 &&
                  EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) == 1;
  if (!ok) throw Exception(u"The AES cipher failed.");
  output.resize(static_cast<size_t>(written + tail));
  return output;
}

void RemovePadding(TCipherBytes& data, TPaddingMode padding) {
  if (padding == pmISO7816) {
    // Searches from the end because the text itself may hold 0x80: 41 80 42 80 00 00 is cut to 41
    // 80 42. Without a marker the data stays whole.
    for (size_t i = data.size(); i > 0; --i) {
      if (data[i - 1] == 0x80) {
        data.resize(i - 1);
        return;
      }
    }
    return;
  }
  // Zero and random padding record no length, so their bytes stay on the decrypted data.
  if (padding != pmANSIX923 && padding != pmISO10126 && padding != pmPKCS7) return;
  const size_t count = data.empty() ? 0 : data.back();
  if (count > data.size()) throw Exception(u"The AES padding exceeds the data.");
  if (padding == pmPKCS7) {
    bool valid = count >= 1 && count <= kBlockBytes;
    for (size_t i = data.size() - count; valid && i < data.size(); ++i) valid = data[i] == count;
    if (!valid) throw Exception(u"The AES padding is not valid.");
  }
  data.resize(data.size() - count);
}

}  // namespace

void TAESEncDec::BytePadding(TCipherBytes& data, int blockSizeBits, TPaddingMode mode) {
  const size_t block = static_cast<size_t>(blockSizeBits / 8);
  if (block == 0) return;
  const size_t length = data.size();
  if ((mode == pmZeroPadding || mode == pmRandomPadding) && length % block == 0) return;
  // 20 bytes in blocks of 16 give target 32 and added 12; 32 bytes give 48 and 16, so the count or
  // marker has room.
  const size_t target = (length / block + 1) * block;
  const size_t added = target - length;
  if ((mode == pmANSIX923 || mode == pmISO10126 || mode == pmPKCS7) && added > 255) return;
  data.resize(target, 0);
  for (size_t i = length; i < target; ++i) {
    if (mode == pmPKCS7) data[i] = static_cast<uint8_t>(added);
    if (mode == pmISO10126 || mode == pmRandomPadding)
      data[i] = static_cast<uint8_t>(RandomInt(255));
  }
  if (mode == pmANSIX923 || mode == pmISO10126) data.back() = static_cast<uint8_t>(added);
  if (mode == pmISO7816) data[length] = 0x80;
}

TCipherBytes TAESEncDec::EncryptAES(const TCipherBytes& data, const TCipherBytes& key,
                                    int keySizeBits, const TCipherBytes& initVector,
                                    TChainingMode chaining, TPaddingMode padding) {
  TCipherBytes copy = data;
  if (IsBlockMode(chaining)) BytePadding(copy, static_cast<int>(kBlockBytes * 8), padding);
  return Run(copy, key, keySizeBits, initVector, chaining, true);
}

void TAESEncDec::DecryptAES(const TCipherBytes& crypt, TCipherBytes& data, const TCipherBytes& key,
                            int keySizeBits, const TCipherBytes& initVector, TChainingMode chaining,
                            TPaddingMode padding) {
  // Run returns a new vector, so crypt and data may be the same object. If the padding is refused
  // afterwards, data already holds the decrypted bytes.
  data = Run(crypt, key, keySizeBits, initVector, chaining, false);
  if (IsBlockMode(chaining)) RemovePadding(data, padding);
}

}  // namespace brennic
