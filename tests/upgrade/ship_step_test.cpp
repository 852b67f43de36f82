// The company's ships copied into the shared ship register.
#include <gtest/gtest.h>

#include <map>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/filesystem.h"
#include "support/sample/held_resource.h"
#include "tables/pr/payroll_tables.h"
#include "tables/system/code_list_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

using ShipFields = std::vector<std::pair<String, String>>;

// Code -> the copied fields as text.
std::map<String, ShipFields> SharedShips(TvqDefaultDatabase& database) {
  // The fields are collected in a fixed order because ShipFields is a vector and compares by
  // position; the expected lists must keep the same order, with the boolean last.
  std::map<String, ShipFields> ships;
  const auto table = database.Factory<TTableShips>();
  table->SetIndexNumber(0);
  for (table->First(); !table->Eof(); table->Next()) {
    ShipFields fields;
    for (const char16_t* name :
         {u"Name", u"ShipNumber", u"CrewCount", u"BruttoRegisterTon", u"Comment"}) {
      fields.emplace_back(name, table->vqFieldByName(name)->GetAsString());
    }
    fields.emplace_back(
        u"EveryFishingTripAsPeriod",
        table->vqFieldByName(u"EveryFishingTripAsPeriod")->GetAsBoolean() ? u"yes" : u"no");
    // Checked before the assignment, which would silently replace an earlier ship with the same
    // code and hide a duplicate row.
    EXPECT_FALSE(ships.contains(table->vqFieldByName(u"Code")->GetAsString()));
    ships[table->vqFieldByName(u"Code")->GetAsString()] = fields;
  }
  return ships;
}

// Ship A is only in the company and B is in both tables, so one run has to add a row and rewrite
// another.
class ShipStep : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto companyShips = alfa.database.Factory<TTablePrShips>();
    companyShips->Append();
    for (const auto& [name, value] : ShipFields{{u"Code", u"A"},
                                                {u"Name", u"Aldan"},
                                                {u"ShipNumber", u"1"},
                                                {u"CrewCount", u"7"},
                                                {u"BruttoRegisterTon", u"120,5"}}) {
      // Values go in as text, so the tonnage uses a decimal comma and is expected back as the same
      // 120,5.
      companyShips->vqFieldByName(name)->SetAsString(value);
    }
    companyShips->vqFieldByName(u"EveryFishingTripAsPeriod")->SetAsBoolean(true);
    companyShips->Post();
    alfa.AddRow(*companyShips, {{u"Code", u"B"}, {u"Name", u"Bylgja"}, {u"ShipNumber", u"2"}});
    // The register knows B already, under an old name and with a field the step leaves.
    const auto sharedShips = alfa.database.Factory<TTableShips>();
    // A comment that survives shows that B's row was updated in place, not deleted and added
    // again.
    alfa.AddRow(*sharedShips, {{u"Code", u"B"}, {u"Name", u"Gamla"}, {u"Comment", u"kept"}});
  }

  StepInstallation alfa{AlfaAt(476), {u"SHIPS", u"PRSHIPS"}};
};

// B was stored without crew or tonnage, so these read back as 0, and the old name Gamla gives way
// to Bylgja.
TEST_F(ShipStep, AddsTheMissingShipsUnderTheirCodeAndRewritesTheOthers) {
  const std::map<String, ShipFields> expected = {
      {u"A",
       {{u"Name", u"Aldan"},
        {u"ShipNumber", u"1"},
        {u"CrewCount", u"7"},
        {u"BruttoRegisterTon", u"120,5"},
        {u"Comment", u""},
        {u"EveryFishingTripAsPeriod", u"yes"}}},
      {u"B",
       {{u"Name", u"Bylgja"},
        {u"ShipNumber", u"2"},
        {u"CrewCount", u"0"},
        {u"BruttoRegisterTon", u"0"},
        {u"Comment", u"kept"},
        {u"EveryFishingTripAsPeriod", u"no"}}},
  };
  alfa.Run(477);
  EXPECT_EQ(SharedShips(alfa.database), expected);
  // The next company reaching the version finds both ships by their code.
  alfa.Run(477);
  EXPECT_EQ(SharedShips(alfa.database), expected);
}

// Only B is locked, yet A must be absent as well: the register has to equal its state before the
// run, so a half-finished copy would fail.
TEST_F(ShipStep, AShipLockedElsewhereUndoesTheWholeCopyAndIsSwallowed) {
  const std::map<String, ShipFields> before = SharedShips(alfa.database);
  HeldResource lock =
      HoldRecordLock(ResolvePath(alfa.installation.CommonFolder() + u"SHIPS.DAT"), 2, u"B");
  // Replaces the wait between lock retries with one that returns at once, so the test does not sit
  // through them. The earlier wait is put back straight after the run, before anything else uses
  // it.
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  EXPECT_NO_THROW(alfa.Run(477));
  SetLockRetryWait(previous);
  // Released before the register is read again, so the comparison does not meet the lock.
  lock.Release();
  EXPECT_EQ(SharedShips(alfa.database), before);
}

}  // namespace
}  // namespace brennic::test
