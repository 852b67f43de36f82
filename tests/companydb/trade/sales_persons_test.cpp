// Who is selling, over real rows: the user's invoice date, the employee behind a user and its
// dimensions, the sales person of an employee (remembered per employee) or of a customer, and the
// sales options of the control numbers.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/process_identity.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/users_table.h"

namespace brennic::test {
namespace {

constexpr int32_t kCustomerSalesPersonInFront = 24589;
constexpr int32_t kDimControls[] = {2, 3, 4};  // "GE-DIM1" to "GE-DIM3"
// Employee and customer numbers of the full stored width, which no justification of the
// tables' classes changes.
constexpr char16_t kWithSalesPerson[] = u"KUNNI0000100";
constexpr char16_t kWithout[] = u"KUNNI0000200";

class SalesPersons : public PlannedTablesTest {
 protected:
  SalesPersons()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"USERS", u"USERCOMP", u"GEEMPL",
                           u"GESPERSN", u"ARCUST", u"SOCPREG", u"VQMENUS",
                           u"GEDEFREC", u"GEMEMO"}) {
    User(u"Admin", u"STARFSMADUR1");
    User(u"anna", u"");
    User(u"bjorn", u"STARFSMADUR2");
    PlainRow(IDTABLEGEEMPLOYEES, {{u"Number", u"STARFSMADUR1"},
                                  {u"Name", u"Jon"},
                                  {u"SSNumber", u"0101302989"},
                                  {u"Dim1", u"D1"},
                                  {u"Dim2", u"A1"},
                                  {u"Dim3", u"C3"}});
    AddSalesPerson(u"S1", u"STARFSMADUR1", u"W1");
  }

  // The sample has an Admin row already.
  void User(const char16_t* id, const char16_t* employee) {
    const auto users = Open<TTableUsers>();
    users->SetIndexNumber(1);
    if (users->Findkey({Variant::Str(id)})) {
      users->Edit();
    } else {
      users->Insert();
      users->vqFieldByName(u"UserId")->SetAsString(id);
      users->vqFieldByName(u"Name")->SetAsString(id);
    }
    users->vqFieldByName(u"Employee")->SetAsString(employee);
    users->Post();
  }

  // Through a plain table, so that no rule of the table's class asks for more rows.
  void PlainRow(int32_t tableId,
                std::initializer_list<std::pair<const char16_t*, const char16_t*>> values) {
    const std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, text] : values) table->vqFieldByName(name)->SetAsString(text);
    table->Post();
  }

  void AddSalesPerson(const char16_t* number, const char16_t* employee,
                      const char16_t* warehouse) {
    PlainRow(IDTABLEGESALESPERSONS,
             {{u"Number", number}, {u"Employee", employee}, {u"Warehouse", warehouse}});
  }

  void MoveSalesPerson(const char16_t* number, const char16_t* employee) {
    const std::unique_ptr<TvqTable> persons =
        database->Factory(IDTABLEGESALESPERSONS, u"COMPANY");
    persons->SetIndexNumber(1);
    ASSERT_TRUE(persons->Findkey({Variant::Str(number)}));
    persons->Edit();
    persons->vqFieldByName(u"Employee")->SetAsString(employee);
    persons->Post();
  }

  void UseDimensions(bool inUse) {
    for (const int32_t id : kDimControls) database->SetGeCtrlNumber(id, inUse ? 1 : 0);
    database->ClearStoreValue();  // the switches are remembered
  }
};

