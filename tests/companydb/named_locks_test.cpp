// Named locks and semaphores over real table files, with a second engine client of this process
// or another process (the test holder) holding the rows: the posting lock and its wait, the
// probes that exclude or count this object's own locks, the semaphores' answers, messages and
// errors, the series locks and the record check by table class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/named_locks.h"
#include "companydb/numbering_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/lock_information.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/numbers.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/number_series_table.h"

namespace brennic {
namespace {

using test::kMaxPaymentCount;
constexpr int32_t kGiroSeries = 13;   // "AR-GIRONUMBER"
constexpr int32_t kDrawnNumber = 12;  // a control number drawn by goods receipts
constexpr int32_t kRecordLockFlag = 0x40;
const String kLockedText = u"Ekki er hægt að vinna í þessari færslu þar sem hún er læst.\n";
// The name at the end is the last modifier that AddLockRows gives the auto-allocation row.
const String kAllocationText = u"Autoallocation in process. Can not proceed. anna";

// ALFA with the posting, auto-allocation and giro rows (the holder locks rows by key), and a
// database connected to it.
class NamedLocks : public ::testing::Test {
 protected:
  // Static, so that its address can be handed to the company member while the fixture is still
  // being constructed.
  static void AddLockRows(sample::CompanyPlan& plan) {
    plan.rows = {{u"GECTRLN",
                  {test::ControlNumberRow(u"GE-POSTINGSEMAPHORE", u"jon"),
                   test::ControlNumberRow(u"SO-AUTOALLOCATIONSEMAPHORE", u"anna"),
                   test::ControlNumberRow(u"VOVI-MAXPAYMENTCOUNT", u"anna")}},
                 {u"GENUMBER", {test::SeriesRow(u"AR-GIRONUMBER", 4)}}};
  }
  void SetUp() override { company.Connect(db); }

  // Has another process lock the row with this key, which must exist already. Tests keep the
  // returned object in a local for as long as the row has to stay locked, or call Release to let
  // go earlier.
  test::HeldResource HoldControlRow(const String& key) {
    return test::HoldRecordLock(company.File(u"GECTRLN"), 1, key);
  }
  test::HeldResource HoldSeriesRow(const String& key) {
    return test::HoldRecordLock(company.File(u"GENUMBER"), 1, key);
  }
  // Another database object on ALFA with an engine client of its own, so locks held by db count
  // against it. Used as a temporary, it lives for just one probe.
  std::unique_ptr<TvqDefaultDatabase> SecondClient() { return db.Factory(u"ALFA", true); }

