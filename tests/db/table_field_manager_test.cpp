// The field-definition dictionary over dictionary tables made through the engine.
#include "db/table_field_manager.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/database_error.h"
#include "db/engine_file.h"
#include "db/record_manager_calls.h"
#include "db/table_tab_filer.h"
#include "engine/engine_codes.h"
#include "foundation/process_identity.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// Dictionary rows carry a version that is compared with this number: a row of 505 or lower counts,
// one of 506 does not. It is also part of the cache folder's name, "505.7".
constexpr int32_t kProgram = 505;
constexpr int32_t kCustomers = 8448;  // ARCUST
constexpr int32_t kVendors = 8704;    // APVEND
constexpr int32_t kTransactions = 8196;
constexpr int32_t kJournalLines = 8194;

// Another session of this process, given back at the end.
struct OtherSession {
  // The id lets a test open a file as a client other than the manager, which is how it finds out
  // whether the manager still has that file open.
  OtherSession() { AcquireClientId(id); }
  ~OtherSession() { ReleaseClientId(id); }
  TTableClientID id;
};

// Each test gets its own folder with a small dictionary that describes ARCUST. The version, the
// global manager, the system database and the definition cache belong to the process rather than
// to the folder, so SetUp and TearDown put them in order around every test.
class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramVersionForDictionary(kProgram, 7);
    // The three stored fields follow each other without gaps: 0 + 4 = 4, 4 + 41 = 45, and 45 + 8 =
    // 53 is the next free offset, which later tests rely on. CalcTotal sits at 100001, in the
    // range of the calculated fields, and takes no room in the record.
    fixture.AddTable(kCustomers, u"ARCUST.DAT", u"Viðskiptamenn", 0);
    for (const test::SampleField& f : {
             test::SampleField{kCustomers, u"RecordId", 1004, 0, 4},
             test::SampleField{kCustomers, u"Name", 1018, 4, 41, 0, u"Nafn"},
             test::SampleField{kCustomers, u"Balance", 1011, 45, 8},
             test::SampleField{kCustomers, u"CalcTotal", 1011, 100001, 8},
         }) {
      fixture.AddField(f);
    }
  }
  // The test's own manager goes first, while the system database is still there, and the shared
  // state after it. Whatever stayed behind would be found by the next test, whose dictionary lies
  // in another folder.
  void TearDown() override {
    manager.reset();
    SetGlobalTableFieldManager(nullptr);
    FreeSystemDatabase();
    ResetTableDefCache();
  }
  // A second call replaces the manager, so a reference from an earlier call is no longer valid.
  // The new one is built before the old one is destroyed, and both exist for a moment.
  TTableFieldManager& Manager(const String& extension = String(), const String& cache = String()) {
    manager = std::make_unique<TTableFieldManager>(dir.Path(), extension, cache);
    return *manager;
  }
  // Reads through the member, so Manager() must have been called first; a manager made locally in
  // a test is not the one asked. A table without a list gives an empty vector.
  std::vector<String> NamesOf(int32_t tableId) {
    std::vector<String> names;
    const TTableFieldCollection* list = manager->GetTableFieldList(tableId, 0);
    for (int i = 0; list && i < list->Count(); ++i) names.push_back(list->Items(i).FieldName);
    return names;
  }
  // The order of these members matters: the fixture is built from the folder's path, and
  // destruction runs backwards, so the manager and the fixture are gone before the folder is.
  test::TempDir dir;
  test::DictionaryFixture fixture{dir.Path()};
  std::unique_ptr<TTableFieldManager> manager;
};

