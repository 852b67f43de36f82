// Per-form input options of fields, one row per (form, field, table, key) whose action type is
// not 0. The table is taken through its getter, which creates it on first use: a set that
// waited for someone else to open it would store nothing. Both calls swallow every error.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

TvqTable& PropertyRow(TvqDefaultDatabase& db, const String& formName, const String& fieldName,
                      int32_t tableId, int32_t miscKey, bool& found) {
  TvqTable& properties = tables::GePropertyTable(db);
  properties.SetIndexNumber(1);
  found = properties.Findkey({Variant::Str(formName), Variant::Str(fieldName),
                              Variant::Integer(tableId), Variant::Integer(miscKey)});
  return properties;
}

}  // namespace

int32_t TvqDefaultDatabase::GetTableInputProperty(const String& formName, const String& fieldName,
                                                  int32_t tableId, int32_t miscKey) {
  try {
    bool found = false;
    TvqTable& properties = PropertyRow(*this, formName, fieldName, tableId, miscKey, found);
    return found ? properties.vqFieldByName(u"ActionType")->GetAsInteger() : 0;
  } catch (...) {
    return 0;
  }
}

void TvqDefaultDatabase::SetTableInputProperty(const String& formName, const String& fieldName,
                                               int32_t tableId, int32_t miscKey,
                                               int32_t actionType) {
  TvqTable* properties = nullptr;
  try {
    bool found = false;
    properties = &PropertyRow(*this, formName, fieldName, tableId, miscKey, found);
    if (found && actionType != 0) {
      properties->Edit();
    } else if (found) {
      properties->Delete();
      return;
    } else if (actionType != 0) {
      properties->Insert();
      properties->vqFieldByName(u"FormName")->SetAsString(formName);
      properties->vqFieldByName(u"FieldName")->SetAsString(fieldName);
      properties->vqFieldByName(u"TableId")->SetAsInteger(tableId);
      properties->vqFieldByName(u"MiscKey")->SetAsInteger(miscKey);
    } else {
      return;
    }
    properties->vqFieldByName(u"ActionType")->SetAsInteger(actionType);
    properties->Post();
  } catch (...) {
    // The shared table must not stay in the middle of a write that failed.
    try {
      if (properties && (properties->State() == dsEdit || properties->State() == dsInsert)) {
        properties->Cancel();
      }
    } catch (...) {
    }
  }
}

}  // namespace brennic
