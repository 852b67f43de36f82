// Recovery from redo logs: the reader's half of the protocol in redo_log.h (the writer's is
// redo_log_write.cpp).
//
// Invariant: a transaction has one commit point whatever its folders, the rename of its ".log"
// (its first folder's part). Recovery replays a part only when that ".log" exists: its own, or,
// for a ".part", the one in the first folder the part names. So every folder, opened in any order,
// by any process, at any time later, applies its part or does not, as every other folder does.
// A prepared part is removed only when it can never commit: no ".log" and no writer holding its
// flock (the writer holds it from before the rename until after the commit point). A ".log" is
// removed only once its own files are settled and synced and no other part of it is left.
#include "engine/redo_log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>

#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/file_schema.h"
#include "engine/quiet_folders.h"
#include "engine/record_manager.h"
#include "engine/redo_log_format.h"
#include "engine/redo_log_refusal.h"
#include "engine/redo_spill.h"
#include "engine/redo_stream.h"

namespace brennic::engine {
namespace {

using namespace redo_format;

constexpr time_t kAbandonedLogSeconds = 60;
enum Entry : uint8_t { kRecord = 'R', kRecordDelete = 'D', kKeyInsert = 'K', kKeyDelete = 'X' };

// An open descriptor, closed when it goes.
struct OpenFd {
  int fd = -1;
  OpenFd() = default;
  OpenFd(const OpenFd&) = delete;
  OpenFd& operator=(const OpenFd&) = delete;
  ~OpenFd() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads the log of the open fd, size bytes long, whose checksum its caller has checked: every
// file's entries stay in the log, as extents of fd.
bool Parse(int fd, int64_t size, RedoLog& log) {
  static const std::string kNothing;
  RedoStream in({fd, 0, size - 8}, kNothing);
  char magic[sizeof kMagic2];
  if (!in.Read(magic, sizeof magic)) return false;
  const bool listsParts = std::memcmp(magic, kMagic2, sizeof kMagic2) == 0;
  if (!listsParts && std::memcmp(magic, kMagic1, sizeof kMagic1) != 0) return false;
  uint64_t id = 0, n = 0;
  if (!in.Get(8, id)) return false;
  log.transactionId = static_cast<int64_t>(id);
  if (listsParts) {
    if (!in.Get(4, n)) return false;
    for (uint64_t i = 0; i < n; ++i) {
      std::string folder;
      if (!in.Bytes(folder)) return false;
      log.parts.push_back(std::move(folder));
    }
  }
  if (!in.Get(4, n)) return false;
  for (uint64_t i = 0; i < n; ++i) {
    RedoFile f;
    uint64_t before = 0, records = 0, next = 0, changes = 0, length = 0;
    if (!in.Bytes(f.path) || !in.Get(8, before) || !in.Get(8, records) || !in.Get(8, next) ||
        !in.Get(8, changes) || !in.Get(4, length)) {
      return false;
    }
    f.changeCountBefore = static_cast<int64_t>(before);
    f.recordCount = static_cast<int64_t>(records);
    f.nextPosition = static_cast<int64_t>(next);
    f.changeCount = static_cast<int64_t>(changes);
    f.spilled = {fd, in.FileOffset(), static_cast<int64_t>(length)};
    if (!in.Skip(length)) return false;
    log.files.push_back(std::move(f));
  }
  return true;
}

using Args = std::vector<std::pair<const std::string*, int64_t>>;

int Step(sqlite3_stmt* s, const Args& args) {
  int i = 1;
  for (const auto& [blob, value] : args) {
    if (blob) {
      sqlite3_bind_blob(s, i++, blob->data(), static_cast<int>(blob->size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_int64(s, i++, value);
    }
  }
  return sqlite3_step(s);
}

void Check(int rc) {
  if (rc != SQLITE_DONE && rc != SQLITE_OK && rc != SQLITE_ROW) Fail(StatusFromSqlite(rc));
}

void Run(sqlite3* db, const char* sql, const Args& args) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = Step(s, args);
  sqlite3_finalize(s);
  Check(rc);
}

// The statements of one replay, each prepared once: a failed bundle's entries can be many.
class ReplayStatements {
 public:
  explicit ReplayStatements(sqlite3* db) : db_(db) {}
  ~ReplayStatements() {
    for (auto& [sql, s] : statements_) sqlite3_finalize(s);
  }
  ReplayStatements(const ReplayStatements&) = delete;
  ReplayStatements& operator=(const ReplayStatements&) = delete;
  void Run(const std::string& sql, const Args& args) {
    sqlite3_stmt*& s = statements_[sql];
    if (!s) Check(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr));
    const int rc = Step(s, args);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    Check(rc);
  }

 private:
  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*> statements_;
};

constexpr int64_t kMaxPosition = 0x7FFFFFFF;
// SettleFile's answer for a log whose entries do not fit the file.
constexpr int16_t kRefused = -1;

struct RedoEntry {
  uint8_t type = 0;
  int key = 0;
  int64_t pos = 0;
  int64_t version = 0;
  std::string bytes;  // the record, or the key encoding
};

// Calls visit for every entry until it answers false; false then, or when entries are damaged.
template <typename Visit>
bool ForEachEntry(RedoStream& in, Visit visit) {
  RedoEntry e;
  while (!in.AtEnd()) {
    if (!in.ok()) return false;
    uint64_t type = 0, key = 0, pos = 0, version = 0;
    if (!in.Get(1, type)) return false;
    e.type = static_cast<uint8_t>(type);
    e.key = 0;
    e.version = 0;
    e.bytes.clear();
    bool ok = true;
    if (e.type == kRecord) {
      ok = in.Get(4, pos) && in.Get(8, version) && in.Bytes(e.bytes);
    } else if (e.type == kRecordDelete) {
      ok = in.Get(4, pos);
    } else if (e.type == kKeyInsert || e.type == kKeyDelete) {
      ok = in.Get(1, key) && in.Get(4, pos) && in.Bytes(e.bytes);
    } else {
      return false;
    }
    e.key = static_cast<int>(key);
    e.pos = static_cast<int64_t>(pos);
    e.version = static_cast<int64_t>(version);
    if (!ok || !visit(e)) return false;
  }
  return in.ok();
}

// What the file's definition allows of a redo entry.
struct Limits {
  int64_t recordLength = 0;
  bool variable = false;
  int64_t keyCount = 0;
  bool Fits(const RedoEntry& e) const {
    if (e.pos < 1 || e.pos > kMaxPosition) return false;
    if (e.type == kKeyInsert || e.type == kKeyDelete) return e.key < keyCount;
    if (e.type != kRecord) return true;
    const auto n = static_cast<int64_t>(e.bytes.size());
    return variable ? n >= recordLength && n <= recordLength + kMaxVariableTail
                    : n == recordLength;
  }
};

// Passes the meta row of the file open on db to take (nothing without one). A read that fails
// throws EngineError: a file whose meta is taken for empty would have its log passed over.
template <typename Take>
void ReadMeta(sqlite3* db, const char* sql, Take take) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) take(s);
  sqlite3_finalize(s);
  Check(rc);
}

Limits LimitsOf(sqlite3* db) {
  Limits l;
  ReadMeta(db, "SELECT record_length, file_flags, key_count FROM meta WHERE id = 1",
           [&](sqlite3_stmt* s) {
             l.recordLength = sqlite3_column_int64(s, 0);
             l.variable = (sqlite3_column_int64(s, 1) & kFileVariableLength) != 0;
             l.keyCount = sqlite3_column_int64(s, 2);
           });
  if (l.recordLength < 1) throw RefusedRedo{};
  return l;
}

// last_transaction and change_count of the file open on db (0 without a meta row).
void ReadMarks(sqlite3* db, int64_t& last, int64_t& changes) {
  last = changes = 0;
  ReadMeta(db, "SELECT last_transaction, change_count FROM meta WHERE id = 1",
           [&](sqlite3_stmt* s) {
             last = sqlite3_column_int64(s, 0);
             changes = sqlite3_column_int64(s, 1);
           });
}

// Applies f inside db's write transaction when the file still lacks the transaction and nothing
// else changed it since; true when it did.
bool ApplyIfMissing(sqlite3* db, int64_t txid, const RedoFile& f) {
  int64_t last, changes;
  ReadMarks(db, last, changes);
  if (last == txid || changes != f.changeCountBefore) return false;
  ApplyRedo(db, txid, f);
  return true;
}

// The complete logs of folder (garbage of a log write that died long ago is removed, and so are
// the spill files of dead processes when asked: one pass over a folder that holds a lock file for
// each table). A folder that cannot be read throws EngineError (2): only a missing one holds no
// log.
std::vector<std::string> ListLogs(const std::string& folder, bool removeAbandonedSpills = false) {
  std::vector<std::string> logs;
  const int fault = LookFaultPoint();
  DIR* d = fault == 0 ? ::opendir(folder.c_str()) : nullptr;
  if (!d) {
    const int err = fault != 0 ? fault : errno;
    if (err == ENOENT || err == ENOTDIR) return logs;
    Fail(kStatusIoError);
  }
  while (dirent* e = ::readdir(d)) {
    // The folder also holds a lock file for each table: those are passed over without a copy.
    if (std::strncmp(e->d_name, "redo-", 5) != 0) {
      if (removeAbandonedSpills && IsSpillName(e->d_name)) {
        RemoveUnlessHeld(folder + "/" + e->d_name);
      }
      continue;
    }
    const std::string name = e->d_name;
    const std::string path = folder + "/" + name;
    if (EndsWith(name, kCommittedEnding) || EndsWith(name, kPreparedEnding)) {
      logs.push_back(path);
    }
    // A log that was still being written when its process died. A live writer holds its flock
    // however long a large log takes to write and sync; a young one may not hold it yet.
    struct stat st;
    if (EndsWith(name, kTemporaryEnding) && ::stat(path.c_str(), &st) == 0 &&
        ::time(nullptr) - st.st_mtime > kAbandonedLogSeconds) {
      RemoveUnlessHeld(path);
    }
  }
  ::closedir(d);
  return logs;
}

enum class LogRead { kWhole, kDamaged, kGone, kUnreadable, kNotAFile };

// A log that cannot be read (an I/O error) is not a damaged one: it may be the only record of a
// transaction that End answered, so it stays for a later open. The log is read in a stream: its
// checksum first, over all of it, then its files' headers; their entries are read from fd when
// they are applied. error gets the system's error of an unreadable log (0 when the stream failed).
LogRead ReadLog(const std::string& path, RedoLog& log, OpenFd& file, int& error) {
  error = 0;
  file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.fd < 0) {
    error = errno;
    return error == ENOENT ? LogRead::kGone : LogRead::kUnreadable;
  }
  struct stat st;
  if (::fstat(file.fd, &st) != 0) {
    error = errno;
    return LogRead::kUnreadable;
  }
  // A folder named like a log is no damaged log to remove: it is left to whoever made it.
  if (!S_ISREG(st.st_mode)) return LogRead::kNotAFile;
  const int64_t size = st.st_size;
  if (size < static_cast<int64_t>(sizeof kMagic2) + 8) return LogRead::kDamaged;
  try {
    static const std::string kNothing;
    RedoStream body({file.fd, 0, size - 8}, kNothing);
    uint64_t sum = kChecksumStart;
    char buf[65536];
    for (int64_t left = size - 8; left > 0;) {
      const size_t n = static_cast<size_t>(std::min<int64_t>(left, sizeof buf));
      if (!body.Read(buf, n)) return LogRead::kDamaged;
      sum = Checksum(sum, buf, n);
      left -= static_cast<int64_t>(n);
    }
    RedoStream tail({file.fd, size - 8, 8}, kNothing);
    uint64_t stored = 0;
    if (!tail.Get(8, stored)) return LogRead::kDamaged;
    if (stored != sum) return LogRead::kDamaged;
    return Parse(file.fd, size, log) ? LogRead::kWhole : LogRead::kDamaged;
  } catch (const EngineError&) {
    return LogRead::kUnreadable;
  }
}

