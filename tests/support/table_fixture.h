// Table files for tests of the table class: a ".TAB" definition beside a data file made through
// the engine's Create, records inserted under a session of their own, and a small sample layout
// with two keys that most table tests share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/table_def_records.h"
#include "platform/text.h"
#include "support/engine_fixture.h"

namespace brennic::test {

using RecordBytes = std::vector<uint8_t>;

// Writes dir/<base>.TAB (base: fileName up to its first ".") and creates dir/fileName.
void CreateTableFiles(const String& dir, const String& fileName,
                      const std::vector<TTableFieldDefRec>& fields, const FileSpecBuilder& spec);
// Inserts the records in one engine transaction; the test fails on any status.
void InsertRecords(const String& path, const std::vector<RecordBytes>& records);

// The sample layout (40 bytes): RecordId (integer, key 0, unique), Code (11-byte text), Grp
// (integer), Amount (float), TheDate (packed date), Filler (9 bytes). Key 1: Grp then Code, with
// duplicates.
struct SampleRow {
  int32_t id = 0;
  std::string code;
  int32_t grp = 0;
  double amount = 0;
  uint32_t date = 0;
};
constexpr uint16_t kSampleRecordSize = 40;
std::vector<TTableFieldDefRec> SampleFields();
FileSpecBuilder SampleFileSpec();
RecordBytes SampleRecord(const SampleRow& row);
void CreateSampleTable(const String& dir, const String& fileName, const std::vector<SampleRow>& rows);

}  // namespace brennic::test
