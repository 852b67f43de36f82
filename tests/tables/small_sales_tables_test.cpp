// The rules of the minimum margin ratios and of the salesperson warehouses: the key the price
// type names is the one tested, the percentage lies in 0..100, and the warehouse is reported
// only behind a valid salesperson; the names are looked up beside the codes.
#include "tables/so/small_sales_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Checks two sales tables whose rows refer to salespersons, warehouses, items and item groups. The
// constructor stores one known row of each, and the cases mix those codes with unknown ones such
// as S9 and V999. Each case is a set of field texts with the refusal it should give, an empty
// refusal meaning that the row passes. The warehouse test goes on to post a valid row and reads
// the looked-up names back from a newly opened table.
class SmallSalesTables : public PlannedTablesTest {
 protected:
  SmallSalesTables()
      : PlannedTablesTest({u"SOMINMRA", u"SOSPERWH", u"GESPERSN", u"INWHOUSE", u"INITEMS",
                           u"INGROUPS", u"INDISCGR", u"GEEMPL", u"GEDEFREC", u"GECTRLN", u"GECTRLS", u"USERS", u"CURHEADS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INITMWH", u"INCPWH", u"INBARCOD"}) {
    AddClassRow(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"S1")}, {u"NameOnSalesOrders", Variant::Str(u"Sigga sölukona")}});
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AÐAL")}, {u"Name", Variant::Str(u"Aðallager")}});
    // V100 is the only item and G1 the only group on file. No discount group is stored, so the
    // discount group case covers just the missing code.
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"V100")}});
    AddClassRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(u"G1")}});
  }
};

TEST_F(SmallSalesTables, AMinimumMarginTestsTheKeyOfItsPriceTypeAndAPercentageWithinBounds) {
  std::unique_ptr<TTableSOMinMarginRatio> margins = Open<TTableSOMinMarginRatio>();
  // Apart from the last case, each row has an end date, so that the missing date cannot be what
  // refuses it. The price type picks the key: with type 1 a valid item code does not make up for a
  // missing group, and type 7 passes with no key at all. Percentages are given as text with a
  // decimal comma, so "100,01" lies just above the upper limit and "-0,01" just below the lower
  // one.
  ExpectRefusals(*margins, {
      {"no salesperson", {{u"ToDate", u"31.12.2026"}}, u"Það verður að fylla út sölumann."},
      {"an unknown salesperson", {{u"SalesPerson", u"S9"}, {u"ToDate", u"31.12.2026"}},
       u"Sölumaður \"S9\" ekki til."},
      {"type 1 with an item code but no group",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"1"}, {u"ItemCode", u"V100"},
        {u"ToDate", u"31.12.2026"}},
       u"Valin afmörkunartegund er vöruflokkur en það vantar að fylla út vöruflokk."},
      {"type 0 with an unknown item",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"0"}, {u"ItemCode", u"V999"},
        {u"ToDate", u"31.12.2026"}},
       u"Vörunúmer \"V999\" ekki til."},
      {"type 2 without a discount group",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"2"}, {u"ToDate", u"31.12.2026"}},
       u"Valin afmörkunartegund er afsláttarflokkur en það vantar að fylla út afsláttarflokk."},
      {"another type tests no key",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"7"}, {u"ToDate", u"31.12.2026"}}, u""},
      {"0 % passes",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"1"}, {u"ItemGroup", u"G1"},
        {u"MarginRatioPercent", u"0"}, {u"ToDate", u"31.12.2026"}},
       u""},
      {"100 % passes",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"1"}, {u"ItemGroup", u"G1"},
        {u"MarginRatioPercent", u"100"}, {u"ToDate", u"31.12.2026"}},
       u""},
      {"-0.01 % fails",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"1"}, {u"ItemGroup", u"G1"},
        {u"MarginRatioPercent", u"-0,01"}, {u"ToDate", u"31.12.2026"}},
       u"Lágmarksframlegðarprósenta má ekki vera negatíf."},
      {"100.01 % fails",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"1"}, {u"ItemGroup", u"G1"},
        {u"MarginRatioPercent", u"100,01"}, {u"ToDate", u"31.12.2026"}},
       u"Lágmarksframlegðarprósenta má ekki vera stærri en 100."},
      {"no end date",
       {{u"SalesPerson", u"S1"}, {u"ItemPriceType", u"0"}, {u"ItemCode", u"V100"}},
       u"Gildir til dagsetningu má ekki vanta."},
  });
}

TEST_F(SmallSalesTables, ASalespersonWarehouseReportsTheWarehouseBehindAValidSalesperson) {
  std::unique_ptr<TTableSOSalesPersonWarehouse> rows = Open<TTableSOSalesPersonWarehouse>();
  // When both codes are unknown, only the salesperson's message is expected. A check of the
  // warehouse placed before that of the salesperson would change which refusal the user sees
  // first.
  ExpectRefusals(*rows, {
      {"an unknown warehouse", {{u"SalesPerson", u"S1"}, {u"Warehouse", u"NORÐUR"}},
       u"Birgðageymsla \"NORÐUR\" ekki til."},
      {"both unknown: the salesperson first", {{u"SalesPerson", u"S9"}, {u"Warehouse", u"NORÐUR"}},
       u"Sölumaður \"S9\" ekki til."},
      {"no warehouse", {{u"SalesPerson", u"S1"}}, u"Það verður að fylla út birgðageymslu."},
      {"both known", {{u"SalesPerson", u"S1"}, {u"Warehouse", u"AÐAL"}}, u""},
  });
  rows->Insert();
  Fill(*rows, {{u"SalesPerson", u"S1"}, {u"Warehouse", u"AÐAL"}});
  rows->Post();
  // Opens the table anew so that the names come from the stored codes S1 and AÐAL and not from the
  // row just filled in.
  rows = Open<TTableSOSalesPersonWarehouse>();
  // The calculated fields are switched on before the first row is read, so that the names are
  // there when it becomes current.
  rows->ActivateAllCalcFields(false, true);
  rows->First();
  ASSERT_FALSE(rows->Eof());
  EXPECT_EQ(rows->vqFieldByName(u"SalesPersonName", true)->GetAsString(), u"Sigga sölukona");
  EXPECT_EQ(rows->vqFieldByName(u"WarehouseName", true)->GetAsString(), u"Aðallager");
}

}  // namespace
}  // namespace brennic::test
