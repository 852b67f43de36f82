// A table's layout as a list of field definitions, read from the field-definition dictionary or
// from the ".TAB" file (with display labels from the ".VIE" file beside it), or filled by hand
// through Add. A filer is complete when its constructor returns; it owns its definitions.
// Load failures raise EvqDatabaseError 10001 or 10002 (no field attached).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "db/field_types.h"
#include "db/table_def_records.h"
#include "platform/text.h"

namespace brennic {

class TTableFieldManager;

class TTableTabFieldDef {
 public:
  String DisplayLabel;
  int32_t DisplayWidth = 0;  // 0: none given
  bool Visible = false;
  String FieldName;
  int32_t FieldSize = 0;
  TFieldType FieldType = ftUnknown;
  int32_t PERType = 0;  // internal type code
  int32_t RecOffset = 0;
  int32_t ComboKey = 0;  // value-list number; 0: none
  bool IsArray = false;
  bool Active = false;
  int32_t FieldLanguageId = 0;
  int32_t InputMaxLength = 0;
  // The dictionary's flag that the field's display settings come from the definition.
  bool NewFieldSetDisplay = false;

  void ChangeDatatype(TFieldType newType, int32_t newPerType);
  // The name cut to 30 characters and the integers to 16 bits; the indexes and filler zero.
  TTableFieldDefRec AsTableFieldDefRec() const;
};

class TTableTabFiler {
 public:
  // An empty filer, filled through Add.
  TTableTabFiler() = default;
  // Loads fileName's layout: nothing for an empty name; from the dictionary when manager has the
  // table; else from the ".TAB" file and, unless skipDisplayLabel, its ".VIE" file. tableName and
  // tableId are accepted and not used.
  TTableTabFiler(const String& fileName, bool skipDisplayLabel, int32_t tableDefRangeValue,
                 TTableFieldManager* manager, const String& tableName = String(),
                 int32_t tableId = 0);
  TTableTabFiler(const TTableTabFiler&) = delete;
  TTableTabFiler& operator=(const TTableTabFiler&) = delete;
  // fileName's layout from manager's dictionary; null when the dictionary lacks the table.
  static std::unique_ptr<TTableTabFiler> FromDictionary(const String& fileName,
                                                        int32_t tableDefRangeValue,
                                                        TTableFieldManager& manager);
  // Every definition copied, and the table's display name and language.
  std::unique_ptr<TTableTabFiler> Copy() const;

  // Adds nothing for a blank name or size 0. A label exactly equal to the name is shown
  // capitalised (first character kept, the rest with ASCII letters lower-cased).
  void Add(const String& theDisplayLabel, int32_t theDisplayWidth, bool theVisible,
           const String& theFieldName, int32_t theFieldSize, TFieldType theFieldType,
           int32_t thePERType, int32_t theRecOffset, int32_t theComboKey, bool theIsArray,
           bool theActive, int32_t theFieldLanguageId, int32_t theInputMaxLength,
           bool newFieldSetDisplay);
  TTableTabFieldDef& AddDef(std::unique_ptr<TTableTabFieldDef> def);

  // The first definition at that offset, else null.
  TTableTabFieldDef* FieldByOffset(int32_t theOffset) const;
  int FieldCount() const { return static_cast<int>(fItems.size()); }
  // Throws Exception "List index out of bounds (n)" outside 0..FieldCount()-1.
  TTableTabFieldDef& Items(int idx) const;

  const String& TableDisplayName() const { return fTableDisplayName; }
  int32_t TableLangId() const { return fTableLangId; }

 private:
  bool LoadFromDictionary(const String& fileName, int32_t rangeValue, TTableFieldManager& manager);
  void LoadViewFile(const String& viewFileName, std::vector<TvqFieldDescriptionRec>& views);
  void LoadTabFile(const String& fileName, const std::vector<TvqFieldDescriptionRec>& views);

  std::vector<std::unique_ptr<TTableTabFieldDef>> fItems;
  String fTableDisplayName;
  int32_t fTableLangId = 0;
};

}  // namespace brennic
