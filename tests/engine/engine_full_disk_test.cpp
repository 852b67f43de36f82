// A full disk and failing writes, injected at the engine's file-system seam (a disk of a given
// size, or the nth call failing) and, where the test may mount one, on a small file system that
// really fills: every write that answered 0 is in the file after close and reopen, whether the
// disk stays full or not; a write that could not be kept answers so itself and is not there; a
// device that keeps failing has its loss answered by every later call and by the Close; a file is
// consistent after any single failure.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/file_bytes.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

using namespace engine;

// Disarms the seam whatever the test does.
struct ArmedIo {
  ArmedIo(IoFault fault, int nth, bool persistent) { ArmIoFault(fault, nth, persistent); }
  ~ArmedIo() { ArmIoFault(IoFault::kNone, 0, false); }
};

struct ArmedDisk {
  explicit ArmedDisk(int64_t freeBytes) { ArmDiskSpace(freeBytes); }
  ~ArmedDisk() { ArmDiskSpace(-1); }
};

// The run's folders go to memory where there is some: the failures are injected, so the disk's
// own syncs would only make the loops slow.
class MemoryTempDirs {
 public:
  MemoryTempDirs() {
    if (const char* old = std::getenv("TMPDIR")) saved_ = old;
    if (::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
  }
  ~MemoryTempDirs() {
    if (saved_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", saved_.c_str(), 1);
    }
  }

 private:
  std::string saved_;
};

// Inserts from first on until a call answers other than 0 (at most limit inserts); returns the
// ids that answered 0 and the first other status.
std::vector<int32_t> InsertUntilRefused(EngineClient& c, int32_t first, int limit, int16_t& st) {
  std::vector<int32_t> acked;
  st = 0;
  for (int32_t id = first; id < first + limit; ++id) {
    st = c.Write(kOpInsert, Pair(id, id));
    if (st != 0) break;
    acked.push_back(id);
  }
  return acked;
}

// Which inserts answered 0 (or were in a transaction whose End did) and which did not.
struct Answers {
  std::vector<int32_t> acked;
  std::vector<int32_t> refused;
  int16_t firstRefusal = 0;
};

// Every acknowledged id is in the file, no refused one is.
void ExpectKept(const std::set<int32_t>& ids, const Answers& a, const std::string& trace) {
  for (int32_t id : a.acked) {
    if (!ids.count(id)) {
      ADD_FAILURE() << trace << ": insert " << id << " answered 0 and is lost";
      return;
    }
  }
  for (int32_t id : a.refused) {
    if (ids.count(id)) {
      ADD_FAILURE() << trace << ": insert " << id << " was refused and is there";
      return;
    }
  }
}

// --- a disk of a given size at the seam, filled by each kind of write ---

struct FullDiskCase {
  const char* name;
  BundleLimits limits;
  int files;           // the ids go round them
  int perTransaction;  // inserts per transaction (over every file); 0: each insert on its own
  bool descending;     // ids come downwards: no insert can be held, each goes to SQLite at once
  bool shared;         // a second connection has every file open: no bundle streams
  bool freed;          // the disk has room again after the first refusal
};

constexpr auto kHour = std::chrono::hours(1);
constexpr int64_t kSmallReserve = 256 << 10;
constexpr int64_t kDiskFree = 192 << 10;  // left on the disk when the work begins
constexpr int kAfterRefusal = 40;         // inserts tried after the first refusal

const FullDiskCase kFullDiskCases[] = {
    {"plain bundles", {500, kHour, 500, kHour, kSmallReserve}, 1, 0, false, true, false},
    {"streaming bundles", {200, kHour, 1000000, kHour, kSmallReserve}, 1, 0, false, false, false},
    {"bundles of inserts that cannot be held", {500, kHour, 1000000, kHour, kSmallReserve}, 1, 0,
     true, false, false},
    {"no reserve: every write commits alone", {500, kHour, 1000000, kHour, 0}, 1, 0, false, false,
     false},
    {"several files", {200, kHour, 1000000, kHour, kSmallReserve}, 3, 0, false, false, false},
    {"several shared files", {300, kHour, 300, kHour, kSmallReserve}, 3, 0, true, true, false},
    {"transactions on one file", {500, kHour, 1000000, kHour, kSmallReserve}, 1, 40, false, false,
     false},
    {"transactions over several files", {500, kHour, 1000000, kHour, kSmallReserve}, 3, 30, false,
     false, false},
    {"streaming bundles, room again", {200, kHour, 1000000, kHour, kSmallReserve}, 1, 0, false,
     false, true},
    {"transactions, room again", {500, kHour, 1000000, kHour, kSmallReserve}, 2, 20, false, false,
     true},
};

// Fills the disk with the case's inserts, tries some more, and closes with the disk still full
// (or with room again): every Close answers 0 and the files hold exactly what was acknowledged.
void FillTheDisk(const FullDiskCase& k) {
  MemoryTempDirs memory;
  EngineTempDir dir;
  SetBundleLimits(k.limits);
  std::vector<std::string> paths;
  for (int i = 0; i < k.files; ++i) {
    paths.push_back(dir.File("F" + std::to_string(i) + ".DAT"));
    EngineClient w;
    w.client = MakeClientId('F', 'W', 1);
    ASSERT_EQ(CreateWithPairs(w, paths.back(), 10).size(), 11u);
    ASSERT_EQ(w.Stop(), 0);
  }
  std::vector<EngineClient> files(k.files), readers(k.shared ? k.files : 0);
  for (int i = 0; i < k.files; ++i) {
    files[i].client = MakeClientId('F', 'D', 1);
    ASSERT_EQ(files[i].Open(paths[i]), 0);
  }
  for (int i = 0; i < static_cast<int>(readers.size()); ++i) {
    readers[i].client = MakeClientId('F', 'R', 1);
    ASSERT_EQ(readers[i].Open(paths[i]), 0);
  }
  std::vector<Answers> answers(k.files);
  std::vector<int16_t> closes;
  {
    ArmedDisk disk(kDiskFree);
    int afterRefusal = -1;
    std::vector<std::pair<int, int32_t>> group;  // of the open transaction
    for (int n = 0; n < 400000 && afterRefusal < kAfterRefusal; ++n) {
      const int32_t id = k.descending ? 1000000 - n : 100 + n;
      const int f = n % k.files;
      int16_t st = 0;
      if (k.perTransaction) {
        if (group.empty()) {
          ASSERT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
        }
        group.emplace_back(f, id);
        st = files[f].Write(kOpInsert, Pair(id, id));
        if (st == 0 && static_cast<int>(group.size()) < k.perTransaction) continue;
        if (st == 0) st = files[0].Transaction(kOpEndTransaction);
        if (st != 0) files[0].Transaction(kOpAbortTransaction);
        for (const auto& [gf, gid] : group) {
          (st == 0 ? answers[gf].acked : answers[gf].refused).push_back(gid);
        }
        group.clear();
      } else {
        st = files[f].Write(kOpInsert, Pair(id, id));
        (st == 0 ? answers[f].acked : answers[f].refused).push_back(id);
      }
      if (st != 0 && afterRefusal < 0) {
        ASSERT_EQ(st, kStatusDiskFull) << k.name << " at insert " << n;
        answers[f].firstRefusal = st;
        afterRefusal = 0;
        if (k.freed) ArmDiskSpace(-1);
      } else if (afterRefusal >= 0) {
        ++afterRefusal;
        if (k.freed) {
          ASSERT_EQ(st, 0) << k.name << ": room again, insert " << n;
        }
      }
    }
    ASSERT_GE(afterRefusal, 0) << k.name << ": the disk never filled";
    for (auto& r : readers) EXPECT_EQ(r.Close(), 0) << k.name;
    for (auto& c : files) closes.push_back(c.Close());
  }
  files[0].Stop();
  for (int i = 0; i < k.files; ++i) {
    const std::string trace = std::string(k.name) + ", file " + std::to_string(i);
    EXPECT_EQ(closes[i], 0) << trace;
    ExpectKept(ConsistentIds(paths[i], trace), answers[i], trace);
  }
}

class EngineFullDiskTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ArmDiskSpace(-1);
    ArmIoFault(IoFault::kNone, 0, false);
    SetBundleLimits({});
  }
};

