// The totals of the posted prescription heads rebuilt from their lines.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/program_version.h"
#include "upgrade/data_update.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

class PrescriptionStep : public ::testing::Test {
 protected:
  std::unique_ptr<TvqTable> Heads() {
    return alfa.database.Factory(IDTABLESOPOSTEDHEADPRESCRIPTION, u"COMPANY");
  }

  StepInstallation alfa{AlfaAt(257), {u"SOPHPRS"}};
};

TEST_F(PrescriptionStep, WithoutPostedPrescriptionsThereIsNothingToRebuild) {
  EXPECT_NO_THROW(alfa.Run(258));
  EXPECT_EQ(Heads()->GetRecordCount(), 0);
}

TEST_F(PrescriptionStep, APostedPrescriptionStopsTheCompanyWithItsHeadAsItWas) {
  alfa.AddRow(*Heads(), {{u"InvoiceNumber", u"7"}, {u"NetAmount", u"100"}});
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
  const auto heads = Heads();
  ASSERT_EQ(heads->GetRecordCount(), 1);
  heads->First();
  EXPECT_EQ(heads->vqFieldByName(u"NetAmount")->GetAsFloat(), 100.0);
}

}  // namespace
}  // namespace brennic::test
