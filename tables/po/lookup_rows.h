// The row of a shared or owned look-up table that a purchasing row names.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/variant.h"

namespace brennic::po {

// Positions lookup on value by index unless its current row (key field current) holds it.
inline void PositionLookupOn(TvqTable& lookup, const TvqField& current, const String& value,
                             int32_t index) {
  if (CompareTextIcelandic(current.GetAsString(), value) == 0) return;
  lookup.SetIndexNumber(index);
  lookup.Findkey({Variant::Str(value)});
}

}  // namespace brennic::po
