// The company-database object itself: the factory's siblings and tables, LogOn, the
// maintenance-mode refusal, the table helper's accessor and the per-application helper.
#include "companydb/default_database.h"

#include <gtest/gtest.h>

#include <cstring>

#include "companydb/company_fixture.h"
#include "companydb/logg_database.h"
#include "companydb/thread_databases.h"
#include "companydb/tvqdb_database_helper.h"
#include "db/table/table.h"
#include "db/table_field_manager.h"
#include "db/table_ids.h"
#include "foundation/cannot_run_errors.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

// Exercises a company database over a test installation: the siblings and tables it makes, logging
// on again, and who is let in during maintenance. Databases are locals of the test bodies, so they
// are gone when TearDown shuts down first the registry and then the layer below it. Refusals are
// compared by their message text, which MessageOf catches. The file-name check and the
// per-application helper need no connection and are tested without the fixture.
class DefaultDatabase_ : public ::testing::Test {
 protected:
  void TearDown() override {
    ShutdownDatabaseRegistry();
    ShutdownDatabaseLayer();
  }
  test::CompanyFixture company;
};

// Runs the action and returns the message of the Exception it raises. The fixed text for no
// exception makes a missing refusal fail the comparison readably. Exceptions of other types pass
// through to the test framework.
String MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

int FactoryNumber(const TvqDefaultDatabase& database) {
  const String name = database.DatabaseName();
  EXPECT_EQ(name.rfind(u"VQDataBaseFactory_", 0), 0u);
  // The prefix is 18 characters long, so the rest is the number alone.
  return std::stoi(ToUtf8(name.substr(18)));
}

TEST_F(DefaultDatabase_, FactoryNamesCountInEightBitsAndWrap) {
  TvqDefaultDatabase main;
  std::vector<int> numbers;
  // 257 names are one more than eight bits can tell apart, so the last must equal the first. Each
  // database is destroyed at the end of its statement, so a repeated name never belongs to two
  // living ones. Where the count starts is left open, since databases made earlier in the process
  // move it on.
  for (int i = 0; i < 257; ++i) numbers.push_back(FactoryNumber(*main.Factory(u"ALFA", false)));
  for (int i = 1; i < 257; ++i) EXPECT_EQ(numbers[i], (numbers[i - 1] + 1) % 256);
  EXPECT_EQ(numbers[256], numbers[0]);
}

TEST_F(DefaultDatabase_, AFactoryDatabaseCopiesTheSettingsOfItsMakerButNotEverything) {
  TvqDefaultDatabase main;
  company.Connect(main);
  main.UserLanguage = u"en";
  main.UserPath = u"/somewhere/";
  main.UseCompanyRestriction = true;
  main.IsvqProgram = true;
  // Directories, user and language come from the maker and the company from the argument. The user
  // path and the two switches set above must stay at their defaults in the sibling.
  std::unique_ptr<TvqDefaultDatabase> sibling = main.Factory(u"BETA", true);
  EXPECT_TRUE(sibling->Connected());
  // The maker is still alive and remains the default; a sibling does not take its place.
  EXPECT_FALSE(sibling->IsDefault());
  EXPECT_EQ(sibling->Company(), u"BETA");
  EXPECT_EQ(sibling->Directory(), main.Directory());
  EXPECT_EQ(sibling->TableDefPath(), main.TableDefPath());
  EXPECT_EQ(sibling->UserId, u"Admin");
  EXPECT_EQ(sibling->UserLanguage, u"en");
  EXPECT_EQ(sibling->UserPath, u"");
  EXPECT_FALSE(sibling->UseCompanyRestriction);
  EXPECT_FALSE(sibling->IsvqProgram);
}

TEST_F(DefaultDatabase_, FactoryTablesAreOpenAndBoundToTheDatabase) {
  TvqDefaultDatabase main;
  company.Connect(main);
  // The second argument chooses the folder: COMPANY opens the file in the company's own folder,
  // SYSTEM in the SYSTEM folder shared by the whole data directory.
  std::unique_ptr<TvqTable> byId = main.Factory(IDTABLEGECONTROLNUMBERS, u"COMPANY");
  EXPECT_TRUE(byId->Active());
  EXPECT_EQ(byId->Database(), &main);
  EXPECT_EQ(byId->FileName(), company.CompanyDir() + u"GECTRLN.DAT");
  std::unique_ptr<TvqTable> systemTable = main.Factory(IDTABLECONTROLVALUES, u"SYSTEM");
  EXPECT_TRUE(systemTable->Active());
  EXPECT_EQ(systemTable->FileName(), company.DataDir() + u"SYSTEM/CTRLVALU.DAT");
}

