/*
 * Records what one stat tells about a path, and later compares a fresh stat of the same path with
 * that record. The settled mark is left out of the comparison, as it depends on when the stamp was
 * taken. The list checks answer true for an empty list.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace brennic {
namespace {

// Well above a kernel tick (at most 10 ms), by which the file system's clock lags the real one.
constexpr int64_t kSettleMarginNs = 50'000'000;

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

bool Same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FileStamp FileStamp::Of(std::string native) {
  FileStamp stamp;
  stamp.native = std::move(native);
  timespec now{};
  struct stat st {};
  // The clock first: a change after it dates after it.
  const bool clock = ::clock_gettime(CLOCK_REALTIME, &now) == 0;
  // When stat fails the fields keep their zeros, so the stamp of a missing file holds for as long
  // as it stays missing.
  if (!stamp.native.empty() && ::stat(stamp.native.c_str(), &st) == 0) {
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
  }
  const int64_t latest = std::max(Nanoseconds(stamp.modified), Nanoseconds(stamp.changed));
  // A file changed 20 ms before the stat is not settled, one changed 80 ms before is. Times ahead
  // of the clock, or a failed clock reading, also leave it unsettled.
  stamp.settled = clock && latest < Nanoseconds(now) - kSettleMarginNs;
  return stamp;
}

bool FileStamp::Holds() const {
  const FileStamp now = Of(native);
  return now.exists == exists && now.device == device && now.inode == inode && now.size == size &&
         Same(now.modified, modified) && Same(now.changed, changed);
}

bool AllSettled(const std::vector<FileStamp>& stamps) {
  return std::all_of(stamps.begin(), stamps.end(), [](const FileStamp& s) { return s.settled; });
}

bool AllHold(const std::vector<FileStamp>& stamps) {
  return std::all_of(stamps.begin(), stamps.end(), [](const FileStamp& s) { return s.Holds(); });
}

std::string NativeFolderOf(const std::string& native) {
  const size_t slash = native.rfind('/');
  return slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1);
}

}  // namespace brennic
