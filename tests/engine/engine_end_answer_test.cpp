// End Transaction of a transaction over two files, in one folder or in two, answers what the
// files will hold: a failure only when nothing of the transaction is kept, 0 only when all of it
// is, whether the failure comes before the redo log's commit point (a write, sync, rename or
// folder sync of a part) or after it, passes or stays. The fault is put at every file-system
// call of End in turn; the answer is checked against this process's next read and against what
// a fresh open finds. A ".log" renamed in that can be neither synced nor removed again is the one
// answer End cannot give: it answers 2, and the next use or open replays the transaction.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <set>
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
namespace end_answer {  // the test programs are built in unity files

using namespace engine;

constexpr int kFiles = 2;
constexpr int kBase = 4;
constexpr int32_t kFirstNew = 100;
constexpr int32_t kNew = 3;

// Where in End a file-system call lies.
enum class Phase { kLog, kCommitPointSync, kFirstCommit, kSecondCommit, kFolderSyncs };

const char* NameOf(Phase p) {
  switch (p) {
    case Phase::kLog:
      return "log write";
    case Phase::kCommitPointSync:
      return "the commit point's folder sync";
    case Phase::kFirstCommit:
      return "first file's commit";
    case Phase::kSecondCommit:
      return "second file's commit";
    default:
      return "the folders' syncs";
  }
}

// What a fault there answers and leaves, and what the next open finds.
struct Case {
  Phase phase;
  bool persistent;
  bool endAnswers0;
  bool logLeft;  // after End, for the next use or open to finish
  bool owed;     // the second file, to be finished from the log before this process reads it
  // End answers 2, the files rolled back, and the ".log" stays: the next use or open replays it.
  bool undecided = false;
};
const Case kCases[] = {
    // Before the commit point nothing is kept.
    {Phase::kLog, false, false, false, false},
    {Phase::kLog, true, false, false, false},
    // The ".log" is renamed in but its folder not synced: it is taken back, its removal synced...
    {Phase::kCommitPointSync, false, false, false, false},
    // ...but while the device fails it stays, and nothing can say whether a power loss keeps it.
    {Phase::kCommitPointSync, true, false, true, true, true},
    // The first file failed, nothing committed: the log is taken back...
    {Phase::kFirstCommit, false, false, false, false},
    // ...unless the device fails on: then it stands, and the files follow at the next open.
    {Phase::kFirstCommit, true, true, true, true},
    // One file committed: the transaction stands; the other is finished from the log at once...
    {Phase::kSecondCommit, false, true, false, false},
    // ...or, while the device fails, at the next use or open.
    {Phase::kSecondCommit, true, true, true, true},
    // Both committed, a folder not synced: the log stays to finish a file whose journal a power
    // loss brings back, and the next open removes it.
    {Phase::kFolderSyncs, false, true, true, false},
    {Phase::kFolderSyncs, true, true, true, false},
};

// The fault points passed when End reached the commit point and the end of each file's commit
// (learnt from the seam's notice).
int atCommitPoint = 0;
int afterFirstCommit = 0;
int afterSecondCommit = 0;
void NoteFaultPoint(Fault f) {
  if (f == Fault::kAfterRedoSync) atCommitPoint = IoFaultPointsPassed();
  if (f == Fault::kBetweenCommits) {
    (afterFirstCommit == 0 ? afterFirstCommit : afterSecondCommit) = IoFaultPointsPassed();
  }
}

struct Disarmed {
  ~Disarmed() {
    ArmIoFault(IoFault::kNone, 0, false);
    ArmReadFault(0, false);
    SetFaultPointNotice(nullptr);
  }
};

// The files' names below the test's folder: both in it, or the second in a folder of its own.
std::string FileName(int i, bool twoFolders) {
  return std::string(twoFolders && i == 1 ? "B/" : "") + "F" + std::to_string(i) + ".DAT";
}

// Whether a log or a prepared part is left in the engine folder of any of the files.
bool LogLeft(const std::string& folder) {
  bool found = false;
  for (const std::string& engine : {folder + "/.brennic", folder + "/B/.brennic"}) {
    if (DIR* d = ::opendir(engine.c_str())) {
      while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.rfind("redo-", 0) == 0 && (name.ends_with(".log") || name.ends_with(".part"))) {
          found = true;
        }
      }
      ::closedir(d);
    }
  }
  return found;
}

