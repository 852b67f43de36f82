// The totals of the posted prescription heads rebuilt from their lines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/program_version.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/data_update.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

std::unique_ptr<TvqTable> HeadsOf(StepInstallation& company) {
  return company.database.Factory(IDTABLESOPOSTEDHEADPRESCRIPTION, u"COMPANY");
}

TEST(PrescriptionStep, WithoutPostedPrescriptionsThereIsNothingToRebuild) {
  StepInstallation alfa(AlfaAt(257), {u"SOPHPRS", u"ARCUST", u"GESPERSN", u"SOHMISC", u"GETASKS", u"USERS"});
  EXPECT_NO_THROW(alfa.Run(258));
  EXPECT_EQ(HeadsOf(alfa)->GetRecordCount(), 0);
}

// The heads as an older release left them, written as record images.
TEST(PrescriptionStep, PostedPrescriptionsStopTheCompanyWithTheirHeadsAsTheyWere) {
  StepInstallation alfa(sample::CompanyWithPostedPrescriptionHeads(u"ALFA", 257),
                        {u"SOPHPRS", u"ARCUST", u"GESPERSN", u"SOHMISC", u"GETASKS", u"USERS"});
  FakeCompanyData data;
  data.versionRows = {{6, 500}, {64, 257}};
  data.releaseStamp = GetVersionNumber();
  DatabaseCompany company(alfa.database, data);
  try {
    RunDataUpdate(company, false, TUpgradeHandlers{});
    FAIL() << "the company went past the prescription totals";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              u"Villa við gagnabreytingu 258 - þín útgáfa er 257\n\n"
              u"_TTableSoHead.LookAtAllLinesAsInInsertMode is not built yet");
  }
  EXPECT_EQ(data.versionRows[64], 257);
  const auto heads = HeadsOf(alfa);
  std::vector<double> netAmounts;
  for (heads->First(); !heads->Eof(); heads->Next()) {
    netAmounts.push_back(heads->vqFieldByName(u"NetAmount")->GetAsFloat());
  }
  EXPECT_EQ(netAmounts, (std::vector<double>{100, 40}));
}

}  // namespace
}  // namespace brennic::test