TEST_F(SalesPersons, TheInvoiceDateIsTheUsersOwnElseZeroOrTodayInUtc) {
  // Already the 16th where the clock stands, still the 15th in UTC.
  const test_support::PinnedClock clock(EncodeDate(2024, 3, 16) + 0.5 / 24, 60, "CET-1");
  const auto today = static_cast<int32_t>(PackDateRec(2024, 3, 15));
  EXPECT_EQ(database->UserInvoiceDate(false), 0);
  EXPECT_EQ(database->UserInvoiceDate(true), today);
  AddClassRow(IDTABLEUSERCOMPANY, {{u"UserId", Variant::Str(u"Admin")},
                                   {u"Company", Variant::Str(u"BETA")},
                                   {u"DefaultInvoiceDate", Variant::Integer(12345)}});
  EXPECT_EQ(database->UserInvoiceDate(true), today);  // another company's row
  const auto own = static_cast<int32_t>(PackDateRec(2024, 2, 29));
  AddClassRow(IDTABLEUSERCOMPANY, {{u"UserId", Variant::Str(u"Admin")},
                                   {u"Company", Variant::Str(u"ALFA")},
                                   {u"DefaultInvoiceDate", Variant::Integer(own)}});
  EXPECT_EQ(database->UserInvoiceDate(false), own);
  EXPECT_EQ(database->UserInvoiceDate(true), own);
}

TEST_F(SalesPersons, TheEmployeeOfAUserGivesItsNationalIdAndTheDimensionsInUse) {
  using enum TComboBox_DimensionType;
  const struct {
    TComboBox_DimensionType dim;
    bool inUse;
    const char16_t* user;
    const char16_t* expected;
  } cases[] = {
      {_cbDim1, true, u"", u"D1"},         {_cbDim2, true, u"", u"A1"},
      {_cbDim3, true, u"Admin", u"C3"},    {_cbDim2, false, u"", u""},
      {_cbNoDimensions, true, u"", u""},   {_cbDim2, true, u"anna", u""},   // no employee
      {_cbDim2, true, u"bjorn", u""},      // an employee that does not exist
      {_cbDim2, true, u"nobody", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.user)) + " dim " + std::to_string(static_cast<int>(c.dim)) +
                 (c.inUse ? " in use" : " not in use"));
    UseDimensions(c.inUse);
    EXPECT_EQ(database->EmployeeDim(c.dim, c.user), c.expected);
  }
  EXPECT_EQ(database->EmployeeSSNumber(String()), u"0101302989");
  EXPECT_EQ(database->EmployeeSSNumber(u"anna"), u"");
  EXPECT_EQ(database->EmployeeSSNumber(u"bjorn"), u"");
  // By employee number, whether or not the dimension is in use.
  UseDimensions(false);
  EXPECT_EQ(database->EmployeeDim1(u"STARFSMADUR1"), u"D1");
  EXPECT_EQ(database->EmployeeDim2(u"STARFSMADUR1"), u"A1");
  EXPECT_EQ(database->EmployeeDim3(u"STARFSMADUR1"), u"C3");
  EXPECT_EQ(database->EmployeeDim3(u"STARFSMADUR9"), u"");
}

TEST_F(SalesPersons, TheUsersEmployeeIsAskedForByItsNumber) {
  // The first question of the object is for "this user's employee".
  EXPECT_EQ(database->SalesPersonsNumber(String()), u"S1");
  EXPECT_EQ(database->SalesPersonsWarehouse(String()), u"W1");
  EXPECT_EQ(database->UserSalesPersonNumber(), u"S1");
  // Another user of the same object: the remembered answer belongs to E1, not to "this user".
  database->UserId = u"anna";
  EXPECT_EQ(database->SalesPersonsNumber(String()), u"");
  EXPECT_EQ(database->UserSalesPersonNumber(), u"");
  EXPECT_EQ(database->SalesPersonsWarehouse(String()), u"");
}

TEST_F(SalesPersons, AFoundSalesPersonIsRememberedForItsEmployee) {
  EXPECT_EQ(database->SalesPersonsNumber(u"STARFSMADUR2"), u"");
  AddSalesPerson(u"S2", u"STARFSMADUR2", u"W2");
  // Not found before is no answer: the sales person added since is found.
  EXPECT_EQ(database->SalesPersonsNumber(u"STARFSMADUR2"), u"S2");
  MoveSalesPerson(u"S2", u"STARFSMADUR3");
  // From memory, never cleared; the warehouse is searched every time.
  EXPECT_EQ(database->SalesPersonsNumber(u"STARFSMADUR2"), u"S2");
  EXPECT_EQ(database->SalesPersonsWarehouse(u"STARFSMADUR2"), u"");
  EXPECT_EQ(database->SalesPersonsWarehouse(u"STARFSMADUR3"), u"W2");
  // Another employee is searched and then remembered instead.
  EXPECT_EQ(database->SalesPersonsNumber(u"STARFSMADUR1"), u"S1");
  EXPECT_EQ(database->SalesPersonsNumber(u"STARFSMADUR2"), u"");
  EXPECT_EQ(database->SalesPersonsNumber(u"STARFSMADUR3"), u"S2");
}

