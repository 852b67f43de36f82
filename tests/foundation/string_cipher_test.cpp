/*
 * Checks the encryption of short texts and the AES layer beneath it. The strict form always pads,
 * so decryption can recognise damaged text and raise, and IsCipherText uses this to tell cipher
 * text from plain text. The deterministic form leaves whole blocks unpadded and loses outer
 * blanks. The lower tests go through the paddings and chaining modes directly, without
 * installation settings.
 */
#include "foundation/string_cipher.h"

#include <gtest/gtest.h>

#include "foundation/aes_enc_dec.h"
#include "foundation/base64.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "support/raised_message.h"

namespace brennic {
namespace {

// Test values only; an installation has its own.
const String kKey = u"Test-Key_0123456789abcdefghijklm";

// The settings are shared by the whole process, so each test installs the key and vector it needs
// and clears them again afterwards. The key has 32 characters, as AES-256 requires, and the vector
// 16, one block.
class StringCipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetInstallationSecret(kStringCipherKeySetting, kKey);
    SetInstallationSecret(kStringCipherIVSetting, u"0123456789012345");
  }
  void TearDown() override { ClearInstallationSecrets(); }
};

using test::RaisedMessage;

// Expected texts from an independent AES-256-CBC (openssl enc) with the same key and vector.
TEST_F(StringCipherTest, EncryptsAsStandardAesCbcInBase64) {
  struct Case {
    String text;
    String cipher;
  };
  const Case cases[] = {
      {u"", u"y3btvJiHAf+ZZmazmUXoKg=="},          // one block of sixteen 16s
      {u"Lykilorð", u"V8cdk06lRjnDlHbDP21azw=="},  // taken as cp1252 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TAESCipherDCPCrypt::EncryptToBase64(c.text, kKey), c.cipher) << ToUtf8(c.text);
    EXPECT_EQ(TAESCipherDCPCrypt::DecryptFromBase64(c.cipher, kKey), c.text);
  }
  // Sixteen characters are a whole block and get no padding here: the 24 Base64 characters decode
  // to 16 bytes, where the strict form below gives 32.
  EXPECT_EQ(TAESCipherDCPCrypt::EncryptToBase64Deterministic(u"abcdefghijklmnop", kKey),
            u"Na+f6VTMYgBCY+sbTfo77Q==");
  EXPECT_EQ(TAESCipherDCPCrypt::EncryptToBase64Deterministic(u"", kKey), u"");
  EXPECT_EQ(DecodeBase64(TAESCipherDCPCrypt::EncryptToBase64(u"abcdefghijklmnop", kKey)).size(),
            32u);
}

TEST_F(StringCipherTest, RoundTripsEveryLengthAndBreaksLinesAfter76) {
  // Lengths 0 to 70 cross four block borders, where padding mistakes would show.
  for (size_t length = 0; length <= 70; ++length) {
    String text;
    // The characters run from 0xC1 to 0xE8, one byte each in cp1252, so the text length is also
    // the byte count.
    for (size_t i = 0; i < length; ++i) text += static_cast<char16_t>(u'Á' + i % 40);
    const String cipher = TAESCipherDCPCrypt::EncryptToBase64(text, kKey);
    EXPECT_EQ(TAESCipherDCPCrypt::DecryptFromBase64(cipher, kKey), text) << length;
    // 57 or more encrypted bytes fill a line of 76.
    const size_t bytes = (length / 16 + 1) * 16;
    // Base64 turns 57 bytes into 76 characters. Length 47 gives 48 bytes and no break; length 48
    // gives 64 bytes, 88 characters, and a break at position 76.
    EXPECT_EQ(cipher.find(u"\r\n") == 76, bytes >= 57) << length;
  }
}

TEST_F(StringCipherTest, DeterministicFormTrimsWhatTheStrictFormKeeps) {
  const String cipher = TAESCipherDCPCrypt::EncryptToBase64Deterministic(u"  pw  ", kKey);
  // The same text and key must give the same result again, so encrypted values can be compared
  // directly.
  EXPECT_EQ(TAESCipherDCPCrypt::EncryptToBase64Deterministic(u"  pw  ", kKey), cipher);
  EXPECT_EQ(TAESCipherDCPCrypt::DecryptFromBase64Deterministic(cipher, kKey), u"pw");
  const String strict = TAESCipherDCPCrypt::EncryptToBase64(u"  pw  ", kKey);
  EXPECT_EQ(TAESCipherDCPCrypt::DecryptFromBase64(strict, kKey), u"  pw  ");
}

