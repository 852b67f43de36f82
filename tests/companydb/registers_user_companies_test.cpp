// The sales register of a computer behind the retail-unit switch, and the users' rows per company.
#include <gtest/gtest.h>

#include "companydb/generated/system_tables.h"
#include "companydb/logins_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/process_identity.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/ge/account_period_table.h"
#include "tables/so/register_tables.h"
#include "tables/system/user_tables.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

constexpr int32_t kRetailUnits = 13;  // the company's switch

// Fixture with one whole chain and one broken one. This terminal's computer row leads to register
// K1, which has a name and a drawer printer, while LOST-PC leads to K9, which has no register row.
// The lookups by computer can thus be tested for each step that may be missing.
class Registers : public test::LoginsTest {
 protected:
  Registers() {
    // The register class posts nothing: its row goes in through a plain table of the file.
    TvqTable registers;
    registers.SetTableName(u"SOREGSTR.DAT");
    registers.SetDatapath(u"COMPANY");
    registers.UseCompany = true;
    // The fixture keeps ownership of the database; this table is local and gone before the test
    // body runs.
    registers.SetDatabase(database.get());
    registers.Open();
    AddRowTo(registers, {{u"RegisterId", Variant::Str(u"K1")},
                         {u"RegisterName", Variant::Str(u"Kassi eitt")},
                         {u"DrawerPrinter", Variant::Str(u"Skúffa")}});
    AddRow<TTableSOComputersInRegister>({{u"ComputerName", Variant::Str(GetTerminalClientName())},
                                         {u"RegisterId", Variant::Str(u"K1")}});
    AddRow<TTableSOComputersInRegister>(
        {{u"ComputerName", Variant::Str(u"LOST-PC")}, {u"RegisterId", Variant::Str(u"K9")}});
  }
};

// Before the switch is set, the lookups by computer answer empty even though the terminal's row is
// there. Once it is on, an empty computer name stands for this terminal. A computer whose register
// is missing still gives the register's id, since that comes from its own row, but has no printer.
TEST_F(Registers, AComputersRegisterCountsOnlyWithRetailUnits) {
  EXPECT_EQ(database->ComputerRegisterName(u""), u"");
  EXPECT_EQ(database->ComputerDrawerPrinter(u""), u"");
  EXPECT_EQ(database->RegisterName(u"K1"), u"Kassi eitt");  // not tied to retail units

  database->SetGeCtrlNumber(kRetailUnits, 1);
  EXPECT_EQ(database->ComputerRegisterName(u""), u"K1");  // this terminal
  EXPECT_EQ(database->ComputerRegisterName(GetTerminalClientName()), u"K1");
  EXPECT_EQ(database->ComputerDrawerPrinter(u""), u"Skúffa");
  EXPECT_EQ(database->ComputerRegisterName(u"LOST-PC"), u"K9");
  EXPECT_EQ(database->ComputerDrawerPrinter(u"LOST-PC"), u"");  // its register is missing
  EXPECT_EQ(database->ComputerRegisterName(u"NO-PC"), u"");
  EXPECT_EQ(database->RegisterName(u"K9"), u"");
  EXPECT_EQ(test::RaisedMessage([&] { database->SOComputersInRegisterExists(u"NO-PC", true); }),
            u"Tölvur/kassar \"NO-PC\" er ekki til.");
}

class UserCompanies : public test::LoginsTest {
 protected:
  // Every row starts with the same values, 2020 and 111, so that a changed field stands out.
  void AddUserCompany(const String& user, const String& company) {
    AddRow<TTableUserCompany>({{u"UserId", Variant::Str(user)},
                               {u"Company", Variant::Str(company)},
                               {u"DefaultAccountPeriod", Variant::Str(u"2020")},
                               {u"DefaultInvoiceDate", Variant::Integer(111)}});
  }
  // The row's default period and invoice date, or "none".
  String Row(const String& user, const String& company) {
    // A new table for each call reads the row as it is in the file, with no position left over
    // from earlier. Index 1 is keyed by user and then company. A row with blank fields gives "/0",
    // which keeps it apart from a missing one.
    auto table = database->Factory<TTableUserCompany>();
    table->SetIndexNumber(1);
    if (!table->Findkey({Variant::Str(user), Variant::Str(company)})) return u"none";
    return table->vqFieldByName(u"DefaultAccountPeriod")->GetAsString() + u"/" +
           IntToStr(table->vqFieldByName(u"DefaultInvoiceDate")->GetAsInteger());
  }
  void AddPeriod(const String& id, uint32_t from) {
    AddRow<TTableGeAccountPeriod>({{u"PeriodId", Variant::Str(id)},
                                   {u"FromDate", Variant::Integer(static_cast<int32_t>(from))}});
  }
};

