// Record locks between two sessions (with the pauses between attempts recorded, never slept), the
// owner name a table sets and clears, and the stat-extended information of the file.
#include <gtest/gtest.h>

#include "db/call_capture.h"
#include "db/field/field.h"
#include "db/int_time_stamp.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "support/table_fixture.h"

namespace brennic {
namespace {

using namespace engine;
using test::ErrorOf;

// Puts a second connected session, other, beside the fixture's db on the same directory, so that
// one process holds both sides of a lock conflict. The lock tests open SAMPLE.DAT in each session,
// move both tables to the same record and compare what the later attempt gets with what the first
// one holds. The pause between attempts goes through a replaceable hook, which here writes into
// waits; tests that look at the pauses empty it first. The owner and file information tests watch
// the engine calls through a capture or a spy instead.
class TableLocks : public test::TableTest {
 protected:
  // Both sessions must use one directory, or their locks would fall on different files.
  // SetLockRetryWait hands back the hook it replaces, which is kept for the destructor.
  TableLocks() {
    other.SetDirectory(Dir());
    other.SetTableDefPath(Dir());
    other.SetConnected(true);
    previousWait = SetLockRetryWait([this](int ms) { waits.push_back(ms); });
  }
  // The recorder captures this fixture, so the old hook has to be back before waits is destroyed;
  // a later retry would otherwise call into a dead object.
  ~TableLocks() override {
    SetLockRetryWait(previousWait);
    other.SetConnected(false);
  }
  // Opening leaves the table on its first record, so one Next brings it to record 2. The table is
  // built on the address of other and must be gone before the fixture is; the tests keep it in a
  // local.
  std::unique_ptr<TvqTable> OtherTable() {
    auto table = std::make_unique<TvqTable>(&other);
    table->SetTableName(u"SAMPLE.DAT");
    table->Open();
    return table;
  }
  TvqDatabase other;
  std::vector<int> waits;
  LockRetryWait previousWait;
};

TEST_F(TableLocks, ALockedRecordIsTriedAgainOnlyByTheNoWaitModes) {
  struct Case {
    TvqLockModes mode;
    uint16_t operation;
    int16_t status;  // against a record another session of this process holds
    // Engine calls made for one Lock. Between 4 attempts lie 3 pauses of 500 ms and a single
    // attempt has none, hence the attempts - 1 entries expected in waits.
    int attempts;
  } cases[] = {
      // A wait on a holder in this process could never end: the engine answers at once.
      {lmS_WAIT_LOCK, kOpGetDirect + kBiasSingleWait, kStatusDeadlock, 1},
      {lmS_NOWAIT_LOCK, kOpGetDirect + kBiasSingleNoWait, kStatusRecordInUse, 4},
      {lmM_WAIT_LOCK, kOpGetDirect + kBiasMultipleWait, kStatusDeadlock, 1},
      {lmM_NOWAIT_LOCK, kOpGetDirect + kBiasMultipleNoWait, kStatusRecordInUse, 4},
  };
  CreateSample(3);
  auto theirs = OtherTable();
  // Record 2 is the contested one: the table of each case below also opens on record 1 and moves
  // once.
  theirs->Next();
  const TvqTableBookmark held = theirs->Lock(lmS_NOWAIT_LOCK);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    waits.clear();
    auto mine = NewTable();
    // The display name takes the place of the directory and file name in the error text.
    mine->SetDisplayName(u"Sýnishorn");
    mine->Open();
    mine->Next();
    test::CallSpy spy;
    auto [number, message] = ErrorOf([&] { mine->Lock(c.mode); });
    EXPECT_EQ(number, c.status);
    EXPECT_EQ(spy.Count(c.operation), c.attempts);
    EXPECT_EQ(waits, std::vector<int>(c.attempts - 1, 500));
    EXPECT_FALSE(mine->IsLocked());
    const String head =
        u"Record locked [error " + IntToStr(c.status) + u"] in table \"Sýnishorn\".\n";
    EXPECT_NE(message.find(head), String::npos) << ToUtf8(message);
    if (c.status == kStatusRecordInUse) {
      EXPECT_NE(message.find(u" User/Task Number: /" + IntToStr(other.ClientID().ClientIdentifier)),
                String::npos)
          << ToUtf8(message);
      // The holder can still be asked for after the Lock has failed. The agent id is compared as
      // exactly two bytes, without relying on a closing zero.
      TvqLockInformation holder;
      mine->LockInformation(holder);
      EXPECT_EQ(std::string(holder.ClientID.ServiceAgentID, 2),
                std::string(other.ClientID().ServiceAgentID, 2));
    }
  }
  // With the holder gone the first attempt succeeds, so no pause is recorded. The bookmark equals
  // the one the other session got, because both stand for the same record of the file.
  theirs->UnLock(0);
  EXPECT_FALSE(theirs->IsLocked());
  waits.clear();
  auto mine = NewTable();
  mine->Open();
  mine->Next();
  EXPECT_EQ(mine->Lock(lmS_NOWAIT_LOCK), held);
  EXPECT_TRUE(waits.empty());
}

TEST_F(TableLocks, ASuccessfulLockReadsTheRecordAndUnLockZeroReleasesIt) {
  CreateSample(3);
  auto mine = NewTable();
  mine->Open();
  mine->Next();
  test::CallSpy spy;
  // No lock asked for means no engine call and a result of 0, a value that a successful lock does
  // not give here.
  EXPECT_EQ(mine->Lock(lmNONE), 0u);
  EXPECT_TRUE(spy.calls.empty());
  const TvqTableBookmark position = mine->Lock(lmS_NOWAIT_LOCK);
  EXPECT_NE(position, 0u);
  EXPECT_TRUE(mine->IsLocked());
  EXPECT_EQ(mine->vqFieldByName(u"RecordId")->GetAsInteger(), 2);
  auto theirs = OtherTable();
  theirs->Next();
  EXPECT_EQ(ErrorOf([&] { theirs->Lock(lmS_NOWAIT_LOCK); }).first, kStatusRecordInUse);
  mine->UnLock(0);
  EXPECT_FALSE(mine->IsLocked());
  EXPECT_EQ(theirs->Lock(lmS_NOWAIT_LOCK), position);
}

TEST_F(TableLocks, LockAndUnLockFailuresRaiseTheirOwnErrors) {
  CreateSample(0);
  auto mine = NewTable();
  mine->Open();
  // An empty table has no current record to take a bookmark from, so the error text names the
  // bookmark step and its status.
  auto [number, message] = ErrorOf([&] { mine->Lock(lmS_NOWAIT_LOCK); });
  EXPECT_NE(number, 0);
  EXPECT_NE(message.find(u"Lock error. Bookmark error " + IntToStr(number) + u" in table"),
            String::npos)
      << ToUtf8(message);
  mine->Close();
  // On a closed table the position does not matter: 7 was never locked, yet the status is the one
  // for a file that is not open, 3.
  std::tie(number, message) = ErrorOf([&] { mine->UnLock(7); });
  EXPECT_EQ(number, kStatusFileNotOpen);
  EXPECT_TRUE(message.ends_with(u"Unlock error 3 in table \"" + Dir() + u"SAMPLE.DAT\""))
      << ToUtf8(message);
}

TEST_F(TableLocks, SetOwnerSendsTheNameAsDataAndKeyAndNeverShowsIt) {
  struct Case {
    String owner;
    uint16_t operation;  // 0: refused before any call
  } cases[] = {
      {u"", 0},
      {u"   ", 0},
      {u"Eig4ndi8", kOpSetOwner},
      {u"Eigandi með langt nafn24", kOpSetOwnerLongName},
      {u"Eigandi með langt nafn 25", 0},
  };
  int fileNumber = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.owner));
    // An owner stays with its file, so each case gets a fresh one, OWNED1.DAT to OWNED5.DAT.
    const String file = u"OWNED" + IntToStr(++fileNumber) + u".DAT";
    CreateSample(1, file);
    auto table = NewTable(file);
    table->Open();
    table->SetTableOwner(c.owner);
    test::CallCapture capture;
    auto [number, message] = ErrorOf([&] { table->SetOwner(); });
    table->Close();
    if (c.operation == 0) {
      EXPECT_EQ(number, kStatusInvalidOwner);
      EXPECT_TRUE(message.ends_with(u"[SetOwner] Owner invalid in table \"" + Dir() + file + u"\""))
          << ToUtf8(message);
      EXPECT_TRUE(capture.Of(kOpSetOwner).empty() && capture.Of(kOpSetOwnerLongName).empty());
      continue;
    }
    ASSERT_EQ(number, 0) << ToUtf8(message);
    const auto calls = capture.Of(c.operation);
    ASSERT_EQ(calls.size(), 1u);
    // The data carries the closing zero and the key does not: the 8 characters of the third case
    // go out as 9 data bytes and 8 key bytes. A name of 24 characters still passes, by the
    // long-name operation, and one of 25 is refused.
    const AnsiStr name = ToAnsi(c.owner);
    EXPECT_EQ(calls[0].keyNumber, 2);
    EXPECT_EQ(calls[0].dataLength, name.size() + 1);
    EXPECT_EQ(std::string(calls[0].data.begin(), calls[0].data.end()), name + '\0');
    EXPECT_EQ(std::string(calls[0].key.begin(), calls[0].key.end()), name);
    // Now the file opens only with the name; a second SetOwner fails without naming it.
    auto bare = NewTable(file);
    EXPECT_EQ(ErrorOf([&] { bare->Open(); }).first, kStatusInvalidOwner);
    bare->SetTableOwner(c.owner);
    bare->Open();
    std::tie(number, message) = ErrorOf([&] { bare->SetOwner(); });
    EXPECT_EQ(number, kStatusOwnerAlreadySet);
    EXPECT_TRUE(message.ends_with(u"Status error 50 in table \"" + Dir() + file + u"\""))
        << ToUtf8(message);
    // Clearing needs the table open, which by now takes the owner name; the plain open below shows
    // that it worked.
    bare->ClearOwner();
    bare->Close();
    auto after = NewTable(file);
    after->Open();  // no owner any more
  }
}

