// Reads that fail at the engine's file-system seam (a sector that cannot be read once, or a device
// that cannot read any more): the call that meets one answers 2, never another record, an end of
// file or a read-only handle; once reads work again every record is there.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "engine/engine_codes.h"
#include "engine/failed_reads.h"
#include "engine/fault_points.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {
namespace read_faults {  // the test programs are built in unity files

using namespace engine;

constexpr int kRecords = 40;
constexpr int32_t kInserted = 1000;

struct ArmedReads {
  ArmedReads(int nth, bool persistent) { ArmReadFault(nth, persistent); }
  ~ArmedReads() { ArmReadFault(0, false); }
};

int32_t IdIn(const EngineClient& c) {
  int32_t id;
  std::memcpy(&id, c.data.data(), 4);
  return id;
}

// The answers of one run of calls over the file, each 0 or the I/O error.
struct Answers {
  int16_t open = -1;
  int16_t insert = -1;
  int16_t close = -1;
  bool wrongAnswer = false;  // a status other than 0/2 (9 at the end of a walk), or a wrong record
  bool answeredTheError = false;  // some call answered 2
  std::string calls;         // what each call answered, for the failure message
};

Answers RunCalls(const std::string& path) {
  Answers a;
  EngineClient c;
  c.client = MakeClientId('R', 'F', 1);
  a.open = c.Open(path);
  a.calls += " open " + std::to_string(a.open);
  if (a.open != 0) {
    a.wrongAnswer = a.open != kStatusIoError;
    a.answeredTheError = a.open == kStatusIoError;
    return a;
  }
  const int16_t equal = c.Get(kOpGetEqual, 0, Int32(7));
  a.calls += " get " + std::to_string(equal);
  a.wrongAnswer |= equal != 0 && equal != kStatusIoError;
  a.answeredTheError |= equal == kStatusIoError;
  if (equal == 0 && IdIn(c) != 7) a.wrongAnswer = true;
  // A walk along the key meets every record in order, or ends with the error; an end of file
  // before the last record would tell the caller that there are no more.
  int32_t expected = 1;
  for (int16_t st = c.Get(kOpGetGreaterOrEqual, 0, Int32(INT32_MIN));;
       st = c.Get(kOpGetNext, 0)) {
    if (st != 0) {
      a.calls += " walk " + std::to_string(st) + " at " + std::to_string(expected);
      a.wrongAnswer |= st == kStatusEndOfFile ? expected != kRecords + 1 : st != kStatusIoError;
      a.answeredTheError |= st == kStatusIoError;
      break;
    }
    if (IdIn(c) != expected++) a.wrongAnswer = true;
  }
  a.insert = c.Write(kOpInsert, Pair(kInserted, 1));
  a.calls += " insert " + std::to_string(a.insert);
  a.wrongAnswer |= a.insert != 0 && a.insert != kStatusIoError;
  a.close = c.Close();
  a.calls += " close " + std::to_string(a.close);
  a.answeredTheError |= a.insert == kStatusIoError || a.close == kStatusIoError;
  c.Stop();
  return a;
}

class EngineReadFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineClient c;
    c.client = MakeClientId('R', 'F', 2);
    ASSERT_EQ(CreateWithPairs(c, templates_.File("T.DAT"), kRecords).size(), kRecords + 1u);
    ASSERT_EQ(c.Stop(), 0);
    image_ = ReadBytes(FromAnsi(templates_.File("T.DAT")));
  }
  std::string FreshCopy(const EngineTempDir& dir) {
    const std::string path = dir.File("F.DAT");
    WriteBytes(FromAnsi(path), image_);
    return path;
  }
  EngineTempDir templates_;
  std::string image_;
};

// Read-write open failing on a read used to fall back to a read-only open, so a passing read
// error turned into 46 at the first write.
TEST_F(EngineReadFaults, AReadThatFailsAtOpenIsAnsweredNotTakenForReadOnly) {
  EngineTempDir dir;
  const std::string path = FreshCopy(dir);
  EngineClient c;
  c.client = MakeClientId('R', 'F', 3);
  {
    ArmedReads once(1, false);
    EXPECT_EQ(c.Open(path), kStatusIoError);
    EXPECT_TRUE(ReadFaultFired());
  }
  ASSERT_EQ(c.Open(path), 0);
  EXPECT_EQ(c.Write(kOpInsert, Pair(kInserted, 1)), 0);
  EXPECT_EQ(c.Stop(), 0);
}