TEST_F(SalesPersons, TheSaleGoesToTheUsersSalesPersonUnlessTheCustomersComesFirst) {
  PlainRow(IDTABLEARCUSTOMERS, {{u"Number", kWithSalesPerson}, {u"SalesPerson", u"S7"}});
  PlainRow(IDTABLEARCUSTOMERS, {{u"Number", kWithout}});
  const struct {
    const char16_t* user;
    int32_t customerInFront;
    const char16_t* customer;
    const char16_t* expected;
  } cases[] = {
      {u"Admin", 0, kWithSalesPerson, u"S1"},
      {u"Admin", 1, kWithSalesPerson, u"S7"},
      {u"Admin", 1, kWithout, u""},
      {u"Admin", 1, u"", u""},
      {u"Admin", 1, u"KUNNI0000999", u""},  // no such customer
      {u"anna", 0, kWithSalesPerson, u"S7"},
      {u"anna", 0, u"KUNNI0000999", u""},
      {u"anna", 2, u"", u""},
      {u"Admin", 2, kWithout, u"S1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.user) + u"/" + c.customer) + " " +
                 std::to_string(c.customerInFront));
    database->UserId = c.user;
    database->SetGeCtrlNumber(kCustomerSalesPersonInFront, c.customerInFront);
    EXPECT_EQ(database->SalesPerson(c.customer), c.expected);
  }
}

TEST_F(SalesPersons, TheSalesOptionsReadTheirControlNumbers) {
  database->SetGeCtrlNumber(31, 2);
  database->SetGeCtrlNumber(24950, 0);
  EXPECT_TRUE(database->SODecimalCalculations());
  EXPECT_FALSE(database->SoCalcAmountWithoutDecimals());
  database->SetGeCtrlNumber(31, 0);
  database->SetGeCtrlNumber(24950, 1);
  EXPECT_FALSE(database->SODecimalCalculations());
  EXPECT_TRUE(database->SoCalcAmountWithoutDecimals());

  using enum TSOSalesOrdersUnitPrice;
  const struct {
    const char* name;
    bool retail;
    bool registered;
    int32_t orders, retailOrders;
    TSOSalesOrdersUnitPrice expected;
  } cases[] = {
      {"no retail module: 7", false, true, 1, 0, _ctSalesOrdersUnitPriceWithTax},
      {"a computer of no register", true, false, 0, 1, _ctSalesOrdersUnitPriceWithoutTax},
      {"a register computer, 99 with VAT", true, true, 0, 1, _ctSalesOrdersUnitPriceWithTax},
      {"a register computer, 99 without VAT", true, true, 1, 0, _ctSalesOrdersUnitPriceWithoutTax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TvqTable> computers =
        database->Factory(IDTABLESOCOMPUTERSINREGISTER, u"COMPANY");
    while (computers->First(), !computers->Eof()) computers->Delete();
    if (c.registered) {
      computers->Insert();
      computers->vqFieldByName(u"ComputerName")->SetAsString(GetTerminalClientName());
      computers->vqFieldByName(u"RegisterId")->SetAsString(u"K1");
      computers->Post();
    }
    database->SetGeCtrlNumber(13, c.retail ? 1 : 0);  // the retail-register module
    database->SetGeCtrlNumber(7, c.orders);
    database->SetGeCtrlNumber(99, c.retailOrders);
    database->ClearStoreValue();
    EXPECT_EQ(database->GetSalesOrdersUnitPrice(), c.expected);
  }
}

}  // namespace
}  // namespace brennic::test
