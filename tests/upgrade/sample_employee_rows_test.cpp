// FORN's first approver is stamped in on the time clock (tools/sample/step_rows_ledger.cpp): on
// the upgraded files the employee register refuses its delete and names the stamp, while the
// second approver has nothing that holds it.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/employee_table.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The sample keeps employee numbers right-aligned in twelve places.
String Stored(const String& number) { return String(12 - number.size(), u' ') + number; }

TEST(SampleEmployeeRows, AStampedEmployeeIsNotDeletedAndTheStampIsNamed) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    const auto employees = forn.Factory<TTableGeEmpl>();
    employees->SetIndexNumber(1);
    ASSERT_TRUE(employees->Findkey({Variant::Str(Stored(u"EMP1"))}));
    String refusal;
    EXPECT_FALSE(employees->CanDelete(refusal));
    EXPECT_NE(refusal.find(u"EMP1 tengist við"), String::npos) << ToUtf8(refusal);
    EXPECT_NE(refusal.find(u":" + Stored(u"EMP1") + u"\n"), String::npos) << ToUtf8(refusal);
    ASSERT_TRUE(employees->Findkey({Variant::Str(Stored(u"EMP2"))}));
    EXPECT_TRUE(employees->CanDelete(refusal)) << ToUtf8(refusal);
  }
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
