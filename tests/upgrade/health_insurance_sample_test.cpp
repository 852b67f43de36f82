// The old sample company's health-insurance texts through the upgrade: the settings on the
// company row and an open sales head's information come out byte for byte, and the upgraded
// program reads them in the form it writes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kSettingsMemo = 200;
constexpr int32_t kOpenHead = 1;
constexpr int32_t kInvoiceInformationMemo = 304;

TEST(HealthInsuranceSample, TheUpgradeCarriesTheTextsByteForByte) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase after;
  ConnectToCompany(after, copy, u"FORN");
  const String settings = FromUtf8(sample::SampleHealthInsuranceSettings());
  const String information = FromUtf8(sample::SampleInvoiceSIInformation());

  const int32_t companyRow = after.CurrentGeCompanyObject().RecordId()->GetAsInteger();
  EXPECT_EQ(after.LoadGeMemo(IDTABLEGECOMPANY, companyRow, kSettingsMemo), settings);
  EXPECT_EQ(ObjectToJsonString(*after.SISettings()), settings);
  const String stored = after.LoadGeMemo(IDTABLESOHEAD, kOpenHead, kInvoiceInformationMemo);
  EXPECT_EQ(stored, information);
  EXPECT_EQ(ObjectToJsonString(*JsonToObject<TInvoiceSIInformation>(stored)), information);
}

}  // namespace
}  // namespace brennic::test