TEST_F(StringCipherTest, OnlyStrictBase64OfWholeBlocksWithValidPaddingIsCipherText) {
  const String cipher = TAESCipherDCPCrypt::EncryptToBase64(u"leyndo", kKey);
  EXPECT_TRUE(IsCipherText(cipher, kKey));
  // As long as the real key, so a rejection can't come from the key length.
  const String other = u"Other-Key_123456789abcdefghijklm";
  // Each text fails on its own ground. YWJj is valid Base64 but holds just 3 bytes. In the one
  // ending in Kh== the final h sets a bit that belongs to no byte, which a lenient decoder would
  // ignore.
  const String notCipher[] = {
      u"",
      u"leyndo",                     // a plain password
      u"abcdefghijklmnopqrstuQ==",   // Base64 of 16 bytes, but no valid padding under the key
      u"y3btvJiHAf+ZZmazmUXoKg",     // unpadded
      u"y3btvJiHAf+ZZmazmUXoKh==",   // stray bits in the last group
      u"y3bt vJiHAf+ZZmazmUXoKg==",  // a blank inside
      u"YWJj",                       // not a whole block
  };
  for (const String& text : notCipher) EXPECT_FALSE(IsCipherText(text, kKey)) << ToUtf8(text);
  // The decryption that tells them apart raises instead of returning damaged bytes.
  EXPECT_NE(RaisedMessage([&] { TAESCipherDCPCrypt::DecryptFromBase64(u"leyndo", kKey); }),
            test::kNothingRaised);
  EXPECT_NE(RaisedMessage(
                [&] { TAESCipherDCPCrypt::DecryptFromBase64(u"abcdefghijklmnopqrstuQ==", kKey); }),
            test::kNothingRaised);
  // Under another key the padding almost never comes out valid; this one is checked not to.
  EXPECT_FALSE(IsCipherText(cipher, other));
}

TEST_F(StringCipherTest, MissingOrMalformedSecretsRaiseWithoutTheirValues) {
  SetInstallationSecret(kStringCipherIVSetting, u"");
  // The key is still in place from SetUp, so the error has to name the vector's setting.
  EXPECT_NE(RaisedMessage([] {
              TAESCipherDCPCrypt::EncryptToBase64(u"x", PasswordCryptKey());
            }).find(u"StringCipherIV"),
            String::npos);
  SetInstallationSecret(kStringCipherKeySetting, u"short-key-9");
  // The message must help to find the wrong setting without giving away what it holds.
  const String message = RaisedMessage([] { PasswordCryptKey(); });
  EXPECT_NE(message.find(u"StringCipherKey"), String::npos) << ToUtf8(message);
  EXPECT_EQ(message.find(u"short-key-9"), String::npos) << "a secret in an error text";
  EXPECT_NE(RaisedMessage([] { AESEncryptToBase64(u"x", u"too short", false); }),
            test::kNothingRaised);
}

TEST(BytePadding, FillsEachModeToTheNextBlock) {
  struct Case {
    TPaddingMode mode;
    size_t length;
    size_t paddedLength;
    uint8_t firstAdded, lastByte;
  };
  const Case cases[] = {
      {pmPKCS7, 16, 32, 16, 16},        {pmPKCS7, 5, 16, 11, 11},
      {pmZeroPadding, 16, 16, 0, 0xAA}, {pmZeroPadding, 5, 16, 0, 0},
      {pmANSIX923, 5, 16, 0, 11},       {pmISO7816, 16, 32, 0x80, 0},
      {pmISO10126, 3, 16, 0, 13},       {pmRandomPadding, 32, 32, 0, 0xAA},
  };
  for (const Case& c : cases) {
    // The 0xAA filling makes untouched data recognisable: where lastByte is 0xAA, no padding was
    // added.
    TCipherBytes data(c.length, 0xAA);
    // The block size is given in bits. PKCS7 turns 5 bytes into 16 by adding eleven 11s and gives
    // a full block a whole new one; zero and random padding leave full blocks alone.
    TAESEncDec::BytePadding(data, 128, c.mode);
    ASSERT_EQ(data.size(), c.paddedLength) << int(c.mode) << " " << c.length;
    // ISO 10126 fills with random bytes before the final count, so its first added byte can't be
    // foretold.
    if (c.mode != pmISO10126 && c.paddedLength > c.length) {
      EXPECT_EQ(data[c.length], c.firstAdded) << int(c.mode);
    }
    EXPECT_EQ(data.back(), c.lastByte) << int(c.mode) << " " << c.length;
  }
}

TEST(AesEncDec, EveryChainingModeRoundTripsAndPaddingIsRemoved) {
  const TCipherBytes key(32, 7), iv(16, 3);
  // The 18 bytes end in 0x80, the very byte that starts ISO 7816 padding. Removal must take off
  // only what was added, above all in the modes that add nothing.
  const TCipherBytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0x80};
  for (TChainingMode mode : {cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR, cmECB}) {
    for (TPaddingMode padding : {pmPKCS7, pmISO7816, pmANSIX923}) {
      const TCipherBytes crypt = TAESEncDec::EncryptAES(data, key, 256, iv, mode, padding);
      // CBC and ECB work on whole blocks and pad 18 bytes to 32; the other modes keep the length.
      EXPECT_EQ(crypt.size(), mode == cmCBC || mode == cmECB ? 32u : data.size()) << int(mode);
      TCipherBytes back;
      TAESEncDec::DecryptAES(crypt, back, key, 256, iv, mode, padding);
      EXPECT_EQ(back, data) << int(mode) << " " << int(padding);
    }
  }
  TCipherBytes back;
  // Fifteen bytes are not a whole block, and below, a 16-byte key doesn't fit the stated 256 bits.
  // Both must raise.
  EXPECT_THROW(TAESEncDec::DecryptAES(TCipherBytes(15, 1), back, key, 256, iv, cmCBC, pmPKCS7),
               Exception);
  EXPECT_THROW(TAESEncDec::EncryptAES(data, TCipherBytes(16, 1), 256, iv, cmCBC, pmPKCS7),
               Exception);
}

}  // namespace
}  // namespace brennic
