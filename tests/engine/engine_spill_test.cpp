// A transaction over two files long enough to spill its redo entries many times: committed,
// finished from its log, aborted, failing while it spills, killed while it spills or streams its
// log. Every record of both files is compared each time: each file holds all of the transaction
// or none of it, and no spill file outlives its transaction or a killed process.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {
namespace spill {  // the test programs are built in unity files

using namespace engine;

constexpr int kFiles = 2;
constexpr int kBase = 20;  // records of each file before the transaction
constexpr uint32_t kRecordLength = 600;
// Inserts per file: about 1 MiB of entries each, so that the log is flushed several times.
constexpr int kInserts = 1600;
constexpr int64_t kSpillBound = 16 << 10;  // each file spills about sixty times
constexpr int32_t kFirstNew = 1000;

std::string Big(int32_t id, int32_t value) {
  std::string r = Pair(id, value);
  r.resize(kRecordLength);
  for (size_t i = 8; i < r.size(); ++i) r[i] = static_cast<char>(id * 31 + value + i);
  return r;
}

FileSpecBuilder BigSpec() {
  FileSpecBuilder b = PairSpec();
  b.recordLength = kRecordLength;
  return b;
}

std::string FileName(int i) { return "F" + std::to_string(i) + ".DAT"; }

using Records = std::map<int32_t, std::string>;  // by id

Records Before() {
  Records r;
  for (int32_t id = 1; id <= kBase; ++id) r[id] = Big(id, 0);
  return r;
}

// What the whole transaction leaves in file i (each file its own values).
Records After(int file) {
  Records r = Before();
  for (int32_t id = 1; id <= kBase / 2; ++id) r[id] = Big(id, 90 + file);
  r.erase(kBase);
  for (int32_t n = 0; n < kInserts; ++n) r[kFirstNew + n] = Big(kFirstNew + n, n % 7 + file);
  return r;
}

void Prepare(const EngineTempDir& dir) {
  for (int i = 0; i < kFiles; ++i) {
    EngineClient w;
    w.client = MakeClientId('S', 'P', 1);
    const std::string path = dir.File(FileName(i));
    ASSERT_EQ(w.Create(path, BigSpec()), 0);
    ASSERT_EQ(w.Open(path), 0);
    for (const auto& [id, record] : Before()) ASSERT_EQ(w.Write(kOpInsert, record), 0);
    ASSERT_EQ(w.Stop(), 0);
  }
}

std::vector<EngineClient> OpenFiles(const EngineTempDir& dir, uint8_t session) {
  std::vector<EngineClient> files(kFiles);
  for (int i = 0; i < kFiles; ++i) {
    files[i].client = MakeClientId('S', 'W', session);
    if (files[i].Open(dir.File(FileName(i))) != 0) return {};
  }
  return files;
}

// The transaction's writes, the inserts going round the files; 0 or the first other status.
int16_t WriteTheTransaction(std::vector<EngineClient>& files) {
  for (int32_t n = 0; n < kInserts; ++n) {
    for (int i = 0; i < kFiles; ++i) {
      if (int16_t st = files[i].Write(kOpInsert, Big(kFirstNew + n, n % 7 + i))) return st;
    }
  }
  for (int i = 0; i < kFiles; ++i) {
    EngineClient& c = files[i];
    for (int32_t id = 1; id <= kBase / 2; ++id) {
      if (int16_t st = c.Get(kOpGetEqual, 0, Int32(id))) return st;
      if (int16_t st = c.Write(kOpUpdate, Big(id, 90 + i))) return st;
    }
    if (int16_t st = c.Get(kOpGetEqual, 0, Int32(kBase))) return st;
    if (int16_t st = c.Write(kOpDelete, c.Record())) return st;
  }
  return 0;
}

// The files prepared, opened for session and the whole transaction written, left open.
void PrepareAndWrite(const EngineTempDir& dir, uint8_t session, std::vector<EngineClient>& files) {
  Prepare(dir);
  files = OpenFiles(dir, session);
  ASSERT_EQ(files.size(), size_t{kFiles});
  ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(WriteTheTransaction(files), 0);
}

// Every record of the file, read on key 0 by a session of its own (after checking that every key
// walks the record count).
Records ReadAll(const std::string& path) {
  ConsistentIds(path, path);
  EngineClient r;
  r.client = MakeClientId('S', 'R', 1);
  Records out;
  EXPECT_EQ(r.Open(path), 0) << path;
  for (int16_t st = r.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN)); st == 0;
       st = r.Get(kOpGetNext, 0)) {
    out[IdOf(r.Record())] = r.Record();
  }
  r.Stop();
  return out;
}

