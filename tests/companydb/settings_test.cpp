// Reading the four settings stores over real table files: rows found, defaults when missing, the
// user check, and how the restriction properties key the installation's values.
#include <gtest/gtest.h>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/setting_ids.h"
#include "companydb/thread_databases.h"
#include "db/table/table.h"
#include "foundation/process_identity.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/system_records.h"
#include "records/definitions/record_definition.h"
#include "records/keys/control_defaults.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/control_values_table.h"
#include "tables/ge/users_control_values_table.h"

namespace brennic {
namespace {

// PERSISTENT ids of the settings the cases read.
using test::kDataVersion;
using test::kDataVersionControl;
using test::kMaxPaymentCount;
using test::kVqVersion;
constexpr int32_t kTimeReportDecimals = 182;  // "PJ-TIMEREPORTDECIMALS", default 1
constexpr int32_t kMaintenance = 24955;       // "INMAINTAINANCEMODE"

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // One row holds 30 as its whole number and 2.5 as its float. The two differ so that a read of
    // the wrong field shows.
    company.AddControlNumber(u"GE-DATAVERSION", 30, 2.5);
    company.AddControlNumber(u"GE-DATAVERSIONCONTROL", 495);
    company.AddControlNumber(u"FLAG-ON", 1);
    company.AddControlNumber(u"FLAG-TWO", 2);
    company.AddControlString(u"AP-IRBALANCESETTLEMENTTEXT", u"Jöfnun");
    // The texts are the integer, Boolean and string values of the user jon. His integer 3 and
    // Boolean 0 both differ from the default 1, so a read that skipped the row would be noticed.
    company.AddUserValue(u"PJ-TIMEREPORTDECIMALS", u"jon", u"3", u"0", u"");
    company.AddUserValue(u"AP-IRBALANCESETTLEMENTTEXT", u"jon", u"", u"", u"hans texti");
    // Four rows of one key that differ in user or company. Each has its own number, so the number
    // read tells which row answered.
    company.AddSystemValue({u"VQ-VERSION", u"", u"", u"", u"", u"100", u"", u""});
    company.AddSystemValue({u"VQ-VERSION", u"jon", u"", u"", u"", u"200", u"", u""});
    company.AddSystemValue({u"VQ-VERSION", u"", u"", u"ALFA", u"", u"300", u"", u""});
    company.AddSystemValue({u"VQ-VERSION", GetWindowsUserName(), u"", u"", u"", u"400", u"", u""});
  }
  // Runs after the test body has destroyed its databases and before the company fixture, a member,
  // is destroyed.
  void TearDown() override { ShutdownDatabaseRegistry(); }
  test::CompanyFixture company;
};

TEST_F(Settings, ControlNumbersAnswerTheRowOrTheBuiltInDefault) {
  TvqDefaultDatabase db;
  company.Connect(db);
  EXPECT_EQ(db.GetGeCtrlNumber(kDataVersion), 30);
  EXPECT_EQ(db.GetGeCtrlNumber(kDataVersionControl), 495);
  EXPECT_DOUBLE_EQ(db.GetGeCtrlFloatNumber(kDataVersion), 2.5);
  EXPECT_TRUE(db.GetGeCtrlNumberExists(kDataVersion));
  // Missing rows: the id's default, for the float read as well; the key-text read answers 0.
  EXPECT_EQ(db.GetGeCtrlNumber(kMaxPaymentCount), 500);
  EXPECT_DOUBLE_EQ(db.GetGeCtrlFloatNumber(kMaxPaymentCount), 500.0);
  EXPECT_FALSE(db.GetGeCtrlNumberExists(kMaxPaymentCount));
  EXPECT_EQ(db.GetGeCtrlNumberEx(u"VOVI-MAXPAYMENTCOUNT"), 0);
  // The key-text read finds the same row that the read by id found above; the two differ only when
  // the row is missing.
  EXPECT_EQ(db.GetGeCtrlNumberEx(u"GE-DATAVERSIONCONTROL"), 495);
  // Reading leaves the shared table on index 1.
  EXPECT_EQ(tables::GeControlNumbersTable(db).IndexNumber(), 1);
}