TEST_F(EngineFullDiskTest, EveryWriteThatAnswered0IsKeptOnADiskThatFills) {
  for (const FullDiskCase& k : kFullDiskCases) {
    FillTheDisk(k);
    if (HasFailure()) return;
  }
}

// A passing failure of a bundle's commit (a full disk or a device error): the bundle is committed
// again at once, so nothing that answered 0 is lost and no call answers the failure.
TEST_F(EngineFullDiskTest, APassingFailureOfABundleCommitLosesNothing) {
  for (IoFault fault : {IoFault::kNoSpace, IoFault::kIoError}) {
    const std::string trace = fault == IoFault::kNoSpace ? "ENOSPC" : "EIO";
    MemoryTempDirs memory;
    EngineTempDir dir;
    SetBundleLimits({300, kHour, 300, kHour, kSmallReserve});
    const std::string path = dir.File("F.DAT");
    EngineClient c;
    ASSERT_EQ(CreateWithPairs(c, path, 10).size(), 11u);
    std::vector<int32_t> acked;
    for (int32_t id = 100; id < 3000; ++id) {
      // Now and then a write or sync of the storage fails once, most often inside a commit.
      if (id % 250 == 0) ArmIoFault(fault, 1 + id % 7, false);
      ASSERT_EQ(c.Write(kOpInsert, Pair(id, id)), 0) << trace << " insert " << id;
      acked.push_back(id);
    }
    ArmIoFault(IoFault::kNone, 0, false);
    ASSERT_EQ(c.Close(), 0) << trace;
    c.Stop();
    const std::set<int32_t> ids = ConsistentIds(path, trace);
    for (int32_t id : acked) ASSERT_TRUE(ids.count(id)) << trace << " id " << id;
  }
}

