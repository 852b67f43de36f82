// Writing the settings stores: rows made under their key texts, edited on the second write,
// user rows cleared, the installation's values written on a table object of their own and read
// back as written, the next control text from its default and drawn again after a changed row,
// and numbers drawn by two processes at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/row_locking.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/setting_ids.h"
#include "companydb/thread_databases.h"
#include "db/record_manager_calls.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/numbers.h"
#include "records/keys/control_defaults.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/users_control_values_table.h"

namespace brennic {
namespace {

using test::kDataVersion;
using test::kDataVersionControl;
using test::kMaxPaymentCount;
using test::kVqVersion;
constexpr int kDraws = 50;  // per process

class SettingsWrite : public ::testing::Test {
 protected:
  void TearDown() override { ShutdownDatabaseRegistry(); }
  test::CompanyFixture company;
};

TEST_F(SettingsWrite, TheUpgradeReadsAndWritesItsVersionRows) {
  company.AddControlNumber(u"GE-DATAVERSION", 30);
  company.AddControlNumber(u"GE-DATAVERSIONCONTROL", 495);
  company.AddSystemValue({u"VQ-VERSION", u"", u"", u"", u"", u"100", u"", u""});
  TvqDefaultDatabase db;
  company.Connect(db);
  EXPECT_EQ(db.GetGeCtrlNumber(kDataVersion), 30);
  EXPECT_EQ(db.GetGeCtrlNumber(kDataVersionControl), 495);
  db.SetGeCtrlNumber(kDataVersionControl, 505);
  EXPECT_EQ(db.GetGeCtrlNumber(kDataVersionControl), 505);
  EXPECT_EQ(db.GetSystemCtrlIntNumber(kVqVersion), 100);
  db.SetSystemCtrlIntNumber(kVqVersion, 101);
  EXPECT_EQ(db.GetSystemCtrlIntNumber(kVqVersion), 101);
  // A second database of the company sees what was written.
  std::unique_ptr<TvqDefaultDatabase> other = db.Factory(u"ALFA", true);
  EXPECT_EQ(other->GetGeCtrlNumber(kDataVersionControl), 505);
  EXPECT_EQ(other->GetSystemCtrlIntNumber(kVqVersion), 101);
}

// The value fields of a system value are text fields: a Boolean and a float read back as they were
// written, and as the texts of such rows read.
TEST_F(SettingsWrite, SystemBooleansAndFloatsReadBackAsWritten) {
  company.AddSystemValue({u"VQ-VERSION", u"", u"", u"", u"", u"100", u"", u""});
  TvqDefaultDatabase db;
  company.Connect(db);
  std::unique_ptr<TvqDefaultDatabase> other = db.Factory(u"ALFA", true);
  db.SetSystemCtrlBool(kVqVersion, true);
  db.SetSystemCtrlFloatNumber(kVqVersion, 2.5);
  EXPECT_TRUE(other->GetSystemCtrlBool(kVqVersion));
  EXPECT_DOUBLE_EQ(other->GetSystemCtrlFloatNumber(kVqVersion), 2.5);
  EXPECT_EQ(other->GetSystemCtrlIntNumber(kVqVersion), 100) << "each kind has its own field";
  db.SetSystemCtrlBool(kVqVersion, false);
  EXPECT_FALSE(other->GetSystemCtrlBool(kVqVersion));
  EXPECT_DOUBLE_EQ(other->GetSystemCtrlFloatNumber(kVqVersion), 2.5);

  const struct {
    const char16_t* field;
    const char16_t* stored;
    double expected;  // the float, or 1 and 0 for true and false
  } cases[] = {
      {u"BoolValue", u"T", 1},     {u"BoolValue", u"F", 0},    {u"BoolValue", u"1", 1},
      {u"BoolValue", u"0", 0},     {u"BoolValue", u"True", 1}, {u"BoolValue", u"False", 0},
      {u"BoolValue", u"", 0},      {u"FloatValue", u"0,25", 0.25}, {u"FloatValue", u"", 0},
  };
  TvqTable& rows = tables::ControlValuesTable(db);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.field) + u" " + c.stored));
    rows.First();
    ASSERT_FALSE(rows.Eof());
    rows.Edit();
    rows.vqFieldByName(c.field)->SetAsString(c.stored);
    rows.Post();
    if (String(c.field) == u"BoolValue") {
      EXPECT_EQ(other->GetSystemCtrlBool(kVqVersion), c.expected == 1);
    } else {
      EXPECT_DOUBLE_EQ(other->GetSystemCtrlFloatNumber(kVqVersion), c.expected);
    }
  }
}

