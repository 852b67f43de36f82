#include "tools/sample/scale_rows.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "db/record_bytes.h"
#include "platform/exception.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

struct StepScaleTable {
  const char16_t* name;
  int perMille;  // of the records
  // Moved each round, so that the copies of a row stay rows of their own: the last field of a key
  // the record manager does not number, an integer moved up a stride, or a text of every unique
  // key tagged with the round ("ANNA" becomes "ANNA-3").
  const char16_t* distinctField = nullptr;
  // The table of the line's head (through HeadId): a copy belongs to the same round's copy of
  // its head, so that each copied head has the lines of its original.
  const char16_t* headTable = nullptr;
  // The row names a record by TableId and TableRecordId (a memo, a file link; TableRecordId its
  // distinct field): a copy names the same round's copy of that record, when there is one, and
  // else no record, so that no record gains rows its original lacks.
  bool namesRecord = false;
};

// The tables the converting steps walk: the sales lines and heads (410, 353, 437, 438), the
// inventory transactions (252), the serial-number transactions (344, 416, 435), the ledger
// postings (475, 437), the time-clock stamps (395), the memos (434, 436), the smaller tables
// of 437, 258 and 436, and the tax codes (300) and users' settings (461), whose shares the
// inventory transactions gave up so that every other table keeps its count. Lines and their
// heads share their parts (PairRounds).
constexpr StepScaleTable kStepScaleTables[] = {
    {u"SOLINE", 120, u"SequenceNumber", u"SOHEAD"},
    {u"SOPLINE", 100, u"SequenceNumber", u"SOPHEAD"},
    {u"SOHEAD", 30},
    {u"SOPHEAD", 50},
    {u"INTRANS", 194},
    {u"INSERLTR", 100},
    {u"GLTRANS", 200},
    {u"GETCTRNS", 50},
    {u"GEMEMO", 50, u"TableRecordId", nullptr, true},
    {u"ARTRANS", 20},
    {u"APTRANS", 20},
    {u"GEFILELI", 10, u"TableRecordId", nullptr, true},
    {u"PJJLINE", 10, u"SequenceNumber"},
    {u"PJPJLINE", 10, u"SequenceNumber"},
    {u"INBARCOD", 5},
    {u"SOPLBQ", 5, u"SequenceNumber"},
    {u"SOPHPRS", 5},
    {u"SOPLPRS", 5, u"SequenceNumber", u"SOPHPRS"},
    {u"APPIHEAD", 10},
    {u"GETAX", 3, u"Number"},
    {u"GECTRLU", 3, u"UserId"},
};
constexpr int kScalePerMilleTotal = 1000;

const StepScaleTable* FindStepScaleTable(const String& name) {
  for (const StepScaleTable& t : kStepScaleTables) {
    if (name == t.name) return &t;
  }
  return nullptr;
}

int32_t FieldValue(const SampleFieldDef& field, const uint8_t* row) {
  return GetLE<int32_t>(row, static_cast<size_t>(field.offset));
}

void SetFieldValue(const SampleFieldDef& field, uint8_t* row, int64_t value) {
  PutLE<int32_t>(row, static_cast<size_t>(field.offset), static_cast<int32_t>(value));
}

// The power of ten above every value (at least 10).
int64_t StrideAbove(const std::vector<int64_t>& values) {
  int64_t largest = 0;
  for (const int64_t value : values) largest = std::max(largest, value);
  int64_t stride = 10;
  while (stride <= largest) stride *= 10;
  return stride;
}

const SampleFieldDef* IntegerField(const SampleTableDef& table, const char16_t* name) {
  if (name == nullptr) return nullptr;
  const SampleFieldDef& field = table.Field(name);
  if ((field.typeCode != 1000 && field.typeCode != 1004) || field.size != 4) {
    throw Exception(u"scale rows: " + table.tableName + u"." + name + u" is not a 4-byte integer");
  }
  return &field;
}

// How the copies of a round move the distinct field: an integer up round strides (a stride: the
// power of ten above every step row's value), a text tagged "-round".
class DistinctMove {
 public:
  DistinctMove(const SampleTableDef& table, const char16_t* name, const RecordImages& rows,
               int64_t rounds) {
    if (name == nullptr) return;
    const SampleFieldDef& field = table.Field(name);
    fField = &field;
    fText = field.typeCode == 1018;
    if (!fText) IntegerField(table, name);  // throws for any other form
    std::vector<int64_t> values;
    for (const auto& row : rows) {
      if (fText) {
        const size_t tagged = Text(row).size() + 1 + std::to_string(rounds).size();
        if (tagged >= static_cast<size_t>(field.size)) throw TooManyRounds(table);
      } else {
        values.push_back(FieldValue(field, row.data()));
      }
    }
    if (fText) return;
    fStride = StrideAbove(values);
    if (rounds * fStride > INT32_MAX) throw TooManyRounds(table);
  }

  const SampleFieldDef* Field() const { return fField; }