class EngineEndAnswer : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kFiles; ++i) {
      EngineClient c;
      c.client = MakeClientId('E', 'A', 1);
      const std::string path = templates_.File(FileName(i, false));
      ASSERT_EQ(CreateWithPairs(c, path, kBase).size(), kBase + 1u);
      ASSERT_EQ(c.Stop(), 0);
      images_.push_back(ReadBytes(FromAnsi(path)));
    }
  }

  struct Run {
    int16_t end = -1;
    bool logLeft = false;
    int16_t readWhileFailing = 0;  // of the second file, before the device is sound again
    int16_t readAfter = -1;        // of the second file, once it is
    bool readFound = false;
    int points = 0;  // the seam's calls that End passed
  };

  // A transaction that inserts kNew records into each file, ended with arm() in force; then, the
  // fault still armed and once disarmed, a read of the second file by the same session.
  Run RunEnd(const std::string& folder, bool twoFolders, int nth, IoFault fault, bool persistent) {
    if (twoFolders) ::mkdir((folder + "/B").c_str(), 0755);
    for (int i = 0; i < kFiles; ++i) {
      WriteBytes(FromAnsi(folder + "/" + FileName(i, twoFolders)), images_[i]);
    }
    Run r;
    Disarmed disarm;
    std::vector<EngineClient> files(kFiles);
    for (int i = 0; i < kFiles; ++i) {
      files[i].client = MakeClientId('E', 'A', 2);
      EXPECT_EQ(files[i].Open(folder + "/" + FileName(i, twoFolders)), 0);
    }
    EXPECT_EQ(files[0].Transaction(kOpBeginConcurrentTransaction), 0);
    for (int i = 0; i < kFiles; ++i) {
      for (int32_t id = kFirstNew; id < kFirstNew + kNew; ++id) {
        EXPECT_EQ(files[i].Write(kOpInsert, Pair(id, 1)), 0);
      }
    }
    atCommitPoint = afterFirstCommit = afterSecondCommit = 0;
    SetFaultPointNotice(&NoteFaultPoint);
    ArmIoFault(fault, nth, persistent);
    r.end = files[0].Transaction(kOpEndTransaction);
    r.points = IoFaultPointsPassed();
    r.logLeft = LogLeft(folder);
    if (persistent) r.readWhileFailing = files[1].Get(kOpGetEqual, 0, Int32(kFirstNew));
    ArmIoFault(IoFault::kNone, 0, false);
    r.readAfter = files[1].Get(kOpGetEqual, 0, Int32(kFirstNew));
    r.readFound = r.readAfter == 0;
    for (EngineClient& f : files) f.Close();
    files[0].Stop();
    return r;
  }

  void Answers(bool twoFolders);

  EngineTempDir templates_;
  std::vector<std::string> images_;
};

TEST_F(EngineEndAnswer, TheAnswerSaysWhatTheNextOpenFinds) {
  for (const bool twoFolders : {false, true}) {
    SCOPED_TRACE(twoFolders ? "two folders" : "one folder");
    Answers(twoFolders);
    if (HasFailure()) return;
  }
}

