// A full disk and failing writes, injected at the engine's file-system seam (and, where the test
// may mount one, a small file system that really fills): a write that answered 0 is kept, or its
// loss is answered by every later call of the file and by its Close; a file is consistent after
// any single failure.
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

namespace brennic::test {
namespace {

using namespace engine;

// Disarms the seam whatever the test does.
struct ArmedIo {
  ArmedIo(IoFault fault, int nth, bool persistent) { ArmIoFault(fault, nth, persistent); }
  ~ArmedIo() { ArmIoFault(IoFault::kNone, 0, false); }
};

// Record count = records readable by every key; the ids read on key 0.
std::set<int32_t> ConsistentIds(const std::string& path, const std::string& trace) {
  EngineClient r;
  r.client = MakeClientId('C', 'K', 1);
  std::set<int32_t> ids;
  EXPECT_EQ(r.Open(path), 0) << trace;
  StatReply s;
  EXPECT_EQ(r.Stat(s), 0) << trace;
  for (int8_t k = 0; k < 2; ++k) {
    uint32_t walked = 0;
    for (int16_t st = r.Get(kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
         st = r.Get(kOpGetNext, k)) {
      ++walked;
      int32_t id;
      std::memcpy(&id, r.data.data(), 4);
      if (k == 0) ids.insert(id);
    }
    EXPECT_EQ(walked, s.recordCount) << trace << " key " << int{k};
  }
  r.Stop();
  return ids;
}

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

// Bundles commit by their count alone: a bundle of inserts meets the disk however fast they are.
class EngineFullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBundleLimits({500, std::chrono::hours(1), 1000, std::chrono::hours(1)});
    path = dir.File("F.DAT");
    ASSERT_EQ(CreateWithPairs(c, path, 10).size(), 11u);
  }
  void TearDown() override {
    ArmIoFault(IoFault::kNone, 0, false);
    c.Stop();
    SetBundleLimits({});
  }
  EngineTempDir dir;
  std::string path;
  EngineClient c;
};

// The disk fills with a bundle of acknowledged inserts open and space comes back before Close:
// every acknowledged insert is kept.
TEST_F(EngineFullDiskTest, WritesThatAnswered0SurviveADiskThatFilledAndFreedUp) {
  std::vector<int32_t> acked;
  {
    ArmedIo full(IoFault::kNoSpace, 1, true);
    int16_t st = 0;
    acked = InsertUntilRefused(c, 100, 20000, st);
    ASSERT_EQ(st, kStatusDiskFull) << "the bundle's commit meets the full disk";
    ASSERT_FALSE(acked.empty());
    // Until its writes are kept, every call of the file answers the full disk.
    EXPECT_EQ(c.Write(kOpInsert, Pair(99999)), kStatusDiskFull);
    EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), kStatusDiskFull);
    StatReply s;
    EXPECT_EQ(c.Stat(s), kStatusDiskFull);
  }
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(acked.back())), 0) << "committed once there is room";
  ASSERT_EQ(c.Close(), 0);
  const std::set<int32_t> ids = ConsistentIds(path, "freed");
  for (int32_t id : acked) EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_FALSE(ids.count(99999));
}

// A disk that stays full: the loss is answered by every later call and by Close, and the file
// holds what committed before.
TEST_F(EngineFullDiskTest, ADiskThatStaysFullFailsEveryLaterCallAndTheClose) {
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  {
    ArmedIo full(IoFault::kNoSpace, 1, true);
    int16_t st = 0;
    InsertUntilRefused(c, 100, 20000, st);
    ASSERT_EQ(st, kStatusDiskFull);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Write(kOpInsert, Pair(5000 + i)), kStatusDiskFull);
    EXPECT_EQ(c.Close(), kStatusDiskFull);
  }
  const std::set<int32_t> ids = ConsistentIds(path, "full");
  EXPECT_EQ(ids.size(), 10u) << "the lost bundle is not half there";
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

// The other process: fills the small disk with plain inserts, frees the room a ballast file held,
// closes, and checks that every insert that answered 0 is there. Its exit code is the verdict.
// The ballast takes most of the disk: a bundle that meets the full disk can be larger than all the
// file holds on it (its pages wait in the storage library's cache until they spill), and freeing
// the ballast must make room for all of it.
int FillSmallDisk(const std::string& folder) {
  if (!MountSmallDisk(folder)) return kNoMount;
  const std::string ballast = folder + "/ballast";
  WriteBytes(FromAnsi(ballast), std::string(7 * 1024 * 1024, 'b'));
  const std::string path = folder + "/FULL.DAT";
  EngineClient c;
  if (c.Create(path, PairSpec()) != 0 || c.Open(path) != 0) return 1;
  int16_t st = 0;
  const std::vector<int32_t> acked = InsertUntilRefused(c, 1, 200000, st);
  if (st != kStatusDiskFull || acked.empty()) return 2;
  if (c.Write(kOpInsert, Pair(-1)) != kStatusDiskFull) return 3;
  ::unlink(ballast.c_str());
  if (c.Close() != 0) return 4;
  const std::set<int32_t> ids = ConsistentIds(path, "small disk");
  for (int32_t id : acked) {
    if (!ids.count(id)) return 5;
  }
  return ::testing::Test::HasFailure() ? 6 : 0;
}

TEST(EngineSmallDisk, Child) {
  const char* folder = std::getenv("BRENNIC_SMALL_DISK");
  if (!folder) GTEST_SKIP() << "runs only as the other process of the small-disk test";
  ::_exit(FillSmallDisk(folder));
}

TEST(EngineSmallDisk, WritesThatAnswered0SurviveADiskThatFills) {
  EngineTempDir dir;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("BRENNIC_SMALL_DISK", dir.path().c_str(), 1);
    const char* argv[] = {"small-disk", "--gtest_filter=EngineSmallDisk.Child", nullptr};
    ::execv("/proc/self/exe", const_cast<char**>(argv));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed in the other process";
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

// The run's folders go to memory where there is some: the failures are injected, so the disk's
// own syncs would only make the loop slow.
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
