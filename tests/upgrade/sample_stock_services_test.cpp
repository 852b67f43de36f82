// The stock services on the upgraded sample's item in two warehouses
// (tools/sample/step_rows_stock.cpp): what the steps made of its rows, its stock in total and at
// a date, and the serial number of the posted line that sold it.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/serial_number_collection.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr char16_t kStockItem[] = u"LAGERVARA";
constexpr int32_t kWarehousesInUse = 10;  // control number "IN-WAREHOUSES"

// 353: the confirmed order line adds its 2 to the counted warehouse's row, and nothing else of
// the row changes. 435: the serial's warranty end goes to the posted line's serial transaction.
// 438: the posted line of invoice 1010 (head 5) is summed into the rebuilt sales totals.
const bool kStockRows = RegisterExpectedChanges({
    {.table = u"INITMWH",
     .changed = {{.which = {{u"ItemCode", kStockItem}, {u"Warehouse", u"AP"}},
                  .after = {{u"QuantityUndispatchedSalesOrder", u"2"}}}},
     .steps = {353}},
    {.table = u"INSERLTR",
     .changed = {{.which = {{u"Description", u"Seld á reikningi 1010"}},
                  .after = {{u"WarrantyEnd", u"10.03.2021"}}}},
     .steps = {435}},
    {.table = u"SOTOTALS",
     .added = {{{u"Period", u"201903"},
                {u"ItemCode", kStockItem},
                {u"Customer", u"         500"},
                {u"SalesPerson", u"JON"},
                {u"Warehouse", u"AP"},
                {u"LastDate", u"10.03.2019"},
                {u"LastPrice", u"80"},
                {u"LastQuantity", u"1"},
                {u"NetAmount", u"80"},
                {u"NetAmountWithTax", u"100"},
                {u"Quantity", u"1"},
                {u"CostAmount", u"45"},
                {u"CustSalespeInvoiceCount", u"1"},
                {u"ItemCodeInvoiceCount", u"1"}}},
     .steps = {438}},
});

struct OnHand {
  double quantity = 0, backOrders = 0, purchaseOrders = 0, journals = 0, booked = 0;
};

OnHand FullOnHand(TvqDefaultDatabase& database) {
  OnHand figures;
  database.InVentOnHand(kStockItem, figures.quantity, figures.backOrders, figures.purchaseOrders,
                        figures.journals, figures.booked, u"", false);
  return figures;
}

TEST(SampleStockServices, StockSerialAndTotalsAnswerAfterTheUpgrade) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    // 10 in AP and 5 in BR, which is left out of the totals while warehouses are in use.
    EXPECT_EQ(FullOnHand(forn).quantity, 10);
    EXPECT_EQ(forn.InVentOnHandTotal(kStockItem, u""), 15);

    // After 28.02.2019 the sale of 1 and a receipt of 3 into AP.
    const int32_t endOfFebruary = static_cast<int32_t>(PackDateRec(2019, 2, 28));
    EXPECT_EQ(forn.InVentOnHandForItem(kStockItem, endOfFebruary, u""), 13);
    EXPECT_EQ(forn.InVentOnHandForItem(kStockItem, endOfFebruary, u"AP"), 8);
    EXPECT_EQ(forn.InVentOnHandForItem(kStockItem, endOfFebruary, u"BR"), 5);
    EXPECT_EQ(forn.InVentOnHandForItem(kStockItem, 0, u""), 15);

    TSerialNumberCollection serials;
    forn.LoadInSerialTrans(IDTABLESOPOSTEDLINE, 5, 1, serials);
    ASSERT_EQ(serials.Count(), 1);
    EXPECT_EQ(serials.GetSerialNumberItem(0).ItemCode, kStockItem);
    EXPECT_EQ(serials.GetSerialNumberItem(0).SerialNumber, u"LV-1001");
    EXPECT_EQ(serials.GetSerialNumberItem(0).WarrantyEnd,
              static_cast<int32_t>(PackDateRec(2021, 3, 10)));

    // Without warehouses in use every warehouse counts.
    forn.SetGeCtrlNumber(kWarehousesInUse, 0);
    forn.ClearStoreValue();
    EXPECT_EQ(FullOnHand(forn).quantity, 15);
    EXPECT_EQ(forn.InVentOnHandTotal(kStockItem, u""), 15);
  }
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
