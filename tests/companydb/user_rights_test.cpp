// User groups, the rights map and the rights answers, and what the company database does to a
// table when it opens: dimension fields, the employee's dimension-1 filter and read-only users.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/base_user.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/users_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "records/values/generated/value_objects.h"
#include "support/dictionary_fixture.h"
#include "tables/ge/employee_table.h"

namespace brennic {
namespace {

constexpr int32_t kEmployees = IDTABLEGEEMPLOYEES;
constexpr int32_t kAction = 5;

// Keeps one database that Connect binds to a user, with helpers that add user rows and read the
// rights map. Rows go in through the fixture before the connection is made. A test that needs a
// second user declares another database and connects it through the same fixture.
class UserRights_ : public ::testing::Test {
 protected:
  void Connect(const String& user) {
    fixture.Connect(database, user);
    // With this off, UserRightsByType answers 0 whatever the map holds.
    database.IsvqProgram = true;
  }
  void AddUserRow(const String& userId, bool readOnly = false, const String& employee = {},
                  bool onlyEmployeeDim1 = false) {
    auto row = fixture.Row(u"USERS");
    row.Text(u"UserId", userId).Flag(u"ReadOnlyRights", readOnly).Text(u"Employee", employee);
    row.Flag(u"GLOnlyEmployeeDim1Trans", onlyEmployeeDim1);
    fixture.Put(u"USERS", row);
  }
  // Opens the users and settings tables, whose opening builds the map, and drops the map.
  void WarmUp() {
    // The order matters: the two calls open the tables, and the clearing must come last to remove
    // the map they caused to be built. Later calls find the tables open, so a map seen after this
    // was built by the test's own steps.
    database.GetUser(String());
    database.Dim3Visible();
    database.ClearUserRightsMap();
  }
  // Gives the groups with rights to the table, each followed by a semicolon. A missing map and a
  // missing entry read differently, so a test can tell them apart.
  String Entry(int32_t tableId) {
    const auto* map = database.UserRightsCompanyList();
    if (map == nullptr) return u"<no map>";
    const auto found = map->find(tableId);
    return found == map->end() ? u"<none>" : found->second;
  }

