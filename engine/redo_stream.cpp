/*
 * Serves redo bytes in order through a window, at_ to end_, that lies first over the file buffer
 * and then directly over the tail string. Read drains the window and calls Fill only once it is
 * empty; Get and Bytes build on Read. Once ok_ turns false it stays so, and later reads answer
 * false.
 */
#include "engine/redo_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/failed_reads.h"
#include "engine/fault_points.h"

namespace brennic::engine {
namespace {

constexpr size_t kBufferBytes = size_t{1} << 16;

}  // namespace

// The tail is kept by reference, so the caller's string must outlive the stream unchanged.
RedoStream::RedoStream(const RedoExtent& extent, const std::string& tail)
    : extent_(extent), tail_(tail), fileAt_(extent.offset) {}

bool RedoStream::Fill() {
  const int64_t left = extent_.offset + extent_.size - fileAt_;
  if (left > 0) {
    if (buffer_.empty()) buffer_.resize(kBufferBytes);
    const size_t n = static_cast<size_t>(std::min<int64_t>(left, kBufferBytes));
    const ssize_t r =
        ReadFaultPoint() != 0 ? -1 : ::pread(extent_.fd, buffer_.data(), n, fileAt_);
    if (r < 0) {
      NoteFailedDeviceRead();
      Fail(kStatusIoError);
    }
    if (r == 0) return ok_ = false;  // shorter than it should be
    fileAt_ += r;
    at_ = buffer_.data();
    end_ = at_ + r;
    return true;
  }
  if (tailTaken_ || tail_.empty()) return false;
  tailTaken_ = true;
  at_ = tail_.data();
  end_ = at_ + tail_.size();
  return true;
}

bool RedoStream::Read(char* out, size_t n) {
  while (n > 0) {
    if (!ok_) return false;
    if (at_ == end_ && !Fill()) return ok_ = false;
    const size_t k = std::min(n, static_cast<size_t>(end_ - at_));
    std::memcpy(out, at_, k);
    at_ += k;
    out += k;
    n -= k;
  }
  return ok_;
}

bool RedoStream::Skip(uint64_t n) {
  const uint64_t buffered = static_cast<uint64_t>(end_ - at_);
  if (n <= buffered) {
    at_ += n;
    return ok_;
  }
  n -= buffered;
  at_ = end_;
  const uint64_t inFile = static_cast<uint64_t>(extent_.offset + extent_.size - fileAt_);
  if (n > inFile) return ok_ = false;  // never into the tail: only a log's extent is skipped
  // Moves on without reading: with 10 bytes buffered, Skip(25) empties the window and advances
  // fileAt_ by 15.
  fileAt_ += static_cast<int64_t>(n);
  return ok_;
}

bool RedoStream::Get(int bytes, uint64_t& value) {
  unsigned char b[8] = {};
  value = 0;
  if (!Read(reinterpret_cast<char*>(b), static_cast<size_t>(bytes))) return false;
  // The last byte is the highest: 34 12 with bytes = 2 gives 0x1234. b limits bytes to 8.
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[i];
  return true;
}

bool RedoStream::Bytes(std::string& out) {
  uint64_t n = 0;
  if (!Get(4, n)) return false;
  if (n > Left()) return ok_ = false;  // damaged: never a buffer of a length it does not hold
  out.resize(static_cast<size_t>(n));
  return Read(out.data(), out.size());
}

bool RedoStream::AtEnd() {
  // Fill may load the next window here but consumes nothing, so a following Read loses no bytes.
  // It also answers false for a file cut short, which ok_ tells from a true end.
  if (at_ != end_ || Fill()) return false;
  return ok_;
}

uint64_t RedoStream::Left() const {
  return static_cast<uint64_t>(extent_.offset + extent_.size - fileAt_) +
         static_cast<uint64_t>(end_ - at_) + (tailTaken_ ? 0 : tail_.size());
}

}  // namespace brennic::engine
