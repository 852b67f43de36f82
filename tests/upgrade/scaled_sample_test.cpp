// The sample installation with 10 000 benchmark rows (`brennic-sample --records 10000`) upgraded
// once: the copies of FORN's step rows that the converting steps walk come out as their originals
// do in the plain sample, field by field, so that a run at scale measures the same conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/scale_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int kRecords = 10000;

const UpgradedSample& ScaledRun() {
  static const UpgradedSample run(sample::SamplePlan({kRecords}));
  return run;
}

// The row with the fields its copies change zeroed: the same for a step row and its copies.
Record StepRowOf(const sample::SampleTableDef& table, Record row) {
  for (const String& name : sample::ScaleMovedFields(table.tableName)) {
    const sample::SampleFieldDef& field = table.Field(name);
    std::fill_n(row.begin() + field.offset, field.size, uint8_t{0});
  }
  return row;
}

// The rows of before that are copies of the step row that holds fields (that row among them);
// fails unless the rows that hold fields are copies of one step row.
std::vector<Record> CopiesOf(const sample::SampleTableDef& table, const std::vector<Record>& before,
                             const Fields& fields) {
  std::vector<Record> stepRows;
  for (const Record& row : before) {
    if (!RowHolds(table, row, fields)) continue;
    const Record stepRow = StepRowOf(table, row);
    if (std::find(stepRows.begin(), stepRows.end(), stepRow) == stepRows.end()) {
      stepRows.push_back(stepRow);
    }
  }
  if (stepRows.size() != 1) {
    ADD_FAILURE() << "the rows with" << DescribeFields(fields) << " are copies of "
                  << stepRows.size() << " step rows, not one";
    return {};
  }
  std::vector<Record> copies;
  for (const Record& row : before) {
    if (StepRowOf(table, row) == stepRows[0]) copies.push_back(row);
  }
  return copies;
}

std::string MovedFields(const sample::SampleTableDef& table, const Record& row) {
  Fields fields;
  for (const String& name : sample::ScaleMovedFields(table.tableName)) {
    fields.emplace_back(name, FieldText(table, row, name));
  }
  return DescribeFields(fields);
}

bool Contains(const std::vector<Record>& rows, const Record& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// A table the converting steps change, and how many of its registered rows must have copies.
struct ScaledTable {
  const char16_t* table;
  const char* steps;
};
constexpr ScaledTable kConverted[] = {
    {u"INSERLTR", "344 and 435: transfer statuses and warranty ends"},
    {u"SOLINE", "410: the lines of a head that is gone"},
    {u"SOPHPRS", "258: the prescription heads' totals"},
    {u"INBARCOD", "437: the rows without a modified stamp"},
};

TEST(ScaledSample, TheRunUpgradesEveryCompany) {
  const UpgradedSample& run = ScaledRun();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(" Update:FORN"), std::string::npos) << run.output;
}

// Every copy of a step row that a step changes or removes in the plain sample is changed to the
// same field values, or removed, at scale.
TEST(ScaledSample, EveryCopyOfAConvertedStepRowIsConvertedAsItsOriginal) {
  const UpgradedSample& run = ScaledRun();
  for (const ScaledTable& scaled : kConverted) {
    SCOPED_TRACE(ToUtf8(scaled.table) + " (" + scaled.steps + ")");
    ASSERT_GT(sample::ScaleRowCount(scaled.table, kRecords), 0);
    const TableExpectation expected = ExpectedChanges(scaled.table);
    const TableChanges changes = ChangesOf(scaled.table, u"FORN", run);
    const sample::SampleTableDef& table = *changes.table;
    const std::vector<Record> before = AllRows(run.before, scaled.table);
    size_t copied = 0;
    for (const ChangedRow& row : expected.changed) {
      const std::vector<Record> copies = CopiesOf(table, before, row.which);
      copied += copies.size() > 1 ? 1 : 0;
      size_t converted = 0;
      for (const auto& [was, now] : changes.changed) {
        if (!Contains(copies, was)) continue;
        ++converted;
        for (const auto& [field, value] : row.after) {
          // The stamps of 437 count on from row to row: each copy gets one of its own.
          if (field == u"RecordModified" && value != FieldText(table, was, field)) {
            EXPECT_NE(ToUtf8(FieldText(table, now, field)), ToUtf8(FieldText(table, was, field)))
                << "no stamp on the copy with" << MovedFields(table, was);
            continue;
          }
          EXPECT_EQ(ToUtf8(FieldText(table, now, field)), ToUtf8(value))
              << ToUtf8(field) << " of the copy with" << MovedFields(table, was);
        }
      }
      EXPECT_EQ(converted, copies.size()) << "copies of the row with" << DescribeFields(row.which);
    }
    for (const Fields& fields : expected.removed) {
      const std::vector<Record> copies = CopiesOf(table, before, fields);
      copied += copies.size() > 1 ? 1 : 0;
      size_t removed = 0;
      for (const Record& row : changes.removed) removed += Contains(copies, row) ? 1 : 0;
      EXPECT_EQ(removed, copies.size()) << "copies of the row with" << DescribeFields(fields);
    }
    EXPECT_GT(copied, 0u) << "no converted row of the table has a copy";
  }
}

