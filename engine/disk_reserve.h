// Room kept on a file system so that the bundles of this process can always commit the writes
// they acknowledged (file_connection.h, "Full disk").
//
// One DiskReserve per file system per process (DiskReserves), shared by every connection of the
// process to a file there; it lives as long as the process.
// States: Released --Take--> Held --Release--> Released. It starts Released; a connection takes
// it (again) whenever it begins a bundle while it is Released, which succeeds once the file
// system has room for it again.
//
// Invariant: while the reserve is Held, the open bundles of its users need together at most
// size() bytes to commit, whether through SQLite or again from their redo entries after SQLite
// gave them up: every user measures its bundle's need (FileConnection::CheckCover) before the
// bundle can outgrow the room the others leave it (Room) and commits first. So when a write or a
// commit of a user meets a full disk, Release frees that room and commits every open bundle into
// it. While it is Released, no user acknowledges a write before the write has committed.
//
// The reserve is an unnamed file on the file system (O_TMPFILE in the `.brennic/` folder, or a
// name there unlinked at once): nothing that lists, copies or measures a folder sees it as data,
// and the kernel frees it when the process ends, so a dead process leaves none behind. Its room is
// this process's alone: another process that fills the room Release freed before this one's
// bundles have committed makes them fail, and their loss is answered as any failed commit's.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brennic::engine {

class FileConnection;

class DiskReserve {
 public:
  DiskReserve() = default;
  ~DiskReserve();
  DiskReserve(const DiskReserve&) = delete;
  DiskReserve& operator=(const DiskReserve&) = delete;

  bool held() const { return size_ > 0; }
  int64_t size() const { return size_; }
  // Takes the reserve when it is Released (shrinks it to the limit when Held) and the file system has room for one; whether held.
  // native: a user's file, in whose `.brennic/` folder the unnamed file is made if none is yet.
  bool Take(const std::string& native);
  // Frees the reserve's room and commits the open bundles of its users into it. Never throws.
  void Release();
  // The bytes c's bundle may need while the reserve is held: its size less the others' needs.
  int64_t Room(const FileConnection* c) const;

  void Join(FileConnection* c) { users_.push_back(c); }
  void Leave(FileConnection* c);
  // In a forked child: lets go of the parent's file without touching its room.
  void ForgetInherited();

 private:
  bool OpenFile(const std::string& native);
  int fd_ = -1;
  int64_t size_ = 0;
  bool releasing_ = false;
  std::vector<FileConnection*> users_;
};

// A reserve takes an eighth of the free space, at most BundleLimits::reserveMax. The smallest
// worth taking: below it no reserve is held and every write outside a transaction commits on its
// own.
constexpr int64_t kReserveMin = int64_t{64} << 10;

// The reserves of this process, one per file system.
class DiskReserves {
 public:
  // The reserve of the file system with st_dev device.
  std::shared_ptr<DiskReserve> For(uint64_t device);
  void ForgetInherited();

 private:
  std::map<uint64_t, std::shared_ptr<DiskReserve>> byDevice_;
};

}  // namespace brennic::engine
