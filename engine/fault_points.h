// The seam through which tests make the engine fail as the machine would: killed at a chosen step
// of a commit, or a file-system call (the engine's own and every one SQLite makes through its
// file layer) failing as on a full disk or a failing device, or the process killed at it, or a
// read failing.
// Unarmed (always, outside tests) a fault point costs one comparison.
#pragma once

#include <cstdint>

namespace brennic::engine {

// kRedoSpill: a connection is about to spill its redo entries (redo_spill.h).
// kBundleRecommitted: the writes of a bundle whose commit failed have just been committed again
// from their redo entries, so nothing of the failure is left (a test learns that a passing fault
// was got over).
// kBetweenRedoParts: a prepared part of a transaction over several folders is synced, renamed
// and its folder synced; the next part (the one that commits, last) is not written yet.
// kRedoWithdrawal: the first file of a transaction over several files failed its commit, and the
// commit point is about to be taken back (WithdrawRedoLogs): a test arms a fault of the withdrawal
// here.
// kClosingCommit, kClosedCommit: a connection that closes with a bundle open is about to commit it,
// and has answered the close (a test arms a fault of that commit between the two).
// kFinishedFromLog: a file of a transaction whose redo log was synced failed its own commit and
// was finished from the log instead, so End answers success (a test learns that the fault was got
// over).
// kBeforeSettledFolderSync: an open has settled every file of a committed part of a redo log, and
// their folder is about to be synced before the part goes: a test arms a fault of that sync here.
enum class Fault {
  kNone,
  kRedoWrite,
  kAfterRedoSync,
  kBetweenCommits,
  kBeforeRedoRemove,
  kRedoSpill,
  kBundleRecommitted,
  kFinishedFromLog,
  kBetweenRedoParts,
  kRedoWithdrawal,
  kClosingCommit,
  kClosedCommit,
  kBeforeSettledFolderSync
};

// The countdown-th time the fault point is reached, the process kills itself with SIGKILL.
void ArmFault(Fault fault, int countdown);
void FaultPoint(Fault fault);

enum class IoFault { kNone, kNoSpace, kIoError, kCrash };

// The nth write, sync, truncate or rename from now fails with the fault (ENOSPC, EIO) or kills
// the process; persistent: every one after it fails too, as on a disk that stays full. kNone
// disarms.
void ArmIoFault(IoFault fault, int nth, bool persistent);
// Whether an armed I/O fault has fired since it was armed.
bool IoFaultFired();
// The fault points reached since the fault was armed (armed with an nth never reached, the seam
// counts the file-system calls of a run).
int IoFaultPointsPassed();
// At every file-system call that can fail: 0, or the errno the call is to fail with.
int IoFaultPoint();

// The nth read from now (SQLite's reads of the files and their journals, the redo log's) fails with
// EIO, as on a device that cannot read a sector; persistent: every one after it fails too. nth 0
// disarms. Counted apart from the other calls, so that a test can place a read fault among reads.
void ArmReadFault(int nth, bool persistent);
bool ReadFaultFired();
int ReadFaultPointsPassed();
// At every read that can fail: 0, or the errno the read is to fail with.
int ReadFaultPoint();

// The nth look at a file or folder from now (the stat of a file a redo log names, the listing of
// the engine folder for its logs) fails with EIO; persistent: every one after it fails too. nth 0
// disarms. Counted apart from reads and writes.
void ArmLookFault(int nth, bool persistent);
int LookFaultPointsPassed();
// At every such look: 0, or the errno it is to fail with.
int LookFaultPoint();

// A disk with freeBytes free from now on: a call through the seam that would grow files beyond
// that fails with ENOSPC, and truncates, deletes and released reserves give their bytes back, so
// that freeing room really makes room. Negative: no such disk (the default).
void ArmDiskSpace(int64_t freeBytes);
// At a call that grows files by growth bytes (negative: frees them): 0, or ENOSPC when the armed
// disk has no room for them (nothing is taken then). Always 0 without an armed disk.
int IoSpacePoint(int64_t growth);
bool DiskSpaceArmed();
// The free bytes of a file system whose kernel reports real: the armed disk's when it has less.
int64_t DiskSpaceLeft(int64_t real);

// The database files SQLite has opened through the seam in this process (a test learns whether
// an open made a new storage connection).
int DatabaseOpens();
// The temporary files (statement journals, sorts) SQLite has opened through the seam.
int TemporaryFileOpens();

// Routes SQLite's file layer through IoFaultPoint (once per process; the engine calls it before
// it opens its first file).
void InstallFaultVfs();

// Tests learn that a commit has reached a fault point (nullptr: nobody listens); called whether
// or not that point is armed.
void SetFaultPointNotice(void (*notice)(Fault));

// Tests learn that a call has begun to wait for another process's record lock (nullptr: nobody
// listens).
void SetLockWaitNotice(void (*notice)());
void LockWaitNotice();

}  // namespace brennic::engine
