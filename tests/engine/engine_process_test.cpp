// Several processes: record locks and exclusive opens seen across processes, locks of a killed
// process freed, and a transaction over three files killed at many points of its commit.
// The other process is this test program itself, started again to run EngineChild.Run with its
// role in the environment.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine/file_connection.h"
#include "engine/record_manager.h"
#include "damaged_file.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/file_bytes.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

using namespace engine;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The environment is built before the fork: this process has threads (the engine's flusher), so
// the child may call nothing that allocates before it runs the program anew.
pid_t Spawn(const std::map<std::string, std::string>& env) {
  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!env.count(entry.substr(0, entry.find('=')))) entries.push_back(entry);
  }
  for (const auto& [k, v] : env) entries.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);
  const char* argv[] = {"engine-child", "--gtest_filter=EngineChild.Run", nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execve("/proc/self/exe", const_cast<char**>(argv), envp.data());
    ::_exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  const int status = WaitForChild(pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Kill(pid_t pid) {
  ::kill(pid, SIGKILL);
  Wait(pid);
}

bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 600; ++i) {
    if (::access(path.c_str(), F_OK) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

// --- the other process ---

// Writes path whole or not at all, for a process that may be killed at any moment.
void Announce(const std::string& path, const std::string& text) {
  WriteBytes(FromAnsi(path + ".tmp"), text);
  ::rename((path + ".tmp").c_str(), path.c_str());
}

constexpr int kRecordsBefore = 10;  // records of every file before the transaction
constexpr int kInserted = 40;  // records the transaction adds to each file
constexpr int kPendingInserts = 300;  // inserts of ChildPending on each of two files

void ChildHold() {
  EngineClient c;
  c.client = MakeClientId('C', 'H', 1);
  if (c.Open(Env("ENGINE_FILE"), static_cast<int8_t>(std::stoi(Env("ENGINE_MODE")))) != 0) {
    ::_exit(2);
  }
  if (!Env("ENGINE_LOCK").empty()) {
    const uint32_t pos = static_cast<uint32_t>(std::stoul(Env("ENGINE_LOCK")));
    std::memcpy(c.data.data(), &pos, 4);
    c.length = 8192;
    if (c.Call(kOpGetDirect + kBiasSingleNoWait, 0) != 0) ::_exit(3);
  }
  ::close(::open(Env("ENGINE_READY").c_str(), O_CREAT | O_WRONLY, 0644));
  std::this_thread::sleep_for(std::chrono::seconds(60));
  ::_exit(0);
}

// Tries to lock one record without waiting; exits with the answer.
void ChildTryLock() {
  EngineClient c;
  c.client = MakeClientId('C', 'T', 1);
  if (const int16_t st = c.Open(Env("ENGINE_FILE"))) ::_exit(200 + st % 50);
  const int16_t st = c.GetDirectLocked(static_cast<uint32_t>(std::stoul(Env("ENGINE_LOCK"))),
                                       kBiasSingleNoWait);
  ::_exit(st);
}

// Holds an open transaction with one insert on the file.
void ChildWriter() {
  EngineClient c;
  c.client = MakeClientId('C', 'W', 1);
  if (c.Open(Env("ENGINE_FILE")) != 0) ::_exit(2);
  if (c.Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(3);
  if (c.Write(kOpInsert, Pair(500)) != 0) ::_exit(4);
  ::close(::open(Env("ENGINE_READY").c_str(), O_CREAT | O_WRONLY, 0644));
  std::this_thread::sleep_for(std::chrono::seconds(60));
  ::_exit(0);
}

// Inserts outside a transaction and ends the process without closing anything.
void ChildInsertAndExit() {
  EngineClient c;
  c.client = MakeClientId('C', 'E', 1);
  if (c.Open(Env("ENGINE_FILE")) != 0 || c.Write(kOpInsert, Pair(600)) != 0) ::_exit(2);
  std::exit(0);
}

// Reads one record and then makes no call: its read transaction must not keep writers out.
void ChildReader() {
  EngineClient c;
  c.client = MakeClientId('C', 'R', 1);
  if (c.Open(Env("ENGINE_FILE")) != 0 || c.Get(kOpGetEqual, 0, Int32(1)) != 0) ::_exit(2);
  ::close(::open(Env("ENGINE_READY").c_str(), O_CREAT | O_WRONLY, 0644));
  std::this_thread::sleep_for(std::chrono::seconds(60));
  ::_exit(0);
}

// Inserts one record in a transaction; the exit code is End's status.
void ChildCommit() {
  EngineClient c;
  c.client = MakeClientId('C', 'C', 1);
  if (c.Open(Env("ENGINE_FILE")) != 0) ::_exit(2);
  if (c.Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(3);
  if (c.Write(kOpInsert, Pair(700)) != 0) ::_exit(4);
  ::_exit(c.Transaction(kOpEndTransaction));
}

// Inserts outside transactions without end until it is killed. ENGINE_BUNDLES: "small" (many
// short bundles and streaming bundles) or "until-cut" (a bundle streams until another process
// opens the file), else the engine's own limits.
void ChildStream() {
  if (Env("ENGINE_BUNDLES") == "small") {
    SetBundleLimits({200, std::chrono::milliseconds(400), 800, std::chrono::milliseconds(2000)});
  } else if (Env("ENGINE_BUNDLES") == "until-cut") {
    SetBundleLimits({1000, std::chrono::hours(1), 1000000000, std::chrono::hours(1)});
  }
  EngineClient c;
  c.client = MakeClientId('C', 'S', 1);
  if (c.Open(Env("ENGINE_FILE")) != 0) ::_exit(2);
  for (int32_t id = 1000;; ++id) {
    if (c.Write(kOpInsert, Pair(id, id % 7)) != 0) ::_exit(3);
    if (id == 3000) {
      ::close(::open(Env("ENGINE_READY").c_str(), O_CREAT | O_WRONLY, 0644));
    }
  }
}

void ChildOpen() {
  EngineClient c;
  c.client = MakeClientId('C', 'O', 1);
  ::_exit(c.Open(Env("ENGINE_FILE"), static_cast<int8_t>(std::stoi(Env("ENGINE_MODE")))));
}

// The transaction over three files: inserts, an update and a delete in each.
void ChildTransaction() {
  if (!Env("ENGINE_FAULT").empty()) {
    ArmFault(static_cast<Fault>(std::stoi(Env("ENGINE_FAULT"))), std::stoi(Env("ENGINE_COUNT")));
  }
  std::vector<EngineClient> files(3);
  for (int i = 0; i < 3; ++i) {
    files[i].client = MakeClientId('C', 'T', 1);
    if (files[i].Open(Env("ENGINE_DIR") + "/F" + std::to_string(i) + ".DAT") != 0) ::_exit(2);
  }
  if (files[0].Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(3);
  for (auto& c : files) {
    for (int id = 1000; id < 1000 + kInserted; ++id) {
      if (c.Write(kOpInsert, Pair(id, 7)) != 0) ::_exit(4);
    }
    if (c.Get(kOpGetEqual, 0, Int32(1)) != 0 || c.Write(kOpUpdate, Pair(1, 99)) != 0) ::_exit(5);
    if (c.Get(kOpGetEqual, 0, Int32(2)) != 0 || c.Write(kOpDelete, c.Record()) != 0) ::_exit(6);
  }
  // The kill test learns when the commit starts (on the steady clock, which every process
  // shares), and from each commit that ends before its kill how long it took.
  const auto start = std::chrono::steady_clock::now();
  if (!Env("ENGINE_COMMITTING").empty()) {
    Announce(Env("ENGINE_COMMITTING"), std::to_string(start.time_since_epoch().count()));
  }
  const int16_t end = files[0].Transaction(kOpEndTransaction);
  if (!Env("ENGINE_TIMING").empty()) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    Announce(Env("ENGINE_TIMING"), std::to_string(us.count()));
  }
  ::_exit(end == 0 ? 0 : 7);
}

// Writes outside transactions that no limit commits (two sessions, three files: held inserts,
// plain inserts, an update) beside an open transaction, then CommitPendingWrites when
// ENGINE_CALL is set; killed by itself right after (exit code 10 + the call's status when it
// fails).
void ChildPending() {
  SetBundleLimits({1000, std::chrono::hours(1), 1000000000, std::chrono::hours(1)});
  const std::string folder = Env("ENGINE_DIR");
  std::vector<EngineClient> bundled(2);
  for (int i = 0; i < 2; ++i) {
    bundled[i].client = MakeClientId('C', 'P', static_cast<uint8_t>(1 + i));
    if (bundled[i].Open(folder + "/F" + std::to_string(i) + ".DAT") != 0) ::_exit(2);
  }
  for (int n = 0; n < kPendingInserts; ++n) {
    if (bundled[0].Write(kOpInsert, Pair(1000 + n)) != 0) ::_exit(3);  // in key order: held
    if (bundled[1].Write(kOpInsert, Pair(1000 + kPendingInserts - 1 - n)) != 0) ::_exit(3);
  }
  EngineClient& f1 = bundled[1];
  if (f1.Get(kOpGetEqual, 0, Int32(1)) != 0 || f1.Write(kOpUpdate, Pair(1, 99)) != 0) ::_exit(4);
  EngineClient transaction;
  transaction.client = MakeClientId('C', 'P', 9);
  if (transaction.Open(folder + "/F2.DAT") != 0 ||
      transaction.Transaction(kOpBeginConcurrentTransaction) != 0 ||
      transaction.Write(kOpInsert, Pair(5000)) != 0) {
    ::_exit(5);
  }
  if (!Env("ENGINE_CALL").empty()) {
    if (const int16_t st = CommitPendingWrites()) ::_exit(10 + st);
  }
  std::raise(SIGKILL);
}

int32_t ValueOf(const std::string& record) {
  int32_t v = 0;
  if (record.size() >= 8) std::memcpy(&v, record.data() + 4, 4);
  return v;
}

// The control-number pattern on record 1: a get that waits for its lock, an update of the value
// it read plus one, an unlock. Writes the statuses and the value it read to ENGINE_RESULT, and
// announces its wait by creating ENGINE_READY.
void ChildWaiter() {
  static const std::string ready = Env("ENGINE_READY");
  SetLockWaitNotice([] { ::close(::open(ready.c_str(), O_CREAT | O_WRONLY, 0644)); });
  EngineClient c;
  c.client = MakeClientId('C', 'L', 1);
  if (c.Open(Env("ENGINE_FILE")) != 0) ::_exit(2);
  // A bundle of its own on the file, open while it waits.
  if (!Env("ENGINE_INSERT").empty() &&
      c.Write(kOpInsert, Pair(std::stoi(Env("ENGINE_INSERT")))) != 0) {
    ::_exit(3);
  }
  const uint16_t bias = static_cast<uint16_t>(std::stoi(Env("ENGINE_BIAS")));
  const std::string how = Env("ENGINE_GET");
  int16_t got = 0;
  if (how == "next") {
    if (c.Get(kOpGetEqual, 0, Int32(0)) != 0) ::_exit(4);
    got = c.Get(kOpGetNext + bias, 0);
  } else if (how == "direct") {
    got = c.GetDirectLocked(static_cast<uint32_t>(std::stoul(Env("ENGINE_LOCK"))), bias);
  } else {
    got = c.Get(kOpGetEqual + bias, 0, Int32(1));
  }
  const int32_t value = ValueOf(c.Record());
  const int16_t updated = got == 0 ? c.Write(kOpUpdate, Pair(1, value + 1)) : -1;
  c.length = 0;
  const int16_t unlocked = c.Call(kOpUnlock, bias == kBiasMultipleWait ? -2 : 0);
  const int16_t closed = c.Close();
  WriteBytes(FromAnsi(Env("ENGINE_RESULT")),
             "get " + std::to_string(got) + " value " + std::to_string(value) + " update " +
                 std::to_string(updated) + " unlock " + std::to_string(unlocked) + " close " +
                 std::to_string(closed));
  ::_exit(0);
}

// Holds a read of ENGINE_FILE begun before the other process's insert there (record 100 not
// found yet), then, once ENGINE_GO exists, locks record 1 of ENGINE_LOCK_FILE without waiting
// and looks for record 100 again; the two statuses go to ENGINE_RESULT.
void ChildLockReader() {
  EngineClient x;
  EngineClient y;
  x.client = y.client = MakeClientId('C', 'K', 1);
  if (x.Open(Env("ENGINE_FILE")) != 0 || y.Open(Env("ENGINE_LOCK_FILE")) != 0) ::_exit(2);
  if (x.Get(kOpGetEqual, 0, Int32(100)) != kStatusKeyNotFound) ::_exit(3);
  ::close(::open(Env("ENGINE_READY").c_str(), O_CREAT | O_WRONLY, 0644));
  if (!WaitForFile(Env("ENGINE_GO"))) ::_exit(4);
  const int16_t locked = y.Get(kOpGetEqual + kBiasSingleNoWait, 0, Int32(1));
  const int16_t found = x.Get(kOpGetEqual, 0, Int32(100));
  WriteBytes(FromAnsi(Env("ENGINE_RESULT")),
             "lock " + std::to_string(locked) + " found " + std::to_string(found));
  ::_exit(0);
}

// Writes to ENGINE_RESULT the write locks another process sees on the lock file ENGINE_LOCKS:
// each of bytes 0..kLockMapBytes - 1 write-locked, then "+" when any byte above them is.
constexpr int kLockMapBytes = 64;
void ChildLockMap() {
  const int fd = ::open(Env("ENGINE_LOCKS").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) ::_exit(2);
  auto writeLocked = [fd](off_t start, off_t length) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_RDLCK;  // meets write locks only: the open's read lock on byte 0 is not one
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) ::_exit(3);
    return fl.l_type != F_UNLCK;
  };
  std::string map;
  for (off_t b = 0; b < kLockMapBytes; ++b) {
    if (writeLocked(b, 1)) map += (map.empty() ? "" : " ") + std::to_string(b);
  }
  if (writeLocked(kLockMapBytes, 0)) map += " +";
  WriteBytes(FromAnsi(Env("ENGINE_RESULT")), map);
  ::_exit(0);
}

TEST(EngineChild, Run) {
  const std::string role = Env("ENGINE_ROLE");
  if (role.empty()) GTEST_SKIP() << "runs only as the other process of the process tests";
  if (role == "hold") ChildHold();
  if (role == "open") ChildOpen();
  if (role == "try-lock") ChildTryLock();
  if (role == "writer") ChildWriter();
  if (role == "insert-and-exit") ChildInsertAndExit();
  if (role == "transaction") ChildTransaction();
  if (role == "reader") ChildReader();
  if (role == "commit") ChildCommit();
  if (role == "stream") ChildStream();
  if (role == "waiter") ChildWaiter();
  if (role == "pending") ChildPending();
  if (role == "lock-reader") ChildLockReader();
  if (role == "lock-map") ChildLockMap();
  ::_exit(100);
}

// --- the tests ---

class EngineProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("P.DAT");
    pos = CreateWithPairs(c, path, 3);
    ASSERT_EQ(pos.size(), 4u);
    // Closing commits the open bundle, so the other process sees the records at once.
    ASSERT_EQ(c.Close(), 0);
    ASSERT_EQ(c.Open(path), 0);
  }
  void TearDown() override { c.Stop(); }
  int16_t LockDirect(int i, uint16_t bias) { return c.GetDirectLocked(pos[i], bias); }
  // The holder's side of a draw on record 1: the update, then the end of its transaction or its
  // unlock.
  void HolderUpdatesAndLetsGo(int32_t value, bool inTransaction) {
    EXPECT_EQ(c.Write(kOpUpdate, Pair(1, value)), 0);
    if (inTransaction) {
      EXPECT_EQ(c.Transaction(kOpEndTransaction), 0);
    } else {
      c.length = 0;
      EXPECT_EQ(c.Call(kOpUnlock, 0), 0);
    }
  }
  pid_t Hold(int8_t mode, uint32_t lock, const char* role = "hold") {
    const std::string ready = dir.File("ready" + std::to_string(++children));
    const pid_t pid = Spawn({{"ENGINE_ROLE", role},
                             {"ENGINE_FILE", path},
                             {"ENGINE_MODE", std::to_string(mode)},
                             {"ENGINE_LOCK", lock ? std::to_string(lock) : ""},
                             {"ENGINE_READY", ready}});
    EXPECT_TRUE(WaitForFile(ready));
    return pid;
  }
  int LockInChild(uint32_t position) {
    return Wait(Spawn({{"ENGINE_ROLE", "try-lock"},
                       {"ENGINE_FILE", path},
                       {"ENGINE_LOCK", std::to_string(position)}}));
  }
  // Records 4..last added to the fixture's 1..3, committed: every id's position.
  std::map<int32_t, uint32_t> RecordsUpTo(int32_t last) {
    std::map<int32_t, uint32_t> at;
    for (int32_t id = 1; id <= 3; ++id) at[id] = pos[id];
    for (int32_t id = 4; id <= last; ++id) {
      if (c.Write(kOpInsert, Pair(id)) != 0) return {};
      at[id] = c.Position();
    }
    if (c.Close() != 0 || c.Open(path) != 0) return {};
    return at;
  }
  // The write-locked bytes of the file's lock file as another process sees them, positions
  // named by record id ("#7"), "+" for any byte above the first kLockMapBytes.
  std::string LocksSeenElsewhere(const std::map<int32_t, uint32_t>& at) {
    const std::string result = dir.File("lock-map");
    const int exit = Wait(Spawn({{"ENGINE_ROLE", "lock-map"},
                                 {"ENGINE_LOCKS", dir.path() + "/.brennic/P.DAT.lck"},
                                 {"ENGINE_RESULT", result}}));
    EXPECT_EQ(exit, 0);
    std::istringstream bytes(ReadBytes(FromAnsi(result)));
    std::string named;
    for (std::string byte; bytes >> byte;) {
      std::string name = byte;
      for (const auto& [id, position] : at) {
        if (byte == std::to_string(position)) name = "#" + std::to_string(id);
      }
      named += (named.empty() ? "" : " ") + name;
    }
    return named;
  }
  int OpenInChild(int8_t mode) {
    return Wait(Spawn(
        {{"ENGINE_ROLE", "open"}, {"ENGINE_FILE", path}, {"ENGINE_MODE", std::to_string(mode)}}));
  }
  EngineTempDir dir;
  std::string path;
  EngineClient c;
  std::vector<uint32_t> pos;
  int children = 0;
};

TEST_F(EngineProcessTest, RecordLocksReachOtherProcessesAndDieWithTheirHolder) {
  const pid_t holder = Hold(kOpenNormal, pos[1]);
  EXPECT_EQ(LockDirect(1, kBiasSingleNoWait), kStatusRecordInUse);
  EXPECT_EQ(LockDirect(1, kBiasSingleWait), kStatusRecordInUse) << "after a bounded wait";
  EXPECT_EQ(LockDirect(2, kBiasSingleNoWait), 0);
  ASSERT_EQ(c.GetDirect(pos[1], 0), 0);
  EXPECT_EQ(c.Write(kOpUpdate, Pair(1, 5)), kStatusRecordInUse);
  Kill(holder);
  EXPECT_EQ(LockDirect(1, kBiasSingleNoWait), 0);
  ASSERT_EQ(c.GetDirect(pos[1], 0), 0);
  EXPECT_EQ(c.Write(kOpUpdate, Pair(1, 5)), 0);
}

// A transaction that changed more records of a file than it holds locked one by one holds every
// record of the file, to other sessions and processes, until it ends; then only the locks that
// outlive it stay. While another process holds a record of the file, the changed records stay
// locked one by one.
TEST_F(EngineProcessTest, ATransactionThatChangedManyRecordsHoldsTheWholeFile) {
  struct Bound {
    Bound() { SetBundleLimits({.maxTransactionRecordLocks = 4}); }
    ~Bound() { SetBundleLimits({}); }
  } bound;
  std::map<int32_t, uint32_t> at = RecordsUpTo(12);
  ASSERT_EQ(at.size(), 12u);
  EngineClient keeper, other, mine;
  keeper.client = MakeClientId('W', 'K', 1);
  other.client = MakeClientId('W', 'O', 1);
  mine.client = c.client;  // c's session, another handle
  for (EngineClient* e : {&keeper, &other, &mine}) ASSERT_EQ(e->Open(path), 0);
  ASSERT_EQ(keeper.GetDirectLocked(at[12], kBiasSingleNoWait), 0);  // outlives the transaction
  // The answer of a lock on the record, taken and let go again.
  auto lockIn = [&](EngineClient& e, int32_t id) {
    const int16_t st = e.GetDirectLocked(at[id], kBiasSingleNoWait);
    e.length = 0;
    if (st == 0) e.Call(kOpUnlock, 0);
    return st;
  };
  auto update = [&](int32_t from, int32_t to) {
    for (int32_t id = from; id <= to; ++id) {
      ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(id)), 0);
      ASSERT_EQ(c.Write(kOpUpdate, Pair(id, 7)), 0);
    }
  };
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  update(1, 3);
  EXPECT_EQ(lockIn(other, 5), 0) << "below the bound each changed record is held alone";
  EXPECT_EQ(LockInChild(at[5]), 0);
  EXPECT_EQ(lockIn(other, 1), kStatusRecordInUse);
  EXPECT_EQ(LockInChild(at[1]), kStatusRecordInUse);
  update(4, 4);
  for (int32_t id : {1, 5, 11}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(lockIn(other, id), kStatusRecordInUse) << "another session";
    EXPECT_EQ(LockInChild(at[id]), kStatusRecordInUse) << "another process";
    EXPECT_EQ(lockIn(mine, id), 0) << "the transaction's own session";
  }
  update(5, 8);  // held whole, changing more takes nothing more
  EXPECT_EQ(lockIn(other, 10), kStatusRecordInUse);
  ASSERT_EQ(c.Transaction(kOpEndTransaction), 0);
  for (int32_t id : {1, 5, 11}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(lockIn(other, id), 0);
    EXPECT_EQ(LockInChild(at[id]), 0);
  }
  EXPECT_EQ(LockInChild(at[12]), kStatusRecordInUse) << "the keeper's lock stayed throughout";
  EXPECT_EQ(lockIn(other, 12), kStatusRecordInUse);

  // Another process holds record 11: the file cannot be held whole.
  const pid_t holder = Hold(kOpenNormal, at[11]);
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  update(1, 6);
  EXPECT_EQ(lockIn(other, 9), 0) << "the records stay held one by one";
  EXPECT_EQ(LockInChild(at[9]), 0);
  for (int32_t id : {1, 4, 6}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(lockIn(other, id), kStatusRecordInUse);
    EXPECT_EQ(LockInChild(at[id]), kStatusRecordInUse);
  }
  ASSERT_EQ(c.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(LockInChild(at[1]), 0);
  Kill(holder);
  for (EngineClient* e : {&keeper, &other, &mine}) e->Stop();
}

