#include "engine/redo_log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <climits>
#include <cstdlib>
#include <map>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "platform/trace.h"

namespace brennic::engine {
namespace {

// PERSISTENT: the log format.
constexpr char kMagic[8] = {'B', 'R', 'N', 'R', 'E', 'D', 'O', '1'};
constexpr time_t kAbandonedLogSeconds = 60;
enum Entry : uint8_t { kRecord = 'R', kRecordDelete = 'D', kKeyInsert = 'K', kKeyDelete = 'X' };

void Put(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i, v >>= 8) s.push_back(static_cast<char>(v));
}
void PutBytes(std::string& s, const std::string& b) {
  Put(s, b.size(), 4);
  s += b;
}

struct Reader {
  const std::string& s;
  size_t at = 0;
  bool ok = true;
  uint64_t Get(int bytes) {
    if (at + bytes > s.size()) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    at += bytes;
    return v;
  }
  std::string Bytes() {
    const size_t n = Get(4);
    if (!ok || at + n > s.size()) {
      ok = false;
      return {};
    }
    std::string b = s.substr(at, n);
    at += n;
    return b;
  }
};

uint64_t Checksum(const char* p, size_t n) {
  uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<uint8_t>(p[i])) * 0x100000001B3ull;
  return h;
}

std::string FolderOf(const std::string& native) {
  const size_t slash = native.rfind('/');
  return slash == std::string::npos ? "." : native.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::string Serialize(const RedoLog& log) {
  std::string s(kMagic, sizeof kMagic);
  Put(s, static_cast<uint64_t>(log.transactionId), 8);
  Put(s, log.files.size(), 4);
  for (const RedoFile& f : log.files) {
    PutBytes(s, f.path);
    Put(s, static_cast<uint64_t>(f.changeCountBefore), 8);
    Put(s, static_cast<uint64_t>(f.recordCount), 8);
    Put(s, static_cast<uint64_t>(f.nextPosition), 8);
    Put(s, static_cast<uint64_t>(f.changeCount), 8);
    PutBytes(s, f.entries);
  }
  Put(s, Checksum(s.data(), s.size()), 8);
  return s;
}

bool Parse(const std::string& s, RedoLog& log) {
  if (s.size() < sizeof kMagic + 8 || std::memcmp(s.data(), kMagic, sizeof kMagic) != 0) {
    return false;
  }
  Reader sum{s, s.size() - 8};
  if (sum.Get(8) != Checksum(s.data(), s.size() - 8)) return false;
  Reader r{s, sizeof kMagic};
  log.transactionId = static_cast<int64_t>(r.Get(8));
  const size_t n = r.Get(4);
  for (size_t i = 0; i < n && r.ok; ++i) {
    RedoFile f;
    f.path = r.Bytes();
    f.changeCountBefore = static_cast<int64_t>(r.Get(8));
    f.recordCount = static_cast<int64_t>(r.Get(8));
    f.nextPosition = static_cast<int64_t>(r.Get(8));
    f.changeCount = static_cast<int64_t>(r.Get(8));
    f.entries = r.Bytes();
    log.files.push_back(std::move(f));
  }
  return r.ok;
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
bool ForEachEntry(const std::string& entries, Visit visit) {
  Reader r{entries};
  while (r.ok && r.at < entries.size()) {
    RedoEntry e;
    e.type = static_cast<uint8_t>(r.Get(1));
    if (e.type == kRecord) {
      e.pos = static_cast<int64_t>(r.Get(4));
      e.version = static_cast<int64_t>(r.Get(8));
      e.bytes = r.Bytes();
    } else if (e.type == kRecordDelete) {
      e.pos = static_cast<int64_t>(r.Get(4));
    } else if (e.type == kKeyInsert || e.type == kKeyDelete) {
      e.key = static_cast<int>(r.Get(1));
      e.pos = static_cast<int64_t>(r.Get(4));
      e.bytes = r.Bytes();
    } else {
      return false;
    }
    if (!r.ok || !visit(e)) return false;
  }
  return r.ok;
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

Limits LimitsOf(sqlite3* db) {
  Limits l;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT record_length, file_flags, key_count FROM meta WHERE id = 1",
                         -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    l.recordLength = sqlite3_column_int64(s, 0);
    l.variable = (sqlite3_column_int64(s, 1) & kFileVariableLength) != 0;
    l.keyCount = sqlite3_column_int64(s, 2);
  }
  sqlite3_finalize(s);
  if (l.recordLength < 1) throw RefusedRedo{};
  return l;
}

// last_transaction and change_count of the file open on db.
void ReadMarks(sqlite3* db, int64_t& last, int64_t& changes) {
  sqlite3_stmt* s = nullptr;
  last = changes = 0;
  if (sqlite3_prepare_v2(db, "SELECT last_transaction, change_count FROM meta WHERE id = 1", -1, &s,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    last = sqlite3_column_int64(s, 0);
    changes = sqlite3_column_int64(s, 1);
  }
  sqlite3_finalize(s);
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

bool EndsWith(const std::string& n, const char* tail) {
  const size_t t = std::strlen(tail);
  return n.size() > t && n.compare(n.size() - t, t, tail) == 0;
}

// The complete logs of folder (garbage of a log write that died long ago is removed).
std::vector<std::string> ListLogs(const std::string& folder) {
  std::vector<std::string> logs;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return logs;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.rfind("redo-", 0) != 0) continue;
    const std::string path = folder + "/" + name;
    if (EndsWith(name, ".log")) logs.push_back(path);
    // A log that was still being written when its process died; a live writer renames its own
    // within moments, so only an old one is garbage.
    struct stat st;
    if (EndsWith(name, ".tmp") && ::stat(path.c_str(), &st) == 0 &&
        ::time(nullptr) - st.st_mtime > kAbandonedLogSeconds) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(d);
  return logs;
}

enum class LogRead { kWhole, kDamaged, kGone, kUnreadable };

// A log that cannot be read (an I/O error) is not a damaged one: it may be the only record of a
// transaction that End answered, so it stays for a later open.
LogRead ReadLog(const std::string& path, RedoLog& log) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? LogRead::kGone : LogRead::kUnreadable;
  bool failed = false;
  char buf[65536];
  for (;;) {
    if (ReadFaultPoint() != 0) {
      failed = true;
      break;
    }
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    bytes.append(buf, n);
    if (n < sizeof buf) {
      failed = std::ferror(f) != 0;
      break;
    }
  }
  std::fclose(f);
  if (failed) return LogRead::kUnreadable;
  return Parse(bytes, log) ? LogRead::kWhole : LogRead::kDamaged;
}

// The real path of a folder ("" when it cannot be resolved).
std::string RealFolder(const std::string& folder) {
  char buf[PATH_MAX];
  return ::realpath(folder.c_str(), buf) ? std::string(buf) : std::string();
}

// Whether a log in the engine folder of folder may touch path: a plain file (no link) whose real
// folder is folder itself.
bool InFolder(const std::string& path, const std::string& realFolder) {
  if (realFolder.empty() || RealFolder(FolderOf(path)) != realFolder) return false;
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;  // removed since: nothing to do
  return S_ISREG(st.st_mode);
}

bool AllInFolder(const RedoLog& log, const std::string& realFolder) {
  for (const RedoFile& f : log.files) {
    if (!InFolder(f.path, realFolder)) return false;
  }
  return true;
}

void TraceRefusedLog(const std::string& path, const std::string& why) {
  TraceText(TraceLevel::Warning,
            FromAnsi("Record manager: redo log " + path + " left in place: " + why));
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Settles one file of a log: true when it holds the transaction afterwards or can never get it.
int16_t SettleFile(int64_t txid, const RedoFile& f) {
  struct stat st;
  if (::stat(f.path.c_str(), &st) != 0) return kStatusSuccess;  // removed since: nothing to do
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(f.path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return kStatusIoError;
  }
  sqlite3_busy_timeout(db, 1000);
  int16_t status = kStatusSuccess;
  try {
    Run(db, "BEGIN IMMEDIATE", {});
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

}  // namespace

void AppendRecord(std::string& log, uint32_t pos, int64_t version, const std::string& data) {
  log.push_back(static_cast<char>(kRecord));
  Put(log, pos, 4);
  Put(log, static_cast<uint64_t>(version), 8);
  PutBytes(log, data);
}

void AppendRecordDelete(std::string& log, uint32_t pos) {
  log.push_back(static_cast<char>(kRecordDelete));
  Put(log, pos, 4);
}

void AppendKey(std::string& log, bool insert, int key, const std::string& encoded, uint32_t pos) {
  log.push_back(static_cast<char>(insert ? kKeyInsert : kKeyDelete));
  Put(log, static_cast<uint64_t>(key), 1);
  Put(log, pos, 4);
  PutBytes(log, encoded);
}

void ApplyRedoEntries(sqlite3* db, const std::string& entries) {
  const Limits limits = LimitsOf(db);
  // Every entry is checked before the first is applied, so a refused log changes nothing.
  if (!ForEachEntry(entries, [&](const RedoEntry& e) { return limits.Fits(e); })) {
    throw RefusedRedo{};
  }
  ReplayStatements statements(db);
  ForEachEntry(entries, [&](const RedoEntry& e) {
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
}

void CountAfterRedo(sqlite3* db) {
  Run(db,
      "UPDATE meta SET record_count = (SELECT count(*) FROM records),"
      " next_position = max(next_position, 1 + coalesce((SELECT max(pos) FROM records), 0)),"
      " change_count = change_count + 1 WHERE id = 1",
      {});
}

void ApplyRedo(sqlite3* db, int64_t txid, const RedoFile& f) {
  ApplyRedoEntries(db, f.entries);
  Run(db,
      "UPDATE meta SET record_count = ?1, next_position = ?2, change_count = ?3,"
      " last_transaction = ?4 WHERE id = 1",
      {{nullptr, f.recordCount},
       {nullptr, f.nextPosition},
       {nullptr, f.changeCount},
       {nullptr, txid}});
}

void SyncFolderOf(const std::string& native) { SyncFolder(FolderOf(native)); }

std::string EngineFolderOf(const std::string& native, bool create) {
  const std::string folder = FolderOf(native) + "/.brennic";
  if (create) ::mkdir(folder.c_str(), 0755);
  return folder;
}

std::vector<std::string> WriteRedoLog(const RedoLog& log) {
  // Each folder's copy names only the files of that folder: recovery touches nothing else.
  std::map<std::string, RedoLog> parts;
  for (const RedoFile& f : log.files) {
    std::string folder = RealFolder(FolderOf(f.path));
    if (folder.empty()) folder = FolderOf(f.path);
    RedoLog& part = parts[EngineFolderOf(folder + "/", true)];
    part.transactionId = log.transactionId;
    part.files.push_back(f);
  }
  std::vector<std::string> written;
  char name[40];
  std::snprintf(name, sizeof name, "/redo-%016llx.log",
                static_cast<unsigned long long>(log.transactionId));
  // Written under a temporary name and renamed once synced, so a ".log" is always complete.
  for (const auto& [folder, part] : parts) {
    const std::string bytes = Serialize(part);
    const std::string path = folder + name;
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    size_t done = 0;
    int err = ok ? 0 : errno;
    // Each step passes the I/O fault point as SQLite's own file calls do.
    auto step = [&](auto call) {
      if (!ok) return;
      if ((err = IoFaultPoint()) != 0) {
        ok = false;
      } else if (!call()) {
        err = errno;
        ok = false;
      }
    };
    while (ok && done < bytes.size()) {
      FaultPoint(Fault::kRedoWrite);
      if (ok && (err = IoSpacePoint(static_cast<int64_t>(bytes.size() - done))) != 0) ok = false;
      step([&] {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) done += static_cast<size_t>(n);
        return n > 0;
      });
    }
    step([&] { return ::fsync(fd) == 0; });
    if (fd >= 0) ::close(fd);
    step([&] { return ::rename(temp.c_str(), path.c_str()) == 0; });
    if (!ok) {
      IoSpacePoint(-static_cast<int64_t>(done));
      ::unlink(temp.c_str());
      RemoveRedoLogs(written);
      Fail(err == ENOSPC ? kStatusDiskFull : kStatusIoError);
    }
    SyncFolder(folder);
    written.push_back(path);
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

bool WithdrawRedoLogs(const std::vector<std::string>& paths) {
  bool withdrawn = true;
  for (const std::string& p : paths) {
    struct stat st;
    const bool there = ::stat(p.c_str(), &st) == 0;
    if (IoFaultPoint() != 0 || (::unlink(p.c_str()) != 0 && errno != ENOENT)) {
      withdrawn = false;
      continue;
    }
    if (there && DiskSpaceArmed()) IoSpacePoint(-st.st_size);
    SyncFolder(FolderOf(p));
  }
  return withdrawn;
}

int16_t RecoverFolderOf(const std::string& native) {
  int16_t result = kStatusSuccess;
  const std::string realFolder = RealFolder(FolderOf(native));
  for (const std::string& path : ListLogs(EngineFolderOf(native, false))) {
    RedoLog log;
    const LogRead read = ReadLog(path, log);
    if (read == LogRead::kUnreadable) {
      result = kStatusIoError;
      continue;
    }
    if (read != LogRead::kWhole) {  // damaged: it cannot be replayed
      if (read == LogRead::kDamaged) ::unlink(path.c_str());
      continue;
    }
    // A log that names anything but plain files of its own folder is not ours to replay.
    if (!AllInFolder(log, realFolder)) {
      TraceRefusedLog(path, "it names a file outside its folder or a link");
      continue;
    }
    // A file held by a live process (its committer, most likely) is settled by a later open.
    bool settled = true;
    for (const RedoFile& f : log.files) {
      const int16_t st = SettleFile(log.transactionId, f);
      if (st == kStatusFileInUse) {
        settled = false;
      } else if (st == kRefused) {
        settled = false;
        TraceRefusedLog(path, "an entry does not fit the definition of " + f.path);
      } else if (st != kStatusSuccess) {
        settled = false;
        result = st;
      }
    }
    if (settled) ::unlink(path.c_str());
  }
  return result;
}

}  // namespace brennic::engine

namespace brennic::engine {

bool HoldsTransaction(sqlite3* db, int64_t transactionId) {
  int64_t last, changes;
  ReadMarks(db, last, changes);
  return last == transactionId;
}

bool SettlePendingRedo(sqlite3* db, const std::string& native) {
  bool applied = false;
  const std::string realFolder = RealFolder(FolderOf(native));
  for (const std::string& path : ListLogs(EngineFolderOf(native, false))) {
    RedoLog log;
    const LogRead read = ReadLog(path, log);
    // Unreadable now: whether it owes this file cannot be told, so the write must not go first.
    if (read == LogRead::kUnreadable) Fail(kStatusIoError);
    if (read != LogRead::kWhole || !AllInFolder(log, realFolder)) continue;
    for (const RedoFile& f : log.files) {
      if (!SameFile(f.path, native)) continue;
      try {
        applied = ApplyIfMissing(db, log.transactionId, f) || applied;
      } catch (const RefusedRedo&) {  // nothing of it was applied; its open traces it
      }
    }
  }
  return applied;
}

}  // namespace brennic::engine
