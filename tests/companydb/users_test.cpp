// The users of the installation through the company database: the user object, the lookups and
// their refresh rule on a pinned clock, passwords, API keys and the logged-on user's flags.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "companydb/base_user.h"
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/users_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/message_dialogs.h"
#include "foundation/password_helper.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/ge/general_tables.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/table_classes.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

// TDateTime counts days, so the half is noon and adding 5.0 moves the clock by five days.
constexpr TDateTime kNoon = 46000.5;
// A day has 1440 minutes.
constexpr TDateTime kMinute = 1.0 / 1440;

// Installs a fixed clock for as long as the object lives. SetClock gets a pointer to the member,
// so the object must stay where it is until its destructor takes the clock out again.
class PinnedClock {
 public:
  PinnedClock() : clock(kNoon) { SetClock(&clock); }
  ~PinnedClock() { SetClock(nullptr); }
  FixedClock clock;
};

class Users_ : public ::testing::Test {
 protected:
  void Connect(const String& user = u"Admin") { fixture.Connect(database, user); }
  TvqTable& Users() { return tables::UsersTable(database); }
  // Reads the row the shared users table stands on, so a test has to place the table first, as
  // with GetUser or UserExists.
  String UsersField(const char16_t* name) { return Users().vqFieldByName(name)->GetAsString(); }
  // Changes a user's name through a second table object, as another program would.
  void RenameElsewhere(const String& userId, const String& name) {
    // A separate table object on the same file: the database's own table keeps its current row and
    // learns of the change only by looking at the file.
    std::unique_ptr<TvqTable> other = database.Factory(12035, u"SYSTEM");
    other->SetIndexNumber(1);
    ASSERT_TRUE(other->Findkey({Variant::Str(userId)}));
    other->Edit();
    other->vqFieldByName(u"Name")->SetAsString(name);
    other->Post();
  }

  // Declared first, so the clock stands still before the fixture and database are built and until
  // both are gone. The database is destroyed first, ahead of the files it uses.
  PinnedClock pinned;
  test::UsersFixture fixture;
  TvqDefaultDatabase database;
};

TEST(BaseUser, ReadsAndWritesItsRowAsTheInterfaceSays) {
  auto user = std::make_shared<TvqUser>();
  std::shared_ptr<IBaseUser> base = user;
  base->SetUserName(u"jon");
  EXPECT_EQ(base->GetUserId(), u"jon");  // one value under two names
  base->SetUserId(u"admin");
  EXPECT_EQ(base->GetUserName(), u"admin");
  EXPECT_TRUE(base->GetIsAdmin());
  // The right follows from the user id admin, not from the flag.
  EXPECT_TRUE(base->GetHasAdminRights());  // the stored flag is false
  base->SetUserType(TComboBox_GeneralUserType::_cbWebServiceUser);
  EXPECT_EQ(user->UserType, 1);
  EXPECT_EQ(base->GetUserType(), TComboBox_GeneralUserType::_cbVQUser);
  // Activity is kept the other way round, in Closed.
  base->SetIsActive(false);
  EXPECT_TRUE(user->Closed);
  EXPECT_EQ(base->GetUserGroups(), nullptr);
  EXPECT_EQ(base->GetUserRoles(), nullptr);
}

TEST_F(Users_, ExistsTestsAnswerOrRaiseTheNotFoundTextOfAUser) {
  auto row = fixture.Row(u"USERS");
  // The record id is set by hand, because AddUser leaves it alone and the test looks the user up
  // by the number 7.
  row.Integer(u"RecordId", 7).Text(u"UserId", u"jon").Text(u"UserExternalId", u"ext-1");
  fixture.Put(u"USERS", row);
  Connect();
  // The id is found regardless of case: the row holds jon.
  EXPECT_TRUE(database.UserExists(u"JON", true));
  EXPECT_TRUE(database.UserExists(7, true));
  EXPECT_TRUE(database.UserByExternalIdExists(u"ext-1", true));
  // With false as the second argument a missing user is a plain false; with true, as below, it
  // raises.
  EXPECT_FALSE(database.UserExists(u"anna", false));
  // The text quotes whatever was sought, be it a user id, a record number or an external id.
  const struct {
    const char* name;
    std::function<void()> call;
    const char16_t* text;
  } missing[] = {
      {"by id", [&] { database.UserExists(u"anna", true); }, u"Notandi \"anna\" er ekki til."},
      {"by record", [&] { database.UserExists(8, true); }, u"Notandi \"8\" er ekki til."},
      {"by external id", [&] { database.UserByExternalIdExists(u"ext-2", true); },
       u"Notandi \"ext-2\" er ekki til."},
  };
  for (const auto& c : missing) {
    try {
      c.call();
      ADD_FAILURE() << c.name << " did not raise";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.text) << c.name;
    }
  }
}