// What another process sees of a transaction's record locks, byte by byte, after each of its
// writes: the records it changed, and nothing of a write that failed, whether refused by the
// record's keys or by another process's lock, which stays that process's alone.
TEST_F(EngineProcessTest, ATransactionsWritesLockExactlyTheRecordsTheyChangedToOtherProcesses) {
  std::map<int32_t, uint32_t> at = RecordsUpTo(7);
  ASSERT_EQ(at.size(), 7u);
  ASSERT_LT(at[7], static_cast<uint32_t>(kLockMapBytes));
  const pid_t holder = Hold(kOpenNormal, at[7]);
  auto write = [&](uint16_t op, int32_t id, const std::string& record) {
    EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(id)), 0);
    return c.Write(op, record);
  };
  struct Case {
    const char* what;
    std::function<int16_t()> write;
    int16_t answer;
    const char* seen;
  };
  const std::vector<Case> cases = {
      {"update", [&] { return write(kOpUpdate, 3, Pair(3, 1)); }, 0, "#3 #7"},
      {"another update", [&] { return write(kOpUpdate, 1, Pair(1, 1)); }, 0, "#1 #3 #7"},
      {"the same record again", [&] { return write(kOpUpdate, 1, Pair(1, 2)); }, 0, "#1 #3 #7"},
      {"a change of a key that may not change", [&] { return write(kOpUpdate, 2, Pair(9)); },
       kStatusModifiableKeyValue, "#1 #3 #7"},
      {"a record another process holds", [&] { return write(kOpUpdate, 7, Pair(7, 1)); },
       kStatusRecordInUse, "#1 #3 #7"},
      {"a delete", [&] { return write(kOpDelete, 5, Pair(5)); }, 0, "#1 #3 #5 #7"},
      {"a record the session locked", [&] {
         EXPECT_EQ(c.Get(kOpGetEqual + kBiasSingleNoWait, 0, Int32(6)), 0);
         return c.Write(kOpUpdate, Pair(6, 1));
       }, 0, "#1 #3 #5 #6 #7"},
      {"an insert", [&] { return c.Write(kOpInsert, Pair(8)); }, 0, "#1 #3 #5 #6 #7"},
  };
  ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
  EXPECT_EQ(LocksSeenElsewhere(at), "#7") << "before any write";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.write(), k.answer);
    EXPECT_EQ(LocksSeenElsewhere(at), k.seen);
  }
  ASSERT_EQ(c.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(LocksSeenElsewhere(at), "#7");
  Kill(holder);
  EXPECT_EQ(LocksSeenElsewhere(at), "");
}

