// The project postings to the general ledger: a posted posting is kept; another goes with its
// batch rows and lines, and only those of its own.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "support/row_insert.h"
#include "tables/pj/job_posting_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class ProjectPostings : public PlannedTablesTest {
 protected:
  ProjectPostings()
      : PlannedTablesTest({u"PJGJHEAD", u"PJGJLINE", u"PJBATCH", u"GECTRLN", u"GECTRLS"}) {}

  // Writes a head with one line and one batch row that point at it through HeadId, and returns the
  // head's RecordId. Two calls therefore leave two rows in each of the three files.
  int32_t Posting(bool posted) {
    auto heads = Open<TTablePjGJournalHead>();
    const int32_t id = InsertRowInto(*heads, {{u"Posted", Variant::Boolean(posted)}});
    auto lines = Open<TTablePjGJournalLine>();
    InsertRowInto(*lines, {{u"HeadId", Variant::Integer(id)}, {u"SequenceNumber", Variant::Integer(1)},
                           {u"PjTransRecId", Variant::Integer(7)}});
    InsertRowInto(*Open<TTablePJBatch>(), {{u"HeadId", Variant::Integer(id)}});
    return id;
  }

  template <class T>
  int Rows() {
    // Counts through a table of its own, so the position of the caller's table is not disturbed.
    auto table = Open<T>();
    int rows = 0;
    for (table->First(); !table->Eof(); table->Next()) ++rows;
    return rows;
  }
};

TEST_F(ProjectPostings, APostedPostingIsKeptAndAnotherGoesWithItsRows) {
  const int32_t posted = Posting(true);
  const int32_t open = Posting(false);
  auto heads = Open<TTablePjGJournalHead>();
  EXPECT_EQ(heads->TableName(), u"PJGJHEAD.DAT");
  EXPECT_EQ(Open<TTablePjGJournalLine>()->TableName(), u"PJGJLine.DAT");
  String error;
  ASSERT_TRUE(heads->Locate(u"RecordId", {Variant::Integer(posted)}));
  // A refusal returns false and puts its reason in the argument, here that the posting is already
  // posted. The head must be located first, since the answer concerns the current row.
  EXPECT_FALSE(heads->CanDelete(error));
  EXPECT_EQ(error, u"Þessi verkbókun er uppfærð.");
  ASSERT_TRUE(heads->Locate(u"RecordId", {Variant::Integer(open)}));
  EXPECT_TRUE(heads->CanDelete(error));
  heads->Delete();
  EXPECT_EQ(Rows<TTablePjGJournalHead>(), 1);
  EXPECT_EQ(Rows<TTablePjGJournalLine>(), 1);
  auto batch = Open<TTablePJBatch>();
  batch->First();
  EXPECT_EQ(Rows<TTablePJBatch>(), 1);
  // The count alone would not tell whose row is left. The HeadId shows that the batch row of the
  // posted posting survived.
  EXPECT_EQ(batch->vqFieldByName(u"HeadId")->GetAsInteger(), posted);
}

}  // namespace
}  // namespace brennic::test
