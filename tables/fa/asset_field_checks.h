// What the fixed-asset tables ask alike of their fields.
#pragma once

#include "db/field/field.h"
#include "tables/validation_messages.h"

namespace brennic::fa {

// The field holds more than blanks.
inline bool Given(const TvqField* field) { return !OnlySpaces(field->GetAsString()); }

}  // namespace brennic::fa