TEST_F(EngineProcessTest, ExclusiveOpenAcrossProcesses) {
  EXPECT_EQ(OpenInChild(kOpenExclusive), kStatusFileInUse);
  ASSERT_EQ(c.Close(), 0);
  EXPECT_EQ(OpenInChild(kOpenExclusive), 0);
  const pid_t holder = Hold(kOpenExclusive, 0);
  EXPECT_EQ(c.Open(path), kStatusFileInUse);
  EXPECT_EQ(c.Create(path, PairSpec()), kStatusFileInUse) << "no replacing a file in use";
  Kill(holder);
  EXPECT_EQ(c.Open(path, kOpenExclusive), 0);
  EXPECT_EQ(OpenInChild(kOpenNormal), kStatusFileInUse);
  ASSERT_EQ(c.Close(), 0);
  EXPECT_EQ(OpenInChild(kOpenNormal), 0);
}

TEST_F(EngineProcessTest, AnotherProcessesTransactionKeepsWritersOutForABoundedTime) {
  const pid_t writer = Hold(kOpenNormal, 0, "writer");
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  EXPECT_EQ(c.Write(kOpInsert, Pair(7)), kStatusFileInUse);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  ASSERT_EQ(c.Transaction(kOpBeginNoWaitTransaction), 0);
  const auto noWait = Clock::now();
  EXPECT_EQ(c.Write(kOpInsert, Pair(7)), kStatusFileInUse);
  EXPECT_LT(Clock::now() - noWait, std::chrono::milliseconds(500));
  ASSERT_EQ(c.Transaction(kOpAbortTransaction), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(500)), kStatusKeyNotFound) << "uncommitted work";
  Kill(writer);
  EXPECT_EQ(c.Write(kOpInsert, Pair(7)), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(500)), kStatusKeyNotFound) << "rolled back";
}

