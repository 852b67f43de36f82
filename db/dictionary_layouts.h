// The record layouts and keys of the dictionary tables TABLEDEF, FIELDDEF and FIELDSET (SYSTEM
// folder of the data directory). PERSISTENT: offsets, sizes and keys of files already written.
// Key 0 of each is the record id; the field-definition dictionary reads the others by number.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct DictionarySegment {
  uint16_t offset;
  uint16_t length;
  uint8_t type;  // engine key type: integer, auto-increment or zero-terminated text
};

struct DictionaryKey {
  std::vector<DictionarySegment> segments;
  bool duplicates = true;
};

namespace tabledef {
constexpr uint32_t kRecordLength = 274 + 49;
constexpr uint16_t kTableId = 102, kTableName = 106, kDisplayName = 147, kTranslateId = 188;
constexpr uint16_t kTextWidth = 41;
}  // namespace tabledef

namespace fielddef {
constexpr uint32_t kRecordLength = 205 + 130;
constexpr uint16_t kTableId = 102, kFieldName = 106, kDisplayName = 137, kTypeOfField = 178;
constexpr uint16_t kOffsetOfField = 182, kSizeOfField = 186, kIsArrayElement = 190;
constexpr uint16_t kComboTypeKey = 191, kDisplayWidth = 195, kTranslateId = 197, kVqVersion = 201;
constexpr uint16_t kFieldNameWidth = 31, kDisplayNameWidth = 41;
// Key 5 (table id, field name, version): created by the dictionary when the file lacks it.
constexpr int kVersionKey = 5;
}  // namespace fielddef

// The fields of one FIELDDEF row that the dictionary writes.
struct FieldDefRow {
  int32_t tableId = 0;
  String fieldName;
  int32_t typeOfField = 0, offsetOfField = 0, sizeOfField = 0;
  int32_t vqVersion = 0;
  String displayName{};
  int32_t comboTypeKey = 0, translateId = 0;
};
// Writes the row's fields into a zeroed FIELDDEF record image.
void PutFieldDefRow(uint8_t* record, const FieldDefRow& row);

namespace fieldset {
constexpr uint32_t kRecordLength = 224 + 108;
constexpr uint16_t kTableId = 102, kFieldName = 106, kDisplayName = 137, kCompany = 178;
constexpr uint16_t kUser = 187, kRangeValue = 208, kHidden = 212, kInputRepeat = 213;
constexpr uint16_t kInputJumpOver = 214, kInputSpecialFlag = 215, kInputMaxLength = 219;
constexpr uint16_t kMandatory = 223;
constexpr uint16_t kCompanyWidth = 9, kUserWidth = 21;
}  // namespace fieldset

// Keys 0.. of each file as it is created.
const std::vector<DictionaryKey>& TableDefKeys();
const std::vector<DictionaryKey>& FieldDefKeys();  // keys 0..4: without the version key
const DictionaryKey& FieldDefVersionKey();
const std::vector<DictionaryKey>& FieldSetKeys();

// The 16-byte segment descriptions of a key, as Create Supplemental Index takes them.
std::vector<uint8_t> KeySegmentBytes(const DictionaryKey& key);
// The data buffer of Create: record length, page size, then the segments of every key.
std::vector<uint8_t> CreateBufferBytes(uint32_t recordLength, const std::vector<DictionaryKey>& keys);

}  // namespace brennic