double NumberIn(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  return std::stod(ToUtf8(FieldText(table, row, field)));
}

// 353 adds the quantities of the confirmed orders' lines (sales type 7) to the stock rows they
// name, which the benchmark rows do not copy: at scale every copy of such a line adds its own.
TEST(ScaledSample, AStockRowsUndispatchedQuantityTakesEveryCopyOfItsConfirmedLines) {
  const UpgradedSample& run = ScaledRun();
  const TableExpectation plain = ExpectedChanges(u"INITMWH");
  ASSERT_FALSE(plain.changed.empty());
  const TableChanges stock = ChangesOf(u"INITMWH", u"FORN", run);
  const sample::SampleTableDef& lineTable = sample::SampleTable(u"SOLINE");
  const std::vector<Record> lines = AllRows(run.before, u"SOLINE");
  for (const ChangedRow& row : plain.changed) {
    SCOPED_TRACE("the stock row with" + DescribeFields(row.which));
    const auto changed = std::find_if(stock.changed.begin(), stock.changed.end(), [&](const auto& c) {
      return RowHolds(*stock.table, c.first, row.which);
    });
    ASSERT_NE(changed, stock.changed.end());
    const auto& [was, now] = *changed;
    double confirmed = 0;
    size_t confirmedLines = 0;
    for (const Record& line : lines) {
      if (FieldText(lineTable, line, u"SalesType") != u"7") continue;
      if (FieldText(lineTable, line, u"ItemCode") != FieldText(*stock.table, was, u"ItemCode") ||
          FieldText(lineTable, line, u"Warehouse") != FieldText(*stock.table, was, u"Warehouse")) {
        continue;
      }
      confirmed += NumberIn(lineTable, line, u"Quantity");
      ++confirmedLines;
    }
    const double stored = NumberIn(*stock.table, was, u"QuantityUndispatchedSalesOrder");
    EXPECT_GT(confirmedLines, 3u) << "no copy of a confirmed line";
    EXPECT_NEAR(NumberIn(*stock.table, now, u"QuantityUndispatchedSalesOrder"), stored + confirmed,
                1e-6);
  }
}

// A date field's text ("dd.mm.yyyy", "0" when empty) as yyyymmdd, so that dates compare as numbers.
int32_t DateNumber(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  const std::string text = ToUtf8(FieldText(table, row, field));
  if (text == "0") return 0;
  return std::stoi(text.substr(6, 4)) * 10000 + std::stoi(text.substr(3, 2)) * 100 +
         std::stoi(text.substr(0, 2));
}

String Bare(const sample::SampleTableDef& table, const Record& row, const char16_t* field) {
  return TrimChar(FieldText(table, row, field), u' ');
}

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