  // Declared before the database, so it is destroyed after it.
  test::UsersFixture fixture;
  TvqDefaultDatabase database;
};

// Jon is in five groups and three of them reach the map. ADM was added with true as its second
// argument and BETAONLY belongs to company BETA, so both are left out, while "alfa" matches the
// connected company in spite of its case. A has two rights rows but is listed once. Its token "A;"
// is also the tail of "BA;", so a plain substring search would take A for already listed and drop
// it.
TEST_F(UserRights_, TheMapHoldsEachGroupOnceByWholeTokensAndOnlyWhereItApplies) {
  AddUserRow(u"jon");
  const int32_t a = fixture.AddGroup(u"a"), ba = fixture.AddGroup(u"BA");
  const int32_t admins = fixture.AddGroup(u"ADM", true);
  const int32_t beta = fixture.AddGroup(u"BETAONLY", false, u"BETA");
  const int32_t alfa = fixture.AddGroup(u"ALFAONLY", false, u"alfa");
  for (int32_t head : {ba, a, admins, beta, alfa}) fixture.AddMember(head, u"jon");
  fixture.AddMember(a, u"anna");
  for (const char16_t* group : {u"BA", u"A", u"A", u"ADM", u"BETAONLY", u"ALFAONLY"}) {
    fixture.AddRight(group, kEmployees, kAction, 1);
  }
  fixture.AddRight(u"A", IDTABLEGEDIMENSION1, kAction, 1);
  Connect(u"jon");
  EXPECT_EQ(database.UserRightsCompanyList(), nullptr);
  database.BuildUserRightsMap();
  EXPECT_EQ(Entry(kEmployees), u"BA;A;ALFAONLY;");
  EXPECT_EQ(Entry(IDTABLEGEDIMENSION1), u"A;");

  EXPECT_TRUE(database.UserInUserGroup(u"JON", u"BA"));
  EXPECT_FALSE(database.UserInUserGroup(u"anna", u"BA"));
  EXPECT_FALSE(database.UserInUserGroup(u"jon", u"NONE"));
  // The caller owns the list. An unknown group gives null instead of an empty list, so the pointer
  // has to be checked before use.
  std::unique_ptr<StringList> members = database.GetUserListByGroupId(a);
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(members->Count(), 2);
  EXPECT_EQ(database.GetUserListByGroupId(99), nullptr);
  EXPECT_TRUE(database.UserGroupLineExists(a, u"anna", false));
  EXPECT_THROW(database.UserGroupHeadExists(u"NONE", true), Exception);
}

// Both users are in A and B, and the rights rows are the same for both: A gives 1 and B gives 2.
// Only the order in which the memberships were added differs, so jon gets 1 from A and anna gets 2
// from B.
TEST_F(UserRights_, TheFirstGroupInTheMapWithAValueAnswers) {
  AddUserRow(u"jon");
  AddUserRow(u"anna");
  const int32_t a = fixture.AddGroup(u"A"), b = fixture.AddGroup(u"B");
  fixture.AddMember(a, u"jon");
  fixture.AddMember(b, u"jon");
  fixture.AddMember(b, u"anna");
  fixture.AddMember(a, u"anna");
  fixture.AddRight(u"A", kEmployees, kAction, 1);
  fixture.AddRight(u"B", kEmployees, kAction, 2);
  Connect(u"jon");
  WarmUp();
  EXPECT_EQ(database.UserRightsByType(kEmployees, kAction, 0), 0);  // it never builds the map
  EXPECT_EQ(database.UserRightsCompanyList(), nullptr);
  database.BuildUserRightsMap();
  EXPECT_EQ(database.UserRightsByType(kEmployees, kAction, 0), 1);
  EXPECT_EQ(database.UserRightsByType(kEmployees, 0, 0), 0);
  EXPECT_EQ(database.UserRightsByType(kEmployees, kAction + 1, 0), 0);
  // The map is still there, but outside the program the answer is 0.
  database.IsvqProgram = false;
  EXPECT_EQ(database.UserRightsByType(kEmployees, kAction, 0), 0);

  TvqDefaultDatabase other;
  fixture.Connect(other, u"anna");
  // The fixture's own Connect is called here, not the helper that sets this for the member
  // database.
  other.IsvqProgram = true;
  other.BuildUserRightsMap();
  EXPECT_EQ(other.UserRightsByType(kEmployees, kAction, 0), 2);
  // Asks for group A by name, so the order of anna's groups plays no part.
  EXPECT_EQ(other.UserRightsByTableId(u"A", 0, kEmployees, kAction, 0), 1);
}

// The administrator gets 0 even as a member of a group with the value 2, and the name matches in
// any case. A read-only user needs neither a group nor a map: the answer 1 comes from the flag on
// the user's row.
TEST_F(UserRights_, TheAdministratorAndReadOnlyUsers) {
  AddUserRow(u"lesari", true);
  const int32_t a = fixture.AddGroup(u"A");
  fixture.AddMember(a, u"admin");
  fixture.AddRight(u"A", kEmployees, kAction, 2);
  Connect(u"ADMIN");
  database.BuildUserRightsMap();
  EXPECT_EQ(database.UserRightsByType(kEmployees, kAction, 0), 0);

  TvqDefaultDatabase reader;
  fixture.Connect(reader, u"lesari");
  reader.IsvqProgram = true;
  EXPECT_EQ(reader.UserRightsByType(kEmployees, kAction, 0), 1);
  EXPECT_EQ(reader.UserRightsByType(kEmployees, 2, 0), 0);  // the one action it keeps
  EXPECT_EQ(reader.UserRightsByType(kEmployees, 0, 0), 0);
}

// One call does all three: it adds the row when there is none, changes it when there is, and takes
// 0 as removal. A lookup without a row answers 0, so 0 is not a value that can be told from a
// missing row.
TEST_F(UserRights_, ARightsRowIsStoredChangedAndRemoved) {
  Connect(u"Admin");
  UserRightsValueObject value;
  value.RightsId = u"A";
  value.TableId = kEmployees;
  value.ActionId = kAction;
  value.Rights = 1;
  ASSERT_TRUE(database.UpdateUserRights(value));
  EXPECT_EQ(database.UserRightsByTableId(u"A", 0, kEmployees, kAction, 0), 1);
  value.Rights = 2;
  database.UpdateUserRights(value);
  EXPECT_EQ(database.UserRightsByTableId(u"A", 0, kEmployees, kAction, 0), 2);
  value.Rights = 0;
  database.UpdateUserRights(value);
  EXPECT_EQ(database.UserRightsByTableId(u"A", 0, kEmployees, kAction, 0), 0);
  database.UpdateUserRights(value);  // a missing row stays missing

  UserRightsValueObject field;
  field.RightsId = u"A";
  field.TableId = kEmployees;
  // A right on a field is found by its offset with action 0, so offset 13 has no row and answers
  // 0.
  field.FieldOffset = 12;
  field.Rights = 1;
  database.UpdateUserRights(field);
  EXPECT_EQ(database.UserRightsByTableId(u"A", 0, kEmployees, 0, 12), 1);
  EXPECT_EQ(database.UserRightsByTableId(u"A", 0, kEmployees, 0, 13), 0);
}

// The same database object logs on twice, and the user is in one group for each company. The
// second log-on must drop the first map, or the rights of ALFA would still answer in BETA.
TEST_F(UserRights_, ALogOnToAnotherCompanyBuildsTheMapOfThatCompany) {
  test::DictionaryFixture dictionary(fixture.DataDir());
  AddUserRow(u"jon");
  const int32_t alfa = fixture.AddGroup(u"ALFAONLY", false, u"ALFA");
  const int32_t beta = fixture.AddGroup(u"BETAONLY", false, u"BETA");
  fixture.AddMember(alfa, u"jon");
  fixture.AddMember(beta, u"jon");
  fixture.AddRight(u"ALFAONLY", kEmployees, kAction, 1);
  fixture.AddRight(u"BETAONLY", kEmployees, kAction, 1);
  auto logOn = [&](const char16_t* company) {
    database.LogOn(fixture.DefinitionsDir(), fixture.DataDir(), u"jon", company, u"IS", u"is",
                   nullptr, String());
  };
  logOn(u"ALFA");
  database.BuildUserRightsMap();
  EXPECT_EQ(Entry(kEmployees), u"ALFAONLY;");
  logOn(u"BETA");
  EXPECT_EQ(database.UserRightsCompanyList(), nullptr);
  database.BuildUserRightsMap();
  EXPECT_EQ(Entry(kEmployees), u"BETAONLY;");
}

// Opens the employee table under different settings and users and checks the state its fields and
// rows are left in. The preparation happens when Factory opens the table, so settings and users
// must be in place before that call.
class TablePreparation_ : public UserRights_ {
 protected:
  void AddEmployee(const String& number, const String& dim1) {
    // The number may have at most 12 characters: the subtraction below is unsigned and would wrap
    // for a longer one. E1 gets ten spaces in front.
    auto row = fixture.Row(u"GEEMPL");
    // The register keeps employee numbers right-justified.
    row.Text(u"Number", String(12 - number.size(), u' ') + number).Text(u"Dim1", dim1);
    fixture.Put(u"GEEMPL", row);
  }
  std::vector<String> Numbers(TvqTable& table) {
    std::vector<String> numbers;
    for (table.First(); !table.Eof(); table.Next()) {
      // The text comes back without the padding, so the expected lists can say "E1".
      numbers.push_back(table.vqFieldByName(u"Number")->GetText(true));
    }
    return numbers;
  }
  static bool Hidden(const TvqField& field) {
    return !field.VisibleSystemState() && field.ViewHidden();
  }
};

// Only dimension 1 is switched on. Dimension 3 gets its label even while hidden.
TEST_F(TablePreparation_, DimensionsOutOfUseAreHiddenAndTheOthersGetTheirViews) {
  fixture.AddControlNumber(u"GE-DIM1", 1);
  AddUserRow(u"jon");
  Connect(u"jon");
  std::unique_ptr<TTableGeEmpl> employees = database.Factory<TTableGeEmpl>();
  TvqField& dim1 = *employees->vqFieldByName(u"Dim1");
  TvqField& dim2 = *employees->vqFieldByName(u"Dim2");
  TvqField& dim3 = *employees->vqFieldByName(u"Dim3");
  EXPECT_FALSE(Hidden(dim1));
  EXPECT_EQ(dim1.Viewid, 10242);
  EXPECT_TRUE(Hidden(dim2));
  EXPECT_TRUE(Hidden(dim3));
  EXPECT_EQ(dim3.DisplayLabel(), u"Viðfangsefni");
  EXPECT_EQ(database.UserRightsCompanyList()->size(), 0u);  // built on the open, empty
}

// No dimension switch is set here: the member system setting alone brings dimension 3 into use and
// changes its label. With both arguments true the caption is plural and in lower case.
TEST_F(TablePreparation_, DimensionThreeAsTheFundCodeIsInUse) {
  fixture.AddControlNumber(u"OR-USEJOURNALSINMEMBERSYSTEM", 1);
  Connect(u"Admin");
  std::unique_ptr<TTableGeEmpl> employees = database.Factory<TTableGeEmpl>();
  TvqField& dim3 = *employees->vqFieldByName(u"Dim3");
  EXPECT_FALSE(Hidden(dim3));
  EXPECT_EQ(dim3.Viewid, 10244);
  EXPECT_EQ(dim3.DisplayLabel(), u"Sjóður");
  EXPECT_EQ(database.Dim3Caption(true, true), u"sjóðir");
}

TEST_F(TablePreparation_, TheDimensionSwitchesAreRememberedUntilTheStoreIsCleared) {
  fixture.AddControlNumber(u"GE-DIM2", 1);
  Connect(u"Admin");
  // Asking once stores the answer false. Control number 2 then switches dimension 1 on, but the
  // stored answer stays until the store is cleared.
  EXPECT_FALSE(database.Dim1Visible());
  EXPECT_TRUE(database.Dim2Visible());
  database.SetGeCtrlNumber(2, 1);
  EXPECT_FALSE(database.Dim1Visible());
  database.ClearStoreValue();
  EXPECT_TRUE(database.Dim1Visible());
  TvqDefaultDatabase withoutCompany;
  EXPECT_FALSE(withoutCompany.Dim2Visible());
}

// Jon's employee has dimension D1, so E2 with D2 drops out, while E3 stays because rows without a
// dimension pass the filter. Anna's employee has no dimension of its own, so nothing is filtered.
// Jon's "  E1" is padded differently from the register and is still found.
TEST_F(TablePreparation_, AUserTiedToAnEmployeeSeesOnlyTheEmployeesDimensionOne) {
  fixture.AddControlNumber(u"GE-DIM1", 1);
  AddEmployee(u"E1", u"D1");
  AddEmployee(u"E2", u"D2");
  AddEmployee(u"E3", u"");
  AddUserRow(u"jon", false, u"  E1", true);
  AddUserRow(u"anna", false, u"E3", true);
  Connect(u"jon");
  std::unique_ptr<TTableGeEmpl> employees = database.Factory<TTableGeEmpl>();
  EXPECT_EQ(Numbers(*employees), (std::vector<String>{u"E1", u"E3"}));

  TvqDefaultDatabase other;
  fixture.Connect(other, u"anna");
  std::unique_ptr<TTableGeEmpl> all = other.Factory<TTableGeEmpl>();
  EXPECT_EQ(Numbers(*all), (std::vector<String>{u"E1", u"E2", u"E3"}));
}

TEST_F(TablePreparation_, AReadOnlyUserGetsReadOnlyCompanyTablesButTheSettingsTables) {
  AddUserRow(u"lesari", true);
  Connect(u"lesari");
  // Clears the map first, so that the null check below shows that opening the employee table
  // didn't build one.
  WarmUp();
  std::unique_ptr<TTableGeEmpl> employees = database.Factory<TTableGeEmpl>();
  EXPECT_TRUE(employees->vqFieldByName(u"Number")->ReadOnlySystemState());
  EXPECT_EQ(database.UserRightsCompanyList(), nullptr);  // nothing else is done
  std::unique_ptr<TvqTable> controlNumbers = database.Factory(IDTABLEGECONTROLNUMBERS, u"COMPANY");
  EXPECT_FALSE(controlNumbers->vqFieldByName(u"Key")->ReadOnlySystemState());

  // The read-only state is set as a table opens, so this needs a newly opened table to show.
  database.IsvqProgram = false;
  std::unique_ptr<TTableGeEmpl> outsideTheProgram = database.Factory<TTableGeEmpl>();
  EXPECT_FALSE(outsideTheProgram->vqFieldByName(u"Number")->ReadOnlySystemState());
}

TEST_F(TablePreparation_, SkipAfterTableOpenLeavesTablesAsTheyAreAndSiblingsDoNotInheritIt) {
  Connect(u"Admin");
  database.SkipAfterTableOpen = true;
  std::unique_ptr<TTableGeEmpl> employees = database.Factory<TTableGeEmpl>();
  EXPECT_FALSE(Hidden(*employees->vqFieldByName(u"Dim2")));
  EXPECT_EQ(employees->vqFieldByName(u"Dim1")->Viewid, IDTABLEGEDIMENSION1);  // the class's own
  // Opened from a database that has the flag set, the sibling starts with it off and so hides Dim2
  // as usual.
  std::unique_ptr<TvqDefaultDatabase> sibling = database.Factory(u"ALFA", true);
  EXPECT_FALSE(sibling->SkipAfterTableOpen);
  std::unique_ptr<TTableGeEmpl> prepared = sibling->Factory<TTableGeEmpl>();
  EXPECT_TRUE(Hidden(*prepared->vqFieldByName(u"Dim2")));
}

// The Users table has a Dim1 field too, but it lists the installation's users, not the
// department's data: it gets no filter, so a read-only user tied to an employee of another
// department keeps its own row and stays read-only.
TEST_F(TablePreparation_, AUserTiedToAnEmployeeKeepsTheFlagsOfItsOwnRow) {
  fixture.AddControlNumber(u"GE-DIM1", 1);
  AddEmployee(u"E1", u"D1");
  auto row = fixture.Row(u"USERS");
  row.Text(u"UserId", u"jon").Flag(u"ReadOnlyRights", true).Text(u"Employee", u"E1");
  // The employee has D1 and the user's own row D2, so a filter on this table would hide the row
  // and with it the read-only flag.
  row.Flag(u"GLOnlyEmployeeDim1Trans", true).Text(u"Dim1", u"D2");
  fixture.Put(u"USERS", row);
  Connect(u"jon");
  EXPECT_TRUE(database.UserReadOnlyRights());
  EXPECT_FALSE(tables::UsersTable(database).SystemFiltered());
  EXPECT_EQ(database.UserRightsByType(kEmployees, kAction, 0), 1);
}

// The employee's department narrows the company's rows, never the users a lookup can find.
TEST_F(TablePreparation_, AUserTiedToAnEmployeeFindsUsersOfEveryDepartment) {
  fixture.AddControlNumber(u"GE-DIM1", 1);
  AddEmployee(u"E1", u"D1");
  AddEmployee(u"E2", u"D2");
  struct Case {
    const char16_t* userId;
    const char16_t* dim1;
    const char16_t* email;
    const char16_t* employee;
  };
  const Case cases[] = {
      {u"jon", u"D1", u"jon@alfa.is", u"E1"},
      {u"anna", u"D2", u"anna@alfa.is", u""},
      {u"pall", u"", u"pall@alfa.is", u""},
  };
  for (const Case& c : cases) {
    auto row = fixture.Row(u"USERS");
    row.Text(u"UserId", c.userId).Text(u"Dim1", c.dim1).Text(u"EmailAddress", c.email);
    // The employee pointer is never null; an empty text turns the filter flag off, so jon alone
    // has it.
    row.Text(u"Employee", c.employee).Flag(u"GLOnlyEmployeeDim1Trans", *c.employee != u'\0');
    fixture.Put(u"USERS", row);
  }
  Connect(u"jon");
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.email));
    std::shared_ptr<IBaseUser> user;
    // The user is found by e-mail address. The assert stops the test before an unset pointer is
    // used.
    ASSERT_TRUE(database.GetUser(c.email, true, user));
    EXPECT_EQ(user->GetUserId(), c.userId);
    EXPECT_TRUE(database.UserExists(c.userId, false));
  }
  std::unique_ptr<TTableGeEmpl> employees = database.Factory<TTableGeEmpl>();
  // E2 is missing here, which shows that jon's filter was in force while the users of other
  // departments were found.
  EXPECT_EQ(Numbers(*employees), (std::vector<String>{u"E1"}));
}

}  // namespace
}  // namespace brennic
