// A customer's delete with a row in every table it takes rows from, and the copy of a stored
// customer into the other companies its company names, over two companies.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "support/sample/test_installation.h"
#include "tables/ar/customer_copy.h"
#include "tables/customer_tables_fixture.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using Values = std::vector<std::pair<const char16_t*, Variant>>;

// Writes and counts rows through table classes looked up by name, on the one database the base
// fixture holds. The default constructor leaves the choice of tables to the base. The other takes
// an explicit list, so that a derived fixture can run without some table and make the delete fail.
class CustomerDelete : public CustomerTablesTest {
 protected:
  CustomerDelete() = default;
  explicit CustomerDelete(std::initializer_list<const char16_t*> tables)
      : CustomerTablesTest(tables) {}
  // Fields are set in the order of the list, between the insert and the post. The values go in as
  // they stand, so a customer number has to be passed in its stored form.
  void AddRow(const char16_t* className, const Values& values) {
    auto table = database->Factory(FindTableClassByName(className)->create);
    // The attribute links here have no heads: a class showing its party's attributes would
    // refuse to read them.
    table->SetBoolProp(tbpDoNotCalcFields, true);
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
  }
  // Counts the rows of all customers through a new table object, which is why the tests compare
  // with a count taken earlier and not with a fixed number.
  int32_t Rows(const char16_t* className) {
    return database->Factory(FindTableClassByName(className)->create)->GetRecordCount();
  }

  // One row of the customer in each table its delete empties, and one of another customer.
  void AddDependents(const String& number) {
    const Variant n = Variant::Str(number);
    AddRow(u"_TTableARItemReceiver", {{u"Customer", n}, {u"Number", Variant::Str(u"1")}});
    AddRow(u"_TTableARContact", {{u"Customer", n}});
    // Three links of different kinds, so this table gets three rows for a customer where the
    // others get one. The tests still hold because they compare table by table.
    for (int32_t kind : {1, 11, 7}) {
      AddRow(u"_TTableCRAttributeLink", {{u"CRMLinkType", Variant::Integer(kind)}, {u"CRMNumber", n}});
    }
    AddRow(u"_TTableORMemCareer", {{u"Member", n}});
    AddRow(u"_TTableORMemberShip", {{u"Member", n}});
    AddRow(u"_TTableORMemEducation", {{u"Member", n}});
    AddRow(u"_TTableORMemberFee", {{u"Member", n}});
    AddRow(u"_TTableARINItemCodes", {{u"Customer", n}, {u"ItemCode", Variant::Str(u"V1")}});
  }
};

// Keep this in step with AddDependents. A table filled there but not listed here goes unchecked,
// and one listed here but left empty passes with 0 against 0.
constexpr const char16_t* kDependents[] = {
    u"_TTableARItemReceiver", u"_TTableARContact",     u"_TTableCRAttributeLink",
    u"_TTableORMemCareer",    u"_TTableORMemberShip",  u"_TTableORMemEducation",
    u"_TTableORMemberFee",    u"_TTableARINItemCodes",
};

TEST_F(CustomerDelete, TheDeleteTakesEveryDependentRowAndTheCacheEntry) {
  AddCustomer(u"10", u"Fer");
  AddCustomer(u"11", u"Verður");
  AddDependents(Stored(u"10"));
  AddDependents(Stored(u"11"));
  std::vector<int32_t> before;
  // Both customers get the same set, so the halves come out even: AddDependents makes 6 attribute
  // links, of which 3 must stay, and 2 rows in the other tables, of which 1 must stay.
  for (const char16_t* table : kDependents) before.push_back(Rows(table));
  Find(u"10")->Delete();
  for (size_t i = 0; i < std::size(kDependents); ++i) {
    EXPECT_EQ(Rows(kDependents[i]), before[i] / 2) << ToUtf8(kDependents[i]);
  }
  // The remaining row is customer 11.
  EXPECT_EQ(Rows(u"_TTableARCustomer"), 1);
  EXPECT_EQ(database->DatabaseCache().GetCRMCache(Stored(u"10")), nullptr);
}

