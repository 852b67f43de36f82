/*
 * Checks how Windows-style security questions are answered on a POSIX system: administrator means
 * effective user root, and access masks are judged against the file itself. The results depend on
 * who runs the tests, so the expectations follow geteuid.
 */
#include "foundation/system_security.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

TEST(SystemSecurity, AdministratorIsTheEffectiveRootUser) {
  const TvqSecurityManager& security = TheSecurityManager();
  EXPECT_EQ(security.isAdministrator(), ::geteuid() == 0);
  EXPECT_FALSE(security.isWindowsVistaOrLater());
  EXPECT_EQ(security.isElevated(), security.isAdministrator());
}

TEST(SystemSecurity, FilePermissions) {
  test::TempDir dir;
  test::WriteBytes(dir.File(u"Data.DAT"), "x");
  const TvqSecurityManager& security = TheSecurityManager();
  // The file was created as Data.DAT, so these calls also show that names are found regardless of
  // letter case.
  EXPECT_TRUE(security.HasWritePermission(dir.File(u"data.dat")));
  EXPECT_TRUE(security.HasPermission(dir.File(u"data.dat"), kFileGenericRead));
  EXPECT_TRUE(security.HasPermission(dir.File(u"data.dat"), kDelete | kWriteDac));
  EXPECT_FALSE(security.HasPermission(dir.File(u"data.dat"), kFileGenericExecute));
  EXPECT_FALSE(security.HasWritePermission(dir.File(u"missing.dat")));
  EXPECT_FALSE(security.HasPermission(dir.File(u"data.dat"), 0x40000000));  // generic write

  // Root may write in spite of the mode bits, so a read-only file proves something only for other
  // users.
  if (::geteuid() != 0) {
    ::chmod(NativePath(dir.File(u"Data.DAT")).c_str(), 0444);
    EXPECT_FALSE(security.HasWritePermission(dir.File(u"data.dat")));
    EXPECT_TRUE(security.HasPermission(dir.File(u"data.dat"), kFileReadData));
  }
}

}  // namespace
}  // namespace brennic
