// The old company's inspection station through the upgrade: no step converts its vehicle, plate,
// inspection, appointment and small sales rows, so they keep their bytes with their memos, link
// and mileage row, and the upgraded rows read through their classes.
#include <gtest/gtest.h>

#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/so/vehicle_check_tables.h"
#include "tables/so/vehicle_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleVehicleInspectionRows, TheUpgradeKeepsTheStationsRows) {
  const std::pair<const char16_t*, size_t> tables[] = {
      {u"SOVEHICL", 1}, {u"SOVELICP", 1}, {u"SOVECODE", 2}, {u"SOVEINHE", 1}, {u"SOVEINLI", 2},
      {u"SOVEINAP", 1}, {u"SOCLAIM", 1},  {u"SOMINMRA", 1}, {u"SOSPERWH", 1}, {u"SOPPLANH", 1},
      {u"SOPPLANL", 1}, {u"SOCUSTC", 1},  {u"SOFORCST", 1}};
  for (const auto& [table, rows] : tables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  for (const char16_t* table : {u"GEMEMO", u"GEMISC", u"GELINKS"}) {
    SCOPED_TRACE(ToUtf8(table));
    EXPECT_TRUE(ChangesOf(table).Empty());
  }
}

TEST(SampleVehicleInspectionRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto vehicles = forn.Factory<TTableSOVehicle>();
  vehicles->Comments()->SetActive(true);
  vehicles->First();
  ASSERT_FALSE(vehicles->Eof());
  EXPECT_EQ(vehicles->Obj()->VehicleNumber()->GetAsString(), u"AB123");
  EXPECT_EQ(vehicles->Comments()->GetAsString(), u"Ryd i silsum");

  auto plates = forn.Factory<TTableSoVehicleLicencePlates>();
  plates->ActivateAllCalcFields(false, true);
  plates->First();
  ASSERT_FALSE(plates->Eof());
  EXPECT_EQ(plates->MemoText()->GetAsString(), u"Plata i geymslu");
  EXPECT_EQ(plates->LinkedSOHead()->GetAsString(), u"4711");
  EXPECT_EQ(plates->MilageStatus()->GetAsInteger(), 120000);

  auto heads = forn.Factory<TTableSOVehicleInspectionHead>();
  heads->ActivateAllCalcFields(false, true);
  heads->First();
  ASSERT_FALSE(heads->Eof());
  EXPECT_EQ(heads->Memo(0)->GetAsString(), u"Endurskodun ekki naudsynleg");
  EXPECT_EQ(heads->vqFieldByName(u"VehicleColor", true)->GetAsString(), u"Rauður");

  // The inspection refers to the appointment: the appointment stays.
  auto appointments = forn.Factory<TTableSOVehicleInspectionAppointment>();
  appointments->First();
  ASSERT_FALSE(appointments->Eof());
  String reason;
  EXPECT_FALSE(appointments->CanDelete(reason));
}

}  // namespace
}  // namespace brennic::test
