/*
 * Reads the tab-separated definition files into one list of tables and answers lookups by table
 * name from it. ReadAll sorts the .tsv files and ReadFile hands their rows to AddRow, which works
 * on the last table of the list: a table row opens it, field and index rows extend it. The order
 * of rows therefore matters, with fields ahead of the indexes that name them. The finished list is
 * a static inside SampleTables, so the pointers and references that the lookups return stay valid
 * while the program runs.
 */
#include "tools/sample/sample_definitions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "db/table_registry.h"
#include "platform/case_fold.h"
#include "platform/exception.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"

namespace brennic::sample {
namespace {

// An empty column between two delimiters is kept, but one after the last delimiter is not: "a,,b"
// gives three parts and "a," gives one. A row whose last column is empty thus fails the count of
// five in AddRow.
std::vector<std::string> SplitTabs(const std::string& line, char delimiter = '\t') {
  std::vector<std::string> cols;
  std::stringstream in(line);
  for (std::string col; std::getline(in, col, delimiter);) cols.push_back(col);
  return cols;
}

TableArea AreaOf(const std::string& text) {
  if (text == "SYSTEM") return TableArea::kSystem;
  if (text == "COMMON") return TableArea::kCommon;
  if (text == "COMPANY") return TableArea::kCompany;
  throw Exception(u"unknown area " + FromUtf8(text));
}

IndexKind KindOf(const std::string& text) {
  if (text == "auto") return IndexKind::kAutoIncrement;
  if (text == "unique") return IndexKind::kUnique;
  if (text == "duplicates") return IndexKind::kDuplicates;
  throw Exception(u"unknown index kind " + FromUtf8(text));
}

void AddRow(std::vector<SampleTableDef>& tables, const std::vector<std::string>& cols) {
  if (cols.size() == 5 && cols[0] == "table") {
    SampleTableDef table;
    table.tableName = FromUtf8(cols[1]);
    table.definitionClass = FromUtf8(cols[2]);
    table.area = AreaOf(cols[3]);
    table.tableId = std::stoi(cols[4]);
    if (FileNameToTableId(table.tableName + u".DAT") != table.tableId) {
      throw Exception(u"table id of " + table.tableName + u" is not the registry's");
    }
    // "-": a table whose class holds its fields itself, with no record definition or filler.
    if (table.definitionClass != u"-") {
      const RecordDefinition* definition = FindRecordDefinition(table.definitionClass);
      if (definition == nullptr)
        throw Exception(u"unknown record definition " + table.definitionClass);
      table.fillerSize = FillerSize(*definition);
      table.variableLength = FieldIndexOf(*definition, u"TheMemo") >= 0;
    }
    tables.push_back(std::move(table));
    return;
  }
  // A table row with a wrong number of columns also ends here, since only a row of five opens a
  // table.
  if (tables.empty() || cols.size() != 5 || FromUtf8(cols[1]) != tables.back().tableName) {
    throw Exception(u"row outside its table");
  }
  SampleTableDef& table = tables.back();
  if (cols[0] == "field") {
    SampleFieldDef field{FromUtf8(cols[2]), std::stoi(cols[3]), std::stoi(cols[4]), 0};
    if (field.size <= 0) throw Exception(u"field " + field.name + u" has no size");
    // Fields lie back to back in row order: sizes 4, 10 and 2 give offsets 0, 4 and 14. Reordering
    // field rows changes the record layout.
    field.offset = table.fields.empty() ? 0 : table.fields.back().offset + table.fields.back().size;
    table.fields.push_back(std::move(field));
  } else if (cols[0] == "index") {
    SampleIndexDef index{std::stoi(cols[2]), {}, KindOf(cols[4])};
    // The number must equal the index's position in the list, counted from 0, because the list
    // order is the order of creation.
    if (index.number != static_cast<int>(table.indexes.size())) {
      throw Exception(u"index numbers out of order");
    }
    for (std::string name : SplitTabs(cols[3], ',')) {
      const bool descending = name.ends_with(" desc");
      // The suffix is cut off before the part is parsed: "Filler+2:4 desc" becomes "Filler+2:4",
      // then field "Filler" with the part (2, 4).
      if (descending) name.resize(name.size() - 5);
      std::pair<int32_t, int32_t> part{0, 0};
      if (const size_t plus = name.find('+'); plus != std::string::npos) {
        const size_t colon = name.find(':', plus);
        if (colon == std::string::npos) throw Exception(u"a part of a field needs offset:size");
        part = {std::stoi(name.substr(plus + 1, colon - plus - 1)), std::stoi(name.substr(colon + 1))};
        name.resize(plus);
      }
      const SampleFieldDef& field = table.Field(FromUtf8(name));
      // In a field of 6 bytes the part 2:4 just fits and 3:4 does not. Size 0 passes and means the
      // whole field.
      if (part.second < 0 || part.first < 0 || part.first + part.second > field.size) {
        throw Exception(u"the part lies outside field " + field.name);
      }
      index.fields.push_back(field.name);
      index.descending.push_back(descending);
      index.parts.push_back(part);
    }
    table.indexes.push_back(std::move(index));
  } else {
    throw Exception(u"unknown row " + FromUtf8(cols[0]));
  }
}

void ReadFile(const std::filesystem::path& path, std::vector<SampleTableDef>& tables) {
  std::ifstream in(path);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    // The exceptions of std::stoi are caught here as well, so a column that is not a number is
    // reported with file and line too.
    try {
      AddRow(tables, SplitTabs(line));
    } catch (const std::exception& error) {
      const auto* own = dynamic_cast<const Exception*>(&error);
      throw Exception(FromUtf8(path.string()) + u":" + FromUtf8(std::to_string(lineNumber)) +
                      u": " + (own ? own->Message() : FromUtf8(error.what())));
    }
  }
}

std::vector<SampleTableDef> ReadAll() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ToUtf8(SampleDefinitionsFolder()))) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  // directory_iterator promises no order; sorting keeps the table order, and with it the order in
  // which files are written, the same from run to run.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw Exception(u"no definition files in " + SampleDefinitionsFolder());
  std::vector<SampleTableDef> tables;
  for (const auto& file : files) ReadFile(file, tables);
  return tables;
}

}  // namespace

int32_t SampleTableDef::RecordLength() const {
  const int32_t fieldBytes = fields.empty() ? 0 : fields.back().offset + fields.back().size;
  return fieldBytes + fillerSize;
}

const SampleFieldDef& SampleTableDef::Field(const String& name) const {
  for (const SampleFieldDef& field : fields) {
    if (SameTextLatin1(field.name, name)) return field;
  }
  throw Exception(u"table " + tableName + u" has no field " + name);
}

String SampleDefinitionsFolder() { return FromUtf8(BRENNIC_SAMPLE_DEFINITIONS_DIR); }

const std::vector<SampleTableDef>& SampleTables() {
  // Set on the first call. If ReadAll throws, the static stays uninitialised and the next call
  // reads the files again.
  static const std::vector<SampleTableDef> tables = ReadAll();
  return tables;
}

const SampleTableDef* FindSampleTable(const String& tableName) {
  for (const SampleTableDef& table : SampleTables()) {
    if (SameTextLatin1(table.tableName, tableName)) return &table;
  }
  return nullptr;
}

const SampleTableDef& SampleTable(const String& tableName) {
  const SampleTableDef* table = FindSampleTable(tableName);
  if (table == nullptr) throw Exception(u"no sample table " + tableName);
  return *table;
}

}  // namespace brennic::sample
