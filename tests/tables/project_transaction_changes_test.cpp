// The field-change reactions of a project transaction: nothing while they are off, the job's
// billing and dimensions, the item of an employee or phase, the exchange rate, and the amounts
// every change recalculates.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/pj_records.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// Each test works on one row that is being inserted and is never posted, with the reactions
// switched on. What a test sees in the row is therefore the work of the field changes and not of a
// save.
class ProjectTransactionChanges : public ProjectTablesTest {
 protected:
  void SetUp() override {
    // The employee costs 3000 and the item DAG 2000, so the unit cost of a row tells which of the
    // two it was taken from.
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E1")},
                                     {u"ItemCodeForDayTime", Variant::Str(u"DAG")},
                                     {u"CostForDayTime", Variant::Double(3000)},
                                     {u"Dim1", Variant::Str(u"ED1")}});
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")},
                      {u"JobType", Variant::Integer(0)},
                      {u"Dim2", Variant::Str(u"JD2")}});
    // The two jobs differ in JobType, 0 for J1 and 3 for J3, and that decides whether their rows
    // are to be billed.
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J3")}, {u"JobType", Variant::Integer(3)}});
    AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")},
                         {u"ItemCodeForDayTime", Variant::Str(u"FASI")}});
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"DAG")},
                        {u"UnitCode", Variant::Str(u"klst")},
                        {u"CostPrice", Variant::Double(2000)}});
    trans = Open<TTablePJTrans>();
    trans->EnableFieldChange = true;
    trans->Insert();
    row().JournalDate()->SetAsVariant(Variant::UInt32(PackDateRec(2024, 3, 10)));
  }
  void TearDown() override {
    // The pointer is still null if SetUp stopped before opening the table.
    if (trans) trans->Cancel();
  }

  PJTransObject& row() { return *trans->Obj(); }
  void Set(TvqField* field, double value) { field->SetAsFloat(value); }

  std::unique_ptr<TTablePJTrans> trans;
};

// With the switch off, neither the built-in calculations nor the table's own OnFieldChange
// callback may run. An amount of 100 and a quantity of 5 would otherwise leave a sale quantity and
// a total in the row.
TEST_F(ProjectTransactionChanges, NothingReactsWhileTheChangesAreOff) {
  trans->EnableFieldChange = false;
  int fired = 0;
  trans->OnFieldChange = [&](TvqField&) { ++fired; };
  row().UnitAmount()->SetAsFloat(100);
  row().Quantity()->SetAsFloat(5);
  row().JobNumber()->SetAsString(u"J3");
  EXPECT_DOUBLE_EQ(row().SaleQuantity()->GetAsFloat(), 0);
  EXPECT_DOUBLE_EQ(row().TotalAmount()->GetAsFloat(), 0);
  EXPECT_TRUE(row().Dim2()->GetAsString().empty());
  EXPECT_EQ(fired, 0);
}

TEST_F(ProjectTransactionChanges, AJobSetsBillingAndDimensions) {
  // J3 comes first so that the flag is seen going off and then on again on the same row.
  row().JobNumber()->SetAsString(u"J3");
  EXPECT_FALSE(row().ShouldBeBilled()->GetAsBoolean());
  row().JobNumber()->SetAsString(u"J1");
  EXPECT_TRUE(row().ShouldBeBilled()->GetAsBoolean());
  EXPECT_EQ(row().Dim2()->GetAsString(), u"JD2");
}

