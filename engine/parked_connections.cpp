#include "engine/parked_connections.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

namespace brennic::engine {

bool ParkedConnections::FileState::operator==(const FileState& o) const {
  return id == o.id && size == o.size && modified.tv_sec == o.modified.tv_sec &&
         modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
         changed.tv_nsec == o.changed.tv_nsec && writable == o.writable;
}

// writable: whether SQLite's read-write open of the file would succeed, as a new connection
// tries it; asked without opening the file, which would drop this process's SQLite locks on it.
bool ParkedConnections::StateOf(const std::string& path, FileState& state) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  // Most files may be written: one question answers both then.
  if (::access(path.c_str(), R_OK | W_OK) == 0) {
    state.writable = true;
  } else if (::access(path.c_str(), R_OK) == 0) {
    state.writable = false;
  } else {
    return false;
  }
  state.id = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
  state.size = st.st_size;
  state.modified = st.st_mtim;
  state.changed = st.st_ctim;
  return true;
}

void ParkedConnections::Park(std::shared_ptr<FileConnection> c, uint32_t session) {
  Kept k;
  k.session = session;
  if (!StateOf(c->path(), k.state) || k.state.id != c->identity() ||
      k.state.writable == c->opensReadOnly() || !c->Park()) {
    return;  // c closes here
  }
  k.connection = std::move(c);
  k.since = std::chrono::steady_clock::now();
  if (kept_.size() >= kMaxParked) kept_.erase(kept_.begin());
  kept_.push_back(std::move(k));
}

std::shared_ptr<FileConnection> ParkedConnections::Take(const std::string& path,
                                                        const FileIdentity& id) {
  // Most opens find none kept: the file's state is asked only for one that may be taken.
  if (std::none_of(kept_.begin(), kept_.end(),
                   [&](const Kept& k) { return k.connection->path() == path; })) {
    return nullptr;
  }
  FileState now;
  const bool known = StateOf(path, now) && now.id == id;
  std::shared_ptr<FileConnection> taken;
  for (auto k = kept_.rbegin(); k != kept_.rend(); ++k) {
    if (k->connection->path() == path && known && k->state == now) {
      taken = std::move(k->connection);
      kept_.erase(std::next(k).base());
      break;
    }
  }
  // Those of a file no longer there, or changed since, are closed.
  std::erase_if(kept_, [&](const Kept& k) {
    return k.connection->path() == path && !(known && k.state == now);
  });
  // What fails here fails a new connection's open at the same step, with the same status: the
  // open answers it, and the kept connection closes.
  if (taken) taken->Reuse();
  return taken;
}

void ParkedConnections::ClosePath(const std::string& path) {
  std::erase_if(kept_, [&](const Kept& k) { return k.connection->path() == path; });
}

void ParkedConnections::CloseFile(const FileIdentity& id) {
  std::erase_if(kept_, [&](const Kept& k) { return k.connection->identity() == id; });
}

void ParkedConnections::CloseSession(uint32_t session) {
  std::erase_if(kept_, [&](const Kept& k) { return k.session == session; });
}

void ParkedConnections::CloseExpired() {
  const auto limit = std::chrono::steady_clock::now() - kParkedMaxAge;
  std::erase_if(kept_, [&](const Kept& k) { return k.since <= limit; });
}

void ParkedConnections::CloseAll() { kept_.clear(); }

}  // namespace brennic::engine
