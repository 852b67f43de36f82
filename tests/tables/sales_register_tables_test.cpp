// The sales registers and their computers: the register's checks and hidden fields, its empty
// card-terminal settings, its refusal to post, and the computer row's name and checks.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/process_identity.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/register_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// PERSISTENT: the terminal-type switch.
constexpr int32_t kShowTerminalType = 25867;

// Each test starts with customer 100 and two departments, D1 open and D2 closed. No register row
// is seeded, because posting through TTableSORegister raises; a test that needs a stored register
// adds it with AddRaw.
class SalesRegisters : public PlannedTablesTest {
 protected:
  SalesRegisters()
      : PlannedTablesTest(
            {u"SOREGSTR", u"SOCPREG", u"ARCUST", u"GEDIM1", u"GECTRLN", u"GECTRLS", u"GEDEFREC"}) {
    AddClassRow(IDTABLEARCUSTOMERS,
                {{u"Number", Variant::Str(u"100")}, {u"Name", Variant::Str(u"Jón")}});
    AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
    // D2 differs from D1 only in its Closed flag, so a refusal of D2 where D1 passes can come from
    // nothing but that flag.
    AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D2"}, {u"Closed", u"1"}});
  }
  // Stores a row through the table that the database's factory makes for the id, not through the
  // typed class a test opens. That is how a register gets into the file even though posting a
  // TTableSORegister raises. Insert comes before Fill, since the values are written into the new
  // row.
  void AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // Writes the switch as 1 or 0 and then clears the store value. The tests call it before they
  // open the table, so the table is opened with the switch already in place.
  void Switch(int32_t number, bool on) {
    database->SetGeCtrlNumber(number, on ? 1 : 0);
    database->ClearStoreValue();
  }
  // The field is used without a null check, so the name has to be one that the table has.
  bool Hidden(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field)->ViewHidden();
  }
};

// An empty refusal means that the row passes. The first case has no SalesDim1 and passes with
// departments off; the same gap with departments on is refused with "Deild verður að slá inn."
TEST_F(SalesRegisters, ARegisterIsCheckedInOrderWithDepartmentsOnOrOff) {
  struct Case {
    const char* name;
    bool dim1;
    TypedFieldValues values;
    const char16_t* refusal;
  };
  // The department cases leave CashPayCustomer out and fill in both id and name, so the department
  // is the one thing left that can refuse them. D9 is in no row, D2 is closed and D1 is open.
  const Case cases[] = {
      {"complete, departments off",
       false,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"Kassi"}},
       u""},
      {"no id", false, {{u"RegisterName", u"Kassi"}}, u"Nauðsynlegt að fylla út auðkenni kassa."},
      {"no name", false, {{u"RegisterId", u"K1"}}, u"Nauðsynlegt að fylla út heiti kassa."},
      {"a known cash customer",
       false,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"Kassi"}, {u"CashPayCustomer", u"100"}},
       u""},
      {"an unknown cash customer",
       false,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"Kassi"}, {u"CashPayCustomer", u"999"}},
       u"Skuldunautur \"999\" ekki til."},
      {"no department, departments on",
       true,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"K"}},
       u"Deild verður að slá inn."},
      {"an unknown department",
       true,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"K"}, {u"SalesDim1", u"D9"}},
       u"Innslegin deild er ekki til."},
      {"a closed department",
       true,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"K"}, {u"SalesDim1", u"D2"}},
       u"Innslegin deild er lokuð fyrir bókun."},
      {"an open department",
       true,
       {{u"RegisterId", u"K1"}, {u"RegisterName", u"K"}, {u"SalesDim1", u"D1"}},
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on every pass, off as well as on, so that no case runs with the setting of the one
    // before it.
    Switch(kGeDim1, c.dim1);
    auto registers = Open<TTableSORegister>();
    registers->Insert();
    Fill(*registers, c.values);
    ExpectRefusal(*registers, c.refusal);
    // The row is dropped, not posted: a post would raise, and a stored K1 would be there for the
    // cases that follow.
    registers->Cancel();
  }
}

// With the switches off the four fields must be hidden, and with them on all four must show, hence
// the comparison with !on.
TEST_F(SalesRegisters, TheSwitchesHideTheTerminalNumbersAndTheDepartment) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    // Both switches move together, so a pass sees the fields with both on or both off, not with
    // one of them alone.
    Switch(kGeDim1, on);
    Switch(kShowTerminalType, on);
    auto registers = Open<TTableSORegister>();
    for (const char16_t* field : {u"POSType", u"MerchantID", u"TerminalID", u"SalesDim1"}) {
      EXPECT_EQ(Hidden(*registers, field), !on) << ToUtf8(field);
    }
  }
}

