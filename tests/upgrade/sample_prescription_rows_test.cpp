// The old sample company's posted prescription invoices (tools/sample/step_rows_prescriptions.cpp)
// through the upgrade: 258 rebuilds the two heads' totals from their lines by the head total
// rules, worked out here by hand; the lines, their extended rows and memos, the heads' misc rows
// and their two memos (a text and the health-insurance information), the customers and the sales
// person keep their bytes, and no stock transaction or sales totals row is written for them.
#include <gtest/gtest.h>

#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/so/prescription_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

String HeadId(int index) { return IntToStr(sample::kSamplePrescriptionHeads[index]); }

// Lines 1 and 2: net 100 + 50, discount 5, tax 24 + 12 with round-offs 0.004 + 0.003, which
// reach a unit together (36.01); payer 75 % of 124 and 40 by amount; own shares 31 + 22. The
// empty currency becomes the local one at rate 1; the currency totals are copies.
Fields FirstHeadRebuilt() {
  return {{u"NetAmount", u"150"},           {u"TotalDiscount", u"5"},
          {u"TaxRoundOff", u"0.007"},       {u"TotalTax", u"36.01"},
          {u"TotalAmount", u"186.01"},      {u"NetCurAmount", u"150"},
          {u"TotalCurDiscount", u"5"},      {u"CurTaxRoundOff", u"0.007"},
          {u"TotalCurTaxAmount", u"36.01"}, {u"TotalCurAmount", u"186.01"},
          {u"TotalSelfShare", u"53"},       {u"TotalPayerShare", u"133"},
          {u"DiscountRoundOff", u"0"},      {u"CurrencyCode", u"ISK"},
          {u"Exchange", u"1"},              {u"LineIdentifier", u"4"}};
}

// Net 200 + 100, tax 48 + 11; the first round-off (0.006) reaches a unit alone and is taken off
// again before the sum (0.008) is applied once; payer 50 % of 111; own shares 248 + 55.5.
Fields SecondHeadRebuilt() {
  return {{u"NetAmount", u"300"},           {u"TaxRoundOff", u"0.008"},
          {u"TotalTax", u"59.01"},          {u"TotalAmount", u"359.01"},
          {u"NetCurAmount", u"300"},        {u"CurTaxRoundOff", u"0.008"},
          {u"TotalCurTaxAmount", u"59.01"}, {u"TotalCurAmount", u"359.01"},
          {u"TotalSelfShare", u"303.5"},    {u"TotalPayerShare", u"55.5"},
          {u"LineIdentifier", u"7"}};
}

const bool kPrescriptions = RegisterExpectedChanges({
    {.table = u"SOPHPRS",
     .changed = {{.which = {{u"RecordId", HeadId(0)}}, .after = FirstHeadRebuilt()},
                 {.which = {{u"RecordId", HeadId(1)}}, .after = SecondHeadRebuilt()}},
     .steps = {258}},
});

TEST(SamplePrescriptionRows, TheLinesAndWhatHangsOnTheInvoicesComeThroughByteEqual) {
  const TableChanges lines = ChangesOf(u"SOPLPRS");
  EXPECT_TRUE(lines.Empty());
  EXPECT_EQ(lines.unchanged, 4u);
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
    size_t rows;
  } kept[] = {
      {u"SOLINEX", u"TheriakDoctor", u"LAEKNIR1", 4},
      {u"GEMEMO", u"TableId", IntToStr(IDTABLESOPOSTEDLINEPRESCRIPTION), 1},
      {u"GEMEMO", u"TableId", IntToStr(IDTABLESOPOSTEDHEADPRESCRIPTION), 2},
      {u"SOHMISC", u"TableId", IntToStr(IDTABLESOPOSTEDHEADPRESCRIPTION), 2},
      {u"ARCUST", u"Name", u"Lyfjakaupandi", 2},
      {u"GESPERSN", u"Number", u"LYF", 1},
      {u"INITEMS", u"ItemCode", sample::kSamplePrescriptionFeeItem, 1},
  };
  for (const auto& k : kept) ExpectRowsKept(k.table, k.field, k.value, k.rows);
}

// The first head's health-insurance information reads back through the heads' class on the
// upgraded company; the second head has none.
TEST(SamplePrescriptionRows, TheFirstHeadShowsItsHealthInsuranceInformation) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  const auto heads = forn.Factory<TTableSOPostedHeadPrescription>();
  heads->vqFieldByName(u"HasSIInformation", true)->SetActive(true);
  heads->SetIndexNumber(0);
  const String information = FromUtf8(sample::SampleInvoiceSIInformation());
  for (const auto& [head, memo] : {std::pair{0, information}, std::pair{1, String()}}) {
    SCOPED_TRACE(head);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(sample::kSamplePrescriptionHeads[head])}));
    EXPECT_EQ(heads->vqFieldByName(u"HasSIInformation", true)->GetAsBoolean(), !memo.empty());
    EXPECT_EQ(heads->SIInfoMemo(), memo);
  }
}

TEST(SamplePrescriptionRows, NoStockTransactionTotalsRowOrExtraLineIsWritten) {
  const TestInstallation& after = SharedUpgradedSample().after;
  for (int head = 0; head < 2; ++head) {
    EXPECT_TRUE(RowsWhere(after, u"INTRANS", u"HeadId", HeadId(head)).empty());
  }
  for (const char16_t* item : {sample::kSamplePrescriptionFeeItem, sample::kSamplePrescriptionItem}) {
    EXPECT_TRUE(RowsWhere(after, u"SOTOTALS", u"ItemCode", item).empty());
  }
  EXPECT_EQ(RowsWhere(after, u"SOPLPRS", u"LineType", u"1").size(), 0u);
}

}  // namespace
}  // namespace brennic::test
