// The dictionary's field list of one table: one item per field in ascending offset order, and
// the 356-byte record image that FIELDDEF rows and ".DEF" cache files share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "db/table_def_records.h"
#include "platform/text.h"

namespace brennic {

// PERSISTENT: the record image of a FIELDDEF row and of one ".DEF" cache record.
constexpr size_t kFieldDefRecordSize = 356;

struct TTableFieldItem {
  int32_t TableId = 0;
  String FieldName;    // at most 30 characters stored
  String DisplayName;  // at most 40 characters stored
  int32_t TypeOfField = 0;
  int32_t OffsetOfField = 0;  // 100001 and up: calculated fields
  int32_t SizeOfField = 0;
  bool IsArrayElement = false;
  int32_t ComboTypeKey = 0;
  int16_t DisplayWidth = 0;
  int32_t TranslateId = 0;
  bool InputRepeat = false;
  bool InputJumpOver = false;
  int32_t InputSpecialFlag = 0;
  int32_t InputMaxLength = 0;
  bool Mandatory = false;
  bool NewFieldSetDisplay = false;

  // The item as a ".TAB" record: name, type, offset, size, array flag, value list; rest zero.
  TTableFieldDefRec asTableFieldDefrec() const;
};

// The 79-byte description record: the ".TAB" record's first 44 bytes, the display name (at most
// 30 characters) and the translation id. PERSISTENT layout.
#pragma pack(push, 1)
struct TTableDescriptionRec {
  TCaption FieldName;
  int16_t TypeOfField = 0;
  int16_t OffsetOfField = 0;
  int16_t SizeOfField = 0;
  uint8_t IsArrayElement = 0;
  uint8_t Zero[4] = {};
  int16_t ComboTypeKey = 0;
  TCaption DisplayName;
  int32_t TranslateId = 0;
};
#pragma pack(pop)
static_assert(sizeof(TTableDescriptionRec) == 79);

// Decodes one 356-byte image: the setting label at 205 replaces the display name (with its
// field-set flag) when it is not empty; the input settings come from 247..257.
TTableFieldItem ItemFromDefRecord(const uint8_t* record);
// The inverse: the display name at 137 and at 205; reserved and version bytes zero.
void ItemToDefRecord(const TTableFieldItem& item, uint8_t* record);

class TTableFieldCollection {
 public:
  TTableFieldCollection(int32_t tableId, String tableName, String displayName, int32_t translateId);

  int32_t TableId() const { return fTableId; }
  const String& TableName() const { return fTableName; }
  const String& DisplayName() const { return fDisplayName; }
  int32_t TranslateId() const { return fTranslateId; }

  int Count() const { return static_cast<int>(fItems.size()); }
  const TTableFieldItem& Items(int index) const { return fItems.at(index); }
  TTableFieldItem& Add() { return fItems.emplace_back(); }
  void AddFromDefRecord(const uint8_t* record) { fItems.push_back(ItemFromDefRecord(record)); }

 private:
  int32_t fTableId;
  String fTableName;
  String fDisplayName;
  int32_t fTranslateId;
  std::vector<TTableFieldItem> fItems;
};

}  // namespace brennic
