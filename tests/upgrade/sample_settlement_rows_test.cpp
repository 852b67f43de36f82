// The settled group of vendor transactions of the old sample company
// (tools/sample/step_rows_settlements.cpp): the upgrade keeps its rows byte for byte, and a
// dissolve on the upgraded company gives each invoice back what the group had settled of it.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleSettlements, TheUpgradeKeepsTheGroupAndADissolveGivesTheInvoicesBack) {
  for (const char16_t* table : {u"APTRANS", u"APSETTLE"}) {
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty()) << ToUtf8(table);
    EXPECT_GE(changes.unchanged, 3u) << ToUtf8(table);
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  forn.APSettleDissolve(sample::kSamplePaymentId, sample::kSampleSettledId);
  struct Case {
    int32_t recordId;
    double settleCurAmount, settleAmount;
    int32_t settledType, settledId;
  };
  const Case cases[] = {
      {sample::kSamplePaymentId, -100, -100, 2, sample::kSampleSettledId},  // the caller's
      {sample::kSampleWholeInvoiceId, 0, 0, 0, 0},
      // The rest stays settled by the earlier group; the ledger class's settle rule makes the
      // local amount follow the currency amount at the row's rate (none stored, so 1).
      {sample::kSamplePartInvoiceId, 30, 30, 1, sample::kSampleSettledId},
  };
  TvqTable& transactions = tables::APTransTable(forn);
  transactions.SetIndexNumber(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordId);
    ASSERT_TRUE(transactions.Findkey({Variant::Integer(c.recordId)}));
    EXPECT_EQ(transactions.vqFieldByName(u"SettleCurAmount")->GetAsFloat(), c.settleCurAmount);
    EXPECT_EQ(transactions.vqFieldByName(u"SettleAmount")->GetAsFloat(), c.settleAmount);
    EXPECT_EQ(transactions.vqFieldByName(u"SettledType")->GetAsInteger(), c.settledType);
    EXPECT_EQ(transactions.vqFieldByName(u"SettledId")->GetAsInteger(), c.settledId);
  }
  // Only the earlier group's row is left.
  TvqTable& settlements = forn.GetAPSettledTable();
  settlements.SetIndexNumber(0);
  int rows = 0;
  for (settlements.First(); !settlements.Eof(); settlements.Next()) {
    ++rows;
    EXPECT_EQ(settlements.vqFieldByName(u"GroupId")->GetAsInteger(), sample::kSampleSettleGroup - 1);
  }
  EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace brennic::test
