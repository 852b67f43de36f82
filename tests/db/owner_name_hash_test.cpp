/*
 * Checks the salted hash behind owner names, the form a salt must have, and loading it from a
 * settings file. The salt is set once and used by later HashWithFixedSalt calls, so a test sets
 * its own before it compares a digest.
 */
#include "db/owner_name_hash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/exception.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// A fixed text stands for "no exception", so callers can compare results as plain strings.
String MessageOf(void (*f)(const String&), const String& arg) {
  try {
    f(arg);
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

TEST(HashWithFixedSalt, HashesTheTextFollowedByTheSalt) {
  SetFixedSalt(u"_Test_");
  EXPECT_EQ(HashWithFixedSalt(u"þórður"),
            u"35960b3c41a7f0311c0b436ac7fb2ea723208128942ce83219c7947bb6531e31");
}

TEST(HashWithFixedSalt, RefusesSaltsOfAnotherForm) {
  // Accepted is an underscore, four letters and an underscore. These are empty, unclosed,
  // unopened, with a digit, and one letter too long.
  for (const char16_t* bad : {u"", u"_Test", u"Test__", u"_Te5t_", u"_Tests_"}) {
    const String message = MessageOf(SetFixedSalt, bad);
    EXPECT_NE(message, u"(nothing raised)") << ToUtf8(bad);
  }
}

TEST(HashWithFixedSalt, ReadsTheSaltFromAnOwnerOnlySettingsFile) {
  test::TempDir dir;
  const String file = dir.File(u"secrets.ini");
  test::WriteBytes(file, "[Secrets]\nOwnerNameSalt=_Tost_\n");
  ::chmod(ToUtf8(file).c_str(), 0644);
  const String refused = MessageOf(LoadFixedSaltSetting, file);
  EXPECT_NE(refused.find(u"only its owner"), String::npos) << ToUtf8(refused);

  ::chmod(ToUtf8(file).c_str(), 0600);
  // Mode 0600 passes where 0644 was refused, with the same contents.
  LoadFixedSaltSetting(file);
  EXPECT_EQ(HashWithFixedSalt(u"Eigandi"),
            u"3595418b4a865f01723d6fcf6a2025bfc214c5ac07797e9dd3744abeff675d98");

  test::WriteBytes(file, "[Secrets]\nOwnerNameSalt=_Geheim7_\n");
  const String bad = MessageOf(LoadFixedSaltSetting, file);
  EXPECT_EQ(bad.find(u"Geheim"), String::npos) << "a secret in an error text";
  EXPECT_NE(MessageOf(LoadFixedSaltSetting, dir.File(u"missing.ini")), u"(nothing raised)");
}

}  // namespace
}  // namespace brennic
