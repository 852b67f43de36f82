// What many inventory tables do alike: the captions of their fields, whether a field is shown,
// the company database they are open on, and the deletion of every memo of a row.
#pragma once

#include <cstdint>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/text.h"

namespace brennic::inventory {

// A field's caption: the catalogue text of the id.
inline String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

// A field that exists and is active; switched-off fields are neither filled nor checked.
inline bool Shown(const TvqField* field) { return field != nullptr && field->Active(); }

// Null when the table is open on another kind of database.
inline TvqDefaultDatabase* CompanyOf(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// For tables that are only ever open on a company database.
inline TvqDefaultDatabase& Company(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase&>(*table.Database());
}

// DeleteGeMemo's kind and page for every memo of the row.
inline constexpr int32_t kAllMemos = -1;

}  // namespace brennic::inventory
