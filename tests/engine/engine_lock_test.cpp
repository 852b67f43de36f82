// Record locks within one process: owners are (session, handle), conflicts only between sessions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine_client.h"
#include "engine_records.h"
#include "engine_temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

int16_t Unlock(EngineClient& c, int8_t keyNumber, uint32_t position = 0) {
  std::memcpy(c.data.data(), &position, 4);
  c.length = 4;
  return c.Call(kOpUnlock, keyNumber);
}

class EngineLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("L.DAT");
    pos = CreateWithPairs(a, path, 3, PairSpec(kTypeInteger, false));
    ASSERT_EQ(pos.size(), 4u);
    probe.block.fill(0);
    ASSERT_EQ(probe.Open(path), 0);  // same session as a, another handle
    b.client = MakeClientId('B', 'B', 2);
    ASSERT_EQ(b.Open(path), 0);
  }
  void TearDown() override {
    a.Stop();
    b.Stop();
  }
  int16_t LockDirect(EngineClient& c, int i, uint16_t bias) {
    return c.GetDirectLocked(pos[i], bias);
  }
  EngineTempDir dir;
  std::string path;
  EngineClient a, probe, b;
  std::vector<uint32_t> pos;
};

TEST_F(EngineLockTest, OtherSessionsAreRefusedAndNeverWaitOnThisProcess) {
  ASSERT_EQ(LockDirect(a, 1, kBiasSingleNoWait), 0);
  EXPECT_EQ(LockDirect(b, 1, kBiasSingleNoWait), kStatusRecordInUse);
  EXPECT_EQ(LockDirect(b, 1, kBiasSingleWait), kStatusDeadlock);
  EXPECT_EQ(LockDirect(b, 2, kBiasSingleNoWait), 0);
  // Plain reads are never blocked; writes of others are.
  ASSERT_EQ(b.GetDirect(pos[1], 0), 0);
  EXPECT_EQ(b.Write(kOpUpdate, Pair(1, 5)), kStatusRecordInUse);
  EXPECT_EQ(b.Write(kOpDelete, Pair(1)), kStatusRecordInUse);
}

TEST_F(EngineLockTest, TheSameSessionMayLockAgainAndItsUnlockIsPerHandle) {
  ASSERT_EQ(LockDirect(a, 1, kBiasSingleNoWait), 0);
  EXPECT_EQ(LockDirect(probe, 1, kBiasSingleNoWait), 0);
  EXPECT_EQ(Unlock(probe, 0), 0);
  EXPECT_EQ(LockDirect(b, 1, kBiasSingleNoWait), kStatusRecordInUse) << "a still holds it";
  EXPECT_EQ(Unlock(a, 0), 0);
  EXPECT_EQ(LockDirect(b, 1, kBiasSingleNoWait), 0);
}

TEST_F(EngineLockTest, LifetimesOfLocks) {
  // A new single lock replaces the handle's previous one.
  ASSERT_EQ(LockDirect(a, 1, kBiasSingleNoWait), 0);
  ASSERT_EQ(LockDirect(a, 2, kBiasSingleNoWait), 0);
  EXPECT_EQ(LockDirect(b, 1, kBiasSingleNoWait), 0);
  EXPECT_EQ(LockDirect(b, 2, kBiasSingleNoWait), kStatusRecordInUse);
  ASSERT_EQ(Unlock(b, 0), 0);
  // The holder's update releases its lock.
  ASSERT_EQ(a.GetDirect(pos[2], 0), 0);
  ASSERT_EQ(a.Write(kOpUpdate, Pair(2, 7)), 0);
  EXPECT_EQ(LockDirect(b, 2, kBiasSingleNoWait), 0);
  ASSERT_EQ(Unlock(b, 0), 0);
  // Multiple locks accumulate; unlock by position and all at once.
  ASSERT_EQ(LockDirect(a, 1, kBiasMultipleNoWait), kStatusSuccess);
  ASSERT_EQ(LockDirect(a, 2, kBiasMultipleNoWait), 0);
  ASSERT_EQ(LockDirect(a, 3, kBiasMultipleWait), 0);
  EXPECT_EQ(LockDirect(a, 1, kBiasSingleNoWait), kStatusIncompatibleLock);
  ASSERT_EQ(Unlock(a, -1, pos[2]), 0);
  EXPECT_EQ(LockDirect(b, 2, kBiasSingleNoWait), 0);
  EXPECT_EQ(LockDirect(b, 3, kBiasSingleNoWait), kStatusRecordInUse);
  ASSERT_EQ(Unlock(a, -2), 0);
  EXPECT_EQ(LockDirect(b, 3, kBiasSingleNoWait), 0);
  EXPECT_EQ(Unlock(a, 5), kStatusLockError);
  // Close releases.
  ASSERT_EQ(Unlock(b, 0), 0);
  ASSERT_EQ(LockDirect(a, 1, kBiasSingleNoWait), 0);
  ASSERT_EQ(a.Close(), 0);
  EXPECT_EQ(LockDirect(b, 1, kBiasSingleNoWait), 0);
}

