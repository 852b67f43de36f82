// The sales totals of the sample with 10 000 benchmark rows (upgrade/scaled_sample.h): 438's
// rebuild over the upgraded run, and 252 run alone over a company of the same copies (in the run,
// 438 builds the totals from nothing afterwards, so nothing 252 wrote is left to see).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/paths_manager.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/scale_rows.h"
#include "tools/sample/step_rows.h"
#include "upgrade/scaled_sample.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// One sale as the totals take it: from a posted line, or from a pharmacy-link transaction.
struct TotalsSale {
  int32_t date = 0;
  String item, warehouse, customer, salesPerson;
  double netAmount = 0, netAmountWithTax = 0, discount = 0, quantity = 0, costPrice = 0;
  double unitPrice = 0, discountPercent = 0;
  int32_t headId = 0;
};

struct TotalsSums {
  int32_t lastDate = 0;
  double lastPrice = 0, lastDiscount = 0, lastQuantity = 0;
  double netAmount = 0, netAmountWithTax = 0, discount = 0, quantity = 0, costAmount = 0;
  int32_t invoiceCount = 0, itemInvoiceCount = 0;
};

// Period, item, customer, sales person, warehouse: the totals' unique key.
using TotalsKey = std::tuple<int32_t, String, String, String, String>;

// The posted lines, in key order, as the rebuild passes over them.
std::vector<TotalsSale> PostedLineSales(const TestInstallation& installation) {
  std::vector<TotalsSale> sales;
  const sample::SampleTableDef& lines = sample::SampleTable(u"SOPLINE");
  for (const Record& line : AllRows(installation, u"SOPLINE")) {
    sales.push_back({DateNumber(lines, line, u"InvoiceDate"), Bare(lines, line, u"ItemCode"),
                     Bare(lines, line, u"Warehouse"), Bare(lines, line, u"Customer"),
                     Bare(lines, line, u"SalesPerson"), NumberIn(lines, line, u"NetAmount"),
                     NumberIn(lines, line, u"NetAmountWithTax"), NumberIn(lines, line, u"Discount"),
                     NumberIn(lines, line, u"Quantity"), NumberIn(lines, line, u"CostPrice"),
                     NumberIn(lines, line, u"UnitPrice"), NumberIn(lines, line, u"DiscountPercent"),
                     IntegerField(lines, line, u"HeadId")});
  }
  return sales;
}

// A pharmacy link's transactions (Text reads text) of company by item and date, as sales of the
// link's text as sales person: out of stock as a sale (the quantity reversed), at a unit cost that
// makes the cost the transaction's own cost amount reversed. withHeads: the transaction's head
// counts as an invoice (the rebuild's), else none does (252 passes no head).
std::vector<TotalsSale> LinkSales(const TestInstallation& installation, const String& company,
                                  const String& text, bool withHeads) {
  const sample::SampleTableDef& moves = sample::SampleTable(u"INTRANS");
  std::vector<Record> link = RowsWhere(installation, u"INTRANS", u"Text", text, company);
  std::stable_sort(link.begin(), link.end(), [&](const Record& a, const Record& b) {
    return std::pair(Bare(moves, a, u"ItemCode"), DateNumber(moves, a, u"JournalDate")) <
           std::pair(Bare(moves, b, u"ItemCode"), DateNumber(moves, b, u"JournalDate"));
  });
  std::vector<TotalsSale> sales;
  for (const Record& move : link) {
    const double quantity = -NumberIn(moves, move, u"Quantity");
    const double salesAmount = NumberIn(moves, move, u"SalesAmount");
    sales.push_back({DateNumber(moves, move, u"JournalDate"), Bare(moves, move, u"ItemCode"),
                     Bare(moves, move, u"Warehouse"), Bare(moves, move, u"Customer"), text,
                     salesAmount, salesAmount, 0, quantity,
                     quantity != 0 ? -NumberIn(moves, move, u"CostAmount") / quantity : 0,
                     NumberIn(moves, move, u"CostPrice"), 0,
                     withHeads ? IntegerField(moves, move, u"HeadId") : 0});
  }
  return sales;
}

// The totals of the sales: per key the sums, the last sale of the latest date (the first of that
// date in pass order), and a head counted on the row of its first sale and a head and item pair
// on the row of the first sale with that item.
std::map<TotalsKey, TotalsSums> TotalsOf(const std::vector<TotalsSale>& sales) {
  std::map<TotalsKey, TotalsSums> totals;
  std::set<std::pair<int32_t, String>> counted;  // a head alone with the empty item
  for (const TotalsSale& sale : sales) {
    TotalsSums& sums =
        totals[{sale.date / 100, sale.item, sale.customer, sale.salesPerson, sale.warehouse}];
    if (sums.lastDate < sale.date) {
      sums.lastDate = sale.date;
      sums.lastPrice = sale.unitPrice;
      sums.lastDiscount = sale.discountPercent;
      sums.lastQuantity = sale.quantity;
    }
    sums.netAmount += sale.netAmount;
    sums.netAmountWithTax += sale.netAmountWithTax;
    sums.discount += sale.discount;
    sums.quantity += sale.quantity;
    sums.costAmount += sale.quantity * sale.costPrice;
    if (sale.headId == 0) continue;
    sums.invoiceCount += counted.insert({sale.headId, u""}).second ? 1 : 0;
    sums.itemInvoiceCount += counted.insert({sale.headId, u"," + sale.item}).second ? 1 : 0;
  }
  return totals;
}