TEST_F(Dictionary, GivesAFieldListInOffsetOrderWithTheTablesNames) {
  TTableFieldManager& m = Manager();
  TTableFieldCollection* list = m.GetTableFieldList(kCustomers, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->TableName(), u"ARCUST.DAT");
  EXPECT_EQ(list->DisplayName(), u"Viðskiptamenn");
  EXPECT_EQ(NamesOf(kCustomers),
            (std::vector<String>{u"RecordId", u"Name", u"Balance", u"CalcTotal"}));
  // The same pointer comes back, so the second call did not build a new list.
  EXPECT_EQ(m.GetTableFieldList(kCustomers, 0), list);  // loaded once
  EXPECT_EQ(m.TableListCount(), 1);
  EXPECT_EQ(&m.GetTableList(0), list);
  // One list is loaded, which makes 0 the only valid index.
  EXPECT_THROW(m.GetTableList(1), Exception);
  // The field is stored as "Name"; the look-up by name ignores case.
  EXPECT_EQ(m.FieldDisplayLabel(kCustomers, u"NAME"), u"Nafn");
  // A number is looked up as an offset, a string as a name. Balance starts at 45, and a name that
  // is not there gives null rather than an exception.
  EXPECT_EQ(m.FieldProperties(kCustomers, 45)->FieldName, u"Balance");
  EXPECT_EQ(m.FieldProperties(kCustomers, u"Missing"), nullptr);
  EXPECT_EQ(m.DataDirectory(), dir.Path());
  std::vector<TTableDescriptionRec> records;
  ASSERT_TRUE(m.TableFieldRecList(kCustomers, records));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(CaptionText(records[1].FieldName), u"Name");
  EXPECT_EQ(CaptionText(records[1].DisplayName), u"Nafn");
  EXPECT_EQ(int{records[1].OffsetOfField}, 4);  // packed members are copied to compare
  EXPECT_EQ(int{records[1].SizeOfField}, 41);
  EXPECT_FALSE(m.TableFieldRecList(kVendors, records));
}

// A pass over a folder's tables keeps TABLEDEF, and FIELDDEF once it has its version key, open
// from one look-up to the next: they still answer what the files hold now, and the files are let
// go when the pass ends. FIELDDEF without the key stays free for whoever adds it.
TEST_F(Dictionary, AHoldKeepsTheDictionaryOpenAnsweringWhatTheFilesHoldUntilItEnds) {
  TTableFieldManager& m = Manager();
  const String tableList = dir.Path() + u"SYSTEM" + PathDelim + u"TABLEDEF.DAT";
  const String fieldList = dir.Path() + u"SYSTEM" + PathDelim + u"FIELDDEF.DAT";
  const OtherSession other;
  // Tries an exclusive open as the other client. The engine refuses it with "file in use" while
  // the manager has the file open. The probe is local to the lambda, so its own open does not last
  // into the next step.
  auto inUse = [&](const String& file) {
    const test::OpenEngineFile exclusive(file, other.id, engine::kOpenExclusive);
    return exclusive.status() == engine::kStatusFileInUse;
  };
  {
    const TTableFieldManager::HeldOpen pass(&m);
    EXPECT_TRUE(m.TableExists(u"ARCUST.DAT"));
    EXPECT_FALSE(m.TableExists(u"APVEND.DAT"));
    // The table is added while TABLEDEF is held, and the look-up that just said no must now say
    // yes: holding the file open must not freeze the answers.
    fixture.AddTable(kVendors, u"APVEND.DAT", u"Lánardrottnar", 0);
    EXPECT_TRUE(m.TableExists(u"APVEND.DAT"));
    EXPECT_TRUE(inUse(tableList));
    ASSERT_NE(m.GetTableFieldList(kCustomers, 0), nullptr);  // adds FIELDDEF's version key
    // FIELDDEF had no version key when this pass first read it, so it is not kept open here. The
    // second pass finds the key in place, and there the same check expects the file to be in use.
    EXPECT_FALSE(inUse(fieldList));
  }
  EXPECT_FALSE(inUse(tableList));
  {
    const TTableFieldManager::HeldOpen pass(&m);
    // This row too is written during a pass, before the vendor list is first asked for.
    fixture.AddField(test::SampleField{kVendors, u"RecordId", 1004, 0, 4});
    EXPECT_EQ(NamesOf(kVendors), (std::vector<String>{u"RecordId"}));
    EXPECT_TRUE(inUse(fieldList));
    EXPECT_TRUE(inUse(tableList));
  }
  EXPECT_FALSE(inUse(tableList));
  EXPECT_FALSE(inUse(fieldList));
  // Without a hold each look-up lets the file go again.
  EXPECT_TRUE(m.TableExists(u"ARCUST.DAT"));
  EXPECT_FALSE(inUse(tableList));
}

