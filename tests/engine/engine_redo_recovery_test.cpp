// What recovery at open does with a redo log it finds: it replays a sound log into the files of
// its own folder, once, and refuses (leaves in place, with a line on the trace sink and a message
// that names the log and the file, and the open answers 2) a log that names anything else or whose
// entries do not fit their file. A log whose checksum fails is garbage and goes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "damaged_file.h"
#include "engine/engine_codes.h"
#include "engine/key_codec.h"
#include "engine/record_manager.h"
#include "engine/redo_log.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "platform/trace.h"
#include "support/file_bytes.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

using namespace engine;

class CapturedTrace : public TraceSink {
 public:
  CapturedTrace() { SetTraceSink(this); }
  ~CapturedTrace() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String&) override { ++lines; }
  int lines = 0;
};

constexpr int kRedoBase = 3;
constexpr int32_t kLogged = 77;  // the id of the record the log inserts

KeySchema PairSchema() {
  const std::vector<uint8_t> bytes = PairSpec().Build();
  KeySchema schema;
  size_t consumed = 0;
  EXPECT_EQ(ParseKeySchema(bytes.data() + kStatFileSpecSize, bytes.size() - kStatFileSpecSize, 2,
                           8, schema, consumed),
            0);
  return schema;
}

// The log of a transaction that inserted kLogged into target, as its commit would write it.
RedoFile InsertOf(const std::string& target, const std::string& record) {
  RedoFile f;
  f.path = target;
  f.changeCountBefore = StoredValue(target, "SELECT change_count FROM meta");
  f.recordCount = StoredValue(target, "SELECT record_count FROM meta") + 1;
  const int64_t pos = StoredValue(target, "SELECT next_position FROM meta");
  f.nextPosition = pos + 1;
  f.changeCount = f.changeCountBefore + 1;
  AppendRecord(f.entries, static_cast<uint32_t>(pos), 1, record);
  const KeySchema schema = PairSchema();
  for (int k = 0; k < 2; ++k) {
    std::string enc;
    EncodeRecordKey(schema, k, reinterpret_cast<const uint8_t*>(Pair(kLogged).data()), enc);
    AppendKey(f.entries, true, k, enc, static_cast<uint32_t>(pos));
  }
  return f;
}

class EngineRedoRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir(other.c_str(), 0755);
    for (const std::string& f : {here, there, opened}) {
      EngineClient w;
      ASSERT_EQ(CreateWithPairs(w, f, kRedoBase).size(), kRedoBase + 1u);
      ASSERT_EQ(w.Stop(), 0);
    }
  }
  // Writes the log into the engine folder of this test's folder, whatever files it names.
  std::string Plant(const RedoLog& log) {
    std::string written;
    for (const std::string& p : WriteRedoLog(log)) {
      written = dir.path() + "/.brennic/" + p.substr(p.rfind('/') + 1);
      if (p != written) {
        EXPECT_EQ(::rename(p.c_str(), written.c_str()), 0);
      }
    }
    return written;
  }
  // Opens a file of the folder (which runs recovery) and answers what the open answered.
  int16_t OpenMeetingTheLog() {
    EngineClient r;
    r.client = MakeClientId('R', 'C', 1);
    const int16_t st = r.Open(opened);
    r.Stop();
    return st;
  }
  // Whether target holds the logged record, after an open of the folder.
  bool RecoveredInto(const std::string& target) {
    EXPECT_EQ(OpenMeetingTheLog(), 0) << "the open that met the log";
    return HoldsTheRecord(target);
  }
  bool HoldsTheRecord(const std::string& target) {
    EngineClient r;
    r.client = MakeClientId('R', 'C', 1);
    EXPECT_EQ(r.Open(target), 0);
    const bool has = r.Get(kOpGetEqual, 0, Int32(kLogged)) == 0;
    StatReply s;
    EXPECT_EQ(r.Stat(s), 0);
    EXPECT_EQ(s.recordCount, kRedoBase + (has ? 1u : 0u)) << "the count follows the records";
    r.Stop();
    return has;
  }

  // A new lock file in the folder's engine folder, as the first open of a table makes one: the
  // folder's time is then too young to tell that nothing else came.
  void MakeLockFile(const std::string& table) {
    const std::string path = dir.path() + "/.brennic/" + table + ".DAT.lck";
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }

  EngineTempDir dir;
  std::string other = dir.File("OTHER");
  std::string here = dir.File("HERE.DAT");
  std::string there = other + "/THERE.DAT";
  std::string opened = dir.File("OPENED.DAT");
};

