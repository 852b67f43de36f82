/*
 * Wraps the platform's file operations so that a failure becomes an Exception carrying the path
 * and the system's reason. errno carries that reason from the failing call to RaiseWithErrno.
 */
#include "upgrade/transfer_file_helpers.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

String SystemErrorText(int error) { return FromUtf8(std::strerror(error)); }

[[noreturn]] void RaiseWithErrno(const String& text, int error) {
  throw Exception(text + u"\n" + SystemErrorText(error));
}

// stat(2) of the existing file (found case-insensitively); false with errno on failure.
bool StatFile(const String& path, struct stat& st) {
  const std::string native = NativePath(path);
  if (native.empty()) {
    // No system call has run at this point, so errno is set by hand to give the caller a reason to
    // report.
    errno = ENOENT;
    return false;
  }
  return ::stat(native.c_str(), &st) == 0;
}

bool ChangeMode(const String& path, mode_t mode) {
  const std::string native = NativePath(path);
  return !native.empty() && ::chmod(native.c_str(), mode) == 0;
}

}  // namespace

void DeleteFileForced(const String& path) {
  if (!FileExists(path)) return;
  struct stat st;
  if (!StatFile(path, st)) RaiseWithErrno(u"Cannot get file attribute: " + path, errno);
  if ((st.st_mode & S_IWUSR) == 0 && !ChangeMode(path, st.st_mode | S_IWUSR)) {
    RaiseWithErrno(u"Cannot set file attrib: " + path, errno);
  }
  // Cleared so that a failure which sets no errno is not reported with the reason of some earlier
  // call.
  errno = 0;
  if (!DeleteFileAt(path)) RaiseWithErrno(u"Cannot delete file: " + path, errno);
}

void RenameFileChecked(const String& oldPath, const String& newPath) {
  if (!FileExists(oldPath)) return;
  errno = 0;
  if (!RenameFileAt(oldPath, newPath)) {
    RaiseWithErrno(u"Cannot rename file: " + oldPath + u" to: " + newPath, errno);
  }
}

void CopyFileChecked(const String& fromPath, const String& toPath) {
  // An existing target keeps its own spelling.
  const String target = ResolvePath(toPath);
  // The target's spelling has to be resolved before this delete, because afterwards there is no
  // existing file to take it from.
  DeleteFileForced(target);
  errno = 0;
  if (!CopyFileAt(fromPath, target, true)) {
    RaiseWithErrno(u"Cannot copy file: " + fromPath + u" to: " + toPath, errno);
  }
}

void SetFileAttrChecked(const String& path, uint32_t attributes) {
  if (!FileExists(path)) return;
  struct stat st;
  if (!StatFile(path, st)) RaiseWithErrno(u"Cannot set file attrib: " + path, errno);
  // Setting read-only takes the write bit from owner, group and others, but clearing it gives back
  // the owner's alone: 0664 becomes 0444, then 0644.
  const mode_t mode = (attributes & kFileAttrReadOnly) ? (st.st_mode & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH})
                                                       : (st.st_mode | S_IWUSR);
  if (mode != st.st_mode && !ChangeMode(path, mode)) {
    RaiseWithErrno(u"Cannot set file attrib: " + path, errno);
  }
}

int64_t GetFileSizeOf(const String& path) {
  // A negative size becomes 0, so callers cannot tell a missing file from an empty one.
  const int64_t size = FileSizeOf(path);
  return size < 0 ? 0 : size;
}

}  // namespace brennic