// The program may replace its dictionary while a pass holds the old one: the hold then has
// nothing left to let go.
TEST_F(Dictionary, AHoldOutlivesTheManagerItHeld) {
  // Kept in a local pointer and not made through Manager(), so that the test can destroy it in the
  // middle of the pass.
  auto replaced = std::make_unique<TTableFieldManager>(dir.Path(), String(), String());
  {
    const TTableFieldManager::HeldOpen pass(replaced.get());
    EXPECT_TRUE(replaced->TableExists(u"ARCUST.DAT"));
    // The hold ends after its manager is gone, at the closing brace, and must not reach into the
    // destroyed object.
    replaced.reset();
  }
  const OtherSession other;
  const test::OpenEngineFile exclusive(dir.Path() + u"SYSTEM" + PathDelim + u"TABLEDEF.DAT",
                                       other.id, engine::kOpenExclusive);
  // Status 0 means the exclusive open succeeded, so destroying the manager let the file go.
  EXPECT_EQ(exclusive.status(), 0);
}

TEST_F(Dictionary, LoadAllLoadsEveryListedTable) {
  // APVEND is listed without a single field row and still counts as a table, which gives 2
  // together with ARCUST.
  fixture.AddTable(kVendors, u"APVEND.DAT", u"");
  TTableFieldManager& m = Manager();
  m.LoadAll();
  EXPECT_EQ(m.TableListCount(), 2);
  m.Reload();
  // Reload empties the set of lists and loads nothing itself; a list comes back when it is next
  // asked for.
  EXPECT_EQ(m.TableListCount(), 0);
}

TEST_F(Dictionary, AnUnknownTableGivesNothingAndIsAskedForAgain) {
  TTableFieldManager& m = Manager();
  // Neither an id missing from the dictionary nor id 0 may leave an entry behind, or the count
  // below would not be 0.
  EXPECT_EQ(m.GetTableFieldList(kVendors, 0), nullptr);
  EXPECT_EQ(m.GetTableFieldList(0, 0), nullptr);
  EXPECT_EQ(m.TableListCount(), 0);
  // This has to come before the table is added: it is the look-up whose empty answer is still
  // given further down.
  EXPECT_EQ(m.DisplayName(kVendors), u"");
  fixture.AddTable(kVendors, u"APVEND.DAT", u"Lánardrottnar");
  EXPECT_NE(m.GetTableFieldList(kVendors, 0), nullptr);  // lists are asked for again
  EXPECT_EQ(m.DisplayName(kVendors), u"");               // names are kept, also empty ones
  EXPECT_TRUE(m.TableExists(u"apvend.dat"));
  EXPECT_FALSE(m.TableExists(u"GLTRANS.DAT"));
}