// Of the subscriber persons that name the customer, only those that take their contact data from
// it go with it; the others, and another customer's, stay.
TEST_F(CustomerDelete, TheDeleteTakesOnlyTheSubscribersThatShareTheCustomersContactData) {
  constexpr int32_t kSubscriber = 10;
  AddCustomer(u"10", u"Fer");
  AddCustomer(u"11", u"Verður");
  // P1 meets all three conditions and goes. The others differ from it in one condition apiece: P2
  // in the shared contact data, P3 in the customer, P4 in the person type.
  const struct {
    const char16_t* person;
    int32_t type;
    const char16_t* customer;
    bool sharesContactData;
    bool stays;
  } persons[] = {
      {u"P1", kSubscriber, u"10", true, false},
      {u"P2", kSubscriber, u"10", false, true},
      {u"P3", kSubscriber, u"11", true, true},
      {u"P4", kSubscriber + 1, u"10", true, true},
  };
  for (const auto& p : persons) {
    auto table = database->Factory(IDTABLEGEPERSON, u"COMPANY");
    table->Insert();
    table->vqFieldByName(u"Number")->SetAsString(p.person);
    table->vqFieldByName(u"PersonType")->SetAsInteger(p.type);
    // The link to the customer is its number in stored form. With the bare number P1 might not be
    // found by the delete, and the test would no longer separate the cases.
    table->vqFieldByName(u"AliasNumber")->SetAsString(Stored(p.customer));
    table->vqFieldByName(u"UseARCustContactInfo")->SetAsBoolean(p.sharesContactData);
    table->Post();
  }
  Find(u"10")->Delete();
  auto table = database->Factory(IDTABLEGEPERSON, u"COMPANY");
  std::vector<String> left;
  for (table->First(); !table->Eof(); table->Next()) {
    left.push_back(Trim(table->vqFieldByName(u"Number")->GetAsString()));
  }
  std::vector<String> expected;
  for (const auto& p : persons) {
    if (p.stays) expected.push_back(p.person);
  }
  // Only the rows read back are sorted. The expected list follows the order of persons, so a new
  // case has to be added there in ascending order of its number.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, expected);
}

// Without the member action log the delete fails late, after most dependents are gone.
class CustomerDeleteFailing : public CustomerDelete {
 protected:
  // The tables that the test itself fills and counts have to stay in this list, because the
  // failure must come from the delete and not from the preparation.
  CustomerDeleteFailing()
      : CustomerDelete({u"ARCUST", u"CURHEADS", u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"GEMEMO",
                        u"GENUMBER", u"CRPROSP", u"ORMEMFEE", u"ORFEEHEA", u"ORFEEHIS",
                        u"GEPERSON", u"GEPERLNK", u"NATION", u"SOHMISC", u"GETASKS", u"ARCBAL", u"GEPROFID",
                        u"ARTRANS", u"GEACTLNK", u"POSTCODE", u"ORJHEAD", u"ORJLINE",
                        u"ORPJHEAD", u"ORPJLINE", u"ARITMRCV", u"ARCONTCT", u"CRATLNK",
                        u"ORMEMCAH", u"ORMEMSHP", u"ORMEMEDU", u"ARINCODE", u"ORGRLINK",
                        u"ORGRHEAD"}) {}
};

TEST_F(CustomerDeleteFailing, AFailureOnTheWayKeepsEveryRow) {
  AddCustomer(u"10", u"Fer ekki");
  AddDependents(Stored(u"10"));
  std::vector<int32_t> before;
  for (const char16_t* table : kDependents) before.push_back(Rows(table));
  auto customer = Find(u"10");
  // Any message will do here. What matters is that the delete raised something, since otherwise
  // the unchanged counts below would prove nothing about undoing a half-finished delete.
  EXPECT_NE(RaisedMessage([&] { customer->Delete(); }), kNothingRaised);
  for (size_t i = 0; i < std::size(kDependents); ++i) {
    // The full count is expected, not half as in the successful delete: rows already removed when
    // the failure comes must be back.
    EXPECT_EQ(Rows(kDependents[i]), before[i]) << ToUtf8(kDependents[i]);
  }
  EXPECT_EQ(Rows(u"_TTableARCustomer"), 1);
}

// PERSISTENT: the control strings of the copy.
constexpr int32_t kCopyCompanies = 20634, kCopyMode = 20635, kCopySkipFields = 20636;
constexpr int32_t kCreateJob = 29;

