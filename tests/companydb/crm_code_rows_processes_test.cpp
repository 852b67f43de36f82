// Two processes that open one empty CRM code table at once leave one set of its system rows, the
// first of them record id 1.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "tables/ge/activity_tables.h"

namespace brennic {
namespace {

TEST(CrmCodeRowsChild, Open) {
  bool filled = false;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    // Both open at the same moment, so that each finds the table empty.
    const auto start = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(std::stoll(std::getenv("CHILD_START_MS"))));
    std::this_thread::sleep_until(start);
    auto types = db.Factory<TTableGeActivityType>();
    filled = !types->IsEmpty();
  }
  ShutdownDatabaseRegistry();
  std::_Exit(filled ? 0 : 3);
}

TEST(CrmCodeRows, TwoProcessesOpeningOneEmptyTableLeaveOneSetOfRows) {
  test::NumberingCompany company({}, {u"GEATYPE"});
  const auto start = std::chrono::system_clock::now() + std::chrono::seconds(2);
  const std::string startMs = std::to_string(
      std::chrono::duration_cast<std::chrono::milliseconds>(start.time_since_epoch()).count());
  ASSERT_TRUE(test::RunChildren(company, 2, "CrmCodeRowsChild.Open",
                                {{"CHILD_START_MS", startMs}}));
  std::vector<String> numbers;
  {
    TvqDefaultDatabase db;
    company.Connect(db);
    auto types = db.Factory<TTableGeActivityType>();
    types->SetIndexNumber(0);
    for (types->First(); !types->Eof(); types->Next()) {
      numbers.push_back(types->vqFieldByName(u"Number")->GetAsString());
      if (numbers.size() == 1) {
        EXPECT_EQ(types->vqFieldByName(u"RecordId")->GetAsInteger(), 1);
      }
    }
  }
  ShutdownDatabaseRegistry();
  ASSERT_EQ(numbers.size(), 10u);
  EXPECT_EQ(numbers.front(), u"0001");
  EXPECT_EQ(numbers.back(), u"0010");
}

}  // namespace
}  // namespace brennic
