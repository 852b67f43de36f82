// The connection lifecycle: sessions, reopening the bound tables, and what a close with an
// unfinished transaction or writes that cannot commit leaves behind.
#include <gtest/gtest.h>

#include "db/captured_errors.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/engine_file.h"
#include "db/error_number_of.h"
#include "db/fake_data_set.h"
#include "db/fake_engine.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::ErrorNumberOf;
using test::FakeDataSet;

// Takes exactly two characters, so the field needs no terminating zero.
std::string Agent(const TTableClientID& id) { return std::string(id.ServiceAgentID, 2); }

TEST(DatabaseConnection, SettersRefuseWhileConnectedAndKeepTheOldValue) {
  test::FakeEngine engine;
  TvqDatabase db;
  db.SetDirectory(u"/data/");
  db.SetConnected(true);
  // ErrorNumberOf gives the number of the error thrown, or 0 when the call succeeds, as for the
  // first company below.
  EXPECT_EQ(ErrorNumberOf([&] { db.SetDirectory(u"/other"); }), kErrDBDir);
  EXPECT_EQ(db.Directory(), u"/data/");
  EXPECT_EQ(ErrorNumberOf([&] { db.SetTableDefPath(u"/defs"); }), kErrDBDef);
  EXPECT_EQ(ErrorNumberOf([&] { db.SetCountryDependentCode(u"IS"); }), kErrDBComp);
  EXPECT_EQ(ErrorNumberOf([&] { db.SetClientID(GlobalClientId()); }), kErrClientId);
  // A company may be given once to a database connected without one.
  EXPECT_EQ(ErrorNumberOf([&] { db.SetCompany(u"0001"); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { db.SetCompany(u"0002"); }), kErrDBComp);
  EXPECT_EQ(db.Company(), u"0001");
  db.SetEmptyDirectory(u"/empty");  // always allowed
  EXPECT_EQ(db.EmptyDirectory(), u"/empty/");
}

TEST(DatabaseConnection, TableDefPathCountsOnlyADelimiterAsItsEnd) {
  TvqDatabase db;
  // A colon is not a delimiter, so "D:" gains a slash; a trailing backslash is one and stays. An
  // empty path stays empty rather than turning into "/", which would name the root.
  db.SetTableDefPath(u"D:");
  EXPECT_EQ(db.TableDefPath(), u"D:/");
  db.SetTableDefPath(u"C:\\defs\\");
  EXPECT_EQ(db.TableDefPath(), u"C:\\defs\\");
  db.SetTableDefPath(u"");
  EXPECT_EQ(db.TableDefPath(), u"");
}

TEST(DatabaseConnection, ReconnectingReopensTheTablesUnderANewSession) {
  test::FakeEngine engine;
  TvqDatabase db;
  db.SetCompany(u"0001");
  auto* table = new FakeDataSet(&db, u"COMPANY");
  db.SetConnected(true);
  const TTableClientID first = db.ClientID();
  EXPECT_TRUE(table->active);
  // Connecting while connected is a full cycle, not a no-op: the table is closed once and opened a
  // second time.
  db.SetConnected(true);
  EXPECT_EQ(table->closes, 1);
  EXPECT_EQ(table->opens, 2);
  EXPECT_TRUE(table->active);
  EXPECT_EQ(engine.Count(engine::kOpStop), 1);    // the first session ended
  EXPECT_EQ(Agent(db.ClientID()), Agent(first));  // its id went back to the pool and came again
  db.SetConnected(false);
  EXPECT_FALSE(table->active);
  // Disconnecting clears the session's identifier, so the ended session is not left in the
  // database.
  EXPECT_EQ(db.ClientID().ClientIdentifier, 0);
}

TEST(DatabaseConnection, CompanyTablesWaitForACompany) {
  test::FakeEngine engine;
  TvqDatabase db;
  auto* company = new FakeDataSet(&db, u"COMPANY");
  auto* system = new FakeDataSet(&db, u"SYSTEM");
  // The connect succeeds without a company; the company table is just left closed, while the
  // system table opens.
  db.SetConnected(true);
  EXPECT_FALSE(company->active);
  EXPECT_TRUE(system->active);
}

TEST(DatabaseConnection, ATableWhoseFileVanishedIsDroppedWhenItWasHandedOut) {
  test::FakeEngine engine;
  // Both statuses count as a vanished file and must lead to the same result.
  for (int32_t status : {engine::kStatusFileNotFound, engine::kStatusDirectoryError}) {
    TvqDatabase db;
    db.SetCompany(u"0001");
    db.SetConnected(true);
    FakeDataSet* handedOut = nullptr;
    // OpenTable creates the object and ties it to this variable, which makes the table handed out.
    // The one made with new below has no such tie.
    db.OpenTable(handedOut);
    ASSERT_NE(handedOut, nullptr);
    FakeDataSet* kept = new FakeDataSet(&db, u"COMPANY");
    db.SetConnected(false);
    // Set while disconnected, so the first open has succeeded and the failure meets the reopening.
    handedOut->failOpenWith = status;
    db.SetConnected(true);
    EXPECT_EQ(handedOut, nullptr) << status;  // freed, and the holder's variable cleared
    EXPECT_EQ(db.DataSetCount(), 1);
    EXPECT_TRUE(kept->active);
  }
}

// Dropping a table takes two conditions: it was handed out, and its file has vanished. Each case
// here meets just one of them, so the error reaches the caller and the table stays in the list.
TEST(DatabaseConnection, OtherOpenFailuresStopTheConnectAndLeaveItConnected) {
  test::FakeEngine engine;
  struct Case {
    bool handedOut;
    int32_t status;
  } cases[] = {{true, engine::kStatusFileInUse}, {false, engine::kStatusFileNotFound}};
  for (const Case& c : cases) {
    TvqDatabase db;
    auto* table = new FakeDataSet(&db, u"SYSTEM");
    // An empty callback is enough to mark the table as handed out, with no variable to clear.
    if (c.handedOut) table->SetLinkToVarible([] {});
    table->failOpenWith = c.status;
    EXPECT_EQ(ErrorNumberOf([&] { db.SetConnected(true); }), c.status);
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(db.DataSetCount(), 1);
  }
}

TEST(DatabaseConnection, OpenTableOpensAClosedTableAndLeavesAnOpenOneAlone) {
  test::FakeEngine engine;
  TvqDatabase db;
  db.SetConnected(true);
  FakeDataSet* table = nullptr;
  db.OpenTable(table);
  // The second call finds the table open and does nothing, so opens stays at 1. After Close the
  // same object is opened again.
  db.OpenTable(table);
  EXPECT_EQ(table->opens, 1);
  table->Close();
  db.OpenTable(table);
  EXPECT_EQ(table->opens, 2);
  // The lookup by class and the lookup by file name lead to the same object; a name without a
  // table gives null.
  EXPECT_EQ(db.TableExistsInDatabase<FakeDataSet>(), table);
  EXPECT_EQ(db.TableExistsInDatabase(u"gltrans.dat"), table);
  EXPECT_EQ(db.TableExistsInDatabase(u"ARCUST.DAT"), nullptr);
  delete table;  // a freed table leaves the list
  EXPECT_EQ(db.DataSetCount(), 0);
}

TEST(DatabaseConnection, CloseDataSetsCanKeepTheSystemTablesOpen) {
  test::FakeEngine engine;
  TvqDatabase db;
  db.SetCompany(u"0001");
  auto* company = new FakeDataSet(&db, u"COMPANY");
  auto* system = new FakeDataSet(&db, u"SYSTEM");
  db.SetConnected(true);
  db.CloseDataSets(true);
  EXPECT_FALSE(company->active);
  EXPECT_TRUE(system->active);
}

TEST(DatabaseConnection, TheDefaultSessionIsNeitherStoppedNorReleased) {
  test::FakeEngine engine;
  // Taken before the database exists, so the check compares against the pool as it was instead of
  // a fixed number.
  const int pool = SessionPoolSize();
  {
    TvqDatabase db;
    db.SetClientID(GlobalClientId());
    db.SetConnected(true);
    EXPECT_TRUE(IsDefaultClientId(db.ClientID()));
    db.SetConnected(false);
    // Unlike a session of its own, the default id stays in the database after the disconnect.
    EXPECT_TRUE(IsDefaultClientId(db.ClientID()));
  }
  // The inner block has ended by now, so these checks cover the destructor as well as the
  // disconnect.
  EXPECT_EQ(engine.Count(engine::kOpStop), 0);
  EXPECT_EQ(SessionPoolSize(), pool);
}

TEST(DatabaseConnection, TwoDatabasesOfOneCompanyWorkUnderTheirOwnSessions) {
  test::TempDir dir;
  test::CreateKeyedFile(dir.File(u"GLTRANS.DAT"));
  TvqDatabase first, second;
  for (TvqDatabase* db : {&first, &second}) {
    db->SetDirectory(dir.Path());
    db->SetCompany(u"0001");
    db->SetConnected(true);
  }
  // The agent ids must differ, or the engine could not tell the two sessions apart and the
  // isolation below would prove nothing.
  EXPECT_NE(Agent(first.ClientID()), Agent(second.ClientID()));
  test::OpenEngineFile mine(dir.File(u"GLTRANS.DAT"), first.ClientID());
  test::OpenEngineFile theirs(dir.File(u"GLTRANS.DAT"), second.ClientID());
  first.StartTransaction();
  ASSERT_EQ(mine.Insert(7), 0);
  EXPECT_EQ(theirs.Find(7), engine::kStatusKeyNotFound);  // not committed yet
  // Transaction state belongs to one database: the block started on the first does not show on the
  // second.
  EXPECT_FALSE(second.TransactionActive());
  first.Commit();
  EXPECT_EQ(theirs.Find(7), 0);
}

TEST(DatabaseConnection, ClosingWithAnOpenTransactionRollsItBackAndSaysSo) {
  test::TempDir dir;
  const String file = dir.File(u"GLTRANS.DAT");
  test::CreateKeyedFile(file);
  TvqDatabase db;
  db.SetCompany(u"0001");
  db.SetConnected(true);
  {
    test::OpenEngineFile open(file, db.ClientID());
    db.StartTransaction();
    // Two levels are open and neither is ended, so the single close below has to unwind both.
    db.StartTransaction();  // an interrupted nested block
    ASSERT_EQ(open.Insert(1), 0);
  }
  try {
    // The message is compared here, so the exception is caught directly instead of through
    // ErrorNumberOf.
    db.SetConnected(false);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Error when closing database - Transaction was active!");
  }
  // The error reports the rollback but does not stop the close: the database ends up disconnected.
  EXPECT_FALSE(db.Connected());
  EXPECT_FALSE(db.TransactionActive());  // no level of it is left on the stack
  // The database's own session has ended, so a separate one looks for record 1 and must not find
  // it.
  TTableClientID reader;
  InitProbeClientId(reader);
  test::OpenEngineFile check(file, reader);
  EXPECT_EQ(check.Find(1), engine::kStatusKeyNotFound);
}

// A database destroyed while its session holds a write that cannot commit (the device fails):
// the destructor cannot throw, so the failed close is a line on the trace at error level.
TEST(DatabaseConnection, ADestructorWhoseCloseFailsSaysSoOnTheTrace) {
  test::TempDir dir;
  test::CreateKeyedFile(dir.File(u"GLTRANS.DAT"));
  // Declared before the database, so the sink outlives it and is in place when the destructor
  // traces, even if an assertion leaves the test early.
  test::CapturedErrors trace;
  // Held by pointer so that the test picks the moment of destruction: while the fault is armed and
  // the file is still open.
  auto db = std::make_unique<TvqDatabase>();
  db->SetDatabaseName(u"Closing");
  db->SetConnected(true);
  {
    test::OpenEngineFile file(dir.File(u"GLTRANS.DAT"), db->ClientID());
    ASSERT_EQ(file.Insert(1), 0);  // waits in the session's bundle
    // Armed after the insert, which must succeed to leave a write waiting; the fault then meets
    // the commit during the close. It is disarmed straight after, so that later file work does not
    // run into it.
    engine::ArmIoFault(engine::IoFault::kIoError, 1, true);
    db.reset();
    engine::ArmIoFault(engine::IoFault::kNone, 0, false);
  }
  ASSERT_EQ(trace.errors.size(), 1u);
  // The line names the database, so a reader of the trace can tell which one failed to close.
  EXPECT_NE(trace.errors[0].find(u"Closing"), String::npos) << ToUtf8(trace.errors[0]);
}

}  // namespace
}  // namespace brennic