// With the program at 505, rows of 500 and 505 both count and 505 wins, giving size 10, while a
// row of 506 is passed over and the older size 8 stands. OldName and NewName share offset 0, so
// only the newer name is left; the unversioned Alias and First share it as well, and both stay.
TEST_F(Dictionary, EachFieldIsTheNewestRowNotNewerThanTheProgram) {
  struct Case {
    const char* what;
    std::vector<test::SampleField> rows;
    std::vector<String> names;
    // Runs parallel to names: the size at each index belongs to the name at the same index.
    std::vector<int32_t> sizes;
  } cases[] = {
      {"a newer row is not seen",
       {{kTransactions, u"Amount", 1011, 0, 8, 0}, {kTransactions, u"Amount", 1011, 0, 10, 506}},
       {u"Amount"},
       {8}},
      {"the newest of the program's rows wins",
       {{kTransactions, u"Amount", 1011, 0, 8, 500}, {kTransactions, u"Amount", 1011, 0, 10, 505}},
       {u"Amount"},
       {10}},
      {"one place keeps its newest name",
       {{kTransactions, u"OldName", 1011, 0, 8, 500}, {kTransactions, u"NewName", 1011, 0, 8, 505}},
       {u"NewName"},
       {8}},
      {"the newest row wins also when it was written first",
       {{kTransactions, u"Amount", 1011, 0, 10, 505}, {kTransactions, u"Amount", 1011, 0, 8, 500}},
       {u"Amount"},
       {10}},
      {"unversioned rows all stay, by offset",
       {{kTransactions, u"Second", 1011, 8, 8},
        {kTransactions, u"Alias", 1011, 0, 8},
        {kTransactions, u"First", 1011, 0, 8}},
       {u"Alias", u"First", u"Second"},
       {8, 8, 8}},
  };
  // A manager that may write reads by FIELDDEF's version key, which it adds; one that only reads
  // leaves the file as it is and puts each name's rows in version order itself.
  for (const bool readOnly : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (readOnly ? ", read-only" : ""));
      // A new folder for each case and mode: a version key added by the writing manager, or rows
      // of an earlier case, would otherwise be met by the next run.
      test::TempDir data;
      test::DictionaryFixture rows(data.Path());
      rows.AddTable(kTransactions, u"GLTRANS.DAT", u"Hreyfingar");
      for (const test::SampleField& f : c.rows) rows.AddField(f);
      // The system database is shared by the process, so it is dropped before a manager is made
      // for another folder.
      FreeSystemDatabase();
      TTableFieldManager m(data.Path(), String(), String());
      // Must be set before the first list is read, because that read is what adds the version key.
      m.SetReadOnly(readOnly);
      const TTableFieldCollection* list = m.GetTableFieldList(kTransactions, 0);
      ASSERT_NE(list, nullptr);
      std::vector<String> names;
      std::vector<int32_t> sizes;
      for (int i = 0; i < list->Count(); ++i) {
        names.push_back(list->Items(i).FieldName);
        sizes.push_back(list->Items(i).SizeOfField);
      }
      EXPECT_EQ(names, c.names);
      EXPECT_EQ(sizes, c.sizes);
    }
  }
}

TEST_F(Dictionary, LinkToDropsTheListsOnlyForANewCompanyOrUser) {
  TTableFieldManager& m = Manager();
  m.LinkTo(u"0001", u"anna");
  m.GetTableFieldList(kCustomers, 0);
  m.LinkTo(u"0001", u"anna");
  EXPECT_EQ(m.TableListCount(), 1);
  // An empty company is stored, as the check of Company() shows, but does not count as a new one,
  // so the loaded list survives. The change to "0002" then drops it.
  m.LinkTo(u"", u"anna");
  EXPECT_EQ(m.TableListCount(), 1);
  EXPECT_EQ(m.Company(), u"");
  m.LinkTo(u"0002", u"anna");
  EXPECT_EQ(m.TableListCount(), 0);
}

TEST_F(Dictionary, FieldSettingsTakeTheMostSpecificRow) {
  fixture.AddSetting({kCustomers, u"Name", u"", u"anna", 0, false, true, false, false, 0x100});
  fixture.AddSetting({kCustomers, u"Balance", u"0001", u"anna", 0, true, false, false, true});
  fixture.AddSetting({kJournalLines, u"Text", u"0001", u"anna", 0, false, false, true});
  fixture.AddSetting({kJournalLines, u"Text", u"", u"anna", 0, false, true});
  TTableFieldManager& m = Manager();
  // Anna's row for Name has no company and still answers for company 0001. The result is the row's
  // 0x100 with 1 added for its flag.
  EXPECT_EQ(m.FieldSetupProperties(kCustomers, 0, u"0001", u"anna", u"Name"), 0x101);
  EXPECT_EQ(m.FieldSetupProperties(kCustomers, 0, u"0001", u"anna", u"Balance"), 4);
  EXPECT_EQ(m.FieldSetupProperties(kJournalLines, 0, u"0001", u"anna", u"Text"), 1);
  // The Balance row belongs to anna, so another user gets 0, the value for no settings.
  EXPECT_EQ(m.FieldSetupProperties(kCustomers, 0, u"0001", u"bjorn", u"Balance"), 0);
  EXPECT_TRUE(m.FieldSetupPropertiesExists(kCustomers, 0, u"0001", u"anna"));
  // The second argument is part of the key: all rows so far were added under 0, so nothing exists
  // under 1 until the calls below.
  EXPECT_FALSE(m.FieldSetupPropertiesExists(kCustomers, 1, u"0001", u"anna"));
  m.CreateFieldSetupProperties(kCustomers, 1, u"0001", u"anna", u"Name", 0x20, false, true);
  // The row exists by now. The result 0x22 holds the 0x20 of the first call and nothing of this
  // call's 0x40.
  m.CreateFieldSetupProperties(kCustomers, 1, u"0001", u"anna", u"Name", 0x40, true, false);
  EXPECT_EQ(m.FieldSetupProperties(kCustomers, 1, u"0001", u"anna", u"Name"), 0x22);
}

