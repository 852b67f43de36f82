// The cross-process side of open and record locks: OFD byte-range locks on "<name>.lck" in the
// hidden ".brennic/" folder beside a data file (never on the data file itself, whose descriptors
// belong to SQLite). One LockFile per data file per process; OFD locks of one descriptor never
// conflict with each other, so sessions of this process are told apart by the in-process table.
// The kernel drops the locks of a process that dies.
//
// Byte 0: every process with the file open holds a read lock; an exclusive open holds the write
// lock. Byte p (a record position, never 0): the write lock of a record locked by this process.
// Byte 2^32 + p: the write lock of the process first in line for record p, held while it waits.
#pragma once

#include <cerrno>

#include <cstdint>
#include <string>
#include <vector>

namespace brennic::engine {

// Folders this process only reads (the empty-database templates, which may be shared or on a
// read-only medium): no lock file and no ".brennic" folder is ever made below them. A file there
// opens for reading only, also when opened exclusively (nothing of this process writes it, so
// keeping others out means nothing): its writes and record locks answer 46.
void KeepLockFilesOutOf(const std::string& nativeFolder);
void ForgetLockFreeFolders();  // for tests

class LockFile {
 public:
  // When the lock file cannot be created or opened (a folder the user cannot write, a lock file
  // of another user) the LockFile is not usable and every lock it is asked for is refused: a
  // lock the engine cannot hold is never reported as held.
  explicit LockFile(const std::string& native);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  bool usable() const { return fd_ >= 0; }
  // Why it is not: the errno of its open (or of the engine folder's mkdir), kErrorNotARegularFile
  // (platform/text_file.h) for a lock file that is a FIFO, a device or a socket.
  int openError() const { return openError_; }
  // It could not be made for want of room (of blocks, inodes or the user's quota).
  bool noRoom() const { return openError_ == ENOSPC || openError_ == EDQUOT; }
  // Below a folder kept free of lock files.
  bool keptFree() const { return keptFree_; }
  // In a forked child: lets go of the descriptor inherited from the parent without touching its
  // locks, which stay the parent's (they go when the last descriptor of the open file goes).
  void ForgetInherited();
  bool TryOpenShared();
  bool TryOpenExclusive();
  void DowngradeToShared();

  bool TryRecord(uint32_t position);
  void ReleaseRecord(uint32_t position);
  // Every record byte (1 .. 2^32 - 1) at once; false, taking none, while another process holds
  // any of them.
  bool TryAllRecords();
  // Releases every record byte but those of keep (ascending), which stay held throughout.
  void ReleaseAllRecordsBut(const std::vector<uint32_t>& keep);
  // Whether another process holds the record's lock.
  bool RecordHeldElsewhere(uint32_t position) { return HeldElsewhere(position); }
  // The place first in line for the record; false while another process has it.
  bool TryQueue(uint32_t position);
  void LeaveQueue(uint32_t position);
  bool QueuedElsewhere(uint32_t position);
  // Whether another process has the file open.
  bool OpenElsewhere() { return HeldElsewhere(0); }

 private:
  bool Set(short type, uint64_t offset, uint64_t length = 1);
  bool HeldElsewhere(uint64_t offset);
  int fd_ = -1;
  int openError_ = 0;
  bool keptFree_ = false;
};

}  // namespace brennic::engine
