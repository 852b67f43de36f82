// A transaction over files of two and of three folders, killed at each file-system call of its
// commit: every write, fsync and rename of its log parts, every folder sync, and SQLite's own
// calls as each file commits. Then a second process opens the folders in the other order, the
// last folder's files first: every file holds all of the transaction or none of it, and the
// files hold none of it up to one call and all of it from the next on.
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {

using namespace engine;

constexpr int kBefore = 5;     // records of every file before the transaction
constexpr int kInserted = 12;  // records the transaction adds to each file

// What the files of one layout hold: paths below the test's folder, in the writer's order (the
// folders in byte order, so the first is the one whose part commits the transaction).
struct Layout {
  const char* name;
  std::vector<std::string> files;
};

std::vector<std::string> PathsIn(const EngineTempDir& dir, const Layout& layout) {
  std::vector<std::string> paths;
  for (const std::string& f : layout.files) {
    const std::string folder = dir.File(f.substr(0, f.find('/')));
    ::mkdir(folder.c_str(), 0755);
    paths.push_back(dir.File(f));
  }
  return paths;
}

void Prepare(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) {
    EngineClient w;
    w.client = MakeClientId('F', 'P', 1);
    ASSERT_EQ(CreateWithPairs(w, p, kBefore).size(), kBefore + 1u);
    ASSERT_EQ(w.Stop(), 0);
  }
}

// The writer's side, in a child of its own: the transaction (inserts, an update and a delete in
// each file), killed at the nth file-system call of its End. With nth INT_MAX it runs whole and
// writes the number of calls its End made to countFile. arm() runs just before End.
template <typename Arm>
[[noreturn]] void Write(const std::vector<std::string>& paths, int nth,
                        const std::string& countFile, Arm arm) {
  std::vector<EngineClient> files(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    files[i].client = MakeClientId('F', 'W', 1);
    if (files[i].Open(paths[i]) != 0) ::_exit(2);
  }
  if (files[0].Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(3);
  for (EngineClient& c : files) {
    for (int id = 100; id < 100 + kInserted; ++id) {
      if (c.Write(kOpInsert, Pair(id, 7)) != 0) ::_exit(4);
    }
    if (c.Get(kOpGetEqual, 0, Int32(1)) != 0 || c.Write(kOpUpdate, Pair(1, 99)) != 0) ::_exit(5);
    if (c.Get(kOpGetEqual, 0, Int32(2)) != 0 || c.Write(kOpDelete, c.Record()) != 0) ::_exit(6);
  }
  ArmIoFault(IoFault::kCrash, nth, false);
  arm();
  if (files[0].Transaction(kOpEndTransaction) != 0) ::_exit(7);
  const std::string count = std::to_string(IoFaultPointsPassed());
  const int fd = ::open(countFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, count.data(), count.size()) != static_cast<ssize_t>(count.size())) {
    ::_exit(8);
  }
  ::close(fd);
  ::_exit(0);
}

// What one file holds: 1 all of the transaction, 0 none of it, -1 anything else (part of it,
// keys that disagree with the records, or a failed call).
int Holds(const std::string& path) {
  EngineClient r;
  r.client = MakeClientId('F', 'R', 1);
  if (r.Open(path) != 0) return -1;
  StatReply s;
  if (r.Stat(s) != 0) return -1;
  for (int8_t k = 0; k < 2; ++k) {
    uint32_t walked = 0;
    for (int16_t st = r.Get(kOpGetGreaterOrEqual, k, Int32(INT32_MIN)); st == 0;
         st = r.Get(kOpGetNext, k)) {
      ++walked;
    }
    if (walked != s.recordCount) return -1;
  }
  const bool all = s.recordCount == kBefore + kInserted - 1;
  if (!all && s.recordCount != kBefore) return -1;
  if (r.Get(kOpGetEqual, 0, Int32(1)) != 0 || r.Record() != Pair(1, all ? 99 : 0)) return -1;
  if (r.Get(kOpGetEqual, 0, Int32(2)) != (all ? kStatusKeyNotFound : 0)) return -1;
  if (r.Get(kOpGetEqual, 0, Int32(100 + kInserted - 1)) != (all ? 0 : kStatusKeyNotFound)) {
    return -1;
  }
  r.Stop();
  return all ? 1 : 0;
}

// The reader's side, in a child of its own: the files in the other order, each folder's files
// read before the next folder is opened. Exits with 0 (none), 1 (all), 2 (files disagree) or
// 10 + the file that holds anything else.
[[noreturn]] void Read(const std::vector<std::string>& paths) {
  int first = -2;
  for (size_t i = paths.size(); i-- > 0;) {
    const int holds = Holds(paths[i]);
    if (holds < 0) ::_exit(10 + static_cast<int>(i));
    if (first != -2 && holds != first) ::_exit(2);
    first = holds;
  }
  ::_exit(first);
}

