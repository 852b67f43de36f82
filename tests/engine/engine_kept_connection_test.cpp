// A file's storage connection outlives its last close in this process and serves the next open
// of the same file: that open sees what a new connection would, the connection is invisible to
// every other open and process while it waits, and it never holds a replaced or deleted file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/file_connection.h"
#include "engine/parked_connections.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

// The descriptors of this process whose file was at path (also once it was deleted).
int DescriptorsOf(const std::string& path) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(e.path(), ec).string();
    if (!ec && (target == path || target == path + " (deleted)")) ++n;
  }
  return n;
}

uint32_t RecordsOf(const std::string& path) {
  EngineClient r;
  r.client = MakeClientId('R', 'C', 3);
  StatReply s;
  if (r.Open(path) != 0 || r.Stat(s) != 0) return 0xFFFFFFFF;
  r.Close();
  return s.recordCount;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes bytes into the file at path, keeping its inode (as cp onto an existing file does).
void OverwriteInPlace(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The child's verdict as its exit code.
int ChildVerdict(const std::function<int()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(20);
    ::_exit(work());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

class EngineKeptConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("KEPT.DAT");
    EngineClient c;
    ASSERT_EQ(CreateWithPairs(c, path, 10).size(), 11u);
    ASSERT_EQ(c.Close(), 0);
  }
  // Opens and closes the file once in session c: its connection is kept afterwards.
  void OpenAndClose(EngineClient& c) {
    ASSERT_EQ(c.Open(path), 0);
    ASSERT_EQ(c.Close(), 0);
  }
  // Leaves no connection of the file kept: an exclusive open closes them, and its own is not kept.
  void KeepNone() {
    EngineClient x;
    x.client = MakeClientId('X', 'K', 1);
    ASSERT_EQ(x.Open(path, kOpenExclusive), 0);
    ASSERT_EQ(x.Close(), 0);
  }
  EngineTempDir dir;
  std::string path;
};

TEST_F(EngineKeptConnectionTest, AnOpenOfTheUnchangedFileTakesTheKeptConnection) {
  EngineClient c;
  OpenAndClose(c);
  const int before = DatabaseOpens();
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(c.Open(path), 0);
    StatReply s;
    ASSERT_EQ(c.Stat(s), 0);
    EXPECT_EQ(s.recordCount, 10u);
    ASSERT_EQ(c.Close(), 0);
  }
  EXPECT_EQ(DatabaseOpens(), before) << "every open made a connection of its own";
}

// A file that is not the one the connection was kept for gets a new connection, and the open
// reads the file that is there now.
TEST_F(EngineKeptConnectionTest, AReplacedOrRemadeFileGetsANewConnection) {
  const std::string other = dir.File("OTHER.DAT");
  {
    EngineClient o;
    o.client = MakeClientId('O', 'T', 1);
    ASSERT_EQ(CreateWithPairs(o, other, 3).size(), 4u);
    ASSERT_EQ(o.Close(), 0);
  }
  const std::string otherBytes = Bytes(other);
  const std::string ownBytes = Bytes(path);
  struct Case {
    const char* name;
    std::function<void()> replace;
    uint32_t records;
  };
  const std::vector<Case> cases = {
      {"renamed over it", [&] { std::filesystem::copy_file(other, path + ".new");
                                std::filesystem::rename(path + ".new", path); }, 3},
      {"copied over it in place", [&] { OverwriteInPlace(path, otherBytes); }, 3},
      {"deleted and copied back", [&] { std::filesystem::remove(path);
                                        std::ofstream(path, std::ios::binary) << ownBytes; }, 10},
      {"made again by the engine", [&] {
         EngineClient m;
         m.client = MakeClientId('M', 'K', 1);
         ASSERT_EQ(m.Create(path, PairSpec(), 0), 0);
       }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OverwriteInPlace(path, ownBytes);
    EngineClient c;
    OpenAndClose(c);
    k.replace();
    const int before = DatabaseOpens();
    ASSERT_EQ(c.Open(path), 0);
    EXPECT_EQ(DatabaseOpens(), before + 1) << "the kept connection was taken";
    StatReply s;
    ASSERT_EQ(c.Stat(s), 0);
    EXPECT_EQ(s.recordCount, k.records);
    ASSERT_EQ(c.Close(), 0);
  }
}

// Sets or clears the file's immutable flag (which keeps even root from writing it); false where the
// file system has no such flag.
bool SetImmutable(const std::string& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  int flags = 0;
  bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  return done;
}

// A file that can no longer be written opens as a new connection opens it, and its writes answer
// as that one's do.
TEST_F(EngineKeptConnectionTest, AFileNoLongerWritableOpensAsForANewConnection) {
  int16_t answers[2] = {};
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept connection" : "new connection");
    EngineClient c;
    KeepNone();
    if (kept) OpenAndClose(c);
    if (!SetImmutable(path, true)) GTEST_SKIP() << "no immutable flag here";
    const int before = DatabaseOpens();
    ASSERT_EQ(c.Open(path), 0);
    EXPECT_EQ(DatabaseOpens(), before + 1) << "the kept connection was taken";
    answers[kept] = c.Write(kOpInsert, Pair(99));
    c.Close();
    ASSERT_TRUE(SetImmutable(path, false));
  }
  EXPECT_NE(answers[0], 0);
  EXPECT_EQ(answers[1], answers[0]);
}