// Every stored totals row is the expected one of its key, field by field, and no key is missing
// or there twice.
void ExpectTotals(const std::vector<Record>& stored,
                  const std::map<TotalsKey, TotalsSums>& expected) {
  const sample::SampleTableDef& table = sample::SampleTable(u"SOTOTALS");
  EXPECT_EQ(stored.size(), expected.size());
  std::set<TotalsKey> seen;
  for (const Record& row : stored) {
    const TotalsKey key{IntegerField(table, row, u"Period"), Bare(table, row, u"ItemCode"),
                        Bare(table, row, u"Customer"), Bare(table, row, u"SalesPerson"),
                        Bare(table, row, u"Warehouse")};
    SCOPED_TRACE("the totals row " + ToUtf8(IntToStr(std::get<0>(key))) + " " +
                 ToUtf8(std::get<1>(key)) + " " + ToUtf8(std::get<2>(key)) + " " +
                 ToUtf8(std::get<3>(key)) + " " + ToUtf8(std::get<4>(key)));
    EXPECT_TRUE(seen.insert(key).second) << "twice";
    const auto found = expected.find(key);
    if (found == expected.end()) {
      ADD_FAILURE() << "a row no sale makes";
      continue;
    }
    const TotalsSums& sums = found->second;
    const auto near = [&](const char16_t* field, double value) {
      EXPECT_NEAR(NumberIn(table, row, field), value, 1e-9 * std::abs(value) + 1e-6)
          << ToUtf8(field);
    };
    EXPECT_EQ(DateNumber(table, row, u"LastDate"), sums.lastDate);
    near(u"LastPrice", sums.lastPrice);
    near(u"LastDiscount", sums.lastDiscount);
    near(u"LastQuantity", sums.lastQuantity);
    near(u"NetAmount", sums.netAmount);
    near(u"NetAmountWithTax", sums.netAmountWithTax);
    near(u"Discount", sums.discount);
    near(u"Quantity", sums.quantity);
    near(u"CostAmount", sums.costAmount);
    EXPECT_EQ(IntegerField(table, row, u"CustSalespeInvoiceCount"), sums.invoiceCount);
    EXPECT_EQ(IntegerField(table, row, u"ItemCodeInvoiceCount"), sums.itemInvoiceCount);
  }
}

// 438 builds the sales totals from nothing out of the posted lines and the pharmacy link's
// transactions ("Torvane"), both of which the benchmark rows copy: every row the rebuild stored
// is the totals of all the copies, and no key of a copy lacks its row.
TEST(ScaledSample, TheSalesTotalsAreBuiltFromEveryCopyOfTheLinesAndTransactions) {
  const UpgradedSample& run = ScaledRun();
  ASSERT_GT(sample::ScaleRowCount(u"SOPLINE", kScaledRecords), 0);
  ASSERT_GT(sample::ScaleRowCount(u"INTRANS", kScaledRecords), 0);
  std::vector<TotalsSale> sales = PostedLineSales(run.before);
  const std::vector<TotalsSale> link = LinkSales(run.before, u"FORN", u"Torvane", true);
  sales.insert(sales.end(), link.begin(), link.end());
  const sample::SampleTableDef& table = sample::SampleTable(u"SOTOTALS");
  const std::vector<Record> stored = AllRows(run.after, u"SOTOTALS");
  ExpectTotals(stored, TotalsOf(sales));
  // The totals of the plain sample would pass for the copies' only if no copy were summed.
  const TableExpectation plain = ExpectedChanges(u"SOTOTALS");
  ASSERT_FALSE(plain.added.empty());
  for (const Fields& row : plain.added) {
    SCOPED_TRACE("the plain sample's totals row" + DescribeFields(row));
    const auto same = std::find_if(stored.begin(), stored.end(),
                                   [&](const Record& r) { return RowHolds(table, r, row); });
    EXPECT_TRUE(same == stored.end()) << "the copies added nothing to it";
  }
}

// 252 run alone over a company at the step before it whose inventory transactions are the
// benchmark rows' copies: each copy of a pharmacy-link transaction ("Kvarnix") adds its own sale
// to the totals, so a row holds the sums of all copies of its transactions, the last sale of the
// latest date, and no invoice count.
TEST(ScaledSample, ThePharmacyLinksTransactionsAddEveryCopyToTheTotals) {
  sample::CompanyPlan company = AlfaAt(251);
  company.withStepRows = true;
  company.scaleRecords = kScaledRecords;
  StepInstallation alfa(company, {u"SOTOTALS", u"SOPLINE", u"SOPLINEX", u"INTRANS", u"CURHEADS",
                                  u"USERS", u"INITEMS", u"ARCUST", u"INITMWH"});
  // The totals' file is made from its template when the company has none.
  struct Templates {
    String saved = ThePathsManager().DataEmptyDBPath;
    ~Templates() { ThePathsManager().DataEmptyDBPath = saved; }
  } templates;
  ThePathsManager().DataEmptyDBPath = alfa.installation.Root() + u"EmptyDB/";
  ASSERT_TRUE(AllRows(alfa.installation, u"SOTOTALS", u"ALFA").empty());
  const std::vector<TotalsSale> sales =
      LinkSales(alfa.installation, u"ALFA", sample::kSamplePharmacyLinkText, false);
  ASSERT_GT(sales.size(), 10u) << "the link's transactions have no copies";
  alfa.Run(252);
  ExpectTotals(AllRows(alfa.installation, u"SOTOTALS", u"ALFA"), TotalsOf(sales));
}

}  // namespace
}  // namespace brennic::test
