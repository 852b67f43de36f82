// The dictionary's own table classes and the company change log: the layouts they declare, read
// against files the dictionary writes, and their hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "db/dictionary_layouts.h"
#include "db/dictionary_table_classes.h"
#include "db/field/field.h"
#include "db/table_change_log.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::ErrorOf;

// name -> (offset, size) of the fields a table declared.
std::map<String, std::pair<int32_t, int32_t>> DeclaredOffsets(const TvqTable& table) {
  std::map<String, std::pair<int32_t, int32_t>> out;
  for (int i = 0; i < table.vqFieldCount(); ++i) {
    const TvqField& f = *table.vqFields(i);
    out[f.FieldName()] = {f.RecOffset(), f.GetDataSize()};
  }
  return out;
}

class DictionaryTableClasses : public test::TableTest {
 protected:
  DictionaryTableClasses() : dictionary(Dir()) {}
  test::DictionaryFixture dictionary;
};

TEST_F(DictionaryTableClasses, TheDeclaredLayoutsAreTheFilesTheDictionaryReads) {
  struct Case {
    std::unique_ptr<TDeclaredLayoutTable> table;
    const char16_t* file;
    const char16_t* displayName;
    uint32_t recordLength;
    // Offsets the dictionary reads by, and the last field with its offset and size.
    std::vector<std::pair<const char16_t*, int32_t>> offsets;
  };
  Case cases[3] = {
      {std::make_unique<TTableTableDef>(), u"TABLEDEF.DAT", u"Töflur vq", tabledef::kRecordLength,
       {{u"TableId", tabledef::kTableId}, {u"TableName", tabledef::kTableName},
        {u"DisplayName", tabledef::kDisplayName}, {u"TranslateId", tabledef::kTranslateId},
        {u"TableClass", 233}}},
      {std::make_unique<TTableFieldDef>(), u"FIELDDEF.DAT", u"Svæði í töflu",
       fielddef::kRecordLength,
       {{u"FieldName", fielddef::kFieldName}, {u"TypeOfField", fielddef::kTypeOfField},
        {u"IsArrayElement", fielddef::kIsArrayElement}, {u"DisplayWidth", fielddef::kDisplayWidth},
        {u"vqVersion", fielddef::kVqVersion}}},
      {std::make_unique<TTableFieldSet>(), u"FIELDSET.DAT", u"Stillingar á svæðum",
       fieldset::kRecordLength,
       {{u"Company", fieldset::kCompany}, {u"User", fieldset::kUser},
        {u"RangeValue", fieldset::kRangeValue}, {u"InputMaxLength", fieldset::kInputMaxLength},
        {u"Mandatory", fieldset::kMandatory}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.file));
    TDeclaredLayoutTable& table = *c.table;
    table.SetDatabase(&db);
    table.Open();
    EXPECT_EQ(table.Filename(), Dir() + u"SYSTEM/" + c.file);
    EXPECT_EQ(table.DisplayName(), c.displayName);
    EXPECT_TRUE(table.BoolProp(tbpDoNotCalcFields));
    int32_t declared = 0;
    for (const DeclaredField& f : table.DeclaredFields()) declared += f.size;
    EXPECT_EQ(declared + table.DeclaredFillerSize(), static_cast<int32_t>(c.recordLength));
    EXPECT_EQ(table.RecFixedSize(), c.recordLength);
    const auto fields = DeclaredOffsets(table);
    EXPECT_EQ(fields.at(u"RecordModified"), std::make_pair(94, 8));
    EXPECT_EQ(fields.at(u"TableId"), std::make_pair(102, 4));
    for (const auto& [name, offset] : c.offsets) EXPECT_EQ(fields.at(name).first, offset) << ToUtf8(name);
    // The bound object names every field and needs the whole record.
    ASSERT_NE(table.Obj(), nullptr);
    for (int i = 0; i < table.vqFieldCount(); ++i) {
      EXPECT_EQ(table.Obj()->Member(table.vqFields(i)->FieldName()), table.vqFields(i));
    }
    EXPECT_EQ(table.ObjRecSize(), static_cast<int32_t>(c.recordLength));
    EXPECT_EQ(table.vqFieldList().FillerSize(), table.DeclaredFillerSize());
  }
}