TEST_F(Dictionary, WithoutAFieldSetFileSettingsAreEmpty) {
  test::TempDir data;
  // The false leaves out the field settings file. Creating a setting must then pass quietly, and
  // reading must give 0 and "does not exist" instead of an error.
  test::DictionaryFixture bare(data.Path(), false);
  FreeSystemDatabase();
  TTableFieldManager m(data.Path(), String(), String());
  m.CreateFieldSetupProperties(kCustomers, 0, u"0001", u"anna", u"Name", 1, true, true);
  EXPECT_EQ(m.FieldSetupProperties(kCustomers, 0, u"0001", u"anna", u"Name"), 0);
  EXPECT_FALSE(m.FieldSetupPropertiesExists(kCustomers, 0, u"0001", u"anna"));
}

TEST_F(Dictionary, AppendPlacesAFieldAfterTheLastOfItsKind) {
  TTableFieldManager& m = Manager();
  // The last argument picks the kind of field. Email goes behind the last stored field, Balance,
  // at 45 + 8 = 53; the calculated fields at 100001 and up play no part in that.
  m.AppendFieldToTable(kCustomers, u"Email", u"Netfang", 1018, 61, 0, 0, false);
  m.AppendFieldToTable(kCustomers, u"Name", u"x", 1018, 99, 0, 0, false);  // exists: nothing
  m.AppendFieldToTable(kCustomers, u"CalcMore", u"", 1011, 8, 0, 0, true);
  m.AppendFieldToTable(kVendors, u"Email", u"", 1018, 61, 0, 0, false);  // no fields: nothing
  EXPECT_EQ(m.FieldProperties(kCustomers, u"Email")->OffsetOfField, 53);
  EXPECT_EQ(m.FieldProperties(kCustomers, u"Name")->SizeOfField, 41);
  // Calculated offsets only number the fields and take no room, so the next is 100001 + 1,
  // whatever the size of 8.
  EXPECT_EQ(m.FieldProperties(kCustomers, u"CalcMore")->OffsetOfField, 100002);
  // The table is listed only now, to show that the earlier append for it wrote no field row: the
  // list exists and is empty.
  fixture.AddTable(kVendors, u"APVEND.DAT", u"");
  EXPECT_EQ(m.GetTableFieldList(kVendors, 0)->Count(), 0);
}

TEST_F(Dictionary, TheFirstCalculatedFieldGetsItsOwnOffset) {
  fixture.AddTable(kVendors, u"APVEND.DAT", u"");
  fixture.AddField({kVendors, u"RecordId", 1004, 0, 4});
  TTableFieldManager& m = Manager();
  // There is no calculated field to follow here, and the offset must be 100001, not 4, the end of
  // RecordId.
  m.AppendFieldToTable(kVendors, u"Calc", u"", 1011, 8, 0, 0, true);
  EXPECT_EQ(m.FieldProperties(kVendors, u"Calc")->OffsetOfField, 100001);
}

