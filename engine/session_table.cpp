#include "engine/session_table.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"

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

Engine& Engine::Instance() {
  static Engine engine;
  return engine;
}

Engine::~Engine() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (flusher_.joinable()) flusher_.join();
  std::lock_guard lock(mutex_);
  slots_.clear();
  sessions_.clear();  // connections commit their bundles as they close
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
  if (!IdentityOf(native, id)) Fail(kStatusFileNotFound);
  const bool exclusive = mode == kOpenExclusive;
  auto use = files_.find(id);
  if (use != files_.end() && use->second.handles > 0 && (exclusive || use->second.exclusive)) {
    Fail(kStatusFileInUse);
  }
  Session& s = sessions_[session];
  std::shared_ptr<FileConnection>& conn = s.files[id];
  if (!conn) {
    try {
      conn = std::make_shared<FileConnection>(native, id);
    } catch (...) {
      s.files.erase(id);
      throw;
    }
    files_[id].connections.push_back(conn.get());
  }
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
  h->readOnly = mode == kOpenReadOnly;
  h->exclusive = exclusive;
  slots_[slot] = std::move(h);
  return *slots_[slot];
}

void Engine::CloseHandle(Handle& handle) {
  const uint32_t slot = handle.token.slot;
  const FileIdentity id = handle.file->identity();
  const uint32_t session = handle.session;
  std::shared_ptr<FileConnection> conn = std::move(handle.file);
  FileUse& u = files_[id];
  --u.handles;
  if (handle.exclusive) u.exclusive = false;
  ++generations_[slot];
  slots_[slot].reset();
  // The last handle of the session on this file takes the connection with it.
  auto& files = sessions_[session].files;
  if (conn.use_count() == 2) {
    auto& conns = u.connections;
    conns.erase(std::remove(conns.begin(), conns.end(), conn.get()), conns.end());
    files.erase(id);
    conn.reset();  // commits an open bundle and closes
  }
  if (u.handles == 0 && u.connections.empty()) files_.erase(id);
}

void Engine::StopSession(uint32_t session) {
  for (auto& slot : slots_) {
    if (slot && slot->session == session) CloseHandle(*slot);
  }
  sessions_.erase(session);
}

bool Engine::IsOpen(const std::string& native) const {
  FileIdentity id;
  if (!IdentityOf(native, id)) return false;
  auto u = files_.find(id);
  return u != files_.end() && u->second.handles > 0;
}

void Engine::BeforeAccess(FileConnection& c) {
  auto u = files_.find(c.identity());
  if (u == files_.end()) return;
  for (FileConnection* other : u->second.connections) {
    if (other != &c && other->HasBundle()) other->CommitBundle();
  }
}

void Engine::CommitExpired() {
  for (auto& [id, u] : files_) {
    for (FileConnection* c : u.connections) {
      if (c->BundleExpired()) c->CommitBundle();
    }
  }
}

void Engine::AfterCall(FileConnection* c) {
  if (!c) return;
  if (c->BundleExpired()) c->CommitBundle();
  if (c->HasBundle() && !flusher_.joinable()) flusher_ = std::thread([this] { FlusherLoop(); });
}

// Commits bundles that nobody else commits because their session has gone quiet.
void Engine::FlusherLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kBundleMaxAge);
    if (stopping_) break;
    CommitExpired();
  }
}

}  // namespace brennic::engine