// For a row that does not exist yet, CheckUserCompanyRec ignores the flag and the values passed
// and fills in the last period by itself. For an existing row the flag decides what is written.
TEST_F(UserCompanies, ANewRowTakesTheLastPeriodAndAnExistingOneWhatIsAsked) {
  database->CheckUserCompanyRec(u"JON", u"ALFA", 3, u"1999", 222);
  EXPECT_EQ(Row(u"JON", u"ALFA"), u"/0");  // no period yet; the arguments are not used

  // The date is packed with the year in the upper half: 0x07E9 is 2025, followed by month 1 and
  // day 1. The later period goes in first, so that taking the last row inserted would give 2024.
  AddPeriod(u"2025", 0x07E90101);
  AddPeriod(u"2024", 0x07E80101);  // inserted last, earlier in date order
  EXPECT_EQ(database->LastAccountPeriodId(), 2025);
  database->CheckUserCompanyRec(u"JON", u"BETA", 0, u"", 0);
  EXPECT_EQ(Row(u"JON", u"BETA"), u"2025/0");

  AddUserCompany(u"GUDA", u"ALFA");
  // The flag is a set of bits: 1 writes the period, 2 the invoice date, 3 both and 0 nothing. With
  // 2 the row keeps 2020 and gets 333.
  const struct {
    uint8_t doUpdate;
    const char16_t* expected;
  } cases[] = {{0, u"2020/111"}, {1, u"2030/111"}, {2, u"2020/333"}, {3, u"2030/333"}};
  for (const auto& c : cases) {
    database->CheckUserCompanyRec(u"GUDA", u"ALFA", 0, u"", 0);  // unchanged
    EXPECT_EQ(Row(u"GUDA", u"ALFA"), u"2020/111");
    database->CheckUserCompanyRec(u"GUDA", u"ALFA", c.doUpdate, u"2030", 333);
    EXPECT_EQ(Row(u"GUDA", u"ALFA"), c.expected) << int(c.doUpdate);
    // Puts 2020 and 111 back, since the next case starts by expecting them.
    database->CheckUserCompanyRec(u"GUDA", u"ALFA", 3, u"2020", 111);
  }
}

// Two users in three companies make six rows. Removing GHOST changes nothing, removing JON takes
// three, and removing BETA then takes the one row GHOST has there, which leaves two.
TEST_F(UserCompanies, RemovingAUserOrACompanyTakesOnlyItsRows) {
  AddRow<TTableUsers>({{u"UserId", Variant::Str(u"JON")}});
  for (const char16_t* user : {u"JON", u"GHOST"}) {  // GHOST has no user row
    for (const char16_t* company : {u"ALFA", u"BETA", u"DELTA"}) AddUserCompany(user, company);
  }
  database->RemoveUserFromUserCompanyTable(u"GHOST");  // a missing user deletes nothing
  EXPECT_EQ(RowCount<TTableUserCompany>(), 6);
  database->RemoveUserFromUserCompanyTable(u"JON");
  EXPECT_EQ(Row(u"JON", u"ALFA"), u"none");
  EXPECT_EQ(RowCount<TTableUserCompany>(), 3);
  database->RemoveCompanyFromUserCompanyTable(u"BETA");
  EXPECT_EQ(Row(u"GHOST", u"BETA"), u"none");
  EXPECT_EQ(Row(u"GHOST", u"DELTA"), u"2020/111");
  EXPECT_EQ(RowCount<TTableUserCompany>(), 2);
}

}  // namespace
}  // namespace brennic
