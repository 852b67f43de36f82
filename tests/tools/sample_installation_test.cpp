// The sample installation as the program will meet it: the paths manager, the dictionary, the
// ".TAB" files and the record definitions all agree with what the generator wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "db/database.h"
#include "db/table_field_manager.h"
#include "db/table_tab_filer.h"
#include "foundation/installation_secrets.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "support/file_bytes.h"
#include "support/sample/test_installation.h"

namespace brennic::sample {
namespace {

// Reads the shared installation only.
class SampleInstallation : public ::testing::Test {
 protected:
  // The manager, the system database and the table definition cache are global to the process, so
  // they are dropped after each test; otherwise the next one could find what an earlier test
  // loaded.
  void TearDown() override {
    SetGlobalTableFieldManager(nullptr);
    FreeSystemDatabase();
    ResetTableDefCache();
  }
  static String Root() { return test::SharedSampleInstallation().Root(); }
};

TEST_F(SampleInstallation, ThePathsManagerLoadsTheIniFileWithoutWritingItBack) {
  const String ini = Root() + u"vq.ini";
  // The bytes are taken before the load and compared after it, so a rewrite that changes only
  // spacing or the order of entries fails too.
  const std::string before = test::ReadBytes(ini);
  TThePathsManager paths(ini);
  paths.IniFileName = ini;
  ASSERT_NO_THROW(paths.Load(true));
  EXPECT_EQ(test::ReadBytes(ini), before);
  EXPECT_EQ(paths.DataPath, Root() + u"Data/");
  EXPECT_EQ(paths.DataSystemPath, Root() + u"Data/SYSTEM/");
  EXPECT_EQ(paths.DataEmptyDBPath, Root() + u"EmptyDB/");
  EXPECT_EQ(paths.TablePath, Root() + u"Viewini/");
  EXPECT_EQ(paths.MenuPath, Root() + u"Menu/");
  EXPECT_TRUE(DirectoryExists(paths.MenuPath));
  // The standard menu's file whole (2095 records) and one of a single project journal; the
  // menus table's third row names a file that is not there.
  EXPECT_EQ(FileSizeOf(paths.MenuPath + u"vqMain.Mnu"), 2095 * 256);
  EXPECT_TRUE(FileExists(paths.MenuPath + u"vqMenu-PjJournal.Mnu"));
  EXPECT_FALSE(FileExists(paths.MenuPath + u"vqOld.Mnu"));
}

TEST_F(SampleInstallation, TheSettingsFileIsTheOwnersAlone) {
  const String settings = Root() + u"settings";
  struct stat info {};
  ASSERT_EQ(stat(ToUtf8(settings).c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type. 0600 is read and write for the
  // owner and nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NO_THROW(CheckSecretsFileAccess(settings));
  for (const char16_t* name : {kStringCipherKeySetting, kStringCipherIVSetting,
                               kAdminDefaultPasswordSetting, u"OwnerNameSalt",
                               kProbeOwnerNameSetting}) {
    EXPECT_FALSE(ReadSecretSetting(settings, name).empty()) << ToUtf8(name);
  }
  // The loop above only asks that each value is there; the cipher's key and initialisation vector
  // must also have exactly these lengths.
  EXPECT_EQ(ReadSecretSetting(settings, kStringCipherKeySetting).size(), 32u);
  EXPECT_EQ(ReadSecretSetting(settings, kStringCipherIVSetting).size(), 16u);
}

TEST_F(SampleInstallation, EveryTableFollowsItsRecordDefinitionContiguously) {
  for (const SampleTableDef& table : SampleTables()) {
    SCOPED_TRACE(ToUtf8(table.tableName));
    // The name "-" marks a table without a shared record definition. There is nothing to look up
    // for it, so only its own fields are checked and the loop moves on.
    if (table.definitionClass == u"-") {
      // A class that holds its fields itself: contiguous fields and no filler.
      int32_t offset = 0;
      // Each field must start where the one before it ended: sizes 4, 4 and 1 give offsets 0, 4
      // and 8 and a record length of 9. A gap or an overlap shows at the first field after it.
      for (const SampleFieldDef& field : table.fields) {
        EXPECT_EQ(field.offset, offset) << ToUtf8(field.name);
        offset += field.size;
      }
      EXPECT_EQ(table.RecordLength(), offset);
      continue;
    }
    const RecordDefinition* definition = FindRecordDefinition(table.definitionClass);
    ASSERT_NE(definition, nullptr);
    std::vector<String> expected;
    for (std::u16string_view name : definition->fields) {
      // The memo is not among the table's fixed fields. Its presence in the definition is checked
      // below through variableLength instead.
      if (name != u"TheMemo") expected.emplace_back(name);
    }
    std::vector<String> names;
    int32_t offset = 0;
    for (const SampleFieldDef& field : table.fields) {
      names.push_back(field.name);
      EXPECT_EQ(field.offset, offset) << ToUtf8(field.name);
      offset += field.size;
    }
    // Comparing the vectors whole checks the order of the fields as well as their names.
    EXPECT_EQ(names, expected);
    // Unlike the tables marked "-", these may end in filler, which belongs to the record length
    // but to no field.
    EXPECT_EQ(table.RecordLength(), offset + FillerSize(*definition));
    EXPECT_EQ(table.variableLength, FieldIndexOf(*definition, u"TheMemo") >= 0);
  }
  // A fixed number beside the derived ones: if the table and its definition changed together they
  // would still agree with each other, but not with this.
  EXPECT_EQ(FindSampleTable(u"GECOMP")->RecordLength(), 781);
}

// What a table finds of its layout, by the dictionary and by its ".TAB" file, is the layout the
// definition data gives.
void ExpectLayout(const TTableTabFiler& filer, const SampleTableDef& table) {
  // A failed ASSERT_ leaves only this helper, which keeps the loop from indexing past the shorter
  // list; the calling test goes on with its next table.
  ASSERT_EQ(filer.FieldCount(), static_cast<int>(table.fields.size()));
  for (int i = 0; i < filer.FieldCount(); ++i) {
    const SampleFieldDef& field = table.fields[i];
    EXPECT_EQ(filer.Items(i).FieldName, field.name);
    EXPECT_EQ(filer.Items(i).RecOffset, field.offset) << ToUtf8(field.name);
    EXPECT_EQ(filer.Items(i).FieldSize, field.size) << ToUtf8(field.name);
    EXPECT_EQ(filer.Items(i).PERType, field.typeCode) << ToUtf8(field.name);
  }
}

TEST_F(SampleInstallation, TheDictionaryAndTheTabFilesGiveEveryTablesLayout) {
  TTableFieldManager dictionary(Root() + u"Data/", String(), String());
  for (const SampleTableDef& table : SampleTables()) {
    SCOPED_TRACE(ToUtf8(table.tableName));
    EXPECT_TRUE(dictionary.TableExists(LowerCase(table.tableName) + u".dat"));
    // The same class reads the layout by two routes. Given the dictionary it looks the table up by
    // its ".DAT" name; given no dictionary it is handed the full path of the ".TAB" file. Both
    // must end in the same fields, offsets, sizes and type codes.
    ExpectLayout(TTableTabFiler(table.tableName + u".DAT", true, 0, &dictionary), table);
    ExpectLayout(
        TTableTabFiler(Root() + u"Viewini/DEFAULT/" + table.tableName + u".TAB", true, 0, nullptr),
        table);
  }
}

TEST_F(SampleInstallation, TheCompaniesHaveTheirOwnShapes) {
  const String companies = Root() + u"Data/Company/";
  struct Case {
    const char16_t* file;
    bool exists;
  } cases[] = {
      {u"ALFA/GECOMP.DAT", true},      {u"ALFA/ORPJHEAD.DAT", false}, {u"BETA/gecomp.dat", true},
      {u"BETA/gectrln.dat", true},     {u"GAMMA/GECOMP.DAT", false},  {u"GAMMA/GECTRLN.DAT", true},
      {u"DELTAEPSI/GECOMP.DAT", true}, {u"FORN/SOPHPRS.DAT", true},   {u"FORN/ARCONTCT.DAT", true},
  };
  // The absent files matter as much as the present ones: ALFA has no ORPJHEAD, and GAMMA has
  // control numbers but no company file.
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(companies + c.file), c.exists) << ToUtf8(c.file);
  }
  // One or more files from each kind of folder: company and system templates, the update
  // templates, the system data and the common data.
  for (const char16_t* file :
       {u"EmptyDB/Company/Default/ORPJHEAD.DAT", u"EmptyDB/System/USERS.DAT",
        u"EmptyDB/Company/IS/Update/IDRLINKS.DAT", u"Data/SYSTEM/TABLEDEF.DAT",
        u"Data/SYSTEM/USERS.DAT", u"Data/COMMON/IS/COUNTRY.DAT", u"Data/SYSTEM/ACTTEMPL.DAT"}) {
    EXPECT_TRUE(FileExists(Root() + file)) << ToUtf8(file);
  }
}

}  // namespace
}  // namespace brennic::sample
