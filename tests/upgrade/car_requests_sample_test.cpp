// The corrective-action requests of the old sample company through the upgrade: step 284 moves
// the supplier invoice numbers and leaves each request's number and long texts where they were,
// under the same table id and record id, without drawing a request number.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tables/ge/car_system_items_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kCarSeries = 79;

TEST(CarRequestsSample, TheUpgradeMovesInvoiceNumbersAndKeepsNumbersAndLongTexts) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase after;
  ConnectToCompany(after, copy, u"FORN");
  const TestInstallation original =
      TestInstallation::CopyOfCompany(SharedUpgradedSample().before, u"FORN");
  TvqDefaultDatabase before;
  ConnectToCompany(before, original, u"FORN");

  auto open = after.Factory<TTableGeCARSystemItemsOpen>();
  for (int i = 0; i < TTableGeCARSystemItemsOpen::kLongTextCount; ++i) open->LongText(i)->SetActive(true);
  open->SetIndexNumber(0);
  ASSERT_TRUE(open->Findkey({Variant::Integer(sample::kCarOpenRequestId)}));
  EXPECT_EQ(open->Obj()->CARNumber()->GetAsString(), u"CAR-10");
  EXPECT_EQ(open->Obj()->SupplierInvoiceNumber()->GetAsString(), u"88");
  EXPECT_EQ(open->Obj()->NOT_USED_SupplierInvoiceNumber()->GetAsInteger(), 0);
  for (int i = 0; i < TTableGeCARSystemItemsOpen::kLongTextCount; ++i) {
    EXPECT_EQ(open->LongText(i)->GetAsString(), u"Lysing " + IntToStr(i));
  }
  auto processed = after.Factory<TTableGeCARSystemItemsProcessed>();
  processed->SetIndexNumber(0);
  ASSERT_TRUE(processed->Findkey({Variant::Integer(sample::kCarProcessedRequestId)}));
  EXPECT_EQ(processed->Obj()->CARNumber()->GetAsString(), u"CAR-11");
  EXPECT_EQ(processed->Obj()->SupplierInvoiceNumber()->GetAsString(), u"99");
  EXPECT_EQ(Trim(processed->Obj()->Supplier()->GetAsString()), u"V-1");

  EXPECT_EQ(after.GetGeNumbers(kCarSeries), before.GetGeNumbers(kCarSeries));
}

}  // namespace
}  // namespace brennic::test
