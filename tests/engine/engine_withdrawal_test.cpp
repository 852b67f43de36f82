// A transaction over two folders whose first file fails its commit, or whose ".log" was renamed in
// but its folder could not be synced, takes its commit point back: the ".log" goes first, then the
// prepared part. Killed or failing at each step of that, End and the next opens of both folders,
// in either order, agree: every file holds all of the transaction or none of it, none once the
// ".log" is gone. A removal of the ".log" whose folder cannot be synced fails End, and the
// prepared part stays, so that the ".log" a power loss brings back still brings the whole
// transaction.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
namespace withdrawal {  // the test programs are built in unity files

using namespace engine;

constexpr int kBefore = 3;
constexpr int32_t kFirstNew = 100;
constexpr int kNew = 4;

// What fails first: the first file's commit, or the sync of the ".log"'s folder as it is renamed in
// (the fourth call once the prepared part is in place: the write, sync and rename of the ".log",
// then that sync).
bool gCommitPointSyncFails = false;
// The fault of the withdrawal, armed when it begins: the nth file-system call from there (1: the
// ".log"'s removal, 2: the sync of its folder, 3: the prepared part's removal).
IoFault gWithdrawalFault = IoFault::kNone;
int gWithdrawalNth = 0;
// The ".log"'s folder: its ".log" is copied to "log.copy" there as the withdrawal begins.
std::string gFirstFolder;

std::string CommittedLogOf(const std::string& folder) {
  if (DIR* d = ::opendir((folder + "/.brennic").c_str())) {
    std::string found;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.rfind("redo-", 0) == 0 && name.ends_with(".log")) found = name;
    }
    ::closedir(d);
    if (!found.empty()) return folder + "/.brennic/" + found;
  }
  return std::string();
}

void ArmTheWithdrawal(Fault f) {
  // The first file's commit fails on a full disk: nothing has committed, the point goes back.
  if (f == (gCommitPointSyncFails ? Fault::kBetweenRedoParts : Fault::kAfterRedoSync)) {
    ArmIoFault(IoFault::kNoSpace, gCommitPointSyncFails ? 4 : 1, false);
  }
  if (f != Fault::kRedoWithdrawal) return;
  const std::string log = CommittedLogOf(gFirstFolder);
  if (!log.empty()) WriteBytes(FromAnsi(gFirstFolder + "/log.copy"), ReadBytes(FromAnsi(log)));
  ArmIoFault(gWithdrawalFault, gWithdrawalNth, false);
}

// In a child: the transaction, inserts into both files, ended under the faults above; its exit
// code is End's answer.
int End(const std::vector<std::string>& paths, const std::string& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(60);
    std::vector<EngineClient> files(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      files[i].client = MakeClientId('W', 'D', 1);
      if (files[i].Open(paths[i]) != 0) ::_exit(120);
    }
    if (files[0].Transaction(kOpBeginConcurrentTransaction) != 0) ::_exit(121);
    for (EngineClient& c : files) {
      for (int32_t id = kFirstNew; id < kFirstNew + kNew; ++id) {
        if (c.Write(kOpInsert, Pair(id, 1)) != 0) ::_exit(122);
      }
    }
    gFirstFolder = folder;
    SetFaultPointNotice(&ArmTheWithdrawal);
    const int16_t end = files[0].Transaction(kOpEndTransaction);
    SetFaultPointNotice(nullptr);
    ::_exit(end);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// 1: all of the transaction, 0: none of it, -1 anything else.
int Holds(const std::string& path) {
  const std::set<int32_t> ids = ConsistentIds(path, path);
  size_t added = 0;
  for (int32_t id = kFirstNew; id < kFirstNew + kNew; ++id) added += ids.count(id);
  if (ids.size() != kBefore + added) return -1;
  return added == kNew ? 1 : added == 0 ? 0 : -1;
}

bool AnyLogIn(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (DIR* d = ::opendir((folder + "/.brennic").c_str())) {
      bool found = false;
      while (dirent* e = ::readdir(d)) {
        found = found || std::string(e->d_name).rfind("redo-", 0) == 0;
      }
      ::closedir(d);
      if (found) return true;
    }
  }
  return false;
}