  void Apply(std::vector<uint8_t>& row, int64_t round) const {
    if (fField == nullptr) return;
    if (fText) {
      PutZText(row.data(), static_cast<size_t>(fField->offset), static_cast<size_t>(fField->size),
               Text(row) + u"-" + FromUtf8(std::to_string(round)));
    } else {
      SetFieldValue(*fField, row.data(), FieldValue(*fField, row.data()) + round * fStride);
    }
  }

 private:
  String Text(const std::vector<uint8_t>& row) const {
    return GetZText(row.data(), static_cast<size_t>(fField->offset),
                    static_cast<size_t>(fField->size));
  }
  static Exception TooManyRounds(const SampleTableDef& table) {
    return Exception(u"scale rows: too many rounds of " + table.tableName);
  }

  const SampleFieldDef* fField = nullptr;
  bool fText = false;
  int64_t fStride = 0;
};

// Every key but the numbered one must hold the distinct field, or copies would collide.
void CheckScaleKeys(const SampleTableDef& table, const SampleFieldDef* distinct) {
  for (const SampleIndexDef& index : table.indexes) {
    if (index.kind != IndexKind::kUnique) continue;
    if (distinct &&
        std::find(index.fields.begin(), index.fields.end(), distinct->name) != index.fields.end()) {
      continue;
    }
    throw Exception(u"scale rows: the copies of " + table.tableName + u" would break a unique key");
  }
}

// A table's step rows as the copies see them: padded to the record, with the number the record
// manager gives each (its own, or the highest so far + 1 for a 0) where index 0 numbers them.
struct ScaleTemplates {
  const SampleTableDef* table = nullptr;
  RecordImages rows;
  const SampleFieldDef* numbered = nullptr;
  std::vector<int64_t> ids;  // with numbered
  int64_t idStride = 0;      // with numbered: the power of ten above every id
  int64_t count = 0;         // copies the table gets

  ScaleTemplates(const String& tableName, const RecordImages& stepRows, int records)
      : table(&SampleTable(tableName)), rows(stepRows), count(ScaleRowCount(tableName, records)) {
    const auto length = static_cast<size_t>(table->RecordLength());
    // An image shorter than the record is zero beyond its end, as the file gets it.
    for (auto& row : rows) {
      if (row.size() < length) row.resize(length, 0);
    }
    const SampleIndexDef& first = table->indexes.at(0);
    if (first.kind != IndexKind::kAutoIncrement) return;
    numbered = IntegerField(*table, first.fields.at(0).c_str());
    int64_t highest = 0;
    for (const auto& row : rows) {
      const int64_t own = FieldValue(*numbered, row.data());
      ids.push_back(own != 0 ? own : highest + 1);
      highest = std::max(highest, ids.back());
    }
    idStride = StrideAbove(ids);
  }

  // The number of round round's copy of the row numbered id (round 0: the row itself), or
  // nullopt when the table has no such row or no such copy.
  std::optional<int64_t> CopyId(int64_t id, int64_t round) const {
    if (numbered == nullptr || rows.empty()) return std::nullopt;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return std::nullopt;
    const auto place = static_cast<int64_t>(found - ids.begin());
    if (round > 0 && (round - 1) * static_cast<int64_t>(rows.size()) + place >= count) {
      return std::nullopt;
    }
    return id + round * idStride;
  }
};

// The copies of the scaled table with the id; none for another table.
std::optional<ScaleTemplates> RecordsOf(int32_t tableId, int records) {
  for (const StepScaleTable& t : kStepScaleTables) {
    if (SampleTable(t.name).tableId != tableId) continue;
    RecordImages stepRows;
    AppendStepRows(t.name, stepRows);
    return ScaleTemplates(t.name, stepRows, records);
  }
  return std::nullopt;
}

// The table's share of records: its part in a thousand, and one more row for each of the first
// tables while the rounding's remainder lasts.
int64_t ShareOf(const StepScaleTable& table, int records) {
  const int64_t total = records;
  int64_t handedOut = 0;
  for (const StepScaleTable& t : kStepScaleTables)
    handedOut += total * t.perMille / kScalePerMilleTotal;
  const int64_t remainder = total - handedOut;
  const auto place = static_cast<int64_t>(&table - std::begin(kStepScaleTables));
  return total * table.perMille / kScalePerMilleTotal + (place < remainder ? 1 : 0);
}

int64_t StepRowCount(const char16_t* tableName) {
  static std::map<String, int64_t> counts;
  auto found = counts.find(tableName);
  if (found == counts.end()) {
    RecordImages rows;
    AppendStepRows(tableName, rows);
    found = counts.emplace(tableName, static_cast<int64_t>(rows.size())).first;
  }
  return found->second;
}

// The lines whose head table is tableName; nullptr when none.
const StepScaleTable* LinesOf(const String& tableName) {
  for (const StepScaleTable& t : kStepScaleTables) {
    if (t.headTable && tableName == t.headTable) return &t;
  }
  return nullptr;
}

