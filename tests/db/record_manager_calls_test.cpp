/*
 * Checks the session pool and the calls that go to the record manager: raw calls, version, stop,
 * the wait for a file's release, and one-shot reads and updates. A fake engine records each call
 * and replies through its answer function, so tests can compare the exact sequence of operations
 * as well as the result. The session pool is shared by all tests of the process. A test that
 * acquires ids must release them, because others expect a pool of one, the default id "AA".
 */
#include "db/record_manager_calls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "db/database_error.h"
#include "db/fake_engine.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/trace.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using namespace engine;

// Takes exactly two bytes, so a released id shows as two NUL characters and not as an empty
// string.
std::string Agent(const TTableClientID& id) { return std::string(id.ServiceAgentID, 2); }

// Collects trace texts for as long as the object lives. The constructor installs it as the sink
// and the destructor removes it, so no trace reaches a destroyed object.
class CapturedTraceLines : public TraceSink {
 public:
  CapturedTraceLines() { SetTraceSink(this); }
  ~CapturedTraceLines() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { lines.push_back(text); }
  std::vector<String> lines;
};

TEST(SessionPool, HandsOutIdsInOrderUntilTheyRunOut) {
  CapturedTraceLines trace;
  EXPECT_EQ(SessionPoolSize(), 1);  // "AA" from start-up
  // Both letters run from A to Y, which gives 25 * 25 = 625 ids. "AA" is taken from the start, so
  // 624 are left.
  std::vector<TTableClientID> ids(624);
  for (auto& id : ids) AcquireClientId(id);
  EXPECT_EQ(Agent(ids.front()), "AB");
  // Element n holds id number n + 1, counted from "AA" as 0. Element 23 is number 24, "AY", and
  // element 24 is number 25, where the first letter moves on to "BA".
  EXPECT_EQ(Agent(ids[23]), "AY");
  EXPECT_EQ(Agent(ids[24]), "BA");
  EXPECT_EQ(Agent(ids.back()), "YY");
  EXPECT_EQ(trace.lines.front(), u"New vqdb session. Count: 2");

  TTableClientID extra;
  try {
    AcquireClientId(extra);
    ADD_FAILURE() << "no error";
  } catch (const EvqDatabaseError&) {
    ADD_FAILURE() << "a plain exception is expected";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"All vqdb Sessions are out!");
  }
  // The refused request has not changed the count.
  EXPECT_EQ(SessionPoolSize(), 625);

  // Index 26 is id number 27, which is 25 + 2: second first letter, third second letter, "BC".
  TTableClientID& bc = ids[25 + 2 - 1];  // AB..AY, BA, BB, BC
  ASSERT_EQ(Agent(bc), "BC");
  ReleaseClientId(bc);
  EXPECT_EQ(Agent(bc), std::string(2, '\0'));
  EXPECT_EQ(trace.lines.back(), u"Remove vqdb session. Count: 624");
  // The pool was full but for "BC", so the freed id in the middle is the one handed out again.
  AcquireClientId(extra);
  EXPECT_EQ(Agent(extra), "BC");
  ReleaseClientId(extra);
  // The element that held "BC" was emptied by its release, so releasing it here once more does
  // nothing and the count still ends at 1.
  for (auto& id : ids) ReleaseClientId(id);
  EXPECT_EQ(SessionPoolSize(), 1);
}

TEST(SessionPool, ReleasingAnEmptyIdDoesNothing) {
  CapturedTraceLines trace;
  TTableClientID empty;
  ReleaseClientId(empty);
  TTableClientID probe;
  InitProbeClientId(probe);
  ReleaseClientId(probe);  // "ZZ" is never pooled
  // The probe id keeps its letters, whereas the release of a pooled id empties it.
  EXPECT_EQ(Agent(probe), "ZZ");
  EXPECT_TRUE(trace.lines.empty());
  EXPECT_EQ(SessionPoolSize(), 1);
}

TEST(SessionPool, DefaultAndProbeIds) {
  TTableClientID def;
  InitDefaultClientId(def);
  EXPECT_EQ(Agent(def), "AA");
  EXPECT_TRUE(IsDefaultClientId(def));
  EXPECT_TRUE(SameClientId(def, GlobalClientId()));
  TTableClientID probe;
  InitProbeClientId(probe);
  EXPECT_FALSE(IsDefaultClientId(probe));
  TTableClientID otherFiller = probe;
  // Filler bytes take no part in the comparison, but the identifier does: flipping one bit of it
  // makes the ids differ.
  otherFiller.Filler[3] = 7;
  EXPECT_TRUE(SameClientId(probe, otherFiller));
  otherFiller.ClientIdentifier ^= 1;
  EXPECT_FALSE(SameClientId(probe, otherFiller));
}