TEST(EngineWithdrawal, KilledOrFailingAtEachStepTheFoldersAgreeInEitherOrder) {
  struct Case {
    const char* name;
    IoFault fault;
    int nth;
    int end;       // End's answer, or -SIGKILL
    int undoEnd;   // the same when the commit point's sync failed (nothing has committed yet)
    int holds;     // what every file holds
    bool logBack;  // the ".log" is put back afterwards, as a power loss that lost its removal
  };
  const Case cases[] = {
      {"withdrawn", IoFault::kNone, 0, kStatusDiskFull, kStatusDiskFull, 0, false},
      {"killed before the .log's removal", IoFault::kCrash, 1, -SIGKILL, -SIGKILL, 1, false},
      {"killed once the .log is removed", IoFault::kCrash, 2, -SIGKILL, -SIGKILL, 0, false},
      {"... and a power loss brings the .log back", IoFault::kCrash, 2, -SIGKILL, -SIGKILL, 1,
       true},
      {"killed at the prepared part's removal", IoFault::kCrash, 3, -SIGKILL, -SIGKILL, 0, false},
      {"the prepared part cannot be removed", IoFault::kIoError, 3, kStatusDiskFull,
       kStatusDiskFull, 0, false},
      // Before any file committed, a ".log" that stays is replayed by the next open, whose answer
      // End's cannot know: the commit point was never on the disk.
      {"the .log cannot be removed: it stands", IoFault::kIoError, 1, kStatusSuccess,
       kStatusIoError, 1, false},
      {"the .log's folder cannot be synced", IoFault::kIoError, 2, kStatusIoError, kStatusIoError,
       0, false},
      {"... and a power loss brings the .log back", IoFault::kIoError, 2, kStatusIoError,
       kStatusIoError, 1, true},
  };
  for (const Case& k : cases) {
    for (const bool firstFolderFirst : {true, false}) {
      for (const bool commitPointSyncFails : {false, true}) {
        SCOPED_TRACE(std::string(k.name) +
                     (firstFolderFirst ? ", the .log's folder opened first"
                                       : ", the other folder opened first") +
                     (commitPointSyncFails ? ", after the commit point's sync failed"
                                           : ", after the first commit failed"));
        gCommitPointSyncFails = commitPointSyncFails;
        EngineTempDir dir;
        const std::vector<std::string> folders = {dir.File("A"), dir.File("B")};
        for (const std::string& f : folders) ::mkdir(f.c_str(), 0755);
        const std::vector<std::string> paths = {folders[0] + "/F0.DAT", folders[1] + "/F1.DAT"};
        for (const std::string& p : paths) {
          EngineClient w;
          w.client = MakeClientId('W', 'P', 1);
          ASSERT_EQ(CreateWithPairs(w, p, kBefore).size(), kBefore + 1u);
          ASSERT_EQ(w.Stop(), 0);
        }
        gWithdrawalFault = k.fault;
        gWithdrawalNth = k.nth;
        EXPECT_EQ(End(paths, folders[0]), commitPointSyncFails ? k.undoEnd : k.end);
        const std::string copy = folders[0] + "/log.copy";
        ASSERT_EQ(::access(copy.c_str(), F_OK), 0) << "the withdrawal began";
        if (k.logBack) {
          ASSERT_EQ(CommittedLogOf(folders[0]), "") << "removed";
          // Back under its own name, the one of its prepared part.
          DIR* d = ::opendir((folders[1] + "/.brennic").c_str());
          ASSERT_NE(d, nullptr);
          std::string part;
          while (dirent* e = ::readdir(d)) {
            if (std::string(e->d_name).ends_with(".part")) part = e->d_name;
          }
          ::closedir(d);
          ASSERT_NE(part, "") << "the prepared part stays while the .log's removal is not synced";
          const std::string log =
              folders[0] + "/.brennic/" + part.substr(0, part.size() - 5) + ".log";
          WriteBytes(FromAnsi(log), ReadBytes(FromAnsi(copy)));
        }
        ::unlink(copy.c_str());
        const std::vector<std::string> order =
            firstFolderFirst ? paths : std::vector<std::string>{paths[1], paths[0]};
        for (const std::string& p : order) EXPECT_EQ(Holds(p), k.holds) << p;
        for (const std::string& p : order) EXPECT_EQ(Holds(p), k.holds) << p << ", again";
        EXPECT_FALSE(AnyLogIn(folders)) << "the opens settle every part";
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace withdrawal
}  // namespace
}  // namespace brennic::test