// Lines and their heads are copied in whole rounds of both, as many as their two shares hold, so
// that each copied head has a copy of each of its lines and no line is left without its head.
int64_t PairRounds(const StepScaleTable& lines, int records) {
  const StepScaleTable& head = *FindStepScaleTable(lines.headTable);
  const int64_t roundSize = StepRowCount(lines.name) + StepRowCount(head.name);
  if (roundSize == 0) return 0;
  return (ShareOf(lines, records) + ShareOf(head, records)) / roundSize;
}

// Where what whole rounds of lines and heads leave of their shares goes.
constexpr size_t kLeftoverTable = 4;  // INTRANS

}  // namespace

int ScaleRowCount(const String& tableName, int records) {
  const StepScaleTable* table = FindStepScaleTable(tableName);
  if (table == nullptr) return 0;
  if (table->headTable)
    return static_cast<int>(PairRounds(*table, records) * StepRowCount(table->name));
  if (const StepScaleTable* lines = LinesOf(tableName)) {
    return static_cast<int>(PairRounds(*lines, records) * StepRowCount(table->name));
  }
  int64_t count = ShareOf(*table, records);
  if (table == &kStepScaleTables[kLeftoverTable]) {
    for (const StepScaleTable& t : kStepScaleTables) {
      if (t.headTable == nullptr) continue;
      const StepScaleTable& head = *FindStepScaleTable(t.headTable);
      count += ShareOf(t, records) + ShareOf(head, records) -
               PairRounds(t, records) * (StepRowCount(t.name) + StepRowCount(head.name));
    }
  }
  return static_cast<int>(count);
}

std::vector<String> ScaleMovedFields(const String& tableName) {
  const StepScaleTable* scaled = FindStepScaleTable(tableName);
  if (scaled == nullptr) return {};
  std::vector<String> fields;
  const SampleIndexDef& first = SampleTable(tableName).indexes.at(0);
  if (first.kind == IndexKind::kAutoIncrement) fields.push_back(first.fields.at(0));
  if (scaled->distinctField) fields.emplace_back(scaled->distinctField);
  if (scaled->headTable) fields.emplace_back(u"HeadId");
  return fields;
}

void AppendScaleRows(const String& tableName, const RecordImages& stepRows, int records,
                     RecordImages& rows) {
  const StepScaleTable* scaled = FindStepScaleTable(tableName);
  if (scaled == nullptr || ScaleRowCount(tableName, records) == 0) return;
  if (stepRows.empty()) throw Exception(u"scale rows: " + tableName + u" has no step rows");
  const ScaleTemplates own(tableName, stepRows, records);
  const SampleTableDef& table = *own.table;
  const auto roundSize = static_cast<int64_t>(own.rows.size());
  const int64_t rounds = own.count / roundSize + 1;
  const DistinctMove distinct(table, scaled->distinctField, own.rows, rounds);
  CheckScaleKeys(table, distinct.Field());
  if (own.numbered && rows.size() != stepRows.size()) {
    throw Exception(u"scale rows: " + tableName + u" holds rows besides its step rows");
  }
  // The heads a copy may belong to: the line's head table, or for a memo the table it names.
  std::optional<ScaleTemplates> heads;
  if (scaled->headTable) {
    RecordImages headRows;
    AppendStepRows(scaled->headTable, headRows);
    heads.emplace(scaled->headTable, headRows, records);
  }
  const SampleFieldDef* headId = heads ? &table.Field(u"HeadId") : nullptr;
  const SampleFieldDef* recordTable = scaled->namesRecord ? &table.Field(u"TableId") : nullptr;
  const SampleFieldDef* recordId = scaled->namesRecord ? &table.Field(u"TableRecordId") : nullptr;
  std::map<int32_t, std::optional<ScaleTemplates>> recordsOf;  // by table id
  if (rounds * own.idStride > INT32_MAX) {
    throw Exception(u"scale rows: too many rounds of " + tableName);
  }
  rows.reserve(rows.size() + static_cast<size_t>(own.count));
  for (int64_t i = 0; i < own.count; ++i) {
    const auto place = static_cast<size_t>(i % roundSize);
    std::vector<uint8_t> row = own.rows[place];
    const int64_t round = i / roundSize + 1;
    if (own.numbered)
      SetFieldValue(*own.numbered, row.data(), own.ids[place] + round * own.idStride);
    distinct.Apply(row, round);
    if (headId) {
      const std::optional<int64_t> head = heads->CopyId(FieldValue(*headId, row.data()), round);
      if (head) SetFieldValue(*headId, row.data(), *head);
    }
    if (recordTable) {
      const int32_t tableId = FieldValue(*recordTable, row.data());
      auto of = recordsOf.find(tableId);
      if (of == recordsOf.end()) of = recordsOf.emplace(tableId, RecordsOf(tableId, records)).first;
      const int64_t id = FieldValue(*recordId, own.rows[place].data());
      if (const std::optional<int64_t> copy =
              of->second ? of->second->CopyId(id, round) : std::nullopt) {
        SetFieldValue(*recordId, row.data(), *copy);
      }
    }
    rows.push_back(std::move(row));
  }
}

}  // namespace brennic::sample