TEST_F(SettingsWrite, AMissingRowIsMadeUnderItsKeyAndTheNextWriteEditsIt) {
  TvqDefaultDatabase db;
  company.Connect(db);
  TvqTable& numbers = tables::GeControlNumbersTable(db);
  EXPECT_EQ(db.GetGeCtrlNumber(kMaxPaymentCount), 500);
  db.SetGeCtrlNumber(kMaxPaymentCount, 7);
  EXPECT_TRUE(db.GetGeCtrlNumberExists(kMaxPaymentCount));
  EXPECT_EQ(db.GetGeCtrlNumber(kMaxPaymentCount), 7);
  db.SetGeCtrlNumber(kMaxPaymentCount, 8);
  db.SetGeCtrlFloatNumber(kMaxPaymentCount, 1.25);
  EXPECT_EQ(db.GetGeCtrlNumber(kMaxPaymentCount), 8);
  EXPECT_DOUBLE_EQ(db.GetGeCtrlFloatNumber(kMaxPaymentCount), 1.25);
  EXPECT_EQ(db.GetGeCtrlNumberEx(u"VOVI-MAXPAYMENTCOUNT"), 8);
  db.SetFeatureFlag(u"NEW-FEATURE", true);
  EXPECT_TRUE(db.GetFeatureFlag(u"NEW-FEATURE"));
  db.SetFeatureFlag(u"NEW-FEATURE", false);
  EXPECT_FALSE(db.GetFeatureFlag(u"NEW-FEATURE"));
  numbers.ResetRecordCount();
  EXPECT_EQ(numbers.GetRealRecordCount(), 2);
  // An id without a key of its own is stored under its digits.
  db.SetGeCtrlNumber(999999, 3);
  EXPECT_EQ(db.GetGeCtrlNumberEx(u"999999"), 3);
  db.SetGeCtrlString(6, u"texti");
  db.SetGeCtrlStringEx(u"AP-IRBALANCESETTLEMENTTEXT", u"annar texti");
  EXPECT_EQ(db.GetGeCtrlString(6), u"annar texti");
}

// The next text of a control string without a row starts from the built-in default
// ("FYLGISKJAL29" for 25437), which the first draw stores increased.
TEST_F(SettingsWrite, TheNextTextOfAMissingRowFollowsTheBuiltInDefault) {
  TvqDefaultDatabase db;
  company.Connect(db);
  ASSERT_FALSE(db.GetGeCtrlStringExists(25437));
  EXPECT_EQ(db.GetNextGeCtrlString(25437, 20), u"FYLGISKJAL30");
  EXPECT_EQ(db.GetGeCtrlString(25437), u"FYLGISKJAL30");
  EXPECT_EQ(db.GetNextGeCtrlString(25437, 20), u"FYLGISKJAL31");
}

TEST_F(SettingsWrite, UserValuesAreWrittenAndClearedForTheUserOnly) {
  TvqDefaultDatabase db;
  company.Connect(db, u"Admin");
  db.SetGeUserCtrlInteger(182, 4);
  db.SetGeUserCtrlString(6, u"minn");
  db.SetGeUserCtrlBool(24748, true);
  EXPECT_EQ(db.GetGeUserCtrlInteger(182), 4);
  EXPECT_EQ(db.GetGeUserCtrlString(6), u"minn");
  EXPECT_TRUE(db.GetGeUserCtrlBool(24748));
  db.UserId = u"anna";
  EXPECT_EQ(db.GetGeUserCtrlInteger(182), 1);
  db.ClearGeUserCtrlIntegerValue(182);  // anna has no row: nothing happens
  db.UserId = u"Admin";
  db.ClearGeUserCtrlIntegerValue(182);
  EXPECT_EQ(db.GetGeUserCtrlInteger(182), 1);
  EXPECT_EQ(db.GetGeUserCtrlString(6), u"minn");

  // A number and a text of one index are rows of two keys: each clear takes its own.
  db.SetGeUserCtrlDouble(6, 2.5);
  EXPECT_DOUBLE_EQ(db.GetGeUserCtrlDouble(6), 2.5);
  db.UserId = u"anna";
  EXPECT_DOUBLE_EQ(db.GetGeUserCtrlDouble(6), GetGeCtrlNumberDefault(6));
  db.UserId = u"Admin";
  db.ClearGeUserCtrlStringValue(6);
  EXPECT_EQ(db.GetGeUserCtrlString(6), GetGeCtrlStringDefault(6));
  EXPECT_DOUBLE_EQ(db.GetGeUserCtrlDouble(6), 2.5);
  db.SetGeUserCtrlString(6, u"minn");
  db.ClearGeUserCtrlDoubleValue(6);
  EXPECT_DOUBLE_EQ(db.GetGeUserCtrlDouble(6), GetGeCtrlNumberDefault(6));
  EXPECT_EQ(db.GetGeUserCtrlString(6), u"minn");
}

