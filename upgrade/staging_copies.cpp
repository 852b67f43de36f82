/*
 * Records on disk which staged copies belong to this program, so that a later run can tell its own
 * leftovers from other files. The marker outlives the copy at both ends: it is written before the
 * copy and removed after it.
 */
#include "upgrade/staging_copies.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "platform/string_functions.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic {
namespace {

String MarkerFolder(const String& stagingFolder) {
  return IncludeTrailingPathDelimiter(stagingFolder) + u".brennic-staging" + PathDelim;
}

// Folder and letter case are dropped, so "Items.dat" and "ITEMS.DAT" share one marker.
String MarkerOf(const String& stagingFolder, const String& name) {
  return MarkerFolder(stagingFolder) + UpperCase(ExtractFileName(name));
}

// Makes a new entry of folder survive a power loss.
bool SyncFolder(const String& folder) {
  // A folder can be opened only for reading, which is enough for fsync to write out its entries.
  const int fd = ::open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

void RemoveOwnLeftoverCopy(const String& stagingFolder, const String& name) {
  const String marker = MarkerOf(stagingFolder, name);
  if (!FileExists(marker)) return;
  const String copy = ResolvePath(IncludeTrailingPathDelimiter(stagingFolder) + name);
  // The marker goes last: if a deletion raises, it stays, and the next run still knows the copy as
  // its own.
  if (FileExists(copy)) DeleteFileForced(copy);
  if (FileExists(copy + u"-journal")) DeleteFileForced(copy + u"-journal");
  UnmarkStagedCopy(stagingFolder, name);
}

void MarkStagedCopy(const String& stagingFolder, const String& name) {
  const String folder = MarkerFolder(stagingFolder);
  const String marker = MarkerOf(stagingFolder, name);
  if (!ForceDirectories(folder)) {
    throw Exception(FileErrorMessage(u"[Sync] Cannot create folder", folder, errno));
  }
  const int fd = ::open(NativePath(marker).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const bool ok = fd >= 0 && ::fsync(fd) == 0;
  // Saved before close, which may overwrite errno.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!ok) throw Exception(FileErrorMessage(u"[Sync] Cannot write", marker, error));
  // Syncing the file does not cover its name in the folder, so the folder is synced as well.
  if (!SyncFolder(folder)) throw Exception(u"[Sync] Cannot write: " + marker);
}

void UnmarkStagedCopy(const String& stagingFolder, const String& name) noexcept {
  try {
    DeleteFileAt(MarkerOf(stagingFolder, name));
  } catch (...) {
    // A marker without its copy is removed by the next run's check.
  }
}

}  // namespace brennic