TEST_F(Settings, TheSettingsTablesBindTheirRecordDefinitions) {
  TvqDefaultDatabase db;
  company.Connect(db);
  // The object's member of the field is the table's own field.
  auto bound = [](TvqTable& table, const TFieldsBaseObject* object, const char16_t* field) {
    // A null object ends only this call of the lambda, before it is dereferenced below, and the
    // other tables are still checked.
    ASSERT_NE(object, nullptr) << ToUtf8(table.TableName());
    // Compares addresses, not values: the record object must hold the very field of the table, so
    // that a value set through one is seen through the other.
    EXPECT_EQ(object->Slot(FieldIndexOf(object->Definition(), field)), table.vqFieldByName(field));
  };
  bound(tables::GeControlNumbersTable(db), tables::GeControlNumbersTable(db).Obj(), u"Number");
  bound(tables::GeControlStringsTable(db), tables::GeControlStringsTable(db).Obj(), u"Text");
  bound(tables::GeUsersControlValuesTable(db), tables::GeUsersControlValuesTable(db).Obj(),
        u"StringValue");
  bound(tables::ControlValuesTable(db), tables::ControlValuesTable(db).Obj(), u"CompanyId");
}

TEST_F(Settings, AFeatureFlagIsOnOnlyForTheNumberOne) {
  TvqDefaultDatabase db;
  company.Connect(db);
  EXPECT_TRUE(db.GetFeatureFlag(u"FLAG-ON"));
  // The row holds 2, so a test for "not zero" would wrongly answer true here.
  EXPECT_FALSE(db.GetFeatureFlag(u"FLAG-TWO"));
  EXPECT_FALSE(db.GetFeatureFlag(u"FLAG-MISSING"));
}

TEST_F(Settings, ControlStringsAnswerTheRowOrTheBuiltInDefault) {
  TvqDefaultDatabase db;
  company.Connect(db);
  // Id 6 stands for the key text AP-IRBALANCESETTLEMENTTEXT, so this read and the one by key text
  // below reach the same row.
  EXPECT_EQ(db.GetGeCtrlString(6), u"Jöfnun");
  EXPECT_TRUE(db.GetGeCtrlStringExists(6));
  EXPECT_EQ(db.GetGeCtrlStringEx(u"AP-IRBALANCESETTLEMENTTEXT"), u"Jöfnun");
  // A key text without a row answers an empty string, whereas the read by id further down falls
  // back to the id's default.
  EXPECT_EQ(db.GetGeCtrlStringEx(u"NO-SUCH-KEY"), u"");
  EXPECT_FALSE(db.GetGeCtrlStringExists(7));
  EXPECT_EQ(db.GetGeCtrlString(7), GetGeCtrlStringDefault(7));
}

TEST_F(Settings, UserValuesBelongToTheLoggedOnUser) {
  TvqDefaultDatabase db;
  // Connected as Admin, but the reads follow UserId as it stands at each call, so changing it is
  // enough to switch user.
  company.Connect(db, u"Admin");
  db.UserId = u"jon";  // the logged-on user of the reads below
  EXPECT_EQ(db.GetGeUserCtrlInteger(kTimeReportDecimals), 3);
  EXPECT_FALSE(db.GetGeUserCtrlBool(kTimeReportDecimals));
  // The company-wide row of the same setting says "Jöfnun"; the user read answers the user's own
  // text.
  EXPECT_EQ(db.GetGeUserCtrlString(6), u"hans texti");
  db.UserId = u"anna";  // no rows: the defaults; a Boolean is true when the default is 1
  EXPECT_EQ(db.GetGeUserCtrlInteger(kTimeReportDecimals), 1);
  EXPECT_TRUE(db.GetGeUserCtrlBool(kTimeReportDecimals));
  // The default is 500, which is not 1, so the Boolean is false although the double read below
  // answers 500.
  EXPECT_FALSE(db.GetGeUserCtrlBool(kMaxPaymentCount));
  EXPECT_DOUBLE_EQ(db.GetGeUserCtrlDouble(kMaxPaymentCount), 500.0);
  EXPECT_EQ(db.GetGeUserCtrlString(6), GetGeCtrlStringDefault(6));
}

