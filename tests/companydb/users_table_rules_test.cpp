// The users table's own rules over a small installation: the new row, the SMTP settings, the
// validation, the can-delete order and the cascading delete with the user's folder; the user
// groups' delete and validation and the API keys' new key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/paths_manager.h"
#include "platform/exception.h"
#include "tables/system/user_tables.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

Variant Str(const String& text) { return Variant::Str(text); }

class UsersTableRules : public ::testing::Test {
 protected:
  // The paths manager is shared by the process, so its menu path is saved here and put back by the
  // destructor; otherwise later tests would look for menus in this installation's folder.
  UsersTableRules()
      : company({}, {u"USERS", u"USERCOMP", u"USGRHEAD", u"USGRLINE", u"USRIGHTS", u"UAPIKEYS",
                     u"LOGGEDIN", u"VQMENUS", u"SUPPLANG", u"GEEMPL", u"GEDIM1", u"COMPANY",
                     u"COGRLINK"}) {
    savedMenuPath = ThePathsManager().MenuPath;
    ThePathsManager().MenuPath = company.installation.Root();
    // A new user takes its default menu from this file, and the validation cases rely on that
    // default: a row that sets no menu of its own must not fail on SystemMenuId.
    std::ofstream(ToUtf8(company.installation.Root() + u"VQMAIN.MNU")) << "menu";
    userPath = company.installation.Root() + u"users/";
    fs::create_directories(ToUtf8(userPath));
  }
  ~UsersTableRules() override { ThePathsManager().MenuPath = savedMenuPath; }

  // Can be called again after db.SetConnected(false) to log on as someone else. The user path is
  // set anew each time, and db is registered as the thread's database because some rules ask the
  // thread's user rather than the table's.
  void Connect(const String& user = u"Admin") {
    company.Connect(db, user);
    db.UserPath = userPath;
    RegisterThreadDatabase(&db);
  }
  // An object of its own, as a form would use: the database's users table moves whenever it
  // looks a user up.
  TTableUsers& Users() {
    // Made on first use and then kept, so the current row and the edit state carry over from one
    // helper call to the next. F() therefore reads whichever row the last search, insert or post
    // left current.
    if (!ownUsers) ownUsers = db.Factory<TTableUsers>();
    return dynamic_cast<TTableUsers&>(*ownUsers);
  }
  TvqField* F(const char16_t* name) { return Users().vqFieldByName(name); }
  // Goes through Insert and Post, so the table's defaults are in place before the given values
  // overwrite them, in list order, and the table's own posting rules apply to the row.
  void AddRow(TvqTable& table, std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    table.Insert();
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    table.Post();
  }
  void AddUser(const String& userId, bool admin = false) {
    AddRow(Users(), {{u"UserId", Str(userId)}, {u"HasAdminRights", Variant::Boolean(admin)}});
  }
  // Leaves the table on the found row, which is what the later F(), Edit, Delete and CanDelete
  // calls work on. Index 1 is the one keyed by the user id.
  bool FindUser(const String& userId) {
    Users().SetIndexNumber(1);
    return Users().Findkey({Str(userId)});
  }
  // The tables are shared within the database, and an earlier search or cascade may have left a
  // range on them, so the range is dropped before counting.
  int32_t Rows(TvqTable& table) {
    table.CancelRange();
    return table.GetRealRecordCount();
  }

  // Members are destroyed from the bottom up: ownUsers goes before the db it was made from, and db
  // before the company whose files it has open. Keep this order when adding members.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
  std::unique_ptr<TTableUsers> ownUsers;
  String savedMenuPath, userPath;
};