TEST_F(Dictionary, InsertAndRenameKeepOneRowPerFieldAndVersion) {
  TTableFieldManager& m = Manager();
  // The insert names its offset itself, unlike an append. 53 is the first free byte after Balance,
  // which puts Email ahead of CalcTotal in the list below.
  m.InsertFieldToTable(kCustomers, 53, u"Email", u"Netfang", 1018, 61, 0, 0);
  m.InsertFieldToTable(kCustomers, 53, u"Email", u"Netfang", 1018, 61, 0, 0);  // stays one row
  m.InsertFieldToTable(kCustomers, 4, u"Name", u"Nafn", 1018, 41, 0, 0);       // an equal older row
  EXPECT_EQ(NamesOf(kCustomers),
            (std::vector<String>{u"RecordId", u"Name", u"Balance", u"Email", u"CalcTotal"}));
  // The list was already loaded under the old name, so the rename must show in the next look-up as
  // well as in the file. The field keeps its place at 53.
  m.ChangeFieldNameIntable(kCustomers, u"Email", u"EmailAddress");
  EXPECT_EQ(m.FieldProperties(kCustomers, u"EmailAddress")->OffsetOfField, 53);
}

// Rows of the program's own version that put the field elsewhere are removed, so that the one at
// the asked place is the definition the list gives.
TEST_F(Dictionary, InsertRemovesTheRowsOfItsVersionThatPlaceTheFieldElsewhere) {
  // Three rows of version 505 compete for one name: this one is right, the second has another
  // offset, and the third has the right offset but size 40. The checks on 53 and 61 need both
  // wrong rows out of the way.
  fixture.AddField({kCustomers, u"Email", 1018, 53, 61, kProgram, u"Netfang"});
  fixture.AddField({kCustomers, u"Email", 1018, 60, 61, kProgram, u"Netfang"});
  fixture.AddField({kCustomers, u"Email", 1018, 53, 40, kProgram, u"Netfang"});
  TTableFieldManager& m = Manager();
  m.InsertFieldToTable(kCustomers, 53, u"Email", u"Netfang", 1018, 61, 0, 0);
  EXPECT_EQ(m.FieldProperties(kCustomers, u"Email")->OffsetOfField, 53);
  EXPECT_EQ(m.FieldProperties(kCustomers, u"Email")->SizeOfField, 61);
}

TEST_F(Dictionary, ANamedDictionaryIsReadFromItsOwnFiles) {
  test::TempDir data;
  // The dictionary in this folder is made under the name "anna" and the manager below is given the
  // same name; the two must agree for the vendor table to be found.
  test::DictionaryFixture named(data.Path(), true, u"anna");
  named.AddTable(kVendors, u"APVEND.DAT", u"Lánardrottnar");
  named.AddField({kVendors, u"VendorId", 1018, 0, 11});
  FreeSystemDatabase();
  TTableFieldManager m(data.Path(), u"anna", String());
  EXPECT_EQ(m.DisplayName(kVendors), u"Lánardrottnar");
  EXPECT_EQ(m.GetTableFieldList(kVendors, 0)->Items(0).FieldName, u"VendorId");
}

TEST_F(Dictionary, TheCacheServesALaterManagerWithoutTheTables) {
  test::TempDir cache;
  // Loading the list is what writes the cache file; the result itself is not needed.
  Manager(String(), cache.Path()).GetTableFieldList(kCustomers, 0);
  // Called without an object: the cache folder is state shared by all managers, which is why
  // TearDown resets it.
  const String file = TTableFieldManager::TableDefCacheFileName(kCustomers);
  EXPECT_EQ(file, cache.File(u"Tabledefinitions/505.7/ARCUST.DEF"));
  EXPECT_EQ(FileSizeOf(file), 4 * static_cast<int64_t>(kFieldDefRecordSize));
  // The new row goes to the dictionary only. A count that is still 4 shows that the second manager
  // read the cache and not the tables.
  fixture.AddField({kCustomers, u"Later", 1018, 53, 10});
  EXPECT_EQ(Manager(String(), cache.Path()).GetTableFieldList(kCustomers, 0)->Count(), 4);
  // A remainder that does not fill a record is ignored.
  test::WriteBytes(file, test::ReadBytes(file).substr(0, kFieldDefRecordSize + 1));
  TTableFieldCollection list(kCustomers, u"ARCUST.DAT", u"", 0);
  TTableFieldManager::ReadTableDefCache(kCustomers, list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0).FieldName, u"RecordId");
}