TEST(CallBtrieve, PassesTheValuesAndKeyLength255) {
  test::FakeEngine fake;
  fake.answer = [](const test::EngineCall&, uint8_t*, uint32_t* length) {
    *length = 70000;
    return int16_t{5};
  };
  TPositionBlock block;
  uint8_t data[8] = {};
  KeyBufferType key;
  std::memcpy(key.bytes, "K1", 2);
  TTableClientID id;
  InitProbeClientId(id);
  uint32_t length = 8;
  EXPECT_EQ(CallBtrieve(kOpGetEqual, block.bytes, data, length, key.bytes, 3, id), 5);
  EXPECT_EQ(length, 70000u);
  uint16_t shortLength = 8;
  EXPECT_EQ(CallBtrieveGlobal(kOpGetNext, block.bytes, data, shortLength, key.bytes, -1), 5);
  // The call with a 16-bit length keeps the low 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(shortLength, 70000 & 0xFFFF);
  ASSERT_EQ(fake.Calls().size(), 2u);
  const auto& first = fake.Calls()[0];
  EXPECT_EQ(first.operation, kOpGetEqual);
  EXPECT_EQ(first.keyLength, 255);
  EXPECT_EQ(first.keyNumber, 3);
  EXPECT_EQ(first.agent, "ZZ");
  EXPECT_EQ(first.keyText, "K1");
  // The global call takes no id and goes out under the default one. Its key number -1 must arrive
  // with its sign.
  EXPECT_EQ(fake.Calls()[1].agent, "AA");
  EXPECT_EQ(fake.Calls()[1].keyNumber, -1);
}

// Writes one 5-byte version entry: the major version in bytes 0 and 1, low byte first, and the
// platform letter in byte 4. Entry 2 starts at byte 10 and ends at byte 14, the last of the 15
// bytes asked for.
void ReplyVersion(uint8_t* data, int entry, uint16_t major, char platform) {
  data[5 * entry] = static_cast<uint8_t>(major);
  data[5 * entry + 1] = static_cast<uint8_t>(major >> 8);
  data[5 * entry + 4] = static_cast<uint8_t>(platform);
}

TEST(EngineVersion, TakesTheHighestReportedMajorVersion) {
  test::FakeEngine fake;
  // An entry counts only with a platform letter, the highest one wins, and 9 is the lower limit.
  // In the second case 8 and 15 count and give 15; in the third the highest is 8, which is raised
  // to 9. In the fourth the status is not 0, so the 15s in the reply are ignored.
  struct Case {
    int16_t status;
    uint16_t majors[3];
    char platforms[3];
    int expected;
  } cases[] = {
      {0, {15, 16, 17}, {0, 0, 0}, 9},         // no platform letters: nothing counts
      {0, {8, 0, 15}, {'N', 0, 'T'}, 15},      // the server entry
      {0, {7, 8, 6}, {'N', 'N', 'N'}, 9},      // never below 9
      {20, {15, 15, 15}, {'N', 'N', 'N'}, 9},  // a failed call
  };
  for (const Case& c : cases) {
    fake.answer = [&](const test::EngineCall& call, uint8_t* data, uint32_t*) {
      EXPECT_EQ(call.operation, kOpVersion);
      EXPECT_EQ(call.dataLength, 15u);
      for (int i = 0; i < 3; ++i) ReplyVersion(data, i, c.majors[i], c.platforms[i]);
      return c.status;
    };
    EXPECT_EQ(GetEngineMajorVersion(), c.expected);
  }
}

TEST(StopEngine, AFailureIsRaisedWithTheStatus) {
  test::FakeEngine fake;
  TTableClientID id;
  // Only "AA" is in use here, so the id acquired is "AB", and the stop must go out under it.
  AcquireClientId(id);
  StopEngine(id);
  EXPECT_EQ(fake.Calls().at(0).operation, kOpStop);
  EXPECT_EQ(fake.Calls().at(0).agent, "AB");
  fake.answer = [](const test::EngineCall&, uint8_t*, uint32_t*) { return int16_t{3}; };
  try {
    StopEngine(id);
    ADD_FAILURE();
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 3);
    EXPECT_NE(e.Message().find(u"\nError stopping db-engine (3)."), String::npos);
  }
  // Gives "AB" back, so the pool is at one again for other tests.
  ReleaseClientId(id);
}

// Version 15 from every entry, and the given status for every open.
void AnswerOpens(test::FakeEngine& fake, int16_t openStatus, uint16_t version = 15) {
  // Captures copies, because the function runs long after these parameters are gone.
  fake.answer = [=](const test::EngineCall& call, uint8_t* data, uint32_t*) -> int16_t {
    if (call.operation == kOpVersion) {
      // One entry with a platform letter is enough, as the highest one that counts is taken.
      ReplyVersion(data, 2, version, 'L');
      return 0;
    }
    return call.operation == kOpOpen ? openStatus : 0;
  };
}