// Every read that fails is counted for the program too (FailedDeviceReads), also one the calls
// never answer because the engine got over it: a bundle committed again after its commit met it.
TEST_F(EngineReadFaults, EveryReadThatFailsIsAnsweredAndNothingIsLost) {
  for (const bool persistent : {false, true}) {
    bool completed = false;
    int gotOverUnanswered = 0;
    for (int nth = 1; nth <= 200 && !completed; ++nth) {
      const std::string trace =
          std::string(persistent ? "reads fail from read " : "read fails once at read ") +
          std::to_string(nth);
      SCOPED_TRACE(trace);
      EngineTempDir dir;
      const std::string path = FreshCopy(dir);
      Answers a;
      const int64_t failedBefore = FailedDeviceReads();
      {
        ArmedReads armed(nth, persistent);
        a = RunCalls(path);
        completed = !ReadFaultFired();
      }
      EXPECT_FALSE(a.wrongAnswer) << a.calls;
      if (!completed) {
        EXPECT_GT(FailedDeviceReads(), failedBefore) << "a failed read went uncounted" << a.calls;
        if (!a.answeredTheError) ++gotOverUnanswered;
      }
      if (completed) {
        EXPECT_EQ(a.open, 0);
        EXPECT_EQ(a.insert, 0);
      }
      const std::set<int32_t> ids = ConsistentIds(path, trace);
      for (int32_t id = 1; id <= kRecords; ++id) EXPECT_TRUE(ids.count(id)) << id;
      // An insert that answered 0 is kept, or its loss is answered by the Close.
      if (a.insert != 0) {
        EXPECT_FALSE(ids.count(kInserted)) << a.calls;
      }
      if (a.insert == 0 && a.close == 0) {
        EXPECT_TRUE(ids.count(kInserted)) << a.calls;
      }
      if (HasFailure()) return;
    }
    EXPECT_TRUE(completed) << "the calls end within the bound";
    if (!persistent) {
      EXPECT_GT(gotOverUnanswered, 0) << "no read was got over unanswered";
    }
  }
}

// A key dropped while the file's bundle holds an insert, each read failing once in turn: a drop
// that answers 0 has taken the key from the file (a failed bundle is committed again from its
// records' redo entries, which hold no keys); one that answers the error may have, when the read
// that failed came after its commit.
TEST_F(EngineReadFaults, ADropOfAKeyThatAnswers0IsKept) {
  bool completed = false;
  for (int nth = 1; nth <= 200 && !completed; ++nth) {
    SCOPED_TRACE("read fails once at read " + std::to_string(nth));
    EngineTempDir dir;
    const std::string path = FreshCopy(dir);
    EngineClient c;
    c.client = MakeClientId('R', 'F', 4);
    int16_t drop = -1;  // not called: the open failed
    std::string calls;
    {
      ArmedReads once(nth, false);
      if (c.Open(path) == 0) {
        calls += " insert " + std::to_string(c.Write(kOpInsert, Pair(kInserted, 1)));
        drop = c.Write(kOpDropIndex, "", 1);
        calls += " drop " + std::to_string(drop);
        calls += " close " + std::to_string(c.Close());
      }
      completed = !ReadFaultFired();
    }
    c.Stop();
    EngineClient r;
    r.client = MakeClientId('R', 'F', 5);
    ASSERT_EQ(r.Open(path), 0);
    StatReply stat;
    ASSERT_EQ(r.Stat(stat), 0);
    EXPECT_TRUE(drop == -1 || drop == 0 || drop == kStatusIoError) << calls;
    if (drop == 0) {
      EXPECT_EQ(stat.keyCount, 1) << calls;
    }
    r.Stop();
    if (HasFailure()) return;
  }
  EXPECT_TRUE(completed) << "the calls end within the bound";
}

}  // namespace read_faults
}  // namespace
}  // namespace brennic::test
