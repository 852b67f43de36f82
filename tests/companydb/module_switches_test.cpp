// The module switches over their settings: the "not zero" and "exactly one" rules, the switches
// that need an open company, the one that is remembered, and the default warehouse of the
// computer.
#include <gtest/gtest.h>

#include "companydb/generated/in_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/process_identity.h"
#include "tables/ge/ge_comp_table.h"
#include "tables/in/computers_in_warehouse_table.h"

namespace brennic {
namespace {

using Switch = bool (TvqDefaultDatabase::*)();

// The two ways a switch reads its number. With kNotZero the values 1, 2 and -1 all turn it on;
// with kExactlyOne only 1 does, so 2 and -1 leave it off.
enum Rule { kNotZero, kExactlyOne };

// One switch with the number of the setting behind it. needsCompany marks a switch that must
// answer false on a database object without a company, even when the setting itself is on; rows
// with false there are not tried without a company.
struct SwitchRow {
  const char* name;
  Switch method;
  int32_t ctrlNumber;
  Rule rule;
  bool needsCompany;
};

// PERSISTENT: the setting of each switch.
const SwitchRow kSwitches[] = {
    {"InUseBatch", &TvqDefaultDatabase::InUseBatch, 24805, kNotZero, false},
    {"InItemUnitCodesVisible", &TvqDefaultDatabase::InItemUnitCodesVisible, 25738, kNotZero, false},
    {"InItemExtraFeeVisible", &TvqDefaultDatabase::InItemExtraFeeVisible, 25736, kNotZero, false},
    {"InItemAcloholFeeVisible", &TvqDefaultDatabase::InItemAcloholFeeVisible, 25737, kNotZero,
     false},
    {"SORetailUnitVisible", &TvqDefaultDatabase::SORetailUnitVisible, 13, kNotZero, true},
    {"SQLDataAccessVisible", &TvqDefaultDatabase::SQLDataAccessVisible, 24806, kNotZero, false},
    {"AdvancedDiscountVisible", &TvqDefaultDatabase::AdvancedDiscountVisible, 186, kNotZero, false},
    {"UseOracleLink", &TvqDefaultDatabase::UseOracleLink, 25979, kExactlyOne, true},
    {"UseDoAppeal", &TvqDefaultDatabase::UseDoAppeal, 17184, kExactlyOne, false},
    {"UseDoEvent", &TvqDefaultDatabase::UseDoEvent, 17185, kExactlyOne, true},
    {"UBLSendInvoiceVisible", &TvqDefaultDatabase::UBLSendInvoiceVisible, 25732, kExactlyOne,
     false},
    {"UBLReceiveInvoiceVisible", &TvqDefaultDatabase::UBLReceiveInvoiceVisible, 25776, kExactlyOne,
     false},
    {"UBLSendPurchaseOrderVisible", &TvqDefaultDatabase::UBLSendPurchaseOrderVisible, 25777,
     kExactlyOne, false},
    {"UBLReceiveSalesOrderVisible", &TvqDefaultDatabase::UBLReceiveSalesOrderVisible, 25778,
     kExactlyOne, false},
    {"UBLSendVisible", &TvqDefaultDatabase::UBLSendVisible, 25732, kExactlyOne, true},
    {"UBLReceiveVisible", &TvqDefaultDatabase::UBLReceiveVisible, 25776, kExactlyOne, true},
    {"CurrencyVisible", &TvqDefaultDatabase::CurrencyVisible, 5, kNotZero, true},
};

constexpr int32_t kWarehouses = 10;
constexpr int32_t kMainWarehouse = 58;
// A text setting: EdiLicenced asks whether it is empty, not for a number.
constexpr int32_t kEdiEanNumber = 16784;

class ModuleSwitches : public test::PlannedCompanyTest {
 protected:
  ModuleSwitches() : PlannedCompanyTest({u"INCPWH"}) {}