TEST_F(UsersTableRules, ANewUserGetsItsDefaultsAPasswordAndAFolderAndACopyANewPassword) {
  Connect();
  TTableUsers& users = Users();
  users.Insert();
  // These values come from Insert alone; no field has been set and nothing is posted yet.
  EXPECT_EQ(F(u"SMTPSSLVersion")->GetAsInteger(), -1);
  EXPECT_EQ(F(u"MainFormBoundsLeft")->GetAsInteger(), -8);
  EXPECT_EQ(F(u"MainFormBoundsWidth")->GetAsInteger(), 1024);
  EXPECT_EQ(F(u"MainFormBoundsHeight")->GetAsInteger(), 768);
  EXPECT_EQ(F(u"SystemMenuId")->GetAsString(), u"vqMain");  // the only menu
  EXPECT_TRUE(F(u"ShowWelcomeScreen")->GetAsBoolean());
  EXPECT_FALSE(F(u"NoSystemMenuRights")->GetAsBoolean());
  const std::string password = ToUtf8(F(u"Password")->GetAsString());
  // regex_match must cover the whole string, so this asks for eight hex digits, a hyphen and one
  // more hex digit, ten characters in all. That is the length the second password is checked
  // against below.
  EXPECT_TRUE(std::regex_match(password, std::regex("[0-9A-Fa-f]{8}-[0-9A-Fa-f]")));
  EXPECT_TRUE(std::regex_match(ToUtf8(F(u"UserDirectory")->GetAsString()),
                               std::regex("[0-9A-F]{8}")));
  // Switched off first, so that finding it true again proves that ClearFixedFieldsBeforeInsert
  // restored the default and did not just leave the inserted value standing.
  F(u"ShowWelcomeScreen")->SetAsBoolean(false);
  users.ClearFixedFieldsBeforeInsert(false, false);
  EXPECT_NE(ToUtf8(F(u"Password")->GetAsString()), password);
  EXPECT_EQ(F(u"Password")->GetAsString().size(), 10u);
  EXPECT_TRUE(F(u"ShowWelcomeScreen")->GetAsBoolean());
  users.Cancel();
}

TEST_F(UsersTableRules, TheSecureTypeChoosesThePortAndThePostTheSslVersion) {
  Connect();
  TTableUsers& users = Users();
  users.Insert();
  F(u"UserId")->SetAsString(u"jon");
  // The port follows the type as soon as the field is set, without a post: 2 gives 587, 1 gives
  // 465 and 0 gives 25.
  F(u"SMTPSecureType")->SetAsInteger(2);
  EXPECT_EQ(F(u"SMTPPort")->GetAsInteger(), 587);
  EXPECT_EQ(F(u"SMTPSSLVersion")->GetAsInteger(), 5);
  F(u"SMTPSecureType")->SetAsInteger(1);
  EXPECT_EQ(F(u"SMTPPort")->GetAsInteger(), 465);
  users.Post();
  // The row is sought again so that the version is read as the post stored it. Type 2 had put 5
  // there, and after the change to type 1 the post leaves 1.
  ASSERT_TRUE(FindUser(u"jon"));
  EXPECT_EQ(F(u"SMTPSSLVersion")->GetAsInteger(), 1);
  users.Edit();
  F(u"SMTPSecureType")->SetAsInteger(0);
  EXPECT_EQ(F(u"SMTPPort")->GetAsInteger(), 25);
  // Set by hand after the type, so the -1 found after the post shows that the post overrides even
  // an explicit version when the type is 0.
  F(u"SMTPSSLVersion")->SetAsInteger(3);
  users.Post();
  ASSERT_TRUE(FindUser(u"jon"));
  EXPECT_EQ(F(u"SMTPSSLVersion")->GetAsInteger(), -1);
  EXPECT_TRUE(F(u"SystemMenuIdChanged")->GetAsBoolean() == false);
}

TEST_F(UsersTableRules, SecretFieldsShowAsAsterisksAndAreHidden) {
  Connect();
  AddUser(u"jon");
  // These four must both carry the internal type 1032 and be hidden; the three in the next loop
  // are checked for being hidden only.
  for (const char16_t* name : {u"SMTPPassword", u"EmailPassword", u"EncryptedEmailPassword",
                               u"EncryptedSMTPPassword"}) {
    EXPECT_EQ(F(name)->InternalDataType(), 1032) << ToUtf8(name);
    EXPECT_FALSE(F(name)->VisibleSystemState()) << ToUtf8(name);
  }
  for (const char16_t* name : {u"Password", u"HashedPassword", u"HashedPasswordSalt"}) {
    EXPECT_FALSE(F(name)->VisibleSystemState()) << ToUtf8(name);
  }
}