TEST_F(EngineRedoRecoveryTest, OnlyASoundLogOfTheFolderIsReplayed) {
  const std::string link = dir.File("LINK.DAT");
  ASSERT_EQ(::symlink(there.c_str(), link.c_str()), 0);
  struct Case {
    const char* name;
    std::function<RedoFile()> file;
    std::string target;  // where a replay would show
    bool replayed;
    bool logStays;
    int16_t opens;  // what the open that meets the log answers
    std::string named;  // the file its refusal names
  };
  const std::vector<Case> cases = {
      {"sound", [&] { return InsertOf(here, Pair(kLogged)); }, here, true, false, 0, ""},
      {"a file of another folder", [&] { return InsertOf(there, Pair(kLogged)); }, there, false,
       true, kStatusIoError, there},
      {"a link to a file of another folder",
       [&] {
         RedoFile f = InsertOf(there, Pair(kLogged));
         f.path = link;
         return f;
       },
       there, false, true, kStatusIoError, link},
      {"a record shorter than the file's", [&] { return InsertOf(here, Pair(kLogged).substr(0, 5)); },
       here, false, true, kStatusIoError, here},
      {"a key the file does not have",
       [&] {
         RedoFile f = InsertOf(here, Pair(kLogged));
         AppendKey(f.entries, true, 2, "x", 1);
         return f;
       },
       here, false, true, kStatusIoError, here},
  };
  int64_t transaction = 0x1234;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CapturedTrace trace;
    RedoLog log;
    log.transactionId = ++transaction;
    log.files = {k.file()};
    const std::string path = Plant(log);
    EXPECT_EQ(OpenMeetingTheLog(), k.opens) << "the open that met the log";
    EXPECT_EQ(::access(path.c_str(), F_OK) == 0, k.logStays);
    EXPECT_EQ(trace.lines > 0, k.logStays) << "a refused log is traced";
    const std::string refusal = LastRedoLogRefusal();
    if (k.logStays) {
      EXPECT_NE(refusal.find("\"" + path + "\""), std::string::npos) << refusal;
      EXPECT_NE(refusal.find("\"" + k.named + "\""), std::string::npos) << refusal;
    } else {
      EXPECT_EQ(refusal, "");
    }
    ::unlink(path.c_str());
    EXPECT_EQ(HoldsTheRecord(k.target), k.replayed);
    if (k.replayed) {  // back to the file without the record, for the next case
      EngineClient w;
      ASSERT_EQ(w.Open(here), 0);
      ASSERT_EQ(w.Get(kOpGetEqual, 0, Int32(kLogged)), 0);
      ASSERT_EQ(w.Write(kOpDelete, w.Record()), 0);
      w.Stop();
    }
  }
}

// A log whose bytes changed after it was written fails its checksum: it is never replayed.
TEST_F(EngineRedoRecoveryTest, ALogWithABrokenChecksumIsNotReplayed) {
  RedoLog log;
  log.transactionId = 0x5678;
  log.files = {InsertOf(here, Pair(kLogged))};
  const std::string path = Plant(log);
  std::string bytes = ReadBytes(FromAnsi(path));
  const size_t record = bytes.find(Pair(kLogged));
  ASSERT_NE(record, std::string::npos);
  bytes[record + 4] = 9;  // the logged record's value, as a bad sector would change it
  WriteBytes(FromAnsi(path), bytes);
  EXPECT_FALSE(RecoveredInto(here));
  EXPECT_NE(::access(path.c_str(), F_OK), 0) << "garbage is removed";
}

// A file that already holds the log's transaction is not given it again, even where its change
// count would let the log apply.
TEST_F(EngineRedoRecoveryTest, AFileThatHoldsTheTransactionIsNotReplayedInto) {
  Damage(here, "UPDATE meta SET last_transaction = 4242");
  RedoLog log;
  log.transactionId = 4242;
  log.files = {InsertOf(here, Pair(kLogged))};
  Plant(log);
  EXPECT_FALSE(RecoveredInto(here));
}

// A folder whose time is too young to trust (a lock file was just made in it) and that was listed
// before: a log renamed in since is still found and finished by the next open.
TEST_F(EngineRedoRecoveryTest, ALogThatCameAfterTheLastListingIsFoundWhileTheFolderKeepsChanging) {
  EngineClient r;
  r.client = MakeClientId('L', 'S', 1);
  ASSERT_EQ(r.Open(opened), 0);  // lists the folder: no log
  r.Stop();
  RedoLog log;
  log.transactionId = 0x2222;
  log.files = {InsertOf(here, Pair(kLogged))};
  Plant(log);
  MakeLockFile("FRESH");
  EXPECT_TRUE(RecoveredInto(here));
}

// A forked child's opens leave its parent every news of its folders: a log that came while the
// child ran is found by the parent's next open.
TEST_F(EngineRedoRecoveryTest, AForkedChildsOpensLeaveItsParentTheNewsOfALog) {
  const std::string elsewhere = other + "/ELSEWHERE.DAT";
  {
    EngineClient w;
    w.client = MakeClientId('E', 'W', 1);
    ASSERT_EQ(CreateWithPairs(w, elsewhere, 1).size(), 2u);
    ASSERT_EQ(w.Stop(), 0);
  }
  EngineClient r;
  r.client = MakeClientId('L', 'S', 2);
  ASSERT_EQ(r.Open(opened), 0);
  r.Stop();
  RedoLog log;
  log.transactionId = 0x3333;
  log.files = {InsertOf(here, Pair(kLogged))};
  Plant(log);
  const pid_t child = ::fork();
  if (child == 0) {
    EngineClient c;
    c.client = MakeClientId('C', 'H', 1);
    const int16_t st = c.Open(elsewhere);  // another folder: nothing of this one to finish
    c.Stop();
    ::_exit(st == 0 ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  const int status = WaitForChild(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  MakeLockFile("FRESH");
  EXPECT_TRUE(RecoveredInto(here));
}

}  // namespace
}  // namespace brennic::test