TEST_F(Settings, WithoutALoggedOnUserUserValuesAreRefusedBeforeAnyTable) {
  TvqDefaultDatabase db;  // not even connected: no table may be touched
  // Reads, a write and a clear are all covered, since each has to check the user before it does
  // anything else.
  const struct {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"GetGeUserCtrlInteger", [&] { db.GetGeUserCtrlInteger(1); }},
      {"SetGeUserCtrlString", [&] { db.SetGeUserCtrlString(1, u"x"); }},
      {"GetGeUserCtrlDouble", [&] { db.GetGeUserCtrlDouble(1); }},
      {"ClearGeUserCtrlBoolValue", [&] { db.ClearGeUserCtrlBoolValue(1); }},
  };
  for (const auto& c : cases) {
    try {
      c.action();
      // Reached only when the action returned normally. It records a failure without throwing, so
      // the loop goes on to the next case.
      ADD_FAILURE() << c.name << " raised nothing";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(u"Enginn notandi innskráður"), String::npos) << c.name;
    }
  }
  // No table object was made, so the refusal came before any table was asked for.
  EXPECT_EQ(db.DataSetCount(), 0);
}

TEST_F(Settings, SystemValuesAreKeyedByTheRestrictionsInForce) {
  TvqDefaultDatabase db;
  // The user jon matters below: he is the database's user in the cases that restrict by it, and
  // the row with 200 is his.
  company.Connect(db, u"jon");
  // Each case builds one exact key and there is no fallback to a wider row. In the last case the
  // key is jon with the company, and the answer is 0 although rows exist for jon alone (200), the
  // company alone (300) and neither (100).
  const struct {
    bool user, vqUser, companyPart;
    const char16_t* override_;
    int32_t expected;
  } cases[] = {
      {false, false, false, u"", 100},    // all off: the installation-wide row
      {true, false, false, u"", 400},     // the login name
      {true, false, false, u"jon", 200},  // the override wins over the login name
      {true, true, false, u"", 200},      // the database's user wins over both
      {false, false, true, u"", 300},     // the company
      {false, true, true, u"", 0},        // no row for user and company together
  };
  for (const auto& c : cases) {
    // All four properties are set on every pass because the cases share one database, and a value
    // left from the case before would change the key.
    db.UseUserIDRestriction = c.user;
    db.UseVqUserIDRestriction = c.vqUser;
    db.UseCompanyRestriction = c.companyPart;
    db.UserIDRestrictionOverride = c.override_;
    EXPECT_EQ(db.GetSystemCtrlIntNumber(kVqVersion), c.expected)
        << c.user << c.vqUser << c.companyPart << ToUtf8(c.override_);
  }
}

TEST_F(Settings, MissingSystemValuesAnswerTheirKindsDefault) {
  TvqDefaultDatabase db;
  company.Connect(db);
  EXPECT_FALSE(db.GetSystemCtrlBool(kMaintenance));
  // The setting has no row in the fixture, so each kind of read answers its own empty value:
  // false, 0 and 0.0.
  EXPECT_EQ(db.GetSystemCtrlIntNumber(kMaintenance), 0);
  EXPECT_DOUBLE_EQ(db.GetSystemCtrlFloatNumber(kMaintenance), 0.0);
  EXPECT_EQ(db.GetSystemCtrlString(6), GetGeCtrlStringDefault(6));
  // The key parts are passed in full here and must match a row exactly: anna has none, and the
  // installation-wide row does not stand in for her.
  EXPECT_TRUE(db.SystemControlValuesExists(u"VQ-VERSION", u"", u"", u""));
  EXPECT_TRUE(db.SystemControlValuesExists(u"VQ-VERSION", u"", u"", u"ALFA"));
  EXPECT_FALSE(db.SystemControlValuesExists(u"VQ-VERSION", u"anna", u"", u""));
}

}  // namespace
}  // namespace brennic