// A kept connection holds no descriptor of a file this process lets go of, nor of one deleted
// behind its back for longer than the kept connections' age; and only a few are kept.
TEST_F(EngineKeptConnectionTest, NoKeptConnectionHoldsADeletedFile) {
  struct Case {
    const char* name;
    std::function<void()> release;
  };
  const std::vector<Case> cases = {
      {"opened exclusively, then deleted", [&] {
         EngineClient x;
         x.client = MakeClientId('X', 'C', 1);
         ASSERT_EQ(x.Open(path, kOpenExclusive), 0);
         ASSERT_EQ(x.Close(), 0);
         std::filesystem::remove(path);
       }},
      {"replaced by the engine", [&] {
         EngineClient m;
         m.client = MakeClientId('M', 'K', 2);
         ASSERT_EQ(m.Create(path, PairSpec(), 0), 0);
       }},
      {"deleted by someone else", [&] {
         std::filesystem::remove(path);
         const auto until = std::chrono::steady_clock::now() + 4 * kParkedMaxAge;
         while (DescriptorsOf(path) > 0 && std::chrono::steady_clock::now() < until) {
           std::this_thread::sleep_for(std::chrono::milliseconds(20));
         }
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (!std::filesystem::exists(path)) {
      EngineClient c;
      ASSERT_EQ(CreateWithPairs(c, path, 1).size(), 2u);
      ASSERT_EQ(c.Close(), 0);
    }
    // Two sessions' connections kept: an open takes one of them.
    EngineClient c;
    EngineClient d;
    d.client = MakeClientId('D', 'S', 1);
    ASSERT_EQ(c.Open(path), 0);
    ASSERT_EQ(d.Open(path), 0);
    ASSERT_EQ(c.Close(), 0);
    ASSERT_EQ(d.Close(), 0);
    ASSERT_GT(DescriptorsOf(path), 1) << "nothing was kept";
    k.release();
    EXPECT_EQ(DescriptorsOf(path), 0);
  }
  // Many files closed one after the other: only the last few stay kept.
  std::vector<std::string> files;
  for (size_t i = 0; i < kMaxParked + 8; ++i) {
    files.push_back(dir.File("MANY" + std::to_string(i) + ".DAT"));
    EngineClient c;
    ASSERT_EQ(CreateWithPairs(c, files.back(), 1).size(), 2u);
    ASSERT_EQ(c.Close(), 0);
  }
  int held = 0;
  for (const std::string& f : files) held += DescriptorsOf(f);
  EXPECT_LE(held, static_cast<int>(kMaxParked));
}

// A session that stops lets go of its files: nothing its closes kept stays open.
TEST_F(EngineKeptConnectionTest, ASessionThatStopsHoldsNoDescriptorOfItsFiles) {
  EngineClient c;
  OpenAndClose(c);
  ASSERT_GT(DescriptorsOf(path), 0) << "nothing was kept";
  ASSERT_EQ(c.Stop(), 0);
  EXPECT_EQ(DescriptorsOf(path), 0);
}

// To every other open, of this process or another, the closed file is closed.
TEST_F(EngineKeptConnectionTest, AKeptConnectionLeavesTheFileFreeForEveryoneElse) {
  EngineClient c;
  ASSERT_EQ(c.Open(path), 0);
  ASSERT_EQ(c.GetDirectLocked(1, kBiasSingleNoWait), 0);
  ASSERT_EQ(c.Close(), 0);
  EngineClient x;
  x.client = MakeClientId('X', 'S', 1);
  EXPECT_EQ(x.Open(path, kOpenExclusive), 0) << "another session of this process";
  ASSERT_EQ(x.Close(), 0);
  OpenAndClose(c);
  ASSERT_EQ(c.Open(path), 0);
  ASSERT_EQ(c.GetDirectLocked(1, kBiasSingleNoWait), 0);
  ASSERT_EQ(c.Close(), 0);
  EXPECT_EQ(ChildVerdict([&] {
              EngineClient o;
              if (o.Open(path) != 0) return 1;
              if (o.GetDirectLocked(1, kBiasSingleNoWait) != 0) return 2;  // the record lock
              if (o.Close() != 0) return 3;
              if (o.Open(path, kOpenExclusive) != 0) return 4;  // the presence of the parent
              return o.Close() == 0 ? 0 : 5;
            }),
            0);
}

// Close still commits: a process killed right after its close has lost nothing.
TEST_F(EngineKeptConnectionTest, AKillAfterACloseLosesNothing) {
  EXPECT_EQ(ChildVerdict([&] {
              EngineClient w;
              if (w.Open(path) != 0) return 1;
              for (int i = 11; i <= 60; ++i) {
                if (w.Write(kOpInsert, Pair(i)) != 0) return 2;
              }
              if (w.Close() != 0) return 3;
              ::kill(::getpid(), SIGKILL);
              return 4;
            }),
            1000 + SIGKILL);
  EXPECT_EQ(RecordsOf(path), 60u);
}

// A forked child's engine makes its own connection, never taking one its parent kept.
TEST_F(EngineKeptConnectionTest, AForkedChildMakesItsOwnConnection) {
  EngineClient c;
  OpenAndClose(c);
  EXPECT_EQ(ChildVerdict([&] {
              const int before = DatabaseOpens();
              EngineClient o;
              if (o.Open(path) != 0) return 1;
              if (DatabaseOpens() != before + 1) return 2;
              StatReply s;
              if (o.Stat(s) != 0 || s.recordCount != 10u) return 3;
              return o.Close() == 0 ? 0 : 4;
            }),
            0);
}

// A read that fails as the kept connection begins its new use fails the open as it fails a new
// connection's.
TEST_F(EngineKeptConnectionTest, AReadThatFailsAtTheOpenAnswersAsForANewConnection) {
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept connection" : "new connection");
    EngineClient c;
    KeepNone();
    if (kept) OpenAndClose(c);
    ArmReadFault(1, false);
    EXPECT_EQ(c.Open(path), kStatusIoError);
    ArmReadFault(0, false);
    EXPECT_EQ(c.Open(path), 0);
    ASSERT_EQ(c.Close(), 0);
  }
}

// The connection itself: what a new use reads again, and what a kept one keeps of memory.
class FileConnectionReuseTest : public EngineKeptConnectionTest {};

// Whatever another connection changed while this one was kept, its new use answers as a new
// connection does: the definitions read again, or the same failure.
TEST_F(FileConnectionReuseTest, ANewUseReadsTheFileAsANewConnection) {
  struct Case {
    const char* name;
    const char* sql;
  };
  const std::vector<Case> cases = {
      {"owner set", "UPDATE meta SET owner_hash = x'00', owner_salt = x'00', owner_mode = 1"},
      {"record length changed", "UPDATE meta SET record_length = 12"},
      {"damaged", "UPDATE meta SET magic = 'SOMETHING ELSE'"},
      {"counts wrong", "UPDATE meta SET next_position = 1"},
      {"key dropped", "DROP TABLE key_1; UPDATE meta SET key_count = 1, segments ="
                      " substr(segments, 1, 16)"},
  };
  const std::string ownBytes = Bytes(path);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OverwriteInPlace(path, ownBytes);
    FileConnection kept(path, {});
    ASSERT_TRUE(kept.Park());
    Exec(path, k.sql);
    int16_t freshStatus = 0;
    FileMeta freshMeta;
    try {
      FileConnection fresh(path, {});
      freshMeta = fresh.meta();
    } catch (const EngineError& e) {
      freshStatus = e.status;
    }
    int16_t keptStatus = 0;
    try {
      kept.Reuse();
    } catch (const EngineError& e) {
      keptStatus = e.status;
    }
    EXPECT_EQ(keptStatus, freshStatus);
    if (keptStatus != 0) continue;
    EXPECT_EQ(kept.meta().hasOwner, freshMeta.hasOwner);
    EXPECT_EQ(kept.meta().ownerMode, freshMeta.ownerMode);
    EXPECT_EQ(kept.meta().recordLength, freshMeta.recordLength);
    EXPECT_EQ(kept.meta().schema.keys.size(), freshMeta.schema.keys.size());
    EXPECT_EQ(kept.RecordCount(), 10u);
  }
}