  // Members are destroyed in reverse order: the database goes first, then the installation with
  // its files, and the registry shutdown last. Keep this order when adding members.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company{&AddLockRows};
  TvqDefaultDatabase db;
};

// Answers every insert as done and stores nothing; other calls go to the record manager.
int16_t LoseInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                    uint8_t keyLength, int8_t keyNumber, void* clientId) {
  // Status 0 makes the caller believe the row was stored, so the failure only shows when the row
  // is looked up to be locked.
  if (operation == engine::kOpInsert) return 0;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// A lock row that is not there after it was made leaves nothing to lock: the lock is refused
// with the key.
TEST(NamedLocksNoRows, ALockRowThatCannotBeMadeIsNamedInTheRefusal) {
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
  company.Connect(db);
  // Put in place after Connect, so that connecting still works on the real record manager. It is
  // global to the process and has to be reset before the test ends.
  SetRecordManagerEntry(&LoseInserts);
  String refused;
  try {
    db.LockPostingGeneral(u"XX-NOROW", false);
  } catch (const Exception& e) {
    refused = e.Message();
  }
  SetRecordManagerEntry(nullptr);
  EXPECT_EQ(refused, u"Finn ekki XX-NOROW til færslulæsingar.");
  EXPECT_FALSE(db.IsRecordLockedGeneral(u"XX-NOROW"));
}

// Uses a company without the lock rows of the fixture, so LockPosting has to create the posting
// row itself. Two probes are compared on the same lock: LockPostingOn leaves out the locks of the
// object asked, while IsRecordLockedGeneral counts them.
TEST(NamedLocksNoRows, LockPostingMakesThePostingRowAndHoldsItUntilUnlocked) {
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
  company.Connect(db);
  std::unique_ptr<TvqDefaultDatabase> other = db.Factory(u"ALFA", true);
  const TvqTableBookmark lock = db.LockPosting();
  EXPECT_NE(lock, 0u);
  EXPECT_TRUE(db.GetGeCtrlNumberExists(kPostingSemaphore));
  EXPECT_FALSE(db.LockPostingOn(nullptr));                        // its own lock does not count
  EXPECT_TRUE(db.IsRecordLockedGeneral(u"GE-POSTINGSEMAPHORE"));  // here it does
  TvqLockInformation holder;
  EXPECT_TRUE(other->LockPostingOn(&holder));
  db.UnLockPosting(lock);
  EXPECT_FALSE(db.IsRecordLockedGeneral(u"GE-POSTINGSEMAPHORE"));
  EXPECT_FALSE(other->LockPostingOn(nullptr));
  // A key without a row is answered with false, not with an error.
  EXPECT_FALSE(db.IsRecordLockedGeneral(u"NO-SUCH-LOCK"));
}

TEST_F(NamedLocks, LockPostingWaitsUntilTheOtherProcessLetsGo) {
  test::HeldResource holder = HoldControlRow(u"GE-POSTINGSEMAPHORE");
  int pauses = 0;
  // The kernel's pause between two attempts is where the other process lets go.
  const LockRetryWait previous = SetLockRetryWait([&](int) {
    ++pauses;
    holder.Release();
  });
  TvqTableBookmark lock = 0;
  EXPECT_NO_THROW(lock = db.LockPosting());
  SetLockRetryWait(previous);
  EXPECT_EQ(pauses, 1);
  EXPECT_NE(lock, 0u);
}

TEST_F(NamedLocks, LockPostingOnTellsWhichLockAnotherProcessHolds) {
  EXPECT_FALSE(db.LockPostingOn(nullptr));
  test::HeldResource holder = HoldControlRow(u"GE-POSTINGSEMAPHORE");
  // The lock information is optional: the answer is the same with nullptr, and with an object the
  // flags also tell that it is a record lock.
  TvqLockInformation information;
  EXPECT_TRUE(db.LockPostingOn(&information));
  EXPECT_NE(information.Flags & kRecordLockFlag, 0);
  EXPECT_TRUE(db.LockPostingOn(nullptr));
}

// IMPORT-RUNNING is not among the planned rows, so the lock makes its row first. The second half
// asks for a row that another process holds, and without waiting that ends in the engine's own
// status as an error.
TEST_F(NamedLocks, TheGeneralLockTakesAnyKeyWaitingOrNot) {
  const TvqTableBookmark lock = db.LockPostingGeneral(u"IMPORT-RUNNING", false);
  EXPECT_NE(lock, 0u);
  EXPECT_TRUE(SecondClient()->IsRecordLockedGeneral(u"IMPORT-RUNNING"));
  db.UnLockPosting(lock);
  test::HeldResource holder = HoldControlRow(u"VOVI-MAXPAYMENTCOUNT");
  // An empty hook makes any pause between attempts take no time, while the holder keeps the row
  // throughout.
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  try {
    db.LockPostingGeneral(u"VOVI-MAXPAYMENTCOUNT", false);
    ADD_FAILURE() << "locked";
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), engine::kStatusRecordInUse);
  }
  SetLockRetryWait(previous);
}

