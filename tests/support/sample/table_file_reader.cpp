#include "support/sample/table_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "db/record_bytes.h"
#include "tools/sample/sample_definitions.h"

namespace brennic::test {
namespace {

using namespace engine;

constexpr size_t kLargestRecord = 65535;

}  // namespace

TableFileReader::TableFileReader(const String& path, int8_t openMode) {
  fId.ServiceAgentID[0] = 'T';
  fId.ServiceAgentID[1] = 'R';
  fId.ClientIdentifier = 7;
  if (!PutFileName(fKey, path)) {
    ADD_FAILURE() << "file name cannot be used: " << ToUtf8(path);
    return;
  }
  uint8_t none[1] = {};
  uint32_t length = 0;
  fStatus = CallBtrieve(kOpOpen, fBlock.bytes, none, length, fKey.bytes, openMode, fId);
}

TableFileReader::~TableFileReader() {
  uint8_t none[1] = {};
  uint32_t length = 0;
  if (fStatus == 0) CallBtrieve(kOpClose, fBlock.bytes, none, length, fKey.bytes, 0, fId);
}

StatReply TableFileReader::Stat() {
  EXPECT_EQ(fStatus, 0) << "file not open";
  std::vector<uint8_t> buffer(kStatBufferSize, 0);
  uint32_t length = static_cast<uint32_t>(buffer.size());
  EXPECT_EQ(CallBtrieve(kOpStat, fBlock.bytes, buffer.data(), length, fKey.bytes, 0, fId), 0);
  return ParseStatReply(buffer.data(), length);
}

std::vector<std::vector<uint8_t>> TableFileReader::Records(int8_t keyNumber) {
  EXPECT_EQ(fStatus, 0) << "file not open";
  std::vector<std::vector<uint8_t>> records;
  std::vector<uint8_t> record(kLargestRecord);
  std::fill(std::begin(fKey.bytes), std::end(fKey.bytes), 0);  // the smallest key
  for (uint16_t op = kOpGetGreaterOrEqual;; op = kOpGetNext) {
    uint32_t length = static_cast<uint32_t>(record.size());
    const int16_t status =
        CallBtrieve(op, fBlock.bytes, record.data(), length, fKey.bytes, keyNumber, fId);
    if (status != 0) {
      EXPECT_EQ(status, kStatusEndOfFile);
      break;
    }
    records.emplace_back(record.begin(), record.begin() + length);
  }
  return records;
}

int16_t TableFileReader::TryLock(int8_t keyNumber, const String& text) {
  std::fill(std::begin(fKey.bytes), std::end(fKey.bytes), 0);
  const AnsiStr bytes = ToAnsi(text);
  std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof fKey.bytes - 1), fKey.bytes);
  std::vector<uint8_t> record(kLargestRecord);
  uint32_t length = static_cast<uint32_t>(record.size());
  const int16_t status = CallBtrieve(kOpGetEqual + kBiasSingleNoWait, fBlock.bytes, record.data(),
                                     length, fKey.bytes, keyNumber, fId);
  if (status == 0) {
    length = 0;
    CallBtrieve(kOpUnlock, fBlock.bytes, record.data(), length, fKey.bytes, 0, fId);
  }
  return status;
}

String TextField(const sample::SampleTableDef& table, const std::vector<uint8_t>& record,
                 const String& field) {
  const sample::SampleFieldDef& f = table.Field(field);
  return GetZText(record.data(), f.offset, f.size);
}

int32_t IntegerField(const sample::SampleTableDef& table, const std::vector<uint8_t>& record,
                     const String& field) {
  return GetLE<int32_t>(record.data(), table.Field(field).offset);
}

}  // namespace brennic::test