TEST(WaitForFileRelease, MissingFileAndOlderEngine) {
  test::FakeEngine fake;
  test::TempDir dir;
  // With version 13 the wait ends after the version call alone.
  AnswerOpens(fake, 0, 13);
  EXPECT_TRUE(WaitForFileRelease(dir.File(u"GECOMP.DAT")));
  EXPECT_EQ(fake.Operations(), std::vector<uint16_t>{kOpVersion});  // at once
  AnswerOpens(fake, 0, 15);
  fake.Clear();
  const auto start = std::chrono::steady_clock::now();
  // With version 15 a missing file still costs a pause of at least 250 ms, but no open is tried on
  // it.
  EXPECT_TRUE(WaitForFileRelease(dir.File(u"GECOMP.DAT")));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  EXPECT_EQ(fake.Count(kOpOpen), 0);
}

TEST(WaitForFileRelease, ReportsAFileStillInUse) {
  test::FakeEngine fake;
  test::TempDir dir;
  const String file = dir.File(u"GECOMP.DAT");
  // The file has to exist on disk, since a missing one is answered without an open. Its contents
  // do not matter to the fake engine.
  test::WriteBytes(file, "x");
  AnswerOpens(fake, kStatusFileInUse);
  EXPECT_FALSE(WaitForFileRelease(file));
  // The exclusive open is tried five times before the file is reported as still in use.
  EXPECT_EQ(fake.Count(kOpOpen), 5);
  for (const auto& call : fake.Calls()) {
    if (call.operation == kOpOpen) {
      EXPECT_EQ(call.keyNumber, kOpenExclusive);
    }
  }
  fake.Clear();
  AnswerOpens(fake, 0);
  EXPECT_TRUE(WaitForFileRelease(file));
  EXPECT_EQ(fake.Count(kOpOpen), 1);
  // An open that succeeds must be closed again, or the probe itself would keep the file in use.
  EXPECT_EQ(fake.Count(kOpClose), 1);
  // An owner-protected file: the probe has no owner name, and the engine refuses that only after
  // it got the file exclusively.
  fake.Clear();
  AnswerOpens(fake, kStatusInvalidOwner);
  EXPECT_TRUE(WaitForFileRelease(file));
  EXPECT_EQ(fake.Count(kOpOpen), 1);
  AnswerOpens(fake, kStatusIoError);
  // A status that says neither "in use" nor "wrong owner" leaves the question open, so it is
  // raised.
  EXPECT_THROW(WaitForFileRelease(file), EvqDatabaseError);
}

TEST(OneShotRecordAccess, ReadOpensReadOnlyAndAlwaysCloses) {
  test::FakeEngine fake;
  KeyBufferType key;
  uint8_t data[16] = {};
  AnswerOpens(fake, kStatusFileNotFound);
  EXPECT_FALSE(ReadFileRecord(kOpGetEqual, u"/no/such/GECOMP.DAT", 0, data, sizeof data, key));
  // Nothing was opened, so no close follows.
  EXPECT_EQ(fake.Operations(), std::vector<uint16_t>{kOpOpen});
  EXPECT_EQ(fake.Calls()[0].keyText, "/no/such/GECOMP.DAT");
  EXPECT_EQ(fake.Calls()[0].keyNumber, kOpenReadOnly);
  EXPECT_EQ(fake.Calls()[0].agent, "AA");

  fake.Clear();
  fake.answer = [](const test::EngineCall& c, uint8_t*, uint32_t*) {
    return static_cast<int16_t>(c.operation == kOpGetGreaterOrEqual ? kStatusKeyNotFound : 0);
  };
  EXPECT_FALSE(ReadFileRecord(kOpGetGreaterOrEqual, u"GECOMP.DAT", 1, data, sizeof data, key));
  // The file was opened this time, so it is closed even though no record was found.
  EXPECT_EQ(fake.Operations(), (std::vector<uint16_t>{kOpOpen, kOpGetGreaterOrEqual, kOpClose}));
  EXPECT_EQ(fake.Calls()[1].dataLength, sizeof data);
  EXPECT_EQ(fake.Calls()[1].keyNumber, 1);

  // A name that the key buffer cannot hold whole is never cut or altered into another file's.
  fake.Clear();
  fake.answer = nullptr;
  // The first name has 270 characters; the second is short but has a letter the key buffer cannot
  // take. Both calls answer false before the engine is reached.
  for (const String& name :
       {u"/data/" + String(260, u'A') + u".DAT", String(u"/data/Ж/GECOMP.DAT")}) {
    EXPECT_FALSE(ReadFileRecord(kOpGetEqual, name, 0, data, sizeof data, key));
    EXPECT_FALSE(UpdateFileRecord(name, 0, key, data, sizeof data));
  }
  EXPECT_TRUE(fake.Calls().empty());
}

