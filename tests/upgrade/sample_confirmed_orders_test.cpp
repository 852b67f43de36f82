// What 353 and 438 make of the old sample company's sales lines, read through the sales line
// classes (tools/sample/step_rows_confirmed_orders.cpp, with the lines of the other groups): the
// undispatched quantity of every stock row grows by exactly its confirmed-order lines, and the
// rebuilt sales totals hold exactly the sums of the posted lines (and of the pharmacy link's
// transactions), row key by row key. A removal through the totals then takes a posted line's
// figures off its row, reading the head's lines through the shared posted-line lookup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/so_records.h"
#include "support/sample/table_file_reader.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_totals_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr const char16_t* kItem = sample::kSampleConfirmedOrderItem;  // "STADFEST"

// 353: AP 1.5 stored + 4 + 1, BR 0 + 2.5; the back order, the quotation and the line of a
// warehouse without a stock row add nothing anywhere.
const bool kUndispatched = RegisterExpectedChanges({
    {.table = u"INITMWH",
     .changed = {{.which = {{u"ItemCode", kItem}, {u"Warehouse", u"AP"}},
                  .after = {{u"QuantityUndispatchedSalesOrder", u"6.5"}}},
                 {.which = {{u"ItemCode", kItem}, {u"Warehouse", u"BR"}},
                  .after = {{u"QuantityUndispatchedSalesOrder", u"2.5"}}}},
     .steps = {353}},
});

// 438, in the posted lines' key order (head, sequence): 26111/1 opens the May row of AP and
// counts its head and item; 26111/2 goes to the BR row, its head counted already; 26112's lines
// are another customer's, the return in June; 26113/1 joins the AP row with an earlier date, so
// the last sale stays 26111/1's, and counts its own head.
const bool kTotals = RegisterExpectedChanges({
    {.table = u"SOTOTALS",
     .added =
         {
             SalesTotalsFields({u"201905", kItem, u"         500", u"JON", u"AP", u"15.05.2019",
                                u"400", u"0", u"2", u"1220", u"1525", u"0", u"3", u"750", u"2",
                                u"2"}),
             SalesTotalsFields({u"201905", kItem, u"         500", u"JON", u"BR", u"20.05.2019",
                                u"400", u"5", u"1", u"380", u"475", u"20", u"1", u"250", u"0",
                                u"0"}),
             SalesTotalsFields({u"201905", kItem, u"         600", u"GUDRUN", u"AP", u"28.05.2019",
                                u"400", u"0", u"3", u"1200", u"1500", u"0", u"3", u"780", u"1",
                                u"1"}),
             SalesTotalsFields({u"201906", kItem, u"         600", u"GUDRUN", u"AP", u"02.06.2019",
                                u"400", u"0", u"-1", u"-400", u"-500", u"0", u"-1", u"-260", u"0",
                                u"0"}),
         },
     .steps = {438}},
});

double Number(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  return std::stod(ToUtf8(FieldText(table, row, field)));
}

std::string Text(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  return ToUtf8(Trim(FieldText(table, row, field)));
}

// "dd.mm.yyyy" (or "0") as the totals' period, year × 100 + month.
std::string PeriodOf(const String& date) {
  if (date.size() != 10) return "0";
  return ToUtf8(date.substr(6, 4) + date.substr(3, 2));
}

TEST(SampleConfirmedOrders, EveryStockRowGainsExactlyItsConfirmedOrderLines) {
  const UpgradedSample& run = SharedUpgradedSample();
  const sample::SampleTableDef& lines = sample::SampleTable(u"SOLINE");
  const sample::SampleTableDef& stock = sample::SampleTable(u"INITMWH");
  std::map<std::string, double> ordered;  // "item|warehouse"
  for (const Record& line : RowsWhere(run.before, u"SOLINE", u"SalesType", u"7")) {
    ordered[Text(lines, line, u"ItemCode") + "|" + Text(lines, line, u"Warehouse")] +=
        Number(lines, line, u"Quantity");
  }
  ASSERT_EQ(ordered.at("STADFEST|AP"), 5);
  std::map<std::string, Record> after;
  for (Record& row : AllRows(run.after, u"INITMWH")) {
    after.emplace(Text(stock, row, u"ItemCode") + "|" + Text(stock, row, u"Warehouse"), row);
  }
  size_t grown = 0;
  for (const Record& row : AllRows(run.before, u"INITMWH")) {
    const std::string key = Text(stock, row, u"ItemCode") + "|" + Text(stock, row, u"Warehouse");
    const auto found = after.find(key);
    ASSERT_NE(found, after.end()) << key;
    const auto lineSum = ordered.find(key);
    const double added = lineSum == ordered.end() ? 0 : lineSum->second;
    grown += added != 0 ? 1 : 0;
    EXPECT_DOUBLE_EQ(Number(stock, found->second, u"QuantityUndispatchedSalesOrder"),
                     Number(stock, row, u"QuantityUndispatchedSalesOrder") + added)
        << key;
    after.erase(found);
    ordered.erase(key);
  }
  EXPECT_GE(grown, 4u);  // A1 in two warehouses, the medicine and this item in two at least
  // A confirmed-order line without a stock row makes none.
  for (const auto& [key, quantity] : ordered) EXPECT_EQ(after.count(key), 0u) << key;
}

