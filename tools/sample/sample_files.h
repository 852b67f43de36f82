// The files of one sample table: its ".DAT" made through the record manager's Create, its rows,
// and its ".TAB" definition. Every function throws Exception naming the file and the status
// when the record manager refuses a call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {
struct TTableFieldDefRec;
}

namespace brennic::sample {

struct SampleIndexDef;
struct SampleTableDef;

// The engine's 16-byte segments of one index as the kernel's index creation builds them.
std::vector<uint8_t> IndexSegmentBytes(const SampleTableDef& table, const SampleIndexDef& index);

struct FileShape {
  uint8_t fileVersion = 0;       // 0: the record manager's own
  int32_t extraRecordBytes = 0;  // a record longer or shorter than the definition's
  // The indexes to create; empty: every index of the definition.
  std::vector<SampleIndexDef> indexes;
};

// Creates (replacing) the file of table at path.
void CreateTableFile(const String& path, const SampleTableDef& table, const FileShape& shape = {});
// Inserts each record image in order.
void InsertRecords(const String& path, std::vector<std::vector<uint8_t>>& records);

std::vector<TTableFieldDefRec> TabRecords(const SampleTableDef& table);
// Writes folder/<TABLE>.TAB.
void WriteTableTab(const String& folder, const SampleTableDef& table);

}  // namespace brennic::sample
