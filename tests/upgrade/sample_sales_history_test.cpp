// A year of sales of one item in the old sample company (tools/sample/step_rows_sales_history.cpp)
// through the upgrade: 437 stamps its lines from their creation through plain tables, so every
// amount keeps its bytes (the data test checks each other field); 438 builds the sales totals
// from the posted lines; the history from the lines and the one from the totals then agree.
#include <gtest/gtest.h>

#include <ostream>

#include "companydb/default_database.h"
#include "companydb/trade/sale_info.h"
#include "foundation/packed_dates.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr char16_t kItem[] = u"SAGAVARA";
constexpr char16_t kOwnCustomer[] = u"         700";
constexpr char16_t kOtherCustomer[] = u"         500";

// Created at noon of the invoice date by Gudrun: the days since 1.1.1 and the milliseconds.
Fields StampedFromCreation(const char16_t* days) {
  return {{u"RecordModified", String(days) + u"/43200000"}, {u"RecordModifier", u"Gudrun"}};
}

ChangedRow PostedLine(const char16_t* headId, const char16_t* days) {
  return {.which = {{u"HeadId", headId}, {u"SequenceNumber", u"1"}},
          .after = StampedFromCreation(days)};
}

// One sale a row: the month's row of the item, customer, sales person and warehouse, at the
// unit price 250 and the cost price 140.
Fields TotalsRow(const char16_t* period, const char16_t* customer, const char16_t* lastDate,
                 const char16_t* quantity, const char16_t* netAmount, const char16_t* costAmount) {
  return {{u"Period", period},       {u"ItemCode", kItem},        {u"Customer", customer},
          {u"SalesPerson", u"JON"},  {u"Warehouse", u"AP"},       {u"LastDate", lastDate},
          {u"LastPrice", u"250"},    {u"LastQuantity", quantity}, {u"Quantity", quantity},
          {u"NetAmount", netAmount}, {u"CostAmount", costAmount}};
}

const bool kSalesHistory = RegisterExpectedChanges({
    {.table = u"SOPLINE",
     .changed = {PostedLine(u"6", u"737043"), PostedLine(u"7", u"737069"),
                 PostedLine(u"8", u"737230"), PostedLine(u"9", u"737368"),
                 PostedLine(u"10", u"737405")},
     .steps = {437}},
    {.table = u"SOLINE",
     .changed = {{.which = {{u"HeadId", u"1"}, {u"SequenceNumber", u"50"}},
                  .after = StampedFromCreation(u"737413")}},
     .steps = {437}},
    {.table = u"SOTOTALS",
     .added = {TotalsRow(u"201812", kOwnCustomer, u"15.12.2018", u"1", u"250", u"140"),
               TotalsRow(u"201901", kOwnCustomer, u"10.01.2019", u"3", u"750", u"420"),
               TotalsRow(u"201906", kOtherCustomer, u"20.06.2019", u"5", u"1250", u"700"),
               TotalsRow(u"201911", kOtherCustomer, u"05.11.2019", u"2", u"500", u"280"),
               TotalsRow(u"201912", kOwnCustomer, u"12.12.2019", u"4", u"1000", u"560")},
     .steps = {438}},
});

struct Windows {
  double month, month3, month12;
  bool operator==(const Windows&) const = default;
};

Windows ItemWindows(const TvqSaleInfo& v) { return {v.vItemMonth, v.vItem3Month, v.vItem12Month}; }
Windows CustWindows(const TvqSaleInfo& v) { return {v.vCustMonth, v.vCust3Month, v.vCust12Month}; }

void PrintTo(const Windows& w, std::ostream* os) {
  *os << w.month << "/" << w.month3 << "/" << w.month12;
}

TEST(SampleSalesHistory, TheLinesAndTheRebuiltTotalsTellTheSameYear) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TvqSaleInfo fromLines;
  fromLines.iCustomer = kOwnCustomer;
  fromLines.iItemCode = kItem;
  fromLines.iDate = static_cast<int32_t>(PackDateRec(2019, 12, 15));
  TvqSaleInfo fromTotals = fromLines;
  forn.SaleInfo(fromLines);
  forn.SaleInfoNew(fromTotals);
  // December; October to December; January to December (the sale of December 2018 is older).
  EXPECT_EQ(ItemWindows(fromLines), (Windows{4, 6, 14}));
  EXPECT_EQ(CustWindows(fromLines), (Windows{4, 4, 7}));
  EXPECT_EQ(ItemWindows(fromTotals), ItemWindows(fromLines));
  EXPECT_EQ(CustWindows(fromTotals), CustWindows(fromLines));
  EXPECT_EQ(fromTotals.vItem36Month, 15);
  EXPECT_EQ(fromLines.vItem36Month, 15);
  EXPECT_EQ(fromTotals.vCust36Month, fromLines.vCust36Month);
  EXPECT_EQ(fromTotals.vCustLastDate, fromLines.vCustLastDate);
  EXPECT_EQ(fromTotals.vCustLastPrice, 250);
}

}  // namespace
}  // namespace brennic::test