// As a new connection's, the new use's read lasts to the first call, and a journal a crash left
// that nothing needs is removed.
TEST_F(FileConnectionReuseTest, ANewUseHoldsItsReadAndClearsAStaleJournal) {
  FileConnection kept(path, {});
  ASSERT_TRUE(kept.Park());
  EXPECT_FALSE(kept.HoldsRead());
  kept.Reuse();
  EXPECT_TRUE(kept.HoldsRead());
  ASSERT_TRUE(kept.Park());
  std::ofstream(path + "-journal") << "";
  kept.Reuse();
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

// A kept connection keeps none of the file's pages.
TEST_F(FileConnectionReuseTest, AKeptConnectionFreesItsPageCache) {
  {
    EngineClient w;
    ASSERT_EQ(w.Open(path), 0);
    for (int i = 11; i <= 3000; ++i) ASSERT_EQ(w.Write(kOpInsert, Pair(i, i)), 0);
    ASSERT_EQ(w.Close(), 0);
  }
  FileConnection kept(path, {});
  {
    Statement all(kept, Sql::kAllRecords);
    while (all.Step()) {
    }
  }
  auto cacheUsed = [&] {
    int used = 0;
    int highest = 0;
    sqlite3_db_status(kept.db(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
  };
  ASSERT_GT(cacheUsed(), 32 * 1024);
  ASSERT_TRUE(kept.Park());
  EXPECT_LT(cacheUsed(), 16 * 1024);
}

}  // namespace
}  // namespace brennic::test