TEST_F(TableLocks, FileInformationIsZeroOnAClosedTableAndFollowsChanges) {
  CreateSample(2);
  auto table = NewTable();
  test::CallSpy spy;
  TvqFileInformation info;
  // A value other than 0 beforehand proves that the call overwrites the structure and does not
  // merely leave it alone.
  info.FileID = 99;
  table->FileInformation(info);
  EXPECT_EQ(info.FileID, 0u);
  TvqDuplicateconflictInformation conflict;
  conflict.KeyNumber = 9;
  table->DuplicateconflictInformation(conflict);
  EXPECT_EQ(conflict.KeyNumber, 0u);
  EXPECT_TRUE(spy.calls.empty());
  EXPECT_EQ(table->GatewayInformation().MajorVersion, 0);  // the engine knows no closed file

  table->Open();
  const TvqFileInformation opened = table->LastFileInformation();
  EXPECT_NE(opened.FileID, 0u);
  EXPECT_EQ(opened.NumberOfHandles, 1u);
  EXPECT_NE(opened.OpenTimeStamp, 0u);
  const double openSince = opened.OpenSince;  // a packed member binds to no reference
  EXPECT_EQ(openSince, IntTimeStampToDateTime(static_cast<int32_t>(opened.OpenTimeStamp)));
  EXPECT_EQ(table->GatewayInformation().MajorVersion, kEngineMajorVersion);
  EXPECT_FALSE(table->NeedRefresh());
  test::InsertRecords(Dir() + u"SAMPLE.DAT", {test::SampleRecord({3, "C3", 3, 1, 0})});
  // The first call reports the record inserted behind the table's back and takes the new state as
  // known, so asking again at once gives false. A caller must act on the first answer.
  EXPECT_TRUE(table->NeedRefresh());
  EXPECT_FALSE(table->NeedRefresh());
  EXPECT_EQ(table->LastFileInformation().FileID, opened.FileID);
  EXPECT_FALSE(table->InTransactionState(true));
  EXPECT_TRUE(SameClientId(table->GetClientID(), db.ClientID()));
}

}  // namespace
}  // namespace brennic
