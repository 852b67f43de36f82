/*
 * Translates the 356-byte FIELDDEF image to a TTableFieldItem and back, reading and writing each
 * value at a fixed offset. The input settings and the setting label sit behind the ordinary
 * columns, at 205 to 257. Both directions must use the same offsets and widths, because stored
 * rows and cache files depend on them.
 */
#include "db/table_field_collection.h"

#include <cstring>

#include "db/dictionary_layouts.h"
#include "db/record_bytes.h"

namespace brennic {
namespace {

// The parts of the image past the FIELDDEF fields (in the record's filler area).
constexpr size_t kSettingLabel = 205, kNewFieldSetDisplay = 246, kInputRepeat = 247;
// The two int32 values fill 249 to 252 and 253 to 256, which are not aligned, so they go through
// GetLE and PutLE.
constexpr size_t kInputJumpOver = 248, kInputSpecialFlag = 249, kInputMaxLength = 253;
constexpr size_t kMandatory = 257;

}  // namespace

TTableFieldDefRec TTableFieldItem::asTableFieldDefrec() const {
  return MakeTableFieldDefRec(FieldName, TypeOfField, OffsetOfField, SizeOfField, IsArrayElement,
                              ComboTypeKey);
}

TTableFieldItem ItemFromDefRecord(const uint8_t* r) {
  using namespace fielddef;
  TTableFieldItem item;
  item.TableId = GetLE<int32_t>(r, kTableId);
  item.FieldName = GetZText(r, kFieldName, kFieldNameWidth);
  item.DisplayName = GetZText(r, kDisplayName, kDisplayNameWidth);
  item.TypeOfField = GetLE<int32_t>(r, kTypeOfField);
  item.OffsetOfField = GetLE<int32_t>(r, kOffsetOfField);
  item.SizeOfField = GetLE<int32_t>(r, kSizeOfField);
  item.IsArrayElement = r[kIsArrayElement] != 0;
  item.ComboTypeKey = GetLE<int32_t>(r, kComboTypeKey);
  item.DisplayWidth = GetLE<int16_t>(r, kDisplayWidth);
  item.TranslateId = GetLE<int32_t>(r, kTranslateId);
  // An empty label leaves the name read above in place and NewFieldSetDisplay false, whatever the
  // flag byte holds.
  const String settingLabel = GetZText(r, kSettingLabel, kDisplayNameWidth);
  if (!settingLabel.empty()) {
    item.DisplayName = settingLabel;
    item.NewFieldSetDisplay = r[kNewFieldSetDisplay] != 0;
  }
  item.InputRepeat = r[kInputRepeat] != 0;
  item.InputJumpOver = r[kInputJumpOver] != 0;
  item.InputSpecialFlag = GetLE<int32_t>(r, kInputSpecialFlag);
  item.InputMaxLength = GetLE<int32_t>(r, kInputMaxLength);
  item.Mandatory = r[kMandatory] != 0;
  return item;
}

void ItemToDefRecord(const TTableFieldItem& item, uint8_t* r) {
  using namespace fielddef;
  // The buffer must hold all 356 bytes; the bytes not written below stay zero.
  std::memset(r, 0, kFieldDefRecordSize);
  // The 0 after the size is the row version, which an item does not carry.
  PutFieldDefRow(r, {item.TableId, item.FieldName, item.TypeOfField, item.OffsetOfField,
                     item.SizeOfField, 0, item.DisplayName, item.ComboTypeKey, item.TranslateId});
  r[kIsArrayElement] = item.IsArrayElement ? 1 : 0;
  PutLE<int16_t>(r, kDisplayWidth, item.DisplayWidth);
  // Written a second time because the decoder looks at the field-set flag only when this label is
  // not empty.
  PutZText(r, kSettingLabel, kDisplayNameWidth, item.DisplayName);
  r[kNewFieldSetDisplay] = item.NewFieldSetDisplay ? 1 : 0;
  r[kInputRepeat] = item.InputRepeat ? 1 : 0;
  r[kInputJumpOver] = item.InputJumpOver ? 1 : 0;
  PutLE<int32_t>(r, kInputSpecialFlag, item.InputSpecialFlag);
  PutLE<int32_t>(r, kInputMaxLength, item.InputMaxLength);
  r[kMandatory] = item.Mandatory ? 1 : 0;
}

TTableFieldCollection::TTableFieldCollection(int32_t tableId, String tableName, String displayName,
                                             int32_t translateId)
    : fTableId(tableId),
      fTableName(std::move(tableName)),
      fDisplayName(std::move(displayName)),
      fTranslateId(translateId) {}

}  // namespace brennic
