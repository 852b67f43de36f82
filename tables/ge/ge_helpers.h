// Small readers and setters the general tables' files share.
#pragma once

#include <cstdint>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/text.h"

namespace brennic::ge {

// The company a table belongs to; null for a table outside one.
inline TvqDefaultDatabase* CompanyOf(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// The company a table belongs to; std::bad_cast for a table outside one.
inline TvqDefaultDatabase& Company(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase&>(*table.Database());
}

// A catalogue text without arguments.
inline String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

// A field that is there and active.
inline bool Shown(const TvqField* field) { return field != nullptr && field->Active(); }

// Empty or nothing but blanks.
inline bool IsBlank(const TvqField& field) { return RemoveChar(field.GetAsString(), u' ').empty(); }

inline void Hide(TvqField& field) {
  field.SetSystemState(field.SystemState() | SystemStateBit(sfsNOTVisible));
}

}  // namespace brennic::ge
