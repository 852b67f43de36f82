/*
 * Describes the keys of the dictionary files as data and turns them into the byte blocks the
 * engine takes. A key's place in its list is its key number, so reordering a list changes which
 * key a lookup by number uses. KeySegmentBytes encodes one key, and CreateBufferBytes joins the
 * encoded keys behind a file header.
 */
#include "db/dictionary_layouts.h"

#include "db/record_bytes.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

using namespace engine;

constexpr DictionarySegment RecordId{0, 4, kTypeAutoIncrement};
constexpr DictionarySegment Int(uint16_t offset) { return {offset, 4, kTypeInteger}; }
constexpr DictionarySegment Text(uint16_t offset, uint16_t width) {
  return {offset, width, kTypeZString};
}

}  // namespace

const std::vector<DictionaryKey>& TableDefKeys() {
  using namespace tabledef;
  // Built on first use and kept for the program's life, so the returned reference stays valid.
  static const std::vector<DictionaryKey> keys = {
      {{RecordId}, false},
      {{Int(kTableId)}, false},
      {{Text(kTableName, kTextWidth)}, true},
  };
  return keys;
}

const std::vector<DictionaryKey>& FieldDefKeys() {
  using namespace fielddef;
  static const std::vector<DictionaryKey> keys = {
      {{RecordId}, false},
      {{Int(kTableId), Text(kFieldName, kFieldNameWidth)}, true},
      {{Int(kTableId), Int(kOffsetOfField)}, true},
      {{Text(kFieldName, kFieldNameWidth)}, true},
      {{Int(kTableId), Text(kDisplayName, kDisplayNameWidth)}, true},
  };
  return keys;
}

const DictionaryKey& FieldDefVersionKey() {
  using namespace fielddef;
  // With the version as last segment, the rows of one field in one table stand together in rising
  // version order.
  static const DictionaryKey key = {
      {Int(kTableId), Text(kFieldName, kFieldNameWidth), Int(kVqVersion)}, true};
  return key;
}

const std::vector<DictionaryKey>& FieldSetKeys() {
  using namespace fieldset;
  // Key 2 is key 1 without the field name: one walk over it finds the settings of all fields for a
  // table, company, user and range value.
  static const std::vector<DictionaryKey> keys = {
      {{RecordId}, false},
      {{Int(kTableId), Text(fieldset::kFieldName, fielddef::kFieldNameWidth),
        Text(kCompany, kCompanyWidth), Text(kUser, kUserWidth), Int(kRangeValue)},
       true},
      {{Int(kTableId), Text(kCompany, kCompanyWidth), Text(kUser, kUserWidth), Int(kRangeValue)},
       true},
  };
  return keys;
}

// Record id, array flag and display width are not written and keep what the image held, which is
// why it must start zeroed.
void PutFieldDefRow(uint8_t* r, const FieldDefRow& f) {
  using namespace fielddef;
  PutLE<int32_t>(r, kTableId, f.tableId);
  PutZText(r, kFieldName, kFieldNameWidth, f.fieldName);
  PutZText(r, kDisplayName, kDisplayNameWidth, f.displayName);
  PutLE<int32_t>(r, kTypeOfField, f.typeOfField);
  PutLE<int32_t>(r, kOffsetOfField, f.offsetOfField);
  PutLE<int32_t>(r, kSizeOfField, f.sizeOfField);
  PutLE<int32_t>(r, kComboTypeKey, f.comboTypeKey);
  PutLE<int32_t>(r, kTranslateId, f.translateId);
  PutLE<int32_t>(r, kVqVersion, f.vqVersion);
}

// FIELDDEF key 1 gives 32 bytes: the table id at position 103, length 4, flagged as segmented,
// then the field name at position 107, length 31, flagged as case-insensitive and without the
// segmented flag, which ends the key.
std::vector<uint8_t> KeySegmentBytes(const DictionaryKey& key) {
  std::vector<uint8_t> out(key.segments.size() * kStatSegmentSize, 0);
  for (size_t i = 0; i < key.segments.size(); ++i) {
    const DictionarySegment& s = key.segments[i];
    uint16_t flags = kKeyExtendedType | kKeyModifiable;
    if (key.duplicates) flags |= kKeyDuplicates;
    if (s.type == kTypeZString) flags |= kKeyCaseInsensitive;
    if (i + 1 < key.segments.size()) flags |= kKeySegmented;
    uint8_t* at = out.data() + i * kStatSegmentSize;
    // The engine counts key positions from 1, the layouts from 0.
    PutLE<uint16_t>(at, 0, static_cast<uint16_t>(s.offset + 1));
    PutLE<uint16_t>(at, 2, s.length);
    PutLE<uint16_t>(at, 4, flags);
    at[10] = s.type;
  }
  return out;
}

std::vector<uint8_t> CreateBufferBytes(uint32_t recordLength, const std::vector<DictionaryKey>& keys) {
  std::vector<uint8_t> out(kStatFileSpecSize, 0);
  PutLE<uint16_t>(out.data(), 0, static_cast<uint16_t>(recordLength));
  PutLE<uint16_t>(out.data(), 2, kDefaultPageSize);
  // Counts keys, not segments: FIELDDEF's keys 0 to 4 give 5 here, though eight segments follow.
  out[4] = static_cast<uint8_t>(keys.size());
  for (const DictionaryKey& key : keys) {
    const std::vector<uint8_t> segments = KeySegmentBytes(key);
    out.insert(out.end(), segments.begin(), segments.end());
  }
  return out;
}

}  // namespace brennic
