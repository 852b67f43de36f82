// A field of a table a step works on, by name: the step's tables always have it.
#pragma once

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/text.h"

namespace brennic {

inline TvqField& FieldOf(TvqTable& table, const String& name) { return *table.vqFieldByName(name); }

}  // namespace brennic
