// Byte-level AES with selectable chaining and padding. The block cipher is OpenSSL's AES; the
// padding is done here, so that every mode pads exactly as the stored cipher texts were padded.
#pragma once

#include <cstdint>
#include <vector>

namespace brennic {

using TCipherBytes = std::vector<uint8_t>;

enum TChainingMode : uint8_t { cmCBC = 0, cmCFB8bit, cmCFBblock, cmOFB, cmCTR, cmECB };

enum TPaddingMode : uint8_t {
  pmZeroPadding = 0,
  pmANSIX923,
  pmISO10126,
  pmISO7816,
  pmPKCS7,
  pmRandomPadding,
};

class TAESEncDec {
 public:
  // Pads data to the next multiple of the block (a whole block more when it is one already,
  // except for zero and random padding, which then add nothing).
  static void BytePadding(TCipherBytes& data, int blockSizeBits, TPaddingMode mode);

  // Key: at least keySizeBits / 8 bytes (128, 192 or 256 bits); IV: 16 bytes. Only CBC and ECB
  // are padded. Throws Exception on a bad key size or IV length, or when the cipher fails.
  static TCipherBytes EncryptAES(const TCipherBytes& data, const TCipherBytes& key, int keySizeBits,
                                 const TCipherBytes& initVector, TChainingMode chaining,
                                 TPaddingMode padding);

  // The reverse; only CBC and ECB remove padding. Throws Exception, besides the errors above,
  // when CBC or ECB input is not whole blocks, when a padding length exceeds the data, and when
  // PKCS #7 padding is not a valid one (1 to 16 bytes, each holding the count), so that a wrong
  // key or a text that never was cipher text is told apart instead of giving wrong bytes.
  static void DecryptAES(const TCipherBytes& crypt, TCipherBytes& data, const TCipherBytes& key,
                         int keySizeBits, const TCipherBytes& initVector, TChainingMode chaining,
                         TPaddingMode padding);
};

}  // namespace brennic