// One row state and the outcome expected of Validate. With an empty field the row must pass, and
// the text is then not looked at.
struct ValidationCase {
  const char* name;
  const char16_t* loggedOn;  // the database's user
  std::function<void(TTableUsers&)> fill;
  const char16_t* field;     // empty: the row posts
  const char16_t* text;
};

TEST_F(UsersTableRules, ValidationReportsTheFirstBrokenRuleOnItsField) {
  // Captures the name and value by copy and looks the field up only when run, because each case
  // applies its steps to a table object that does not exist yet when the case list is built.
  auto set = [](const char16_t* name, const String& value) {
    return [name, value](TTableUsers& t) { t.vqFieldByName(name)->SetAsString(value); };
  };
  auto all = [](std::vector<std::function<void(TTableUsers&)>> steps) {
    // The steps are copied into the returned function, since the parameter is gone by the time a
    // case runs it. They run in list order, so a later step on the same field wins.
    return [steps](TTableUsers& t) {
      for (const auto& s : steps) s(t);
    };
  };
  // A full own e-mail set-up of jon, each case breaks one part.
  auto mail = [&](std::vector<std::function<void(TTableUsers&)>> more) {
    std::vector<std::function<void(TTableUsers&)>> steps{
        set(u"AllwaysUseUserMail", u"1"), set(u"EmailAddress", u"jon@x.is"),
        set(u"EmailSenderName", u"Jón"), set(u"SMTPHost", u"smtp.x.is"),
        set(u"SMTPUsername", u"jon@x.is"), set(u"EmailAuthType", u"1")};
    steps.insert(steps.end(), more.begin(), more.end());
    return all(steps);
  };
  // Whose row it is matters: an empty address is refused on jon's own row but passes on anna's,
  // while an empty host is refused on anna's too. With an empty SMTP user the authentication type
  // decides: 2 and 0 are refused with different texts and 3 passes. The last case has an empty
  // host yet passes, because the user mail is switched off.
  const ValidationCase cases[] = {
      {"admin row by a user without rights", u"jon", set(u"UserId", u"admin"), u"UserId",
       u"Einungis notandi Admin má breyta upplýsingum um Admin notanda.\nVinsamlegast veljið ESC."},
      {"blank user id", u"Admin", set(u"UserId", u"  "), u"UserId", u"Slá verður inn notanda."},
      {"no menu", u"Admin", all({set(u"UserId", u"anna"), set(u"SystemMenuId", u" ")}),
       u"SystemMenuId", u"Velja verður kerfisvalmynd."},
      {"unknown menu", u"Admin", all({set(u"UserId", u"anna"), set(u"SystemMenuId", u"vqX")}),
       u"SystemMenuId", u"Kerfisvalmynd er ekki rétt."},
      {"missing employee", u"Admin", all({set(u"UserId", u"anna"), set(u"Employee", u"77")}),
       u"Employee", u"Starfsmaður er ekki til."},
      {"unknown language", u"Admin", all({set(u"UserId", u"anna"), set(u"LanguageCode", u"XX")}),
       u"LanguageCode", u"Valið tungumál er ekki til sem tungumál kerfis."},
      {"margin without cost prices", u"Admin",
       all({set(u"UserId", u"anna"), set(u"SOAllowedToChangeMargin", u"1"),
            set(u"NoCostPriceInfoRights", u"1")}),
       u"SOAllowedToChangeMargin",
       u"Valið er að leyfa að breyta framlegð í sölu en ekki er leyfilegt að sjá kostn.verðs "
       u"upplýsingar."},
      {"own bad address", u"jon", mail({set(u"UserId", u"jon"), set(u"EmailAddress", u"x@")}),
       u"EmailAddress", u"Innslegið netfang er ekki á réttu formi"},
      {"own empty address", u"jon", mail({set(u"UserId", u"jon"), set(u"EmailAddress", u" ")}),
       u"EmailAddress", u"Senda sem, má ekki vera tómt"},
      {"other's empty address passes", u"jon",
       mail({set(u"UserId", u"anna"), set(u"EmailAddress", u"")}), u"", u""},
      {"own empty sender", u"jon", mail({set(u"UserId", u"jon"), set(u"EmailSenderName", u"")}),
       u"EmailSenderName", u"Nafn sendanda má ekki vera tómt"},
      {"other's empty host", u"jon", mail({set(u"UserId", u"anna"), set(u"SMTPHost", u" ")}),
       u"SMTPHost", u"SMTP miðlari má ekki vera tómt"},
      {"own bad SMTP address", u"jon", mail({set(u"UserId", u"jon"), set(u"SMTPUsername", u"j")}),
       u"SMTPUsername", u"Innslegið netfang er ekki á réttu formi"},
      {"own empty SMTP address, type 2", u"jon",
       mail({set(u"UserId", u"jon"), set(u"SMTPUsername", u""), set(u"EmailAuthType", u"2")}),
       u"SMTPUsername", u"Netfang má ekki vera tómt"},
      {"own empty SMTP user, type 0", u"jon",
       mail({set(u"UserId", u"jon"), set(u"SMTPUsername", u""), set(u"EmailAuthType", u"0")}),
       u"SMTPUsername", u"Notandanafn má ekki vera tómt"},
      {"own empty SMTP user, type 3", u"jon",
       mail({set(u"UserId", u"jon"), set(u"SMTPUsername", u""), set(u"EmailAuthType", u"3")}),
       u"", u""},
      {"the same without the user mail", u"jon",
       all({set(u"UserId", u"jon"), set(u"SMTPHost", u""), set(u"AllwaysUseUserMail", u"0")}),
       u"", u""},
  };
  Connect();
  // jon must be stored beforehand, because the cases logged on as him start from his row.
  AddUser(u"jon");
  db.SetConnected(false);
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a database of its own, because the logged-on user differs and no table state
    // may carry over from the case before.
    TvqDefaultDatabase caseDb;
    company.Connect(caseDb, c.loggedOn);
    std::unique_ptr<TTableUsers> table = caseDb.Factory<TTableUsers>();
    auto& users = dynamic_cast<TTableUsers&>(*table);
    users.SetIndexNumber(1);
    const bool own = String(c.loggedOn) == u"jon";
    // Cases logged on as jon edit his stored row, even those whose steps then change the user id
    // to anna or admin; the rule sees the changed id. Admin's cases start from a new row with its
    // defaults.
    if (own && users.Findkey({Str(u"jon")})) {
      users.Edit();
    } else {
      users.Insert();
    }
    c.fill(users);
    String text;
    const TvqField* field = nullptr;
    try {
      // Called directly instead of through Post, so even a passing row is never stored and jon's
      // row is the same at the start of each case. Cancel below drops the edit.
      users.Validate(nullptr);
    } catch (const EvqDatabaseError& e) {
      text = e.Message();
      field = dynamic_cast<const TvqField*>(e.Field());
    }
    if (String(c.field).empty()) {
      EXPECT_EQ(ToUtf8(text), "");
    } else {
      // The message may hold more than the expected sentence, so it is searched and not compared
      // whole. If nothing was raised the text is still empty and this check fails.
      EXPECT_NE(ToUtf8(text).find(ToUtf8(c.text)), std::string::npos) << ToUtf8(text);
      // Stops the test before a null field is dereferenced on the next line.
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(ToUtf8(field->FieldName()), ToUtf8(c.field));
    }
    users.Cancel();
  }
}

