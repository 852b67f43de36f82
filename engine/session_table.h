// The engine's process-wide state: sessions, handles and the files they use.
//
// Invariants:
// - Every call runs under the engine's mutex (CallScope); the flusher thread takes it too, but only
//   when no call holds it (FlusherLoop).
// - A session (client id bytes 12-15) owns at most one FileConnection per file (by device and
//   inode); its handles on that file share it. A connection lives while a handle uses it.
// - A handle slot's generation changes whenever the slot is freed, so old position blocks stop
//   resolving.
// - files_ counts the handles of every file in this process and whether one holds it exclusively.
// - A connection lives while a handle uses it or the session's transaction has it enlisted; then
//   it may be kept, closed to everyone, for the next open of its file (parked_connections.h).
// - While a connection of this process has a bundle or user transaction that wrote a file and
//   commits it, no other connection of this process holds a read on that file: ReleaseReads
//   runs before every write, commit and every call that is not a get on a handle.
// - At most one connection of a file holds an open user transaction on it (SQLite's RESERVED
//   lock); another session's write to that file answers 85 at once (BeforeWrite).
// - Another process never takes a record lock while this process has a change of the file that it
//   cannot see yet: a record's byte in the LockFile stays while a bundle on the file is open
//   (FileUse::releaseAfterCommit), and a transaction's locks end after its commit.
// - While a call waits for a record lock held by another process, this process holds no read
//   and no bundle (record_locks.cpp).
// Transitions: OpenHandle (open), CloseHandle (close), StopSession (stop); the transaction of a
// session: BeginTransaction, Enlist, EndTransaction, AbortTransaction (transaction.cpp).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/disk_reserve.h"
#include "engine/file_connection.h"
#include "engine/lock_file.h"
#include "engine/parked_connections.h"
#include "engine/position_block.h"

namespace brennic::engine {

// The lock behind a call that answered 84 or 85, for Stat Extended 6.
struct LockConflict {
  bool known = false;
  bool sameProcess = false;  // the holder is a session of this process
  uint32_t holderSession = 0;
  int32_t flags = 0;  // kConflict* below
  int32_t keyNumber = -1;
  bool holderInTransaction = false;
};
constexpr int32_t kConflictImplicit = 0x1;
constexpr int32_t kConflictExplicit = 0x2;
constexpr int32_t kConflictFile = 0x10;
constexpr int32_t kConflictRecord = 0x40;
constexpr int32_t kConflictSameProcess = 0x800;

// LockRecord's answer when another process holds the lock and the get is to wait for it; never
// the answer of a call (GetWithLockWaits).
constexpr int16_t kLockHeldElsewhere = -1;

struct Handle {
  HandleToken token;
  uint32_t session = 0;
  std::shared_ptr<FileConnection> file;
  bool readOnly = false;
  bool exclusive = false;
  // Currency: the place in the order of keyNumber, and whether the record there still exists.
  int keyNumber = -1;
  bool positioned = false;
  bool hasRecord = false;
  uint32_t position = 0;
  int64_t version = 0;
  std::string key;           // the encoding of keyNumber at the place
  uint32_t lastWritten = 0;  // the position of this handle's last insert, update or delete
  int64_t openedAt = 0;      // Unix seconds
  // The record holding the value of the last duplicate-key refusal (5), and its key.
  uint32_t duplicatePosition = 0;
  int duplicateKey = -1;
  LockConflict lastConflict;  // of the handle's last 84 or 85
};

class Engine {
 public:
  static Engine& Instance();

  // Holds the engine's mutex for one call. As the call ends it does the flusher's work when the
  // flusher found the mutex held and left that work to it (FlusherLoop).
  class CallScope {
   public:
    explicit CallScope(Engine& engine);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    Engine& engine_;
  };

  // The live handle of this session named by the block, or nullptr.
  Handle* Resolve(const uint8_t* block, uint32_t session);
  // Opens native for the session; throws EngineError (85 when exclusivity forbids it).
  Handle& OpenHandle(uint32_t session, const std::string& native, int8_t mode);
  void CloseHandle(Handle& handle);
  // 0, or the status of bundled work that could not be committed (as Close answers it).
  int16_t StopSession(uint32_t session);
  // Whether any handle of this process has the file open.
  bool IsOpen(const std::string& native) const;
  // Before this process replaces or deletes the file at native: no connection kept for its next
  // open (parked_connections.h) holds it any more.
  void CloseKeptConnections(const std::string& native);
  void CloseEveryKeptConnection() { parked_.CloseAll(); }
  // CommitPendingWrites (record_manager.h): every connection's CommitPending, and the record
  // lock bytes that waited for those bundles; 0 or the first failure.
  int16_t CommitPendingWrites();

