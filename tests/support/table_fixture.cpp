/*
 * Makes table files through engine calls and fills them with records, so that a test opens files
 * the engine wrote. CreateSampleTable runs the steps in their needed order: definition and empty
 * data file first, then the packed records under a new client id. The sample's fields, file spec
 * and record packing repeat the same byte offsets and must change together. A failed ASSERT_EQ
 * leaves only the helper it stands in, so the caller carries on.
 */
#include "support/table_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "support/dictionary_fixture.h"

namespace brennic::test {
namespace {

// EXPECT and not ASSERT, because ASSERT cannot return from a function that has a result.
KeyBufferType NameKey(const String& path) {
  KeyBufferType key;
  EXPECT_TRUE(PutFileName(key, path));
  return key;
}

}  // namespace

void CreateTableFiles(const String& dir, const String& fileName,
                      const std::vector<TTableFieldDefRec>& fields, const FileSpecBuilder& spec) {
  // A name without a dot is used whole: find gives npos and substr then takes everything.
  WriteTabFile(dir + fileName.substr(0, fileName.find(u'.')) + u".TAB", fields);
  std::vector<uint8_t> bytes = spec.Build();
  uint32_t length = static_cast<uint32_t>(bytes.size());
  KeyBufferType key = NameKey(dir + fileName);
  TTableClientID creator;
  InitProbeClientId(creator);
  TPositionBlock block;
  ASSERT_EQ(CallBtrieve(engine::kOpCreate, block.bytes, bytes.data(), length, key.bytes, 0, creator),
            0);
}

void InsertRecords(const String& path, const std::vector<RecordBytes>& records) {
  TTableClientID writer;
  InitProbeClientId(writer);
  TPositionBlock block;
  KeyBufferType key = NameKey(path);
  uint32_t length = 0;
  ASSERT_EQ(CallBtrieve(engine::kOpOpen, block.bytes, nullptr, length, key.bytes, 0, writer), 0);
  KeyBufferType none;
  // A transaction belongs to the client id and not to one open file, so no position block is
  // passed.
  ASSERT_EQ(CallBtrieve(engine::kOpBeginTransaction, nullptr, nullptr, length, none.bytes, 0, writer),
            0);
  for (const RecordBytes& record : records) {
    // The engine call takes a writable buffer, so each const record is copied first.
    RecordBytes data = record;
    length = static_cast<uint32_t>(data.size());
    ASSERT_EQ(CallBtrieve(engine::kOpInsert, block.bytes, data.data(), length, key.bytes, 0, writer),
              0);
  }
  length = 0;
  ASSERT_EQ(CallBtrieve(engine::kOpEndTransaction, nullptr, nullptr, length, none.bytes, 0, writer),
            0);
  ASSERT_EQ(CallBtrieve(engine::kOpClose, block.bytes, nullptr, length, none.bytes, 0, writer), 0);
}

std::vector<TTableFieldDefRec> SampleFields() {
  // The fields lie end to end: 4, 15, 19, 27 and 31 follow from the sizes before them, and 31 + 9
  // gives the record size of 40.
  return {TabRecord(u"RecordId", 1004, 0, 4), TabRecord(u"Code", 1018, 4, 11),
          TabRecord(u"Grp", 1004, 15, 4),     TabRecord(u"Amount", 1011, 19, 8),
          TabRecord(u"TheDate", 1022, 27, 4),   TabRecord(u"Filler", 1018, 31, 9)};
}

FileSpecBuilder SampleFileSpec() {
  FileSpecBuilder spec;
  spec.recordLength = kSampleRecordSize;
  // Segment positions count from 1 and field offsets from 0: Grp at offset 15 is position 16, Code
  // at offset 4 is position 5.
  spec.keys = {{SegmentSpec{1, 4, 0, engine::kTypeInteger}},
               {SegmentSpec{16, 4, engine::kKeyDuplicates, engine::kTypeInteger},
                SegmentSpec{5, 11, engine::kKeyDuplicates, engine::kTypeZString}}};
  return spec;
}

RecordBytes SampleRecord(const SampleRow& row) {
  RecordBytes r(kSampleRecordSize, 0);
  std::memcpy(&r[0], &row.id, 4);
  // At most 10 of the field's 11 bytes are filled, so a zero always ends the text.
  std::memcpy(&r[4], row.code.data(), std::min<size_t>(row.code.size(), 10));
  std::memcpy(&r[15], &row.grp, 4);
  std::memcpy(&r[19], &row.amount, 8);
  std::memcpy(&r[27], &row.date, 4);
  return r;
}

void CreateSampleTable(const String& dir, const String& fileName, const std::vector<SampleRow>& rows) {
  CreateTableFiles(dir, fileName, SampleFields(), SampleFileSpec());
  std::vector<RecordBytes> records;
  for (const SampleRow& row : rows) records.push_back(SampleRecord(row));
  if (!records.empty()) InsertRecords(dir + fileName, records);
}

}  // namespace brennic::test
