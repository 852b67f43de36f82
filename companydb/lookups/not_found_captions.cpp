/*
 * Builds the caption strings that lookups show when a row is not found, from catalogue texts,
 * field labels, table names and value lists. The functions keep no state and read only a table's
 * definition, so its current row does not matter.
 */
#include "companydb/lookups/not_found_captions.h"

#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "foundation/messages.h"

namespace brennic::lookups {

String CatalogueCaption(const String& text, int32_t id, const FormatArgs& args) {
  return FormatCatalogMessage(text, args, id);
}

String FixedCaption(const String& text) { return FormatCatalogMessage(text, {}, 0); }

String FieldLabelCaption(const TvqTable& table, const String& fieldName) {
  return table.vqFieldByName(fieldName)->DisplayLabel();
}

String FieldLabelsCaption(const TvqTable& table,
                          std::initializer_list<const char16_t*> fieldNames) {
  String caption;
  for (const char16_t* name : fieldNames) {
    // The separator goes in only once there is text: Group and SubGroup give "Group/SubGroup".
    if (!caption.empty()) caption += u"/";
    caption += FieldLabelCaption(table, name);
  }
  return caption;
}

String TableNameCaption(const TvqTable& table) { return table.DisplayName(); }

String ValueListCaption(int32_t listType, int32_t value) {
  String text;
  EnumValueText(listType, value, false, text, true);
  return text;
}

String ParentCaption(const String& text, int32_t id, const String& parentKey) {
  // The text must bring its own opening bracket: "Contact [" with key 77 becomes "Contact [77]".
  return FormatCatalogMessage(text + parentKey + u"]", {}, id);
}

String LineCaption(const TvqTable& table, int32_t indexNumber, const String& parentKey) {
  // The index needs at least two key fields, parent first.
  TvqFieldList& keys = table.IndexFieldsList(indexNumber);
  return keys.Fields(0)->DisplayLabel() + u":" + parentKey + u" " + keys.Fields(1)->DisplayLabel();
}

}  // namespace brennic::lookups
