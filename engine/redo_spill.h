// The redo entries of a long user transaction, kept on disk instead of in memory.
//
// A connection inside a user transaction keeps its redo entries in memory only up to
// BundleLimits::maxTransactionRedoBytes; past that they go, in order, to a spill file of its own
// in the engine folder beside its file (".brennic/spill-*"), and End streams them from there into
// the redo log (redo_log.h). A spill file is never a log: recovery never reads it. It is the
// connection's while its descriptor holds an exclusive flock on it; a file nobody holds belongs
// to a process that died and goes at the next open of a file of the folder
// (the recovery pass of redo_log.h). Commit and Abort remove it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/redo_log.h"

namespace brennic::engine {

class RedoSpill {
 public:
  // Creates the spill file for the data file native; throws EngineError (18 on a full disk, else
  // 2).
  explicit RedoSpill(const std::string& native);
  ~RedoSpill();  // removes the file
  RedoSpill(const RedoSpill&) = delete;
  RedoSpill& operator=(const RedoSpill&) = delete;

  // Appends entries whole, or throws EngineError (18 on a full disk, else 2) and keeps what it
  // held before: a partial append is overwritten by the next one.
  void Append(const std::string& entries);
  // What it holds, to be read while the spill lives.
  RedoExtent Extent() const { return {fd_, 0, size_}; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
  int64_t size_ = 0;     // the entries appended whole
  int64_t written_ = 0;  // the bytes the file takes on the disk (partial appends too)
};

// Whether an entry of the engine folder is a spill file.
bool IsSpillName(const char* name);
// Removes the file at path unless a live process holds its flock (its writer); whether it did.
bool RemoveUnlessHeld(const std::string& path);

}  // namespace brennic::engine
