// The cost types keep their tax code out of sight in Iceland without losing it, and the
// item-shortage rows hold their head id before the stamps and survive a round trip as a posted
// table of their own definition.
#include "tables/po/purchasing_code_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/scoped_country.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Opens the purchasing code tables through their classes and checks how their fields are set up
// and what is stored. Where a value must have been saved, the test posts it, closes the table and
// reads it through a second one, so the answer comes from the stored row and not from the first
// table's buffer. Put and Get reach fields by name, as the tests also look at settings of the
// field itself.
class PurchasingCodeTables : public PlannedTablesTest {
 protected:
  PurchasingCodeTables() : PlannedTablesTest({u"POJTYPES", u"POCCOMAP", u"POCUSTC", u"POITMSHO", u"GECTRLN", u"GECTRLS"}) {}

  static void Put(TvqTable& table, const char16_t* field, const String& value) {
    table.vqFieldByName(field)->SetAsString(value);
  }
  static String Get(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field)->GetAsString();
  }
};

TEST_F(PurchasingCodeTables, ACostTypesTaxCodeIsHiddenInIcelandOnlyAndStoredEither) {
  struct Case {
    const char16_t* country;
    bool taxCodeShown;
  };
  for (const Case c : {Case{u"IS", false}, Case{u"DK", true}}) {
    SCOPED_TRACE(ToUtf8(c.country));
    // Set before the table is opened and kept until the end of the pass, so both openings see the
    // same country.
    test_support::ScopedCountry country(c.country);
    std::unique_ptr<TTablePOjTypes> types = Open<TTablePOjTypes>();
    EXPECT_EQ(types->vqFieldByName(u"TaxCode")->VisibleSystemState(), c.taxCodeShown);
    EXPECT_EQ(types->vqFieldByName(u"TaxCode")->Viewid, IDTABLEGETAXCODES);
    EXPECT_EQ(types->vqFieldByName(u"GLAccount")->Viewid, IDTABLEGLCHARTOFACCOUNTS);
    // Each country has its own code, FIS and FDK, as the row of the first pass is still stored in
    // the second.
    const String code = String(u"F") + c.country;
    types->Insert();
    Put(*types, u"POType", code);
    // Written in both passes, also where the field is hidden: hiding must not stop the value from
    // being stored.
    Put(*types, u"TaxCode", u"S24");
    types->Post();
    types.reset();
    std::unique_ptr<TTablePOjTypes> again = Open<TTablePOjTypes>();
    // Without this flag the test would pass when no row matched, since the check in the loop would
    // never run.
    bool found = false;
    for (again->First(); !again->Eof(); again->Next()) {
      if (Get(*again, u"POType") != code) continue;
      found = true;
      EXPECT_EQ(Get(*again, u"TaxCode"), u"S24");
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(PurchasingCodeTables, TheCompanyTariffCodesLookUpTheSharedTariffTable) {
  std::unique_ptr<TTablePOCompanyCustCode> codes = Open<TTablePOCompanyCustCode>();
  EXPECT_EQ(codes->TableID(), IDTABLEPOCUSTCODES);
  // The lookup leads to another table than the one opened, whose own id is checked on the line
  // before.
  EXPECT_EQ(codes->vqFieldByName(u"CustNumber")->Viewid, IDTABLECUSTCODES);
}

TEST_F(PurchasingCodeTables, AnItemShortageRowHoldsItsHeadIdBeforeTheStamps) {
  std::unique_ptr<TTablePOItemShortage> shortages = Open<TTablePOItemShortage>();
  EXPECT_TRUE(shortages->BoolProp(tbpIsPostedTable));
  // Checked by position, as a lookup by name would not notice that the fields had changed places.
  EXPECT_EQ(shortages->vqFields(2)->FieldName(), u"HeadId");
  EXPECT_EQ(shortages->vqFields(3)->FieldName(), u"RecordCreator");
  shortages->Insert();
  shortages->vqFieldByName(u"HeadId")->SetAsInteger(77);
  Put(*shortages, u"ItemCode", u"V100");
  shortages->vqFieldByName(u"ProjectedShortage")->SetAsFloat(12.5);
  shortages->Post();
  shortages.reset();
  std::unique_ptr<TTablePOItemShortage> again = Open<TTablePOItemShortage>();
  again->First();
  // Stops the test when nothing was stored, before any field is read from an empty table.
  ASSERT_FALSE(again->Eof());
  EXPECT_EQ(again->vqFieldByName(u"HeadId")->GetAsInteger(), 77);
  EXPECT_EQ(Get(*again, u"ItemCode"), u"V100");
  EXPECT_DOUBLE_EQ(again->vqFieldByName(u"ProjectedShortage")->GetAsFloat(), 12.5);
}

}  // namespace
}  // namespace brennic::test
