// The lines of the old company's goods receipts through the upgrade: the serial link of the posted
// line loses its transfer status (344) and takes the serial's warranty end (435); the lines, their
// transactions and stock rows keep their bytes. On the upgraded company a line is found by its
// receipt's and its own fixed numbers, which differ from its SequenceNumber, also by the check of
// the posted line's transaction; and the booked open line is deleted only while booking, with its transaction
// and the counts of its stock row.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/po/journal_line_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

const bool kReceiptSerialLink = RegisterExpectedChanges({
    {.table = u"INSERLTR",
     .changed = {{.which = {{u"Description", u"Vorumottaka 54"}},
                  .after = {{u"IntransStatus", u"0"}, {u"WarrantyEnd", u"04.03.2026"}}}},
     .steps = {344, 435}},
});

TEST(SampleGoodsReceiptLineRows, TheLinesTheirTransactionsAndStockRowsComeThroughByteEqual) {
  for (const auto& [table, rows] : {std::pair{u"POJLINE", size_t{3}}, std::pair{u"PPOJLINE", size_t{1}}}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  const struct {
    const char16_t* table;
    const char16_t* field;
    const char16_t* value;
    size_t rows;
  } shared[] = {
      {u"INTRANS", u"ItemCode", sample::kSampleReceivedItem, 1},
      {u"INTRANS", u"ItemCode", sample::kSampleReceivedSerialItem, 1},
      {u"INITMWH", u"ItemCode", sample::kSampleReceivedItem, 1},
      {u"INITMWH", u"ItemCode", sample::kSampleReceivedSerialItem, 1},
      {u"INITEMS", u"ItemCode", sample::kSampleReceivedItem, 1},
      {u"INSERIAL", u"SerialNumber", sample::kSampleReceivedSerial, 1},
      {u"INPRTRAN", u"ItemCode", sample::kSampleReceivedSerialItem, 3},
  };
  for (const auto& s : shared) ExpectRowsKept(s.table, s.field, s.value, s.rows);
  ExpectOnly(ExpectedChanges(u"INSERLTR"));
}

class UpgradedGoodsReceiptLines : public ::testing::Test {
 protected:
  UpgradedGoodsReceiptLines() { ConnectToCompany(forn, copy, u"FORN"); }

  // Field of the received item's stock row in AP, or of its receipt transactions (origin 26).
  double Stock(const char16_t* field) {
    std::unique_ptr<TvqTable> rows = forn.Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    rows->SetIndexNumber(1);
    EXPECT_TRUE(rows->Findkey({Variant::Str(sample::kSampleReceivedItem), Variant::Str(u"AP")}));
    return rows->vqFieldByName(field)->GetAsFloat();
  }
  int OpenReceiptTransactions() {
    std::unique_ptr<TvqTable> rows = forn.Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"Origin")->GetAsInteger() == 26) ++count;
    }
    return count;
  }

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
};

// Every line's fixed number differs from its SequenceNumber: a look-up by the place misses.
TEST_F(UpgradedGoodsReceiptLines, ALineIsFoundByItsReceiptAndLineFixedNumbers) {
  constexpr int32_t kPosted = 54, kOpen = 55;
  const struct {
    int32_t fixedNumber, lineNumber;
    bool posted, found;
  } cases[] = {
      {kPosted, sample::kSamplePostedReceiptLineFixed, true, true},
      {kPosted, sample::kSamplePostedReceiptLine, true, false},  // its SequenceNumber
      {kOpen, sample::kSamplePostedReceiptLineFixed, true, false},
      {kOpen, sample::kSampleBookedReceiptLineFixed, false, true},
      {kOpen, 5, false, true},
      {kOpen, 3, false, false},  // the SequenceNumber of the line whose fixed number is 5
      {kOpen, sample::kSampleBookedReceiptLineFixed, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fixedNumber << "/" << c.lineNumber << " " << c.posted);
    EXPECT_EQ(forn.PoJournalLineExists(c.fixedNumber, c.lineNumber, c.posted, false), c.found);
  }
}