// The sales the rebuild passes over, in its order: the posted lines in key order, then the
// pharmacy link's transactions ("Torvane") by item and date.
std::vector<TotalsSale> SalesOfTheRebuild(const TestInstallation& installation) {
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
  const sample::SampleTableDef& moves = sample::SampleTable(u"INTRANS");
  std::vector<Record> link = RowsWhere(installation, u"INTRANS", u"Text", u"Torvane");
  std::stable_sort(link.begin(), link.end(), [&](const Record& a, const Record& b) {
    return std::pair(Bare(moves, a, u"ItemCode"), DateNumber(moves, a, u"JournalDate")) <
           std::pair(Bare(moves, b, u"ItemCode"), DateNumber(moves, b, u"JournalDate"));
  });
  for (const Record& move : link) {
    const double quantity = -NumberIn(moves, move, u"Quantity");
    const double salesAmount = NumberIn(moves, move, u"SalesAmount");
    sales.push_back({DateNumber(moves, move, u"JournalDate"), Bare(moves, move, u"ItemCode"),
                     Bare(moves, move, u"Warehouse"), Bare(moves, move, u"Customer"), u"Torvane",
                     salesAmount, salesAmount, 0, quantity,
                     quantity != 0 ? -NumberIn(moves, move, u"CostAmount") / quantity : 0,
                     NumberIn(moves, move, u"CostPrice"), 0, IntegerField(moves, move, u"HeadId")});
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

// 438 builds the sales totals from nothing out of the posted lines and the pharmacy link's
// transactions, both of which the benchmark rows copy: every row the rebuild stored is the
// totals of all the copies, and no key of a copy lacks its row.
TEST(ScaledSample, TheSalesTotalsAreBuiltFromEveryCopyOfTheLinesAndTransactions) {
  const UpgradedSample& run = ScaledRun();
  ASSERT_GT(sample::ScaleRowCount(u"SOPLINE", kRecords), 0);
  ASSERT_GT(sample::ScaleRowCount(u"INTRANS", kRecords), 0);
  const std::vector<TotalsSale> sales = SalesOfTheRebuild(run.before);
  const std::map<TotalsKey, TotalsSums> expected = TotalsOf(sales);
  const sample::SampleTableDef& table = sample::SampleTable(u"SOTOTALS");
  const std::vector<Record> stored = AllRows(run.after, u"SOTOTALS");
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

// 475 corrects, for each line of a posted payables invoice, the first ledger row that matches it
// and that row's counter posting. The copies of a ledger row keep its key and all it is matched
// on, and the copied invoice heads have no lines (the lines are not copied): at scale the rows
// the plain sample changes are each changed once, on the first of their copies (the original,
// written first), to the same fields, and no other copy or row has its sub-account, invoice
// number or reference changed.
TEST(ScaledSample, APayablesLineCorrectsOnlyTheFirstCopyOfItsLedgerRow) {
  const UpgradedSample& run = ScaledRun();
  ASSERT_GT(sample::ScaleRowCount(u"GLTRANS", kRecords), 0);
  std::vector<ChangedRow> plain;  // 437 stamps other ledger rows, every copy of them
  for (const TableExpectation& expected : ExpectedChangesOfStep(475)) {
    if (expected.table == u"GLTRANS")
      plain.insert(plain.end(), expected.changed.begin(), expected.changed.end());
  }
  ASSERT_FALSE(plain.empty());
  const TableChanges ledger = ChangesOf(u"GLTRANS", u"FORN", run);
  const sample::SampleTableDef& table = *ledger.table;
  const std::vector<Record> before = AllRows(run.before, u"GLTRANS");
  size_t copied = 0;
  std::vector<Record> corrected;
  for (const ChangedRow& row : plain) {
    SCOPED_TRACE("the ledger row with" + DescribeFields(row.which));
    const std::vector<Record> copies = CopiesOf(table, before, row.which);
    ASSERT_FALSE(copies.empty());
    corrected.push_back(copies.front());
    copied += copies.size() > 1 ? 1 : 0;
    size_t converted = 0;
    for (const auto& [was, now] : ledger.changed) {
      if (!Contains(copies, was)) continue;
      ++converted;
      EXPECT_TRUE(was == copies.front()) << "a later copy changed:" << MovedFields(table, was);
      for (const auto& [field, value] : row.after) {
        EXPECT_EQ(ToUtf8(FieldText(table, now, field)), ToUtf8(value)) << ToUtf8(field);
      }
    }
    EXPECT_EQ(converted, 1u);
  }
  for (const auto& [was, now] : ledger.changed) {
    bool moved = false;
    for (const char16_t* field : {u"SubAccount", u"InvoiceNumber", u"Reference"})
      moved = moved || FieldText(table, was, field) != FieldText(table, now, field);
    EXPECT_TRUE(!moved || Contains(corrected, was))
        << "a ledger row corrected besides:" << MovedFields(table, was)
        << " HeadId=" << ToUtf8(FieldText(table, was, u"HeadId"))
        << " SequenceNumber=" << ToUtf8(FieldText(table, was, u"SequenceNumber"));
  }
  EXPECT_TRUE(ledger.added.empty() && ledger.removed.empty());
  EXPECT_GT(copied, 0u) << "no changed ledger row has a copy";
}

// The table of a table id, when the benchmark rows copy it.
bool CopiedTable(const String& tableId) {
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    if (IntToStr(table.tableId) == tableId)
      return sample::ScaleRowCount(table.tableName, kRecords) > 0;
  }
  return false;
}

// 434 and 436 link the attachments that memos name to the memo's record: each copy of a record
// with its memos and links gets its own link, as the original does.
TEST(ScaledSample, EveryCopiedAttachmentMemoLinksItsOwnRecord) {
  const UpgradedSample& run = ScaledRun();
  const TableExpectation expected = ExpectedChanges(u"GEFILELI");
  ASSERT_FALSE(expected.added.empty());
  const TableChanges changes = ChangesOf(u"GEFILELI", u"FORN", run);
  const sample::SampleTableDef& table = *changes.table;
  for (const Fields& link : expected.added) {
    Fields shape;  // the link but for its own number and its record's
    String record, recordTable;
    for (const auto& [field, value] : link) {
      if (field == u"TableRecordId") record = value;
      if (field == u"TableId") recordTable = value;
      if (field != u"RecordId" && field != u"TableRecordId") shape.emplace_back(field, value);
    }
    SCOPED_TRACE("the links like" + DescribeFields(link));
    std::vector<String> records;
    for (const Record& row : changes.added) {
      if (RowHolds(table, row, shape)) records.push_back(FieldText(table, row, u"TableRecordId"));
    }
    std::sort(records.begin(), records.end());
    if (CopiedTable(recordTable)) EXPECT_GT(records.size(), 1u) << "the copies got no link";
    EXPECT_EQ(std::adjacent_find(records.begin(), records.end()), records.end())
        << "two links of one record";
    EXPECT_NE(std::find(records.begin(), records.end(), record), records.end())
        << "the original lost its link";
  }
}

}  // namespace
}  // namespace brennic::test