// A device that fails is never taken for a missing file or record; the file is closed all the
// same.
TEST(OneShotRecordAccess, ADeviceThatFailsRaisesInsteadOfAnsweringNoRecord) {
  struct Case {
    const char* name;
    uint16_t failingOperation;
    int16_t status;
    // The exact sequence matters: a close after each successful open, none after a failed one.
    std::vector<uint16_t> expectedCalls;  // of a read
  };
  const Case cases[] = {
      {"open cannot read", kOpOpen, kStatusIoError, {kOpOpen}},
      {"get cannot read", kOpGetGreaterOrEqual, kStatusIoError,
       {kOpOpen, kOpGetGreaterOrEqual, kOpClose}},
      {"get on a full disk", kOpGetGreaterOrEqual, kStatusDiskFull,
       {kOpOpen, kOpGetGreaterOrEqual, kOpClose}},
  };
  KeyBufferType key;
  uint8_t data[16] = {};
  for (const Case& c : cases) {
    test::FakeEngine fake;
    fake.answer = [&](const test::EngineCall& call, uint8_t*, uint32_t*) {
      return static_cast<int16_t>(call.operation == c.failingOperation ? c.status : 0);
    };
    EXPECT_THROW(ReadFileRecord(kOpGetGreaterOrEqual, u"GECTRLS.DAT", 1, data, sizeof data, key),
                 EvqDatabaseError)
        << c.name;
    EXPECT_EQ(fake.Operations(), c.expectedCalls) << c.name;
  }
  // A read that fails stops before the update, so nothing is written. An update that fails is
  // still followed by the close.
  const Case updates[] = {
      {"open cannot read", kOpOpen, kStatusIoError, {kOpOpen}},
      {"read cannot read", kOpGetEqual, kStatusIoError, {kOpOpen, kOpGetEqual, kOpClose}},
      {"update on a full disk", kOpUpdate, kStatusDiskFull,
       {kOpOpen, kOpGetEqual, kOpUpdate, kOpClose}},
      {"update cannot write", kOpUpdate, kStatusIoError,
       {kOpOpen, kOpGetEqual, kOpUpdate, kOpClose}},
  };
  for (const Case& c : updates) {
    test::FakeEngine fake;
    fake.answer = [&](const test::EngineCall& call, uint8_t*, uint32_t*) {
      return static_cast<int16_t>(call.operation == c.failingOperation ? c.status : 0);
    };
    EXPECT_THROW(UpdateFileRecord(u"GECTRLS.DAT", 1, key, data, sizeof data), EvqDatabaseError)
        << c.name;
    EXPECT_EQ(fake.Operations(), c.expectedCalls) << c.name;
  }
}

TEST(OneShotRecordAccess, UpdateNeverWritesPastTheCallersData) {
  test::FakeEngine fake;
  // Taken inside the answer function, at the moment the update is sent.
  uint32_t updateLength = 0;
  fake.answer = [&](const test::EngineCall& c, uint8_t*, uint32_t* length) -> int16_t {
    if (c.operation == kOpGetEqual) *length = 500;  // the stored record is longer
    if (c.operation == kOpUpdate) updateLength = *length;
    return 0;
  };
  KeyBufferType key;
  auto record = std::make_unique<uint8_t[]>(100);  // ASan catches a read past it
  EXPECT_TRUE(UpdateFileRecord(u"GECTRLS.DAT", 1, key, record.get(), 100));
  EXPECT_EQ(fake.Operations(), (std::vector<uint16_t>{kOpOpen, kOpGetEqual, kOpUpdate, kOpClose}));
  EXPECT_EQ(fake.Calls()[0].keyNumber, kOpenNormal);
  EXPECT_EQ(fake.Calls()[1].dataLength, 8192u);
  // The read has room for 8192 bytes and reports 500, yet the update must send the caller's 100.
  EXPECT_EQ(updateLength, 100u);

  fake.Clear();
  fake.answer = [](const test::EngineCall& c, uint8_t*, uint32_t*) {
    return static_cast<int16_t>(c.operation == kOpGetEqual ? kStatusKeyNotFound : 0);
  };
  EXPECT_FALSE(UpdateFileRecord(u"GECTRLS.DAT", 1, key, record.get(), 100));
  // Without a record under the key no update is sent, and the file is closed.
  EXPECT_EQ(fake.Operations(), (std::vector<uint16_t>{kOpOpen, kOpGetEqual, kOpClose}));
}

}  // namespace
}  // namespace brennic
