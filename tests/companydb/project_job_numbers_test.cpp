// Two processes inserting jobs at once, each taking the company's next job number: the number is
// read, counted up and stored under the control string's lock, so no number is drawn twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/job_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

constexpr int32_t kNumberJobs = 14;
constexpr int32_t kLastJobNumber = 2;
constexpr int kJobs = 15;

// Each child inserts jobs and writes the numbers they took to its file, one a line.
TEST(JobNumberChild, Run) {
  bool written = false;
  {
    EnsureTableClassesRegistered();
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by JobNumbers only";
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(test::ChildIndex()));
    auto jobs = db.Factory<TTablePJJob>();
    for (int i = 0; i < kJobs; ++i) {
      jobs->Insert();
      out << ToUtf8(jobs->Obj()->Number()->GetAsString()) << "\n";
      jobs->Post();
    }
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  std::_Exit(written ? 0 : 3);
}

TEST(JobNumbers, TwoProcessesInsertingJobsNeverTakeTheSameNumber) {
  test::NumberingCompany company(
      {}, {u"PJJOB", u"PJTRANS", u"PJJBAL", u"PJTAXCOD", u"INTRANS", u"CURHEADS", u"INITEMS",
           u"INCPWH", u"PJJLINE", u"PJPJLINE", u"ARCUST", u"GEMEMO", u"GEDEFREC", u"USERS",
           u"GEEMPL", u"GLSTOFNU", u"PJLCODES"});
  {
    EnsureTableClassesRegistered();
    TvqDefaultDatabase db;
    company.Connect(db);
    db.SetGeCtrlNumber(kNumberJobs, 1);
    db.SetGeCtrlString(kLastJobNumber, u"V0000");
  }
  ShutdownDatabaseRegistry();
  const String out = company.installation.DataFolder() + u"/out";
  ASSERT_TRUE(test::RunChildren(company, 2, "JobNumberChild.Run", {{"CHILD_OUT", ToUtf8(out)}}));
  std::set<std::string> numbers;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(ToUtf8(out) + std::to_string(child));
    for (std::string number; std::getline(in, number);) {
      EXPECT_TRUE(numbers.insert(number).second) << number << " taken twice";
    }
  }
  EXPECT_EQ(numbers.size(), 2u * kJobs);
  EXPECT_EQ(*numbers.rbegin(), "V0030");
}

}  // namespace
}  // namespace brennic