TEST_F(EngineProcessTest, WritesOutsideTransactionsSurviveANormalExit) {
  EXPECT_EQ(Wait(Spawn({{"ENGINE_ROLE", "insert-and-exit"}, {"ENGINE_FILE", path}})), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(600)), 0);
}

// Reads keep their read transaction across calls (a SHARED lock, under which no other process
// can commit), and an open keeps the one it began until the call after it: it ends within a
// bound even while the reader makes no call, in either process.
TEST_F(EngineProcessTest, AHeldReadNeverKeepsAnotherProcessFromCommitting) {
  int32_t id = 7;
  for (const char* role : {"hold", "reader"}) {  // its only call the open; an open and a get
    SCOPED_TRACE(role);
    const pid_t reader = Hold(kOpenNormal, 0, role);
    ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
    ASSERT_EQ(c.Write(kOpInsert, Pair(id++)), 0);
    EXPECT_EQ(c.Transaction(kOpEndTransaction), 0);
    EXPECT_EQ(c.Write(kOpInsert, Pair(id++)), 0);
    EXPECT_EQ(c.Close(), 0) << "the bundle commits";
    Kill(reader);
    if (std::string(role) == "hold") {
      ASSERT_EQ(c.Open(path), 0);
    }
  }
  // This process holds the read now, and waits in no call while the other one commits.
  ASSERT_EQ(c.Open(path), 0);
  ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
  EXPECT_EQ(Wait(Spawn({{"ENGINE_ROLE", "commit"}, {"ENGINE_FILE", path}})), 0);
  EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(700)), 0) << "the commit is seen at once";
}

