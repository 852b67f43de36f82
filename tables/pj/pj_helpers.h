// Small readers the project tables' files share.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/text.h"

namespace brennic::pj {

inline String Text(const TvqField* field) { return field->GetAsString(); }
inline double Float(const TvqField* field) { return field->GetAsFloat(); }

// A catalogue text without arguments.
inline String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

}  // namespace brennic::pj
