/*
 * Reads a table file through record manager calls under a client id of its own and turns raw
 * record bytes into values tests can compare. The constructor opens the file and keeps the status;
 * the other methods work on the same position block and key buffer, and the destructor closes what
 * was opened. The free functions need no open file: they take a record's bytes, as Records()
 * returns them, and find the field by the offset in the table's sample definition.
 */
#include "support/sample/table_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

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
    // fStatus stays -1, so OpenStatus() shows the failure and the destructor closes nothing.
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
  // Goes in as the room in the buffer and comes back as the size of the reply, which the parser is
  // given.
  uint32_t length = static_cast<uint32_t>(buffer.size());
  EXPECT_EQ(CallBtrieve(kOpStat, fBlock.bytes, buffer.data(), length, fKey.bytes, 0, fId), 0);
  return ParseStatReply(buffer.data(), length);
}

std::vector<std::vector<uint8_t>> TableFileReader::Records(int8_t keyNumber) {
  EXPECT_EQ(fStatus, 0) << "file not open";
  std::vector<std::vector<uint8_t>> records;
  std::vector<uint8_t> record(kLargestRecord);
  // The key's first entry by place, not by value: zero bytes are not the smallest value of a
  // signed or descending segment, and a get from them would pass over the records below it.
  for (uint16_t op = kOpGetByPercentage;; op = kOpGetNext) {
    // The first call reads the wanted place from the data buffer; four zero bytes ask for the very
    // start.
    if (op == kOpGetByPercentage) std::fill_n(record.begin(), 4, uint8_t{0});
    // Set again for each call, because the call before left the length of its record here, and a
    // longer record would not fit in that.
    uint32_t length = static_cast<uint32_t>(record.size());
    const int16_t status =
        CallBtrieve(op, fBlock.bytes, record.data(), length, fKey.bytes, keyNumber, fId);
    if (status != 0) {
      // End of file is the normal way out, also for an empty table. Another status fails the test,
      // and the records read so far are still returned.
      EXPECT_EQ(status, kStatusEndOfFile);
      break;
    }
    records.emplace_back(record.begin(), record.begin() + length);
  }
  return records;
}

int16_t TableFileReader::TryLock(int8_t keyNumber, const String& text) {
  // Clears what an earlier call left behind a shorter text; the copy stops one byte early, so a
  // closing zero remains.
  std::fill(std::begin(fKey.bytes), std::end(fKey.bytes), uint8_t{0});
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
  // Reads four bytes whatever size the definition gives, so the field must hold at least that
  // many.
  return GetLE<int32_t>(record.data(), table.Field(field).offset);
}

String FieldText(const sample::SampleTableDef& table, const std::vector<uint8_t>& record,
                 const String& field) {
  const sample::SampleFieldDef& f = table.Field(field);
  const uint8_t* at = record.data() + f.offset;
  char text[64];
  switch (f.typeCode) {
    case 1017:
    case 1018:
      return GetZText(record.data(), f.offset, f.size);
    case 1000:
    case 1004:
      // A one-byte field is read as unsigned: 0xFF gives "255", not "-1".
      return FromUtf8(
          std::to_string(f.size == 1 ? int32_t{at[0]} : GetLE<int32_t>(record.data(), f.offset)));
    case 1011: {
      double value;
      // Copied rather than cast, since a field's offset need not be aligned for a double.
      std::memcpy(&value, at, sizeof value);
      const auto end = std::to_chars(text, text + sizeof text, value).ptr;
      return FromUtf8(std::string(text, end));
    }
    case 1022: {
      const uint32_t packed = GetLE<uint32_t>(record.data(), f.offset);
      if (packed == 0) return u"0";
      // Day in the lowest byte, month in the next, year in the upper half: 0x07E8030F gives
      // "15.03.2024".
      std::snprintf(text, sizeof text, "%02u.%02u.%04u", packed & 0xFF, (packed >> 8) & 0xFF,
                    packed >> 16);
      return FromUtf8(text);
    }
    case 1036: {
      const uint32_t packed = GetLE<uint32_t>(record.data(), f.offset);
      if (packed == 0) return u"0";
      // Hours are in the highest byte here: 0x0E1E0500 gives "14:30:05.00". Midnight packs to zero
      // and so has already come back as "0".
      std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", packed >> 24, (packed >> 16) & 0xFF,
                    (packed >> 8) & 0xFF, packed & 0xFF);
      return FromUtf8(text);
    }
    case 1023:
      return at[0] != 0 ? u"true" : u"false";
    case 1026:
      // The second integer is written first: a stored 5 followed by 10 gives "10/5".
      return FromUtf8(std::to_string(GetLE<int32_t>(record.data(), f.offset + 4)) + "/" +
                      std::to_string(GetLE<int32_t>(record.data(), f.offset)));
    default: {
      std::string hex;
      // Two digits for each byte in stored order: 0A FF gives "0aff".
      for (int32_t i = 0; i < f.size; ++i) {
        std::snprintf(text, sizeof text, "%02x", at[i]);
        hex += text;
      }
      return FromUtf8(hex);
    }
  }
}

}  // namespace brennic::test