// A device that keeps failing (EIO at every write from now on): bundled writes that answered 0
// cannot be kept, so their loss is answered by every later call and by the Close, and the file
// holds what committed before.
TEST_F(EngineFullDiskTest, ADeviceThatKeepsFailingAnswersTheLossAtEveryCallAndTheClose) {
  SetBundleLimits({500, kHour, 1000, kHour, kSmallReserve});
  EngineTempDir dir;
  const std::string path = dir.File("F.DAT");
  EngineClient c;
  ASSERT_EQ(CreateWithPairs(c, path, 10).size(), 11u);
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  // A bundle begins while the device works: it is covered, so its inserts answer 0 at once.
  ASSERT_EQ(c.Write(kOpInsert, Pair(99, 99)), 0);
  {
    ArmedIo failing(IoFault::kIoError, 1, true);
    int16_t st = 0;
    const std::vector<int32_t> acked = InsertUntilRefused(c, 100, 20000, st);
    ASSERT_EQ(st, kStatusIoError);
    ASSERT_FALSE(acked.empty()) << "the bundle's commit fails, not the first insert";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Write(kOpInsert, Pair(50000 + i)), kStatusIoError);
    EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), kStatusIoError);
    EXPECT_EQ(c.Close(), kStatusIoError);
  }
  c.Stop();
  const std::set<int32_t> ids = ConsistentIds(path, "failing");
  EXPECT_EQ(ids.size(), 10u) << "the lost bundle is not half there";
  EXPECT_FALSE(ids.count(99));
}

// --- a small file system that really fills, where this process may mount one ---

constexpr int kNoMount = 77;  // the child's exit when it cannot mount

