// The totals of the posted prescription heads rebuilt from their lines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/program_version.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/bare_customer.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/data_update.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

const std::vector<String> kStepTables = {
    u"SOPHPRS", u"SOPLPRS", u"ARCUST",  u"GESPERSN", u"SOHMISC", u"GETASKS",
    u"USERS",   u"INCPWH",  u"CURHEADS", u"GECURHE", u"USERCOMP", u"GEEMPL"};

std::unique_ptr<TvqTable> HeadsOf(StepInstallation& company) {
  return company.database.Factory(IDTABLESOPOSTEDHEADPRESCRIPTION, u"COMPANY");
}

TEST(PrescriptionStep, WithoutPostedPrescriptionsThereIsNothingToRebuild) {
  StepInstallation alfa(AlfaAt(257), kStepTables);
  EXPECT_NO_THROW(alfa.Run(258));
  EXPECT_EQ(HeadsOf(alfa)->GetRecordCount(), 0);
}

// The heads as an older release left them, written as record images: their customer is gone.
TEST(PrescriptionStep, AHeadOfAMissingCustomerStopsTheCompanyWithItsHeadsAsTheyWere) {
  StepInstallation alfa(sample::CompanyWithPostedPrescriptionHeads(u"ALFA", 257), kStepTables);
  FakeCompanyData data;
  data.versionRows = {{6, 500}, {64, 257}};
  data.releaseStamp = GetVersionNumber();
  DatabaseCompany company(alfa.database, data);
  try {
    RunDataUpdate(company, false, TUpgradeHandlers{});
    FAIL() << "the company went past the prescription totals";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message().rfind(u"Villa við gagnabreytingu 258 - þín útgáfa er 257\n\n", 0), 0u)
        << ToUtf8(error.Message());
    EXPECT_NE(error.Message().find(u"er ekki til"), String::npos) << ToUtf8(error.Message());
  }
  EXPECT_EQ(data.versionRows[64], 257);
  const auto heads = HeadsOf(alfa);
  std::vector<double> netAmounts;
  for (heads->First(); !heads->Eof(); heads->Next()) {
    netAmounts.push_back(heads->vqFieldByName(u"NetAmount")->GetAsFloat());
  }
  EXPECT_EQ(netAmounts, (std::vector<double>{100, 40}));
}

TEST(PrescriptionStep, EveryHeadsTotalsAreRebuiltFromItsLines) {
  StepInstallation alfa(AlfaAt(257), kStepTables);
  AddBareCustomer(alfa.database, u"C1");
  const auto heads = HeadsOf(alfa);
  const auto lines = alfa.database.Factory(IDTABLESOPOSTEDLINEPRESCRIPTION, u"COMPANY");
  alfa.AddRow(*heads, {{u"InvoiceNumber", u"7"}, {u"SalesType", u"8"}, {u"Customer", u"          C1"},
                       {u"CurrencyCode", u"ISK"}, {u"Exchange", u"1"}, {u"NetAmount", u"999"},
                       {u"TotalAmount", u"999"}, {u"LineCounter", u"2"}, {u"LineIdentifier", u"2"}});
  const int32_t headId = heads->RecordId()->GetAsInteger();
  const struct {
    const char16_t* sequence;
    const char16_t* net;
    const char16_t* tax;
    const char16_t* withTax;
  } added[] = {{u"1", u"100", u"24", u"124"}, {u"2", u"40", u"10", u"50"}};
  for (const auto& line : added) {
    alfa.AddRow(*lines, {{u"HeadId", IntToStr(headId)}, {u"SequenceNumber", line.sequence},
                         {u"SalesType", u"8"}, {u"Customer", u"          C1"}, {u"Quantity", u"1"},
                         {u"NetAmount", line.net}, {u"Tax", line.tax},
                         {u"NetAmountWithTax", line.withTax}, {u"CurrencyCode", u"ISK"},
                         {u"Exchange", u"1"}});
  }
  alfa.Run(258);
  heads->First();
  const auto number = [&](const char16_t* name) { return heads->vqFieldByName(name)->GetAsFloat(); };
  EXPECT_DOUBLE_EQ(number(u"NetAmount"), 140);
  EXPECT_DOUBLE_EQ(number(u"TotalTax"), 34);
  EXPECT_DOUBLE_EQ(number(u"TotalAmount"), 174);
  EXPECT_EQ(heads->vqFieldByName(u"LineCounter")->GetAsInteger(), 2);
  // Every stored line counts as new: the identifier grows by the number of lines.
  EXPECT_EQ(heads->vqFieldByName(u"LineIdentifier")->GetAsInteger(), 4);
  std::vector<double> lineAmounts;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    lineAmounts.push_back(lines->vqFieldByName(u"NetAmount")->GetAsFloat());
  }
  EXPECT_EQ(lineAmounts, (std::vector<double>{100, 40}));
}

}  // namespace
}  // namespace brennic::test
