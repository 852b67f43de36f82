// What one item sold up to 15 March 2024, from posted lines and from monthly totals whose
// quantities are powers of two, so that each sum names the rows it counted. The boundaries: the
// 36 months start on 1 April 2021 (period 202103 of the totals), the 12 on 1 April 2023, the 3 on
// 1 January 2024; the month runs to its last day.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/so_tables.h"
#include "companydb/trade/sale_info.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_totals_table.h"

namespace brennic::test {
namespace {

using Values = std::initializer_list<std::pair<const char16_t*, Variant>>;

int32_t Packed(int year, int month, int day) {
  return static_cast<int32_t>(PackDateRec(year, month, day));
}
Variant Day(int year, int month, int day) { return Variant::Integer(Packed(year, month, day)); }

TvqSaleInfo Asked() {
  TvqSaleInfo value;
  value.iCustomer = u"C1";
  value.iItemCode = u"I1";
  value.iDate = static_cast<int32_t>(PackDateRec(2024, 3, 15));
  return value;
}

class SalesHistory : public PlannedTablesTest {
 protected:
  // A sales line lays out its fields by the company's settings, the user's rights and currencies,
  // and asks its item whether it keeps serial numbers or variations; it opens with the item,
  // customer and stock-row look-ups.
  SalesHistory()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"SOPLINE", u"SOTOTALS", u"USERS",
                           u"CURHEADS", u"INITEMS", u"ARCUST", u"INITMWH",
                           // a posted line shows values of its extended row
                           u"SOPLINEX"}) {}

  void Add(int32_t tableId, Values values) {
    const std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
  void Line(const char16_t* item, const char16_t* customer, Variant date, double quantity) {
    Add(IDTABLESOPOSTEDLINE, {{u"HeadId", Variant::Integer(1)},
                              {u"SequenceNumber", Variant::Integer(++fSequence)},
                              {u"ItemCode", Variant::Str(item)},
                              {u"Customer", Variant::Str(customer)},
                              {u"InvoiceDate", date},
                              {u"Quantity", Variant::Double(quantity)}});
  }
  void Total(int32_t period, const char16_t* customer, double quantity, Variant lastDate,
             double lastQuantity, double lastPrice, double netAmount) {
    Add(IDTABLESOTOTALS, {{u"Period", Variant::Integer(period)},
                          {u"ItemCode", Variant::Str(u"I1")},
                          {u"Customer", Variant::Str(customer)},
                          {u"Quantity", Variant::Double(quantity)},
                          {u"LastDate", lastDate},
                          {u"LastQuantity", Variant::Double(lastQuantity)},
                          {u"LastPrice", Variant::Double(lastPrice)},
                          {u"NetAmount", Variant::Double(netAmount)}});
  }

  int32_t fSequence = 0;
};

// vItem / vCust: month, 3, 12 and 36 months.
void ExpectWindows(const TvqSaleInfo& v, double item[4], double cust[4]) {
  EXPECT_EQ(v.vItemMonth, item[0]);
  EXPECT_EQ(v.vItem3Month, item[1]);
  EXPECT_EQ(v.vItem12Month, item[2]);
  EXPECT_EQ(v.vItem36Month, item[3]);
  EXPECT_EQ(v.vCustMonth, cust[0]);
  EXPECT_EQ(v.vCust3Month, cust[1]);
  EXPECT_EQ(v.vCust12Month, cust[2]);
  EXPECT_EQ(v.vCust36Month, cust[3]);
}

TEST_F(SalesHistory, ThePostedLinesCountByTheirInvoiceDate) {
  Line(u"I1", u"C1", Day(2021, 3, 31), 1);  // before the 36 months
  Line(u"I1", u"C1", Day(2021, 4, 1), 2);
  Line(u"I1", u"C2", Day(2023, 3, 31), 4);
  Line(u"I1", u"C1", Day(2023, 4, 1), 8);
  Line(u"I1", u"C2", Day(2023, 12, 31), 16);
  Line(u"I1", u"C1", Day(2024, 1, 1), 32);
  Line(u"I1", u"C2", Day(2024, 3, 1), 64);
  Line(u"I1", u"C1", Day(2024, 3, 31), 128);
  Line(u"I1", u"C1", Day(2024, 4, 1), 256);  // after the month
  Line(u"I2", u"C1", Day(2024, 3, 10), 512);
  TvqSaleInfo value = Asked();
  value.vItemMonth = 1000;
  value.vCustLastPrice = 7;
  value.vItemLastPrice = 9;
  database->SaleInfo(value);
  double item[] = {64 + 128, 32 + 64 + 128, 8 + 16 + 32 + 64 + 128, 254};
  double cust[] = {128, 32 + 128, 8 + 32 + 128, 2 + 8 + 32 + 128};
  ExpectWindows(value, item, cust);
  EXPECT_EQ(value.vItemLastDate, Packed(2024, 3, 31));
  EXPECT_EQ(value.vItemLast, 128);
  EXPECT_EQ(value.vCustLastDate, Packed(2024, 3, 31));
  EXPECT_EQ(value.vCustLast, 128);
  // The prices are not the lines' to give.
  EXPECT_EQ(value.vCustLastPrice, 7);
  EXPECT_EQ(value.vItemLastPrice, 9);

  TvqTable& lines = tables::SoLinePostedTable(*database);
  EXPECT_EQ(lines.IndexNumber(), 4);
  EXPECT_TRUE(lines.AllFields());
  EXPECT_TRUE(lines.vqFieldByName(u"ItemCode")->Active());
  EXPECT_EQ(lines.MaxReadRecordCount, 0);
  int rows = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) ++rows;
  EXPECT_EQ(rows, 10);
}

