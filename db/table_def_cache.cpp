// The ".DEF" cache: one file per table of 356-byte item images, in a folder named after the
// program's version and build so that a new build never reads an old cache. Opens that fail (a
// file another process is writing) are retried a few times before the failure reaches the caller.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "db/table_field_manager.h"
#include "db/table_registry.h"
#include "foundation/paths_manager.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace brennic {
namespace {

constexpr int kOpenAttempts = 6;
constexpr auto kRetryWait = std::chrono::milliseconds(20);

struct CacheSettings {
  bool enabled = false;
  String base;
};

CacheSettings& Settings() {
  static CacheSettings settings;
  return settings;
}

// Opens the file and takes its lock (shared for reading: others may not write meanwhile);
// retried; the last failure raises EInOutError.
int OpenLocked(const String& fileName, bool forWriting) {
  const std::string native = NativePath(fileName);
  int error = 0;
  for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
    const int fd = forWriting ? ::open(native.c_str(), O_WRONLY | O_CREAT, 0644)
                              : ::open(native.c_str(), O_RDONLY);
    if (fd >= 0 && ::flock(fd, (forWriting ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return fd;
    error = errno;
    if (fd >= 0) ::close(fd);
    if (attempt < kOpenAttempts) std::this_thread::sleep_for(kRetryWait);
  }
  throw EInOutError(FileErrorMessage(u"Cannot open file", fileName, error));
}

}  // namespace

bool TableDefCacheEnabled() { return Settings().enabled; }
const String& TableDefCacheBase() { return Settings().base; }

void SetTableDefCacheBase(const String& base) {
  Settings().base = base;
  if (!base.empty()) Settings().enabled = true;
}

void ResetTableDefCache() { Settings() = CacheSettings{}; }

String TTableFieldManager::TableDefCacheDir() {
  String base = TableDefCacheBase();
  if (base.empty()) base = ThePathsManager().DataPath;
  base = base.empty() ? String(u".") + PathDelim : IncludeTrailingPathDelimiter(base);
  base = FromAnsi(ToAnsi(base).substr(0, 255));
  return base + u"Tabledefinitions" + PathDelim + IntToStr(ProgramVersionNumber()) + u"." +
         IntToStr(ProgramBuildNumber()) + PathDelim;
}

String TTableFieldManager::TableDefCacheFileName(int32_t tableId) {
  return TableDefCacheDir() + IdTableConsToFileName(tableId, u".DEF");
}

void TTableFieldManager::ReadTableDefCache(int32_t tableId, TTableFieldCollection& list) {
  const int fd = OpenLocked(TableDefCacheFileName(tableId), false);
  std::string bytes;
  char chunk[8192];
  ssize_t n;
  while ((n = ::read(fd, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<size_t>(n));
  ::close(fd);
  for (size_t at = 0; at + kFieldDefRecordSize <= bytes.size(); at += kFieldDefRecordSize) {
    list.AddFromDefRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at));
  }
}

void TTableFieldManager::WriteTableDefCache(int32_t tableId, const TTableFieldCollection& list) {
  std::string bytes(list.Count() * kFieldDefRecordSize, '\0');
  for (int i = 0; i < list.Count(); ++i) {
    ItemToDefRecord(list.Items(i),
                    reinterpret_cast<uint8_t*>(bytes.data()) + i * kFieldDefRecordSize);
  }
  const String fileName = TableDefCacheFileName(tableId);
  const int fd = OpenLocked(fileName, true);
  const bool written = ::ftruncate(fd, 0) == 0 && WriteAll(fd, bytes) == 0;
  const int error = errno;
  ::close(fd);
  if (!written) throw EInOutError(FileErrorMessage(u"Cannot write file", fileName, error));
}

void TTableFieldManager::DropCacheFile(int32_t tableId) {
  if (TableDefCacheEnabled()) DeleteFileAt(TableDefCacheFileName(tableId));
}

}  // namespace brennic
