// One company database per thread and the default one: which object becomes the default, what
// ThreadDatabase answers on the main thread and on workers, and what closing and freeing leave.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"
#include "companydb/logg_database.h"
#include "companydb/thread_databases.h"
#include "db/record_manager_calls.h"
#include "foundation/process_identity.h"

namespace brennic {
namespace {

class Registry : public ::testing::Test {
 protected:
  void TearDown() override {
    ShutdownDatabaseRegistry();
    ShutdownDatabaseLayer();
  }
  test::CompanyFixture company;
};

// Runs body on a thread of its own and waits for it.
template <class Body>
void OnWorker(Body body) {
  std::thread worker(body);
  worker.join();
}

TEST_F(Registry, TheFirstDatabaseOfTheMainThreadBecomesTheDefault) {
  TvqDefaultDatabase first;
  TvqDefaultDatabase second;
  EXPECT_TRUE(first.IsDefault());
  EXPECT_FALSE(second.IsDefault());
  EXPECT_EQ(DefaultDatabaseOrNull(), &first);
  EXPECT_EQ(&ThreadDatabase(), &first);
}

TEST_F(Registry, ADatabaseMadeOnAWorkerBecomesTheDefaultOnlyWhenItConnects) {
  OnWorker([&] {
    TvqDefaultDatabase worker;
    EXPECT_FALSE(worker.IsDefault());
    EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
    company.Connect(worker);
    EXPECT_TRUE(worker.IsDefault());
    EXPECT_EQ(&ThreadDatabase(), &worker);
  });
  // It freed itself with its entry: the main thread gets a new one.
  EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
}

TEST_F(Registry, TheFirstThreadDatabaseOfTheMainThreadIsANewUnconnectedDefault) {
  test::LogSpy log;
  TvqDefaultDatabase& database = ThreadDatabase();
  EXPECT_TRUE(database.IsDefault());
  EXPECT_FALSE(database.Connected());
  EXPECT_TRUE(IsDefaultClientId(database.ClientID()));
  EXPECT_EQ(&ThreadDatabase(), &database);
  const String created = u"Main thread database Create, ThreadId = " +
                         FromUtf8(std::to_string(CurrentThreadId())) + u", Company = , UserId = ";
  EXPECT_EQ(log.Lines(u"Main thread database Create"), std::vector<String>{created});
}

TEST_F(Registry, AWorkerGetsADatabaseLoggedOnToTheDefaultsCompany) {
  TvqDefaultDatabase main;
  company.Connect(main);
  main.UserLanguage = u"is";
  test::LogSpy log;
  TvqDefaultDatabase* first = nullptr;
  OnWorker([&] {
    TvqDefaultDatabase& worker = ThreadDatabase();
    first = &worker;
    EXPECT_NE(&worker, &main);
    EXPECT_TRUE(worker.Connected());
    EXPECT_EQ(worker.Company(), u"ALFA");
    EXPECT_EQ(worker.UserId, u"Admin");
    EXPECT_EQ(worker.UserLanguage, u"is");
    EXPECT_FALSE(worker.IsDefault());
    EXPECT_EQ(&ThreadDatabase(), &worker);
  });
  EXPECT_EQ(log.Lines(u"New Async database Create").size(), 1u);
  EXPECT_EQ(log.Lines(u"Database LogOn, Company = ALFA, UserId = Admin").size(), 1u);
  EXPECT_EQ(&ThreadDatabase(), &main);
  EXPECT_NE(first, nullptr);
}

TEST_F(Registry, AWorkerWithoutADefaultGetsAnEmptyDatabaseAndAWarning) {
  test::LogSpy log;
  OnWorker([&] {
    TvqDefaultDatabase& worker = ThreadDatabase();
    EXPECT_FALSE(worker.Connected());
    EXPECT_EQ(worker.Company(), u"");
  });
  EXPECT_EQ(log.Lines(u"warning: Async thread database Create and main database not found").size(),
            1u);
  EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
}

TEST_F(Registry, ClosingTheMainEntryWithoutFreeingLeavesTheDatabaseButNotTheDefault) {
  TvqDefaultDatabase& first = ThreadDatabase();
  CloseThreadDatabase(CurrentThreadId(), false);
  EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
  TvqDefaultDatabase& second = ThreadDatabase();
  EXPECT_NE(&second, &first);
  EXPECT_TRUE(second.IsDefault());
  delete &first;  // it was taken out of the registry, so it is ours
  EXPECT_EQ(&ThreadDatabase(), &second);
}

TEST_F(Registry, AFreedDatabaseLeavesNoEntryBehind) {
  // A worker registers a database that the main thread frees directly, as a caller may.
  auto* database = new TvqDefaultDatabase();
  std::promise<void> registered, freed;
  std::promise<TvqDefaultDatabase*> answered;
  std::thread worker([&] {
    RegisterThreadDatabase(database);
    registered.set_value();
    freed.get_future().wait();
    answered.set_value(&ThreadDatabase());
  });
  registered.get_future().wait();
  delete database;
  freed.set_value();
  TvqDefaultDatabase* afterwards = answered.get_future().get();
  worker.join();
  EXPECT_NE(afterwards, nullptr);
  EXPECT_FALSE(afterwards->Connected());  // a new object, not the freed one (ASan would tell)
}

TEST_F(Registry, ShutdownFreesEveryDatabaseAndTheEventLog) {
  ThreadDatabase();
  OnWorker([] { ThreadDatabase(); });
  LoggDatabase();
  ShutdownDatabaseRegistry();
  EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
  EXPECT_EQ(LoggDatabaseOrNull(), nullptr);
}

TEST_F(Registry, TheDefaultPointsTheEventLogAtItsCompany) {
  TvqDefaultDatabase main;
  company.Connect(main);
  TvqLoggDatabase* logg = LoggDatabaseOrNull();
  ASSERT_NE(logg, nullptr);
  EXPECT_TRUE(logg->Connected());
  EXPECT_EQ(logg->Company(), u"ALFA");
  EXPECT_EQ(logg->Directory(), main.Directory());
  EXPECT_EQ(logg->DatabaseName(), u"Database_Logger");
  EXPECT_FALSE(logg->IsDefault());
}

}  // namespace
}  // namespace brennic
