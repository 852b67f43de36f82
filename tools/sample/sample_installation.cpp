#include "tools/sample/sample_installation.h"

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "support/dictionary_fixture.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/sample_rows.h"

namespace brennic::sample {
namespace {

String Folder(const String& parent, const String& relative) {
  String path = IncludeTrailingPathDelimiter(parent) + relative;
  for (char16_t& c : path) {
    if (c == u'\\') c = PathDelim;
  }
  path = IncludeTrailingPathDelimiter(path);
  if (!ForceDirectories(path)) throw Exception(u"cannot make the folder " + path);
  return path;
}

void WriteTable(const String& folder, const SampleTableDef& table, RecordImages rows,
                const FileShape& shape = {}, bool lowerCase = false) {
  const String path = TableFile(folder, table, lowerCase);
  CreateTableFile(path, table, shape);
  const auto length = static_cast<size_t>(table.RecordLength() + shape.extraRecordBytes);
  for (auto& row : rows) row.resize(length, 0);
  InsertRecords(path, rows);
}

const SampleTableDef& Table(const String& name) {
  const SampleTableDef* table = FindSampleTable(name);
  if (table == nullptr) throw Exception(u"no sample table " + name);
  return *table;
}

// How ALFA's files differ from their templates, so that the synchronisation has each of its
// cases. Only tables that no repair opens.
FileShape AlfaShape(const SampleTableDef& table) {
  FileShape shape;
  const String& name = table.tableName;
  if (name == u"ARVCARD") {
    shape.extraRecordBytes = -8;  // the template's record is longer
  } else if (name == u"GLRS2045") {
    shape.indexes = table.indexes;  // index 2 changed, text index 1 kept
    shape.indexes[2].fields = {u"SSNumber"};
  } else if (name == u"PRKAUPTR") {
    shape.indexes = table.indexes;  // index 1 changed: only the integer index 0 equal
    shape.indexes[1].fields = {u"Description"};
  } else if (name == u"GECERT") {
    shape.indexes = table.indexes;  // two surplus indexes
    shape.indexes.push_back({2, {u"UniqueID"}, IndexKind::kDuplicates});
    shape.indexes.push_back({3, {u"Psw"}, IndexKind::kDuplicates});
  } else if (name == u"GECTRLU") {
    shape.fileVersion = 0x70;  // an older format
  }
  return shape;
}

struct CompanyPlan {
  const char16_t* id;
  int32_t subVersion;
  bool lowerCase;
  bool withCompanyFile;
  bool alfa;
};

void WriteCompany(const String& dataFolder, const CompanyPlan& plan, int records) {
  const String folder = Folder(dataFolder, u"Company/" + String(plan.id));
  CompanyRows rows{plan.id, 30, plan.subVersion, plan.alfa, plan.alfa ? records : 0};
  for (const SampleTableDef& table : SampleTables()) {
    if (table.area != TableArea::kCompany) continue;
    if (table.tableName == u"GECOMP" && !plan.withCompanyFile) continue;
    // ALFA lacks one file that its template has: the synchronisation copies it.
    if (plan.alfa && table.tableName == u"ORPJHEAD") continue;
    WriteTable(folder, table, CompanyTableRows(table.tableName, rows),
               plan.alfa ? AlfaShape(table) : FileShape{}, plan.lowerCase);
  }
}

void WriteInstallationTables(const String& dataFolder) {
  const String system = Folder(dataFolder, u"SYSTEM");
  const String common = Folder(dataFolder, u"COMMON/IS");
  for (const SampleTableDef& table : SampleTables()) {
    if (table.area == TableArea::kCompany) continue;
    WriteTable(table.area == TableArea::kSystem ? system : common, table,
               InstallationTableRows(table.tableName));
  }
}

}  // namespace

String TableFile(const String& folder, const SampleTableDef& table, bool lowerCase) {
  const String name = table.tableName + u".DAT";
  return IncludeTrailingPathDelimiter(folder) + (lowerCase ? LowerCase(name) : name);
}

void WriteDictionary(const String& dataFolder) {
  test::DictionaryFixture dictionary(dataFolder);
  std::vector<test::SampleField> rows;
  for (const SampleTableDef& table : SampleTables()) {
    dictionary.AddTable(table.tableId, table.tableName + u".DAT", table.tableName);
    for (const SampleFieldDef& field : table.fields) {
      test::SampleField& row = rows.emplace_back();
      row.tableId = table.tableId;
      row.fieldName = field.name;
      row.displayName = field.name;
      row.typeOfField = field.typeCode;
      row.offsetOfField = field.offset;
      row.sizeOfField = field.size;
    }
  }
  dictionary.AddFields(rows);
}

void WriteTemplates(const String& folder) {
  const String companyTemplates = Folder(folder, u"EmptyDB/Company/Default");
  const String update = Folder(folder, u"EmptyDB/Company/IS/Update");
  for (const SampleTableDef& table : SampleTables()) {
    if (table.area == TableArea::kCompany) WriteTable(companyTemplates, table, {});
  }
  WriteTable(Folder(folder, u"EmptyDB/System"), Table(u"USERS"), {});
  for (const char16_t* name : {u"IDRLINKS", u"IDALINKS"}) {
    WriteTable(update, Table(name), UpdateTemplateRows(name));
  }
}

void WriteTableDefinitions(const String& folder) {
  const String tabs = Folder(folder, u"Viewini/DEFAULT");
  for (const SampleTableDef& table : SampleTables()) WriteTableTab(tabs, table);
}

void WriteSampleInstallation(const String& folder, const SampleOptions& options) {
  const String root = Folder(folder, String());
  WriteIniFile(root);
  WriteSettingsFile(root);
  const String data = Folder(root, u"Data");
  WriteDictionary(data);
  WriteInstallationTables(data);
  const CompanyPlan companies[] = {
      {u"ALFA", 495, false, true, true},
      {u"BETA", 505, true, true, false},
      {u"GAMMA", 505, false, false, false},
      {u"DELTAEPSI", 505, false, true, false},
  };
  for (const CompanyPlan& plan : companies) WriteCompany(data, plan, options.records);
  WriteTemplates(root);
  WriteTableDefinitions(root);
  // The folders the paths manager would otherwise make; Menu stays empty (no menu to import).
  for (const char16_t* name : {u"Menu", u"Work", u"BMP", u"Desc/HotelRoomViewDescriptions"}) {
    Folder(root, name);
  }
}

}  // namespace brennic::sample