// Two processes take turns on one record as control numbers are drawn: the waiter's wait keeps
// no read or bundle that holds up the holder's update, commit and unlock, and once the lock is
// its own the waiter has the record as the holder left it.
TEST_F(EngineProcessTest, AWaiterForARecordLockGetsItAndTheFreshRecordOnceTheHolderIsDone) {
  struct Case {
    const char* name;
    const char* get;  // how the waiter reaches record 1
    uint16_t bias;
    bool holderInTransaction;
    bool waiterHasBundle;
  } cases[] = {
      {"get equal, single lock", "equal", kBiasSingleWait, false, false},
      {"get equal, multiple lock, the holder in a transaction", "equal", kBiasMultipleWait, true,
       false},
      {"get next on a live cursor", "next", kBiasSingleWait, false, false},
      {"get direct, the waiter with a bundle", "direct", kBiasSingleWait, false, true},
      {"get equal, the holder in a transaction, the waiter with a bundle", "equal", kBiasSingleWait,
       true, true},
  };
  ASSERT_EQ(c.Write(kOpInsert, Pair(0)), 0);  // the record before record 1, for Get Next
  ASSERT_EQ(c.Close(), 0);
  ASSERT_EQ(c.Open(path), 0);
  int round = 0;
  for (const Case& k : cases) {
    ++round;
    SCOPED_TRACE(k.name);
    if (k.holderInTransaction) {
      ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
    }
    ASSERT_EQ(c.Get(kOpGetEqual + kBiasSingleWait, 0, Int32(1)), 0);
    const int32_t before = ValueOf(c.Record());
    const std::string ready = dir.File("waiting" + std::to_string(round));
    const std::string result = dir.File("result" + std::to_string(round));
    const pid_t waiter =
        Spawn({{"ENGINE_ROLE", "waiter"},
               {"ENGINE_FILE", path},
               {"ENGINE_READY", ready},
               {"ENGINE_RESULT", result},
               {"ENGINE_GET", k.get},
               {"ENGINE_BIAS", std::to_string(k.bias)},
               {"ENGINE_LOCK", std::to_string(pos[1])},
               {"ENGINE_INSERT", k.waiterHasBundle ? std::to_string(900 + round) : ""}});
    ASSERT_TRUE(WaitForFile(ready)) << "the waiter waits";
    HolderUpdatesAndLetsGo(before + 1, k.holderInTransaction);
    ASSERT_EQ(Wait(waiter), 0);
    EXPECT_EQ(ReadBytes(FromAnsi(result)),
              "get 0 value " + std::to_string(before + 1) + " update 0 unlock 0 close 0");
    ASSERT_EQ(c.Get(kOpGetEqual, 0, Int32(1)), 0);
    EXPECT_EQ(c.Record(), Pair(1, before + 2));
    if (k.waiterHasBundle) {
      EXPECT_EQ(c.Get(kOpGetEqual, 0, Int32(900 + round)), 0);
    }
  }
}