// The stamp is rewritten exactly when the row is sought again.
TEST_F(Users_, TheUsersRowIsSoughtAgainOnlyAfterAMinuteAndAChangedFile) {
  fixture.AddUser(u"anna");
  fixture.AddUser(u"jon", u"Jón");
  Connect(u"jon");  // the table opens on anna's row
  auto& users = dynamic_cast<TTableUsers&>(Users());
  // An empty id stands for the logged-on user, here jon.
  ASSERT_TRUE(database.GetUser(String()));
  ASSERT_EQ(users.RefreshStamp, kNoon);
  // Two minutes have passed, so time alone would allow a new search, but the unchanged file holds
  // it back.
  pinned.clock.Set(kNoon + 2 * kMinute);
  ASSERT_TRUE(database.GetUser(String()));
  EXPECT_EQ(users.RefreshStamp, kNoon);  // the file did not change
  RenameElsewhere(u"jon", u"Jón Jónsson");
  // Now both conditions hold, a changed file and more than a minute since noon, so the stamp moves
  // to 2.5 minutes past.
  pinned.clock.Set(kNoon + 2.5 * kMinute);
  ASSERT_TRUE(database.GetUser(String()));
  EXPECT_EQ(users.RefreshStamp, kNoon + 2.5 * kMinute);
  RenameElsewhere(u"jon", u"Jón");
  // The file has changed again, but the last search was at 2.5 and this is 3, only half a minute
  // later.
  pinned.clock.Set(kNoon + 3 * kMinute);
  ASSERT_TRUE(database.GetUser(String()));
  EXPECT_EQ(users.RefreshStamp, kNoon + 2.5 * kMinute);  // changed, but within the minute
  pinned.clock.Set(kNoon + 3.1 * kMinute);
  ASSERT_TRUE(database.GetUser(u"anna"));  // another user: sought at once
  EXPECT_EQ(users.RefreshStamp, kNoon + 3.1 * kMinute);
}

TEST_F(Users_, AMissingUserAnswersFalseAndTheNextCallRepositions) {
  fixture.AddUser(u"jon");
  Connect(u"jon");
  // The failed search moves the table off jon and still writes the stamp. The next call comes at
  // the same pinned time, so it must notice that the current row is not jon's and not rely on the
  // stamp.
  EXPECT_FALSE(database.GetUser(u"anna"));
  EXPECT_EQ(dynamic_cast<TTableUsers&>(Users()).RefreshStamp, kNoon);  // written all the same
  EXPECT_TRUE(database.GetUser(u"jon"));
  EXPECT_EQ(UsersField(u"UserId"), u"jon");
  EXPECT_EQ(database.UserRecordID(u"anna"), 0);
  std::shared_ptr<IBaseUser> user;
  ASSERT_TRUE(database.GetUser(u"jon", false, user));
  EXPECT_EQ(user->GetUserId(), u"jon");
  EXPECT_EQ(database.GetUserIdFromUserRecId(user->GetRecordId()), u"jon");
  // The pointer still holds jon from the call above, so finding it null shows that a failed lookup
  // clears it and does not leave the earlier user in place.
  EXPECT_FALSE(database.GetUser(u"anna", false, user));
  EXPECT_EQ(user, nullptr);
}

TEST_F(Users_, AUserIsFoundByEmailAndTheFilterIsGoneAfterwards) {
  auto row = fixture.Row(u"USERS");
  row.Text(u"UserId", u"jon").Text(u"EmailAddress", u"jon@example.is");
  fixture.Put(u"USERS", row);
  fixture.AddUser(u"anna");
  Connect();
  std::shared_ptr<IBaseUser> user;
  // The second argument makes the first one an e-mail address instead of a user id.
  ASSERT_TRUE(database.GetUser(u"jon@example.is", true, user));
  EXPECT_EQ(user->GetUserId(), u"jon");
  // A filter left behind would hide the other rows from later searches, which the lookup of anna
  // on the next line would show.
  EXPECT_FALSE(Users().Filtered());
  EXPECT_TRUE(database.UserExists(u"anna", false));
  EXPECT_FALSE(database.GetUser(u"nobody@example.is", true, user));
}

