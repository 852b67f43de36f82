// Engine folders this process listed and found without a redo log, remembered while they stay
// unchanged, so that an open or a write does not list a folder of one lock file a table again
// to learn what it learnt a moment ago.
//
// A log, a spill or a temporary log only ever comes into a folder as a new entry, and a new entry
// (made, renamed in or removed) sets the folder's modification time to the file system's clock.
// A folder whose time and identity are those it had before an earlier listing holds no entry that
// listing did not see. The time is only trusted where it is older than the listing by more than
// the file system clock's coarseness (kQuietMarginNs): a change in the same tick as the stat could
// leave it as it was. Only local file systems that keep the time so are trusted (ext2-4, XFS,
// Btrfs, tmpfs): any other is listed every time, as is a folder with a log in it.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

namespace brennic::engine {

// The folder as a stat found it just before a listing; usable only where it may be gone by.
struct FolderStamp {
  bool usable = false;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
};

FolderStamp StampFolder(const std::string& folder);
// Whether a listing under an equal stamp found no log and, when swept is asked for, also
// removed the spill files of dead processes.
bool KnownWithoutLogs(const std::string& folder, const FolderStamp& stamp, bool swept);
// Called after a listing under stamp found no log (swept: and removed the dead spills).
void RememberWithoutLogs(const std::string& folder, const FolderStamp& stamp, bool swept);

}  // namespace brennic::engine
