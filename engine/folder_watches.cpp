#include "engine/folder_watches.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace brennic::engine {
namespace {

// Folders watched at once, as many as quiet_folders.cpp remembers; the oldest watch goes first.
constexpr size_t kWatchedFolders = 64;
constexpr uint32_t kWatchedEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                    IN_ONLYDIR;
constexpr uint32_t kFolderEnded = IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;
constexpr char kLockFileEnding[] = ".lck";

struct Watched {
  std::string folder;
  dev_t device = 0;
  ino_t inode = 0;
  int descriptor = -1;  // the kernel's watch descriptor
  uint64_t id = 0;      // never given twice in a process, unlike a watch descriptor
  uint64_t entries = 0;
  bool lost = false;  // it missed events, or its folder went
};

struct Watches {
  int fd = -1;
  pid_t owner = 0;  // the process the inotify instance is this one's for
  uint64_t lastId = 0;
  std::vector<Watched> folders;  // the most recently watched last
};

std::mutex gWatchMutex;
Watches gWatches;

bool IsLockFileName(const char* name) {
  const size_t n = std::strlen(name);
  const size_t e = sizeof kLockFileEnding - 1;
  return n > e && std::memcmp(name + n - e, kLockFileEnding, e) == 0;
}

}  // namespace

bool OnLocalFileSystem(const std::string& folder) {
  struct statfs fs;
  if (::statfs(folder.c_str(), &fs) != 0) return false;
  switch (static_cast<uint32_t>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
      return true;
    default:
      return false;
  }
}

namespace {

// The instance of this process. A forked child shares its parent's queue of events: it reads
// none of it (that would take them from the parent) and makes an instance of its own.
bool Ready(Watches& w) {
  const pid_t self = ::getpid();
  if (w.owner == self) return w.fd >= 0;
  if (w.fd >= 0) ::close(w.fd);
  w.folders.clear();
  w.owner = self;
  w.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  return w.fd >= 0;
}

void LoseAll(Watches& w) {
  for (Watched& f : w.folders) f.lost = true;
}

void Note(Watches& w, const inotify_event& e) {
  if (e.mask & IN_Q_OVERFLOW) {
    LoseAll(w);
    return;
  }
  for (Watched& f : w.folders) {
    if (f.descriptor != e.wd) continue;
    if (e.mask & kFolderEnded) f.lost = true;
    if ((e.mask & (IN_CREATE | IN_MOVED_TO)) && !(e.len > 0 && IsLockFileName(e.name))) {
      ++f.entries;
    }
  }
}

// Reads every event the kernel has queued so far.
void Drain(Watches& w) {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0 && errno != EAGAIN) LoseAll(w);
      return;
    }
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      Note(w, *e);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
}

void Unwatch(Watches& w, size_t index) {
  const int descriptor = w.folders[index].descriptor;
  w.folders.erase(w.folders.begin() + static_cast<std::ptrdiff_t>(index));
  for (const Watched& f : w.folders) {
    if (f.descriptor == descriptor) return;  // the same folder under another name
  }
  ::inotify_rm_watch(w.fd, descriptor);
}

}  // namespace

WatchState WatchFolder(const std::string& folder, dev_t device, ino_t inode) {
  const std::lock_guard<std::mutex> hold(gWatchMutex);
  Watches& w = gWatches;
  if (!Ready(w)) return {};
  Drain(w);
  for (size_t i = 0; i < w.folders.size(); ++i) {
    const Watched& f = w.folders[i];
    if (f.folder != folder) continue;
    if (!f.lost && f.device == device && f.inode == inode) return {f.id, f.entries};
    Unwatch(w, i);
    break;
  }
  if (!OnLocalFileSystem(folder)) return {};
  const int descriptor = ::inotify_add_watch(w.fd, folder.c_str(), kWatchedEvents);
  if (descriptor < 0) return {};
  // The watch is on whatever folder is there now: the one the caller's stat found, or nothing.
  struct stat st;
  Watched f{folder, device, inode, descriptor, ++w.lastId, 0, false};
  w.folders.push_back(f);
  if (::stat(folder.c_str(), &st) != 0 || st.st_dev != device || st.st_ino != inode) {
    Unwatch(w, w.folders.size() - 1);
    return {};
  }
  if (w.folders.size() > kWatchedFolders) Unwatch(w, 0);
  return {f.id, 0};
}

}  // namespace brennic::engine