TEST_F(Users_, NotConnectedLookupsAnswerNothing) {
  // Connect is not called in this test, so the lookups have to answer false or empty without a
  // table to read.
  EXPECT_FALSE(database.GetUser(u"jon"));
  EXPECT_FALSE(database.GetUserByUserId(u"jon"));
  EXPECT_EQ(database.UserSystemMenuId(u"jon"), u"");
  EXPECT_FALSE(database.ChangePasswordOnUser(u"jon", u"a", u"b"));
}

TEST_F(Users_, ServiceRightsLeaveTheTableOnTheLoggedOnUser) {
  auto row = fixture.Row(u"USERS");
  row.Text(u"UserId", u"web").Flag(u"HasASPServiceRights", true);
  fixture.Put(u"USERS", row);
  fixture.AddUser(u"jon");
  Connect(u"jon");
  EXPECT_TRUE(database.UserHasASPServiceRights(u"web"));
  // The check had to visit web's row; afterwards the table must be back on jon, since other code
  // reads the logged-on user's fields from it.
  EXPECT_EQ(UsersField(u"UserId"), u"jon");
  EXPECT_FALSE(database.UserHasASPServiceRights(String()));
  EXPECT_TRUE(database.UserHasASPServiceRights(u"ADMIN"));  // no row, the administrator
  EXPECT_FALSE(database.UserHasASPServiceRights(u"anna"));
}

TEST_F(Users_, CreatedUsersTakeTheAdministratorFlagAndNeverThePasswordInClear) {
  Connect();
  database.CreateUser(u"jon", u"leyndo", u"Jón", u"vqMain", false);
  database.CreateUser(u"stjori", u"leyndo", u"Stjóri", u"vqMain", true);
  ASSERT_TRUE(database.UserExists(u"jon", true));
  EXPECT_FALSE(Users().vqFieldByName(u"HasAdminRights")->GetAsBoolean());
  // The field holds a ten-character value like the one generated on insert, whereas the password
  // given has six characters.
  EXPECT_EQ(UsersField(u"Password").size(), 10u);
  EXPECT_NE(UsersField(u"Password"), u"leyndo");
  ASSERT_TRUE(database.UserExists(u"stjori", true));
  EXPECT_TRUE(Users().vqFieldByName(u"HasAdminRights")->GetAsBoolean());
  EXPECT_EQ(database.GetSystemCtrlIntNumber(28675), 2);
}

TEST_F(Users_, APasswordChangesOnlyWithTheRightOldPassword) {
  Connect();
  database.CreateUser(u"jon", u"gamalt", u"Jón", u"vqMain", false);
  ASSERT_TRUE(database.UserExists(u"jon", true));
  // Taken before the failed attempt, to show that a wrong old password changes neither value; not
  // even a new salt is stored.
  const String hash = UsersField(u"HashedPassword"), salt = UsersField(u"HashedPasswordSalt");
  EXPECT_FALSE(database.ChangePasswordOnUser(u"jon", u"rangt", u"nytt"));
  ASSERT_TRUE(database.UserExists(u"jon", true));
  EXPECT_EQ(UsersField(u"HashedPassword"), hash);
  EXPECT_EQ(UsersField(u"HashedPasswordSalt"), salt);
  EXPECT_FALSE(database.ChangePasswordOnUser(u"anna", u"gamalt", u"nytt"));

  // A successful change makes a new salt and empties the Password field, leaving the hash and its
  // salt as the stored form.
  EXPECT_TRUE(database.ChangePasswordOnUser(u"jon", u"gamalt", u"nytt"));
  ASSERT_TRUE(database.UserExists(u"jon", true));
  const String newSalt = UsersField(u"HashedPasswordSalt");
  EXPECT_NE(newSalt, salt);
  EXPECT_EQ(UsersField(u"Password"), u"");
  // The expected hash is computed from the new password, the stored salt, the user id and the
  // system id, so it is tied to this user in this system.
  EXPECT_EQ(UsersField(u"HashedPassword"), TPasswordHelper::GetHashedPasswordString(
                                               u"nytt", newSalt, u"jon", database.GetVqSystemId()));
}

