// Short forms the membership services use for key values and row fields.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic::membership {

inline Variant I(int32_t value) { return Variant::Integer(value); }
inline Variant S(const String& text) { return Variant::Str(text); }

inline void Set(TvqTable& table, const char16_t* field, const String& value) {
  table.vqFieldByName(field)->SetAsString(value);
}
inline void Set(TvqTable& table, const char16_t* field, int32_t value) {
  table.vqFieldByName(field)->SetAsInteger(value);
}

}  // namespace brennic::membership
