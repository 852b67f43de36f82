// A job's latest project transaction as the job list shows it, read from the company's own
// transaction table, which the look-up gives back whole to the other readers.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/pj/job_table.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace project_job_last_transaction {
namespace {

using JobLastTransaction = ProjectTablesTest;

TEST_F(JobLastTransaction, AJobShowsTheDateOfItsOwnLastTransaction) {
  for (const char16_t* number : {u"J1", u"J2", u"J3"}) {
    AddRow(u"PJJOB", {{u"Number", Variant::Str(number)}});
  }
  for (const auto& [job, day] : {std::pair{u"J1", 4}, std::pair{u"J1", 9}, std::pair{u"J2", 20}}) {
    AddRow(u"PJTRANS", {{u"JobNumber", Variant::Str(job)},
                        {u"JournalDate", Variant::UInt32(PackDateRec(2024, 3, day))}});
  }
  auto jobs = Open<TTablePJJob>();
  jobs->Close();
  jobs->vqFieldByName(u"LastTransaction", true)->SetActive(true);
  jobs->Open();
  jobs->SetIndexNumber(1);
  const struct {
    const char16_t* job;
    uint32_t last;
  } cases[] = {{u"J1", PackDateRec(2024, 3, 9)}, {u"J2", PackDateRec(2024, 3, 20)}, {u"J3", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.job));
    ASSERT_TRUE(jobs->Findkey({Variant::Str(c.job)}));
    EXPECT_EQ(jobs->vqFieldByName(u"LastTransaction", true)->GetAsDate(), c.last);
    // Every transaction is there again for the next reader of the company's table.
    TvqTable& transactions = tables::PjTransTable(*database);
    int rows = 0;
    for (transactions.First(); !transactions.Eof(); transactions.Next()) ++rows;
    EXPECT_EQ(rows, 3);
  }
}

}  // namespace
}  // namespace project_job_last_transaction
}  // namespace brennic::test