// A holder that draws again at once, as a loop over control numbers does, waits behind the other
// process's waiter instead of taking the record back before the waiter's next poll: without its
// place in line the waiter would lose every time until its wait ran out.
TEST_F(EngineProcessTest, AHolderThatLocksAgainAtOnceComesAfterTheWaiter) {
  const struct {
    const char* name;
    uint16_t bias;
    bool holderInTransaction;
  } cases[] = {
      {"single lock", kBiasSingleWait, false},
      {"multiple lock, the holder in a transaction", kBiasMultipleWait, true},
  };
  int round = 0;
  for (const auto& k : cases) {
    ++round;
    SCOPED_TRACE(k.name);
    if (k.holderInTransaction) {
      ASSERT_EQ(c.Transaction(kOpBeginConcurrentTransaction), 0);
    }
    ASSERT_EQ(c.Get(kOpGetEqual + k.bias, 0, Int32(1)), 0);
    const int32_t before = ValueOf(c.Record());
    const std::string ready = dir.File("queued" + std::to_string(round));
    const std::string result = dir.File("second" + std::to_string(round));
    const pid_t waiter = Spawn({{"ENGINE_ROLE", "waiter"},
                                {"ENGINE_FILE", path},
                                {"ENGINE_READY", ready},
                                {"ENGINE_RESULT", result},
                                {"ENGINE_GET", "equal"},
                                {"ENGINE_BIAS", std::to_string(k.bias)}});
    ASSERT_TRUE(WaitForFile(ready)) << "the waiter waits";
    HolderUpdatesAndLetsGo(before + 1, k.holderInTransaction);
    ASSERT_EQ(c.Get(kOpGetEqual + k.bias, 0, Int32(1)), 0) << "the lock again, after the waiter";
    EXPECT_EQ(c.Record(), Pair(1, before + 2));
    c.length = 0;
    EXPECT_EQ(c.Call(kOpUnlock, k.bias == kBiasMultipleWait ? -2 : 0), 0);
    ASSERT_EQ(Wait(waiter), 0);
    EXPECT_EQ(ReadBytes(FromAnsi(result)),
              "get 0 value " + std::to_string(before + 1) + " update 0 unlock 0 close 0");
  }
}

// A lock ends with the holder's update, whose bundle is still open: a process that has the file
// open takes the lock at once after it (no waiting) and reads the record as updated.
TEST_F(EngineProcessTest, ALockEndsOnlyWithTheChangeMadeUnderItVisibleToOtherProcesses) {
  const pid_t opener = Hold(kOpenNormal, 0);
  ASSERT_EQ(c.Get(kOpGetEqual + kBiasSingleWait, 0, Int32(1)), 0);
  ASSERT_EQ(c.Write(kOpUpdate, Pair(1, 41)), 0);
  const std::string result = dir.File("result");
  const pid_t taker = Spawn({{"ENGINE_ROLE", "waiter"},
                             {"ENGINE_FILE", path},
                             {"ENGINE_READY", dir.File("never")},
                             {"ENGINE_RESULT", result},
                             {"ENGINE_GET", "equal"},
                             {"ENGINE_BIAS", std::to_string(kBiasSingleNoWait)}});
  ASSERT_EQ(Wait(taker), 0);
  EXPECT_EQ(ReadBytes(FromAnsi(result)), "get 0 value 41 update 0 unlock 0 close 0");
  Kill(opener);
}

// A lock orders the work done under it in any file: the holder inserts into one file under a lock
// row of another and unlocks; the next process takes the lock at once (no wait) and finds the
// insert, although its read of that file began before the insert: that read cannot outlast the
// holder's commit (rollback journal), it ends within kReadHoldMax and lets the commit through.
TEST_F(EngineProcessTest, ALockTakenAtOnceSeesWhatItsLastHolderDidInAnotherFile) {
  EngineClient y;
  y.client = c.client;
  const std::string lockPath = dir.File("Y.DAT");
  ASSERT_EQ(CreateWithPairs(y, lockPath, 1).size(), 2u);
  ASSERT_EQ(y.Close(), 0);
  ASSERT_EQ(y.Open(lockPath), 0);
  ASSERT_EQ(y.Get(kOpGetEqual + kBiasSingleWait, 0, Int32(1)), 0);
  const std::string ready = dir.File("ready");
  const std::string go = dir.File("go");
  const std::string result = dir.File("result");
  const pid_t reader = Spawn({{"ENGINE_ROLE", "lock-reader"},
                              {"ENGINE_FILE", path},
                              {"ENGINE_LOCK_FILE", lockPath},
                              {"ENGINE_READY", ready},
                              {"ENGINE_GO", go},
                              {"ENGINE_RESULT", result}});
  ASSERT_TRUE(WaitForFile(ready));
  ASSERT_EQ(c.Write(kOpInsert, Pair(100)), 0);  // in a bundle, uncommitted
  y.length = 0;
  EXPECT_EQ(y.Call(kOpUnlock, 0), 0);
  Announce(go, "");
  ASSERT_EQ(Wait(reader), 0);
  EXPECT_EQ(ReadBytes(FromAnsi(result)), "lock 0 found 0");
}