  // Before c touches its file: other connections' bundles there are committed, so c sees them, and
  // what a redo log owes the file from a transaction End answered is applied; throws the status
  // of c's own failed bundle commit, or of that log's part that cannot be applied yet
  // (file_connection.h).
  void BeforeAccess(FileConnection& c);
  // At the end of every call on c: commits its bundle when expired and keeps the flusher
  // running while a bundle is open.
  void AfterCall(FileConnection* c);
  // Ends the held reads (file_connection.h) of every connection of this process on the file, or
  // on every file.
  void ReleaseReads(const FileIdentity& file);
  void ReleaseAllReads();
  void ReleaseAllReadsBut(const FileConnection* kept);  // kept may be nullptr
  // Before session writes through c: 85 when another session's transaction holds the file; joins
  // c to the session's transaction when one is active.
  void BeforeWrite(uint32_t session, FileConnection& c);

  // The lock conflict the current call ran into (cleared at the start of each call).
  LockConflict& conflict() { return conflict_; }
  // The handles of this process on the file.
  int HandlesOf(const FileIdentity& file) const;

  // supplemental_index.cpp
  // Whether c's file is used by no other process and no other connection of this one: 85 when
  // it is. While the answer holds, no other process can open the file.
  int16_t BeginSoleUse(FileConnection& c);
  void EndSoleUse(FileConnection& c);
  // After c changed the keys of its file (dropped >= 0: that key went, the higher ones moved
  // down): the handles on c follow.
  void AfterKeysChanged(FileConnection& c, int dropped);

  // record_locks.cpp
  // Locks the record at position for h with a lock bias (100..400 of a get); kLockHeldElsewhere
  // when the get is to wait for another process.
  int16_t LockRecord(Handle& h, uint32_t position, uint16_t bias);
  // Runs a get that may lock its record, waiting for locks held by other processes in between.
  int16_t GetWithLockWaits(const std::function<int16_t()>& get);
  int16_t Unlock(Handle& h, int8_t keyNumber, const uint8_t* data, uint32_t length);
  // 84 when another session (or process) holds a lock on the handle's current record. Inside a
  // transaction the record's byte in the lock file may be taken here already for the implicit
  // lock of the write that follows (AfterWrite); DropUnusedWriteLock lets it go when that write
  // did not happen.
  int16_t CheckWritable(const Handle& h);
  // After h wrote position: its own lock there ends; inside a transaction a record that existed
  // before it stays locked implicitly until the transaction ends. A record the transaction
  // inserted needs no lock: its position is new (never reused) and no other session or process
  // can see it before the commit, which ends the transaction's locks anyway.
  void AfterWrite(Handle& h, bool inserted);
  // At the end of every record write: the byte CheckWritable took for a write that failed.
  void DropUnusedWriteLock();

  // transaction.cpp
  int16_t BeginTransaction(uint32_t session, bool noWait);
  int16_t EndTransaction(uint32_t session);
  int16_t AbortTransaction(uint32_t session);

