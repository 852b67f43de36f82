// Nested transactions against the real record manager: what a rollback undoes is gone from the
// file, what a commit ends is kept.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/engine_file.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

class EngineTransactions : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CreateKeyedFile(dir.File(u"GLTRANS.DAT"));
    database.SetCompany(u"ACME");
    TTableClientID id;
    AcquireClientId(id);
    database.SetClientID(id);
  }
  void TearDown() override {
    TTableClientID id = database.ClientID();
    StopEngine(id);
  }
  test::TempDir dir;
  TvqDatabase database;
};

TEST_F(EngineTransactions, RollbackRemovesWhatTheTransactionWrote) {
  test::OpenEngineFile file(dir.File(u"GLTRANS.DAT"), database.ClientID());
  ASSERT_EQ(file.status(), 0);
  database.StartTransaction();
  database.StartTransaction();
  ASSERT_EQ(file.Insert(1), 0);
  database.Commit();  // nested: the record stays in the open engine transaction
  EXPECT_EQ(file.Find(1), 0);
  database.Rollback();
  EXPECT_EQ(file.Find(1), engine::kStatusKeyNotFound);
  EXPECT_FALSE(database.TransactionActive());
}

TEST_F(EngineTransactions, CommitKeepsWhatTheTransactionWrote) {
  test::OpenEngineFile file(dir.File(u"GLTRANS.DAT"), database.ClientID());
  database.StartTransaction();
  ASSERT_EQ(file.Insert(2), 0);
  database.Commit();
  EXPECT_EQ(file.Find(2), 0);
}

}  // namespace
}  // namespace brennic