TEST_F(Users_, AnApiKeyCountsAsActiveForOneHundredAndTwentyHours) {
  Connect();
  TvqTable& keys = tables::UserApiKeysTable(database);
  // Keys go in through the table while the clock stands at noon, and their age is counted from
  // then.
  auto addKey = [&](const String& user, const String& key) {
    keys.Append();
    keys.vqFieldByName(u"UserId")->SetAsString(user);
    keys.vqFieldByName(u"ApiKey")->SetAsString(key);
    keys.Post();
  };
  addKey(u"jon", u"old-key");  // stamped at noon
  addKey(u"anna", u"anna-key");
  pinned.clock.Set(kNoon + 5.0);  // exactly 120 hours later
  // The second argument names a key to leave out of account. With "other" left out, old-key still
  // counts; with old-key itself left out, jon has no other.
  EXPECT_TRUE(database.UserHasActiveAPIKey(u"jon", u"other"));
  EXPECT_FALSE(database.UserHasActiveAPIKey(u"jon", u"old-key"));
  // Five days and one minute: the limit of 120 hours itself still counts as active, the minute
  // after it does not.
  pinned.clock.Set(kNoon + 5.0 + kMinute);
  EXPECT_FALSE(database.UserHasActiveAPIKey(u"jon", u"other"));
  // The walk's range and filter do not hide the keys from the next search.
  EXPECT_TRUE(database.UserAPIKeyExists(u"anna-key"));
  EXPECT_EQ(database.GetUserFromAPIKey(u"old-key"), u"jon");
  EXPECT_EQ(database.GetUserFromAPIKey(u"no-key"), u"");
  // Removes jon's keys by user id, so anna's key must remain.
  database.UserDeleteAPIKeys(u"jon");
  EXPECT_FALSE(database.UserHasAPIKey(u"jon"));
  EXPECT_TRUE(database.UserHasAPIKey(u"anna"));
}

TEST_F(Users_, FlagsAnswerForTheLoggedOnUsersRow) {
  auto row = fixture.Row(u"USERS");
  row.Text(u"UserId", u"jon").Flag(u"ReadOnlyRights", true).Flag(u"HideToolButtonCaption", true);
  row.Flag(u"NotifyOnEDIORDERS", true);
  fixture.Put(u"USERS", row);
  fixture.AddUser(u"anna");
  Connect(u"jon");
  EXPECT_TRUE(database.UserReadOnlyRights());
  // The stored flag says to hide the captions, so the answer is its opposite; the inverting call
  // below turns it to true.
  EXPECT_FALSE(database.UserShowvqToolButtonCaptions());
  EXPECT_FALSE(database.UserLockedSalesperson());
  // A named user is answered from that user's own row, while the empty id on the next line falls
  // back to jon, whose flag is set.
  EXPECT_FALSE(database.UserNotifyOnEDIORDERS(u"anna"));
  EXPECT_TRUE(database.UserNotifyOnEDIORDERS(String()));
  EXPECT_FALSE(database.UserHasNotification(u"jon"));
  database.UserInvertvqToolBarButtonTextVisibility();
  database.UserUpdateLastCompany(u"BETA");
  database.SetUserMouseSelectCell(true);
  EXPECT_TRUE(database.UserShowvqToolButtonCaptions());
  EXPECT_TRUE(database.GetUserMouseSelectCell());
  ASSERT_TRUE(database.UserExists(u"jon", true));
  EXPECT_EQ(UsersField(u"LastCompany"), u"BETA");
}

