// The files of one sample table: its ".DAT" made through the record manager's Create, its rows,
// and its ".TAB" definition. Every function throws Exception naming the file and the status
// when the record manager refuses a call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/sample/sample_definitions.h"

namespace brennic {
struct TTableFieldDefRec;
}

namespace brennic::sample {

// The engine's 16-byte segments of one index as the kernel's index creation builds them.
std::vector<uint8_t> IndexSegmentBytes(const SampleTableDef& table, const SampleIndexDef& index);

struct FileShape {
  uint8_t fileVersion = 0;       // 0: the record manager's own
  int32_t extraRecordBytes = 0;  // a record longer or shorter than the definition's
  // The indexes to create; empty: every index of the definition.
  std::vector<SampleIndexDef> indexes;
};

// Writes the bytes exactly, replacing the file.
void WriteTextFile(const String& path, const std::string& bytes);
// parent + relative (with "/" or "\\"), made with its parents when missing; ends with "/".
String MakeFolder(const String& parent, const String& relative);

// Creates (replacing) the file of table at path.
void CreateTableFile(const String& path, const SampleTableDef& table, const FileShape& shape = {});
// Inserts each record image in order.
void InsertRecords(const String& path, std::vector<std::vector<uint8_t>>& records);
// Creates the file and inserts rows, each padded (or cut) to the file's record length.
void WriteTableFile(const String& path, const SampleTableDef& table,
                    std::vector<std::vector<uint8_t>> rows, const FileShape& shape = {});

std::vector<TTableFieldDefRec> TabRecords(const SampleTableDef& table);
// Writes folder/<TABLE>.TAB.
void WriteTableTab(const String& folder, const SampleTableDef& table);

}  // namespace brennic::sample
