// The resource schedules: the head's total of booked amounts, empty when nothing adds up, and
// the period group a new line takes from its head.
#include <gtest/gtest.h>

#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/resource_schedule_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class ResourceSchedules : public PlannedTablesTest {
 protected:
  ResourceSchedules() : PlannedTablesTest({u"PJSCHEAD", u"PJSCLINE", u"GECTRLN", u"GECTRLS"}) {}
};

TEST_F(ResourceSchedules, TheHeadSumsItsBookingsAndLinesTakeItsPeriodGroup) {
  auto heads = Open<TTablePJResourceScheduleHead>();
  heads->Close();
  heads->SumField()->SetActive(true);
  heads->Open();
  auto lines = Open<TTablePJResourceScheduleLine>();
  heads->Insert();
  heads->Obj()->PeriodGroupID()->SetAsInteger(4);
  heads->Post();
  heads->ActiveDetail(lines.get());
  heads->RefreshCalcFields();
  // A float field left unassigned reads 0.
  EXPECT_DOUBLE_EQ(heads->SumField()->GetAsFloat(), 0) << "no lines";
  // A sum below 0.0001 in size is left unassigned, whichever its sign; from 0.0001 on it shows.
  const struct {
    double amount, shown;
  } steps[] = {{2.5, 2.5},          {-2.5, 0},          {0.00009, 0},  {0.00002, 0.00011},
               {-0.0002, 0},        {-0.00002, -0.00011}, {0.00011, 0}, {3, 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.amount);
    lines->Insert();
    EXPECT_EQ(lines->Obj()->BookingPeriodID()->GetAsInteger(), 4);
    lines->Obj()->BookingAmount()->SetAsFloat(step.amount);
    lines->Post();
    heads->RefreshCalcFields();
    EXPECT_NEAR(heads->SumField()->GetAsFloat(), step.shown, 1e-12);
  }
  heads->ActiveDetail(nullptr);
  // The company hands out the full classes.
  EXPECT_NE(dynamic_cast<TTablePJResourceScheduleHead*>(&tables::PjResourceScheduleHeadTable(*database)),
            nullptr);
  EXPECT_NE(dynamic_cast<TTablePJResourceScheduleLine*>(&tables::PjResourceScheduleLineTable(*database)),
            nullptr);
}

}  // namespace
}  // namespace brennic::test
