// One row put into a table through its table object, for fixtures that build their rows field
// by field.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"
#include "support/class_justified.h"

namespace brennic::test {

using FieldValues = std::initializer_list<std::pair<const char16_t*, Variant>>;

// Inserts and posts the row; its RecordId (0 for a table without one, a line table). A table
// opened by id writes its keys as its class would.
inline int32_t InsertRowInto(TvqTable& table, FieldValues values) {
  JustifyAsItsClass(table);
  table.Insert();
  for (const auto& [field, value] : values) table.vqFieldByName(field)->SetAsVariant(value);
  table.Post();
  TvqField* recordId = table.vqFindField(u"RecordId");
  return recordId == nullptr ? 0 : recordId->GetAsInteger();
}

}  // namespace brennic::test
