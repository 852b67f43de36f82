// The old company's goods receipts through the upgrade: no step converts them, so the receipts,
// their cost invoices and booking links, the e-document message and the fixed-number counter keep
// their bytes; on the upgraded company the hand-made receipt's landed cost is what the old
// program stored, a new receipt draws the next fixed number, and the receipt of an e-document is
// deleted with its cost invoices and their links, giving its message back.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/po/journal_head_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

String Number(int32_t n) { return IntToStr(n); }

TEST(SampleGoodsReceiptRows, TheReceiptsTheirCostInvoicesAndLinksComeThroughByteEqual) {
  const std::pair<const char16_t*, size_t> tables[] = {
      {u"POJHEAD", 2}, {u"PPOJHEAD", 1}, {u"POJLAPI", 4}, {u"POPJLAPL", 1}};
  for (const auto& [table, rows] : tables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  // Rows of files that other groups of the sample share.
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
    size_t rows;
  } shared[] = {
      {u"GELINKS", u"SystemUnit", u"6", 2},
      {u"GEUBLHE", u"RecordId", Number(sample::kSampleEDocReceiptMessage), 1},
      {u"GECTRLN", u"Key", u"POJOURNALFIXEDNUMBER", 1},
      {u"GLACCNTS", u"Number", u"4310", 1},
      {u"GLACCNTS", u"Number", u"7110", 1},
  };
  for (const auto& s : shared) ExpectRowsKept(s.table, s.field, s.value, s.rows);
}

class UpgradedGoodsReceipts : public ::testing::Test {
 protected:
  UpgradedGoodsReceipts() { ConnectToCompany(forn, copy, u"FORN"); }

  // The head table of the class on the receipt, with its landed cost computed.
  template <class Heads>
  std::unique_ptr<Heads> Receipt(int32_t recordId) {
    std::unique_ptr<Heads> heads = forn.Factory<Heads>();
    heads->TotalCost()->SetActive(true);
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({Variant::Integer(recordId)}));
    return heads;
  }
  // The rows of FORN's file (through a plain table) whose field reads value.
  int Count(int32_t tableId, const char16_t* field, const String& value) {
    std::unique_ptr<TvqTable> rows = forn.Factory(tableId, u"COMPANY");
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(field)->GetAsString() == value) ++count;
    }
    return count;
  }

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
};

// Cost invoices: (12400 + 3100) / 1.24 = 12500 (the office costs of 5000 left out); landed cost:
// 6000 + 1500 + 2500 + 1000 + 500 + 12500 + (0.5 % + 1.5 %) of (186000 + 6000) = 27840; rate:
// ((1000 + 20) x 150 + 27840) / (1000 x 150) x 150 = 180.84.
TEST_F(UpgradedGoodsReceipts, TheHandMadeReceiptsLandedCostIsTheOneWorkedOutByHand) {
  auto heads = Receipt<TTablePOrderJournalHead>(sample::kSampleHandReceipt);
  EXPECT_NEAR(heads->APInvoicesAmount()->GetAsFloat(), 12500, 1e-9);
  EXPECT_EQ(heads->APInvoicesAmount()->TagLink, 3);
  EXPECT_NEAR(heads->TotalCost()->GetAsFloat(), 27840, 1e-9);
  EXPECT_NEAR(heads->Obj()->CostPriceRate()->GetAsFloat(), sample::kSampleHandReceiptCostPriceRate,
              1e-9);
  // The rate worked out anew from the same figures, then without the bank's half percent.
  const struct {
    const char16_t* field;
    double value, rate;
  } entries[] = {{u"PriceDrive", 2500, 180.84}, {u"PercentBank", 0, 179.88}};
  heads->Edit();
  for (const auto& e : entries) {
    SCOPED_TRACE(ToUtf8(e.field));
    heads->vqFieldByName(e.field)->SetAsFloat(e.value);
    EXPECT_NEAR(heads->Obj()->CostPriceRate()->GetAsFloat(), e.rate, 1e-9);
  }
  heads->Cancel();

  auto posted = Receipt<TTablePPostedOrderJournalHead>(sample::kSamplePostedReceipt);
  EXPECT_NEAR(posted->APInvoicesAmount()->GetAsFloat(), 100, 1e-9);
  EXPECT_NEAR(posted->TotalCost()->GetAsFloat(), 100, 1e-9);
}

TEST_F(UpgradedGoodsReceipts, ANewReceiptDrawsTheNumberAfterTheCounter) {
  auto heads = forn.Factory<TTablePOrderJournalHead>();
  heads->Insert();
  EXPECT_EQ(heads->Obj()->POJournalFixedNumber()->GetAsInteger(),
            sample::kSampleLastReceiptNumber + 1);
  heads->Cancel();
}

TEST_F(UpgradedGoodsReceipts, TheEDocumentsReceiptGoesWithItsCostInvoicesAndLinks) {
  Receipt<TTablePOrderJournalHead>(sample::kSampleEDocReceipt)->Delete();

  EXPECT_EQ(Count(IDTABLEPOJHEAD, u"RecordId", Number(sample::kSampleEDocReceipt)), 0);
  EXPECT_EQ(Count(IDTABLEPOJHEAD, u"RecordId", Number(sample::kSampleHandReceipt)), 1);
  EXPECT_EQ(Count(IDTABLEPOJLINEAPINVOICE, u"HeadId", Number(sample::kSampleEDocReceipt)), 0);
  EXPECT_EQ(Count(IDTABLEPOJLINEAPINVOICE, u"HeadId", Number(sample::kSampleHandReceipt)), 3);
  EXPECT_EQ(Count(IDTABLEGELINKS, u"KeyFrom", Number(sample::kSampleEDocCostInvoice)), 0);
  EXPECT_EQ(Count(IDTABLEGELINKS, u"KeyFrom", Number(sample::kSampleBookedCostInvoice)), 1);
  std::unique_ptr<TvqTable> messages = forn.Factory(IDTABLEGEUBLHEAD, u"COMPANY");
  messages->SetIndexNumber(0);
  ASSERT_TRUE(messages->Findkey({Variant::Integer(sample::kSampleEDocReceiptMessage)}));
  EXPECT_EQ(messages->vqFieldByName(u"MessageProcessStatus")->GetAsInteger(), 0);
  EXPECT_EQ(messages->vqFieldByName(u"MessageDestination")->GetAsInteger(), 0);
}

}  // namespace
}  // namespace brennic::test
