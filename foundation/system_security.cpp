/*
 * Answers questions about the rights of the process from its effective user id and the file's mode
 * and owner. HasPermission translates a Windows access mask into POSIX checks and requires all of
 * them to pass; HasWritePermission is the same check with a fixed mask.
 */
#include "foundation/system_security.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr uint32_t kGenericRights = 0xF0000000;
// Reading attributes or the security descriptor needs only the file to be there (stat).
constexpr uint32_t kReadRights = kFileReadData | kFileReadEa;
constexpr uint32_t kWriteRights =
    kFileWriteData | kFileAppendData | kFileWriteEa | kFileWriteAttributes | 0x0040;

bool EffectiveAccess(const std::string& path, int mode) {
  // AT_EACCESS tests with the effective ids; without it the real user's rights would be tested.
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

}  // namespace

bool TvqSecurityManager::isAdministrator() const { return ::geteuid() == 0; }

bool TvqSecurityManager::isElevated() const {
  if (!isWindowsVistaOrLater()) return isAdministrator();
  return false;
}

bool TvqSecurityManager::isWindowsVistaOrLater() const { return false; }

bool TvqSecurityManager::HasPermission(const String& FileName, uint32_t CheckedAccess) const {
  if ((CheckedAccess & kGenericRights) != 0) return false;
  try {
    const String resolved = ResolvePath(FileName);
    const std::string native = NativePath(resolved);
    struct stat info {};
    // stat follows links, so the owner used further down is that of the target file.
    if (::stat(native.c_str(), &info) != 0) return false;
    int mode = 0;
    if (CheckedAccess & kReadRights) mode |= R_OK;
    if (CheckedAccess & kWriteRights) mode |= W_OK;
    if (CheckedAccess & kFileExecute) mode |= X_OK;
    // Rights such as kReadControl or kSynchronize set no mode bit; a mask of only those asks just
    // whether the file exists.
    if (!EffectiveAccess(native, mode == 0 ? F_OK : mode)) return false;
    // Deleting changes the folder, not the file, and needs write and search rights there. A bare
    // file name has no folder part, so the current directory is tested.
    if ((CheckedAccess & kDelete) &&
        !EffectiveAccess(NativePath(ExtractFilePath(resolved).empty() ? CurrentDirectory()
                                                                      : ExtractFilePath(resolved)),
                         W_OK | X_OK)) {
      return false;
    }
    // POSIX lets only the owner or root change a file's mode, which is the nearest match to these
    // rights.
    if ((CheckedAccess & (kWriteDac | kWriteOwner)) && ::geteuid() != 0 &&
        ::geteuid() != info.st_uid) {
      return false;
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TvqSecurityManager::HasWritePermission(const String& FileName) const {
  // kFileGenericWrite, 0x00120116, holds write rights and none for reading, executing or deleting,
  // so this comes down to W_OK on the file.
  return HasPermission(FileName, kFileGenericWrite);
}

TvqSecurityManager& TheSecurityManager() {
  static TvqSecurityManager instance;
  return instance;
}

}  // namespace brennic
