#include "engine/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/redo_log.h"
#include "platform/text_file.h"

namespace brennic::engine {
namespace {

std::mutex gLockFreeMutex;
std::vector<std::string> gLockFreeFolders;  // real paths, each ending in "/"

std::string RealPathOf(const std::string& path) {
  char buffer[PATH_MAX];
  return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

// The real path of a folder, asked at every lock file's making: realpath reads every component of
// the path as a link (a walk of the path each), while the kernel names a folder once it is open.
// Without /proc the answer is realpath's.
std::string RealFolderOf(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::string();
  char buffer[PATH_MAX];
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(name.c_str(), buffer, sizeof buffer);
  ::close(fd);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer || buffer[0] != '/') {
    return RealPathOf(folder);
  }
  return std::string(buffer, static_cast<size_t>(length));
}

bool BelowLockFreeFolder(const std::string& native) {
  const std::lock_guard<std::mutex> hold(gLockFreeMutex);
  if (gLockFreeFolders.empty()) return false;
  const size_t slash = native.rfind('/');
  std::string folder = RealFolderOf(slash == std::string::npos ? "." : native.substr(0, slash + 1));
  if (folder.empty()) return false;
  folder += '/';
  for (const std::string& prefix : gLockFreeFolders) {
    if (folder.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

// The lock file, opened or made in the engine's folder; neither may be a symbolic link, which
// would put the lock (and a file made for it) wherever it leads. -1 with errno on failure.
int OpenInEngineFolder(const std::string& folder, const std::string& name) {
  const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return -1;
  // Never waiting on a FIFO, and only a regular file: a lock on anything else holds nothing back.
  int fd =
      ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  int error = fd < 0 && errno == ENXIO ? kErrorNotARegularFile : errno;
  struct stat st;
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    error = S_ISREG(st.st_mode) ? errno : kErrorNotARegularFile;
    ::close(fd);
    fd = -1;
  }
  ::close(dir);
  errno = error;
  return fd;
}

}  // namespace

void KeepLockFilesOutOf(const std::string& nativeFolder) {
  std::string folder = RealPathOf(nativeFolder);
  if (folder.empty()) return;  // a folder that is not there holds no file to lock
  folder += '/';
  const std::lock_guard<std::mutex> hold(gLockFreeMutex);
  for (const std::string& known : gLockFreeFolders) {
    if (known == folder) return;
  }
  gLockFreeFolders.push_back(folder);
}

void ForgetLockFreeFolders() {
  const std::lock_guard<std::mutex> hold(gLockFreeMutex);
  gLockFreeFolders.clear();
}

LockFile::LockFile(const std::string& native) {
  if (BelowLockFreeFolder(native)) {
    keptFree_ = true;
    return;
  }
  const size_t slash = native.rfind('/');
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  // The engine's folder is made by the first lock of its folder, not tried again by every one.
  const std::string folder = EngineFolderOf(native, false);
  fd_ = OpenInEngineFolder(folder, name + ".lck");
  if (fd_ < 0 && errno == ENOENT) {
    // A folder that cannot be made for want of room is a full disk, not a missing folder.
    const int made = ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST ? 0 : errno;
    fd_ = OpenInEngineFolder(folder, name + ".lck");
    if (fd_ < 0 && errno == ENOENT && made != 0) errno = made;
  }
  if (fd_ < 0) openError_ = errno;
}

LockFile::~LockFile() {
  if (fd_ >= 0) ::close(fd_);  // drops every lock of this descriptor
}

void LockFile::ForgetInherited() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LockFile::Set(short type, uint64_t offset, uint64_t length) {
  if (fd_ < 0) return false;
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(offset);
  fl.l_len = static_cast<off_t>(length);
  return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
}

bool LockFile::TryOpenShared() { return Set(F_RDLCK, 0); }
bool LockFile::TryOpenExclusive() { return Set(F_WRLCK, 0); }
void LockFile::DowngradeToShared() { Set(F_RDLCK, 0); }

bool LockFile::TryRecord(uint32_t position) { return Set(F_WRLCK, position); }
void LockFile::ReleaseRecord(uint32_t position) { Set(F_UNLCK, position); }

namespace {

constexpr uint64_t kRecordBytesEnd = uint64_t{1} << 32;

}  // namespace

// One lock over the range: the kernel takes it whole or not at all, and replaces this
// descriptor's own record locks inside it.
bool LockFile::TryAllRecords() { return Set(F_WRLCK, 1, kRecordBytesEnd - 1); }

// Only the gaps between the kept bytes are unlocked, so a kept byte is never free for a moment.
void LockFile::ReleaseAllRecordsBut(const std::vector<uint32_t>& keep) {
  uint64_t from = 1;
  for (uint32_t position : keep) {
    if (position > from) Set(F_UNLCK, from, position - from);
    from = std::max<uint64_t>(from, uint64_t{position} + 1);
  }
  if (from < kRecordBytesEnd) Set(F_UNLCK, from, kRecordBytesEnd - from);
}

namespace {

uint64_t QueueByte(uint32_t position) { return (uint64_t{1} << 32) + position; }

}  // namespace

bool LockFile::TryQueue(uint32_t position) { return Set(F_WRLCK, QueueByte(position)); }
void LockFile::LeaveQueue(uint32_t position) { Set(F_UNLCK, QueueByte(position)); }
bool LockFile::QueuedElsewhere(uint32_t position) { return HeldElsewhere(QueueByte(position)); }

bool LockFile::HeldElsewhere(uint64_t offset) {
  if (fd_ < 0) return false;
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(offset);
  fl.l_len = 1;
  if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0) return false;
  return fl.l_type != F_UNLCK;
}

}  // namespace brennic::engine