template <typename Child>
int InChild(Child child) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(120);
    child();
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The redo logs and parts left in the engine folders of the files (abandoned temporary files
// aside: they go once they are old).
std::vector<std::string> LogsLeft(const std::vector<std::string>& paths) {
  std::vector<std::string> left;
  for (const std::string& p : paths) {
    const std::string folder = p.substr(0, p.rfind('/')) + "/.brennic";
    DIR* d = ::opendir(folder.c_str());
    if (!d) continue;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.rfind("redo-", 0) == 0 && name.find(".tmp") == std::string::npos) {
        left.push_back(folder + "/" + name);
      }
    }
    ::closedir(d);
  }
  std::sort(left.begin(), left.end());
  left.erase(std::unique(left.begin(), left.end()), left.end());
  return left;
}

TEST(EngineFoldersCrash, KilledAtEachCallOfTheCommitAllFoldersHoldAllOrNone) {
  const Layout layouts[] = {
      {"two folders", {"A/F0.DAT", "A/F1.DAT", "B/F2.DAT"}},
      {"three folders", {"A/F0.DAT", "B/F1.DAT", "C/F2.DAT"}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    int calls = 0;
    {
      EngineTempDir dir;
      const std::vector<std::string> paths = PathsIn(dir, layout);
      Prepare(paths);
      const std::string countFile = dir.File("calls");
      ASSERT_EQ(InChild([&] { Write(paths, INT_MAX, countFile, [] {}); }), 0);
      calls = std::stoi(ReadBytes(FromAnsi(countFile)));
      ASSERT_GT(calls, 8);
    }
    int committedFrom = 0;  // the first kill that keeps the transaction
    for (int nth = 1; nth <= calls + 1; ++nth) {
      const std::string trace = "killed at call " + std::to_string(nth) + " of " +
                                std::to_string(calls);
      EngineTempDir dir;
      const std::vector<std::string> paths = PathsIn(dir, layout);
      Prepare(paths);
      const int exit = InChild([&] { Write(paths, nth, dir.File("calls"), [] {}); });
      EXPECT_EQ(exit, nth <= calls ? -SIGKILL : 0) << trace;
      const int read = InChild([&] { Read(paths); });
      ASSERT_TRUE(read == 0 || read == 1) << trace << ": the reader answered " << read;
      if (read == 1 && committedFrom == 0) committedFrom = nth;
      EXPECT_EQ(read, committedFrom != 0 ? 1 : 0) << trace << ": kept from call " << committedFrom;
      for (const std::string& p : paths) EXPECT_EQ(Holds(p), read) << trace << " " << p;
      EXPECT_EQ(LogsLeft(paths), std::vector<std::string>{}) << trace;
    }
    EXPECT_GT(committedFrom, 1) << "a kill early in the commit keeps nothing";
  }
}

// The writer stops while it writes the part that commits; meanwhile another process opens the
// other folder. Its prepared part stays, however the open finds it: the writer, killed right
// after the commit point, has committed no file, and the reader finds the transaction in all.
std::string waitingMark, goMark;
int partWrites = 0;
void StopAtTheCommittingPart(Fault f) {
  if (f != Fault::kRedoWrite || ++partWrites != 2) return;
  ::close(::open(waitingMark.c_str(), O_CREAT | O_WRONLY, 0644));
  while (::access(goMark.c_str(), F_OK) != 0) ::usleep(2000);
}

bool WaitFor(const std::string& path) {
  for (int i = 0; i < 6000 && ::access(path.c_str(), F_OK) != 0; ++i) ::usleep(10000);
  return ::access(path.c_str(), F_OK) == 0;
}

TEST(EngineFoldersCrash, APreparedPartOutlivesAnOpenWhileItsWriterLives) {
  EngineTempDir dir;
  const Layout layout = {"two folders", {"A/F0.DAT", "B/F1.DAT"}};
  const std::vector<std::string> paths = PathsIn(dir, layout);
  Prepare(paths);
  waitingMark = dir.File("waiting");
  goMark = dir.File("go");
  const pid_t writer = ::fork();
  if (writer == 0) {
    ::alarm(120);
    Write(paths, INT_MAX, dir.File("calls"), [] {
      SetFaultPointNotice(&StopAtTheCommittingPart);
      ArmFault(Fault::kAfterRedoSync, 1);
    });
  }
  ASSERT_TRUE(WaitFor(waitingMark));
  EXPECT_EQ(Holds(paths[1]), 0) << "not committed yet";
  ::close(::open(goMark.c_str(), O_CREAT | O_WRONLY, 0644));
  int status = 0;
  ::waitpid(writer, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(InChild([&] { Read(paths); }), 1);
  EXPECT_EQ(LogsLeft(paths), std::vector<std::string>{});
}

}  // namespace
}  // namespace brennic::test
