#include "engine/quiet_folders.h"

#include "engine/folder_watches.h"

#include <sys/stat.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace brennic::engine {
namespace {

// Well above a kernel tick (at most 10 ms), by which the file system clock lags the real one.
constexpr int64_t kQuietMarginNs = 50'000'000;
// Folders remembered at once; a test process passes through thousands of folders.
constexpr size_t kRememberedFolders = 64;

struct QuietFolder {
  std::string folder;
  FolderStamp stamp;
  bool swept = false;
};

std::mutex gQuietMutex;
std::vector<QuietFolder> gQuiet;  // the most recently remembered last

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

bool Equal(const FolderStamp& a, const FolderStamp& b) {
  return a.device == b.device && a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
         a.modified.tv_nsec == b.modified.tv_nsec;
}

// Whether the folder got no entry that a listing under the stamp known did not see. A watch is
// of one folder: a folder replaced since gets a watch of its own (folder_watches.h).
bool Unchanged(const FolderStamp& known, const FolderStamp& now) {
  const bool watched = now.watch != 0 && known.watch == now.watch && known.entries == now.entries;
  return watched || (known.usable && now.usable && Equal(known, now));
}

}  // namespace

FolderStamp StampFolder(const std::string& folder) {
  FolderStamp stamp;
  timespec now;
  struct stat st;
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::stat(folder.c_str(), &st) != 0) return stamp;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.modified = st.st_mtim;
  stamp.usable = Nanoseconds(st.st_mtim) < Nanoseconds(now) - kQuietMarginNs;
  const WatchState watch = WatchFolder(folder, st.st_dev, st.st_ino);
  stamp.watch = watch.watch;
  stamp.entries = watch.entries;
  return stamp;
}

bool KnownWithoutLogs(const std::string& folder, const FolderStamp& stamp, bool swept) {
  if (!stamp.usable && stamp.watch == 0) return false;
  const std::lock_guard<std::mutex> hold(gQuietMutex);
  for (const QuietFolder& known : gQuiet) {
    if (known.folder == folder) return Unchanged(known.stamp, stamp) && (known.swept || !swept);
  }
  return false;
}

void RememberWithoutLogs(const std::string& folder, const FolderStamp& stamp, bool swept) {
  if (!stamp.usable && stamp.watch == 0) return;
  const std::lock_guard<std::mutex> hold(gQuietMutex);
  for (size_t i = 0; i < gQuiet.size(); ++i) {
    if (gQuiet[i].folder != folder) continue;
    // A sweep under this very stamp stays true for it.
    swept = swept || (gQuiet[i].swept && Unchanged(gQuiet[i].stamp, stamp));
    gQuiet.erase(gQuiet.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  if (!OnLocalFileSystem(folder)) return;
  if (gQuiet.size() >= kRememberedFolders) gQuiet.erase(gQuiet.begin());
  gQuiet.push_back({folder, stamp, swept});
}

}  // namespace brennic::engine