TEST_F(Dictionary, TheLoaderTakesARecordsLayoutFromTheDictionary) {
  TTableFieldManager& m = Manager();
  // No ".TAB" file exists: the dictionary answers for the table.
  TTableTabFiler filer(dir.File(u"ARCUST.TAB"), false, 0, &m);
  EXPECT_EQ(filer.TableDisplayName(), u"Viðskiptamenn");
  // Of the four fields in the dictionary, CalcTotal at 100001 is left out.
  ASSERT_EQ(filer.FieldCount(), 3);  // the calculated field is not part of the record
  EXPECT_EQ(filer.Items(1).DisplayLabel, u"Nafn");
  EXPECT_TRUE(filer.Items(1).Visible);
  EXPECT_EQ(filer.Items(0).DisplayLabel, u"");  // an empty label differs from the name
  // An empty file name gives an empty layout and no exception, whereas a named table that is found
  // nowhere throws.
  TTableTabFiler none(String(), false, 0, &m);
  EXPECT_EQ(none.FieldCount(), 0);
  // Caught by hand because the error number matters too; FAIL covers the case where nothing is
  // thrown.
  try {
    TTableTabFiler missing(dir.File(u"APVEND.TAB"), false, 0, &m);
    FAIL();
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), kErrTableDef);  // not in the dictionary: the file is looked for
  }
}

TEST_F(Dictionary, ATableOfOnlyCalculatedFieldsGivesAnEmptyLayout) {
  fixture.AddTable(kVendors, u"APVEND.DAT", u"Lánardrottnar");
  // A listed table with nothing but a calculated field is still a known one: the loader must give
  // its name and no fields, not the error for a missing definition.
  fixture.AddField({kVendors, u"Calc", 1011, 100001, 8});
  TTableFieldManager& m = Manager();
  TTableTabFiler filer(dir.File(u"APVEND.TAB"), false, 0, &m);
  EXPECT_EQ(filer.FieldCount(), 0);
  EXPECT_EQ(filer.TableDisplayName(), u"Lánardrottnar");
}

TEST_F(Dictionary, DefinitionMessagesPointAtTheDictionaryWhileThereIsOne) {
  EXPECT_EQ(TableDefHint(), u"");
  // The global manager owns this object, so the fixture's own is not used; TearDown clears it
  // again.
  SetGlobalTableFieldManager(std::make_unique<TTableFieldManager>(dir.Path(), String(), String()));
  EXPECT_EQ(TableDefHint(), u"\nCheck TableDef.dat and FieldDef.dat on SYSTEM");
}

}  // namespace
}  // namespace brennic

namespace brennic {
namespace {

// Runs without the Dictionary fixture, so it must clean up the global state itself, which the
// shutdown at the end does.
TEST(GlobalDictionary, FollowsTheDataDirectoryAndTheUsersOwnFiles) {
  const String user = GetWindowsUserName();
  // With an empty name the checks before and after the files are made would expect the same value
  // and prove nothing.
  ASSERT_FALSE(user.empty());
  test::TempDir data;
  EXPECT_EQ(UserTableDefExtension(data.Path()), u"");
  test::DictionaryFixture named(data.Path(), true, user);  // "TableDef_<user>.Dat"
  named.AddTable(kVendors, u"APVEND.DAT", u"Lánardrottnar");
  EXPECT_EQ(UserTableDefExtension(data.Path()), user);
  // Linked first without the trailing delimiter and later with it. Both spellings must count as
  // one directory, or the second call would replace the manager.
  LinkGlobalTableFieldManager(ExcludeTrailingPathDelimiter(data.Path()));
  TTableFieldManager* global = GlobalTableFieldManager();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->DisplayName(kVendors), u"Lánardrottnar");
  LinkGlobalTableFieldManager(data.Path());
  EXPECT_EQ(GlobalTableFieldManager(), global);  // the same directory keeps it
  // Destroys the manager that the local pointer refers to, so from here on only the accessors may
  // be asked.
  ShutdownDatabaseLayer();
  EXPECT_EQ(GlobalTableFieldManager(), nullptr);
  EXPECT_EQ(SystemDatabase(), nullptr);
}

}  // namespace
}  // namespace brennic