TEST_F(DefaultDatabase_, LogOnWithTheSameSettingsInOtherLettersReconnectsNothing) {
  test::DictionaryFixture dictionary(company.DataDir());
  TvqDefaultDatabase main;
  main.LogOn(company.DefinitionsDir(), company.DataDir(), u"Admin", u"ALFA", u"IS", u"is", nullptr,
             String());
  ASSERT_TRUE(main.Connected());
  EXPECT_TRUE(static_cast<bool>(main.OnDefaultRecord));  // an administrator keeps default records
  TTableFieldManager* dictionaryBefore = GlobalTableFieldManager();
  // The client identifier stands for the session. If it is unchanged after the second LogOn, the
  // connection was kept.
  const TTableClientID session = main.ClientID();
  test::LogSpy log;
  bool validated = false;
  // User, company and the fifth argument differ from the first call just in letter case, so they
  // count as the same. The language and the error handler do differ and must be taken over without
  // reconnecting.
  main.LogOn(
      company.DefinitionsDir(), company.DataDir(), u"ADMIN", u"alfa", u"is", u"en",
      [&](TvqTable*, const String&) { validated = true; }, String());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(main.ClientID().ClientIdentifier, session.ClientIdentifier);
  EXPECT_EQ(main.UserLanguage, u"en");
  ASSERT_TRUE(static_cast<bool>(main.OnShowValidateErrorEvent));
  // The handler is called by hand, since nothing in this test raises a validation error; validated
  // then shows that it is the one from the second call.
  main.OnShowValidateErrorEvent(nullptr, u"");
  EXPECT_TRUE(validated);
  EXPECT_EQ(GlobalTableFieldManager(), dictionaryBefore);
}

TEST_F(DefaultDatabase_, LogOnElsewhereReconnectsAndTheSameFolderKeepsTheDictionary) {
  test::DictionaryFixture dictionary(company.DataDir());
  test::CompanyFixture other;
  test::DictionaryFixture otherDictionary(other.DataDir());
  TvqDefaultDatabase main;
  main.LogOn(company.DefinitionsDir(), company.DataDir(), u"Admin", u"ALFA", u"IS", u"is", nullptr,
             String());
  TTableFieldManager* first = GlobalTableFieldManager();
  ASSERT_NE(first, nullptr);
  // Another company in the same folder, spelt in capitals: the dictionary stays.
  String upper = company.DataDir();
  for (char16_t& c : upper) c = static_cast<char16_t>(std::toupper(c));
  LinkGlobalTableFieldManager(upper);
  EXPECT_EQ(GlobalTableFieldManager(), first);
  // Created after the first LogOn, so the single line counted below belongs to the second.
  test::LogSpy log;
  // User and company stay the same and the folders alone differ, which must be enough for a new
  // connection.
  main.LogOn(other.DefinitionsDir(), other.DataDir(), u"Admin", u"ALFA", u"IS", u"is", nullptr,
             String());
  EXPECT_EQ(main.Directory(), other.DataDir());
  EXPECT_TRUE(main.Connected());
  EXPECT_EQ(log.Lines(u"Database LogOn, Company = ALFA, UserId = Admin").size(), 1u);
}

