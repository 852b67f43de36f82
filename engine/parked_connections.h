// Storage connections of files whose last handle of a session closed, kept for the next open of
// the same file in this process: a run of the upgrade opens the same tables thousands of times,
// and a new connection (opening SQLite's file, its pragmas, parsing the schema, preparing the
// statements) cost more than the work done between open and close.
//
// A kept connection is closed as far as anyone can see: it holds no transaction, bundle, held
// insert, read, record lock or handle, it is in no file's use (Engine's files_), so exclusive
// opens, the lock file's presence byte and every "open elsewhere" check behave as if it were
// gone, and its page cache is freed. Everything a close does for the data happened before it was
// kept (FileConnection::Park).
// It is taken again only by an open of the same path naming the same file, unchanged since (same
// identity, size, change and modification times, same writability); the open then reads the
// meta row, checks the definition, clears a stale journal and begins its held read as a new
// connection would (FileConnection::Reuse); what fails there fails the open as it fails a new
// connection's, and the kept connection is closed.
// Nothing kept outlives its use for long: an open that finds its path changed, missing or
// replaced closes the path's kept connections; an exclusive open, a create and the engine's exit
// close those of the file, and a session's Stop those its closes kept; the oldest is closed past kMaxParked and every one after
// kParkedMaxAge (the flusher's round), so a file deleted or replaced behind this process's back
// keeps neither its disk space nor a descriptor for longer than that.
// A forked child's engine starts with none: those of its parent stay the parent's.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_connection.h"

namespace brennic::engine {

constexpr size_t kMaxParked = 32;
constexpr std::chrono::milliseconds kParkedMaxAge{2000};

class ParkedConnections {
 public:
  // Keeps c, which no one else holds, for any session, or closes it when it cannot be kept.
  void Park(std::shared_ptr<FileConnection> c, uint32_t session);
  // A kept connection of the file, ready for its new use, or nullptr (a new one is to be made).
  // Throws what the new use's reads fail with (FileConnection::Reuse); the connection is closed.
  std::shared_ptr<FileConnection> Take(const std::string& path, const FileIdentity& id);
  void ClosePath(const std::string& path);
  void CloseFile(const FileIdentity& id);
  // Those the session's closes kept: a session that stops lets go of its files.
  void CloseSession(uint32_t session);
  void CloseExpired();
  void CloseAll();
  bool empty() const { return kept_.empty(); }

 private:
  // What must not have changed for a kept connection to be taken.
  struct FileState {
    FileIdentity id;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool writable = false;
    bool operator==(const FileState& o) const;
  };
  static bool StateOf(const std::string& path, FileState& state);
  struct Kept {
    std::shared_ptr<FileConnection> connection;
    uint32_t session = 0;
    FileState state;
    std::chrono::steady_clock::time_point since;
  };
  std::vector<Kept> kept_;  // oldest first
};

}  // namespace brennic::engine
