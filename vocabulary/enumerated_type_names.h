// The value names of the vocabulary's enumerated types, for code that reads or writes a value by
// its name. The table is generated from vocabulary/data/enumerated_types.tsv; the types themselves
// are in vocabulary/enumerations/enumerated_types.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brennic {

template <class E>
struct EnumeratedTypeTraits;  // generated for each type declared in enumerated_types.h

struct EnumeratedType {
  std::u16string_view name;
  int32_t valueList;                                // whose texts the values carry; 0 for none
  std::span<const std::u16string_view> valueNames;  // by ordinal
};

// Every type in the order of the data.
std::span<const EnumeratedType> EnumeratedTypes();
// The type of that exact name; null when there is none.
const EnumeratedType* FindEnumeratedType(std::u16string_view name);

// The name of ordinal in type; empty outside the type's values.
std::u16string_view EnumeratedValueName(const EnumeratedType& type, int ordinal);
// The ordinal of the value named name, letters in any case as the run-time type information
// matches them; -1 when no value has that name.
int EnumeratedValueOrdinal(const EnumeratedType& type, std::u16string_view name);

// The same for a type declared in enumerated_types.h (E has EnumeratedTypeTraits).
template <class E>
std::u16string_view EnumValueName(E value) {
  return EnumeratedValueName(EnumeratedTypes()[EnumeratedTypeTraits<E>::kRow],
                             static_cast<int>(value));
}
// False, and value untouched, when no value has that name.
template <class E>
bool EnumValueOfName(std::u16string_view name, E& value) {
  const int ordinal =
      EnumeratedValueOrdinal(EnumeratedTypes()[EnumeratedTypeTraits<E>::kRow], name);
  if (ordinal < 0) return false;
  value = static_cast<E>(ordinal);
  return true;
}

}  // namespace brennic