// The row's job type picks which item of the employee or phase is used, 0 for day time and 1 for
// overtime, and a job code other than 0 keeps the row's item. When the wanted item is missing the
// two sources differ: the employee clears the row's item, the phase leaves it.
TEST_F(ProjectTransactionChanges, TheEmployeeOrPhaseGivesTheItemOfAnOrdinaryRow) {
  const struct {
    const char* name;
    int32_t jobType, jobCode;
    const char16_t* field;  // EmployeeNumber or PhaseId
    const char16_t* item;   // the item afterwards
  } cases[] = {
      {"an employee's day-time item", 0, 0, u"EmployeeNumber", u"DAG"},
      {"an employee without an overtime item clears it", 1, 0, u"EmployeeNumber", u""},
      {"a row of another code keeps its item", 0, 1, u"EmployeeNumber", u"GAMALT"},
      {"a phase's day-time item", 0, 0, u"PhaseId", u"FASI"},
      {"a phase without an overtime item keeps it", 1, 0, u"PhaseId", u"GAMALT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The starting values go in with the reactions off, or they would set off changes of their
    // own. They are on again for the one assignment under test.
    trans->EnableFieldChange = false;
    row().ItemNumber()->SetAsString(u"GAMALT");
    row().JobType()->SetAsInteger(c.jobType);
    row().JobCode()->SetAsInteger(c.jobCode);
    row().EmployeeNumber()->Clear();
    row().PhaseId()->Clear();
    trans->EnableFieldChange = true;
    // The name is compared as a String, because comparing two character pointers would compare
    // addresses and not text.
    trans->vqFieldByName(c.field)->SetAsString(c.field == String(u"PhaseId") ? u"P1" : u"E1");
    EXPECT_EQ(row().ItemNumber()->GetAsString(), c.item);
  }
}

// The figures build on each other: 3 units at 5000 give 15000, their cost at 2000 is 6000, the
// margin is 9000, and 9000 of 15000 is 60 percent.
TEST_F(ProjectTransactionChanges, EveryChangeRecalculatesAmountsCostAndMargin) {
  row().ItemNumber()->SetAsString(u"DAG");
  EXPECT_EQ(row().UnitCode()->GetAsString(), u"klst");
  row().Exchange()->SetAsFloat(2);
  Set(row().UnitAmount(), 5000);
  Set(row().Quantity(), 3);
  EXPECT_DOUBLE_EQ(row().SaleQuantity()->GetAsFloat(), 3);
  EXPECT_DOUBLE_EQ(row().TotalAmount()->GetAsFloat(), 15000);
  EXPECT_DOUBLE_EQ(row().PjOrgUnitPrice()->GetAsFloat(), 5000);
  EXPECT_DOUBLE_EQ(row().UnitCost()->GetAsFloat(), 2000);  // the item's: no employee
  EXPECT_DOUBLE_EQ(row().TotalCost()->GetAsFloat(), 6000);
  EXPECT_DOUBLE_EQ(row().MarginRatio()->GetAsFloat(), 9000);
  EXPECT_DOUBLE_EQ(row().MarginRatioPercent()->GetAsFloat(), 60);
  // The currency amount follows the amount however often the row is recalculated.
  for (int i = 0; i < 2; ++i) {
    // A change to the text has nothing to do with amounts but recalculates the row all the same.
    // The currency amount must come from the total each time, 15000 / 2 = 7500; dividing the
    // previous result again would give 3750.
    row().Text()->SetAsString(u"texti " + IntToStr(i));
    EXPECT_DOUBLE_EQ(row().CurAmount()->GetAsFloat(), 7500);
  }
  // The employee's own cost replaces the item's; a zero amount leaves the margin percent.
  row().EmployeeNumber()->SetAsString(u"E1");
  EXPECT_DOUBLE_EQ(row().UnitCost()->GetAsFloat(), 3000);
  // With the employee's cost the total cost is 9000, so the margin on 15000 was 6000, or 40
  // percent. A price of 0 makes the margin 0 - 9000, but there is no amount to divide by, so the
  // 40 stays.
  Set(row().UnitAmount(), 0);
  EXPECT_DOUBLE_EQ(row().TotalAmount()->GetAsFloat(), 0);
  EXPECT_DOUBLE_EQ(row().MarginRatio()->GetAsFloat(), -9000);
  EXPECT_DOUBLE_EQ(row().MarginRatioPercent()->GetAsFloat(), 40);
}

TEST_F(ProjectTransactionChanges, AMissingRateLeavesTheExchangeAtOne) {
  for (const char16_t* field : {u"CurrencyCode", u"JournalDate"}) {
    SCOPED_TRACE(ToUtf8(field));
    // Starting from 0 makes sure that the 1 found below was put there by the change and was not
    // left over.
    row().Exchange()->SetAsFloat(0);
    if (String(field) == u"CurrencyCode") {
      row().CurrencyCode()->SetAsString(u"XYZ");
    } else {
      // The row still carries the currency XYZ from the first round, so this change of date looks
      // for a rate that does not exist either.
      row().JournalDate()->SetAsVariant(Variant::UInt32(PackDateRec(2024, 4, 1)));
    }
    EXPECT_DOUBLE_EQ(row().Exchange()->GetAsFloat(), 1);
  }
}

}  // namespace
}  // namespace brennic::test