// Refuses every insert; other calls go to the record manager.
int16_t RefuseInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return engine::kStatusDuplicateKey;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST_F(SettingsWrite, AFailedWriteLeavesTheSharedTableBrowsing) {
  TvqDefaultDatabase db;
  company.Connect(db);
  TvqTable& numbers = tables::GeControlNumbersTable(db);
  SetRecordManagerEntry(&RefuseInserts);
  EXPECT_THROW(db.SetGeCtrlNumber(kMaxPaymentCount, 7), Exception);
  SetRecordManagerEntry(nullptr);
  EXPECT_EQ(numbers.State(), dsBrowse);
  EXPECT_FALSE(db.GetGeCtrlNumberExists(kMaxPaymentCount));
  db.SetGeCtrlNumber(kMaxPaymentCount, 8);
  EXPECT_EQ(db.GetGeCtrlNumber(kMaxPaymentCount), 8);
}

// Answers the next updates as changed since they were read, as the record manager does when
// another process wrote the row in between; other calls go to the record manager.
int gChangedUpdates = 0;
int16_t ChangedBeforeUpdates(uint16_t operation, void* block, void* data, uint32_t* length,
                             void* key, uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpUpdate && gChangedUpdates > 0) {
    --gChangedUpdates;
    return kStatusChangedSinceRead;
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// The next text is drawn again on the row as it is now, as often as the retries allow.
TEST_F(SettingsWrite, ANextTextChangedSinceItWasReadIsDrawnAgain) {
  TvqDefaultDatabase db;
  company.Connect(db);
  ASSERT_EQ(db.GetNextGeCtrlString(25437, 20), u"FYLGISKJAL30");
  const struct {
    int changed;
    const char16_t* drawn;  // empty: refused
    const char16_t* stored;
  } cases[] = {
      {1, u"FYLGISKJAL31", u"FYLGISKJAL31"},
      {kLockedRowRetries, u"FYLGISKJAL32", u"FYLGISKJAL32"},
      {kLockedRowRetries + 1, u"", u"FYLGISKJAL32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed);
    gChangedUpdates = c.changed;
    SetRecordManagerEntry(&ChangedBeforeUpdates);
    String drawn;
    try {
      drawn = db.GetNextGeCtrlString(25437, 20);
    } catch (const Exception&) {
    }
    SetRecordManagerEntry(nullptr);
    EXPECT_EQ(gChangedUpdates, 0);
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(db.GetGeCtrlString(25437), c.stored);
  }
}

// Each child draws numbers and writes them to its file, one a line.
TEST(GetNextGeCtrlNumberChild, Run) {
  bool written = false;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by SettingsWrite only";
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(test::ChildIndex()));
    for (int i = 0; i < kDraws; ++i) out << db.GetNextGeCtrlNumber(kMaxPaymentCount) << "\n";
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  std::_Exit(written ? 0 : 3);
}

TEST_F(SettingsWrite, TwoProcessesNeverDrawTheSameNumber) {
  company.AddControlNumber(u"VOVI-MAXPAYMENTCOUNT", 0);
  const String out = company.dir.File(u"out");
  ASSERT_TRUE(test::RunChildren(company.DataDir(), company.DefinitionsDir(), 2,
                                "GetNextGeCtrlNumberChild.Run", {{"CHILD_OUT", ToUtf8(out)}}));
  std::set<int> numbers;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(ToUtf8(out + IntToStr(child)));
    for (int n; in >> n;) EXPECT_TRUE(numbers.insert(n).second) << n << " drawn twice";
  }
  EXPECT_EQ(numbers.size(), 2u * kDraws);
  EXPECT_EQ(*numbers.rbegin(), 2 * kDraws);
}

}  // namespace
}  // namespace brennic