TEST_F(SalesRegisters, TheCardTerminalSettingsAreEmptyCalculatedFields) {
  auto registers = Open<TTableSORegister>();
  TvqField* print = registers->vqFieldByName(u"PaxValitorPrintOnTerminal", true);
  EXPECT_EQ(print->DisplayLabel(), u"Valitor prenta á posa");
  EXPECT_EQ(registers->vqFieldByName(u"AdyenCloudLogActive", true)->DataType(), ftBoolean);
  EXPECT_EQ(registers->vqFieldByName(u"VCloudApiKey", true)->DisplayLabel(),
            u"Verifone Cloud Api Key");
  // The values are read on a fresh row, where nothing has filled them in.
  registers->Insert();
  // These fields must be of another kind than fkData, which marks a field stored in the row, and
  // must read as empty text.
  for (const char16_t* secret : {u"PaxPassword", u"TeyaClientSecret", u"AdyenCloudApiKey"}) {
    TvqField* field = registers->vqFieldByName(secret, true);
    EXPECT_FALSE(field->FieldKind() == fkData) << ToUtf8(secret);
    EXPECT_EQ(field->GetAsString(), u"") << ToUtf8(secret);
  }
  registers->Cancel();
}

// The exception's text must contain the class name, and the table must be back in browse state
// afterwards, with no insert or edit left open. A separate table then shows what the file really
// holds.
TEST_F(SalesRegisters, PostingARegisterRaisesAndLeavesTheFileUnchanged) {
  auto registers = Open<TTableSORegister>();
  // The order of the passes matters. The insert pass runs first, on an empty file, and expects 0
  // rows; the edit pass then adds K1 and expects exactly that 1 row.
  for (bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    if (edit) {
      AddRaw(IDTABLESOREGISTER, {{u"RegisterId", u"K1"}, {u"RegisterName", u"Kassi"}});
      registers->First();
      registers->Edit();
    } else {
      registers->Insert();
      Fill(*registers, {{u"RegisterId", u"K2"}, {u"RegisterName", u"Nýr"}});
    }
    // Both passes write "Breytt", so a post that got through would be seen: after the insert as a
    // row too many, after the edit as a name other than "Kassi".
    registers->vqFieldByName(u"RegisterName")->SetAsString(u"Breytt");
    EXPECT_NE(RaisedMessage([&] { registers->Post(); }).find(u"_TTableSORegister"), String::npos);
    EXPECT_EQ(registers->State(), dsBrowse);
    // A newly opened table reads the file itself, so values left in the row buffer of the first
    // table can't affect the result.
    auto check = Open<TTableSORegister>();
    int rows = 0;
    for (check->First(); !check->Eof(); check->Next()) {
      ++rows;
      EXPECT_EQ(check->vqFieldByName(u"RegisterName")->GetAsString(), u"Kassi");
    }
    EXPECT_EQ(rows, edit ? 1 : 0);
  }
}

TEST_F(SalesRegisters, AComputerRowTakesThisComputersNameAndIsChecked) {
  auto computers = Open<TTableSOComputersInRegister>();
  EXPECT_TRUE(Hidden(*computers, u"RegisterId"));
  computers->Insert();
  // Nothing has been filled in yet, so the name must come from Insert itself.
  EXPECT_EQ(computers->vqFieldByName(u"ComputerName")->GetAsString(), GetTerminalClientName());
  computers->Cancel();
  // PC1 is the stored row that the case "a name in use" collides with.
  AddRaw(IDTABLESOCOMPUTERSINREGISTER, {{u"ComputerName", u"PC1"}, {u"RegisterId", u"K1"}});
  // A value of blanks only counts as missing, for the computer name as well as for the register
  // id. PC1 is refused as taken, while PC2 with a register passes.
  ExpectRefusals(*computers,
                 {
                     {"blanks only",
                      {{u"ComputerName", u"   "}, {u"RegisterId", u"K1"}},
                      u"slá verður inn heiti útstöðvar (tölva)"},
                     {"no register",
                      {{u"ComputerName", u"PC2"}, {u"RegisterId", u"  "}},
                      u"slá verður inn auðkenni kassa"},
                     {"a name in use",
                      {{u"ComputerName", u"PC1"}, {u"RegisterId", u"K1"}},
                      u"Þegar til Tölva með sama nafn"},
                     {"a new name", {{u"ComputerName", u"PC2"}, {u"RegisterId", u"K1"}}, u""},
                 });
  computers->First();
  // The edited row keeps its stored name, which must not count as a duplicate of itself. Unlike a
  // register, a computer row can then be posted.
  computers->Edit();
  computers->vqFieldByName(u"AlwaysPrintInvoice")->SetAsBoolean(true);
  ExpectRefusal(*computers, u"");
  computers->Post();
}

}  // namespace
}  // namespace brennic::test
