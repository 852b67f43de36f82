// What a file or a folder was at one stat: enough to tell, later, that nothing has written,
// renamed, replaced or (for a folder) added or removed an entry since. Caches of what was read
// from a file keep one stamp per file and folder they read and trust the read while every stamp
// holds.
//
// A change in the same tick of the file system's clock as the stat can leave the times as they
// were, so a stamp whose times are that recent is not settled: a cache keeps nothing under it.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

namespace brennic {

struct FileStamp {
  std::string native;
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  bool settled = false;

  // native: the path as the operating system spells it.
  static FileStamp Of(std::string native);
  // The same file as at the stamp, and unchanged.
  bool Holds() const;
};

// Whether every stamp is settled; whether every one holds.
bool AllSettled(const std::vector<FileStamp>& stamps);
bool AllHold(const std::vector<FileStamp>& stamps);

// The folder part of a native path, with its closing '/' ("." for a bare name).
std::string NativeFolderOf(const std::string& native);

}  // namespace brennic
