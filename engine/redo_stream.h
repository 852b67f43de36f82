// Redo bytes read in order through a small buffer: an extent of a file (a spill, a log), then a
// string in memory. Whatever the size of a transaction's entries, reading them holds one buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/redo_log.h"

namespace brennic::engine {

class RedoStream {
 public:
  RedoStream(const RedoExtent& extent, const std::string& tail);
  RedoStream(const RedoStream&) = delete;
  RedoStream& operator=(const RedoStream&) = delete;

  // Each answers false, and leaves the stream failed, when the bytes run out first. A read of the
  // file that fails (or passes a failing read fault point) throws EngineError (2).
  // A little-endian number of bytes bytes.
  bool Get(int bytes, uint64_t& value);
  // A 4-byte length, then that many bytes into out.
  bool Bytes(std::string& out);
  bool Read(char* out, size_t n);
  bool Skip(uint64_t n);
  bool AtEnd();
  bool ok() const { return ok_; }
  // Where the next byte lies in the extent's file (only while it is read from the extent).
  int64_t FileOffset() const { return fileAt_ - (end_ - at_); }

 private:
  bool Fill();  // false at the end
  uint64_t Left() const;

  RedoExtent extent_;
  const std::string& tail_;
  bool tailTaken_ = false;
  int64_t fileAt_ = 0;  // the next byte of the extent to read into the buffer
  std::vector<char> buffer_;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  bool ok_ = true;
};

}  // namespace brennic::engine
