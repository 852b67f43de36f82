/*
 * Checks that secrets load from the [Secrets] section of an ini file and that a file its group can
 * read is refused. The values are process-wide, so the test clears them at its end.
 */
#include "foundation/installation_secrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/exception.h"
#include "support/file_bytes.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::RaisedMessage;

TEST(InstallationSecrets, LoadsOnlyFromAnOwnerOnlyFile) {
  test::TempDir dir;
  const String file = dir.File(u"secrets.ini");
  test::WriteBytes(file, "[Secrets]\nstringcipheriv=9876543210987654\nEmpty=\n[Other]\nX=1\n");
  ::chmod(ToUtf8(file).c_str(), 0640);
  const String refused = RaisedMessage([&] { LoadInstallationSecrets(file); });
  EXPECT_NE(refused.find(u"only its owner"), String::npos) << ToUtf8(refused);
  // The refusal must not quote the value from the file.
  EXPECT_EQ(refused.find(u"9876"), String::npos);

  ::chmod(ToUtf8(file).c_str(), 0600);
  // Set before the load to show that loading replaces earlier values.
  SetInstallationSecret(u"Stale", u"v");
  LoadInstallationSecrets(file);
  EXPECT_EQ(InstallationSecret(kStringCipherIVSetting), u"9876543210987654");  // any case
  EXPECT_EQ(ReadSecretSetting(file, kStringCipherIVSetting), u"9876543210987654");
  // Three ways to have no value: dropped by the load, empty in the file, or in another section.
  for (const String name : {u"Stale", u"Empty", u"X"}) {
    const String missing = RaisedMessage([&] { InstallationSecret(name); });
    EXPECT_NE(missing.find(name), String::npos) << ToUtf8(missing);
  }
  EXPECT_NE(RaisedMessage([&] { LoadInstallationSecrets(dir.File(u"none.ini")); }),
            test::kNothingRaised);
  ClearInstallationSecrets();
}

}  // namespace
}  // namespace brennic
