/*
 * Builds table files through the record manager and writes the text and definition files around
 * them. WriteTableFile is the full path: CreateTableFile packs the table and its FileShape into
 * one binary buffer, the rows are fitted to the record length, and InsertRecords loads them in a
 * single transaction. IndexSegmentBytes supplies the index part of that buffer. The record manager
 * reports a status number, which CheckStatus turns into an Exception with the path. The .DAT and
 * the .TAB take field offsets and sizes from the same SampleTableDef, so the two agree.
 */
#include "tools/sample/sample_files.h"

#include <fstream>
#include <string>
#include <utility>

#include "db/record_manager_calls.h"
#include "db/table_def_records.h"
#include "db/table_registry.h"
#include "platform/case_fold.h"
#include "engine/collating_sequence.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "tools/dictionary/dictionary_files.h"
#include "tools/sample/sample_definitions.h"

namespace brennic::sample {
namespace {

using namespace engine;

// The generator's own session, apart from the program's pool.
TTableClientID SampleSession() {
  TTableClientID id;
  id.ServiceAgentID[0] = 'S';
  id.ServiceAgentID[1] = 'G';
  id.ClientIdentifier = 1;
  return id;
}

void CheckStatus(int16_t status, const char16_t* what, const String& path) {
  if (status != 0) {
    throw Exception(String(what) + u" " + path + u": status " + FromUtf8(std::to_string(status)));
  }
}

// Low byte first, whatever the host's byte order: 4096 is written as 0x00, 0x10.
void Put16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The extended type and extra flag of a field's type code in an index.
std::pair<uint8_t, uint16_t> KeyTypeOf(int32_t code) {
  switch (code) {
    case 1010:
    case 1011:
    case 1026:
    case 1040:
      return {kTypeFloat, 0};
    case 1017:
    case 1020:
    case 1024:
      return {kTypeLString, kKeyAlternateCollating};
    case 1018:
    case 1025:
    case 1030:
    case 1031:
    case 1037:
    case 1038:
    case 1039:
    case 1041:
    case 1043:
    case 1044:
    case 1045:
    case 1047:
    case 1048:
    case 1049:
    case 1050:
    case 1051:
      return {kTypeZString, kKeyAlternateCollating};
    // A code not listed above becomes an integer key without an error, so a new text type has to
    // be added to the cases to sort by the collating sequence.
    default:
      return {kTypeInteger, 0};
  }
}

// Bytes 4 and 5 of a segment hold its flags, as IndexSegmentBytes writes them. The start position
// skips the file specification, whose bytes are not segments.
bool UsesCollatingSequence(const std::vector<uint8_t>& spec, size_t from) {
  for (size_t at = from; at + kStatSegmentSize <= spec.size(); at += kStatSegmentSize) {
    if ((spec[at + 4] | spec[at + 5] << 8) & kKeyAlternateCollating) return true;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> IndexSegmentBytes(const SampleTableDef& table, const SampleIndexDef& index) {
  const bool autoInc = index.kind == IndexKind::kAutoIncrement;
  // An auto-increment index uses its first field only and takes none of the flags added below,
  // such as modifiable or duplicates.
  const size_t count = autoInc ? 1 : index.fields.size();
  std::vector<uint8_t> out(count * kStatSegmentSize, 0);
  for (size_t i = 0; i < count; ++i) {
    const SampleFieldDef& field = table.Field(index.fields[i]);
    uint16_t flags = kKeyExtendedType;
    uint8_t type = kTypeAutoIncrement;
    const bool part = i < index.parts.size() && index.parts[i].second > 0;
    if (!autoInc) {
      // A part of a field holds an integer of its own (a number inside a filler).
      auto [keyType, extra] = part ? std::pair<uint8_t, uint16_t>{kTypeInteger, 0} : KeyTypeOf(field.typeCode);
      type = keyType;
      flags |= kKeyModifiable | extra;
      if (index.kind == IndexKind::kDuplicates) flags |= kKeyDuplicates;
      // Set on all but the last segment, which is how the engine sees where an index ends: with
      // three fields, the first two carry it.
      if (i + 1 < count) flags |= kKeySegmented;
      if (i < index.descending.size() && index.descending[i]) flags |= kKeyDescending;
    }
    const size_t at = i * kStatSegmentSize;
    // Key positions count from 1: a part at 2 inside a field at offset 14 starts at 14 + 2 + 1 =
    // 17.
    Put16(out, at, static_cast<uint16_t>(field.offset + (part ? index.parts[i].first : 0) + 1));
    Put16(out, at + 2, static_cast<uint16_t>(part ? index.parts[i].second : field.size));
    Put16(out, at + 4, flags);
    out[at + 10] = type;
  }
  return out;
}

void CreateTableFile(const String& path, const SampleTableDef& table, const FileShape& shape) {
  // A shape's list replaces the definition's list rather than adding to it, so a shape with one
  // more index must also hold the ones to keep.
  const std::vector<SampleIndexDef>& indexes =
      shape.indexes.empty() ? table.indexes : shape.indexes;
  std::vector<uint8_t> spec(kStatFileSpecSize, 0);
  Put16(spec, 0, static_cast<uint16_t>(table.RecordLength() + shape.extraRecordBytes));
  Put16(spec, 2, 4096);
  spec[4] = static_cast<uint8_t>(indexes.size());
  spec[5] = shape.fileVersion;
  Put16(spec, 10, table.variableLength ? kFileVariableLength : 0);
  for (const SampleIndexDef& index : indexes) {
    const std::vector<uint8_t> segments = IndexSegmentBytes(table, index);
    spec.insert(spec.end(), segments.begin(), segments.end());
  }
  // The block is added once, after the last segment, and only when some segment refers to it.
  if (UsesCollatingSequence(spec, kStatFileSpecSize)) {
    const auto& block = IcelandicAlternateCollatingSequence();
    spec.insert(spec.end(), block.begin(), block.end());
  }
  TPositionBlock block;
  KeyBufferType key;
  if (!PutFileName(key, path)) throw Exception(u"file name cannot be used: " + path);
  uint32_t length = static_cast<uint32_t>(spec.size());
  TTableClientID id = SampleSession();
  CheckStatus(CallBtrieve(kOpCreate, block.bytes, spec.data(), length, key.bytes, 0, id), u"Create",
              path);
}

void InsertRecords(const String& path, std::vector<std::vector<uint8_t>>& records) {
  if (records.empty()) return;
  TTableClientID id = SampleSession();
  TPositionBlock block;
  KeyBufferType key;
  if (!PutFileName(key, path)) throw Exception(u"file name cannot be used: " + path);
  uint8_t none[1] = {};
  uint32_t length = 0;
  CheckStatus(CallBtrieve(kOpOpen, block.bytes, none, length, key.bytes, 0, id), u"Open", path);
  // One transaction: the rows of a file are written with one sync.
  int16_t status = CallBtrieve(kOpBeginTransaction, block.bytes, none, length, key.bytes, 0, id);
  for (auto& record : records) {
    if (status != 0) break;
    length = static_cast<uint32_t>(record.size());
    status = CallBtrieve(kOpInsert, block.bytes, record.data(), length, key.bytes, 0, id);
  }
  length = 0;
  const uint16_t end = status == 0 ? kOpEndTransaction : kOpAbortTransaction;
  const int16_t ended = CallBtrieve(end, block.bytes, none, length, key.bytes, 0, id);
  CallBtrieve(kOpClose, block.bytes, none, length, key.bytes, 0, id);
  // Checked only after the close, so that a failed insert does not leave the file open. The
  // insert's status goes first: after an abort it tells the cause, while the other tells only how
  // the abort went.
  CheckStatus(status, u"Insert into", path);
  CheckStatus(ended, u"Commit of", path);
}

void WriteTableFile(const String& path, const SampleTableDef& table,
                    std::vector<std::vector<uint8_t>> rows, const FileShape& shape) {
  CreateTableFile(path, table, shape);
  // With a record length of 100, a row of 80 bytes is filled with zeros to 100. One of 130 is cut
  // to 100 in a fixed-length table but kept whole in a variable-length one, where the last 30
  // bytes are the memo.
  const auto length = static_cast<size_t>(table.RecordLength() + shape.extraRecordBytes);
  for (auto& row : rows) {
    // A memo's text follows the fixed part of a variable-length record.
    if (!table.variableLength || row.size() < length) row.resize(length, 0);
  }
  InsertRecords(path, rows);
}

void WriteTextFile(const String& path, const std::string& bytes) {
  std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes the buffer, so the test below also sees a write that fails only then.
  out.close();
  if (!out) throw Exception(u"cannot write " + path);
}

String MakeFolder(const String& parent, const String& relative) {
  String path = IncludeTrailingPathDelimiter(parent) + relative;
  // Backslashes are turned in the whole path, parent included.
  for (char16_t& c : path) {
    if (c == u'\\') c = PathDelim;
  }
  path = IncludeTrailingPathDelimiter(path);
  if (!ForceDirectories(path)) throw Exception(u"cannot make the folder " + path);
  return path;
}

std::vector<TTableFieldDefRec> TabRecords(const SampleTableDef& table) {
  std::vector<TTableFieldDefRec> records;
  for (const SampleFieldDef& f : table.fields) {
    records.push_back(dictionary::TabRecord(f.name, static_cast<int16_t>(f.typeCode),
                                      static_cast<int16_t>(f.offset), static_cast<int16_t>(f.size),
                                      0, f.name == u"FixedFiller"));
  }
  return records;
}

// A table that shares another table's definition (ORPJHEAD uses ORJHEAD's) is opened through the
// definition's name, so its layout is written under that name as well.
void WriteTableTab(const String& folder, const SampleTableDef& table) {
  const String base = IncludeTrailingPathDelimiter(folder);
  dictionary::WriteTabFile(base + table.tableName + u".TAB", TabRecords(table));
  // With id 0 no lookup is made and just the table's own file is written. ORPJHEAD gets two files
  // with the same records, ORPJHEAD.TAB and ORJHEAD.TAB.
  const String definition = table.tableId ? TableDefIdForTableId(table.tableId) : String();
  if (!definition.empty() && !SameTextLatin1(definition, table.tableName)) {
    dictionary::WriteTabFile(base + definition + u".TAB", TabRecords(table));
  }
}

}  // namespace brennic::sample
