#include "db/object_fields_from_table_def.h"

#include <memory>

#include "db/database.h"
#include "db/database_error.h"
#include "db/database_helper.h"
#include "db/field/field.h"
#include "db/published_field_list.h"
#include "db/table_field_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/table_tab_filer.h"

namespace brennic {
namespace {

String DefinitionFileName(const String& tableDefPath, const String& tableName) {
  const size_t dot = tableName.find(u'.');
  return tableDefPath + (dot == String::npos ? tableName : tableName.substr(0, dot)) + u".TAB";
}

// The helper's skip list keeps labels as they stand; otherwise a label with a language id is
// translated into the system's language.
String EntryLabel(const TTableTabFieldDef& def, const String& tableName, const TvqDatabase& db) {
  const int32_t tableId = FileNameToTableId(tableName);
  if (db.HelperClass() && db.HelperClass()->SkipTranslate(tableId)) return def.DisplayLabel;
  if (def.FieldLanguageId == 0) return def.DisplayLabel;
  return TranslateText(tableId, u"is", def.FieldLanguageId, def.DisplayLabel);
}

std::unique_ptr<TvqField> BufferField(const TTableTabFieldDef& def, const String& label) {
  auto field = std::make_unique<TvqField>();
  field->SetFieldName(def.FieldName);
  field->MakeHolder(ifkBuffer, def.FieldSize);
  field->SetFieldType(def.FieldType);
  field->SetInternalDataType(def.PERType);
  field->SetComboKey(def.ComboKey);
  field->SetRecOffset(static_cast<uint16_t>(def.RecOffset));
  field->SetIsArray(def.IsArray);
  field->FieldCodeLanguageId = def.FieldLanguageId;
  field->SetDisplayLabel(label);
  if (def.InputMaxLength > 0) field->MaxInputLength = static_cast<uint8_t>(def.InputMaxLength);
  field->SetVisible(true);
  field->SetActive(true);
  return field;
}

}  // namespace

void CreateObjectFieldsFromTableDef(PublishedFieldList& object, const String& tableName,
                                    TvqDatabase* database) {
  if (database == nullptr) {
    RaiseDatabaseError(u"No database for table \"%s\".", {tableName}, kErrNoDatabase);
  }
  object.Clear();
  for (int slot = 0; slot < object.PublishedFieldCount(); ++slot) {
    object.SetPublishedField(slot, nullptr);
  }
  const TTableTabFiler filer(DefinitionFileName(database->TableDefPath(), tableName), false, 0,
                             database->ThreadTableFieldManager());
  for (int i = 0; i < filer.FieldCount(); ++i) {
    const TTableTabFieldDef& def = filer.Items(i);
    const int slot = object.PublishedFieldSlot(def.FieldName);
    if (slot < 0) continue;
    std::unique_ptr<TvqField> field = BufferField(def, EntryLabel(def, tableName, *database));
    object.Add(field.get());
    object.SetPublishedField(slot, field.release());
  }
}

}  // namespace brennic
