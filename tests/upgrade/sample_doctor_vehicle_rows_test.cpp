// The old company's doctor with its fee link, its vehicle and its down payment with both memo
// pages through the upgrade: no step converts them, so they keep their bytes, and the upgraded
// rows read through their classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "tables/ar/doctor_table.h"
#include "tables/ar/down_payment_table.h"
#include "tables/ar/vehicle_table.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleDoctorVehicleRows, TheUpgradeKeepsTheDoctorFeeVehicleAndDownPaymentRows) {
  // GELINKS also holds the inspection station's vehicle link, the goods receipts' two booking
  // links and the purchase order line's sales-line link.
  const std::pair<const char16_t*, size_t> tables[] = {
      {u"ARDOCTOR", 1}, {u"GELINKS", 5}, {u"ARVEHICL", 1}, {u"ARDPAYM", 1}};
  for (const auto& [table, rows] : tables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  EXPECT_TRUE(ChangesOf(u"GEMEMO").Empty());
}

TEST(SampleDoctorVehicleRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  // The old whole-percentage fee of the link row.
  auto doctors = forn.Factory<TTableARDoctors>();
  doctors->First();
  ASSERT_FALSE(doctors->Eof());
  EXPECT_EQ(doctors->Obj()->Number()->GetAsString(), u"L7");
  EXPECT_EQ(doctors->FeePercent()->GetAsFloat(), 3);
  EXPECT_EQ(doctors->FeeDateFrom()->GetAsDate(), PackDateRec(2023, 1, 1));
  EXPECT_EQ(doctors->FeeDiscount()->GetAsFloat(), 10);
  auto vehicles = forn.Factory<TTableARVehicle>();
  vehicles->First();
  ASSERT_FALSE(vehicles->Eof());
  EXPECT_EQ(vehicles->Obj()->CustomerName()->GetAsString(), u"Útgerðin hf.");
  // The receipt under the down payment, the payment under its authorisation.
  auto downPayments = forn.Factory<TTableArDownPayments>();
  downPayments->ReceiptXML()->SetActive(true);
  downPayments->PaymentXML()->SetActive(true);
  downPayments->First();
  ASSERT_FALSE(downPayments->Eof());
  EXPECT_EQ(downPayments->ReceiptXML()->GetAsString(), u"<receipt>5000 kr.</receipt>");
  EXPECT_EQ(downPayments->PaymentXML()->GetAsString(), u"<payment>5000 kr.</payment>");
}

}  // namespace
}  // namespace brennic::test
