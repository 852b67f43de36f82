#include "foundation/password_helper.h"

#include <gtest/gtest.h>

#include "foundation/installation_secrets.h"
#include "platform/exception.h"

namespace brennic {
namespace {

TEST(PasswordHelper, DigestJoinsPasswordSaltLoweredUserIdAndSystemId) {
  // sha256sum of "Pw1Salt2admin": the password and salt as given, the user id lowered.
  const String expected = u"7f4df96b1fd9aa99c7b34b7b3ad1f7346e5447e04fd8989f398957a8b58aef84";
  EXPECT_EQ(TPasswordHelper::GetHashedPasswordString(u"Pw1", u"Salt2", u"ADMIN", u""), expected);
  EXPECT_EQ(TPasswordHelper::GetHashedPasswordString(u"Pw1", u"Salt2", u"admin", u""), expected);
  EXPECT_NE(TPasswordHelper::GetHashedPasswordString(u"pw1", u"Salt2", u"admin", u""), expected);
  // Only A to Z are lowered.
  EXPECT_NE(TPasswordHelper::GetHashedPasswordString(u"pw", u"s", u"ÁSA", u"sys"),
            TPasswordHelper::GetHashedPasswordString(u"pw", u"s", u"ása", u"sys"));
  // sha256sum of "pwsaltxsys".
  EXPECT_EQ(TPasswordHelper::GetHashedPasswordString(u"pw", u"salt", u"X", u"sys"),
            u"8758a77f16508cfc7e98c8ca14cf61931ec9d5b96442db514ab4cad10c570658");
}

TEST(PasswordHelper, SaltsAre32LowerCaseHexDigitsAndDiffer) {
  const String first = TPasswordHelper::GeneratePasswordSalt();
  for (int i = 0; i < 20; ++i) {
    const String salt = TPasswordHelper::GeneratePasswordSalt();
    ASSERT_EQ(salt.size(), 32u);
    for (char16_t c : salt) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
    if (i > 0) {
      EXPECT_NE(salt, first);
    }
  }
}

TEST(PasswordHelper, AdministratorDefaultsAndMd5) {
  EXPECT_EQ(AdminUserId(), u"Admin");
  EXPECT_EQ(AdminUserName(), u"Administrator");
  ClearInstallationSecrets();
  EXPECT_THROW(AdminDefaultPassword(), Exception);
  for (const String bad : {u"x", u"xyz", u"X1"}) {
    SetInstallationSecret(kAdminDefaultPasswordSetting, bad);
    try {
      AdminDefaultPassword();
      ADD_FAILURE() << ToUtf8(bad);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().find(bad), String::npos) << "a secret in an error text";
    }
  }
  SetInstallationSecret(kAdminDefaultPasswordSetting, u"qz");
  EXPECT_EQ(AdminDefaultPassword(), u"qz");
  ClearInstallationSecrets();

  EXPECT_EQ(MD5HexText("abc"), u"900150983cd24fb0d6963f7d28e17f72");
  // Bytes that cp1252 leaves undefined are hashed as they are.
  EXPECT_EQ(MD5HexText("\x81\xff"), u"c9e08436bb7c44fd1c0a42df4607b3bb");
}

TEST(PasswordHelper, TextWithKeyRoutinesLeaveTheResultAlone) {
  String fresh, kept = u"before";
  EncryptTextWithKey(u"card", 17, fresh);
  DecryptTextWithKey(u"card", 17, kept);
  EXPECT_EQ(fresh, u"");
  EXPECT_EQ(kept, u"before");
}

}  // namespace
}  // namespace brennic
