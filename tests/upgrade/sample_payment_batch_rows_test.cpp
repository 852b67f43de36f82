// What the run makes of FORN's payment batch in progress (tools/sample/step_rows_ledger.cpp) and
// of its empty web addresses: 306 moves the batch's number out of the retired field
// (sample_ledger_rows_test.cpp) and leaves its counts, status and lines; the read test writes no
// default web address.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "support/sample/table_file_reader.h"
#include "tables/ge/payment_batch_line_table.h"
#include "tables/ge/payment_batch_table.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SamplePaymentBatchRows, TheMovedBatchKeepsItsCountsStatusAndLines) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    const auto batches = forn.Factory<TTableGePaymentBatch>();
    batches->SetIndexNumber(0);
    ASSERT_TRUE(batches->Findkey({Variant::Integer(7801)}));
    auto field = [&](const char16_t* name) { return batches->vqFieldByName(name)->GetAsString(); };
    EXPECT_EQ(field(u"BatchNumber"), u"NR-1");
    EXPECT_EQ(field(u"NotUsed_BatchNumber"), u"");
    EXPECT_EQ(field(u"PaymentCount"), u"2");
    EXPECT_EQ(field(u"PaidCount"), u"1");
    EXPECT_EQ(field(u"BatchStatus"), u"1");
    String refusal;
    EXPECT_FALSE(batches->CanDelete(refusal));
    const auto lines = forn.Factory<TTableGePaymentBatchLine>();
    lines->LinkMaster(batches.get());
    lines->AfterMasterScroll(nullptr);
    int count = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++count;
    EXPECT_EQ(count, 2);
    lines->LinkMaster(nullptr);
  }
  ShutdownDatabaseRegistry();
}

// The read test opens the table read-only, so the configured default rows (the sample's
// settings name two hosts) are not written.
TEST(SamplePaymentBatchRows, TheReadTestWritesNoDefaultWebAddress) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:FORN\\GEURLS", u"-RT"}, output), 0)
      << output;
  EXPECT_NE(output.find(" Readtest:GEURLS.DAT OK."), std::string::npos) << output;
  TableFileReader file(copy.CompanyTableFile(u"FORN", u"GEURLS"));
  EXPECT_EQ(file.OpenStatus(), 0);
  EXPECT_TRUE(file.Records(0).empty());
}

}  // namespace
}  // namespace brennic::test
