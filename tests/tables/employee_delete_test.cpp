// Deleting an employee over a sample installation of every table the delete looks in or takes
// rows from: which row refuses it and how the refusal names it, and a delete that takes the
// employee's own rows and memo pages, or none of them when one table fails.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ge/employee_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/generated/least_tables.h"
#include "tables/pr/pay_settings_tables.h"
#include "tables/pr/tax_card_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using Values = std::vector<std::pair<const char16_t*, Variant>>;

// Posts two employees, E1 and E2, and deletes or tries to delete E1 while E2 serves as the
// control. Rows in the related tables are added through classes looked up by name, then CanDelete
// is asked for its refusal or Delete is run and the rows are counted. After a completed delete one
// row per table remains, E2's; after a failed one all the counted rows remain. The last test
// registers a refusing class for one table and must put the usual one back.
class EmployeeDelete : public PlannedTablesTest {
 protected:
  EmployeeDelete()
      : PlannedTablesTest(
            {u"GEEMPL",   u"GEMEMO",   u"GECTRLN",  u"GECTRLS",  u"PRPPSHEA", u"PRPPIHEA",
             u"PRPSHEAD", u"PRPIHEAD", u"PRVPS",    u"PRRSK201", u"PRJLINE",  u"PRPJLINE",
             u"PJJLINE",  u"PJPJLINE", u"PJTRANS",  u"PJJBAL",   u"GEOTC",    u"GETCTRNS",
             u"GEPTCTRN", u"USERS",    u"VQMENUS",  u"USERCOMP", u"USGRHEAD", u"USGRLINE",
             u"USRIGHTS", u"UAPIKEYS", u"COGRLINK", u"GESPERSN", u"GEACT",    u"GEFILELI",
             u"PJJOB",    u"PJTAXCOD", u"PROSHEAD", u"PROSLEAV", u"PROSOTHR", u"PRSKORT",
             u"PRSKORTM", u"PRUSKORT", u"PREMPTAX", u"PRESEMPL", u"PREGRSKT", u"PRLEHADJ",
             u"PREMPML",  u"PREMPWP",  u"PREMPAB",  u"PRFXDPC",  u"PREMPPEN", u"PREMPLAB",
             u"PREMPEXJ", u"GEEMPLCT", u"PRPCACC",  u"ORGRLINK", u"GEDEFREC", u"NATION",
             u"INTRANS",  u"CURHEADS", u"INITEMS",  u"INCPWH",   u"PRPSLINE", u"PRPPSLIN",
             u"PRPILINE", u"ORGRHEAD", u"ARCUST"}) {}

  void SetUp() override {
    // The record ids are kept because some data hangs on them and not on the employee number:
    // HeadId in the fixed payments, and the memo pages.
    employeeId = AddEmployee(u"E1");
    otherId = AddEmployee(u"E2");
  }

  // Returns the record id, read after Post. The memo text is set on the employee itself, so
  // posting also gives each one a memo page to check later.
  int32_t AddEmployee(const String& number) {
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    employees->Obj()->Number()->SetAsString(number);
    employees->MemoText()->SetAsString(u"Minnispunktur " + number);
    employees->Post();
    return employees->RecordId()->GetAsInteger();
  }

  // The number as the employee keeps it (right-justified), the way the other tables hold it.
  String Stored(const String& number) {
    // Starts a row just to let the Number field format the text, then cancels it, so the employee
    // count stays at two.
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    employees->Obj()->Number()->SetAsString(number);
    const String stored = employees->Obj()->Number()->GetAsString();
    employees->Cancel();
    return stored;
  }

  // The registry is asked on each call, so a class registered during a test is the one created
  // from then on. The name must be registered, as the lookup result is dereferenced at once.
  std::unique_ptr<TvqTable> Table(const char16_t* className) {
    return database->Factory(FindTableClassByName(className)->create);
  }

  // Fields are set in the order of the list and the row is posted under the rules of the table's
  // own class.
  void AddRow(const char16_t* className, const Values& values) {
    auto table = Table(className);
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
  }

  // Counts the rows of both employees, through a new table object that holds no position or edit
  // of an earlier one.
  int32_t RowCount(const char16_t* className) { return Table(className)->GetRecordCount(); }

  // The employee E1 on its own table object, positioned.
  std::unique_ptr<TTableGeEmpl> E1() {
    // Index 1 is chosen before the search because the key given is the employee number. The plain
    // E1 finds the row although the number is stored right-justified.
    auto employees = Open<TTableGeEmpl>();
    employees->SetIndexNumber(1);
    EXPECT_TRUE(employees->Findkey({Variant::Str(u"E1")}));
    return employees;
  }