TEST_F(UsersTableRules, CanDeleteRefusesInItsOrderAndOnlyTheAdministratorFillsTheText) {
  test::DialogSpy dialogs;
  Connect(u"Admin");
  for (const char16_t* user : {u"jon", u"anna", u"olof", u"siggi"}) AddUser(user);
  // anna is refused for being logged in and olof for holding an API key that was posted just now
  // and so still counts as active. siggi has neither and may be deleted.
  AddRow(tables::LoggedInTable(db), {{u"UserId", Str(u"anna")}});
  AddRow(tables::UserApiKeysTable(db), {{u"UserId", Str(u"olof")}});
  // A null errorText and an empty one mean different things: null expects the caller's text
  // untouched, empty expects it cleared, as happens for siggi, whose delete is allowed.
  const struct {
    const char16_t* user;
    bool allowed;
    const char16_t* errorText;  // null: left as it was
    const char16_t* dialog;     // null: none shown
  } cases[] = {
      {u"admin", false, u"Ekki er leyfilegt að fella notandann admin.", nullptr},
      {u"Admin", false, u"Ekki er leyfilegt að fella notandann admin.", nullptr},
      {u"anna", false, nullptr, u"Notandi anna er loggaður inn í kerfið\nog því má ekki fella hann."},
      {u"olof", false, nullptr,
       u"Notandi olof er virkur í öðru kerfi (Skarfur, Hrafnar, annað)\nog því má ekki fella hann."},
      {u"siggi", true, u"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.user));
    // The spy collects texts for as long as it lives, so the previous case's dialog is removed
    // before the count below.
    dialogs.texts.clear();
    // Both spellings of the administrator are sought as admin, a row this test does not add
    // itself.
    if (String(c.user) != u"admin" && String(c.user) != u"Admin") ASSERT_TRUE(FindUser(c.user));
    else ASSERT_TRUE(FindUser(u"admin"));
    // A marker that tells an untouched text from a cleared one: anna's case must still end with
    // "before", siggi's with an empty string.
    String errorText = u"before";
    EXPECT_EQ(Users().CanDelete(errorText), c.allowed);
    EXPECT_EQ(ToUtf8(errorText), ToUtf8(c.errorText ? String(c.errorText) : String(u"before")));
    if (c.dialog) {
      ASSERT_EQ(dialogs.texts.size(), 1u);
      String expected = c.dialog;
      EXPECT_EQ(ToUtf8(dialogs.texts[0]), ToUtf8(expected));
    } else {
      EXPECT_TRUE(dialogs.texts.empty());
    }
  }
}

TEST_F(UsersTableRules, OneselfCannotBeDeleted) {
  test::DialogSpy dialogs;
  Connect(u"Admin");
  // jon gets administrator rights, so the refusal further down cannot be put down to missing
  // rights; it comes from his being the logged-on user.
  AddUser(u"jon", true);
  db.SetConnected(false);
  Connect(u"jon");
  ASSERT_TRUE(FindUser(u"jon"));
  String errorText = u"before";
  EXPECT_FALSE(Users().CanDelete(errorText));
  // The reason appears in the dialog alone, and the caller's text stays as it was.
  EXPECT_EQ(ToUtf8(errorText), "before");
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(ToUtf8(dialogs.texts[0]), "Þú ert loggaður inn í kerfið og má því ekki fella.");
}

class UserDelete : public UsersTableRules {
 protected:
  // jon with a user-company row, a company-group link, an API key and his folder.
  void AddJon(const String& directory) {
    Connect();
    AddUser(u"jon");
    ASSERT_TRUE(FindUser(u"jon"));
    Users().Edit();
    // Set by an edit after the insert, replacing the folder name generated for the new user with
    // the one under test.
    F(u"UserDirectory")->SetAsString(directory);
    Users().Post();
    AddRow(tables::UserCompanyTable(db), {{u"UserId", Str(u"jon")}, {u"Company", Str(u"ALFA")}});
    // The link holds the user id in ItemId, so the cascade has to match on that field here and on
    // UserId in the other two tables.
    AddRow(tables::CompanyGroupLinkTable(db),
           {{u"ItemId", Str(u"jon")}, {u"CompanyGroupId", Str(u"G1")}});
    AddRow(tables::UserApiKeysTable(db), {{u"UserId", Str(u"jon")}});
  }
  bool Exists(const String& path) { return fs::exists(ToUtf8(path)); }
};

TEST_F(UserDelete, TheRowsGoAndThenTheFolderInsideTheUserPath) {
  // A subfolder with a file in it, so the delete has to remove the folder with its contents;
  // removing an empty directory would not be enough.
  fs::create_directories(ToUtf8(userPath + u"AB12CD34/sub"));
  std::ofstream(ToUtf8(userPath + u"AB12CD34/sub/a.txt")) << "x";
  AddJon(u"AB12CD34");
  // Delete works on the current row, so the table is placed on jon explicitly.
  ASSERT_TRUE(FindUser(u"jon"));
  Users().Delete();
  EXPECT_FALSE(FindUser(u"jon"));
  EXPECT_EQ(Rows(tables::UserCompanyTable(db)), 0);
  EXPECT_EQ(Rows(tables::CompanyGroupLinkTable(db)), 0);
  EXPECT_EQ(Rows(tables::UserApiKeysTable(db)), 0);
  EXPECT_FALSE(Exists(userPath + u"AB12CD34"));
}

// A folder name from the data never reaches outside the user path, nor through a link.
TEST_F(UserDelete, AFolderThatIsNoPlainNameInTheUserPathIsLeftAlone) {
  // Lies next to the users folder, so "../x" resolves to it from the user path, and the link
  // created below points to it from inside. Either route would destroy it if the name were
  // followed.
  const String beside = company.installation.Root() + u"x";
  fs::create_directories(ToUtf8(beside));
  fs::create_directory_symlink(ToUtf8(beside), ToUtf8(userPath + u"link"));
  for (const char16_t* directory : {u"../x", u"link", u"..", u"/tmp"}) {
    SCOPED_TRACE(ToUtf8(directory));
    AddJon(directory);
    ASSERT_TRUE(FindUser(u"jon"));
    Users().Delete();
    EXPECT_FALSE(FindUser(u"jon"));
    EXPECT_TRUE(Exists(beside));
    // is_symlink looks at the link itself and not its target, so this fails if the link was
    // removed even though the folder behind it survived.
    EXPECT_TRUE(fs::is_symlink(ToUtf8(userPath + u"link")));
    // Table object and connection are dropped so that the next AddJon starts clean; jon's row is
    // already gone by then, so his id can be inserted again.
    ownUsers.reset();
    db.SetConnected(false);
  }
  // Names that cannot be tried through a folder on each platform are given to the function
  // directly. An empty result stands for no folder to delete, and an empty user path gives that
  // for any name, here x.
  EXPECT_EQ(UserDirectoryToDelete(userPath, u"a\\b"), u"");
  EXPECT_EQ(UserDirectoryToDelete(userPath, u"C:x"), u"");
  EXPECT_EQ(UserDirectoryToDelete(u"", u"x"), u"");
}

TEST_F(UserDelete, AFailedCascadeKeepsTheRowsAndTheFolder) {
  fs::create_directories(ToUtf8(userPath + u"AB12CD34"));
  AddJon(u"AB12CD34");
  // The table object and the connection go first, so that the key file is not held open by this
  // session when it is renamed.
  ownUsers.reset();
  db.SetConnected(false);
  // The API keys cannot be opened in the next session.
  const String keys = company.installation.DataFolder() + u"SYSTEM/UAPIKEYS.DAT";
  const String kept = keys + u".kept";
  // With the file moved away, the cascade fails when it reaches the API keys, while the users
  // table itself still opens and finds jon.
  fs::rename(ToUtf8(keys), ToUtf8(kept));
  Connect();
  ASSERT_TRUE(FindUser(u"jon"));
  EXPECT_ANY_THROW(Users().Delete());
  // Put back before the checks, since the key rows are counted through the same file.
  fs::rename(ToUtf8(kept), ToUtf8(keys));
  // A new session reads what is on disk, not what the failed delete left in the table objects.
  // Each count must be 1, so any row removed before the failure has to be back.
  ownUsers.reset();
  db.SetConnected(false);
  Connect();
  EXPECT_TRUE(FindUser(u"jon"));
  EXPECT_EQ(Rows(tables::UserCompanyTable(db)), 1);
  EXPECT_EQ(Rows(tables::CompanyGroupLinkTable(db)), 1);
  EXPECT_EQ(Rows(tables::UserApiKeysTable(db)), 1);
  EXPECT_TRUE(Exists(userPath + u"AB12CD34"));
}

TEST_F(UsersTableRules, AGroupGoesWithItsLinesAndRightsOrNotAtAll) {
  Connect();
  AddUser(u"jon");
  AddUser(u"anna");
  auto group = db.Factory<TTableUserGroupHead>();
  AddRow(*group, {{u"UserGroupId", Str(u"G1")}});
  // Read while the table is still on G1; the next AddRow moves it to G2, whose id would tie the
  // lines to the wrong group.
  const int32_t headId = group->vqFieldByName(u"RecordId")->GetAsInteger();
  AddRow(*group, {{u"UserGroupId", Str(u"G2")}});
  auto lines = db.Factory<TTableUserGroupLine>();
  for (const char16_t* user : {u"jon", u"anna"}) {
    AddRow(*lines, {{u"HeadId", Variant::Integer(headId)}, {u"UserId", Str(user)}});
  }
  // Lines belong to a group by its record id, rights by its text id. Both rights name the same
  // table, so the single right left at the end shows that the delete went by group.
  AddRow(tables::UserRightsTable(db), {{u"RightsId", Str(u"G1")}, {u"TableId", Variant::Integer(1)}});
  AddRow(tables::UserRightsTable(db), {{u"RightsId", Str(u"G2")}, {u"TableId", Variant::Integer(1)}});
  group->SetIndexNumber(1);
  ASSERT_TRUE(group->Findkey({Str(u"G1")}));
  group->Delete();
  EXPECT_FALSE(group->Findkey({Str(u"G1")}));
  EXPECT_EQ(Rows(*lines), 0);
  EXPECT_EQ(Rows(tables::UserRightsTable(db)), 1);  // G2's
}

TEST_F(UsersTableRules, GroupsAndMembersAreValidatedOnTheirFields) {
  Connect();
  AddRow(Users(), {{u"UserId", Str(u"jon")}, {u"Name", Str(u"Jón")}});
  auto group = db.Factory<TTableUserGroupHead>();
  AddRow(*group, {{u"UserGroupId", Str(u"G1")}});
  const int32_t headId = group->vqFieldByName(u"RecordId")->GetAsInteger();
  auto lines = db.Factory<TTableUserGroupLine>();
  // Name is switched active before any line is read; it then shows the name stored in the users
  // table for the line's UserId.
  lines->vqFieldByName(u"Name", true)->SetActive(true);
  AddRow(*lines, {{u"HeadId", Variant::Integer(headId)}, {u"UserId", Str(u"jon")}});
  lines->First();
  EXPECT_EQ(ToUtf8(lines->vqFieldByName(u"Name", true)->GetAsString()), "Jón");
  const struct {
    TvqTable* table;
    const char16_t* field;
    const char16_t* value;
    const char16_t* text;
  } cases[] = {
      {group.get(), u"UserGroupId", u"", u"Slá verður inn auðkenni hóps."},
      {group.get(), u"CompanyId", u"BETA", u"Fyrirtækið BETA er ekki til."},
      {lines.get(), u"UserId", u"", u"Slá verður inn auðkenni notanda."},
      {lines.get(), u"UserId", u"olof", u"Notandi olof er ekki til."},
      {lines.get(), u"UserId", u"jon", u"Notandi jon er nú þegar til."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    c.table->Insert();
    // The valid part is set first and the tested field afterwards. The CompanyId case keeps G9,
    // leaving just the company wrong, while the UserGroupId case overwrites G9 with an empty id.
    // The lines need G1's head id, as jon is a duplicate only within that group.
    if (c.table == lines.get()) c.table->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    else c.table->vqFieldByName(u"UserGroupId")->SetAsString(u"G9");
    c.table->vqFieldByName(c.field)->SetAsString(c.value);
    try {
      c.table->Validate(nullptr);
      // Does not end the test, so the Cancel below still runs and the remaining cases get a usable
      // table.
      ADD_FAILURE() << "passed";
    } catch (const EvqDatabaseError& e) {
      EXPECT_NE(ToUtf8(e.Message()).find(ToUtf8(c.text)), std::string::npos) << ToUtf8(e.Message());
      // Compares field objects, not names: the error must point at the field of this very table.
      EXPECT_EQ(e.Field(), c.table->vqFieldByName(c.field));
    }
    c.table->Cancel();
  }
}

TEST_F(UsersTableRules, ANewApiKeyIsAGuidWithoutBraces) {
  Connect();
  TvqTable& keys = tables::UserApiKeysTable(db);
  keys.Insert();
  // The whole key must match, so braces or lower-case digits would fail.
  EXPECT_TRUE(std::regex_match(
      ToUtf8(keys.vqFieldByName(u"ApiKey")->GetAsString()),
      std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
  keys.Cancel();
}

// The thread's user decides the admin-only fields, the table's own database user the EDI and
// user-type fields; hosting is never on here, so an administrator never sees HasASPServiceRights.
TEST_F(UsersTableRules, OpeningHidesTheFieldsTheUsersAndTheModeCallFor) {
  Connect();
  AddUser(u"boss", true);
  AddUser(u"jon");
  db.SetConnected(false);
  const struct {
    const char16_t* threadUser;
    const char16_t* tableUser;
    bool dim1Shown;
    bool simpleMode;
    uint8_t level;
    std::vector<const char16_t*> hidden, shown;
  } cases[] = {
      {u"boss", u"boss", true, false, 0,
       {u"HasASPServiceRights", u"NotifyOnEDIORDERS", u"ClosevqOnRDCDicconnect", u"Password"},
       {u"Dim1", u"Employee", u"HasAdminRights", u"UserType", u"NotifyOnEDICUSRES"}},
      {u"jon", u"boss", true, false, 0,
       {u"HasAdminRights", u"LockedSalesperson", u"InALLOWEDAdjustmentJournal",
        u"HasASPServiceRights"},
       {u"UserType", u"NotifyOnEDICUSRES"}},
      {u"boss", u"jon", true, false, 0, {u"UserType", u"NotifyOnEDIORDERS", u"NotifyOnEDICUSRES"},
       {u"HasAdminRights", u"ShowWelcomeScreen"}},
      {u"boss", u"boss", false, false, 0, {u"Dim1"}, {u"Employee"}},
      {u"boss", u"boss", true, true, 1, {u"Dim1"}, {u"Employee"}},
      {u"boss", u"boss", true, true, 2, {u"Dim1", u"Employee"}, {}},
      {u"boss", u"boss", true, true, 3, {}, {u"Dim1", u"Employee"}},
  };
  for (const auto& c : cases) {
    // The level is a uint8_t and would be printed as a character without the conversion to int.
    SCOPED_TRACE(testing::Message() << ToUtf8(c.threadUser) << "/" << ToUtf8(c.tableUser) << " "
                                    << c.dim1Shown << c.simpleMode << int(c.level));
    TvqDefaultDatabase threadDb, tableDb;
    company.Connect(threadDb, c.threadUser);
    company.Connect(tableDb, c.tableUser);
    // The thread's user comes from whichever database is registered, so db gives way to threadDb.
    // That lets the two users differ: jon/boss hides HasAdminRights but shows UserType, and
    // boss/jon does the reverse.
    ForgetThreadDatabase(&db);
    RegisterThreadDatabase(&threadDb);
    // The control number switches Dim1 on or off. It is changed, and the stored values cleared,
    // before the table opens.
    tableDb.SetGeCtrlNumber(2, c.dim1Shown ? 1 : 0);
    tableDb.ClearStoreValue();
    auto users = std::make_unique<TTableUsers>();
    // Mode and level are set before Open, where the visibility is settled. Level 1 hides Dim1,
    // level 2 hides Employee as well, and level 3 hides neither of them.
    users->SimpleMode = c.simpleMode;
    users->SimpleModeLevel = c.level;
    users->SetDatabase(&tableDb);
    users->Open();
    for (const char16_t* name : c.hidden) {
      EXPECT_FALSE(users->vqFieldByName(name)->VisibleSystemState()) << ToUtf8(name);
    }
    for (const char16_t* name : c.shown) {
      EXPECT_TRUE(users->vqFieldByName(name)->VisibleSystemState()) << ToUtf8(name);
    }
    // The table goes before the tableDb it points to, and threadDb is taken off the register
    // before it leaves scope, so no pointer to a dead database is kept.
    users.reset();
    ForgetThreadDatabase(&threadDb);
  }
  RegisterThreadDatabase(&db);
}

}  // namespace
}  // namespace brennic