// Every file holds either all of the transaction or none of it, and its keys agree with its
// records; returns whether the transaction is there.
bool CheckAllOrNone(const std::string& folder, const std::string& trace) {
  int withIt = 0;
  for (int i = 0; i < 3; ++i) {
    EngineClient r;
    r.client = MakeClientId('R', 'D', 1);
    EXPECT_EQ(r.Open(folder + "/F" + std::to_string(i) + ".DAT"), 0) << trace;
    StatReply s;
    EXPECT_EQ(r.Stat(s), 0);
    for (int8_t k = 0; k < 2; ++k) {
      uint32_t walked = 0;
      for (int16_t st = r.Get(kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
           st = r.Get(kOpGetNext, k)) {
        ++walked;
      }
      EXPECT_EQ(walked, s.recordCount) << trace << " file " << i << " key " << int{k};
    }
    const bool has = s.recordCount == kRecordsBefore + kInserted - 1;
    EXPECT_TRUE(has || s.recordCount == kRecordsBefore)
        << trace << " file " << i << ": " << s.recordCount;
    EXPECT_EQ(r.Get(kOpGetEqual, 0, Int32(1)), 0);
    EXPECT_EQ(r.Record(), Pair(1, has ? 99 : 0)) << trace << " file " << i;
    EXPECT_EQ(r.Get(kOpGetEqual, 0, Int32(2)), has ? kStatusKeyNotFound : 0) << trace;
    withIt += has;
    r.Stop();
  }
  EXPECT_TRUE(withIt == 0 || withIt == 3) << trace << ": " << withIt << " of 3 files";
  return withIt == 3;
}

void PrepareThreeFiles(const EngineTempDir& dir) {
  for (int i = 0; i < 3; ++i) {
    EngineClient w;
    w.client = MakeClientId('W', 'R', 1);
    const std::string f = dir.File("F" + std::to_string(i) + ".DAT");
    ASSERT_EQ(w.Create(f, PairSpec()), 0);
    ASSERT_EQ(w.Open(f), 0);
    for (int id = 1; id <= kRecordsBefore; ++id) ASSERT_EQ(w.Write(kOpInsert, Pair(id)), 0);
    w.Stop();
  }
}

TEST(EngineCrash, KilledAtEachStepOfTheCommit) {
  struct Case {
    Fault fault;
    int count;
    bool committed;  // whether the transaction passed its commit point
  } cases[] = {
      {Fault::kNone, 0, true},           {Fault::kRedoWrite, 1, false},
      {Fault::kAfterRedoSync, 1, true},  {Fault::kBetweenCommits, 1, true},
      {Fault::kBetweenCommits, 2, true}, {Fault::kBeforeRedoRemove, 1, true},
  };
  for (const Case& k : cases) {
    EngineTempDir dir;
    PrepareThreeFiles(dir);
    const std::string trace =
        "fault " + std::to_string(static_cast<int>(k.fault)) + "/" + std::to_string(k.count);
    const int exit = Wait(Spawn({{"ENGINE_ROLE", "transaction"},
                                 {"ENGINE_DIR", dir.path()},
                                 {"ENGINE_FAULT", std::to_string(static_cast<int>(k.fault))},
                                 {"ENGINE_COUNT", std::to_string(k.count)}}));
    EXPECT_EQ(exit, k.fault == Fault::kNone ? 0 : -SIGKILL) << trace;
    EXPECT_EQ(CheckAllOrNone(dir.path(), trace), k.committed) << trace;
    // Every log is settled by the opens; no journal is left beside a closed file.
    for (const std::string& left : {dir.File("F1.DAT-journal"), dir.File("F2.DAT-journal")}) {
      EXPECT_NE(::access(left.c_str(), F_OK), 0) << trace << " " << left;
    }
  }
}

// A process that had a file open before another process crashed past its commit point writes to
// the file first: the write finishes the crashed transaction's part of it before its own. So it
// does when its open found the engine folder without a log and unchanged for long, and the crash
// is long past too: the folder's time is set back by secondsAgo, so that the process may go by
// the open's listing as long as the folder stays as it was then.
void AgeEngineFolder(const EngineTempDir& dir, time_t secondsAgo) {
  const time_t then = ::time(nullptr) - secondsAgo;
  const timespec times[2] = {{then, 0}, {then, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() + "/.brennic").c_str(), times, 0), 0);
}

TEST(EngineCrash, AWriterOfAnOpenFileFinishesACrashedCommitFirst) {
  for (const bool aged : {false, true}) {
    SCOPED_TRACE(aged ? "an engine folder unchanged for long" : "a folder just changed");
    EngineTempDir dir;
    PrepareThreeFiles(dir);
    if (aged) AgeEngineFolder(dir, 3600);
    EngineClient early;
    early.client = MakeClientId('E', 'A', 1);
    ASSERT_EQ(early.Open(dir.File("F2.DAT")), 0);
    const int exit =
        Wait(Spawn({{"ENGINE_ROLE", "transaction"},
                    {"ENGINE_DIR", dir.path()},
                    {"ENGINE_FAULT", std::to_string(static_cast<int>(Fault::kBetweenCommits))},
                    {"ENGINE_COUNT", "1"}}));
    ASSERT_EQ(exit, -SIGKILL);
    if (aged) AgeEngineFolder(dir, 1800);
    ASSERT_EQ(early.Get(kOpGetEqual, 0, Int32(3)), 0);
    ASSERT_EQ(early.Write(kOpUpdate, Pair(3, 33)), 0);
    ASSERT_EQ(early.Close(), 0);
    EXPECT_TRUE(CheckAllOrNone(dir.path(), "early writer"));
    early.Stop();
  }
}