// The name becomes part of a file name, so anything that could lead to another folder is refused:
// either slash, or the bare two dots. Control characters and the empty name are refused too, while
// a dot inside the name and letters outside ASCII are allowed.
TEST(UserDictionaryName, OnlyAPlainFileNamePartNamesTheUsersDictionary) {
  const struct {
    const char16_t* name;
    bool plain;
  } cases[] = {
      {u"jon", true},   {u"j.on", true},   {u"", false},   {u"../jon", false}, {u"a/b", false},
      {u"a\\b", false}, {u"jon\n", false}, {u"..", false}, {u"x\x7f", false},  {u"Ásta", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileNamePart(c.name), c.plain) << ToUtf8(c.name);
}

class Maintenance : public DefaultDatabase_ {
 protected:
  void SetUp() override {
    // The sixth value, 1, turns maintenance mode on; a row with 0 there leaves it off, as the test
    // outside maintenance shows.
    company.AddSystemValue({u"INMAINTAINANCEMODE", u"", u"", u"", u"", u"1", u"", u""});
  }
};

TEST_F(Maintenance, ANonAdministratorIsRefusedAndLeftDisconnected) {
  // Made while another is the default, connected once there is none: the refused connection
  // must not make it the default either.
  auto other = std::make_unique<TvqDefaultDatabase>();
  TvqDefaultDatabase database;
  // From here there is no default database, so a refused connection that registered itself would
  // show up in the last check.
  other.reset();
  const String message = MessageOf([&] { company.Connect(database, u"jon"); });
  // Searched for and not compared whole, so the message may carry more text around this sentence.
  EXPECT_NE(message.find(u"Kerfið er í viðhaldsham. Reyndu aftur síðar."), String::npos);
  EXPECT_FALSE(database.Connected());
  EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
}

TEST_F(Maintenance, AdministratorsAndDatabasesWithoutUserAreLetIn) {
  // The administrator's name is matched without regard to case, and a database without a user is
  // let in.
  for (const char16_t* user : {u"Admin", u"admin", u""}) {
    TvqDefaultDatabase database;
    company.Connect(database, user);
    EXPECT_TRUE(database.Connected()) << ToUtf8(user);
  }
}

TEST_F(DefaultDatabase_, OutsideMaintenanceEveryoneIsLetIn) {
  company.AddSystemValue({u"INMAINTAINANCEMODE", u"", u"", u"", u"", u"0", u"", u""});
  TvqDefaultDatabase database;
  company.Connect(database, u"jon");
  EXPECT_TRUE(database.Connected());
}

TEST_F(DefaultDatabase_, TheTableHelperAccessorNamesWhatTheTableHas) {
  TvqDefaultDatabase company_;
  TvqLoggDatabase logg;
  TvqDatabase plain;
  TvqTable table;
  // The accessor raises instead of returning null, and its message tells the cases apart: NIL for
  // a table without a database, otherwise the class of the database it has.
  EXPECT_EQ(MessageOf([&] { DefaultDatabase(table); }), u"TvqTableHelper.DefaultDatabase is NIL");
  table.SetDatabase(&plain);
  EXPECT_EQ(MessageOf([&] { DefaultDatabase(table); }),
            u"TvqTableHelper.DefaultDatabase is TvqDatabase");
  table.SetDatabase(&logg);
  EXPECT_EQ(MessageOf([&] { DefaultDatabase(table); }),
            u"TvqTableHelper.DefaultDatabase is TvqLoggDatabase");
  table.SetDatabase(&company_);
  EXPECT_EQ(&DefaultDatabase(table), &company_);
  table.SetDatabase(nullptr);
}

TEST_F(DefaultDatabase_, TheLookupValueEventDescribesWithoutRaising) {
  TvqDefaultDatabase database;
  // Called without a table or field, the event must answer with empty text, not an exception.
  EXPECT_EQ(database.OnGetLookupValue(nullptr, nullptr, u"1", TvqRecordIdValue(), 9216), u"");
}

TEST(TvqdbHelper, AnswersThePerApplicationQuestions) {
  TvqdbDatabaseHelperClass helper;
  EXPECT_TRUE(helper.SkipTranslate(IDTABLEGECONTROLSTRINGS));
  EXPECT_FALSE(helper.SkipTranslate(IDTABLEGECONTROLNUMBERS));
  EXPECT_EQ(helper.TableIdToFilename(IDTABLEGECONTROLNUMBERS), u"GECTRLN.DAT");
  // The way back from file name to table id ignores letter case.
  EXPECT_EQ(helper.FileNameToTableId(u"gectrls.dat"), IDTABLEGECONTROLSTRINGS);
  EXPECT_EQ(helper.OwnerControlFileName(), u"GECTRLS.DAT");
  // The key is read as zero-ended text from its first byte, so this checks the terminator along
  // with the letters.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(helper.OwnerKey().bytes)),
            "LASTUSEDGUIDINSALE");
}

TEST(TvqdbHelper, MarksAndClearsTheOwnerControlRecord) {
  TvqdbDatabaseHelperClass helper;
  // The buffer starts zeroed, so every text copied in is followed by zeros and the description at
  // 399 reads as empty at first.
  uint8_t record[600] = {};
  // The key lies at offset 102 and the value at 143. It is written in lower case here and is still
  // recognised, so the comparison ignores case.
  std::strcpy(reinterpret_cast<char*>(record + 102), "lastusedguidinsale");
  std::strcpy(reinterpret_cast<char*>(record + 143), "the-seed");
  EXPECT_TRUE(helper.IsOwnerRecord(record));
  EXPECT_EQ(helper.OwnerFromBuffer(record), u"the-seed");
  // Marking writes the description and leaves the value alone, whereas clearing below empties
  // both.
  helper.FlaggTableOwner(true, record);
  EXPECT_STREQ(reinterpret_cast<char*>(record + 399), "GUID for last sale");
  EXPECT_EQ(helper.OwnerFromBuffer(record), u"the-seed");
  helper.FlaggTableOwner(false, record);
  EXPECT_EQ(helper.OwnerFromBuffer(record), u"");
  EXPECT_STREQ(reinterpret_cast<char*>(record + 399), "");
  // A key that merely begins like the right one does not match. The shorter text ends with its own
  // zero, so the rest of the old key behind it is not read.
  std::strcpy(reinterpret_cast<char*>(record + 102), "LASTUSEDGUID");
  EXPECT_FALSE(helper.IsOwnerRecord(record));
}

}  // namespace
}  // namespace brennic
