// The values a sales line works out from its own record: costs, prices with discount and the
// currency totals, left alone while their fields are off.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "records/definitions/generated/so_records.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

class SalesLineCalcFields : public PlannedTablesTest {
 protected:
  SalesLineCalcFields()
      : PlannedTablesTest({u"SOLINE", u"GECTRLN", u"GECTRLS", u"GECTRLU", u"USERS", u"CURHEADS"}) {}
};

TEST_F(SalesLineCalcFields, TheLineWorksOutItsCostsPricesAndCurrencyTotals) {
  struct Case {
    double packages;
    double costPerPackage;  // 0 packages leave it as it was: empty
  };
  for (const Case& c : {Case{2, 15}, Case{0, 0}}) {
    SCOPED_TRACE(c.packages);
    const auto lines = Open<TTableSoLine>();
    const char16_t* calculated[] = {u"CostAmount", u"CostPerPackage", u"INUnitPriceWithDiscount",
                                    u"SumPrice", u"CalcNetCurAmountWithTax",
                                    u"CalcBruttoCurAmount", u"CalcBruttoCurAmountWithTax",
                                    u"LineTextPageId"};
    for (const char16_t* name : calculated) lines->vqFieldByName(name, true)->SetActive(true);
    lines->Append();
    SOLineObject& line = *lines->Obj();
    line.CostPrice()->SetAsFloat(10);
    line.Quantity()->SetAsFloat(3);
    line.NumberOfPackages()->SetAsFloat(c.packages);
    line.UnitPrice()->SetAsFloat(40);
    line.DiscountPercent()->SetAsFloat(25);
    line.INItemUNCUnitPrice()->SetAsFloat(80);
    line.NetCurAmount()->SetAsFloat(100);
    line.CurTaxAmount()->SetAsFloat(24);
    line.UnitPriceForeign()->SetAsFloat(5);
    line.UnitPriceForeignWithTax()->SetAsFloat(6.2);
    lines->Post();
    lines->First();
    auto number = [&](const char16_t* name) {
      return lines->vqFieldByName(name, true)->GetAsFloat();
    };
    EXPECT_DOUBLE_EQ(number(u"CostAmount"), 30);
    EXPECT_DOUBLE_EQ(number(u"CostPerPackage"), c.costPerPackage);
    EXPECT_DOUBLE_EQ(number(u"INUnitPriceWithDiscount"), 60);
    EXPECT_DOUBLE_EQ(number(u"SumPrice"), 120);
    EXPECT_DOUBLE_EQ(number(u"CalcNetCurAmountWithTax"), 124);
    EXPECT_DOUBLE_EQ(number(u"CalcBruttoCurAmount"), 15);
    EXPECT_NEAR(number(u"CalcBruttoCurAmountWithTax"), 18.6, 1e-9);
    EXPECT_EQ(lines->vqFieldByName(u"LineTextPageId", true)->GetAsInteger(), 101);
    lines->Delete();
  }
}

TEST_F(SalesLineCalcFields, NothingIsWorkedOutWhileTheFieldsAreOff) {
  const auto lines = Open<TTableSoLine>();
  lines->Append();
  lines->Obj()->CostPrice()->SetAsFloat(10);
  lines->Obj()->Quantity()->SetAsFloat(3);
  lines->Post();
  lines->First();
  EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"CostAmount", true)->GetAsFloat(), 0);
  EXPECT_EQ(lines->vqFieldByName(u"LineTextPageId", true)->GetAsInteger(), 0);
}

}  // namespace
}  // namespace brennic::test
