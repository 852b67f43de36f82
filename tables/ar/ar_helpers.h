// Small field and text readers the receivables tables' files share.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/validation_messages.h"

namespace brennic::ar {

// Nothing but blanks, or nothing at all.
inline bool Empty(const TvqField* field) { return OnlySpaces(field->GetAsString()); }

inline int32_t IntegerOrZero(const String& text) { return StrToIntDef(text, 0); }

}  // namespace brennic::ar
