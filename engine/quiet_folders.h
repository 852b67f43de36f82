// Engine folders this process listed and found without a redo log, remembered while they stay
// unchanged, so that an open or a write does not list a folder of one lock file a table again
// to learn what it learnt a moment ago.
//
// A log, a spill or a temporary log only ever comes into a folder as a new entry, made there or
// renamed in. Two ways tell that none came since a listing:
// - The folder is watched (inotify, set up before the listing): no entry but a lock file was made
//   or renamed in since. Lock files come with every table a process opens first, so this is what
//   answers while a run opens its tables; a watch that lost events (its queue overflowed), whose
//   folder went or was replaced, or that a forked child inherited, answers nothing.
// - A new entry sets the folder's modification time to the file system's clock. A folder whose
//   time and identity are those it had before an earlier listing holds no entry that listing did
//   not see. The time is only trusted where it is older than the listing by more than the file
//   system clock's coarseness (kQuietMarginNs): a change in the same tick as the stat could leave
//   it as it was.
// Only local file systems are trusted (ext2-4, XFS, Btrfs, tmpfs): on any other the entries of
// another machine make no event and may keep the time; such a folder is listed every time, as is
// a folder with a log in it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace brennic::engine {

// The folder as a stat and its watch found it just before a listing.
struct FolderStamp {
  bool usable = false;  // the time may be gone by
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  uint64_t watch = 0;    // the folder's watch, 0 without one
  uint64_t entries = 0;  // the entries other than lock files the watch has seen come
};

FolderStamp StampFolder(const std::string& folder);
// Whether a listing under an equal stamp found no log and, when swept is asked for, also
// removed the spill files of dead processes.
bool KnownWithoutLogs(const std::string& folder, const FolderStamp& stamp, bool swept);
// Called after a listing under stamp found no log (swept: and removed the dead spills).
void RememberWithoutLogs(const std::string& folder, const FolderStamp& stamp, bool swept);

}  // namespace brennic::engine