  // Adds one row that ties a computer name to a warehouse. It does not look for an earlier row of
  // the same computer, so callers empty the table first.
  void AddComputer(const String& name, const String& warehouse) {
    auto computers = database->Factory<TTableInComputersInWarehouse>();
    computers->Insert();
    computers->vqFieldByName(u"ComputerName")->SetAsString(name);
    computers->vqFieldByName(u"Warehouse")->SetAsString(warehouse);
    computers->Post();
  }
};

// The value list ends with 0 again, after -1, so a not-zero switch has to go back off. A switch
// that kept its first answer would fail at the second value.
TEST_F(ModuleSwitches, EachSwitchFollowsItsSettingOnEveryCall) {
  for (const SwitchRow& s : kSwitches) {
    SCOPED_TRACE(s.name);
    for (const int32_t value : {0, 1, 2, -1, 0}) {
      SCOPED_TRACE(value);
      // Two settings, 25732 and 25776, each stand behind two switches. The value is written right
      // before each reading, so the order of the rows does not matter.
      database->SetGeCtrlNumber(s.ctrlNumber, value);
      const bool on = s.rule == kNotZero ? value != 0 : value == 1;
      EXPECT_EQ((database.get()->*s.method)(), on);
    }
  }
  EXPECT_TRUE(database->InHotelStayFeeVisible());
  database->SetGeCtrlString(kEdiEanNumber, u"");
  EXPECT_FALSE(database->EdiLicenced());
  database->SetGeCtrlString(kEdiEanNumber, u"5690000000001");
  EXPECT_TRUE(database->EdiLicenced());
}

TEST_F(ModuleSwitches, WithoutACompanyTheCompanySwitchesAreOffAndEdiIsLicenced) {
  // 1 satisfies both rules, so every switch of the table is on before the company is taken away.
  for (const SwitchRow& s : kSwitches) database->SetGeCtrlNumber(s.ctrlNumber, 1);
  TvqDefaultDatabase bare;
  for (const SwitchRow& s : kSwitches) {
    if (!s.needsCompany) continue;
    SCOPED_TRACE(s.name);
    // The connected object has to say true first; otherwise the false of the bare object could
    // come from the setting and not from the missing company.
    EXPECT_TRUE((database.get()->*s.method)());
    EXPECT_FALSE((bare.*s.method)());
  }
  EXPECT_TRUE(bare.EdiLicenced());
  EXPECT_TRUE(bare.InHotelStayFeeVisible());
}

TEST_F(ModuleSwitches, TheWarehouseSwitchIsRememberedUntilTheStoredValuesAreCleared) {
  database->SetGeCtrlNumber(kWarehouses, 0);
  EXPECT_FALSE(database->InWarehouseVisible());
  // The setting is now 2, yet the next reading still gives the false remembered from 0. Only after
  // ClearStoreValue is the 2 seen.
  database->SetGeCtrlNumber(kWarehouses, 2);
  EXPECT_FALSE(database->InWarehouseVisible());
  database->ClearStoreValue();
  EXPECT_TRUE(database->InWarehouseVisible());
  database->SetGeCtrlNumber(kWarehouses, 0);
  // The remembered answer is true here and the setting is 0. Logging on to another company and
  // back must drop the remembered answer without a call to ClearStoreValue.
  LogOn(u"BETA");
  LogOn(u"ALFA");
  EXPECT_FALSE(database->InWarehouseVisible());
}

// The order of choice: a warehouse listed for this computer wins, even when the warehouse setting
// is 0. An empty or missing row falls back to the main warehouse when the setting is 1, and to BG1
// when it is 0.
TEST_F(ModuleSwitches, TheComputersWarehouseWinsThenTheMainWarehouseThenBG1) {
  database->SetGeCtrlString(kMainWarehouse, u"AÐAL");
  struct Case {
    const char* name;
    const char16_t* listed;  // nullptr: the computer has no row
    int32_t warehouses;
    const char16_t* result;
  };
  const Case cases[] = {
      {"own warehouse", u"LAGER2", 1, u"LAGER2"},
      {"own warehouse, no warehouses", u"LAGER2", 0, u"LAGER2"},
      {"empty row, warehouses", u"", 1, u"AÐAL"},
      {"empty row, no warehouses", u"", 0, u"BG1"},
      {"no row, warehouses", nullptr, 1, u"AÐAL"},
      {"no row, no warehouses", nullptr, 0, u"BG1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows of the case before are removed, going back to the first row after each delete until
    // none is left.
    auto computers = database->Factory<TTableInComputersInWarehouse>();
    while (computers->First(), !computers->Eof()) computers->Delete();
    // A row of some other computer is present in every case. If the lookup did not go by computer
    // name, LAGER9 would turn up in the result.
    AddComputer(u"ANNAR-TÖLVA", u"LAGER9");
    if (c.listed != nullptr) AddComputer(GetTerminalClientName(), c.listed);
    database->SetGeCtrlNumber(kWarehouses, c.warehouses);
    // The warehouse switch remembers its answer, so the setting just written would otherwise not
    // be sure to count in this case.
    database->ClearStoreValue();
    EXPECT_EQ(database->GetDefaultWareHouse(), c.result);
    EXPECT_EQ(database->OnGetDefaultWarehouse(), c.result);
  }
}

TEST_F(ModuleSwitches, TheCompanyNameIsTheNameOfTheCompanysRow) {
  // The second name is written without a new logon in between, so the property has to follow the
  // stored row and not a name kept from the first pass.
  for (const char16_t* name : {u"Alfa ehf.", u"Alfa hf."}) {
    auto rows = database->Factory<TTableGeComp>();
    rows->First();
    rows->Edit();
    rows->vqFieldByName(u"Name")->SetAsString(name);
    rows->Post();
    // The database layer's property, which the installation's CompanyName(number) hides here.
    EXPECT_EQ(static_cast<TvqDatabase&>(*database).CompanyName(), name);
  }
}

}  // namespace
}  // namespace brennic
