// Undispatched order quantities: the lines of confirmed sales orders are added to their stock
// rows, on top of what the rows hold.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "platform/filesystem.h"
#include "tables/ge/budget_register_tables.h"
#include "tables/in/stock_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kConfirmedOrder = 7;
constexpr int32_t kRecurringOrder = 3;

TEST(UndispatchedOrderStep, ConfirmedOrderLinesAddToTheirStockRows) {
  // The step reads the lines through their class, which asks each line's item about serial
  // numbers and variations and shows values of its extended row.
  StepInstallation alfa(AlfaAt(352), {u"SOLINE", u"SOLINEX", u"INITMWH", u"INGROUPS", u"USERS",
                                      u"CURHEADS", u"INITEMS", u"ARCUST"});
  const auto stock = alfa.database.Factory<TTableInItemWarehouse>();
  const auto lines = alfa.database.Factory(IDTABLESOLINE, u"COMPANY");  // stored rows, not sales
  const struct {
    const char16_t* item;
    const char16_t* warehouse;
    double stored;
    double expected;
  } rows[] = {
      {u"A", u"W1", 0, 2 + 3 + 4},
      {u"A", u"W2", 10, 10 + 5},  // added to what is there, nothing reset
      {u"B", u"W1", 1, 1 + 1},    // as a run that already held the right figure: doubled
      {u"C", u"W1", 6, 6},        // only a recurring order's line
  };
  for (const auto& row : rows) {
    alfa.AddRow(*stock, {{u"ItemCode", row.item}, {u"Warehouse", row.warehouse},
                         {u"QuantityUndispatchedSalesOrder", FloatToStr(row.stored)}});
  }
  const struct {
    int32_t salesType;
    const char16_t* item;
    const char16_t* warehouse;
    double quantity;
  } added[] = {
      // The item's lines alternate between its warehouses, so the stock row is looked up anew.
      {kConfirmedOrder, u"A", u"W1", 2}, {kConfirmedOrder, u"A", u"W2", 5},
      {kConfirmedOrder, u"A", u"W1", 3}, {kConfirmedOrder, u"A", u"W1", 4},
      {kConfirmedOrder, u"B", u"W1", 1}, {kConfirmedOrder, u"B", u"W9", 8},  // no stock row
      {kRecurringOrder, u"C", u"W1", 7}, {kRecurringOrder, u"A", u"W1", 100},
  };
  for (const auto& line : added) {
    alfa.AddRow(*lines, {{u"SalesType", IntToStr(line.salesType)}, {u"ItemCode", line.item},
                         {u"Warehouse", line.warehouse}, {u"Quantity", FloatToStr(line.quantity)}});
  }
  alfa.Run(353);
  stock->SetIndexNumber(1);
  for (const auto& row : rows) {
    ASSERT_TRUE(stock->Findkey({Variant::Str(row.item), Variant::Str(row.warehouse)}));
    EXPECT_EQ(stock->vqFieldByName(u"QuantityUndispatchedSalesOrder")->GetAsFloat(),
              row.expected)
        << ToUtf8(row.item) << " " << ToUtf8(row.warehouse);
  }
  EXPECT_EQ(stock->GetRealRecordCount(), 4);  // no row made for the line without one
}

// With the pharmacy link on, a medicine's stock row edited by the step keeps its quantity on
// hand, so no item file goes out.
TEST(UndispatchedOrderStep, AMedicinesRowGainsOnlyItsOrderQuantityAndSendsNoPharmacyFile) {
  StepInstallation alfa(AlfaAt(352), {u"SOLINE", u"SOLINEX", u"INITMWH", u"INGROUPS", u"INITEMS", u"USERS", u"CURHEADS",
                                      u"GEDEFREC", u"ARCUST"});
  const auto groups = alfa.database.Factory<TTableInGroup>();
  alfa.AddRow(*groups, {{u"GroupId", u"Lyf"}});
  // Stored as it stands: the item's own stock and price rows are not what the step reads.
  const auto items = alfa.database.Factory(IDTABLEINITEMS, u"COMPANY");
  alfa.AddRow(*items, {{u"ItemCode", u"MED"}, {u"Group", u"Lyf"}});
  const auto stock = alfa.database.Factory<TTableInItemWarehouse>();
  alfa.AddRow(*stock, {{u"ItemCode", u"MED"}, {u"Warehouse", u"W1"}, {u"Quantity", u"10"},
                       {u"QuantityPoOrders", u"4"}});
  const auto lines = alfa.database.Factory(IDTABLESOLINE, u"COMPANY");  // stored rows, not sales
  alfa.AddRow(*lines, {{u"SalesType", IntToStr(kConfirmedOrder)}, {u"ItemCode", u"MED"},
                       {u"Warehouse", u"W1"}, {u"Quantity", u"3"}});
  alfa.Run(353);
  stock->SetIndexNumber(1);
  ASSERT_TRUE(stock->Findkey({Variant::Str(u"MED"), Variant::Str(u"W1")}));
  EXPECT_EQ(stock->vqFieldByName(u"QuantityUndispatchedSalesOrder")->GetAsFloat(), 3);
  EXPECT_EQ(stock->vqFieldByName(u"Quantity")->GetAsFloat(), 10);
  EXPECT_EQ(stock->vqFieldByName(u"QuantityPoOrders")->GetAsFloat(), 4);
  EXPECT_FALSE(DirectoryExists(alfa.installation.DataFolder() + u"Company/ALFA/Messages"));
}

}  // namespace
}  // namespace brennic::test