// Whether a log in the engine folder of folder may touch path: a plain file (no link) whose real
// folder is folder itself.
bool InFolder(const std::string& path, const std::string& realFolder) {
  if (realFolder.empty() || RealFolder(FolderOf(path)) != realFolder) return false;
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;  // removed since: nothing to do
  return S_ISREG(st.st_mode);
}

// The first file of log that is not a plain file of realFolder (nullptr when there is none).
const RedoFile* OutsideItsFolder(const RedoLog& log, const std::string& realFolder) {
  for (const RedoFile& f : log.files) {
    if (!InFolder(f.path, realFolder)) return &f;
  }
  return nullptr;
}

// Answers the open of a log that cannot be read: 2, and the refusal says why.
int16_t RefuseUnreadable(LogRead read, const std::string& path, const std::string& realFolder,
                         int error) {
  const std::string files = (realFolder.empty() ? FolderOf(FolderOf(path)) : realFolder) + "/";
  if (read == LogRead::kNotAFile) {
    RefuseRedoLog(LogRefusal::kNotAFile, path, files);
  } else {
    RefuseRedoLog(LogRefusal::kUnreadable, path, files,
                  error != 0 ? std::strerror(error) : "an input/output error");
  }
  return kStatusIoError;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Settles one file of a log: true when it holds the transaction afterwards or can never get it.
int16_t SettleFile(int64_t txid, const RedoFile& f) {
  struct stat st;
  // Removed since: nothing to do. A file that cannot be looked at may still owe the log.
  if (const int fault = LookFaultPoint(); fault != 0 || ::stat(f.path.c_str(), &st) != 0) {
    return (fault != 0 ? fault : errno) == ENOENT ? kStatusSuccess : kStatusIoError;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(f.path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return kStatusIoError;
  }
  GuardConnection(db);
  sqlite3_busy_timeout(db, BusyTimeoutMs());
  int16_t status = kStatusSuccess;
  try {
    Run(db, "BEGIN IMMEDIATE", {});
    // Nothing is replayed into a file whose schema would run code of its own on the writes; its
    // tables' fit to the definition is the entries' check.
    if (const std::string foreign = ForeignSchemaObject(db, kMaxSegments, {}); !foreign.empty()) {
      NoteForeignSchema(f.path, foreign);
      Fail(kStatusNotAnEngineFile);
    }
    ApplyIfMissing(db, txid, f);
    Run(db, "COMMIT", {});
  } catch (const EngineError& e) {
    status = e.status;
  } catch (const RefusedRedo&) {
    status = kRefused;
  }
  sqlite3_close(db);  // rolls back whatever did not commit
  return status;
}

// An entry's fixed part is written into this first and appended at once: appended a byte at a
// time it cost the writes more than their bytes.
class EntryHead {
 public:
  explicit EntryHead(Entry type) { bytes_[0] = static_cast<char>(type); }
  EntryHead& Put(uint64_t v, int count) {
    for (int i = 0; i < count; ++i, v >>= 8) bytes_[size_++] = static_cast<char>(v);
    return *this;
  }
  // Then the bytes with their length before them, as PutBytes writes them.
  void AppendTo(std::string& log, const std::string& bytes) {
    Put(bytes.size(), 4);
    log.append(bytes_, size_);
    log += bytes;
  }

 private:
  char bytes_[32];
  int size_ = 1;
};

}  // namespace

void AppendRecord(std::string& log, uint32_t pos, int64_t version, const std::string& data) {
  EntryHead(kRecord).Put(pos, 4).Put(static_cast<uint64_t>(version), 8).AppendTo(log, data);
}

void AppendRecordDelete(std::string& log, uint32_t pos) {
  log.push_back(static_cast<char>(kRecordDelete));
  Put(log, pos, 4);
}

void AppendKey(std::string& log, bool insert, int key, const std::string& encoded, uint32_t pos) {
  EntryHead(insert ? kKeyInsert : kKeyDelete)
      .Put(static_cast<uint64_t>(key), 1)
      .Put(pos, 4)
      .AppendTo(log, encoded);
}

namespace {

// Throws RefusedRedo unless every entry fits the definition of the file open on db.
void CheckEntriesFit(sqlite3* db, const RedoExtent& spilled, const std::string& entries) {
  const Limits limits = LimitsOf(db);
  RedoStream check(spilled, entries);
  if (!ForEachEntry(check, [&](const RedoEntry& e) { return limits.Fits(e); })) {
    throw RefusedRedo{};
  }
}

void ApplyEntries(sqlite3* db, const RedoExtent& spilled, const std::string& entries) {
  // Every entry is checked before the first is applied, so a refused log changes nothing.
  CheckEntriesFit(db, spilled, entries);
  ReplayStatements statements(db);
  RedoStream in(spilled, entries);
  const bool whole = ForEachEntry(in, [&](const RedoEntry& e) {
    const std::string table = "key_" + std::to_string(e.key);
    switch (e.type) {
      case kRecord:
        statements.Run("INSERT OR REPLACE INTO records(pos, ver, data) VALUES (?1, ?2, ?3)",
                       {{nullptr, e.pos}, {nullptr, e.version}, {&e.bytes, 0}});
        break;
      case kRecordDelete:
        statements.Run("DELETE FROM records WHERE pos = ?1", {{nullptr, e.pos}});
        break;
      case kKeyInsert:
        statements.Run("INSERT OR REPLACE INTO " + table + "(k, pos) VALUES (?1, ?2)",
                       {{&e.bytes, 0}, {nullptr, e.pos}});
        break;
      default:
        statements.Run("DELETE FROM " + table + " WHERE k = ?1 AND pos = ?2",
                       {{&e.bytes, 0}, {nullptr, e.pos}});
    }
    return true;
  });
  // The bytes checked a moment ago could not be read again: nothing of them may commit.
  if (!whole) Fail(kStatusIoError);
}

}  // namespace

void ApplyRedoEntries(sqlite3* db, const std::string& entries) {
  ApplyEntries(db, RedoExtent{}, entries);
}

void CountAfterRedo(sqlite3* db) {
  Run(db,
      "UPDATE meta SET record_count = (SELECT count(*) FROM records),"
      " next_position = max(next_position, 1 + coalesce((SELECT max(pos) FROM records), 0)),"
      " change_count = change_count + 1 WHERE id = 1",
      {});
}

void ApplyRedo(sqlite3* db, int64_t txid, const RedoFile& f) {
  ApplyEntries(db, f.spilled, f.entries);
  Run(db,
      "UPDATE meta SET record_count = ?1, next_position = ?2, change_count = ?3,"
      " last_transaction = ?4 WHERE id = 1",
      {{nullptr, f.recordCount},
       {nullptr, f.nextPosition},
       {nullptr, f.changeCount},
       {nullptr, txid}});
}

std::string EngineFolderOf(const std::string& native, bool create) {
  const std::string folder = FolderOf(native) + "/.brennic";
  if (create) ::mkdir(folder.c_str(), 0755);
  return folder;
}

namespace {

enum class Standing { kCommitted, kPending, kNever, kUnknown };

// Whether the part at path (open as file) is committed, may still be, or never can be.
Standing StandingOf(const std::string& path, const RedoLog& log, const OpenFd& file) {
  if (EndsWith(path, kCommittedEnding)) return Standing::kCommitted;
  if (log.parts.size() < 2) return Standing::kNever;  // a prepared part names every part
  // Its writer holds it until past the commit point: it may still commit.
  if (::flock(file.fd, LOCK_SH | LOCK_NB) != 0) {
    return errno == EWOULDBLOCK ? Standing::kPending : Standing::kUnknown;
  }
  struct stat st;
  const std::string& first = log.parts.front();
  if (::stat(LogPath(first, log.transactionId, kCommittedEnding).c_str(), &st) != 0) {
    if (errno != ENOENT) return Standing::kUnknown;
    // Its writer took the commit point back, or never reached it. That absence is synced before
    // the part goes: a removal the disk had not kept could bring the ".log" back after a power
    // loss, and with it a transaction this folder would then lack.
    const int err = SyncFolder(first);
    return err == 0 || err == ENOENT ? Standing::kNever : Standing::kUnknown;
  }
  // A writer killed between the rename and the sync of the commit point: synced before anything
  // is replayed on its strength, so that no power loss can take it back afterwards.
  return SyncFolder(first) == 0 ? Standing::kCommitted : Standing::kUnknown;
}

// Whether a part of log other than the first is still there (or cannot be looked for).
bool OtherPartsLeft(const RedoLog& log) {
  for (size_t i = 1; i < log.parts.size(); ++i) {
    struct stat st;
    const std::string part = LogPath(log.parts[i], log.transactionId, kPreparedEnding);
    if (::stat(part.c_str(), &st) == 0 || errno != ENOENT) return true;
  }
  return false;
}

// Settles every file of a committed part: whether each now holds the transaction or can never
// get it. error gets the status of a file that failed, 2 for one whose entries do not fit it (a
// file that another process holds is left for a later open without one).
bool SettleFiles(const std::string& path, const RedoLog& log, int16_t& error) {
  bool settled = true;
  for (const RedoFile& f : log.files) {
    const int16_t st = SettleFile(log.transactionId, f);
    if (st == kRefused) {
      RefuseRedoLog(LogRefusal::kEntriesDoNotFit, path, f.path);
      error = kStatusIoError;
    } else if (st == kStatusNotAnEngineFile) {
      // Its schema would run code of its own on the replay: the folder's opens answer the log.
      RefuseRedoLog(LogRefusal::kFileNotWritten, path, f.path,
                    "status 30: " + LastForeignFileRefusal());
      error = kStatusIoError;
    } else if (st != kStatusSuccess && st != kStatusFileInUse) {
      RefuseRedoLog(LogRefusal::kFileNotWritten, path, f.path, "status " + std::to_string(st));
      error = st;
    }
    settled = settled && st == kStatusSuccess;
  }
  return settled;
}

// Finishes one log or part of the folder realFolder; 0 or the status the open answers.
int16_t RecoverLog(const std::string& path, const std::string& realFolder) {
  RedoLog log;
  OpenFd file;
  int readError = 0;
  const LogRead read = ReadLog(path, log, file, readError);
  if (read == LogRead::kUnreadable || read == LogRead::kNotAFile) {
    return RefuseUnreadable(read, path, realFolder, readError);
  }
  if (read != LogRead::kWhole) {  // damaged: it cannot be replayed
    if (read == LogRead::kDamaged) ::unlink(path.c_str());
    return kStatusSuccess;
  }
  // A log that names anything but plain files of its own folder is not ours to replay, and the
  // open says so: whatever it was to finish is not finished.
  if (const RedoFile* outside = OutsideItsFolder(log, realFolder)) {
    RefuseRedoLog(LogRefusal::kOutsideItsFolder, path, outside->path);
    return kStatusIoError;
  }
  switch (StandingOf(path, log, file)) {
    case Standing::kPending:
      return kStatusSuccess;
    case Standing::kUnknown:
      RefuseRedoLog(
          LogRefusal::kStandingUnknown, path, log.files.empty() ? realFolder : log.files[0].path,
          "the log of its first folder, in " + log.parts.front() + ", cannot be looked at");
      return kStatusIoError;
    case Standing::kNever:
      ::unlink(path.c_str());
      return kStatusSuccess;
    case Standing::kCommitted:
      break;
  }
  // A file held by a live process (its committer, most likely) is settled by a later open.
  int16_t error = kStatusSuccess;
  if (!SettleFiles(path, log, error)) return error;
  // What the files now hold is synced before the part that put it there goes.
  FaultPoint(Fault::kBeforeSettledFolderSync);
  if (const int err = SyncFolder(realFolder)) {
    RefuseRedoLog(LogRefusal::kFileNotWritten, path, realFolder + "/",
                  std::string("its folder could not be synced: ") + std::strerror(err));
    return kStatusIoError;
  }
  // The commit point goes last: while another part is left, it still commits that one.
  if (EndsWith(path, kCommittedEnding) && OtherPartsLeft(log)) return kStatusSuccess;
  ::unlink(path.c_str());
  return kStatusSuccess;
}

}  // namespace

int16_t RecoverFolderOf(const std::string& native) {
  ForgetRedoLogRefusal();
  int16_t result = kStatusSuccess;
  // Entries a killed process spilled belong to a transaction that never reached its log.
  std::vector<std::string> logs;
  const std::string engineFolder = EngineFolderOf(native, false);
  const FolderStamp stamp = StampFolder(engineFolder);
  if (KnownWithoutLogs(engineFolder, stamp, true)) return result;
  try {
    logs = ListLogs(engineFolder, true);
  } catch (const EngineError& e) {
    return e.status;
  }
  if (logs.empty()) {
    RememberWithoutLogs(engineFolder, stamp, true);
    return result;
  }
  const std::string realFolder = RealFolder(FolderOf(native));
  for (const std::string& path : logs) {
    if (const int16_t st = RecoverLog(path, realFolder)) result = st;
  }
  return result;
}

}  // namespace brennic::engine