// In a mount namespace of its own (and a user namespace when not root): a tmpfs of a few
// megabytes over folder.
bool MountSmallDisk(const std::string& folder) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  if (uid != 0) {
    WriteBytes(FromAnsi("/proc/self/setgroups"), "deny");
    WriteBytes(FromAnsi("/proc/self/uid_map"), "0 " + std::to_string(uid) + " 1");
    WriteBytes(FromAnsi("/proc/self/gid_map"), "0 " + std::to_string(gid) + " 1");
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m") == 0;
}

// The other process: fills the small disk with plain inserts (a ballast file holds most of it),
// tries some more, then closes with the disk still full or after freeing the ballast (freed), and
// checks that the file holds every insert that answered 0 and none that did not. Its exit code is
// the step that failed.
int FillSmallDisk(const std::string& folder, bool freed) {
  if (!MountSmallDisk(folder)) return kNoMount;
  const std::string ballast = folder + "/ballast";
  WriteBytes(FromAnsi(ballast), std::string(7 * 1024 * 1024, 'b'));
  const std::string path = folder + "/FULL.DAT";
  EngineClient c;
  if (c.Create(path, PairSpec()) != 0 || c.Open(path) != 0) return 1;
  Answers a;
  a.acked = InsertUntilRefused(c, 1, 400000, a.firstRefusal);
  if (a.firstRefusal != kStatusDiskFull || a.acked.empty()) return 2;
  a.refused.push_back(a.acked.empty() ? 1 : a.acked.back() + 1);
  if (freed) ::unlink(ballast.c_str());
  const int32_t next = a.refused.back() + 1;
  for (int32_t id = next; id < next + kAfterRefusal; ++id) {
    const int16_t st = c.Write(kOpInsert, Pair(id, id));
    if (st != 0 && (freed || st != kStatusDiskFull)) return 3;
    (st == 0 ? a.acked : a.refused).push_back(id);
  }
  if (c.Close() != 0) return 4;
  c.Stop();
  ExpectKept(ConsistentIds(path, "small disk"), a, freed ? "freed" : "full");
  return ::testing::Test::HasFailure() ? 5 : 0;
}

TEST(EngineSmallDisk, Child) {
  const char* folder = std::getenv("BRENNIC_SMALL_DISK");
  if (!folder) GTEST_SKIP() << "runs only as the other process of the small-disk test";
  ::_exit(FillSmallDisk(folder, std::getenv("BRENNIC_SMALL_DISK_FREED") != nullptr));
}

TEST(EngineSmallDisk, WritesThatAnswered0SurviveADiskThatFills) {
  for (const bool freed : {false, true}) {
    EngineTempDir dir;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("BRENNIC_SMALL_DISK", dir.path().c_str(), 1);
      if (freed) ::setenv("BRENNIC_SMALL_DISK_FREED", "1", 1);
      const char* argv[] = {"small-disk", "--gtest_filter=EngineSmallDisk.Child", nullptr};
      ::execv("/proc/self/exe", const_cast<char**>(argv));
      ::_exit(127);
    }
    const int status = WaitForChild(pid);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no small file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "step that failed in the other process, " << (freed ? "room again" : "disk full");
  }
}

// --- one failure at every step of a run, in the manner of SQLite's I/O-error tests ---

constexpr int kFiles = 2;
constexpr int kBase = 5;
constexpr int kPlain = 5;  // plain inserts after the transaction

struct RunResult {
  int16_t end = -1;                    // End Transaction's answer
  std::vector<int32_t> bundleAcked;    // plain inserts into file 0 that answered 0
  std::vector<int16_t> closes;         // Close of each file
};