// Once CommitPendingWrites has answered 0, a kill keeps every write made outside a transaction,
// of every session and file, and nothing of an open transaction. Without the call the same kill
// loses them all: no limit would have committed them.
TEST(EngineCrash, AKillRightAfterCommitPendingWritesKeepsEveryWriteOutsideTransactions) {
  struct Case {
    const char* name;
    bool call;
  } cases[] = {{"after the call", true}, {"without it", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EngineTempDir dir;
    PrepareThreeFiles(dir);
    const int exit = Wait(Spawn({{"ENGINE_ROLE", "pending"},
                                 {"ENGINE_DIR", dir.path()},
                                 {"ENGINE_CALL", k.call ? "1" : ""}}));
    ASSERT_EQ(exit, -SIGKILL) << "10 + the call's status, or the step that failed";
    const uint32_t bundled = k.call ? kRecordsBefore + kPendingInserts : kRecordsBefore;
    EXPECT_EQ(ConsistentIds(dir.File("F0.DAT"), "F0").size(), bundled) << "held inserts";
    EXPECT_EQ(ConsistentIds(dir.File("F1.DAT"), "F1").size(), bundled);
    EXPECT_EQ(ConsistentIds(dir.File("F2.DAT"), "F2").size(), uint32_t{kRecordsBefore})
        << "the transaction";
    EngineClient r;
    r.client = MakeClientId('R', 'P', 1);
    ASSERT_EQ(r.Open(dir.File("F1.DAT")), 0);
    ASSERT_EQ(r.Get(kOpGetEqual, 0, Int32(1)), 0);
    EXPECT_EQ(r.Record(), Pair(1, k.call ? 99 : 0)) << "the update";
    r.Stop();
  }
}

// True once the file holds committed records; gives up after ten seconds.
bool WaitForCommittedRecords(const std::string& path) {
  for (int i = 0; i < 1000; ++i) {
    if (StoredValue(path, "SELECT record_count FROM meta") > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A writer outside transactions killed at any moment: its bundles keep the counters with the
// records (the count is what the keys hold) and positions are never handed out twice.
TEST(EngineCrash, AStreamingWriterKilledKeepsCountersWithItsRecords) {
  std::mt19937 rng(5);
  for (int round = 0; round < 3; ++round) {
    const std::string trace = "round " + std::to_string(round);
    EngineTempDir dir;
    const std::string path = dir.File("S.DAT");
    const std::string ready = dir.File("ready");
    {
      EngineClient w;
      ASSERT_EQ(w.Create(path, PairSpec()), 0);
    }
    const pid_t pid = Spawn({{"ENGINE_ROLE", "stream"},
                             {"ENGINE_FILE", path},
                             {"ENGINE_READY", ready},
                             {"ENGINE_BUNDLES", round == 1 ? "" : "small"}});
    ASSERT_TRUE(WaitForFile(ready)) << trace;
    // Until the first bundle has committed (the file grows already while it commits), then a
    // moment more: a fixed wait was too short on a loaded machine.
    ASSERT_TRUE(WaitForCommittedRecords(path)) << trace;
    std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 400));
    Kill(pid);
    EngineClient r;
    r.client = MakeClientId('S', 'R', 1);
    ASSERT_EQ(r.Open(path), 0) << trace;
    StatReply s;
    ASSERT_EQ(r.Stat(s), 0);
    EXPECT_GT(s.recordCount, 0u) << trace;
    uint32_t highest = 0;
    for (int8_t k = 0; k < 2; ++k) {
      uint32_t walked = 0;
      for (int16_t st = r.Get(kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
           st = r.Get(kOpGetNext, k)) {
        ++walked;
        highest = std::max(highest, r.Position());
      }
      EXPECT_EQ(walked, s.recordCount) << trace << " key " << int{k};
    }
    ASSERT_EQ(r.Write(kOpInsert, Pair(1)), 0) << trace;
    EXPECT_GT(r.Position(), highest) << trace;
    r.Stop();
  }
}

// A writer that streams its bundle (it is the file's only user) commits it once another process
// opens the file, and that process sees none of it before.
TEST(EngineCrash, AStreamingWriterCommitsOnceAnotherProcessOpensTheFile) {
  EngineTempDir dir;
  const std::string path = dir.File("S.DAT");
  const std::string ready = dir.File("ready");
  {
    EngineClient w;
    ASSERT_EQ(w.Create(path, PairSpec()), 0);
  }
  const pid_t pid = Spawn({{"ENGINE_ROLE", "stream"},
                           {"ENGINE_FILE", path},
                           {"ENGINE_READY", ready},
                           {"ENGINE_BUNDLES", "until-cut"}});
  ASSERT_TRUE(WaitForFile(ready));
  // A connection of the storage library alone does not open the file as a process of the engine.
  EXPECT_EQ(StoredValue(path, "SELECT count(*) FROM records"), 0) << "the bundle streams";
  EngineClient r;
  r.client = MakeClientId('S', 'C', 1);
  ASSERT_EQ(r.Open(path), 0);
  StatReply s;
  bool committed = false;
  for (int i = 0; i < 1000 && !committed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    committed = r.Stat(s) == 0 && s.recordCount > 2000;
  }
  EXPECT_TRUE(committed) << "the streaming bundle stays uncommitted: " << s.recordCount;
  // Its inserts came in id order, their duplicate key's values (id % 7) out of order: that key
  // walks them in (value, position) order, every one of them.
  std::vector<std::pair<int32_t, uint32_t>> walked;
  for (int16_t st = r.Get(kOpGetGreaterOrEqual, 1, Int32(INT32_MIN)); st == 0;
       st = r.Get(kOpGetNext, 1)) {
    int32_t value;
    std::memcpy(&value, r.data.data() + 4, 4);
    walked.emplace_back(value, r.Position());
  }
  EXPECT_GE(walked.size(), s.recordCount);
  EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
  Kill(pid);
  r.Stop();
}

// Whether a killed commit left its traces: a redo log (whole or being written) or a journal.
bool KilledInsideTheCommit(const EngineTempDir& dir) {
  bool inside = false;
  for (const std::string& folder : {dir.path(), dir.path() + "/.brennic"}) {
    if (DIR* d = ::opendir(folder.c_str())) {
      while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        inside =
            inside || name.rfind("redo-", 0) == 0 || name.find("-journal") != std::string::npos;
      }
      ::closedir(d);
    }
  }
  return inside;
}

// Kills at random moments of the commit (End Transaction) of the other process; a good share of
// them must land inside it, or the test shows nothing. Each kill is timed from the moment the
// other process says its commit begins, however late this process learns of it, and the moments
// are drawn over the length of the last commit that ran to its end: on a loaded disk one commit
// can take many times as long as the next, so a single timing run is no measure for all rounds.
TEST(EngineCrash, KilledAtRandomMomentsOfTheCommit) {
  using Clock = std::chrono::steady_clock;
  std::chrono::microseconds commit{0};
  {
    EngineTempDir dir;
    PrepareThreeFiles(dir);
    const std::string timing = dir.File("timing");
    ASSERT_EQ(Wait(Spawn({{"ENGINE_ROLE", "transaction"},
                          {"ENGINE_DIR", dir.path()},
                          {"ENGINE_TIMING", timing}})),
              0);
    commit = std::chrono::microseconds(std::stoll(ReadBytes(FromAnsi(timing))));
  }
  std::mt19937 rng(11);
  int committed = 0, inside = 0;
  std::string seen;  // per round: the kill's moment, and the commit's length if it ended
  const int rounds = 16;
  for (int round = 0; round < rounds; ++round) {
    EngineTempDir dir;
    PrepareThreeFiles(dir);
    const std::string committing = dir.File("committing");
    const std::string timing = dir.File("timing");
    const pid_t pid = Spawn({{"ENGINE_ROLE", "transaction"},
                             {"ENGINE_DIR", dir.path()},
                             {"ENGINE_COMMITTING", committing},
                             {"ENGINE_TIMING", timing}});
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (::access(committing.c_str(), F_OK) != 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (::access(committing.c_str(), F_OK) != 0) {
      ::kill(pid, SIGKILL);
      FAIL() << "round " << round << ": the other process never began its commit (exit "
             << Wait(pid) << ")";
    }
    const Clock::time_point start{Clock::duration(std::stoll(ReadBytes(FromAnsi(committing))))};
    const std::chrono::microseconds delay{
        std::uniform_int_distribution<int64_t>(0, commit.count())(rng)};
    std::this_thread::sleep_until(start + delay);
    const auto late =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start - delay);
    ::kill(pid, SIGKILL);
    const int exit = Wait(pid);
    const bool in = KilledInsideTheCommit(dir);
    inside += in;
    std::string trace = "round " + std::to_string(round) + ", killed " +
                        std::to_string(delay.count()) + " (+" + std::to_string(late.count()) +
                        ") us into the commit";
    if (::access(timing.c_str(), F_OK) == 0) {
      commit = std::chrono::microseconds(std::stoll(ReadBytes(FromAnsi(timing))));
      trace += ", which took " + std::to_string(commit.count()) + " us";
    }
    EXPECT_TRUE(exit == -SIGKILL || exit == 0) << trace << ": End failed, exit " << exit;
    committed += CheckAllOrNone(dir.path(), trace);
    seen += "\n  " + trace + (in ? ", inside" : ", after it");
  }
  RecordProperty("committed", committed);
  RecordProperty("inside", inside);
  EXPECT_GE(inside, rounds / 4) << "kills that landed inside the commit:" << seen;
}

}  // namespace
}  // namespace brennic::test