// The named locks and the control-number draw share one table object: a draw made while one is
// held is not refused for mixing lock kinds, and it leaves the named lock held.
TEST_F(NamedLocks, AControlNumberIsDrawnWhileANamedLockIsHeld) {
  // Each case takes a lock in its own way and names the row that must then be seen as locked.
  const struct {
    const char* name;
    std::function<TvqTableBookmark()> take;
    const char16_t* key;
  } cases[] = {
      {"posting lock", [&] { return db.LockPosting(); }, u"GE-POSTINGSEMAPHORE"},
      {"general lock without waiting",
       [&] { return db.LockPostingGeneral(u"IMPORT-RUNNING", false); }, u"IMPORT-RUNNING"},
      {"semaphore",
       [&] {
         // The semaphore hands its bookmark out through an int32_t reference. Converting it lets
         // the loop release all three kinds of lock with UnLockPosting.
         int32_t bookmark = 0;
         EXPECT_TRUE(db.DbSemaphoreOn(kMaxPaymentCount, bookmark));
         return static_cast<TvqTableBookmark>(bookmark);
       },
       u"VOVI-MAXPAYMENTCOUNT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TvqTableBookmark lock = c.take();
    const int32_t before = db.GetGeCtrlNumber(kDrawnNumber);
    EXPECT_EQ(db.GetNextGeCtrlNumber(kDrawnNumber), before + 1);
    // Asked after the draw and from a second client, so it shows that the draw did not release the
    // named lock. The same question after UnLockPosting must give false.
    EXPECT_TRUE(SecondClient()->IsRecordLockedGeneral(c.key));
    db.UnLockPosting(lock);
    EXPECT_FALSE(SecondClient()->IsRecordLockedGeneral(c.key));
  }
}

// DbSemaphoreOn fills the bookmark only when it takes the lock; a refused client keeps what it
// had, here 77. DbSemaphoreOff releases the lock and sets the bookmark to 0, so a second call with
// the same variable does nothing.
TEST_F(NamedLocks, DbSemaphoreIsTakenOnlyWhenNobodyHoldsIt) {
  int32_t bookmark = 0;
  EXPECT_TRUE(db.DbSemaphoreOn(kMaxPaymentCount, bookmark));
  EXPECT_NE(bookmark, 0);
  EXPECT_TRUE(db.DbSemaphoreInProcess(kMaxPaymentCount));  // its own lock counts
  int32_t otherBookmark = 77;
  EXPECT_FALSE(SecondClient()->DbSemaphoreOn(kMaxPaymentCount, otherBookmark));
  EXPECT_EQ(otherBookmark, 77);
  db.DbSemaphoreOff(bookmark);
  EXPECT_EQ(bookmark, 0);
  EXPECT_FALSE(db.DbSemaphoreInProcess(kMaxPaymentCount));
  db.DbSemaphoreOff(bookmark);  // 0: nothing
  // A missing row is made with the id's default.
  EXPECT_FALSE(db.DbSemaphoreInProcess(kGiroSeries));
  EXPECT_TRUE(db.DbSemaphoreOn(24749, bookmark));
  EXPECT_TRUE(db.GetGeCtrlNumberExists(24749));
  db.DbSemaphoreOff(bookmark);
}

TEST_F(NamedLocks, DbSemaphoreHeldByAnotherProcessAnswersFalseAndKeepsTheBookmark) {
  test::HeldResource holder = HoldControlRow(u"VOVI-MAXPAYMENTCOUNT");
  // A value other than 0, so that a refusal that cleared the bookmark would be noticed.
  int32_t bookmark = 77;
  EXPECT_FALSE(db.DbSemaphoreOn(kMaxPaymentCount, bookmark));
  EXPECT_EQ(bookmark, 77);
  EXPECT_TRUE(db.DbSemaphoreInProcess(kMaxPaymentCount));
}

// Refuses inserts with status 2 and passes every other operation on, so only the making of a
// missing row fails.
int16_t FailInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                    uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return 2;  // an I/O error
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST_F(NamedLocks, DbSemaphoreFailuresAreTracedAndRaisedAsItsOwnError) {
  test::TraceSpy trace;
  int32_t bookmark = 0;
  SetRecordManagerEntry(&FailInserts);
  try {
    // This number has no planned row, so the semaphore must insert one and meets the failure. With
    // kMaxPaymentCount, whose row exists, no insert would be needed.
    db.DbSemaphoreOn(24749, bookmark);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    ASSERT_EQ(trace.texts.size(), 1u);
    // The traced text comes back in the exception behind a fixed prefix, so exactly one trace line
    // is expected, and it holds the status of the failed insert.
    EXPECT_EQ(e.Message(), u"Error in DbSemaphoreOn: " + trace.texts[0]);
    EXPECT_NE(trace.texts[0].find(u"Insert error 2"), String::npos) << ToUtf8(trace.texts[0]);
  }
  SetRecordManagerEntry(nullptr);
  // The control-number table object is shared by later calls, so a failed insert must not leave it
  // in the insert state.
  EXPECT_EQ(tables::GeControlNumbersTable(db).State(), dsBrowse);
}

// What a held semaphore leads to for each actionIfFail: 0 only answers, 1 also shows the message
// and 2 raises it. The answer is not compared when raised is set, since the call then returns
// nothing.
struct AllocationCase {
  const char* name;
  bool inProcess;  // SOAutoAllocationSemaphoreInProcess, else ...On
  int32_t actionIfFail;
  bool answer, shown, raised;
};

class AutoAllocationHeldElsewhere : public NamedLocks,
                                    public ::testing::WithParamInterface<AllocationCase> {};

// The message names the semaphore row's last modifier.
TEST_P(AutoAllocationHeldElsewhere, AnswersShowsOrRaisesAsAsked) {
  const AllocationCase& c = GetParam();
  test::HeldResource holder = HoldControlRow(u"SO-AUTOALLOCATIONSEMAPHORE");
  test::DialogSpy dialogs;
  // Starts as the opposite of the expected answer, so it cannot match unless the call sets it.
  bool answer = !c.answer;
  try {
    answer = c.inProcess ? db.SOAutoAllocationSemaphoreInProcess(c.actionIfFail)
                         : db.SOAutoAllocationSemaphoreOn(c.actionIfFail);
    // Reached only when the call returned, so a case that should raise fails here. The catch block
    // checks the reverse.
    EXPECT_FALSE(c.raised);
    EXPECT_EQ(answer, c.answer);
  } catch (const Exception& e) {
    EXPECT_TRUE(c.raised);
    EXPECT_EQ(e.Message(), kAllocationText);
  }
  // Checked on both paths: a raised message must not appear as a dialog as well.
  EXPECT_EQ(dialogs.texts, c.shown ? std::vector<String>{kAllocationText} : std::vector<String>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoAllocationHeldElsewhere,
    ::testing::Values(AllocationCase{"OnShows", false, 1, false, true, false},
                      AllocationCase{"OnRaises", false, 2, false, false, true},
                      AllocationCase{"InProcessAnswers", true, 0, true, false, false},
                      AllocationCase{"InProcessShows", true, 1, true, true, false},
                      AllocationCase{"InProcessRaises", true, 2, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The release takes no bookmark: the database object remembers its own allocation lock, and a
// second release finds nothing to do. While db holds the lock, action 2 makes the other client
// raise; after the release that client can take it.
TEST_F(NamedLocks, AutoAllocationIsReleasedForTheNextClient) {
  std::unique_ptr<TvqDefaultDatabase> other = SecondClient();
  EXPECT_TRUE(db.SOAutoAllocationSemaphoreOn(2));
  EXPECT_THROW(other->SOAutoAllocationSemaphoreOn(2), Exception);
  db.SOAutoAllocationSemaphoreOnOff();
  db.SOAutoAllocationSemaphoreOnOff();  // released already: nothing
  EXPECT_FALSE(other->SOAutoAllocationSemaphoreInProcess(2));
  EXPECT_TRUE(other->SOAutoAllocationSemaphoreOn(2));
  EXPECT_EQ(db.SOAutoAllocationSemaphoreFailMessage(2, u"anna"), u"");
}

// Series 1 has no row in the plan, so the lock first creates it with its key and comment. The
// shared series table is then read in place, without a search, to see which row was made.
TEST_F(NamedLocks, ASeriesLockMakesItsRowAndHoldsIt) {
  TvqTableBookmark lock = 0;
  db.LockGeNumbersRecord(true, 1, lock);
  EXPECT_NE(lock, 0u);
  TvqTable& series = tables::GeNumbersTable(db);
  EXPECT_EQ(series.vqFieldByName(u"Key")->GetAsString(), u"SO-INVOICENUMBER");
  EXPECT_EQ(series.vqFieldByName(u"Comment")->GetAsString(), u"Current Sales Orders Invoicenumber");
  EXPECT_TRUE(SecondClient()->isRecordLocked(1, false));
  db.UnLockGeNumbersRecord(lock);
  EXPECT_FALSE(db.isRecordLocked(1, false));
  EXPECT_FALSE(db.isRecordLocked(2, true));  // no row
}

TEST_F(NamedLocks, ASeriesLockWithoutWaitingNamesTheHolder) {
  test::HeldResource holder = HoldSeriesRow(u"AR-GIRONUMBER");
  // Starts at 99 to show that a failed series lock sets the bookmark to 0. This differs from
  // DbSemaphoreOn, which leaves the caller's value alone.
  TvqTableBookmark lock = 99;
  try {
    db.LockGeNumbersRecord(false, kGiroSeries, lock);
    ADD_FAILURE() << "locked";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().starts_with(kLockedText)) << ToUtf8(e.Message());
    EXPECT_NE(e.Message().find(u"Record Lock,"), String::npos) << ToUtf8(e.Message());
  }
  EXPECT_EQ(lock, 0u);
  // With true as the second argument a lock held elsewhere is raised; with false, as in the test
  // above, it is only answered.
  EXPECT_THROW(db.isRecordLocked(kGiroSeries, true), Exception);
}

// existing chooses between the id of the giro row and an id that no row has; held lets another
// process lock the giro row; raise is passed on to the check.
struct RecordCheckCase {
  const char* name;
  bool existing, held, raise;
  bool answer;
  bool raisesNotFound;
};

class RecordCheckByClass : public NamedLocks,
                           public ::testing::WithParamInterface<RecordCheckCase> {};

TEST_P(RecordCheckByClass, FindsTheRecordByIdBeforeProbingIt) {
  const RecordCheckCase& c = GetParam();
  TvqTable& series = tables::GeNumbersTable(db);
  series.SetIndexNumber(1);
  ASSERT_TRUE(series.Findkey({Variant::Str(u"AR-GIRONUMBER")}));
  // The plan holds a single series row, and 999 is used as the id of a row that does not exist.
  const int32_t recordId = c.existing ? series.RecordId()->GetAsInteger() : 999;
  // Filled only for held cases, and declared outside the if so that the lock lasts until the check
  // is done. In the case MissingAnswersFalse the giro row is locked while 999 is asked for, so a
  // lock on another row must not count.
  std::optional<test::HeldResource> holder;
  if (c.held) holder.emplace(HoldSeriesRow(u"AR-GIRONUMBER"));
  // Gives the check a new table object of the class, separate from the series table positioned
  // above.
  const TableClassFactory geNumbers = [] { return static_cast<TvqTable*>(new TTableGeNumbers()); };
  try {
    EXPECT_EQ(db.isRecordLocked(geNumbers, recordId, c.raise), c.answer);
    EXPECT_FALSE(c.raisesNotFound);
  } catch (const Exception& e) {
    ASSERT_TRUE(c.raisesNotFound) << ToUtf8(e.Message());
    const String display = db.Factory(geNumbers)->DisplayName();
    EXPECT_EQ(e.Message(), u"Færsla með auðkenni 999 finnst ekki í " + display);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordCheckByClass,
    ::testing::Values(RecordCheckCase{"Free", true, false, true, false, false},
                      RecordCheckCase{"HeldElsewhere", true, true, false, true, false},
                      RecordCheckCase{"MissingRaises", false, false, true, false, true},
                      RecordCheckCase{"MissingAnswersFalse", false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brennic
