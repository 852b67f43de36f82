// Short forms the membership services use for key values, row fields and member numbers.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"

namespace brennic::membership {

inline Variant I(int32_t value) { return Variant::Integer(value); }
inline Variant S(const String& text) { return Variant::Str(text); }

// Member numbers are the same with their leading blanks taken out, compared as Icelandic text.
inline bool SameMember(const String& a, const String& b) {
  return CompareTextIcelandic(TrimLeftChar(a, u' '), TrimLeftChar(b, u' ')) == 0;
}

inline void Set(TvqTable& table, const char16_t* field, const String& value) {
  table.vqFieldByName(field)->SetAsString(value);
}
inline void Set(TvqTable& table, const char16_t* field, int32_t value) {
  table.vqFieldByName(field)->SetAsInteger(value);
}

}  // namespace brennic::membership
