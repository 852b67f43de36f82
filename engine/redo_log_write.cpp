// Writing a transaction's redo log, and taking it away again: the writer's half of the protocol
// in redo_log.h. The invariant it keeps: a transaction has exactly one commit point, the rename
// of its ".log" (in the first of its folders), and that rename comes only after every prepared
// part of the other folders is synced, renamed and its folder synced.
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/redo_log.h"
#include "engine/redo_log_format.h"
#include "engine/redo_stream.h"

namespace brennic::engine {
namespace {

using namespace redo_format;

// The part of the log before a file's entries.
std::string FileHeader(const RedoFile& f) {
  std::string s;
  PutBytes(s, f.path);
  Put(s, static_cast<uint64_t>(f.changeCountBefore), 8);
  Put(s, static_cast<uint64_t>(f.recordCount), 8);
  Put(s, static_cast<uint64_t>(f.nextPosition), 8);
  Put(s, static_cast<uint64_t>(f.changeCount), 8);
  Put(s, static_cast<uint64_t>(f.spilled.size) + f.entries.size(), 4);
  return s;
}

// Writes a log under its temporary name through a buffer, the checksum following every byte, so
// that a log of any size is written with one buffer in memory. Each step passes the I/O fault
// point as SQLite's own file calls do, and each write the kill point of the log write. The first
// failure stops it; Finish then removes what was written. The writer holds the file's flock from
// its creation until it goes, past the rename: no open takes it for a dead process's garbage,
// nor a prepared part for one whose transaction can no longer commit.
class LogWriter {
 public:
  explicit LogWriter(const std::string& temp) : temp_(temp) {
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) err_ = errno;
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
  }
  ~LogWriter() {
    if (fd_ >= 0) ::close(fd_);
  }
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;

  void Add(const char* p, size_t n) {
    sum_ = Checksum(sum_, p, n);
    while (n > 0 && err_ == 0) {
      const size_t k = std::min(n, kBufferBytes - buffer_.size());
      buffer_.append(p, k);
      p += k;
      n -= k;
      if (buffer_.size() == kBufferBytes) Flush();
    }
  }
  void Add(const std::string& s) { Add(s.data(), s.size()); }
  // The file's entries, streamed from its spill and then from memory.
  void AddEntries(const RedoFile& f) {
    if (err_ != 0) return;
    try {
      RedoStream in(f.spilled, f.entries);
      char chunk[65536];
      for (uint64_t left = static_cast<uint64_t>(f.spilled.size) + f.entries.size(); left > 0;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(left, sizeof chunk));
        if (!in.Read(chunk, n)) {
          err_ = EIO;
          return;
        }
        Add(chunk, n);
        left -= n;
      }
    } catch (const EngineError&) {  // the spill could not be read
      err_ = EIO;
    }
  }
  void AddChecksum() {
    std::string s;
    Put(s, sum_, 8);
    Add(s);
  }
  void Abandon(int err) {
    if (err_ == 0) err_ = err;
  }
  // Flushes, syncs and renames to path: 0, or the errno of the first failure (the temporary file
  // is removed then).
  int Finish(const std::string& path) {
    Flush();
    Step([&] { return ::fsync(fd_) == 0; });
    Step([&] { return ::rename(temp_.c_str(), path.c_str()) == 0; });  // still held
    if (err_ != 0) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      IoSpacePoint(-done_);
      ::unlink(temp_.c_str());
    }
    return err_;
  }

 private:
  static constexpr size_t kBufferBytes = size_t{1} << 20;

  template <typename Call>
  void Step(Call call) {
    if (err_ != 0) return;
    if ((err_ = IoFaultPoint()) != 0) return;
    if (!call()) err_ = errno ? errno : EIO;
  }
  void Flush() {
    size_t at = 0;
    while (err_ == 0 && at < buffer_.size()) {
      FaultPoint(Fault::kRedoWrite);
      const auto want = static_cast<int64_t>(buffer_.size() - at);
      if ((err_ = IoSpacePoint(want)) != 0) break;
      ssize_t n = 0;
      Step([&] {
        n = ::write(fd_, buffer_.data() + at, buffer_.size() - at);
        return n > 0;
      });
      const int64_t wrote = n > 0 ? n : 0;
      IoSpacePoint(wrote - want);  // what the write did not take is free again
      at += static_cast<size_t>(wrote);
      done_ += wrote;
    }
    buffer_.clear();
  }

  std::string temp_;
  int fd_ = -1;
  int err_ = 0;
  int64_t done_ = 0;
  uint64_t sum_ = kChecksumStart;
  std::string buffer_;
};

using Parts = std::map<std::string, std::vector<const RedoFile*>>;

