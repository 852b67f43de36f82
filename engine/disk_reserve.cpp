/*
 * Keeps disk blocks allocated in an unnamed file and gives them back when they are needed for
 * commits. Take sizes and allocates the file, Room tells a connection what the other users leave
 * it, and Release empties the file before it asks the users to commit. The descriptor stays open
 * across Release, so a later Take only has to allocate again.
 */
#include "engine/disk_reserve.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "engine/bundle_limits.h"
#include "engine/fault_points.h"
#include "engine/file_connection.h"
#include "engine/redo_log.h"

namespace brennic::engine {

DiskReserve::~DiskReserve() {
  if (fd_ >= 0) ::close(fd_);
}

bool DiskReserve::OpenFile(const std::string& native) {
  if (fd_ >= 0) return true;
  const std::string folder = EngineFolderOf(native, true);
  fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) return true;
  // A file system without unnamed files: a name that lives only between open and unlink.
  static std::atomic<unsigned> serial{0};
  const std::string name = folder + "/reserve-" + std::to_string(::getpid()) + "-" +
                           std::to_string(serial++) + ".tmp";
  fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd_ < 0) return false;
  ::unlink(name.c_str());
  return true;
}

bool DiskReserve::Take(const std::string& native) {
  const int64_t limit = CurrentBundleLimits().reserveMax;
  // If the truncation fails, the old size stays in force and the reserve still counts as held.
  if (size_ > limit && ::ftruncate(fd_, limit) == 0) {
    IoSpacePoint(limit - size_);
    size_ = limit;
  }
  if (size_ > 0) return true;
  // The file outlives the folder it was made in; its file system is the one to ask.
  struct statvfs fs {};
  if (!OpenFile(native) || ::fstatvfs(fd_, &fs) != 0) return false;
  const int64_t free =
      DiskSpaceLeft(static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize));
  // Rounded down to whole 64 KiB: 1,000,000 free bytes give 125,000, then 65,536. Less than 512
  // KiB free gives 0, and no reserve is taken.
  const int64_t size = std::min(limit, free / 8) & ~((int64_t{64} << 10) - 1);
  if (size < kReserveMin) return false;
  if (IoFaultPoint() != 0 || IoSpacePoint(size) != 0) return false;
  // Allocates real blocks; extending the file with ftruncate could leave a hole that holds no
  // room.
  if (::posix_fallocate(fd_, 0, size) != 0) {
    (void)::ftruncate(fd_, 0);
    IoSpacePoint(-size);
    return false;
  }
  size_ = size;
  return true;
}

void DiskReserve::Release() {
  if (size_ == 0 || releasing_) return;
  (void)::ftruncate(fd_, 0);
  IoSpacePoint(-size_);
  size_ = 0;
  // Each commit can end in another Release (no-op now) or drop a user (Leave): walk a copy.
  releasing_ = true;
  const std::vector<FileConnection*> users = users_;
  for (FileConnection* c : users) {
    // An earlier commit may have made c leave, so its copied pointer is used only while users_
    // still lists it.
    if (std::find(users_.begin(), users_.end(), c) != users_.end()) c->CommitIntoFreedRoom();
  }
  releasing_ = false;
}

int64_t DiskReserve::Room(const FileConnection* c) const {
  // The need of c itself is not subtracted: of 64 MiB, others needing 10 and 6 leave it 48.
  int64_t room = size_;
  for (const FileConnection* other : users_) {
    if (other != c) room -= other->BundleNeed();
  }
  return room;
}

void DiskReserve::Leave(FileConnection* c) {
  users_.erase(std::remove(users_.begin(), users_.end(), c), users_.end());
}

void DiskReserve::ForgetInherited() {
  // Closes without truncating, since parent and child share the one file and its blocks.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
  users_.clear();
}

std::shared_ptr<DiskReserve> DiskReserves::For(uint64_t device) {
  std::shared_ptr<DiskReserve>& r = byDevice_[device];
  if (!r) r = std::make_shared<DiskReserve>();
  return r;
}

void DiskReserves::ForgetInherited() {
  for (auto& [device, r] : byDevice_) r->ForgetInherited();
}

}  // namespace brennic::engine