void EngineEndAnswer::Answers(bool twoFolders) {
  // A run without a fault counts End's file-system calls and where its phases end.
  int points = 0, commitPoint = 0, firstCommitEnd = 0, secondCommitEnd = 0;
  {
    EngineTempDir dir;
    const Run clean = RunEnd(dir.path(), twoFolders, INT_MAX, IoFault::kCrash, false);
    ASSERT_EQ(clean.end, 0);
    points = clean.points;
    commitPoint = atCommitPoint;
    firstCommitEnd = afterFirstCommit;
    secondCommitEnd = afterSecondCommit;
  }
  ASSERT_GT(commitPoint, 0);
  ASSERT_GT(firstCommitEnd, commitPoint);
  ASSERT_GT(secondCommitEnd, firstCommitEnd);
  ASSERT_GT(points, secondCommitEnd);

  std::set<std::pair<Phase, bool>> seen;
  for (const IoFault fault : {IoFault::kNoSpace, IoFault::kIoError}) {
    const int16_t failure = fault == IoFault::kNoSpace ? kStatusDiskFull : kStatusIoError;
    for (const bool persistent : {false, true}) {
      for (int nth = 1; nth <= points; ++nth) {
        const Phase phase = nth < commitPoint        ? Phase::kLog
                            : nth == commitPoint     ? Phase::kCommitPointSync
                            : nth <= firstCommitEnd  ? Phase::kFirstCommit
                            : nth <= secondCommitEnd ? Phase::kSecondCommit
                                                     : Phase::kFolderSyncs;
        const std::string trace = std::string(fault == IoFault::kNoSpace ? "ENOSPC" : "EIO") +
                                  (persistent ? " from" : " once at") + " call " +
                                  std::to_string(nth) + " of " + std::to_string(points) +
                                  " (" + NameOf(phase) + ")";
        SCOPED_TRACE(trace);
        const Case* expected = nullptr;
        for (const Case& k : kCases) {
          if (k.phase == phase && k.persistent == persistent) expected = &k;
        }
        ASSERT_NE(expected, nullptr);
        seen.insert({phase, persistent});

        EngineTempDir dir;
        const Run r = RunEnd(dir.path(), twoFolders, nth, fault, persistent);
        EXPECT_EQ(r.end, expected->endAnswers0 ? kStatusSuccess
                         : expected->undecided ? kStatusIoError
                                               : failure);
        const bool holds = r.end == kStatusSuccess || expected->undecided;
        EXPECT_EQ(r.logLeft, expected->logLeft);
        // This process never reads the file without what End answered...
        if (persistent && expected->owed) {
          EXPECT_NE(r.readWhileFailing, kStatusSuccess);
        }
        EXPECT_EQ(r.readFound, holds) << "read " << r.readAfter;
        // An open that cannot read the log answers so and leaves it for the next one.
        if (r.logLeft) {
          EngineClient unread;
          unread.client = MakeClientId('E', 'A', 3);
          ArmReadFault(1, false);
          EXPECT_EQ(unread.Open(dir.File(FileName(0, twoFolders))), kStatusIoError);
          ArmReadFault(0, false);
          unread.Stop();
          EXPECT_TRUE(LogLeft(dir.path()));
        }
        // ...and neither does the next open: the whole transaction exactly when End answered 0
        // (or could not know).
        for (int i = 0; i < kFiles; ++i) {
          const std::string file = FileName(i, twoFolders);
          const std::set<int32_t> ids = ConsistentIds(dir.File(file), trace);
          for (int32_t id = 1; id <= kBase; ++id) EXPECT_TRUE(ids.count(id)) << file;
          for (int32_t id = kFirstNew; id < kFirstNew + kNew; ++id) {
            EXPECT_EQ(ids.count(id) != 0, holds) << file << " id " << id;
          }
          EXPECT_EQ(ids.size(), static_cast<size_t>(kBase + (holds ? kNew : 0)));
        }
        // Over two folders the ".log" outlives the other part: the next open of its own folder
        // removes it once that part is gone.
        if (twoFolders) {
          EngineClient again;
          again.client = MakeClientId('E', 'A', 4);
          EXPECT_EQ(again.Open(dir.File(FileName(0, twoFolders))), 0);
          again.Stop();
        }
        EXPECT_FALSE(LogLeft(dir.path())) << "the next open settles the log";
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_EQ(seen.size(), std::size(kCases)) << "every case met";
}

}  // namespace end_answer
}  // namespace
}  // namespace brennic::test