// Each flag reads its own field of the logged-on user's row: a user with only that field set
// answers true for it and false for every other.
TEST_F(Users_, EachRightAndOptionFlagReadsItsOwnField) {
  using Flag = bool (TvqDefaultDatabase::*)();
  const struct {
    const char16_t* field;
    Flag flag;
  } cases[] = {
      {u"LockedSalesperson", &TvqDefaultDatabase::UserLockedSalesperson},
      {u"NoSystemMenuRights", &TvqDefaultDatabase::UserNoSystemMenuRights},
      {u"NoInfoTreeRights", &TvqDefaultDatabase::UserNoInfoTreeRights},
      {u"NoCostPriceInfoRights", &TvqDefaultDatabase::UserNoCostPriceInfoRights},
      {u"SOAllowedToChangeMargin", &TvqDefaultDatabase::UserSOAllowedToChangeMargin},
      {u"APConfirmNoInvoiceChange", &TvqDefaultDatabase::UserAPConfirmNoInvoiceChange},
      {u"GLOnlyEmployeeDim1Trans", &TvqDefaultDatabase::UserGLOnlyEmployeeDim1Trans},
      {u"SpecialRights", &TvqDefaultDatabase::UserHasSpecialRights},
      {u"SPSODiscPersClosed", &TvqDefaultDatabase::UserSPSODiscPersClosed},
      {u"SPSOPriceGroupClosed", &TvqDefaultDatabase::UserSPSOPriceGroupClosed},
      {u"SPSOUnitPriceClosed", &TvqDefaultDatabase::UserSPSOUnitPriceClosed},
      {u"SPSOVATChangeClosed", &TvqDefaultDatabase::UserSPSOVATChangeClosed},
      {u"INCanUnitChangeItems", &TvqDefaultDatabase::UserINCanUnitChangeItems},
      {u"DisableCompanyExport", &TvqDefaultDatabase::UserDisableCompanyExport},
      {u"DisableCompanyImport", &TvqDefaultDatabase::UserDisableCompanyImport},
      {u"DisableSupporterAccess", &TvqDefaultDatabase::UserHasDisableSupporterAccess},
  };
  // Numbers the case by its address within the array, giving u0 for the first and u15 for the
  // last. It works only on references to elements of cases; a copy would give a meaningless
  // difference.
  auto userOf = [&](const auto& c) { return u"u" + IntToStr(static_cast<int32_t>(&c - cases)); };
  // The rows are all written before the first database connects.
  for (const auto& c : cases) {
    auto row = fixture.Row(u"USERS");
    row.Text(u"UserId", userOf(c)).Flag(c.field, true);
    fixture.Put(u"USERS", row);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.field));
    TvqDefaultDatabase db;
    fixture.Connect(db, userOf(c));
    for (const auto& other : cases) {
      // Compares member pointers, so true is expected just where the flag asked is the one whose
      // field was set. Sixteen users times sixteen flags catches two flags that read the same
      // field.
      EXPECT_EQ((db.*other.flag)(), other.flag == c.flag) << ToUtf8(other.field);
    }
  }
}

TEST_F(Users_, TheWelcomeScreenIsSwitchedOffInTheUsersRowOnly) {
  // Both users start with the flag on, so a write that reached beyond jon's row would show up in
  // anna's.
  for (const char16_t* user : {u"jon", u"anna"}) {
    auto row = fixture.Row(u"USERS");
    row.Text(u"UserId", user).Flag(u"ShowWelcomeScreen", true);
    fixture.Put(u"USERS", row);
  }
  Connect(u"jon");
  database.UserDisableShowWelcomeScreenFlag();
  // A second table object reads the stored rows, not the row held by the database's own users
  // table.
  std::unique_ptr<TvqTable> users = database.Factory(12035, u"SYSTEM");
  users->SetIndexNumber(1);
  for (const auto& [user, shown] : {std::pair{u"jon", false}, std::pair{u"anna", true}}) {
    ASSERT_TRUE(users->Findkey({Variant::Str(user)}));
    EXPECT_EQ(users->vqFieldByName(u"ShowWelcomeScreen")->GetAsBoolean(), shown) << ToUtf8(user);
  }
  TvqDefaultDatabase nobody;
  fixture.Connect(nobody, u"gestur");  // logged on, no row: nothing to write
  nobody.UserDisableShowWelcomeScreenFlag();
}

TEST_F(Users_, WithoutAUserOnlyTwoFlagsAnswerTrue) {
  Connect(String());
  EXPECT_TRUE(database.UserClosevqOnRDCDicconnect());
  EXPECT_TRUE(database.UserInALLOWEDAdjustmentJournal());
  EXPECT_FALSE(database.UserReadOnlyRights());
  TvqDefaultDatabase other;
  fixture.Connect(other, u"gestur");  // logged on, no row
  // No user at all and a user without a row are different cases: the first gives true for these
  // two flags, the second false.
  EXPECT_FALSE(other.UserClosevqOnRDCDicconnect());
  EXPECT_FALSE(other.UserInALLOWEDAdjustmentJournal());
  EXPECT_EQ(other.UserSalesPersonNumber(), u"");
  other.UserUpdateLastCompany(u"BETA");  // nothing to write
}