TEST_F(SalesHistory, TheTotalsCountByPeriodAndGiveTheLatestSaleAndPrice) {
  Total(202102, u"C1", 1, Day(2021, 2, 5), 0, 10, 10);  // before the 37 periods
  Total(202103, u"C1", 2, Day(2021, 3, 5), 0, 10, 20);
  Total(202303, u"C2", 64, Day(2023, 3, 5), 0, 10, 640);
  Total(202304, u"C1", 8, Day(2023, 4, 5), 0, 10, 80);
  Total(202312, u"C2", 16, Day(2023, 12, 5), 0, 10, 160);
  Total(202401, u"C1", 32, Day(2024, 1, 5), 0, 10, 320);
  // The latest of all: no price kept, so net amount / quantity.
  Total(202403, u"C2", 4, Day(2024, 3, 20), 0, 0, 1000);
  Total(202403, u"C1", 128, Day(2024, 3, 10), 3, 12.5, 1280);
  Total(202404, u"C1", 256, Day(2024, 4, 2), 0, 10, 2560);  // after the month
  TvqSaleInfo value = Asked();
  value.vCustLastPrice = 7;
  database->SaleInfoNew(value);
  double item[] = {4 + 128, 32 + 4 + 128, 8 + 16 + 164, 2 + 64 + 188};
  double cust[] = {128, 32 + 128, 8 + 160, 2 + 168};
  ExpectWindows(value, item, cust);
  EXPECT_EQ(value.vItemLastDate, Packed(2024, 3, 20));
  EXPECT_EQ(value.vItemLast, 4);
  EXPECT_EQ(value.vItemLastPrice, 250);
  EXPECT_EQ(value.vCustLastDate, Packed(2024, 3, 10));
  EXPECT_EQ(value.vCustLast, 3);
  EXPECT_EQ(value.vCustLastPrice, 12.5);

  auto& totals = database->ReturnTable<TTableSOTotals>();
  EXPECT_EQ(totals.IndexNumber(), 4);
  EXPECT_TRUE(totals.AllFields());
  EXPECT_TRUE(totals.vqFieldByName(u"ItemCode")->Active());
  int rows = 0;
  for (totals.First(); !totals.Eof(); totals.Next()) ++rows;
  EXPECT_EQ(rows, 9);
}

TEST_F(SalesHistory, AZeroQuantityWithoutAKeptPriceGivesNoPrice) {
  Total(202403, u"C1", 0, Day(2024, 3, 2), 0, 0, 500);
  TvqSaleInfo value = Asked();
  database->SaleInfoNew(value);
  EXPECT_EQ(value.vCustLastDate, Packed(2024, 3, 2));
  EXPECT_EQ(value.vCustLast, 0);
  EXPECT_EQ(value.vCustLastPrice, 0);
  EXPECT_EQ(value.vItemLastPrice, 0);
}

}  // namespace
}  // namespace brennic::test