// Every record of the file as a session sees it, through a handle of its own that it closes
// again (inside its transaction too).
Records ReadAllAs(const std::string& path, const std::array<uint8_t, 16>& client) {
  EngineClient r;
  r.client = client;
  Records out;
  EXPECT_EQ(r.Open(path), 0) << path;
  for (int16_t st = r.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN)); st == 0;
       st = r.Get(kOpGetNext, 0)) {
    out[IdOf(r.Record())] = r.Record();
  }
  EXPECT_EQ(r.Close(), 0);
  return out;
}

// Names in the engine folder that begin with prefix.
std::vector<std::string> EngineFiles(const EngineTempDir& dir, const std::string& prefix) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir((dir.path() + "/.brennic").c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (std::string(e->d_name).rfind(prefix, 0) == 0) names.push_back(e->d_name);
    }
    ::closedir(d);
  }
  return names;
}

int64_t SizeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Which of the two states each file holds: "before", "after", or "neither" (with the first id
// that differs).
std::string StateOf(const Records& found, int file) {
  if (found == Before()) return "before";
  const Records after = After(file);
  if (found == after) return "after";
  for (const auto& [id, record] : after) {
    auto it = found.find(id);
    if (it == found.end() || it->second != record) return "neither (id " + std::to_string(id) + ")";
  }
  return "neither (" + std::to_string(found.size()) + " records)";
}

class SpillBound {
 public:
  explicit SpillBound(int64_t bytes, std::chrono::milliseconds busyWait = BundleLimits{}.busyWait) {
    BundleLimits l;
    l.maxTransactionRedoBytes = bytes;
    l.busyWait = busyWait;
    SetBundleLimits(l);
  }
  ~SpillBound() { SetBundleLimits({}); }
};

// Holds a read on a file from outside the engine, so that its commit at End fails and the file
// gets the transaction from the log instead. A test that holds one waits for that lock only as
// long as it takes to meet it (the commit waits out the whole busy wait each time).
constexpr std::chrono::milliseconds kBusyWaitPastAnOutsideReader{50};
class OutsideReader {
 public:
  explicit OutsideReader(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM records;", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  ~OutsideReader() { Release(); }
  void Release() {
    if (!db_) return;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

// --- in this process ---

TEST(EngineSpill, EveryRecordOfBothFilesAfterEndOrAbort) {
  struct Case {
    const char* name;
    bool end;
    bool fromLog;  // the second file cannot commit at End: it is finished from the log
  };
  const Case cases[] = {
      {"committed", true, false},
      {"the second file finished from the log", true, true},
      {"aborted", false, false},
  };
  SpillBound bound(kSpillBound, kBusyWaitPastAnOutsideReader);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EngineTempDir dir;
    std::vector<EngineClient> files;
    ASSERT_NO_FATAL_FAILURE(PrepareAndWrite(dir, 1, files));
    // Each connection has spilled, and holds far more on disk than it may keep in memory.
    const std::vector<std::string> spills = EngineFiles(dir, "spill-");
    ASSERT_EQ(spills.size(), size_t{kFiles});
    for (const std::string& s : spills) {
      EXPECT_GT(SizeOf(dir.path() + "/.brennic/" + s), 20 * kSpillBound) << s;
    }
    // What went to the spills is still what the transaction reads.
    for (int i = 0; i < kFiles; ++i) {
      EXPECT_TRUE(ReadAllAs(dir.File(FileName(i)), files[0].client) == After(i)) << i;
    }
    {
      std::unique_ptr<OutsideReader> reader;
      if (k.fromLog) reader = std::make_unique<OutsideReader>(dir.File(FileName(1)));
      EXPECT_EQ(files[0].Transaction(k.end ? kOpEndTransaction : kOpAbortTransaction), 0);
      EXPECT_EQ(EngineFiles(dir, "spill-"), std::vector<std::string>{}) << "gone with End/Abort";
      if (k.fromLog) {
        EXPECT_EQ(EngineFiles(dir, "redo-").size(), 1u) << "kept for the second file";
      }
    }
    files[0].Stop();
    for (int i = 0; i < kFiles; ++i) {
      EXPECT_EQ(StateOf(ReadAll(dir.File(FileName(i))), i), k.end ? "after" : "before") << i;
    }
    EXPECT_EQ(EngineFiles(dir, "redo-"), std::vector<std::string>{});
  }
}

// A spill file that no live process holds is garbage of a killed one; one a live transaction
// holds stays.
TEST(EngineSpill, AnOpenRemovesOnlyTheSpillsOfDeadProcesses) {
  SpillBound bound(kSpillBound);
  EngineTempDir dir;
  Prepare(dir);
  ::mkdir((dir.path() + "/.brennic").c_str(), 0755);
  const std::string abandoned = dir.path() + "/.brennic/spill-Ab4ndn";
  WriteBytes(FromAnsi(abandoned), std::string(1000, 'R'));
  std::vector<EngineClient> files = OpenFiles(dir, 1);
  ASSERT_EQ(files.size(), size_t{kFiles});
  EXPECT_NE(::access(abandoned.c_str(), F_OK), 0) << "removed by the open";
  ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(WriteTheTransaction(files), 0);
  ASSERT_EQ(EngineFiles(dir, "spill-").size(), size_t{kFiles});
  EngineClient opener;
  opener.client = MakeClientId('S', 'O', 1);
  ASSERT_EQ(opener.Create(dir.File("OTHER.DAT"), BigSpec()), 0);
  ASSERT_EQ(opener.Open(dir.File("OTHER.DAT")), 0);
  EXPECT_EQ(EngineFiles(dir, "spill-").size(), size_t{kFiles}) << "a live transaction's spills";
  opener.Stop();
  EXPECT_EQ(files[0].Transaction(kOpEndTransaction), 0);
  files[0].Stop();
  for (int i = 0; i < kFiles; ++i) EXPECT_EQ(StateOf(ReadAll(dir.File(FileName(i))), i), "after");
}

// A temporary log is garbage only once it is old and no live writer holds it: a large log can
// take longer than that to write and sync.
TEST(EngineSpill, AnOpenRemovesATemporaryLogOnlyWhenItIsOldAndItsWriterGone) {
  struct Case {
    const char* name;
    bool old;
    bool held;
    bool removed;
  };
  const Case cases[] = {
      {"old, its writer gone", true, false, true},
      {"old, its writer still syncing it", true, true, false},
      {"young, its writer about to take it", false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EngineTempDir dir;
    Prepare(dir);
    const std::string temp = dir.path() + "/.brennic/redo-00000000000000ab.log.tmp";
    WriteBytes(FromAnsi(temp), std::string(1000, 'L'));
    if (k.old) {
      const timespec times[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, temp.c_str(), times, 0), 0);
    }
    const int writer = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    if (k.held) {
      ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    }
    EngineClient opener;
    opener.client = MakeClientId('S', 'T', 1);
    ASSERT_EQ(opener.Open(dir.File(FileName(0))), 0);
    EXPECT_EQ(::access(temp.c_str(), F_OK) != 0, k.removed);
    ::close(writer);
    opener.Stop();
  }
}

// n of the moments in [from, to], evenly spread.
std::vector<int> Spread(int from, int to, int n) {
  std::vector<int> out;
  for (int i = 0; i < n && from <= to; ++i) {
    out.push_back(from + static_cast<int>(static_cast<int64_t>(to - from) * i / std::max(1, n - 1)));
  }
  return out;
}

// --- a spill that fails (own process: the seam is armed) ---

// The fault is armed when the nth spill of the transaction begins, so that it meets that spill.
struct SpillFault {
  int at = 0;
  int seen = 0;
  IoFault io = IoFault::kNone;
  bool fullDisk = false;
};
SpillFault spillFault;

void ArmAtSpill(Fault f) {
  if (f != Fault::kRedoSpill || ++spillFault.seen != spillFault.at) return;
  if (spillFault.fullDisk) {
    ArmDiskSpace(0);
  } else {
    ArmIoFault(spillFault.io, 1, false);
  }
}

struct Disarmed {
  ~Disarmed() {
    SetFaultPointNotice(nullptr);
    ArmIoFault(IoFault::kNone, 0, false);
    ArmReadFault(0, false);
    ArmDiskSpace(-1);
  }
};

TEST(EngineSpillFaults, AFailedSpillFailsOnlyItsWriteAndTheTransactionGoesOn) {
  struct Case {
    const char* name;
    int spill;  // the first creates the spill file, later ones append to it
    IoFault io;
    bool fullDisk;
    int16_t answer;
  };
  const Case cases[] = {
      {"ENOSPC creating the spill file", 1, IoFault::kNoSpace, false, kStatusDiskFull},
      {"ENOSPC appending to it", 5, IoFault::kNoSpace, false, kStatusDiskFull},
      {"EIO appending to it", 5, IoFault::kIoError, false, kStatusIoError},
      {"a disk that is full appending to it", 5, IoFault::kNone, true, kStatusDiskFull},
  };
  SpillBound bound(kSpillBound, kBusyWaitPastAnOutsideReader);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Disarmed disarm;
    EngineTempDir dir;
    Prepare(dir);
    std::vector<EngineClient> files = OpenFiles(dir, 2);
    ASSERT_EQ(files.size(), size_t{kFiles});
    spillFault = {k.spill, 0, k.io, k.fullDisk};
    SetFaultPointNotice(&ArmAtSpill);
    ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
    std::vector<Records> expected = {Before(), Before()};
    int refusals = 0;
    for (int32_t n = 0; n < kInserts; ++n) {
      for (int i = 0; i < kFiles; ++i) {
        const std::string record = Big(kFirstNew + n, n % 7 + i);
        const int16_t st = files[i].Write(kOpInsert, record);
        if (st == 0) {
          expected[i][kFirstNew + n] = record;
          continue;
        }
        ++refusals;
        EXPECT_EQ(st, k.answer) << "insert " << n << " of file " << i;
        ArmDiskSpace(-1);  // room again
      }
    }
    EXPECT_EQ(refusals, 1) << "only the write that met the failed spill";
    EXPECT_EQ(spillFault.seen > k.spill, true) << "spills went on after it";
    // The second file is finished from the log, so the spilled entries themselves are checked.
    {
      OutsideReader reader(dir.File(FileName(1)));
      EXPECT_EQ(files[0].Transaction(kOpEndTransaction), 0);
    }
    files[0].Stop();
    EXPECT_EQ(EngineFiles(dir, "spill-"), std::vector<std::string>{});
    for (int i = 0; i < kFiles; ++i) {
      EXPECT_TRUE(ReadAll(dir.File(FileName(i))) == expected[i]) << "file " << i;
    }
  }
}

// The disk fills while End streams the spilled entries into the log: End answers it, and
// nothing of the transaction is kept, no spill and no part of a log.
TEST(EngineSpillFaults, ADiskThatFillsWhileTheLogIsStreamedCommitsNothing) {
  SpillBound bound(kSpillBound);
  Disarmed disarm;
  EngineTempDir dir;
  std::vector<EngineClient> files;
  ASSERT_NO_FATAL_FAILURE(PrepareAndWrite(dir, 5, files));
  ArmDiskSpace(int64_t{3} << 19);  // more than the first write of the log, less than the log
  EXPECT_EQ(files[0].Transaction(kOpEndTransaction), kStatusDiskFull);
  ArmDiskSpace(-1);
  files[0].Stop();
  EXPECT_EQ(EngineFiles(dir, "spill-"), std::vector<std::string>{});
  EXPECT_EQ(EngineFiles(dir, "redo-"), std::vector<std::string>{});
  for (int i = 0; i < kFiles; ++i) EXPECT_EQ(StateOf(ReadAll(dir.File(FileName(i))), i), "before");
}

// A read that fails while End reads the spills back into the log or commits the files, once or
// from then on: End answers 0 only when both files hold the transaction, and an error only when
// neither does, once reads work again. The second file cannot commit at End, so that it gets the
// transaction from the log and the log is checked too.
TEST(EngineSpillFaults, AReadThatFailsInEndIsAnsweredAndEachFileHoldsAllOrNone) {
  SpillBound bound(kSpillBound, kBusyWaitPastAnOutsideReader);
  Disarmed disarm;
  // End with the nth read from its start failing (INT_MAX: none): its answer and its reads.
  const auto endWithReadFault = [](const EngineTempDir& dir, int nth, bool persistent,
                                   int& reads) {
    std::vector<EngineClient> files;
    PrepareAndWrite(dir, 6, files);
    if (files.empty()) return int16_t{-1};
    OutsideReader reader(dir.File(FileName(1)));
    ArmReadFault(nth, persistent);
    const int16_t st = files[0].Transaction(kOpEndTransaction);
    reads = ReadFaultPointsPassed();
    ArmReadFault(0, false);
    files[0].Stop();
    return st;
  };
  int endReads = 0;
  {
    EngineTempDir dir;
    ASSERT_EQ(endWithReadFault(dir, INT_MAX, false, endReads), 0);
  }
  ASSERT_GT(endReads, 10) << "End reads the spills back in many steps";
  for (const bool persistent : {false, true}) {
    for (const int nth : Spread(1, endReads, 20)) {
      const std::string trace = std::string(persistent ? "reads fail from read " : "read ") +
                                std::to_string(nth) + " of End's " + std::to_string(endReads);
      EngineTempDir dir;
      int reads = 0;
      const int16_t end = endWithReadFault(dir, nth, persistent, reads);
      EXPECT_TRUE(end == 0 || end == kStatusIoError) << trace << ": " << end;
      for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(StateOf(ReadAll(dir.File(FileName(i))), i), end == 0 ? "after" : "before")
            << trace << ", file " << i;
      }
      EXPECT_EQ(EngineFiles(dir, "spill-"), std::vector<std::string>{}) << trace;
      if (HasFailure()) return;
    }
  }
}

// --- killed (own process: the transaction runs in a forked child) ---

// The child notes that End passed its commit point by creating this file.
std::string committedMark;
void MarkCommitted(Fault f) {
  if (f == Fault::kAfterRedoSync) ::close(::open(committedMark.c_str(), O_CREAT | O_WRONLY, 0644));
}

// Where the file-system calls of a run of the transaction lie (counted by the seam).
struct Moments {
  std::vector<int> spills;  // the first call of each spill
  int logStart = 0;         // the first call of End's log write
  int commitPoint = 0;      // the calls up to and with the log's rename
  int total = 0;
};
Moments counting;
void Count(Fault f) {
  if (f == Fault::kRedoSpill) counting.spills.push_back(IoFaultPointsPassed() + 1);
  if (f == Fault::kRedoWrite && counting.logStart == 0) counting.logStart = IoFaultPointsPassed();
  if (f == Fault::kAfterRedoSync) counting.commitPoint = IoFaultPointsPassed();
}

// Runs the transaction in a child with arm() in force; true when the child died by the kill.
template <typename Arm>
bool RunInChild(const EngineTempDir& dir, Arm arm) {
  committedMark = dir.File("committed");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(120);
    SetBundleLimits({.maxTransactionRedoBytes = kSpillBound});
    std::vector<EngineClient> files = OpenFiles(dir, 3);
    if (files.empty()) ::_exit(2);
    SetFaultPointNotice(&MarkCommitted);
    arm();
    if (files[0].Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(3);
    if (WriteTheTransaction(files) != 0) ::_exit(4);
    ::_exit(files[0].Transaction(kOpEndTransaction) == 0 ? 0 : 5);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "exit " << WEXITSTATUS(status);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// After the kill: both files hold the transaction when End had passed its commit point, neither
// otherwise, and the opens that checked left no spill and no complete log behind.
void ExpectAllOrNone(const EngineTempDir& dir, const std::string& trace) {
  const bool committed = ::access(dir.File("committed").c_str(), F_OK) == 0;
  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(StateOf(ReadAll(dir.File(FileName(i))), i), committed ? "after" : "before")
        << trace << ", file " << i;
  }
  EXPECT_EQ(EngineFiles(dir, "spill-"), std::vector<std::string>{}) << trace;
  // A log killed while it was written stays under its temporary name until it is old garbage.
  for (const std::string& log : EngineFiles(dir, "redo-")) {
    EXPECT_TRUE(log.ends_with(".tmp")) << trace << ": " << log;
  }
}

int MomentsPerPhase() {
  const char* runs = std::getenv("BRENNIC_KILL_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : 3;
}

TEST(EngineSpillKill, KilledWhileSpillingOrStreamingTheLogEveryFileHoldsAllOrNone) {
  // A run in this process counts the seam's calls and where the phases lie.
  {
    EngineTempDir dir;
    Prepare(dir);
    SpillBound bound(kSpillBound);
    std::vector<EngineClient> files = OpenFiles(dir, 4);
    ASSERT_EQ(files.size(), size_t{kFiles});
    counting = {};
    SetFaultPointNotice(&Count);
    ArmIoFault(IoFault::kCrash, INT_MAX, false);
    ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
    ASSERT_EQ(WriteTheTransaction(files), 0);
    ASSERT_EQ(files[0].Transaction(kOpEndTransaction), 0);
    counting.total = IoFaultPointsPassed();
    ArmIoFault(IoFault::kNone, 0, false);
    SetFaultPointNotice(nullptr);
    files[0].Stop();
  }
  ASSERT_GT(counting.spills.size(), 100u);
  ASSERT_GT(counting.commitPoint, counting.logStart + 3) << "the log is written in several steps";
  const int n = MomentsPerPhase();
  struct Moment {
    std::string name;
    int nth;
  };
  std::vector<Moment> moments;
  const std::vector<int>& spills = counting.spills;
  for (int i : Spread(0, static_cast<int>(spills.size()) - 1, n)) {
    moments.push_back({"at spill " + std::to_string(i + 1), spills[i]});
  }
  // The last call before the commit point's notice syncs the folder of the log just renamed: a
  // kill there keeps the transaction.
  for (int nth : Spread(counting.logStart + 1, counting.commitPoint - 1, n + 1)) {
    moments.push_back({"in the log write", nth});
  }
  for (int nth : Spread(counting.commitPoint + 1, counting.total, n)) {
    moments.push_back({"past the commit point", nth});
  }
  for (const Moment& m : moments) {
    const std::string trace = m.name + ", call " + std::to_string(m.nth) + " of " +
                              std::to_string(counting.total);
    EngineTempDir dir;
    Prepare(dir);
    const int nth = m.nth;
    EXPECT_TRUE(RunInChild(dir, [nth] { ArmIoFault(IoFault::kCrash, nth, false); })) << trace;
    ExpectAllOrNone(dir, trace);
  }
  // Killed with the log complete and no file committed: the files get it all from the log.
  for (Fault f : {Fault::kAfterRedoSync, Fault::kBetweenCommits}) {
    const std::string trace = "at fault point " + std::to_string(static_cast<int>(f));
    EngineTempDir dir;
    Prepare(dir);
    EXPECT_TRUE(RunInChild(dir, [f] { ArmFault(f, 1); })) << trace;
    ExpectAllOrNone(dir, trace);
  }
}

// A log whose bytes changed after the kill fails its checksum, however far from its end the
// change lies: nothing of it is applied, and the files roll back.
TEST(EngineSpillKill, ALogDamagedAfterTheKillIsNeverApplied) {
  EngineTempDir dir;
  Prepare(dir);
  ASSERT_TRUE(RunInChild(dir, [] { ArmFault(Fault::kAfterRedoSync, 1); }));
  const std::vector<std::string> logs = EngineFiles(dir, "redo-");
  ASSERT_EQ(logs.size(), 1u);
  const std::string log = dir.path() + "/.brennic/" + logs[0];
  std::string bytes = ReadBytes(FromAnsi(log));
  ASSERT_GT(bytes.size(), size_t{1} << 20);
  bytes[bytes.size() / 3] ^= 0x20;  // a record's byte in the spilled part, as a bad sector would
  WriteBytes(FromAnsi(log), bytes);
  ::unlink(dir.File("committed").c_str());  // the damaged log commits nothing
  ExpectAllOrNone(dir, "damaged log");
}

// The records of the file as SQLite holds them, read outside the engine (whose opens would
// replay a log first).
int64_t RecordsHeld(const std::string& path) {
  sqlite3* db = nullptr;
  int64_t n = -1;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    n = sqlite3_column_int64(s, 0);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

// The folder a kill past the commit point left, kept aside: each open gets it back in place (the
// log names its files by their paths).
class LeftPastTheCommitPoint {
 public:
  LeftPastTheCommitPoint() {
    Prepare(dir);
    EXPECT_TRUE(RunInChild(dir, [] { ArmFault(Fault::kAfterRedoSync, 1); }));
    EXPECT_EQ(EngineFiles(dir, "redo-").size(), 1u);
    Copy(dir.path(), kept.path());
  }
  // The answer of an open of the first file with arm() in force; passed() gets the calls it
  // counted before disarm() runs.
  template <typename Arm, typename Passed, typename Disarm>
  int16_t Open(Arm arm, Passed passed, Disarm disarm, int& calls) {
    Copy(kept.path(), dir.path());
    EngineClient c;
    c.client = MakeClientId('S', 'O', 1);
    arm();
    const int16_t st = c.Open(dir.File(FileName(0)));
    calls = passed();
    disarm();
    c.Stop();
    return st;
  }
  // An open answered 0 holds the transaction in every file; after it, and after one answered
  // 2, the opens that check hold it all or none.
  void ExpectNoOpenWithoutIt(int16_t open, const std::string& trace) {
    EXPECT_TRUE(open == 0 || open == kStatusIoError) << trace << ": " << open;
    if (open == 0) {
      for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(RecordsHeld(dir.File(FileName(i))), static_cast<int64_t>(After(i).size()))
            << trace << ", file " << i;
      }
    }
    ExpectAllOrNone(dir, trace);
  }

  EngineTempDir dir, kept;

 private:
  static void Copy(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  }
};

// A log left by a kill past its commit point is replayed by the next open while a read fails at
// any moment of that open, once or from then on: the open answers 2, or 0 with both files
// holding the transaction, never 0 without it; and once reads work, both files hold it.
TEST(EngineSpillKill, AReadThatFailsWhileALogIsReplayedNeverOpensWithoutTheTransaction) {
  LeftPastTheCommitPoint left;
  ASSERT_FALSE(HasFailure());
  // The open with the nth read failing (INT_MAX: none), and the reads it passed.
  const auto openWithReadFault = [&](int nth, bool persistent, int& reads) {
    return left.Open([&] { ArmReadFault(nth, persistent); }, &ReadFaultPointsPassed,
                     [] { ArmReadFault(0, false); }, reads);
  };
  int replayReads = 0;
  ASSERT_EQ(openWithReadFault(INT_MAX, false, replayReads), 0);
  ASSERT_GT(replayReads, 20) << "the replay reads the log in many steps";
  for (const bool persistent : {false, true}) {
    for (const int nth : Spread(1, replayReads, 40)) {
      const std::string trace = std::string(persistent ? "reads fail from read " : "read ") +
                                std::to_string(nth) + " of " + std::to_string(replayReads);
      int reads = 0;
      left.ExpectNoOpenWithoutIt(openWithReadFault(nth, persistent, reads), trace);
      if (HasFailure()) return;
    }
  }
}

// The same log while the engine folder cannot be listed or a file the log names cannot be looked
// at: neither is taken for a folder without the log or a file removed since.
TEST(EngineSpillKill, AFolderOrFileThatCannotBeLookedAtNeverOpensWithoutTheTransaction) {
  LeftPastTheCommitPoint left;
  ASSERT_FALSE(HasFailure());
  const auto openWithLookFault = [&](int nth, bool persistent, int& looks) {
    return left.Open([&] { ArmLookFault(nth, persistent); }, &LookFaultPointsPassed,
                     [] { ArmLookFault(0, false); }, looks);
  };
  int replayLooks = 0;
  ASSERT_EQ(openWithLookFault(INT_MAX, false, replayLooks), 0);
  // The folder's listing, then each of the log's files.
  ASSERT_GE(replayLooks, 1 + kFiles);
  for (const bool persistent : {false, true}) {
    for (int nth = 1; nth <= replayLooks; ++nth) {
      const std::string trace = std::string(persistent ? "looks fail from look " : "look ") +
                                std::to_string(nth) + " of " + std::to_string(replayLooks);
      int looks = 0;
      const int16_t open = openWithLookFault(nth, persistent, looks);
      EXPECT_EQ(open, kStatusIoError) << trace;
      left.ExpectNoOpenWithoutIt(open, trace);
      if (HasFailure()) return;
    }
  }
}

}  // namespace spill
}  // namespace
}  // namespace brennic::test
