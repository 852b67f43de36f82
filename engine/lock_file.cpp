#include "engine/lock_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "engine/redo_log.h"

namespace brennic::engine {

LockFile::LockFile(const std::string& native) {
  const size_t slash = native.rfind('/');
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  const std::string path = EngineFolderOf(native, true) + "/" + name + ".lck";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

LockFile::~LockFile() {
  if (fd_ >= 0) ::close(fd_);  // drops every lock of this descriptor
}

void LockFile::ForgetInherited() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LockFile::Set(short type, uint64_t offset) {
  if (fd_ < 0) return false;
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(offset);
  fl.l_len = 1;
  return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
}

bool LockFile::TryOpenShared() { return Set(F_RDLCK, 0); }
bool LockFile::TryOpenExclusive() { return Set(F_WRLCK, 0); }
void LockFile::DowngradeToShared() { Set(F_RDLCK, 0); }

bool LockFile::TryRecord(uint32_t position) { return Set(F_WRLCK, position); }
void LockFile::ReleaseRecord(uint32_t position) { Set(F_UNLCK, position); }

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