 private:
  Engine() = default;
  void AtExit();
  void ForgetInherited();  // in a forked child, of the parent's engine
  static Engine* instance_;
  struct FileUse {
    std::vector<FileConnection*> connections;
    int handles = 0;
    bool exclusive = false;
    std::unique_ptr<LockFile> lockFile;  // while handles > 0
    // Records whose last lock here ended while a bundle on the file was open: their bytes in
    // lockFile go once no bundle is open (SettleReleases).
    std::vector<uint32_t> releaseAfterCommit;
  };
  // A record lock owned by (session, handle slot); kImplicit marks a transaction's changed record.
  static constexpr uint32_t kImplicit = 0xFFFFFFFF;
  struct RecordLock {
    FileIdentity file;
    uint32_t position = 0;
    uint32_t session = 0;
    uint32_t slot = 0;
    bool multiple = false;
    bool inTransaction = false;
  };
  struct Transaction {
    bool active = false;
    bool noWait = false;
    std::vector<std::shared_ptr<FileConnection>> files;
    // Per file: the records it holds locked implicitly, counted towards the whole file's hold.
    std::map<FileIdentity, int64_t> implicitLocks;
  };
  struct Session {
    std::map<FileIdentity, std::shared_ptr<FileConnection>> files;
    Transaction transaction;
  };
  // Ends the session's transaction: every enlisted connection rolled back unless committed, and
  // connections without handles closed.
  void FinishTransaction(uint32_t session, Session& s);
  // keep: the connection may be kept for the next open of its file (parked_connections.h).
  void DropIfUnused(uint32_t session, const std::shared_ptr<FileConnection>& conn, bool keep);
  void StartFlusher();
  // 85, noting the session whose open transaction wrote holder's file.
  [[noreturn]] void FailHeldByTransaction(const FileConnection& holder);
  using RecordKey = std::pair<FileIdentity, uint32_t>;
  using Owner = std::pair<uint32_t, uint32_t>;  // session, handle slot
  const RecordLock* FindLock(const Owner& owner, const RecordKey& record) const;
  void AddLock(const RecordLock& lock);
  void NoteRecordConflict(const RecordLock& holder, int keyNumber);
  // Removes the owner's locks that match; the cross-process lock goes with the last of a record.
  void ReleaseLocks(const Owner& owner, const std::function<bool(const RecordLock&)>& match);
  // Every lock of the session's handles (or only those taken in its transaction).
  void ReleaseSessionLocks(uint32_t session, bool onlyTransaction);
  void ReleaseAcrossProcesses(const FileIdentity& file, FileUse& u, uint32_t position);
  // Inside a transaction: takes the byte of h's record for the write's implicit lock; false
  // when it is not taken so (then RecordHeldElsewhere answers for it).
  bool TakeByteForWrite(const Handle& h, const FileUse& u);
  // A transaction that changed many records of a file holds all of them (record_locks.cpp).
  // The session whose transaction holds every record of file, if any.
  std::optional<uint32_t> WholeFileHolder(const FileIdentity& file) const;
  // After the session's transaction took its nth implicit lock on file: from the bound on, it
  // holds the whole file instead, when no other process holds a record of it.
  void MaybeHoldWholeFile(uint32_t session, const FileIdentity& file);
  // At the end of the session's transaction: each file it held whole keeps only the locks that
  // outlive it.
  void DropWholeFileHolds(uint32_t session);
  // Frees the bytes of releaseAfterCommit once no bundle is open; while another process has the
  // file open it commits the bundles first, so a waiter there is not kept waiting for their age.
  void SettleReleases(const FileIdentity& file, FileUse& u);
  // Before an Unlock lets a lock go: every open bundle of this process, on any file, commits;
  // 0 or the first failure.
  int16_t CommitBundlesBeforeUnlock();
  // Whether c, the only connection of this process on the file, may stream its bundle: no
  // other process has the file open.
  bool SoleWriter(const FileUse& u) const;
  // At the end of a call on c and in the flusher: commits c's bundle when it is due, or lets it
  // stream on (file_connection.h); a streaming bundle commits once the file is no longer sole.
  void SettleBundle(const FileIdentity& id, FileUse& u, FileConnection& c);
  int16_t WaitForRecordLock();
  void DropWaitedLock();
  using FileUses = std::map<FileIdentity, FileUse>;
  // files_.find, remembering the last file found: a call looks its file up several times.
  FileUses::iterator FindUse(const FileIdentity& file);
  void EraseUse(const FileIdentity& file);  // every erase of files_ goes through it
  void CommitExpired();
  // CommitExpired when the flusher asked for it; under mutex_.
  void RunWantedExpiry() noexcept;
  void FlusherLoop();

  std::mutex mutex_;
  DiskReserves reserves_;
  ParkedConnections parked_;
  std::map<uint32_t, Session> sessions_;
  std::vector<std::unique_ptr<Handle>> slots_;
  std::vector<uint32_t> generations_;
  FileUses files_;
  FileUses::iterator lastUse_ = files_.end();  // FindUse's
  std::map<RecordKey, std::vector<RecordLock>> locksByRecord_;
  std::map<Owner, std::map<RecordKey, bool>> locksByOwner_;  // value: multiple
  std::map<FileIdentity, uint32_t> wholeFileHolds_;           // file -> session
  std::thread flusher_;
  // Set by the flusher once it runs the engine's code: the thread's start-up is past.
  std::atomic<bool> flusherRunning_{false};
  // The flusher sleeps on its own mutex: waking up on the engine's one queued it behind the calls,
  // and then every call's end woke it only to lose the mutex again to the next call.
  std::mutex flusherSleep_;
  std::condition_variable wake_;
  // Set by the flusher at the end of each period; whoever holds mutex_ then does CommitExpired.
  std::atomic<bool> expiryWanted_{false};
  LockConflict conflict_;
  // Within one call: the record whose lock another process holds (LockRecord), its byte once the
  // wait took it (until the get runs again and takes the lock over), and when the wait gives up.
  struct RecordByte {
    FileIdentity file;
    uint32_t position = 0;
  };
  std::optional<RecordByte> lockWanted_;
  std::optional<RecordByte> lockWaited_;
  // Within one record write in a transaction: the byte CheckWritable took for its implicit lock.
  std::optional<RecordByte> writeLockTaken_;
  std::optional<std::chrono::steady_clock::time_point> lockWaitDeadline_;
  bool stopping_ = false;  // written under mutex_ and flusherSleep_
  bool exiting_ = false;
};

}  // namespace brennic::engine
