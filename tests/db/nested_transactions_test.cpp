/*
 * Drives start, commit and rollback of nested transactions on two databases and compares the calls
 * that reach a fake engine. Every start adds an entry to one stack shared by the databases, and
 * commit or rollback takes away an entry of the calling database. The engine is normally called
 * only for a database's outermost level. The stack outlives a single test, so it is freed after
 * each one.
 */
#include "db/nested_transactions.h"

#include <gtest/gtest.h>

#include "db/captured_errors.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/fake_engine.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/trace.h"

namespace brennic {
namespace {

using namespace engine;
using Ops = std::vector<uint16_t>;

// Two databases of one company under their own sessions, over a fake engine.
class NestedTransactions : public ::testing::Test {
 protected:
  // Both databases get the same company but a client ID each, so only the client ID can tell their
  // stack entries apart.
  void SetUp() override {
    for (TvqDatabase* db : {&first, &second}) {
      db->SetCompany(u"ACME");
      TTableClientID id;
      AcquireClientId(id);
      db->SetClientID(id);
    }
  }
  void TearDown() override { FreeTransactionStack(); }

  // The prefix marks errors of the class EvqDatabaseError, so a comparison with the whole text
  // also checks which class was raised. A commit without a transaction is expected without the
  // prefix.
  String ErrorOf(void (TvqDatabase::*call)(), TvqDatabase& db) {
    try {
      (db.*call)();
    } catch (const EvqDatabaseError& e) {
      return u"EvqDatabaseError: " + e.Message();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(nothing raised)";
  }

  test::FakeEngine fake;
  TvqDatabase first, second;
};

// The call that closes the outermost level decides what the engine does. In ssrc the inner
// rollback sends nothing and the last commit ends the transaction, so the rollback has not undone
// any work in the engine; ssrr aborts it.
TEST_F(NestedTransactions, OnlyTheOutermostLevelReachesTheEngine) {
  struct Case {
    const char* script;  // s start, c commit, r rollback
    Ops engine;
  } cases[] = {
      {"sscc", {kOpBeginConcurrentTransaction, kOpEndTransaction}},
      {"ssrc", {kOpBeginConcurrentTransaction, kOpEndTransaction}},
      {"ssrr", {kOpBeginConcurrentTransaction, kOpAbortTransaction}},
      {"sc", {kOpBeginConcurrentTransaction, kOpEndTransaction}},
  };
  for (const Case& c : cases) {
    fake.Clear();
    for (const char* p = c.script; *p; ++p) {
      if (*p == 's') first.StartTransaction();
      if (*p == 'c') first.Commit();
      if (*p == 'r') first.Rollback();
      // The last step is left out, since the transaction is over after it.
      if (p[1]) {
        EXPECT_TRUE(first.TransactionActive()) << c.script;
      }
    }
    EXPECT_EQ(fake.Operations(), c.engine) << c.script;
    EXPECT_FALSE(first.TransactionActive()) << c.script;
    EXPECT_TRUE(NoTransactionActive()) << c.script;
  }
}

TEST_F(NestedTransactions, EngineCallsUseTheDatabasesSessionAndFixedBuffers) {
  first.StartNoWaitTransaction();
  first.Rollback();
  ASSERT_EQ(fake.Calls().size(), 2u);
  EXPECT_EQ(fake.Calls()[0].operation, kOpBeginNoWaitTransaction);
  for (const auto& call : fake.Calls()) {
    // The ID is taken as exactly two bytes, so a zero byte among them would not shorten it.
    EXPECT_EQ(call.agent, std::string(first.ClientID().ServiceAgentID, 2));
    EXPECT_EQ(call.dataLength, 4u);
    EXPECT_EQ(call.keyNumber, 0);
    EXPECT_EQ(call.keyText, "");
  }
}

// The stack holds first, second, first. The commit of second has to find its entry below the top
// one and ends its own engine transaction. The next commit of first closes an inner level and
// leaves the count at 1; the one after it closes the outer level and makes it 2.
TEST_F(NestedTransactions, DatabasesOfOneCompanyNestIndependently) {
  first.StartTransaction();
  second.StartTransaction();
  first.StartTransaction();
  EXPECT_EQ(fake.Count(kOpBeginConcurrentTransaction), 2);
  second.Commit();
  // The top entry of the stack belongs to first; second has none left.
  EXPECT_FALSE(second.TransactionActive());
  EXPECT_TRUE(first.TransactionActive());
  first.Commit();
  EXPECT_EQ(fake.Count(kOpEndTransaction), 1);
  first.Commit();
  EXPECT_EQ(fake.Count(kOpEndTransaction), 2);
  EXPECT_EQ(DescribeTransactionStack(), u"[Stack empty]");
}

TEST_F(NestedTransactions, TransactionActiveSeesEntriesBelowAnotherDatabases) {
  first.StartTransaction();
  first.StartTransaction();
  second.StartTransaction();
  EXPECT_TRUE(first.TransactionActive());
  const String text = DescribeTransactionStack();
  const String a =
      String(u"[ClientID = ") + FromAnsi(std::to_string(first.ClientID().ClientIdentifier));
  // Eighteen characters cover the size line, the line break and the bracket that opens the first
  // entry.
  EXPECT_EQ(text.substr(0, 18), u"[Stack size = 3]\n[");
  EXPECT_NE(text.find(u"CompanyID = ACME]"), String::npos);
  EXPECT_NE(text.find(a), String::npos);
}

TEST_F(NestedTransactions, CommitAndRollbackWithoutATransactionFail) {
  test::CapturedErrors trace;
  const String commitError = ErrorOf(&TvqDatabase::Commit, first);
  const String expected = u"Transaction Commit error. No transaction active. ClientID = " +
                          FromAnsi(std::to_string(first.ClientID().ClientIdentifier)) +
                          u", Company = ACME";
  EXPECT_EQ(commitError, expected);
  // The caller is told: a warning of the trace, no failure of the run.
  EXPECT_TRUE(trace.errors.empty());
  ASSERT_EQ(trace.warnings.size(), 1u);
  EXPECT_EQ(trace.warnings[0], expected + u"\n[Stack empty]");

  // Called from an error handler, the rollback error carries the handled error first.
  String rollbackError;
  try {
    // Thrown only so that Rollback runs while an exception is being handled.
    throw Exception(u"Villa");
  } catch (...) {
    rollbackError = ErrorOf(&TvqDatabase::Rollback, first);
  }
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(rollbackError.rfind(u"Villa\nTransaction Rollback error. No transaction active.", 0),
            0u);
  EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(NestedTransactions, FailedEngineCallsKeepTheStackBalanced) {
  int16_t failing = 0;
  uint16_t failingOp = 0;
  // The lambda refers to both variables, so the lines below can change which operation fails
  // without installing a new answer.
  fake.answer = [&](const test::EngineCall& c, uint8_t*, uint32_t*) {
    return c.operation == failingOp ? failing : int16_t{0};
  };
  failingOp = kOpBeginConcurrentTransaction;
  failing = 37;
  try {
    first.StartTransaction();
    ADD_FAILURE();
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 37);
    EXPECT_NE(e.Message().find(u"\nError Starting transaction (37)."), String::npos);
  }
  EXPECT_TRUE(NoTransactionActive());

  failingOp = kOpAbortTransaction;
  first.StartTransaction();
  EXPECT_NE(ErrorOf(&TvqDatabase::Rollback, first).find(u"\nError in rollback (37)."),
            String::npos);
  // The entry is gone although the engine refused the abort. A failed start must not leave one
  // behind either, or later starts would count as nested and never reach the engine.
  EXPECT_TRUE(NoTransactionActive());
}

// After the refused end an abort follows, and the caller still gets the commit's own status 80.
TEST_F(NestedTransactions, AFailedCommitLeavesNoEngineTransactionOpen) {
  fake.answer = [](const test::EngineCall& c, uint8_t*, uint32_t*) {
    return static_cast<int16_t>(c.operation == kOpEndTransaction ? 80 : 0);
  };
  first.StartTransaction();
  String error;
  try {
    first.Commit();
  } catch (const EvqDatabaseError& e) {
    error = e.Message();
    EXPECT_EQ(e.ErrorNumber(), 80);
  }
  EXPECT_NE(error.find(u"\nError Commiting (80)."), String::npos);
  EXPECT_EQ(fake.Operations(),
            (Ops{kOpBeginConcurrentTransaction, kOpEndTransaction, kOpAbortTransaction}));
  EXPECT_FALSE(first.TransactionActive());
}

TEST_F(NestedTransactions, ForcedCommitEndsTheEngineTransaction) {
  first.StartTransaction();
  first.StartTransaction();
  // With this set, the commit of the inner level goes to the engine. Only one entry is removed, so
  // one remains on the stack although the engine transaction has ended.
  first.SetForceCommit(true);
  first.Commit();
  first.SetForceCommit(false);
  EXPECT_EQ(fake.Operations(), (Ops{kOpBeginConcurrentTransaction, kOpEndTransaction}));
  EXPECT_EQ(TransactionStackSize(), 1);
}

}  // namespace
}  // namespace brennic