  int32_t employeeId = 0, otherId = 0;
};

TEST_F(EmployeeDelete, AnEmployeeWithAStampIsRefusedWithTheTableAndItsKeyValues) {
  AddRow(u"_TTableGEOpenTimeClock", {{u"Employee", Variant::Str(Stored(u"E1"))}});
  auto employees = E1();
  // The expected text has two parts: a heading with the number as plain E1 and the quoted table
  // name, then after a blank line the key field's label, a colon and the value in its stored form.
  String error;
  EXPECT_FALSE(employees->CanDelete(error));
  auto stamps = Table(u"_TTableGEOpenTimeClock");
  const String number = employees->Obj()->Number()->DisplayLabel();
  const String key = stamps->vqFieldByName(u"Employee")->DisplayLabel();
  EXPECT_EQ(error, number + u" E1 tengist við \"" + stamps->DisplayName() + u"\"\n\n" + key +
                       u":" + Stored(u"E1") + u"\n");
}

TEST_F(EmployeeDelete, TheFirstTableInOrderWithARowDecides) {
  struct Case {
    const char* name;
    std::vector<const char16_t*> rowsIn;  // classes that get a row of E1
    const char16_t* named;                // the class the refusal names; null: can delete
  };
  // The stamp is listed and added before the posted pay slip, yet the slip must be named, so the
  // answer follows the order in which the delete looks and not the order of adding.
  const Case cases[] = {
      {"no rows", {}, nullptr},
      {"a row of another employee", {}, nullptr},
      {"a stamp and a posted pay slip", {u"_TTableGEOpenTimeClock", u"_TTablePrPostedPaySlipHead"},
       u"_TTablePrPostedPaySlipHead"},
      {"an opening balance", {u"_TTablePrOpeningSaldoOther"}, u"_TTablePrOpeningSaldoOther"},
      {"a job supervised", {u"_TTablePJJob"}, u"_TTablePJJob"},
      {"a user of the employee", {u"_TTableUsers"}, u"_TTableUsers"},
  };
  // E2's stamp is there before the first case, so the cases without rows of their own show that
  // another employee's row does not stop the delete.
  AddRow(u"_TTableGEOpenTimeClock", {{u"Employee", Variant::Str(Stored(u"E2"))}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char16_t* className : c.rowsIn) {
      // A job refers to the employee through Supervisor and is given a number of its own; the
      // other classes in the cases use Employee.
      const char16_t* field = String(className) == u"_TTablePJJob" ? u"Supervisor" : u"Employee";
      Values values{{field, Variant::Str(Stored(u"E1"))}};
      if (String(className) == u"_TTablePJJob") values.push_back({u"Number", Variant::Str(u"J1")});
      AddRow(className, values);
    }
    String error;
    const bool canDelete = E1()->CanDelete(error);
    EXPECT_EQ(canDelete, c.named == nullptr) << ToUtf8(error);
    if (c.named != nullptr) {
      // The quotation marks are part of the search, so a table name that is merely the beginning
      // of a longer one does not match.
      EXPECT_NE(error.find(u"\"" + Table(c.named)->DisplayName() + u"\""), String::npos)
          << ToUtf8(error);
    }
    for (const char16_t* className : c.rowsIn) {
      auto rows = Table(className);
      // The loop has no Next, as it relies on Delete moving on to the following row. It empties
      // the whole table: after the stamp case E2's stamp is gone too, which the later cases do not
      // depend on.
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
  }
}

TEST_F(EmployeeDelete, ADeleteTakesTheEmployeesOwnRowsAndMemoPages) {
  // The fixed payments are tied to the record id, whereas the tables filled below hold the stored
  // number, in Employee or, for the group link, in Member.
  for (const int32_t id : {employeeId, otherId}) {
    AddRow(u"_TTablePrFixedPaymentCodes", {{u"HeadId", Variant::Integer(id)}});
  }
  for (const char16_t* number : {u"E1", u"E2"}) {
    const Variant stored = Variant::Str(Stored(number));
    AddRow(u"_TTablePrSkattkort", {{u"Employee", stored}});
    AddRow(u"_TTablePrEmployeeAbsence", {{u"Employee", stored}});
    AddRow(u"_TTableGeEmployeeContact", {{u"Employee", stored}, {u"Number", Variant::Str(u"1")}});
    AddRow(u"_TTableORGrouplink", {{u"Member", stored}});
  }
  // Gives E1 a further memo page beside the one written when the employee was posted, so the
  // delete has more than one to take.
  database->InsertUpdateGeMemo(IDTABLEGEEMPLOYEES, employeeId, 7, 1, u"Önnur síða", 1, nullptr);
  auto employees = E1();
  String error;
  ASSERT_TRUE(employees->CanDelete(error)) << ToUtf8(error);
  employees->Delete();
  for (const char16_t* className : {u"_TTablePrFixedPaymentCodes", u"_TTablePrSkattkort",
                                    u"_TTablePrEmployeeAbsence", u"_TTableGeEmployeeContact",
                                    u"_TTableORGrouplink", u"_TTableGeEmpl"}) {
    EXPECT_EQ(RowCount(className), 1) << ToUtf8(className);  // E2's
  }
  EXPECT_FALSE(database->HasGeMemo(IDTABLEGEEMPLOYEES, employeeId, -1, -1));
  // E2's memo was set without a line break; read back as a memo page it ends in one.
  EXPECT_EQ(database->GetGeMemo(IDTABLEGEEMPLOYEES, otherId, 100, 100), u"Minnispunktur E2\r\n");
}

TEST_F(EmployeeDelete, AnEmployeeWithAPaidMonthOfPostPaidTaxesStays) {
  // One paid month is enough: March holds 12 and the other months are left unset. The refusal
  // comes as an exception from Delete itself, and both the tax row and the two employees must
  // still be there.
  AddRow(u"_TTablePrEftiragreiddirSkattar",
         {{u"Employee", Variant::Str(Stored(u"E1"))}, {u"MarchPaid", Variant::Double(12)}});
  auto employees = E1();
  EXPECT_NE(RaisedMessage([&] { employees->Delete(); }).find(u"\"Greitt\""), String::npos);
  EXPECT_EQ(RowCount(u"_TTablePrEftiragreiddirSkattar"), 1);
  EXPECT_EQ(RowCount(u"_TTableGeEmpl"), 2);
}

// The tenth table of the delete refuses its row.
class RefusingAbsence : public TTablePrEmployeeAbsence {
 public:
  // Refuses whatever the row holds, with a text that the test can match exactly.
  bool CanDelete(String& errorText) override {
    errorText = u"injected";
    return false;
  }
};

TEST_F(EmployeeDelete, AFailureInTheTenthTableLeavesEveryRowAndMemoPage) {
  // Rows go into other tables as well as the refusing one, so that a delete which had already
  // removed some of them would show in the counts. They are added while the usual absence class is
  // still registered.
  AddRow(u"_TTablePrFixedPaymentCodes", {{u"HeadId", Variant::Integer(employeeId)}});
  for (const char16_t* className : {u"_TTablePrSkattkort", u"_TTablePrSkattkortMaka",
                                    u"_TTablePrEmployeeWorkPeriod", u"_TTablePrEmployeeAbsence"}) {
    AddRow(className, {{u"Employee", Variant::Str(Stored(u"E1"))}});
  }
  // Copied by value, since registering the same name again may change the entry that the lookup
  // points to.
  const TableClassInfo original = *FindTableClassByName(u"_TTablePrEmployeeAbsence");
  RegisterTableClass({u"_TTablePrEmployeeAbsence", IDTABLEPREMPLOYEEABSENCE,
                      [] { return static_cast<TvqTable*>(new RefusingAbsence()); }});
  auto employees = E1();
  EXPECT_EQ(RaisedMessage([&] { employees->Delete(); }), u"injected");
  // Put back before the counts, so that they and the tests that follow use the usual class.
  // RaisedMessage has caught the exception by then, so this line is reached.
  RegisterTableClass(original);
  for (const char16_t* className :
       {u"_TTablePrFixedPaymentCodes", u"_TTablePrSkattkort", u"_TTablePrSkattkortMaka",
        u"_TTablePrEmployeeWorkPeriod", u"_TTablePrEmployeeAbsence"}) {
    EXPECT_EQ(RowCount(className), 1) << ToUtf8(className);
  }
  EXPECT_EQ(RowCount(u"_TTableGeEmpl"), 2);
  EXPECT_EQ(database->GetGeMemo(IDTABLEGEEMPLOYEES, employeeId, 100, 100), u"Minnispunktur E1\r\n");
}

}  // namespace
}  // namespace brennic::test