// Adds the tables of companies, company groups and users to the customer tables, since the copy
// depends on which companies exist and which of them the user may use.
sample::InstallationPlan TwoCompanies() {
  sample::InstallationPlan plan;
  plan.tables = {u"GECOMP",   u"COMPANY",  u"MEMBCOMP", u"COGRHEAD", u"COGRLINE",
                 u"COGRLINK", u"COGRCODE", u"GECOMPEX", u"USERS",    u"VQMENUS",
                 BRENNIC_CUSTOMER_TABLES};
  plan.companies.emplace_back().id = u"ALFA";
  plan.companies.emplace_back().id = u"BETA";
  plan.templates = false;
  return plan;
}

// Holds two companies of one installation open side by side: the tests set the copy up and store
// in alfa, then read what arrived through beta.
class CustomerCopy : public ::testing::Test {
 protected:
  CustomerCopy() : installation(TwoCompanies()) {
    // Registration has to come first, because the lookup by class name below uses its result at
    // once.
    EnsureTableClassesRegistered();
    alfa = Connect(u"ALFA");
    beta = Connect(u"BETA");
    // Both companies are entered in the company table through alfa, under the same ids as in the
    // plan.
    for (const char16_t* company : {u"ALFA", u"BETA"}) {
      auto companies = alfa->Factory(FindTableClassByName(u"_TTableCompany")->create);
      companies->Insert();
      companies->vqFieldByName(u"CompanyId")->SetAsString(company);
      companies->Post();
    }
  }
  ~CustomerCopy() override {
    // The databases are closed here by hand. Left to the members' own destruction they would go
    // after this body, and so after the registry has been shut down.
    alfa.reset();
    beta.reset();
    ShutdownDatabaseRegistry();
  }

  // Folders, company, country and user are all set before the connection is switched on. The user
  // is the administrator, so the tests may copy to both companies until one of them changes
  // UserId.
  std::unique_ptr<TvqDefaultDatabase> Connect(const String& company) {
    auto database = std::make_unique<TvqDefaultDatabase>();
    database->SetDirectory(installation.DataFolder());
    database->SetTableDefPath(installation.TableDefinitionFolder());
    database->SetCompany(company);
    database->SetCountryDependentCode(u"IS");
    database->UserId = u"Admin";
    database->SetConnected(true);
    return database;
  }

  void Store(TvqDefaultDatabase& database, const String& number, const String& name,
             int32_t kind = 0) {
    auto customers = database.Factory<TTableARCustomer>();
    customers->SetIndexNumber(1);
    // The kind has to be set before the insert, because the new row takes its kind from the table
    // object.
    customers->WorkingWithType = kind;
    customers->Insert();
    customers->Obj()->Number()->SetAsString(number);
    customers->Obj()->Name()->SetAsString(name);
    // The phone is built from the name, as in 555 Alfa, so a row read back shows which store its
    // name came from and which its phone.
    customers->Obj()->Phone()->SetAsString(u"555 " + name);
    customers->Post();
  }

  // Number, name and phone of each customer of the company, in number order.
  std::vector<String> Customers(TvqDefaultDatabase& database) {
    std::vector<String> rows;
    auto customers = database.Factory<TTableARCustomer>();
    customers->SetIndexNumber(1);
    for (customers->First(); !customers->Eof(); customers->Next()) {
      rows.push_back(Trim(customers->Obj()->Number()->GetAsString()) + u" " +
                     customers->Obj()->Name()->GetAsString() + u" " +
                     customers->Obj()->Phone()->GetAsString());
    }
    return rows;
  }

  void AddRow(const char16_t* className, const Values& values) {
    auto table = alfa->Factory(FindTableClassByName(className)->create);
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }

  // Sets all three strings on each call, so leaving out skip clears the list of an earlier call.
  void Copying(const String& companies, const String& mode, const String& skip = u"") {
    alfa->SetGeCtrlString(kCopyCompanies, companies);
    alfa->SetGeCtrlString(kCopyMode, mode);
    alfa->SetGeCtrlString(kCopySkipFields, skip);
  }

  // Declared before the databases, so it is built before they connect to its folders and outlives
  // them.
  TestInstallation installation;
  std::unique_ptr<TvqDefaultDatabase> alfa, beta;
};