namespace brennic::engine {

bool HoldsTransaction(sqlite3* db, int64_t transactionId) {
  int64_t last, changes;
  try {
    ReadMarks(db, last, changes);
  } catch (const EngineError&) {
    return false;
  }
  return last == transactionId;
}
namespace {

// Whether f, another file of a committed log, still lacks the transaction and its entries do not
// fit it: the log is refused then at every open of the folder. A file that cannot be read now is
// left to its own open.
bool RefusedByAnotherFile(int64_t txid, const RedoFile& f) {
  sqlite3* db = nullptr;
  bool refused = false;
  if (sqlite3_open_v2(f.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    GuardConnection(db);
    try {
      int64_t last, changes;
      ReadMarks(db, last, changes);
      if (last != txid && changes == f.changeCountBefore) CheckEntriesFit(db, f.spilled, f.entries);
    } catch (const RefusedRedo&) {
      refused = true;
    } catch (const EngineError&) {
    }
  }
  sqlite3_close(db);
  return refused;
}

}  // namespace

bool RedoLogsMayBeBeside(const std::string& native) {
  const std::string engineFolder = EngineFolderOf(native, false);
  return !KnownWithoutLogs(engineFolder, StampFolder(engineFolder), false);
}


bool SettlePendingRedo(sqlite3* db, const std::string& native) {
  bool applied = false;
  const std::string engineFolder = EngineFolderOf(native, false);
  const FolderStamp stamp = StampFolder(engineFolder);
  if (KnownWithoutLogs(engineFolder, stamp, false)) return applied;
  const std::vector<std::string> logs = ListLogs(engineFolder);
  if (logs.empty()) {
    RememberWithoutLogs(engineFolder, stamp, false);
    return applied;
  }
  const std::string realFolder = RealFolder(FolderOf(native));
  for (const std::string& path : logs) {
    RedoLog log;
    OpenFd file;
    int error = 0;
    const LogRead read = ReadLog(path, log, file, error);
    // Unreadable now: whether it owes this file cannot be told, so the write must not go first.
    if (read == LogRead::kUnreadable || read == LogRead::kNotAFile) {
      Fail(RefuseUnreadable(read, path, realFolder, error));
    }
    if (read != LogRead::kWhole) continue;
    // What an open of the folder refuses, every connection of the folder's files refuses too.
    if (const RedoFile* outside = OutsideItsFolder(log, realFolder)) {
      RefuseRedoLog(LogRefusal::kOutsideItsFolder, path, outside->path);
      Fail(kStatusIoError);
    }
    const Standing standing = StandingOf(path, log, file);
    if (standing == Standing::kUnknown) {
      RefuseRedoLog(
          LogRefusal::kStandingUnknown, path, native,
          "the log of its first folder, in " + log.parts.front() + ", cannot be looked at");
      Fail(kStatusIoError);
    }
    if (standing != Standing::kCommitted) continue;
    for (const RedoFile& f : log.files) {
      if (!SameFile(f.path, native)) {
        if (RefusedByAnotherFile(log.transactionId, f)) {
          RefuseRedoLog(LogRefusal::kEntriesDoNotFit, path, f.path);
          Fail(kStatusIoError);
        }
        continue;
      }
      try {
        applied = ApplyIfMissing(db, log.transactionId, f) || applied;
      } catch (const RefusedRedo&) {
        // Nothing of it was applied, and no write may come before it: the file would then hold
        // a later change without the transaction the other files of the log hold.
        RefuseRedoLog(LogRefusal::kEntriesDoNotFit, path, f.path);
        Fail(kStatusIoError);
      }
    }
  }
  return applied;
}

}  // namespace brennic::engine
