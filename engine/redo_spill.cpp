#include "engine/redo_spill.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"

namespace brennic::engine {
namespace {

constexpr char kSpillPrefix[] = "spill-";
// A write never asks the disk for more than this at once, so that a full disk meets the spill
// where it is and the fault seam sees every step.
constexpr size_t kSpillChunk = size_t{1} << 20;

// A file-size limit leaves no room for the file to grow, as a full disk does.
[[noreturn]] void FailFor(int err) {
  Fail(err == ENOSPC || err == EFBIG ? kStatusDiskFull : kStatusIoError);
}

}  // namespace

RedoSpill::RedoSpill(const std::string& native) {
  std::string name = EngineFolderOf(native, true) + "/" + kSpillPrefix + "XXXXXX";
  if (int err = IoFaultPoint()) FailFor(err);
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) FailFor(errno);
  path_ = name;
  // Held for the spill's life: recovery of another process, or of this one, leaves it alone.
  // A spill that a recovery removed between mkostemp and here is still this descriptor's.
  ::flock(fd_, LOCK_EX | LOCK_NB);
}

RedoSpill::~RedoSpill() {
  ::unlink(path_.c_str());
  if (written_ > 0) IoSpacePoint(-written_);
  ::close(fd_);
}

void RedoSpill::Append(const std::string& entries) {
  size_t done = 0;
  while (done < entries.size()) {
    const size_t n = std::min(kSpillChunk, entries.size() - done);
    const int64_t at = size_ + static_cast<int64_t>(done);
    const int64_t before = written_;
    const int64_t growth = std::max<int64_t>(0, at + static_cast<int64_t>(n) - before);
    if (int err = IoFaultPoint()) FailFor(err);
    if (IoSpacePoint(growth) != 0) Fail(kStatusDiskFull);
    const ssize_t w = ::pwrite(fd_, entries.data() + done, n, at);
    const int err = errno;
    written_ = std::max(before, at + std::max<ssize_t>(w, 0));
    IoSpacePoint(written_ - before - growth);  // gives back what a short write did not take
    if (w <= 0) FailFor(w < 0 ? err : ENOSPC);
    done += static_cast<size_t>(w);
  }
  size_ += static_cast<int64_t>(entries.size());
}

bool IsSpillName(const char* name) {
  return std::strncmp(name, kSpillPrefix, sizeof kSpillPrefix - 1) == 0;
}

bool RemoveUnlessHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  // Whoever holds it is alive; once we hold it, its writer is gone and it can never be read.
  const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

}  // namespace brennic::engine