TEST_F(DictionaryTableClasses, AFileWithRecordsShorterThanTheLayoutDoesNotOpen) {
  test::FileSpecBuilder spec;
  spec.recordLength = tabledef::kRecordLength - 1;
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  ASSERT_TRUE(DeleteFileAt(Dir() + u"SYSTEM/TABLEDEF.DAT"));
  test::CreateTableFiles(Dir() + u"SYSTEM/", u"TABLEDEF.DAT", {}, spec);
  TTableTableDef table;
  table.SetDatabase(&db);
  const auto [number, message] = ErrorOf([&] { table.Open(); });
  EXPECT_EQ(number, -103);
  EXPECT_NE(message.find(u"Size mismatch: Obj-size 323 Table-size 322"), String::npos)
      << ToUtf8(message);
}

TEST_F(DictionaryTableClasses, FieldDefinitionsReadTheDictionaryRowsAndNameTheirFileWhenCalculating) {
  dictionary.AddField({12128, u"TableName", 1018, 106, 41, 3, u"Nafn"});
  TTableFieldDef fields;
  fields.SetDatabase(&db);
  fields.Open();
  fields.First();
  EXPECT_EQ(fields.vqFieldByName(u"FieldName")->GetAsString(), u"TableName");
  EXPECT_EQ(fields.vqFieldByName(u"SizeOfField")->GetAsInteger(), 41);
  EXPECT_EQ(fields.vqFieldByName(u"vqVersion")->GetAsInteger(), 3);
  EXPECT_EQ(fields.vqFieldByName(u"TableId")->FieldOptions, foTableIdToName);
  EXPECT_EQ(fields.vqFieldByName(u"TypeOfField")->FieldOptions, foPerFieldType);
  TvqField* fileName = fields.vqFieldByName(u"TableFilename", true);
  EXPECT_EQ(fileName->GetAsString(), u"");  // calculated fields are off
  fields.SetBoolProp(tbpDoNotCalcFields, false);
  fields.Refresh();
  fields.First();
  EXPECT_EQ(fileName->GetAsString(), u"TABLEDEF.DAT");
}

TEST_F(DictionaryTableClasses, ANewFieldSettingBelongsToTheDatabaseCompanyAndUser) {
  db.SetCompany(u"0001");
  db.UserId = u"anna";
  TTableFieldSet settings;
  settings.SetDatabase(&db);
  settings.Open();
  settings.Insert();
  EXPECT_EQ(settings.vqFieldByName(u"Company")->GetAsString(), u"0001");
  EXPECT_EQ(settings.vqFieldByName(u"User")->GetAsString(), u"anna");
  EXPECT_EQ(settings.vqFieldByName(u"Company")->Viewid, 12036);
  EXPECT_EQ(settings.vqFieldByName(u"User")->Viewid, 12035);
  settings.Cancel();
}

TEST_F(DictionaryTableClasses, AFieldSettingMustNameItsField) {
  TTableFieldSet settings;
  settings.SetDatabase(&db);
  settings.Open();
  settings.Insert();
  const auto [number, message] = ErrorOf([&] { settings.ValidatePost(); });
  EXPECT_EQ(number, kErrFieldValueInvalid);
  EXPECT_NE(message.find(u"Fylla þarf út Fieldname"), String::npos) << ToUtf8(message);
  settings.Insert();
  settings.vqFieldByName(u"FieldName")->SetAsString(u"Code");
  settings.ValidatePost();
  EXPECT_EQ(settings.GetRealRecordCount(), 1);
}

class TableChangeLog : public test::TableTest {
 protected:
  TableChangeLog() {
    db.SetEmptyDirectory(Dir() + u"EmptyDB");
    db.SetCompany(u"0001");
    EXPECT_TRUE(ForceDirectories(Dir() + u"COMPANY/0001"));
  }
  // The template of the empty database, with n records.
  void CreateTemplate(int records) {
    const String folder = Dir() + u"EmptyDB/Company/Default/";
    ASSERT_TRUE(ForceDirectories(folder));
    test::FileSpecBuilder spec;
    spec.recordLength = 60;
    spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeAutoIncrement}}};
    test::CreateTableFiles(folder, u"TABCHLOG.DAT", {}, spec);
    std::vector<test::RecordBytes> rows;
    for (int i = 1; i <= records; ++i) rows.push_back(test::RecordBytes(60, static_cast<uint8_t>(i)));
    test::InsertRecords(folder + u"TABCHLOG.DAT", rows);
  }
};

