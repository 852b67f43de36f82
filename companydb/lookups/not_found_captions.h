// The caption sources of the not-found error (exists_lookup.h). Each returns the caption as the
// error shows it; the members table of a lookup names which one it uses.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/format.h"
#include "platform/text.h"

namespace brennic {

class TvqTable;

namespace lookups {

// A catalogue text and its id, formatted with the given arguments (none for most captions).
String CatalogueCaption(const String& text, int32_t id, const FormatArgs& args = {});
// A fixed text, formatted without a message id.
String FixedCaption(const String& text);
// The display label of one field of the table.
String FieldLabelCaption(const TvqTable& table, const String& fieldName);
// The display labels of several fields of the table joined by "/".
String FieldLabelsCaption(const TvqTable& table, std::initializer_list<const char16_t*> fieldNames);
// The table's display name.
String TableNameCaption(const TvqTable& table);
// The text of a value in a value list.
String ValueListCaption(int32_t listType, int32_t value);
// A child row's caption: the catalogue text with the parent key and "]" appended before it is
// formatted ("Tengiliður skuldunauts [" + customer + "]").
String ParentCaption(const String& text, int32_t id, const String& parentKey);
// A line's caption: the label of the index's first key field, ":", the parent key, a blank and
// the label of its second key field.
String LineCaption(const TvqTable& table, int32_t indexNumber, const String& parentKey);

}  // namespace lookups
}  // namespace brennic
