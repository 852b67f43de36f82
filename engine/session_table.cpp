#include "engine/session_table.h"

#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/redo_log.h"

namespace brennic::engine {
namespace {

bool IdentityOf(const std::string& native, FileIdentity& id) {
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) return false;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  return true;
}

}  // namespace

// The engine is never destroyed: objects of the program may still close their files while static
// objects are destroyed. At exit the flusher stops, open bundles commit, and from then on every
// write commits at once.
//
// A forked child starts with an engine of its own: the parent's state is left untouched (its
// storage connections, locks and uncommitted bundles belong to the parent, and the flusher thread
// does not exist in the child), and the fork waits until no call is inside the engine. The child
// only lets go of its copies of the lock files' descriptors: they share the parent's lock
// records, which would otherwise outlive the parent's own release of them while the child lives.
// The fork cannot deadlock with the flusher: the flusher works only while it holds the mutex, and
// never waits without bound while it does (a busy SQLite lock answers within kBusyTimeoutMs), and
// the call that starts the flusher returns only once the thread's start-up is past.
Engine* Engine::instance_ = nullptr;

Engine& Engine::Instance() {
  static const bool installed = [] {
    InstallFaultVfs();
    instance_ = new Engine();
    std::atexit([] { Engine::Instance().AtExit(); });
    ::pthread_atfork([] { instance_->mutex_.lock(); },
                     [] {
                       instance_->RunWantedExpiry();  // the flusher found the fork holding it
                       instance_->mutex_.unlock();
                     },
                     [] {
                       instance_->ForgetInherited();
                       instance_ = new Engine();
                     });
    return true;
  }();
  (void)installed;
  return *instance_;
}

void Engine::ForgetInherited() {
  for (auto& [id, u] : files_) {
    if (u.lockFile) u.lockFile->ForgetInherited();
  }
  reserves_.ForgetInherited();
}