// A transaction over the files (three inserts each and an update in file 0), then a bundle
// of plain inserts into file 0, then every file closed.
RunResult RunWork(const std::string& folder) {
  RunResult r;
  std::vector<EngineClient> files(kFiles);
  for (int i = 0; i < kFiles; ++i) {
    files[i].client = MakeClientId('I', 'O', 1);
    if (files[i].Open(folder + "/F" + std::to_string(i) + ".DAT") != 0) return r;
  }
  bool ok = files[0].Transaction(kOpBeginConcurrentTransaction) == 0;
  for (int i = 0; ok && i < kFiles; ++i) {
    for (int32_t id = 100; ok && id < 103; ++id) ok = files[i].Write(kOpInsert, Pair(id, 1)) == 0;
  }
  ok = ok && files[0].Get(kOpGetEqual, 0, Int32(1)) == 0 &&
       files[0].Write(kOpUpdate, Pair(1, 7)) == 0;
  r.end = ok ? files[0].Transaction(kOpEndTransaction) : -1;
  if (!ok) files[0].Transaction(kOpAbortTransaction);
  for (int32_t id = 200; id < 200 + kPlain; ++id) {
    if (files[0].Write(kOpInsert, Pair(id, 2)) == 0) r.bundleAcked.push_back(id);
  }
  for (auto& f : files) r.closes.push_back(f.Close());
  files[0].Stop();
  return r;
}

// After the run, with the disk sound again: every file consistent, the transaction in all files
// or in none (in all when End answered 0), every acknowledged plain insert there unless the
// file's Close answered its loss.
void CheckRun(const std::string& folder, const RunResult& r, const std::string& trace) {
  int withTransaction = 0;
  for (int i = 0; i < kFiles; ++i) {
    const std::set<int32_t> ids = ConsistentIds(folder + "/F" + std::to_string(i) + ".DAT", trace);
    const bool has = ids.count(100) != 0;
    withTransaction += has;
    for (int32_t id = 101; id < 103; ++id) EXPECT_EQ(ids.count(id) != 0, has) << trace;
    if (i == 0 && r.closes.size() == kFiles && r.closes[0] == 0) {
      for (int32_t id : r.bundleAcked) EXPECT_TRUE(ids.count(id)) << trace << " id " << id;
    }
  }
  EXPECT_TRUE(withTransaction == 0 || withTransaction == kFiles) << trace;
  if (r.end == 0) {
    EXPECT_EQ(withTransaction, kFiles) << trace;
  }
}

void FailAtEveryStep(IoFault fault) {
  MemoryTempDirs memory;
  EngineTempDir templates;
  std::vector<std::string> images;
  for (int i = 0; i < kFiles; ++i) {
    EngineClient w;
    w.client = MakeClientId('T', 'P', 1);
    const std::string f = templates.File("F" + std::to_string(i) + ".DAT");
    ASSERT_EQ(CreateWithPairs(w, f, kBase).size(), kBase + 1u);
    ASSERT_EQ(w.Stop(), 0);
    images.push_back(ReadBytes(FromAnsi(f)));
  }
  {
    bool completed = false;
    for (int n = 1; n <= 400 && !completed; ++n) {
      const std::string trace = std::string(fault == IoFault::kNoSpace ? "ENOSPC" : "EIO") +
                                " at call " + std::to_string(n);
      EngineTempDir dir;
      for (int i = 0; i < kFiles; ++i) {
        WriteBytes(FromAnsi(dir.File("F" + std::to_string(i) + ".DAT")), images[i]);
      }
      RunResult r;
      {
        ArmedIo armed(fault, n, false);
        r = RunWork(dir.path());
        completed = !IoFaultFired();
      }
      CheckRun(dir.path(), r, trace);
      if (completed) {
        EXPECT_EQ(r.end, 0);
        EXPECT_EQ(r.bundleAcked.size(), static_cast<size_t>(kPlain));
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_TRUE(completed) << "the work ends within the bound";
  }
}

TEST(EngineIoErrors, AFullDiskAtEveryStepLeavesConsistentFiles) { FailAtEveryStep(IoFault::kNoSpace); }
TEST(EngineIoErrors, AnIoErrorAtEveryStepLeavesConsistentFiles) { FailAtEveryStep(IoFault::kIoError); }

}  // namespace
}  // namespace brennic::test