TEST_F(TableChangeLog, ACompanyWithoutTheLogGetsTheTemplateAndAnExistingLogIsKept) {
  EXPECT_EQ(ErrorOf([&] {
              TTableTableChangeLog log;
              log.SetDatabase(&db);
              log.Open();
            }).first,
            engine::kStatusFileNotFound);  // no template either
  CreateTemplate(1);
  {
    TTableTableChangeLog log;
    log.SetDatabase(&db);
    log.Open();
    EXPECT_EQ(log.Filename(), Dir() + u"COMPANY/0001/TABCHLOG.DAT");
    EXPECT_EQ(log.DisplayName(), u"Töflubreytingar");
    EXPECT_EQ(log.GetRealRecordCount(), 1);
    EXPECT_FALSE(log.BoolProp(tbpDoNotCalcFields));
    EXPECT_EQ(DeclaredOffsets(log).at(u"Action"), std::make_pair(50, 4));
  }
  ASSERT_TRUE(DeleteFileAt(Dir() + u"EmptyDB/Company/Default/TABCHLOG.DAT"));
  CreateTemplate(3);
  TTableTableChangeLog log;
  log.SetDatabase(&db);
  log.Open();
  EXPECT_EQ(log.GetRealRecordCount(), 1);  // not copied over
}

// What InsertLog hands to the post: TableId, Id, Seq, UseSeq, Action.
struct LoggedRow {
  int32_t tableId = 0, id = 0;
  double seq = 0;
  bool useSeq = false;
  int32_t action = 0;
  bool operator==(const LoggedRow&) const = default;
};

TEST_F(TableChangeLog, ARecordIsLoggedByItsRecordIdALineByHeadIdAndSequenceAndNoTableIdNotAtAll) {
  CreateTemplate(0);
  CreateSample(2);
  test::FileSpecBuilder spec;
  spec.recordLength = 20;
  spec.keys = {{test::SegmentSpec{1, 4, engine::kKeyDuplicates, engine::kTypeInteger}}};
  test::CreateTableFiles(Dir(), u"LINE.DAT",
                         {test::TabRecord(u"HeadId", 1000, 0, 4),
                          test::TabRecord(u"SequenceNumber", 1011, 4, 8)},
                         spec);
  test::RecordBytes line(20, 0);
  const int32_t headId = 7;
  const double sequence = 1003.5;
  std::memcpy(&line[0], &headId, 4);
  std::memcpy(&line[4], &sequence, 8);
  test::InsertRecords(Dir() + u"LINE.DAT", {line});

  db.UserId = u"logger";
  TTableTableChangeLog log;
  log.SetDatabase(&db);
  log.Open();
  std::vector<LoggedRow> posted;
  log.BeforePost = [&](DataSetCore&) {
    posted.push_back({log.vqFieldByName(u"TableId")->GetAsInteger(),
                      log.vqFieldByName(u"Id")->GetAsInteger(),
                      log.vqFieldByName(u"Seq")->GetAsFloat(),
                      log.vqFieldByName(u"UseSeq")->GetAsBoolean(),
                      log.vqFieldByName(u"Action")->GetAsInteger()});
  };
  auto logOf = [&](TvqTable& table, int32_t action) { log.InsertLog(table, action); };
  auto sample = NewTable();
  sample->Open();
  ASSERT_EQ(sample->TableID(), 0);
  logOf(*sample, 1);
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(log.State(), dsBrowse);

  sample = NewTable();
  sample->SetTableID(4321);
  sample->Open();
  sample->Last();
  logOf(*sample, 2);
  auto lines = NewTable(u"LINE.DAT");
  lines->SetTableID(4322);
  lines->Open();
  lines->First();
  ASSERT_EQ(lines->RecordId(), nullptr);
  logOf(*lines, 3);
  const std::vector<LoggedRow> expected = {{4321, 2, 0, false, 2}, {4322, 7, 1003.5, true, 3}};
  EXPECT_EQ(posted, expected);
  // The rows as the file holds them, stamped by the posting rules.
  TTableTableChangeLog reader;
  reader.SetDatabase(&db);
  reader.Open();
  std::vector<LoggedRow> stored;
  for (reader.First(); !reader.Eof(); reader.Next()) {
    stored.push_back({reader.vqFieldByName(u"TableId")->GetAsInteger(),
                      reader.vqFieldByName(u"Id")->GetAsInteger(),
                      reader.vqFieldByName(u"Seq")->GetAsFloat(),
                      reader.vqFieldByName(u"UseSeq")->GetAsBoolean(),
                      reader.vqFieldByName(u"Action")->GetAsInteger()});
    EXPECT_GT(reader.vqFieldByName(u"RecordId")->GetAsInteger(), 0);
    EXPECT_EQ(reader.vqFieldByName(u"RecordModifier")->GetAsString(), db.UserId);
    EXPECT_NE(reader.vqFieldByName(u"RecordModified")->GetAsFloat(), 0);
  }
  EXPECT_EQ(stored, expected);
}

}  // namespace
}  // namespace brennic