struct Sums {
  double netAmount = 0, netAmountWithTax = 0, discount = 0, quantity = 0, costAmount = 0;
};

void ExpectSameSums(const Sums& actual, const Sums& expected, const std::string& key) {
  EXPECT_DOUBLE_EQ(actual.netAmount, expected.netAmount) << key;
  EXPECT_DOUBLE_EQ(actual.netAmountWithTax, expected.netAmountWithTax) << key;
  EXPECT_DOUBLE_EQ(actual.discount, expected.discount) << key;
  EXPECT_DOUBLE_EQ(actual.quantity, expected.quantity) << key;
  EXPECT_DOUBLE_EQ(actual.costAmount, expected.costAmount) << key;
}

// Per period, item, customer, sales person and warehouse: the posted lines as they are, and the
// pharmacy link's "Torvane" transactions as sales out of stock (quantity reversed, their cost
// amount reversed, their sales amount with and without VAT).
std::map<std::string, Sums> SumsOfThePostedLines(const TestInstallation& sample) {
  std::map<std::string, Sums> sums;
  const sample::SampleTableDef& lines = sample::SampleTable(u"SOPLINE");
  for (const Record& line : AllRows(sample, u"SOPLINE")) {
    const std::string key = PeriodOf(FieldText(lines, line, u"InvoiceDate")) + "|" +
                            Text(lines, line, u"ItemCode") + "|" + Text(lines, line, u"Customer") +
                            "|" + Text(lines, line, u"SalesPerson") + "|" +
                            Text(lines, line, u"Warehouse");
    Sums& s = sums[key];
    s.netAmount += Number(lines, line, u"NetAmount");
    s.netAmountWithTax += Number(lines, line, u"NetAmountWithTax");
    s.discount += Number(lines, line, u"Discount");
    s.quantity += Number(lines, line, u"Quantity");
    s.costAmount += Number(lines, line, u"Quantity") * Number(lines, line, u"CostPrice");
  }
  const sample::SampleTableDef& moves = sample::SampleTable(u"INTRANS");
  for (const Record& move : RowsWhere(sample, u"INTRANS", u"Text", u"Torvane")) {
    const std::string key = PeriodOf(FieldText(moves, move, u"JournalDate")) + "|" +
                            Text(moves, move, u"ItemCode") + "|" + Text(moves, move, u"Customer") +
                            "|Torvane|" + Text(moves, move, u"Warehouse");
    Sums& s = sums[key];
    s.netAmount += Number(moves, move, u"SalesAmount");
    s.netAmountWithTax += Number(moves, move, u"SalesAmount");
    s.quantity -= Number(moves, move, u"Quantity");
    s.costAmount -= Number(moves, move, u"CostAmount");
  }
  return sums;
}

TEST(SampleConfirmedOrders, TheRebuiltTotalsHoldExactlyTheSumsOfThePostedLines) {
  const UpgradedSample& run = SharedUpgradedSample();
  std::map<std::string, Sums> expected = SumsOfThePostedLines(run.before);
  ASSERT_EQ(expected.count("201905|STADFEST|500|JON|AP"), 1u);
  const sample::SampleTableDef& totals = sample::SampleTable(u"SOTOTALS");
  for (const Record& row : AllRows(run.after, u"SOTOTALS")) {
    const std::string key = Text(totals, row, u"Period") + "|" + Text(totals, row, u"ItemCode") +
                            "|" + Text(totals, row, u"Customer") + "|" +
                            Text(totals, row, u"SalesPerson") + "|" +
                            Text(totals, row, u"Warehouse");
    const auto found = expected.find(key);
    if (found == expected.end()) {
      ADD_FAILURE() << "a totals row of no posted line: " << key;
      continue;
    }
    ExpectSameSums({Number(totals, row, u"NetAmount"), Number(totals, row, u"NetAmountWithTax"),
                    Number(totals, row, u"Discount"), Number(totals, row, u"Quantity"),
                    Number(totals, row, u"CostAmount")},
                   found->second, key);
    expected.erase(found);
  }
  for (const auto& [key, sums] : expected) ADD_FAILURE() << "no totals row for " << key;
}

