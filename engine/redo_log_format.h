// What the writer of redo logs (redo_log_write.cpp) and their reader (redo_log.cpp) share: the
// format's constants, its checksum and the names of logs in an engine folder. Internal to engine/.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/fault_points.h"

namespace brennic::engine::redo_format {

// PERSISTENT: the log format. Version 2 adds the list of a transaction's parts; a version 1 log
// (one folder, no list) is still read.
constexpr char kMagic1[8] = {'B', 'R', 'N', 'R', 'E', 'D', 'O', '1'};
constexpr char kMagic2[8] = {'B', 'R', 'N', 'R', 'E', 'D', 'O', '2'};
// PERSISTENT: the endings of the names in an engine folder. A ".log" is committed; a ".part" is
// a prepared part of a transaction over several folders, committed only once the ".log" of its
// first part exists.
constexpr char kCommittedEnding[] = ".log";
constexpr char kPreparedEnding[] = ".part";
constexpr char kTemporaryEnding[] = ".tmp";

inline void Put(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i, v >>= 8) s.push_back(static_cast<char>(v));
}
inline void PutBytes(std::string& s, const std::string& b) {
  Put(s, b.size(), 4);
  s += b;
}

constexpr uint64_t kChecksumStart = 0xCBF29CE484222325ull;  // FNV-1a

inline uint64_t Checksum(uint64_t h, const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<uint8_t>(p[i])) * 0x100000001B3ull;
  return h;
}

inline bool EndsWith(const std::string& n, const char* tail) {
  const size_t t = std::strlen(tail);
  return n.size() > t && n.compare(n.size() - t, t, tail) == 0;
}

// "<engine folder>/redo-<id><ending>".
inline std::string LogPath(const std::string& engineFolder, int64_t transactionId,
                           const char* ending) {
  char name[40];
  std::snprintf(name, sizeof name, "/redo-%016llx",
                static_cast<unsigned long long>(transactionId));
  return engineFolder + name + ending;
}

inline std::string FolderOf(const std::string& native) {
  const size_t slash = native.rfind('/');
  return slash == std::string::npos ? "." : native.substr(0, slash);
}

// The real path of a folder ("" when it cannot be resolved).
inline std::string RealFolder(const std::string& folder) {
  char buf[PATH_MAX];
  return ::realpath(folder.c_str(), buf) ? std::string(buf) : std::string();
}

// Syncs a folder through the I/O fault point: 0 or the errno of the failure. A folder that
// cannot be synced leaves its renames and removals undecided after a power loss.
inline int SyncFolder(const std::string& folder) {
  if (const int err = IoFaultPoint()) return err;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno ? errno : EIO;
  const int err = ::fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
  ::close(fd);
  return err;
}

}  // namespace brennic::engine::redo_format
