// A rollback that undoes a table's insert also takes the insert out of the table's known count, and
// only an insert that was counted.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"

namespace brennic {
namespace table_rollback_count_test {
namespace {

class TableRollbackCount : public test::TableTest {
 protected:
  TableRollbackCount() {
    CreateSample(3);
    db.SetCompany(u"C01");
    table = NewTable();
    // The insert stays in progress when its post fails, as the rollback then finds it.
    table->CancelOnPostExceptions = false;
    table->Open();
  }
  int StoredCount() {
    auto reader = NewTable();
    reader->Open();
    return reader->GetRealRecordCount();
  }
  // An insert whose write lands and whose post then fails, so that the table is still inserting
  // when the transaction is rolled back.
  void InsertThatFailsAfterItsWrite() {
    table->AfterPostDelete = [](TvqTable&) { throw Exception(u"after the write"); };
    table->Insert();
    table->vqFieldByName(u"RecordId")->SetAsInteger(9);
    EXPECT_THROW(table->Post(), Exception);
    table->AfterPostDelete = nullptr;
  }
  std::unique_ptr<TvqTable> table;
};

TEST_F(TableRollbackCount, TheKnownCountAgreesWithTheFileAfterTheRollback) {
  ASSERT_EQ(table->GetRecordCount(), 3);
  db.StartTransaction();
  InsertThatFailsAfterItsWrite();
  ASSERT_EQ(table->State(), dsInsert);
  ASSERT_EQ(table->GetRecordCount(), 4);
  db.Rollback();
  EXPECT_EQ(StoredCount(), 3);
  EXPECT_EQ(table->GetRecordCount(), 3);
}

// An insert that never wrote (a duplicate key, or one begun and not yet posted) has nothing in the
// count for the rollback to take out.
TEST_F(TableRollbackCount, AnInsertThatNeverWroteLeavesTheCount) {
  const struct {
    const char* what;
    std::function<void()> insert;
  } cases[] = {
      {"a duplicate key",
       [&] {
         table->Insert();
         table->vqFieldByName(u"RecordId")->SetAsInteger(2);
         EXPECT_THROW(table->Post(), Exception);
       }},
      {"not yet posted", [&] { table->Insert(); }},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(table->GetRecordCount(), 3) << c.what;
    db.StartTransaction();
    c.insert();
    ASSERT_EQ(table->State(), dsInsert) << c.what;
    db.Rollback();
    EXPECT_EQ(table->GetRecordCount(), 3) << c.what;
    table->Cancel();
  }
}

TEST_F(TableRollbackCount, AnUnknownCountStaysUnknown) {
  table->ResetRecordCount();
  db.StartTransaction();
  InsertThatFailsAfterItsWrite();
  db.Rollback();
  table->Cancel();
  EXPECT_EQ(table->GetRecordCount(), 3);
}

}  // namespace
}  // namespace table_rollback_count_test
}  // namespace brennic