// After the upgrade the line classes open both companies' line files and walk them showing the
// extended row's fields; a line of FORN shows what its row holds, found under its fixed number
// (100 above its sequence there).
TEST(SampleConfirmedOrders, TheLineClassesReadEveryLineWithItsExtendedRow) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  for (const char16_t* company : {u"ALFA", u"FORN"}) {
    TvqDefaultDatabase database;
    ConnectToCompany(database, copy, company);
    const struct {
      std::unique_ptr<TTableSoLine> lines;
      const char16_t* file;
      int32_t headId, sequence;
    } tables[] = {
        {database.Factory<TTableSoLine>(), u"SOLINE", 2, 10},
        {database.Factory<TTableSoPostedLine>(), u"SOPLINE", 26111, 2},
    };
    for (const auto& t : tables) {
      const std::string where = ToUtf8(String(company) + u" " + t.file);
      TvqField& customerItemCode = *t.lines->vqFieldByName(u"CustItemCode", true);
      TvqField& ediOrder = *t.lines->vqFieldByName(u"EDIOrderNumber", true);
      customerItemCode.SetActive(true);
      ediOrder.SetActive(true);
      // Shown: the company keeps no customer item codes, so their two columns are hidden and the
      // extended row is read for the doctor's.
      t.lines->vqFieldByName(u"TheriakDoctor", true)->SetActive(true);
      size_t walked = 0;
      for (t.lines->First(); !t.lines->Eof(); t.lines->Next()) ++walked;
      EXPECT_EQ(walked, AllRows(copy, t.file, company).size()) << where;
      if (String(company) != u"FORN") continue;
      t.lines->SetIndexNumber(0);
      ASSERT_TRUE(t.lines->Findkey({Variant::Integer(t.headId), Variant::Integer(t.sequence)}))
          << where;
      EXPECT_EQ(customerItemCode.GetAsString(), u"VN-STADF") << where;
      EXPECT_EQ(ediOrder.GetAsString(), u"EDI-" + IntToStr(t.headId)) << where;
    }
  }
}

// The totals read the head's lines through the lookup of the posted lines, a read-only view of
// the line record, not a posted-line table with its rules.
static_assert(std::is_base_of_v<TTableSoLineLookup, TTableSoPostedLineLookup>);
static_assert(!std::is_base_of_v<TTableSoLine, TTableSoPostedLineLookup>);

TEST(SampleConfirmedOrders, ARemovalTakesThePostedLinesFiguresOffItsRow) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  const auto totals = forn.Factory<TTableSOTotals>();
  // The lines of the AP row of May: 26113/1 is its head's only line, so the head and its item
  // are counted off; 26111/2 (BR) is one of two lines of its head and item, so nothing is.
  totals->UpdateBalance(PackDateRec(2019, 5, 10), kItem, u"AP", u"         500", u"JON", -420,
                        -525, 0, -1, 250, 420, 0, 26113, true);
  totals->UpdateBalance(PackDateRec(2019, 5, 20), kItem, u"BR", u"         500", u"JON", -380,
                        -475, -20, -1, 250, 400, 5, 26111, true);
  const struct {
    const char16_t* warehouse;
    Sums sums;
    int32_t invoices, itemInvoices;
    uint32_t lastDate;
  } cases[] = {
      {u"AP", {800, 1000, 0, 2, 500}, 1, 1, PackDateRec(2019, 5, 15)},
      {u"BR", {0, 0, 0, 0, 0}, 0, 0, PackDateRec(2019, 5, 20)},
  };
  totals->SetIndexNumber(1);
  for (const auto& c : cases) {
    const std::string key = ToUtf8(c.warehouse);
    ASSERT_TRUE(totals->Findkey({Variant::Integer(201905), Variant::Str(kItem),
                                 Variant::Str(u"         500"), Variant::Str(u"JON"),
                                 Variant::Str(c.warehouse)}))
        << key;
    const SOTotalsObject& row = *totals->Obj();
    ExpectSameSums({row.NetAmount()->GetAsFloat(), row.NetAmountWithTax()->GetAsFloat(),
                    row.Discount()->GetAsFloat(), row.Quantity()->GetAsFloat(),
                    row.CostAmount()->GetAsFloat()},
                   c.sums, key);
    EXPECT_EQ(row.CustSalespeInvoiceCount()->GetAsInteger(), c.invoices) << key;
    EXPECT_EQ(row.ItemCodeInvoiceCount()->GetAsInteger(), c.itemInvoices) << key;
    EXPECT_EQ(row.LastDate()->GetAsDate(), c.lastDate) << key;  // a removal is no later sale
  }
  // The lookup is left without a range for its next user.
  TTableSoPostedLineLookup& lookup = forn.RegisterLookupTable<TTableSoPostedLineLookup>();
  lookup.SetIndexNumber(0);
  EXPECT_GE(lookup.GetRecordCount(), 5);
}

}  // namespace
}  // namespace brennic::test