// Writes the part of one engine folder (its own files) under path; 0 or the errno of the failure.
int WritePart(const RedoLog& log, const std::vector<std::string>& folders,
              const std::vector<const RedoFile*>& files, const std::string& path,
              LogWriter& out) {
  out.Add(std::string(kMagic2, sizeof kMagic2));
  std::string head;
  Put(head, static_cast<uint64_t>(log.transactionId), 8);
  Put(head, folders.size() > 1 ? folders.size() : 0, 4);
  if (folders.size() > 1) {
    for (const std::string& folder : folders) PutBytes(head, folder);
  }
  Put(head, files.size(), 4);
  out.Add(head);
  for (const RedoFile* f : files) {
    if (static_cast<uint64_t>(f->spilled.size) + f->entries.size() > UINT32_MAX) {
      out.Abandon(EIO);
      break;
    }
    out.Add(FileHeader(*f));
    out.AddEntries(*f);
  }
  out.AddChecksum();
  return out.Finish(path);
}

// Removes a part of a withdrawn transaction through the I/O fault point; false when it is still
// there.
bool RemoveWithdrawnPart(const std::string& path) {
  struct stat st;
  const bool there = ::stat(path.c_str(), &st) == 0;
  if (IoFaultPoint() != 0 || (::unlink(path.c_str()) != 0 && errno != ENOENT)) return false;
  if (there && DiskSpaceArmed()) IoSpacePoint(-st.st_size);
  return true;
}

// Takes back what a failed write left. Before the ".log" is renamed in, the prepared parts can
// never commit and go as they are. Once it is (its folder's sync failed), a power loss may keep
// it: it is withdrawn as a failed commit's is, so that the parts go only once its removal is on
// the disk. A ".log" that cannot be removed, or whose removal cannot be synced, keeps the parts
// and fails with 2: the files roll back, and the next open replays the whole transaction should
// the ".log" still be there.
[[noreturn]] void Undo(const std::vector<std::string>& written, int err) {
  if (written.empty() || !EndsWith(written.back(), kCommittedEnding)) {
    RemoveRedoLogs(written);
  } else if (WithdrawRedoLogs(written) != Withdrawal::kWithdrawn) {
    Fail(kStatusIoError);
  }
  Fail(err == ENOSPC || err == EFBIG ? kStatusDiskFull : kStatusIoError);
}

}  // namespace

std::vector<std::string> WriteRedoLog(const RedoLog& log) {
  // Each folder's part names only the files of that folder: recovery touches nothing else.
  // (The files are not copied: their entries in memory may be megabytes each.)
  Parts parts;
  for (const RedoFile& f : log.files) {
    std::string folder = RealFolder(FolderOf(f.path));
    if (folder.empty()) folder = FolderOf(f.path);
    parts[EngineFolderOf(folder + "/", true)].push_back(&f);
  }
  std::vector<std::string> folders;
  for (const auto& [folder, files] : parts) folders.push_back(folder);
  // Every other part first, prepared; the first folder's last: its rename commits them all.
  std::vector<size_t> order;
  for (size_t i = 1; i < folders.size(); ++i) order.push_back(i);
  order.push_back(0);
  std::vector<std::unique_ptr<LogWriter>> held;  // the prepared parts' flocks, to the end
  std::vector<std::string> written;
  for (const size_t i : order) {
    const std::string& folder = folders[i];
    const std::string path =
        LogPath(folder, log.transactionId, i == 0 ? kCommittedEnding : kPreparedEnding);
    held.push_back(std::make_unique<LogWriter>(path + kTemporaryEnding));
    if (const int err = WritePart(log, folders, parts[folder], path, *held.back())) {
      Undo(written, err);
    }
    written.push_back(path);
    if (const int err = SyncFolder(folder)) Undo(written, err);
    if (i != 0) FaultPoint(Fault::kBetweenRedoParts);
  }
  return written;
}

void RemoveRedoLogs(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) {
    struct stat st;
    if (DiskSpaceArmed() && ::stat(p.c_str(), &st) == 0) IoSpacePoint(-st.st_size);
    ::unlink(p.c_str());
  }
}

Withdrawal WithdrawRedoLogs(const std::vector<std::string>& paths) {
  FaultPoint(Fault::kRedoWithdrawal);
  if (paths.empty()) return Withdrawal::kWithdrawn;
  // The ".log" first: once it is gone, and its folder synced, the prepared parts can never commit.
  const std::string& committing = paths.back();
  if (!RemoveWithdrawnPart(committing)) return Withdrawal::kStands;
  if (SyncFolder(FolderOf(committing)) != 0) return Withdrawal::kUnsynced;
  for (auto p = paths.rbegin() + 1; p != paths.rend(); ++p) {
    // A prepared part that stays is garbage for the next open of its folder.
    if (RemoveWithdrawnPart(*p)) SyncFolder(FolderOf(*p));
  }
  return Withdrawal::kWithdrawn;
}

int16_t SyncFolderOf(const std::string& native) {
  return SyncFolder(FolderOf(native)) == 0 ? kStatusSuccess : kStatusIoError;
}

}  // namespace brennic::engine
