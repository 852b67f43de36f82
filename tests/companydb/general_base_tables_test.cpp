// The bases of the general tables over real table files: the value changes keep the values an
// edit replaced, the first dimension's fields follow municipal accounting, and the accounting
// period's members are its record's fields.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/base_tables/account_period_base_table.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ge/dim1_tables.h"

namespace brennic {
namespace {

// Drives the table classes through their own edit and open steps and then reads the fields they
// set up. The value changes are checked on one row that is posted twice; the other two tests write
// no rows and look at field objects, comparing those of the table with those of its record object.
// This constant is the control number that switches municipal accounting.
constexpr int32_t kGLSveit = 16400;

class GeneralBaseTables : public test::PlannedCompanyTest {
 protected:
  GeneralBaseTables() : PlannedCompanyTest({u"GEVALUEC", u"GEDIM1", u"GEDEFREC", u"GEDEFHEA",
                                                      u"GEPERIOD"}) {}
};

TEST_F(GeneralBaseTables, AnEditedValueChangeKeepsTheStoredValuesANewOneNone) {
  TvqTable& changes = tables::GeValueChangeTable(*database);
  auto field = [&changes](const char16_t* name) { return changes.vqFieldByName(name); };
  changes.Insert();
  field(u"ValueInteger")->SetAsInteger(5);
  field(u"ValueString")->SetAsString(u"fimm");
  field(u"ValueFloat")->SetAsFloat(5.5);
  field(u"ValueBoolean")->SetAsBoolean(true);
  changes.Post();
  // The first post has no earlier values to keep, so the old fields stay at 0 and empty text.
  EXPECT_EQ(field(u"OldValueInteger")->GetAsInteger(), 0);
  EXPECT_EQ(field(u"OldValueString")->GetAsString(), u"");

  changes.Edit();
  field(u"ValueInteger")->SetAsInteger(7);
  field(u"ValueString")->SetAsString(u"sjö");
  field(u"ValueFloat")->SetAsFloat(7.25);
  field(u"ValueBoolean")->SetAsBoolean(false);
  changes.Post();
  // Reads the row back, so the checks below see what was stored and not just what the edit left in
  // memory.
  changes.Refresh();
  EXPECT_EQ(field(u"ValueInteger")->GetAsInteger(), 7);
  EXPECT_EQ(field(u"OldValueInteger")->GetAsInteger(), 5);
  EXPECT_EQ(field(u"OldValueString")->GetAsString(), u"fimm");
  EXPECT_DOUBLE_EQ(field(u"OldValueFloat")->GetAsFloat(), 5.5);
  EXPECT_TRUE(field(u"OldValueBoolean")->GetAsBoolean());
}

TEST_F(GeneralBaseTables, TheCofogCodeIsLookedUpOnlyWithMunicipalAccountingAtOne) {
  struct Case {
    int32_t glSveit;
    bool shown;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    SCOPED_TRACE(c.glSveit);
    // Set before the table is made and opened, and each case makes a new table, so the fields are
    // set up under the setting being tested. The value 2 shows that the test is for exactly 1, not
    // for any nonzero value.
    database->SetGeCtrlNumber(kGLSveit, c.glSveit);
    auto departments = database->Factory<TTableGEDim1>();
    departments->Open();
    GEDim1Object& dim1 = *departments->Obj();
    EXPECT_EQ(dim1.GLSveitCOFOGCode()->ShowInGrids(), c.shown);
    EXPECT_EQ(dim1.GLSveitCOFOGCode()->Viewid, c.shown ? 10336 : 0);
    EXPECT_EQ(dim1.GLSveitCOFOGCode()->SubViewid, c.shown ? 38 : 0);
    EXPECT_FALSE(dim1.DimType()->ShowInGrids());
    EXPECT_TRUE(dim1.SiUser()->ShowInGrids());
    EXPECT_EQ(dim1.SiUser()->Viewid, 12035);
    // Both accessors must lead to the same field, so a change made through the table is seen
    // through its record object.
    EXPECT_EQ(departments->Number(), dim1.Number());
    EXPECT_EQ(departments->VSKNumber(), dim1.VSKNumber());
  }
}

TEST_F(GeneralBaseTables, TheAccountPeriodsMembersAreItsRecordsFieldsFromPeriodIdOn) {
  auto periods = database->Factory<TBaseTableGeAccountPeriod>();
  periods->Open();
  GeAccountPeriodObject& period = *periods->Obj();
  EXPECT_EQ(periods->PeriodId(), period.PeriodId());
  EXPECT_EQ(periods->JanuaryClosed(), period.JanuaryClosed());
  EXPECT_EQ(periods->DesemberClosed(), period.DesemberClosed());
  EXPECT_EQ(periods->MixedBuisnessTaxRatio(), period.MixedBuisnessTaxRatio());
}

}  // namespace
}  // namespace brennic