TEST_F(CustomerCopy, UpdateChangesTheRowsTheOtherCompanyHasAndAllAddsTheOthers) {
  Store(*beta, u"1", u"Beta");
  Copying(u"ALFA;BETA", u"UPDATE", u"Phone");
  Store(*alfa, u"1", u"Alfa");
  // Beta has no customer 2, and UPDATE does not add one, so the list below has a single row.
  Store(*alfa, u"2", u"Tveir");
  // Listing the company itself changes nothing; the skipped field stays the target's.
  EXPECT_EQ(Customers(*beta), (std::vector<String>{u"1 Alfa 555 Beta"}));
  Copying(u"BETA", u"ALL");
  Store(*alfa, u"3", u"Þrír");
  // Customer 2 is still absent from beta after the change to ALL: the copy follows the store of a
  // row and does not catch up on rows stored earlier. Customer 3 has its own phone, because the
  // second call emptied the skip list.
  EXPECT_EQ(Customers(*beta), (std::vector<String>{u"1 Alfa 555 Beta", u"3 Þrír 555 Þrír"}));
  EXPECT_EQ(Customers(*alfa).size(), 3u);
}

TEST_F(CustomerCopy, ATargetRowOfAnotherKindIsLeftAlone) {
  // Kind 2 in beta meets kind 0 in alfa under the same number. Neither the name nor the phone may
  // be taken over, even with mode ALL.
  Store(*beta, u"1", u"Félagi", 2);
  Copying(u"BETA", u"ALL");
  Store(*alfa, u"1", u"Skuldunautur");
  EXPECT_EQ(Customers(*beta), (std::vector<String>{u"1 Félagi 555 Félagi"}));
}

TEST_F(CustomerCopy, NothingIsCopiedWhileTheGuardIsHeldOrWhenTheStoreFails) {
  Copying(u"BETA", u"ALL");
  {
    // The guard lasts to the end of this block, so it covers the first store and not the failing
    // one below.
    const CustomerCopyGuard guard;
    Store(*alfa, u"1", u"Varinn");
  }
  EXPECT_TRUE(Customers(*beta).empty());
  // A new customer's job cannot be made here (no job file): the store fails after the copy
  // point of old and leaves nothing in either company.
  alfa->SetGeCtrlNumber(kCreateJob, 1);
  EXPECT_NE(RaisedMessage([&] { Store(*alfa, u"2", u"Bilun"); }), kNothingRaised);
  EXPECT_TRUE(Customers(*beta).empty());
  // The one row is customer 1, stored under the guard. Customer 2 must have been undone in alfa as
  // well.
  EXPECT_EQ(Customers(*alfa).size(), 1u);
}

// PERSISTENT: a company line of a company group.
constexpr int32_t kCompanyLine = 0;

TEST_F(CustomerCopy, ACompanyTheUserMayNotUseIsLeftAsIfItWereMissing) {
  // The group G1 holds ALFA only and the user jon, who is no administrator.
  AddRow(u"_TTableCompanyGroupHead", {{u"CompanyGroupId", Variant::Str(u"G1")}});
  // The line refers to its head by record id, so the id is read back from the stored row. It is
  // the only head here, so the first row is the right one.
  auto heads = alfa->Factory(FindTableClassByName(u"_TTableCompanyGroupHead")->create);
  heads->First();
  AddRow(u"_TTableCompanyGroupLine",
         {{u"HeadId", Variant::Integer(heads->vqFieldByName(u"RecordId")->GetAsInteger())},
          {u"ItemType", Variant::Integer(kCompanyLine)},
          {u"ItemId", Variant::Str(u"ALFA")}});
  AddRow(u"_TTableCompanyGroupLink",
         {{u"CompanyGroupId", Variant::Str(u"G1")}, {u"ItemId", Variant::Str(u"jon")}});
  AddRow(u"_TTableUsers", {{u"UserId", Variant::Str(u"jon")}});
  Copying(u"BETA", u"ALL");
  // The user is changed on the open database without connecting again, so the copy has to look at
  // the user at the time of the store.
  alfa->UserId = u"jon";
  Store(*alfa, u"1", u"Jons");
  EXPECT_TRUE(Customers(*beta).empty());
  // The administrator may use every company: the copy writes BETA.
  alfa->UserId = u"Admin";
  Store(*alfa, u"2", u"Stjora");
  EXPECT_EQ(Customers(*beta), (std::vector<String>{u"2 Stjora 555 Stjora"}));
  // Both rows are in alfa: a company closed to the user stops the copy but not the store itself.
  EXPECT_EQ(Customers(*alfa).size(), 2u);
}

}  // namespace
}  // namespace brennic::test