// A handle holds locks of one kind: a lock of the other kind is refused with 93, waiting or not,
// until the handle's locks of the first kind are gone; another handle of the session may hold
// the other kind meanwhile.
TEST_F(EngineLockTest, OneHandleNeverHoldsSingleAndMultipleLocksAtOnce) {
  const struct {
    const char* name;
    uint16_t held, asked;
    int8_t unlockHeld;
  } cases[] = {
      {"single held, multiple asked", kBiasSingleNoWait, kBiasMultipleNoWait, 0},
      {"single held, multiple asked with a wait", kBiasSingleWait, kBiasMultipleWait, 0},
      {"multiple held, single asked", kBiasMultipleNoWait, kBiasSingleNoWait, -2},
      {"multiple held, single asked with a wait", kBiasMultipleWait, kBiasSingleWait, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LockDirect(a, 1, c.held), 0);
    EXPECT_EQ(LockDirect(a, 2, c.asked), kStatusIncompatibleLock);
    EXPECT_EQ(LockDirect(a, 1, c.asked), kStatusIncompatibleLock) << "its own record too";
    EXPECT_EQ(LockDirect(b, 2, kBiasSingleNoWait), 0) << "the refused lock was not taken";
    ASSERT_EQ(Unlock(b, 0), 0);
    EXPECT_EQ(LockDirect(probe, 2, c.asked), 0);
    EXPECT_EQ(LockDirect(b, 1, kBiasSingleNoWait), kStatusRecordInUse) << "a keeps its lock";
    ASSERT_EQ(Unlock(probe, -1, pos[2]), 0);
    ASSERT_EQ(Unlock(a, c.unlockHeld), 0);
    EXPECT_EQ(LockDirect(a, 2, c.asked), 0);
    ASSERT_EQ(Unlock(a, -1, pos[2]), 0);
  }
}

TEST_F(EngineLockTest, LockBiasOnAGetByKey) {
  a.key.fill(0);
  std::memcpy(a.key.data(), Int32(3).data(), 4);
  a.length = 8192;
  ASSERT_EQ(a.Call(kOpGetEqual + kBiasSingleNoWait, 0), 0);
  EXPECT_EQ(LockDirect(b, 3, kBiasSingleNoWait), kStatusRecordInUse);
  // A refused lock leaves the currency where it was.
  ASSERT_EQ(b.Get(kOpGetEqual, 0, Int32(1)), 0);
  b.key.fill(0);
  std::memcpy(b.key.data(), Int32(3).data(), 4);
  b.length = 8192;
  EXPECT_EQ(b.Call(kOpGetEqual + kBiasSingleNoWait, 0), kStatusRecordInUse);
  ASSERT_EQ(b.Get(kOpGetNext, 0), 0);
  EXPECT_EQ(b.Record(), Pair(2));
}

TEST_F(EngineLockTest, TransactionLocksEndWithTheTransaction) {
  ASSERT_EQ(LockDirect(a, 1, kBiasMultipleNoWait), 0);  // before: survives
  ASSERT_EQ(a.Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(LockDirect(a, 2, kBiasMultipleNoWait), 0);
  ASSERT_EQ(a.GetDirect(pos[3], 0), 0);
  ASSERT_EQ(a.Write(kOpUpdate, Pair(3, 1)), 0);  // changed: locked implicitly
  EXPECT_EQ(LockDirect(b, 3, kBiasSingleNoWait), kStatusRecordInUse);
  ASSERT_EQ(a.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(LockDirect(b, 1, kBiasMultipleNoWait), kStatusRecordInUse);
  EXPECT_EQ(LockDirect(b, 2, kBiasMultipleNoWait), 0);
  EXPECT_EQ(LockDirect(b, 3, kBiasMultipleNoWait), 0);
}

// A record the transaction inserted takes no lock: until the commit no other session can reach
// it at all, and after it nothing of the transaction holds it.
TEST_F(EngineLockTest, ARecordInsertedInATransactionIsOutOfReachUntilTheCommit) {
  ASSERT_EQ(a.Transaction(kOpBeginConcurrentTransaction), 0);
  ASSERT_EQ(a.Write(kOpInsert, Pair(9)), 0);
  const uint32_t inserted = a.Position();
  EXPECT_EQ(b.GetDirectLocked(inserted, kBiasSingleNoWait), kStatusInvalidRecordAddress);
  EXPECT_EQ(b.GetDirect(inserted, 0), kStatusInvalidRecordAddress);
  EXPECT_EQ(b.Get(kOpGetEqual, 0, Int32(9)), kStatusKeyNotFound);
  EXPECT_EQ(probe.GetDirectLocked(inserted, kBiasSingleNoWait), 0) << "the same session";
  ASSERT_EQ(Unlock(probe, 0), 0);
  ASSERT_EQ(a.Transaction(kOpEndTransaction), 0);
  EXPECT_EQ(b.GetDirectLocked(inserted, kBiasSingleNoWait), 0);
  EXPECT_EQ(b.Record(), Pair(9));
  EXPECT_EQ(a.GetDirect(inserted, 0), 0);
  EXPECT_EQ(a.Write(kOpUpdate, Pair(9, 1)), kStatusRecordInUse) << "b holds it now";
}

}  // namespace
}  // namespace brennic::test