void Engine::AtExit() {
  {
    std::lock_guard lock(mutex_);
    std::lock_guard sleep(flusherSleep_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (flusher_.joinable()) flusher_.join();
  std::lock_guard lock(mutex_);
  exiting_ = true;
  ReleaseAllReads();
  for (auto& [id, u] : files_) {
    for (FileConnection* c : u.connections) {
      try {
        c->CommitBundle();
      } catch (...) {
      }
    }
  }
  parked_.CloseAll();
}

Handle* Engine::Resolve(const uint8_t* block, uint32_t session) {
  HandleToken t;
  if (!ReadHandleToken(block, t) || t.slot >= slots_.size()) return nullptr;
  Handle* h = slots_[t.slot].get();
  if (!h || h->token.generation != t.generation || h->session != session) return nullptr;
  return h;
}

Handle& Engine::OpenHandle(uint32_t session, const std::string& native, int8_t mode) {
  FileIdentity id;
  if (!IdentityOf(native, id)) {
    parked_.ClosePath(native);
    Fail(kStatusFileNotFound);
  }
  const bool exclusive = mode == kOpenExclusive;
  // Whoever has the file to itself may go on to replace or delete it.
  if (exclusive) parked_.CloseFile(id);
  auto use = files_.find(id);
  if (use != files_.end() && use->second.handles > 0 && (exclusive || use->second.exclusive)) {
    conflict_ = {true, true, 0, kConflictFile | kConflictSameProcess, -1, false};
    for (const auto& slot : slots_) {
      if (slot && slot->file->identity() == id && (slot->exclusive || !use->second.exclusive)) {
        conflict_.holderSession = slot->session;
        conflict_.holderInTransaction = sessions_[slot->session].transaction.active;
        break;
      }
    }
    Fail(kStatusFileInUse);
  }
  // Another session's open transaction that wrote the file holds it even without handles.
  if (use != files_.end() && exclusive) {
    auto own = sessions_.find(session);
    for (FileConnection* other : use->second.connections) {
      const bool mine = own != sessions_.end() && own->second.files.count(id) != 0 &&
                        own->second.files.at(id).get() == other;
      if (!mine && other->InUserTransaction() && other->HasWriteTransaction()) {
        FailHeldByTransaction(*other);
      }
    }
  }
  // Other processes: the open lock of the file's LockFile, which lives as long as the file is
  // in use here (handles, or a transaction's connection).
  // Where no lock file can be had, no process can keep another out: an exclusive open answers 85
  // and any other opens for reading only (writes answer 46). In a folder kept free of lock files
  // an exclusive open also reads only.
  FileUse& shared = files_[id];
  if (!shared.lockFile) shared.lockFile = std::make_unique<LockFile>(native);
  // A lock file refused for want of room: every write would meet the full disk too.
  if (!shared.lockFile->usable() && shared.lockFile->noRoom() && mode != kOpenReadOnly) {
    if (shared.handles == 0 && shared.connections.empty()) EraseUse(id);
    Fail(kStatusDiskFull);
  }
  const bool lockless =
      !shared.lockFile->usable() && (!exclusive || shared.lockFile->keptFree());
  if (shared.handles == 0 && !lockless &&
      !(exclusive ? shared.lockFile->TryOpenExclusive() : shared.lockFile->TryOpenShared())) {
    if (shared.connections.empty()) EraseUse(id);
    conflict_ = {true, false, 0, kConflictFile, -1, false};
    Fail(kStatusFileInUse);
  }
  Session& s = sessions_[session];
  std::shared_ptr<FileConnection>& conn = s.files[id];
  if (!conn) {
    try {
      conn = parked_.Take(native, id);
      if (!conn) conn = std::make_shared<FileConnection>(native, id);
      conn->UseReserve(reserves_.For(id.device));
    } catch (...) {
      s.files.erase(id);
      FileUse& u = files_[id];
      if (u.handles == 0 && u.connections.empty()) EraseUse(id);
      throw;
    }
    files_[id].connections.push_back(conn.get());
  }
  ++conn->handles;
  FileUse& u = files_[id];
  ++u.handles;
  u.exclusive = exclusive;

  uint32_t slot = 0;
  while (slot < slots_.size() && slots_[slot]) ++slot;
  if (slot == slots_.size()) {
    slots_.emplace_back();
    generations_.push_back(1);
  }
  auto h = std::make_unique<Handle>();
  h->token = {slot, generations_[slot]};
  h->session = session;
  h->file = conn;
  h->readOnly = mode == kOpenReadOnly || lockless;
  h->exclusive = exclusive;
  h->openedAt = static_cast<int64_t>(std::time(nullptr));
  slots_[slot] = std::move(h);
  return *slots_[slot];
}

void Engine::CloseHandle(Handle& handle) {
  const uint32_t slot = handle.token.slot;
  const FileIdentity id = handle.file->identity();
  const uint32_t session = handle.session;
  const bool exclusive = handle.exclusive;
  std::shared_ptr<FileConnection> conn = std::move(handle.file);
  ReleaseLocks({session, slot}, [](const RecordLock&) { return true; });
  FileUse& u = files_[id];
  --u.handles;
  --conn->handles;
  if (exclusive) {
    u.exclusive = false;
    if (u.handles > 0 && u.lockFile) u.lockFile->DowngradeToShared();
  }
  ++generations_[slot];
  slots_[slot].reset();  // handle is gone from here on
  DropIfUnused(session, conn, !exclusive);
}

void Engine::DropIfUnused(uint32_t session, const std::shared_ptr<FileConnection>& conn,
                          bool keep) {
  Session& s = sessions_[session];
  if (conn->handles > 0 || conn->InUserTransaction()) return;
  const FileIdentity id = conn->identity();
  FileUse& u = files_[id];
  auto& conns = u.connections;
  conns.erase(std::remove(conns.begin(), conns.end(), conn.get()), conns.end());
  s.files.erase(id);  // the caller's reference closes it (committing an open bundle)
  if (u.handles == 0 && u.connections.empty()) EraseUse(id);
  if (keep && !exiting_) {
    parked_.Park(conn, session);
    if (!parked_.empty()) StartFlusher();  // it closes what was kept too long
  }
}

int16_t Engine::StopSession(uint32_t session) {
  AbortTransaction(session);
  // Closing a connection would roll back a bundle it could not commit: report it as Close does.
  int16_t status = kStatusSuccess;
  if (auto s = sessions_.find(session); s != sessions_.end()) {
    for (auto& [id, conn] : s->second.files) {
      const int16_t st = conn->FinalCommit();
      if (status == kStatusSuccess) status = st;
    }
  }
  for (auto& slot : slots_) {
    if (slot && slot->session == session) CloseHandle(*slot);
  }
  sessions_.erase(session);
  parked_.CloseSession(session);
  return status;
}

int16_t Engine::CommitPendingWrites() {
  ReleaseAllReads();  // no commit waits for a read of this process
  int16_t status = kStatusSuccess;
  for (auto& [id, u] : files_) {
    for (FileConnection* c : u.connections) {
      const int16_t st = c->CommitPending();
      if (status == kStatusSuccess) status = st;
    }
    SettleReleases(id, u);
    if (!u.connections.empty()) {
      const int16_t st = SyncFolderOf(u.connections.front()->path());
      if (status == kStatusSuccess) status = st;
    }
  }
  return status;
}

int Engine::HandlesOf(const FileIdentity& file) const {
  auto u = files_.find(file);
  return u == files_.end() ? 0 : u->second.handles;
}

bool Engine::IsOpen(const std::string& native) const {
  FileIdentity id;
  if (!IdentityOf(native, id)) return false;
  auto u = files_.find(id);
  return u != files_.end() && u->second.handles > 0;
}

void Engine::CloseKeptConnections(const std::string& native) {
  parked_.ClosePath(native);
  if (FileIdentity id; IdentityOf(native, id)) parked_.CloseFile(id);
}

Engine::FileUses::iterator Engine::FindUse(const FileIdentity& file) {
  if (lastUse_ != files_.end() && lastUse_->first == file) return lastUse_;
  auto u = files_.find(file);
  if (u != files_.end()) lastUse_ = u;
  return u;
}

void Engine::EraseUse(const FileIdentity& file) {
  lastUse_ = files_.end();
  files_.erase(file);
}

void Engine::BeforeAccess(FileConnection& c) {
  auto u = FindUse(c.identity());
  if (u != files_.end()) {
    for (FileConnection* other : u->second.connections) {
      if (other != &c && other->HasBundle()) {
        ReleaseReads(c.identity());
        other->CommitBundle();
      }
    }
  }
  if (c.OwedByLog()) {
    ReleaseReads(c.identity());
    c.SettleOwedTransaction();
  }
  c.CheckFailedBundle();
}

void Engine::ReleaseReads(const FileIdentity& file) {
  auto u = FindUse(file);
  if (u == files_.end()) return;
  for (FileConnection* c : u->second.connections) c->EndRead();
}

void Engine::ReleaseAllReads() { ReleaseAllReadsBut(nullptr); }

void Engine::ReleaseAllReadsBut(const FileConnection* kept) {
  for (auto& [id, u] : files_) {
    for (FileConnection* c : u.connections) {
      if (c != kept) c->EndRead();
    }
  }
}

void Engine::BeforeWrite(uint32_t session, FileConnection& c) {
  ReleaseReads(c.identity());
  auto u = FindUse(c.identity());
  if (u != files_.end()) {
    for (FileConnection* other : u->second.connections) {
      if (other != &c && other->InUserTransaction() && other->HasWriteTransaction()) {
        FailHeldByTransaction(*other);
      }
    }
  }
  Session& s = sessions_[session];
  if (s.transaction.active && !c.InUserTransaction()) {
    c.JoinTransaction(s.transaction.noWait);
    s.transaction.files.push_back(s.files.at(c.identity()));
  }
}

void Engine::FailHeldByTransaction(const FileConnection& holder) {
  conflict_ = {true, true, 0, kConflictFile | kConflictImplicit | kConflictSameProcess, -1, true};
  for (const auto& [id, session] : sessions_) {
    for (const auto& [fid, conn] : session.files) {
      if (conn.get() == &holder) conflict_.holderSession = id;
    }
  }
  Fail(kStatusFileInUse);
}

void Engine::CommitExpired() {
  for (auto& [id, u] : files_) {
    for (FileConnection* c : u.connections) {
      if (c->ReadExpired()) c->EndRead();
      SettleBundle(id, u, *c);
    }
    SettleReleases(id, u);
  }
  parked_.CloseExpired();
}

bool Engine::SoleWriter(const FileUse& u) const {
  return !exiting_ && u.connections.size() == 1 && u.lockFile && u.lockFile->usable() &&
         !u.lockFile->OpenElsewhere();
}

void Engine::SettleBundle(const FileIdentity& id, FileUse& u, FileConnection& c) {
  if (!c.HasBundle() || c.InUserTransaction()) return;
  if (c.BundleStreaming()) {
    if (!c.BundleDue() && !exiting_ && !(c.SoleUseCheckDue() && !SoleWriter(u))) return;
  } else if (!c.BundleDue() && !exiting_) {
    return;
  } else if (SoleWriter(u) && !c.BundleFull()) {
    c.StreamBundle();
    return;
  }
  ReleaseReads(id);
  c.CommitBundle();
}

void Engine::AfterCall(FileConnection* c) {
  if (!c) return;
  if (c->ReadExpired() || exiting_) c->EndRead();
  if (auto u = FindUse(c->identity()); u != files_.end()) {
    SettleBundle(u->first, u->second, *c);
    SettleReleases(u->first, u->second);
  } else if (c->BundleDue() || exiting_) {
    c->CommitBundle();
  }
  if (c->HasBundle() || c->HoldsRead()) StartFlusher();
}

void Engine::StartFlusher() {
  if (!flusher_.joinable() && !stopping_) {
    flusher_ = std::thread([this] { FlusherLoop(); });
    // A thread's start-up takes the C library's and the sanitizers' own locks, and a process
    // that forks meanwhile hands them to its child held: the child's first thread or allocation
    // would wait for ever. The call returns only once the flusher runs the engine's code, where
    // a fork meets it asleep or finding the engine's mutex held by the fork's own handler.
    while (!flusherRunning_.load(std::memory_order_acquire)) std::this_thread::yield();
  }
}

// Commits bundles and ends held reads that nobody else ends because their session has gone quiet.
// It never waits for the engine's mutex: a call that holds it as a period ends does the work at
// its end instead (CallScope), which is no later than the flusher would have got the mutex.
void Engine::FlusherLoop() {
  flusherRunning_.store(true, std::memory_order_release);
  std::unique_lock sleep(flusherSleep_);
  while (!stopping_) {
    wake_.wait_for(sleep, kReadHoldMax);
    if (stopping_) break;
    expiryWanted_.store(true);
    if (mutex_.try_lock()) {
      if (expiryWanted_.exchange(false)) CommitExpired();
      mutex_.unlock();
    }
  }
}

void Engine::RunWantedExpiry() noexcept {
  if (!expiryWanted_.load(std::memory_order_relaxed)) return;
  expiryWanted_.store(false, std::memory_order_relaxed);
  try {
    CommitExpired();
  } catch (...) {
    // The work is the flusher's, not the call's: the call's answer stands.
  }
}

Engine::CallScope::CallScope(Engine& engine) : engine_(engine) { engine_.mutex_.lock(); }

Engine::CallScope::~CallScope() {
  engine_.RunWantedExpiry();
  engine_.mutex_.unlock();
  // The flusher asked after the check above and found the mutex still held: in a session gone
  // quiet nobody else would do it before the flusher's next period.
  if (engine_.expiryWanted_.load()) {
    std::lock_guard lock(engine_.mutex_);
    engine_.RunWantedExpiry();
  }
}

}  // namespace brennic::engine
