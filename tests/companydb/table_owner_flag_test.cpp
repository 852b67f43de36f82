// The owner-control row of a company marked and unmarked as in use.
#include <gtest/gtest.h>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

constexpr const char16_t* kOwnerKey = u"LASTUSEDGUIDINSALE";

// The error number, and whether the message carries text.
int32_t ErrorNumberOf(TvqDefaultDatabase& db, bool setOn, const String& text) {
  try {
    db.FlaggTableOwner(setOn);
  } catch (const EvqDatabaseError& e) {
    EXPECT_NE(e.Message().find(text), String::npos) << ToUtf8(e.Message());
    return e.ErrorNumber();
  }
  return 0;
}

class TableOwnerFlag : public ::testing::Test {
 protected:
  void TearDown() override { ShutdownDatabaseRegistry(); }
  String Comment(TvqDefaultDatabase& db) {
    db.GetGeCtrlStringEx(kOwnerKey);  // puts the shared table on the row
    return tables::GeControlStringsTable(db).vqFieldByName(u"Comment")->GetAsString();
  }
  test::CompanyFixture company;
};

TEST_F(TableOwnerFlag, SettingMarksTheSeedInUseAndClearingEmptiesTheRow) {
  company.AddControlString(kOwnerKey, u"seed text");
  TvqDefaultDatabase db;
  company.Connect(db);

  db.FlaggTableOwner(true);
  EXPECT_EQ(Comment(db), u"GUID for last sale");
  EXPECT_EQ(db.GetGeCtrlStringEx(kOwnerKey), u"seed text");
  db.FlaggTableOwner(true);  // already marked: nothing to write
  EXPECT_EQ(Comment(db), u"GUID for last sale");

  db.FlaggTableOwner(false);
  EXPECT_EQ(Comment(db), u"");
  EXPECT_EQ(db.GetGeCtrlStringEx(kOwnerKey), u"");
}

TEST_F(TableOwnerFlag, NoCompanyOrNoRowIsAnError) {
  TvqDefaultDatabase unconnected;
  EXPECT_EQ(ErrorNumberOf(unconnected, true, u"Vantar company til að flagga owner í notkun!"),
            kErrNoCompany);
  TvqDefaultDatabase db;
  company.Connect(db);
  const String noRow = u"Vantar færslu til að flagga owner í notkun!";
  EXPECT_EQ(ErrorNumberOf(db, false, noRow), kErrFieldError);
  // Loading the seed does not make the row: marking it is refused rather than passed.
  EXPECT_EQ(ErrorNumberOf(db, true, noRow), kErrFieldError);
  EXPECT_FALSE(db.GetGeCtrlStringExists(26356));
}

}  // namespace
}  // namespace brennic