// The check of a transaction against its origin document finds the posted receipt's line
// through the fixed number its transaction (origin 27) names, and so reports nothing.
TEST_F(UpgradedGoodsReceiptLines, ThePostedReceiptsTransactionFindsItsLine) {
  TTableINTrans transactions;
  transactions.SetDatabase(&forn);
  transactions.IntegrityCheckActive = true;
  transactions.Open();
  int checked = 0;
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    if (transactions.vqFieldByName(u"Origin")->GetAsInteger() != 27) continue;
    ++checked;
    EXPECT_EQ(ToUtf8(transactions.vqFieldByName(u"IntegrityErrorMsg", true)->GetAsString()), "");
  }
  EXPECT_EQ(checked, 1);
}

// The received items have no purchase-unit rate (PurchaseUnitQuantity 0): a line unit is one stock
// unit, so the per-stock-unit figures are the line's own.
TEST_F(UpgradedGoodsReceiptLines, AnItemWithoutAPurchaseUnitRateCountsOneStockUnitALineUnit) {
  auto lines = forn.Factory<TTablePOrderJournalLine>();
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(sample::kSampleHandReceipt), Variant::Integer(1)}));
  EXPECT_EQ(lines->vqFieldByName(u"InputUnitCodeCostPrice", true)->GetAsFloat(),
            lines->Obj()->CostPrice()->GetAsFloat());
  EXPECT_EQ(lines->vqFieldByName(u"UnitCodeAmountPrice", true)->GetAsFloat(),
            lines->Obj()->AmountInput()->GetAsFloat());
}

// A posted line's cost change is against the cost its receipt recorded in the price-change log
// (the first change of level 0 from 15 seconds before the line was entered), not against an older
// change nor the item's cost price (0 here, which would read as a change of 100%).
TEST_F(UpgradedGoodsReceiptLines, APostedLinesCostChangeIsAgainstTheCostItsReceiptRecorded) {
  auto lines = forn.Factory<TTablePPostedOrderJournalLine>();
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(sample::kSamplePostedReceipt),
                              Variant::Integer(sample::kSamplePostedReceiptLine)}));
  EXPECT_DOUBLE_EQ(
      lines->vqFieldByName(u"CostPriceDiff", true)->GetAsFloat(),
      (sample::kSamplePostedLineCost / sample::kSamplePostedLineRecordedCost - 1) * 100);
}

TEST_F(UpgradedGoodsReceiptLines, TheBookedLineGoesOnlyWhileBookingAndTakesItsStockWithIt) {
  auto lines = forn.Factory<TTablePOrderJournalLine>();
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(sample::kSampleHandReceipt), Variant::Integer(1)}));
  ASSERT_TRUE(lines->Obj()->BookedToIntrans()->GetAsBoolean());

  const String refusal = RaisedMessage([&] { lines->Delete(); });
  EXPECT_NE(refusal.find(u"[55,2] er skráð inn á lager. Ekki má fella hana."), String::npos)
      << ToUtf8(refusal);
  EXPECT_EQ(OpenReceiptTransactions(), 1);
  EXPECT_EQ(Stock(u"Quantity"), sample::kSampleBookedReceiptQuantity);

  lines->InBookingProcess = true;
  lines->Delete();
  lines->InBookingProcess = false;
  EXPECT_FALSE(forn.PoJournalLineExists(55, sample::kSampleBookedReceiptLineFixed, false, false));
  EXPECT_TRUE(forn.PoJournalLineExists(55, 4, false, false));
  EXPECT_EQ(OpenReceiptTransactions(), 0);
  for (const char16_t* field : {u"Quantity", u"QuantityInPoJournals", u"QuantityBookedInPoJournals"}) {
    SCOPED_TRACE(ToUtf8(field));
    EXPECT_EQ(Stock(field), 0);
  }
}

}  // namespace
}  // namespace brennic::test