TEST_F(Users_, TheSalesAndPurchasePersonNumbersAreThoseOfTheUsersEmployee) {
  EnsureTableClassesRegistered();  // the sales person's default record
  auto jon = fixture.Row(u"USERS");
  jon.Text(u"UserId", u"jon").Text(u"Name", u"Jon").Text(u"Employee", u"E1");
  fixture.Put(u"USERS", jon);
  fixture.AddUser(u"gudrun");
  Connect(u"jon");
  // jon has an employee, but no sales or purchase person is tied to it yet, so both answers are
  // empty.
  EXPECT_EQ(database.UserSalesPersonNumber(), u"");
  EXPECT_EQ(database.UserPurchasePersonNumber(), u"");
  auto persons = database.Factory<TTableGeSalesPerson>();
  persons->Insert();
  persons->vqFieldByName(u"Number")->SetAsString(u"S1");
  persons->vqFieldByName(u"Employee")->SetAsString(u"E1");
  persons->Post();
  EXPECT_EQ(database.UserSalesPersonNumber(), u"S1");
  auto buyers = database.Factory<TTableGePurchasePerson>();
  // P0 has no employee and is there as bait: searching with gudrun's empty employee would find it,
  // so an empty employee must give an empty number without a search match.
  for (const auto& [number, employee] : {std::pair{u"P0", u""}, std::pair{u"P1", u"E1"}}) {
    buyers->Insert();
    buyers->vqFieldByName(u"Number")->SetAsString(number);
    buyers->vqFieldByName(u"Employee")->SetAsString(employee);
    buyers->Post();
  }
  EXPECT_EQ(database.UserPurchasePersonNumber(), u"P1");
  TvqDefaultDatabase other;
  fixture.Connect(other, u"gudrun");  // no employee: not the purchase person tied to none
  EXPECT_EQ(other.UserSalesPersonNumber(), u"");
  EXPECT_EQ(other.UserPurchasePersonNumber(), u"");
  EXPECT_EQ(other.PurchasePersonNumber(String()), u"");
}

TEST_F(Users_, TheQualityControlMessageShowsTheIdAndNameOnly) {
  auto row = fixture.Row(u"USERS");
  // The e-mail password is filled so that its absence from the message can be checked.
  row.Text(u"UserId", u"jon").Text(u"Name", u"Jón").Text(u"EmailPassword", u"leyndo");
  fixture.Put(u"USERS", row);
  Connect(u"jon");
  std::vector<String> shown;
  auto previous = DialogLogProc;
  DialogLogProc = [&](const String& text, int) { shown.push_back(text); };
  const bool answer = database.UserIsINItemQualityControlUser(true);
  // Put back before the checks, because a failed ASSERT returns at once and would leave a global
  // callback holding a reference to the local list.
  DialogLogProc = previous;
  EXPECT_FALSE(answer);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(u"User jon Jón is not permitted"), String::npos);
  EXPECT_NE(shown[0].find(u"invoices.\nAfter"), String::npos);
  EXPECT_EQ(shown[0].find(u"leyndo"), String::npos);
}

TEST_F(Users_, TheMenuOfTheUserInTheCompanyWinsOverTheUsersOwn) {
  auto user = fixture.Row(u"USERS");
  user.Text(u"UserId", u"jon").Text(u"SystemMenuId", u"vqMain");
  fixture.Put(u"USERS", user);
  auto company = fixture.Row(u"USERCOMP");
  // anna has a row here but none in USERS, and jon the other way round. So anna's menu can come
  // only from the company row, and jon's falls back to the one in his user row.
  company.Text(u"UserId", u"anna").Text(u"Company", u"ALFA").Text(u"MenuId", u"Sala");
  fixture.Put(u"USERCOMP", company);
  Connect(u"jon");
  EXPECT_EQ(database.UserSystemMenuId(String()), u"vqMain");
  EXPECT_EQ(database.UserSystemMenuId(u"anna"), u"Sala");
}

}  // namespace
}  // namespace brennic
