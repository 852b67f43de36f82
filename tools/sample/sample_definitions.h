// The table definitions of the sample installations: the committed data files under
// tools/sample/definitions/ (one per module), joined with the record definitions' fillers.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace brennic::sample {

struct SampleFieldDef {
  String name;
  int32_t typeCode = 0;
  int32_t size = 0;
  int32_t offset = 0;  // the running sum of the sizes before it
};

enum class IndexKind { kAutoIncrement, kUnique, kDuplicates };

struct SampleIndexDef {
  int number = 0;
  std::vector<String> fields;
  IndexKind kind = IndexKind::kDuplicates;
  std::vector<bool> descending{};  // per field; written "Field desc" in the data, empty: none
  // Per field: the bytes of the segment inside the field as (offset in the field, size), written
  // "Field+2:4" in the data (an integer held inside a filler); size 0, or empty: the whole field.
  std::vector<std::pair<int32_t, int32_t>> parts{};
};

// Where an installation keeps a table's files.
enum class TableArea { kSystem, kCommon, kCompany };

struct SampleTableDef {
  String tableName;        // upper-case physical name: "GECTRLN"
  String definitionClass;  // the record-definition class: "GeControlNumbersObject"
  TableArea area = TableArea::kCompany;
  int32_t tableId = 0;
  std::vector<SampleFieldDef> fields;
  std::vector<SampleIndexDef> indexes;  // in number order, from 0
  int32_t fillerSize = 0;               // FILLER_SIZE_n of the class, 0 when it declares none
  bool variableLength = false;          // the class ends with TheMemo
  int32_t RecordLength() const;         // fields + filler
  const SampleFieldDef& Field(const String& name) const;  // throws Exception when absent
};

// Every table of every data file, in file order. Throws Exception naming the file and line on a
// row it cannot read, a class the records core does not know, or an index over an unknown field.
const std::vector<SampleTableDef>& SampleTables();
// By physical name, letter case ignored; nullptr when there is none.
const SampleTableDef* FindSampleTable(const String& tableName);
// The same; throws Exception when there is none.
const SampleTableDef& SampleTable(const String& tableName);

// The folder the data files are read from (fixed at build time).
String SampleDefinitionsFolder();

}  // namespace brennic::sample
