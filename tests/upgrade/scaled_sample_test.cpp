// The sample upgraded with 10 000 benchmark rows (upgrade/scaled_sample.h): the copies of FORN's
// step rows that the converting steps walk come out as their originals do in the plain sample,
// field by field, so that a run at scale measures the same conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/scale_rows.h"
#include "upgrade/scaled_sample.h"

namespace brennic::test {
namespace {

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
    ASSERT_GT(sample::ScaleRowCount(scaled.table, kScaledRecords), 0);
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

// 475 corrects, for each line of a posted payables invoice, the first ledger row that matches it
// and that row's counter posting. The copies of a ledger row keep its key and all it is matched
// on, and the copied invoice heads have no lines (the lines are not copied): at scale the rows
// the plain sample changes are each changed once, on the first of their copies (the original,
// written first), to the same fields, and no other copy or row has its sub-account, invoice
// number or reference changed.
TEST(ScaledSample, APayablesLineCorrectsOnlyTheFirstCopyOfItsLedgerRow) {
  const UpgradedSample& run = ScaledRun();
  ASSERT_GT(sample::ScaleRowCount(u"GLTRANS", kScaledRecords), 0);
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
      return sample::ScaleRowCount(table.tableName, kScaledRecords) > 0;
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
    if (CopiedTable(recordTable)) {
      EXPECT_GT(records.size(), 1u) << "the copies got no link";
    }
    EXPECT_EQ(std::adjacent_find(records.begin(), records.end()), records.end())
        << "two links of one record";
    EXPECT_NE(std::find(records.begin(), records.end(), record), records.end())
        << "the original lost its link";
  }
}

}  // namespace
}  // namespace brennic::test
